// Shared set-up of the upper-case scene tests: the shell at the design size with every scene
// registered, and a way to open the scene on one letter.
#pragma once

#include <cstdint>
#include <string>

#include "engine/audio.h"
#include "engine/platform.h"
#include "tests/tracing/scene_fixture.h"
#include "tracing/upper/upper.h"

class UpperSceneFixture : public TracingSceneFixture<phase1> {
  protected:
    // A reward step now, on the given entry side: the random draw is seeded to give it.
    void rewardOnSide(phase1* p, int side) {
        for (std::uint64_t seed = 1;; ++seed) {
            engine::Random::instance().seed(seed);
            if (1 + (engine::Random::instance().next() & 1) != side) continue;
            engine::Random::instance().seed(seed);
            break;
        }
        p->Img_random_pos();
        ASSERT_EQ(p->entrySide, side);
    }
};
