// The reward step of the number scene with its three layouts, the idle pulses of its again
// buttons, the show-again replay and the taps of the tap phase.
#include "app/design_space.h"
#include "app/globals.h"
#include "chrome/button_press.h"
#include "effects/action_effects.h"
#include "effects/particle_setup.h"
#include "effects/sound_action.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/skeleton.h"
#include "tracing/numbers/numbers.h"
#include "tracing/numbers/numbers_animals_table.h"

using namespace engine;

namespace {

// Presents the reward of a digit and handles the taps that follow it. completeAlphabet parks the
// tracing sprites, draws one of three layouts and brings in the two again buttons and the animal.
// It also sets tapPhaseFlag, on which the idle pulses and the later hand-overs depend. A tap then
// replays the demonstration, goes back to tracing or plays the animal; the replay and the animal
// both return to completeAlphabet through the scheduler.
constexpr const char* kEntrySound = "character & alphabet entry.mp3";

}  // namespace

void phase3_Numbers::completeAlphabet(float) {
    if (auto* p = menu()) p->ShowSettingPanel();
    unschedule(&phase3_Numbers::startView);
    audio().stopAllEffects();
    if (auto* p = particles()) p->ResetParticle(true, design(512, 384), 1.5f);
    // ColorNumberRestart schedules this step at 4.5 s, and the end of the demonstration may call
    // it sooner; dropping the pending call keeps the reward from running twice.
    unschedule(&phase3_Numbers::completeAlphabet);

    for (Sprite* button : {prevButton, nextButton})
        button->runAction(
            Repeat::create(Sequence::create({DelayTime::create(0.5), ScaleTo::create(0.15, POSXY(1.2f)),
                                             ScaleTo::create(0.15, POSXY(1.0f))}),
                           2));
    hideCountingAnimals();
    // Must be set before idealEffects is called below, which starts the idle pulses only in the
    // tap phase.
    tapPhaseFlag = true;

    park(blackCharacters[character_]);
    park(colourCharacters[character_]);
    park(greyCharacters[character_]);
    for (int i = 1; i < toyCount; ++i) park(toys[i]);
    park(strokeTextures[1]);
    park(strokeTextures[2]);

    // Drawn from the game's own stream: particle bursts draw from theirs and shift nothing here.
    rewardLayout = Random::instance().next() % 3 + 1;
    // The draw gives a layout from 1 to 3: a random 7, for example, gives 7 % 3 + 1 = 2.
    const tracing::RewardLayout& layout = tracing::rewardLayout(rewardLayout);
    if (layout.soundBeforeLog) {
        audio().playEffect(kEntrySound, false);
        log("%s", layout.log);
    } else {
        log("%s", layout.log);
        if (layout.soundThrice)
            runAction(Repeat::create(
                Sequence::create({DelayTime::create(1.0), CCSoundAction::create(kEntrySound, 0.5f)}), 3));
        else
            audio().playEffect(kEntrySound, false);
    }

    const tracing::RewardAnimal& reward = tracing::rewardAnimal(character_);
    // Layouts count from 1, so rewardPositions is indexed with the number itself but the animal's
    // targets with one less: layout 3 reads targets[2].
    auto& spots = rewardPositions[rewardLayout];
    spots[0] = design(layout.showAgain);
    spots[1] = design(layout.traceAgain);
    spots[2] = design(reward.targets[rewardLayout - 1]);

    Sprite* showAgain = showAgainButtons[character_];
    Sprite* traceAgain = traceAgainButtons[character_];
    // After an earlier reward the endless idle pulses may still be running, and they would fight
    // the entry actions over the buttons.
    showAgain->stopAllActions();
    traceAgain->stopAllActions();
    showAgain->setPosition(spots[0]);
    traceAgain->setPosition(spots[1]);
    CCActionEffects::CCEntryAction(showAgain, 0.5f, layout.showAgainDelay, layout.showAgainEntry);
    CCActionEffects::CCEntryAction(traceAgain, 0.5f, layout.traceAgainDelay, layout.traceAgainEntry);

    Node* animal = firstCountingAnimal();
    if (animal) animal->stopAllActions();
    // Comes before the null test, so the buttons get their scale and pulses even when there is no
    // animal.
    idealEffects();
    if (!animal) return;
    animal->setVisible(true);
    // The digit 7 is handled as a plain sprite. For the others the animal is cast to
    // SkeletonAnimation without a check, so this test must agree with what firstCountingAnimal
    // returns.
    const bool sprite = character_ == 7;
    if (sprite && rewardLayout == 2) animal->setRotation(0);
    animal->setPosition(design(sprite ? layout.spriteStart : layout.skeletonStart));
    if (!sprite) {
        auto* skeleton = static_cast<SkeletonAnimation*>(animal);
        skeleton->setToSetupPose();
        skeleton->setAnimation(reward.animation, true);
    }
    animal->setScale(reward.scale * POSX(), reward.scale * POSY());
    animal->runAction(
        Sequence::create({DelayTime::create(layout.animalDelay), MoveTo::create(1.0, spots[2])}));
}

void phase3_Numbers::idealEffects(float) {
    Sprite* showAgain = showAgainButtons[character_];
    Sprite* traceAgain = traceAgainButtons[character_];
    showAgain->setScale(1.3f * POSX(), 1.3f * POSY());
    traceAgain->setScale(1.3f * POSX(), 1.3f * POSY());
    if (!tapPhaseFlag) return;
    auto idle = [](Sprite* button, float delay) {
        // Read after the scale was set above, and ScaleTo goes to absolute values, so repeated
        // passes do not drift. With POSX and POSY at 1 a button goes from 1.3 by 1.3 to 1.0 by 0.8
        // and back.
        const float sx = button->scaleX(), sy = button->scaleY();
        button->runAction(RepeatForever::create(
            Sequence::create({DelayTime::create(delay), ScaleTo::create(0.5, sx - 0.3f, sy - 0.5f),
                              ScaleTo::create(0.5, sx, sy)})));
    };
    // A pass lasts the delay plus 1 s, so the two buttons repeat every 6 s and every 7.5 s.
    idle(showAgain, 5.0f);
    idle(traceAgain, 6.5f);
}

void phase3_Numbers::againButtonTap(Sprite* button) {
    // Stays off until ColorNumberRestart or first_time_color_letter_show turns it on again, so a
    // second tap cannot queue another restart during the 1 s wait.
    setTouchEnabled(false);
    pulseButton(button, POSXY(1.2f), POSXY(1.2f), POSXY(1.3f));
    if (auto* p = particles()) p->ResetParticle(false, button->position(), 0.1f);
    audio().playEffect("tap button.mp3", false);
}

void phase3_Numbers::tapPhaseTouch() {
    Sprite* showAgain = showAgainButtons[character_];
    Sprite* traceAgain = traceAgainButtons[character_];
    if (showAgain->boundingBox().containsPoint(location)) {
        againButtonTap(showAgain);
        scheduleOnce(&phase3_Numbers::ColorNumberRestart, 1.0);
    } else if (traceAgain->boundingBox().containsPoint(location)) {
        againButtonTap(traceAgain);
        traceAgainFlag = true;
        // Has to come before the scheduleOnce calls below, or it would cancel them as well.
        unscheduleAllSelectors();
        colourCharacters[character_]->setOpacity(0);
        revealTexture->clear(0, 0, 0, 0);
        dragging = 0;
        paintedCount = 0;
        currentCheckpoint = 1;
        scheduleOnce(&phase3_Numbers::first_time_color_letter_show, 1.0);
        scheduleOnce(&phase3_Numbers::animal_create, 1.0);
        // completeAlphabet parked both stroke textures, so they are emptied and put back in the
        // centre for the new tracing.
        for (int i = 1; i <= 2; ++i) {
            strokeTextures[i]->clear(0, 0, 0, 0);
            strokeTextures[i]->setPosition(design(512, 384));
        }
        // Where the set-up puts the cover on every window; shifted it would uncover the digit.
        revealTexture->setPosition(design(512, 384));
    }
    Node* animal = firstCountingAnimal();
    if (animal && animal->boundingBox().containsPoint(location)) {
        setTouchEnabled(false);
        if (auto* p = particles()) p->ResetParticle(false, animal->position(), 0.1f);
        audio().playEffect("tap button.mp3", false);
        unscheduleAllSelectors();
        scheduleOnce(&phase3_Numbers::animAnimals, 1.0);
        // animAnimals starts at 1 s, which leaves 2.5 s for the 7 and 4.5 s for the other digits
        // before the reward is laid out afresh.
        scheduleOnce(&phase3_Numbers::completeAlphabet, character_ == 7 ? 3.5 : 5.5);
    }
}

void phase3_Numbers::parkRewardSprites() {
    // The casts give the braced list a single element type, Node*. The null test is there for
    // firstCountingAnimal, which may have no animal to return.
    for (Node* n :
         {static_cast<Node*>(showAgainButtons[character_]), static_cast<Node*>(traceAgainButtons[character_]),
          static_cast<Node*>(digitObjects[character_]), firstCountingAnimal()})
        if (n) n->setPosition(kParked, kParked);
}

void phase3_Numbers::ColorNumberRestart(float) {
    setTouchEnabled(true);
    if (tapPhaseFlag) parkRewardSprites();
    // Done before the three schedules at the end of this method, which it would otherwise cancel.
    unscheduleAllSelectors();
    revealTexture->clear(0, 0, 0, 0);
    tracing::paintCover(revealTexture, {background, front, panel});
    blackCharacters[character_]->setOpacity(255);
    colourCharacters[character_]->setOpacity(255);
    // The depths put the coloured digit (3) under the cover (13) and the black one (14) above it,
    // so colour shows only where the cover has been rubbed away.
    reorderChild(blackCharacters[character_], 14);
    reorderChild(colourCharacters[character_], 3);
    reorderChild(revealTexture, 13);
    blackCharacters[character_]->setPosition(design(507, 467));
    colourCharacters[character_]->setPosition(design(507, 467));
    schedule(&phase3_Numbers::move_animation);
    scheduleOnce(&phase3_Numbers::create_hint, 0.1);
    scheduleOnce(&phase3_Numbers::completeAlphabet, 4.5);
}
