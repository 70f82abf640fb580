// Shared set-up of the lower-case scene tests: the shell at the design size with every scene
// registered, and a way to open the scene on one letter.
#pragma once

#include "engine/platform.h"
#include "tests/tracing/scene_fixture.h"
#include "tracing/lower/lower.h"
#include "tracing/lower/lower_demo_rows.h"

class LowerSceneFixture : public TracingSceneFixture<Phase2> {
  protected:
    // How long the letter's demonstration runs: its eraser brush's path move.
    static double demoSeconds(int letter) { return tracing::lowerDemoRow(letter)->brushDuration; }

    // Runs the scene through one reward step (drawn side 1 or 2) and 0.5 s on to its second half.
    void rewardOnSide(Phase2* p, int side) {
        engine::Random::instance().handNext({side - 1});
        p->Img_random_pos();
        stepSeconds(0.5);
        stepFrames(1);
    }
};
