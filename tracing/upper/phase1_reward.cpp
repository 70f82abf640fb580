// The reward step of the upper-case scene and the tap phase after it: the pulse at the end of
// guided tracing, the word banner, the again buttons flying in from a random side, the letter
// animal at its target, and the taps that replay the animal.
#include "app/design_space.h"
#include "app/globals.h"
#include "app/scene_frame.h"
#include "chrome/button_press.h"
#include "chrome/setting_panel.h"
#include "effects/action_effects.h"
#include "effects/particle_setup.h"
#include "effects/sound_action.h"
#include "engine/action.h"
#include "engine/platform.h"
#include "engine/skeleton.h"
#include "tracing/letters/letter_animals.h"
#include "tracing/letters/reward_steps.h"
#include "tracing/upper/phase1.h"
#include "tracing/upper/upper_animal_taps.h"

using namespace engine;
using tracing::AnimalKind;
using tracing::letterAnimal;

namespace {

// Both sides fly the again buttons in after 1.0 s.
constexpr tracing::letters::EntryDelays kEntryDelays = {{{1.0f, 1.0f}, {1.0f, 1.0f}}};

}  // namespace

// Turns a finished letter into its reward scene and answers taps on the letter animal afterwards.
// Img_random_pos cancels the pending tracing timers, clears the tracing pieces away, sends in the
// again buttons and sets tapPhaseFlag; half a second later animation_call_after_rend runs the
// animal's arrival. tap_phase_touch does nothing until that flag is set. From then on, a tap that
// hits the animal parks the again buttons, switches touch off and schedules the replay for that
// kind of animal, with delays taken from the upper-case tap table.
void phase1::Img_random_pos(float) {
    const tracing::LetterAnimal& a = letterAnimal(character_);

    // Checkpoints count from 1, so 0 makes checkpointBox return an empty box for the current
    // checkpoint.
    currentCheckpoint = 0;
    // Drops whatever tracing left pending, such as a restart's toy show. It has to come before the
    // schedule calls below, because it would cancel those as well.
    unscheduleAllSelectors();
    schedule(&phase1::move_animation);
    unschedule(&phase1::set_touch);
    setTouchEnabled(true);
    scheduleOnce(&phase1::set_touch, 2.0);

    if (auto* p = p1_setting.get()) p->ShowSettingPanel();

    wordBanner->stopAllActions();
    wordBanner->runAction(EaseElasticIn::create(MoveTo::create(0.5, design({517, 677}))));

    tracing::letters::rewardBurstOnce(*this);

    showAgainFlag = 0;
    traceAgainFlag = 0;
    tapPhaseFlag = 1;

    colourCharacters[character_]->runAction(FadeTo::create(0, 0));

    tracing::letters::parkAnimalShown(*this, a.kind);

    park(eraserBrush);
    blackCharacters[character_]->setOpacity(0);
    dragging = 0;
    clearStrokes();
    park(greyCharacters[character_]);
    // toyCount is one past the last toy: with a count of 5, toys 1 to 4 are parked and slot 0 is
    // not touched.
    for (int i = 1; i < toyCount; ++i) park(toys[i]);
    setTouchEnabled(true);

    tracing::letters::flyInAgainButtons(*this, a, kEntryDelays);

    scheduleOnce(&phase1::animation_call_after_rend, 0.5);

    tracing::letters::squashAgainButtons(*this, POSXY(), POSXY());
}

void phase1::animation_call_after_rend(float) {
    tracing::letters::arriveAtTarget(*this);
}

void phase1::tap_phase_touch() {
    if (!tapPhaseFlag) return;
    wordBanner->stopAllActions();
    // Runs for every touch in the tap phase, even one that misses the animal: after 0.5 s the
    // banner leaves for y 6770, far from its resting 677. The earlier actions are stopped first so
    // that the drop-in does not pull against this move.
    wordBanner->runAction(Sequence::create(
        {DelayTime::create(0.5), EaseElasticOut::create(MoveTo::create(0.5, design({517, 6770})))}));

    const tracing::LetterAnimal& a = letterAnimal(character_);
    const tracing::AnimalTap tap = tracing::upperAnimalTap(a.kind);
    auto parkButtons = [this] {
        park(traceAgainButtons[character_]);
        park(showAgainButtons[character_]);
    };
    // Touch stays off until the scheduled set_touch. For each animal the table's pause outlasts
    // its replay delay, for example 3.5 s against 0.5 s for the skeleton, so the replay starts
    // while taps are still blocked.
    auto pauseTouch = [this](double seconds) {
        setTouchEnabled(false);
        scheduleOnce(&phase1::set_touch, seconds);
    };
    // The zero-length move makes the parts layer jump to its origin once the delay is over,
    // instead of sliding there.
    auto partsHome = [this, &tap] {
        partsLayer->runAction(
            Sequence::create({DelayTime::create(tap.partsHomeAfter), MoveTo::create(0, {0, 0})}));
    };

    switch (a.kind) {
        case AnimalKind::Skeleton:
            if (animalSkeleton && animalSkeleton->boundingBox().containsPoint(location)) {
                pauseTouch(tap.touchPause);
                scheduleOnce(&phase1::Animation_create, tap.replayDelay);
                parkButtons();
            }
            break;
        case AnimalKind::BigToy:
            if (bigToy && bigToy->boundingBox().containsPoint(location)) {
                pulseButton(bigToy, POSX(), POSY(), 1.04f * POSX(), 1.04f * POSY(), 0.2f);
                pauseTouch(tap.touchPause);
                parkButtons();
                tapPhaseFlag = 1;
                scheduleOnce(&phase1::custom_animation_create, tap.replayDelay);
            }
            break;
        case AnimalKind::Vase:
            // The parts' boxes lie in the parts layer, which the reward step moves.
            for (int i = 1; i <= 3; ++i) {
                Sprite* part = vaseParts[i];
                if (!part || !part->boundingBox().containsPoint(partsTouchPoint)) continue;
                // Applies where the table asks for an opaque part, which is the vase: opacity 250
                // is passed over, 251 counts as a hit.
                if (tap.opaqueOnly && part->opacity() <= 250) continue;
                pauseTouch(tap.touchPause);
                parkButtons();
                partsHome();
                for (int k = 1; k <= 3; ++k)
                    if (vaseParts[k])
                        pulseButton(vaseParts[k], POSX(), POSY(), 1.1f * POSX(), 1.1f * POSY(), 0.2f);
                scheduleOnce(&phase1::notebook_method, tap.replayDelay);
            }
            break;
        case AnimalKind::Xylophone:
            for (int i = 1; i <= 6; ++i) {
                Sprite* part = xyloParts[i];
                if (!part || !part->boundingBox().containsPoint(partsTouchPoint)) continue;
                pauseTouch(tap.touchPause);
                for (int k = 1; k <= 6; ++k)
                    if (xyloParts[k])
                        pulseButton(xyloParts[k], POSX(), POSY(), 1.1f * POSX(), 1.1f * POSY(), 0.2f);
                parkButtons();
                partsHome();
                scheduleOnce(&phase1::notebook_method, tap.replayDelay);
            }
            break;
    }
}
