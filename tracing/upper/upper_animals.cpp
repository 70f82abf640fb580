// The letter animals of the upper-case scene: what its start and replay runs (the letter layer's,
// each ending in the intro cut) and the reward step's arrival do in their own way.
#include "tracing/upper/upper.h"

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
