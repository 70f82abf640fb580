// The letter animals of the lower-case scene, on the runs both letter scenes share.
#include "app/globals.h"
#include "tracing/letters/animal_steps.h"
#include "tracing/lower/phase2.h"

using namespace engine;

const tracing::AnimalPolicy& Phase2::animalPolicy() {
    // Three Taps; a vase or xylophone run rewards once, and an early demonstration takes the
    // black letter with it. The arrival gives touch back after 4.5 s, stops everything a big toy
    // still runs and shows the skeleton at once.
    static const tracing::AnimalPolicy policy{.tapQueueTaps = 3,
                                              .partsRewardOnce = true,
                                              .earlyDemoDropsLetterShow = true,
                                              .arrivalPausesTouch = false,
                                              .arrivalTouchBack = 4.5,
                                              .bigToyArrivalStopsAll = true,
                                              .skeletonArrivalFade = std::nullopt};
    return policy;
}

Node* Phase2::letterAnimalNode() const {
    switch (tracing::letterAnimal(character_).kind) {
        case tracing::AnimalKind::BigToy:
            return bigToy;
        case tracing::AnimalKind::Vase:
        case tracing::AnimalKind::Xylophone:
            return partsLayer;
        case tracing::AnimalKind::Skeleton:
            break;
    }
    return animalSkeleton;
}

void Phase2::Animation_create(float) {
    tracing::letters::skeletonRun(*this);
}

void Phase2::custom_animation_create(float) {
    tracing::letters::bigToyRun(*this);
}

void Phase2::notebook_method(float) {
    tracing::letters::partsRun(*this);
}

void Phase2::x_animation_method(float) {
    tracing::letters::xylophonePulses(*this);
}

void Phase2::intro_cut() {
    tracing::letters::introCut(*this, {hideAlpha2, hideHint2, hideAnim2});
}
