// The parts of the reward step both letter scenes play alike: the letter animal made ready, the
// again buttons flown in from a random side with the entry sounds, and the animal arriving at its
// target (the skeleton placed, the big toy's move and idle, the vase and xylophone parts fading
// in), as the scene's animal policy says. The scene is a LetterRewardScene (letter_concepts.h).
#pragma once

#include <array>

#include "app/design_space.h"
#include "effects/action_effects.h"
#include "effects/particle_setup.h"
#include "effects/sound_action.h"
#include "engine/action.h"
#include "engine/platform.h"
#include "engine/skeleton.h"
#include "tracing/character/character_parts.h"
#include "tracing/letters/letter_animals.h"
#include "tracing/letters/letter_concepts.h"

namespace tracing::letters {

// Entry delays of the trace-again and show-again buttons, by entry side.
using EntryDelays = decltype(RewardPolicy::entryDelays);

// Parks the letter animal, shown, where the reward step moves it from.
template <LetterRewardScene S>
void parkAnimalShown(S& s, AnimalKind kind) {
    switch (kind) {
        case AnimalKind::BigToy:
            if (s.bigToy) {
                park(s.bigToy);
                s.bigToy->setOpacity(255);
            }
            break;
        case AnimalKind::Skeleton:
            if (s.animalSkeleton) {
                park(s.animalSkeleton);
                s.animalSkeleton->setOpacity(255);
            }
            break;
        case AnimalKind::Vase:
        case AnimalKind::Xylophone:
            park(s.partsLayer);
            break;
    }
}

// Draws the entry side, puts the animal's target and the again buttons there, flies the buttons
// in and plays the entry sounds.
template <LetterRewardScene S>
void flyInAgainButtons(S& s, const LetterAnimal& a, const EntryDelays& delays) {
    using namespace engine;
    s.entrySide = 1 + static_cast<int>(Random::instance().next() & 1);
    const RewardSpots& spots = rewardSpots(s.entrySide);
    s.rewardPoints[0] = design(spots.traceAgain);
    s.rewardPoints[1] = design(spots.showAgain);
    const Vec2 target = design(a.targets[s.entrySide - 1]);
    if (a.kind == AnimalKind::Vase || a.kind == AnimalKind::Xylophone)
        s.partsLayer->setPosition(target);
    else
        s.rewardPoints[2] = target;

    Sprite* traceAgain = s.traceAgainButtons[s.character()];
    Sprite* showAgain = s.showAgainButtons[s.character()];
    traceAgain->stopAllActions();
    showAgain->stopAllActions();
    traceAgain->setPosition(s.rewardPoints[0]);
    showAgain->setPosition(s.rewardPoints[1]);
    const auto& delay = delays[s.entrySide - 1];
    CCActionEffects::CCEntryAction(traceAgain, 1.0f, delay[0], spots.traceAgainEntry);
    CCActionEffects::CCEntryAction(showAgain, 1.0f, delay[1], spots.showAgainEntry);

    const char* kEntrySound = "character & alphabet entry.mp3";
    s.runAction(
        Sequence::create({DelayTime::create(spots.entrySoundsAfter), CCSoundAction::create(kEntrySound, 0.3f),
                          DelayTime::create(0.2), CCSoundAction::create(kEntrySound, 0.3f),
                          DelayTime::create(0.2), CCSoundAction::create(kEntrySound, 0.3f)}));
}

// The centre burst, once per scene.
template <LetterRewardScene S>
void rewardBurstOnce(S& s) {
    if (s.rewardBurstFlag) return;
    s.rewardBurstFlag = 1;
    if (ParticleSetup* p = s.particles()) p->ResetParticle(true, design({512, 384}), 0.9f);
}

// The show-again replay: the again buttons and the animal go, the colour letter comes back
// under a fresh cover, and the black letter and the demonstration run again; touches pause for
// `touchPause` seconds.
template <LetterRewardScene S>
void replayShowAgain(S& s, double touchPause) {
    park(s.traceAgainButtons[s.character()]);
    park(s.showAgainButtons[s.character()]);
    s.colourCharacters[s.character()]->setOpacity(255);
    s.revealTexture->beginWithClear(0, 0, 0, 0);
    s.revealTexture->end();
    paintCover(s.revealTexture, {s.background, s.panel});
    s.showAgainFlag = 1;
    s.setTouchEnabled(false);
    s.scheduleOnce(&S::set_touch, touchPause);
    park(s.letterAnimalNode());
    s.scheduleOnce(&S::letter_show, 0.1);
    s.scheduleOnce(&S::create_hint, 0.3);
}

// The again buttons' endless squash, from the rest scale (sx, sy): a reward step after a replay
// may find a button mid-squash, and squashing from there would shrink it with every replay.
template <LetterRewardScene S>
void squashAgainButtons(S& s, float sx, float sy) {
    using namespace engine;
    auto squash = [sx, sy](Sprite* button, double rest) {
        button->setScale(sx, sy);
        button->runAction(RepeatForever::create(
            Sequence::create({DelayTime::create(rest), ScaleTo::create(0.5, sx - 0.3f, sy - 0.5f),
                              ScaleTo::create(0.5, sx, sy)})));
    };
    squash(s.traceAgainButtons[s.character()], 5.0);
    squash(s.showAgainButtons[s.character()], 6.5);
}

// The big toy's idle at its target; it replaces any earlier idle run under the idle tag.
void runBigToyIdle(engine::Sprite* toy, BigToyIdle idle);
// The vase parts fade in at the target, the upper two swaying.
void showVaseParts(const std::array<engine::Sprite*, 4>& parts);
// The xylophone parts fade in at the target.
void showXylophoneParts(const std::array<engine::Sprite*, 7>& parts);

// A parts animal arriving at its target in the reward step: the parts fade in, and the
// xylophone starts its own motion 4 s later.
template <LetterRewardScene S>
void showPartsAnimal(S& s, AnimalKind kind) {
    if (kind == AnimalKind::Vase) showVaseParts(s.vaseParts);
    if (kind == AnimalKind::Xylophone) {
        showXylophoneParts(s.xyloParts);
        s.schedule(&S::x_animation_method, 4.0);
    }
}

// animation_call_after_rend: the letter animal arrives at the target the entry side gave it, half
// a second into the reward step; the scene's animal policy says how.
template <LetterRewardScene S>
void arriveAtTarget(S& s) {
    using namespace engine;
    const LetterAnimal& a = letterAnimal(s.character());
    const AnimalPolicy& policy = S::animalPolicy();
    if (policy.arrivalPausesTouch) {
        s.unschedule(&S::set_touch);
        s.setTouchEnabled(false);
    }
    s.scheduleOnce(&S::set_touch, policy.arrivalTouchBack);

    const Vec2 target = s.rewardPoints[2];
    switch (a.kind) {
        case AnimalKind::BigToy: {
            Sprite* toy = s.bigToy;
            if (!toy) break;
            if (policy.bigToyArrivalStopsAll) toy->stopAllActions();
            toy->runAction(MoveTo::create(2.5, target));
            toy->setOpacity(255);
            // One idle at a time: a replay's reward step replaces the earlier one.
            if (!policy.bigToyArrivalStopsAll) toy->stopActionByTag(kAnimalIdleTag);
            runBigToyIdle(toy, a.idle);
            break;
        }
        case AnimalKind::Skeleton: {
            SkeletonAnimation* skeleton = s.animalSkeleton;
            if (!skeleton) break;
            // A start or replay motion still running would carry it away from the reward screen.
            skeleton->stopAllActions();
            skeleton->setPosition(target);
            if (policy.skeletonArrivalFade)
                skeleton->runAction(Sequence::create(
                    {DelayTime::create(*policy.skeletonArrivalFade), FadeTo::create(0, 255)}));
            else
                skeleton->setOpacity(255);
            if (a.rewardScale) skeleton->setScale(*a.rewardScale * POSX(), *a.rewardScale * POSY());
            break;
        }
        case AnimalKind::Vase:
        case AnimalKind::Xylophone:
            showPartsAnimal(s, a.kind);
            break;
    }
}

// The trace-again replay: the again buttons and the animal go, the strokes are cleared and the
// hand-over to guided tracing runs again from the first checkpoint.
template <LetterRewardScene S>
void replayTraceAgain(S& s) {
    s.colourCharacters[s.character()]->setOpacity(0);
    park(s.traceAgainButtons[s.character()]);
    park(s.showAgainButtons[s.character()]);
    s.animal_create();
    s.first_time_color_letter_show();
    s.currentCheckpoint = 1;
    s.dragging = 0;
    s.clearStrokes();
    park(s.letterAnimalNode());
}

}  // namespace tracing::letters
