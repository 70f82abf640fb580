// The reward step of the lower-case scene and the replays after it and the taps on its again
// buttons, as its policy says (the steps themselves are the letter layer's), and the taps of the
// tap phase that replay the letter animal.
#include "app/design_space.h"
#include "app/globals.h"
#include "chrome/button_press.h"
#include "engine/action.h"
#include "engine/skeleton.h"
#include "tracing/letters/letter_scene.h"
#include "tracing/lower/lower.h"
#include "tracing/lower/lower_animals_table.h"

using namespace engine;

const tracing::RewardPolicy& Phase2::rewardPolicy() {
    // Touch goes off until the arrival gives it back; side 2 flies the trace-again button in a
    // little later. The show-again replay and an again button's tap pause touch for 2.0 s.
    static constexpr tracing::RewardPolicy kPolicy{
        .restartsSteps = false,
        .bannerStopsFirst = false,
        .resetsProgress = true,
        .blackLetterFades = true,
        .touchOnAtEntry = false,
        .entryDelays = {{{1.0f, 1.0f}, {1.2f, 1.0f}}},
        .squashFromUniform = false,
        .showAgainTouchPause = 2.0,
        .traceAgainHidesVase = false,
        .againTapTouchPause = 2.0,
    };
    return kPolicy;
}

void Phase2::tapPhaseTouch() {
    if (!tapPhaseFlag) return;
    bannerAway(0.5);

    auto parkButtons = [this] {
        traceAgainButtons[character_]->setPosition(kParked, kParked);
        showAgainButtons[character_]->setPosition(kParked, kParked);
    };
    auto partsHome = [this](double delay) {
        partsLayer->runAction(Sequence::create({DelayTime::create(delay), MoveTo::create(0, {0, 0})}));
    };

    // The vase and xylophone parts stand in the parts layer, which the reward step moves.
    const Vec2 inParts = partsLayer->convertToNodeSpace(convertToWorldSpace(location));
    const tracing::AnimalTap tap = tracing::lowerAnimalTap(tracing::letterAnimal(character_).kind);
    // Touch off, the parts home and all of them pulsing, then the replay.
    auto replayParts = [&](const auto& parts, int count) {
        setTouchEnabled(false);
        parkButtons();
        partsHome(tap.partsHomeAfter);
        for (int k = 1; k <= count; ++k)
            pulseButton(parts[k], POSX(), POSY(), 1.1f * POSX(), 1.1f * POSY(), 0.2);
        scheduleOnce(&Phase2::notebook_method, tap.replayDelay);
        scheduleOnce(&Phase2::set_touch, tap.touchPause);
    };
    switch (tracing::letterAnimal(character_).kind) {
        case tracing::AnimalKind::BigToy:
            if (bigToy && bigToy->boundingBox().containsPoint(location)) {
                pulseButton(bigToy, POSX(), POSY(), 1.04f * POSX(), 1.04f * POSY(), 0.2);
                parkButtons();
                setTouchEnabled(false);
                scheduleOnce(&Phase2::custom_animation_create, tap.replayDelay);
                scheduleOnce(&Phase2::set_touch, tap.touchPause);
            }
            break;
        case tracing::AnimalKind::Skeleton:
            if (animalSkeleton && animalSkeleton->boundingBox().containsPoint(location)) {
                setTouchEnabled(false);
                scheduleOnce(&Phase2::set_touch, tap.touchPause);
                scheduleOnce(&Phase2::Animation_create, tap.replayDelay);
                parkButtons();
            }
            break;
        case tracing::AnimalKind::Vase:
            // Every part under the point replays the vase.
            for (int i = 1; i <= 3; ++i) {
                if (!vaseParts[i]->boundingBox().containsPoint(inParts)) continue;
                if (tap.opaqueOnly && vaseParts[i]->opacity() <= 250) continue;
                replayParts(vaseParts, 3);
            }
            break;
        case tracing::AnimalKind::Xylophone: {
            for (int i = 1; i <= 6; ++i) {
                if (!xyloParts[i]->boundingBox().containsPoint(inParts)) continue;
                replayParts(xyloParts, 6);
                runAction(
                    Sequence::create({DelayTime::create(3.5), CallFunc::create([this] { set_touch(); })}));
            }
            break;
        }
    }
}
