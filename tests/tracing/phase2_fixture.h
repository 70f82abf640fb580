// Shared set-up of the lower-case scene tests: the shell at the design size with every scene
// registered, and a way to open the scene on one letter.
#pragma once

#include "app/scenes.h"
#include "tests/app/app_fixture.h"
#include "tracing/lower/demo_rows_lower.h"
#include "tracing/lower/phase2.h"

class LowerSceneFixture : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        My_ScreenSize = engine::Size(1024, 768);
        engine::director().setWindowSize({1024, 768});
        registerScenes();
    }

    // Runs a new scene on the letter (Phase_2_Which_Level) and notes when.
    Phase2* open(int letter) {
        Phase_2_Which_Level = letter;
        auto scene = Phase2::scene();
        engine::director().runWithScene(scene);
        t0 = engine::director().time();
        return scene_ = static_cast<Phase2*>(scene->children().front().get());
    }

    // How long the letter's demonstration runs: its eraser brush's path move.
    static double demoSeconds(int letter) { return tracing::lowerDemoRow(letter)->brushDuration; }

    Phase2* running() const { return dynamic_cast<Phase2*>(mainLayer()); }
    double now() const { return engine::director().time() - t0; }

    Phase2* scene_ = nullptr;
    double t0 = 0;
};
