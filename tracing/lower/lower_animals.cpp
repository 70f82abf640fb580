// The letter animals of the lower-case scene: what its start and replay runs (the letter layer's,
// each ending in the intro cut) and the reward step's arrival do in their own way.
#include "tracing/lower/lower.h"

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
