// The reward step of the lower-case scene and the replays after it, as its policy says (the
// steps themselves are the letter layer's).
#include "tracing/lower/lower.h"

const tracing::RewardPolicy& Phase2::rewardPolicy() {
    // Touch goes off until the arrival gives it back; side 2 flies the trace-again button in a
    // little later. The show-again replay pauses touch for 2.0 s.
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
    };
    return kPolicy;
}
