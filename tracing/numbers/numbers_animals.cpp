// The counting animals of the number scene: their intro and replay runs, and hiding them when the
// dispatch or the reward step takes over.
#include "app/design_space.h"
#include "effects/sound_action.h"
#include "engine/action.h"
#include "engine/log.h"
#include "engine/skeleton.h"
#include "tracing/numbers/numbers.h"
#include "tracing/numbers/numbers_animals_table.h"

using namespace engine;
using tracing::CountingKind;
using tracing::CountingMotion;

// tapPhaseFlag is read before buildCountingAnimals, which clears it at the end of a replay. Asked
// afterwards, a replay would look like a first run and schedule the dispatch again.
void phase3_Numbers::animAnimals() {
    setTouchEnabled(true);
    if (!tapPhaseFlag) scheduleOnce(&phase3_Numbers::startView, 5.0);
    buildCountingAnimals();
    // With the animals switched off they are still built, then hidden by startView within the same
    // call, because the reward step uses the first of them.
    if (hideAnim && dispatchPending) {
        dispatchPending = false;
        startView();
    }
}

void phase3_Numbers::hideCountingAnimals() {
    auto hide = [](Node* n) {
        if (n) n->setVisible(false);
    };
    if (character_ == 7) {
        for (Sprite* s : sevenObjects) hide(s);
        return;
    }
    // The digit 0 shows two animals; for the others the count is the digit itself, so 10 hides
    // indices 0 to 9. This has to agree with the length of the digit's position list.
    const int n = character_ == 0 ? 2 : character_;
    for (int i = 0; i < n; ++i) hide(countingAnimals[i]);
}

Node* phase3_Numbers::firstCountingAnimal() const {
    if (character_ == 7) return sevenObjects[0];
    return countingAnimals[0];
}

// The first run creates the animals and keeps them; a replay, marked by tapPhaseFlag, creates
// nothing and sets the kept ones back to their starting state.
void phase3_Numbers::buildCountingAnimals() {
    const tracing::CountingAnimals& row = tracing::countingAnimals(character_);
    const bool replay = tapPhaseFlag;
    if (!replay)
        runAction(Sequence::create(
            {DelayTime::create(2.0), CCSoundAction::create(format("animalSnd%d.mp3", character_), 10.0f)}));
    else {
        park(showAgainButtons[character_]);
        park(traceAgainButtons[character_]);
        park(digitObjects[character_]);
    }

    for (std::size_t i = 0; i < row.positions.size(); ++i) {
        const Vec2 at = design(row.positions[i]);
        // A negative x scale flips the picture: the second animal of 0 gets -0.5 * POSX() across
        // and 0.5 * POSY() upwards.
        const float sx = (row.mirrorSecond && i == 1 ? -row.scale : row.scale) * POSX();
        const float sy = row.scale * POSY();
        Node* animal = nullptr;
        if (row.kind == CountingKind::Sprite) {
            if (!replay) {
                auto s = Sprite::create(row.file);
                addChild(s, row.z);
                // The array holds a plain pointer, so the object has to stay a child of the scene
                // for as long as the array is used.
                sevenObjects[i] = s.get();
            }
            animal = sevenObjects[i];
        } else {
            if (!replay) {
                auto s = SkeletonAnimation::create(row.file, row.atlas, 1.0f);
                addChild(s, row.z);
                countingAnimals[i] = s.get();
            }
            SkeletonAnimation* skeleton = countingAnimals[i];
            if (skeleton) {
                skeleton->setToSetupPose();
                skeleton->setTimeScale(1.0f);
                if (row.second) {
                    // setAnimation replaces what track 0 was playing, and the two added animations
                    // wait their turn behind it.
                    skeleton->setAnimation(row.first, false);
                    skeleton->addAnimation(row.second, false, 0);
                    skeleton->addAnimation(row.third, true, 0);
                } else {
                    skeleton->setAnimation(row.first, true);
                }
            }
            animal = skeleton;
        }
        if (!animal) continue;
        // Visibility and scale are set on every run, since hideCountingAnimals and the shrinking
        // to 0 below would otherwise leave a replayed animal unseen.
        animal->setVisible(true);
        animal->setScale(sx, sy);
        animal->setPosition(at);
        // Wait 1.2 s, walk 0.2 s, stand 1.1 s, shrink 0.1 s: gone after 2.6 s, well before the
        // dispatch at 5 s. meetTargets needs an entry for each position.
        if (row.motion == CountingMotion::Meet)
            animal->runAction(
                Sequence::create({DelayTime::create(1.2), MoveTo::create(0.2, design(row.meetTargets[i])),
                                  DelayTime::create(1.1), ScaleTo::create(0.1, 0)}));
        else if (row.motion == CountingMotion::Wobble)
            animal->runAction(Repeat::create(
                Sequence::create({DelayTime::create(0.5), RotateTo::create(0.5, 20), RotateTo::create(0.5, 0),
                                  RotateTo::create(0.5, -20), RotateTo::create(0.5, 0)}),
                5));
    }
    // Cleared last, which ends the tap phase. Another call before the flag is set again counts as
    // a first run and adds new animals.
    if (replay) tapPhaseFlag = false;
}
