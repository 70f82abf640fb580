// The reward step of the upper-case scene as its policy says (the step itself is the letter
// layer's), the taps on its trace-again and show-again buttons, and the tap phase after it: the
// taps that replay the letter animal.
#include "app/design_space.h"
#include "app/globals.h"
#include "app/scene_frame.h"
#include "chrome/button_press.h"
#include "engine/action.h"
#include "engine/skeleton.h"
#include "tracing/letters/letter_animals.h"
#include "tracing/upper/upper.h"
#include "tracing/upper/upper_animals_table.h"

using namespace engine;
using tracing::AnimalKind;
using tracing::letterAnimal;

const tracing::RewardPolicy& phase1::rewardPolicy() {
    // The reward step starts afresh with touch on; both sides fly the again buttons in after
    // 1.0 s. The show-again replay and an again button's tap pause touch for 1.5 s; the
    // trace-again replay hides the vase.
    static constexpr tracing::RewardPolicy kPolicy{
        .restartsSteps = true,
        .bannerStopsFirst = true,
        .resetsProgress = false,
        .blackLetterFades = false,
        .touchOnAtEntry = true,
        .entryDelays = {{{1.0f, 1.0f}, {1.0f, 1.0f}}},
        .squashFromUniform = true,
        .showAgainTouchPause = 1.5,
        .traceAgainHidesVase = true,
        .againTapTouchPause = 1.5,
    };
    return kPolicy;
}

void phase1::tap_phase_touch() {
    if (!tapPhaseFlag) return;
    bannerAway(0.5);

    const tracing::LetterAnimal& a = letterAnimal(character_);
    const tracing::AnimalTap tap = tracing::upperAnimalTap(a.kind);
    auto parkButtons = [this] {
        park(traceAgainButtons[character_]);
        park(showAgainButtons[character_]);
    };
    auto pauseTouch = [this](double seconds) {
        setTouchEnabled(false);
        scheduleOnce(&phase1::set_touch, seconds);
    };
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
                scheduleOnce(&phase1::custom_animation_create, tap.replayDelay);
            }
            break;
        case AnimalKind::Vase:
            // The parts' boxes lie in the parts layer, which the reward step moves.
            for (int i = 1; i <= 3; ++i) {
                Sprite* part = vaseParts[i];
                if (!part || !part->boundingBox().containsPoint(partsTouchPoint)) continue;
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

bool phase1::again_button_taps() {
    return againButtonTaps();
}
