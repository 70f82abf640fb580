// The letter animals of the upper-case scene: the start run when the scene opens and the replay
// run after a tap in the tap phase, for the skeletons, the big toys and the vase and xylophone
// parts, on the runs both letter scenes share. Every run ends in the intro cut.
#include "app/globals.h"
#include "tracing/letters/animal_steps.h"
#include "tracing/upper/phase1.h"

const tracing::AnimalPolicy& phase1::animalPolicy() {
    // Five Taps; every vase or xylophone part that fades ends in its own reward call. The arrival
    // takes touch away for 3 s and shows the skeleton 0.8 s after placing it.
    static const tracing::AnimalPolicy policy{.tapQueueTaps = 5,
                                              .partsRewardOnce = false,
                                              .earlyDemoDropsLetterShow = false,
                                              .arrivalPausesTouch = true,
                                              .arrivalTouchBack = 3.0,
                                              .bigToyArrivalStopsAll = false,
                                              .skeletonArrivalFade = 0.8};
    return policy;
}

void phase1::Animation_create(float) {
    tracing::letters::skeletonRun(*this);
}

void phase1::custom_animation_create(float) {
    tracing::letters::bigToyRun(*this);
}

void phase1::notebook_method(float) {
    tracing::letters::partsRun(*this);
}

void phase1::x_animation_method(float) {
    tracing::letters::xylophonePulses(*this);
}

void phase1::intro_cut() {
    tracing::letters::introCut(*this, {hideAlpha1, hideHint1, hideAnim1});
}
