// Shared set-up of the number scene tests: the shell at the design size with every scene
// registered, and a way to open the scene on one digit.
#pragma once

#include "app/scenes.h"
#include "tests/app/app_fixture.h"
#include "tracing/numbers/phase3_numbers.h"

class NumberSceneFixture : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        My_ScreenSize = engine::Size(1024, 768);
        engine::director().setWindowSize({1024, 768});
        registerScenes();
    }

    // Runs a new scene on the digit (Which_Number) and notes when.
    phase3_Numbers* open(int digit) {
        Which_Number = digit;
        auto scene = phase3_Numbers::scene();
        engine::director().runWithScene(scene);
        t0 = engine::director().time();
        return static_cast<phase3_Numbers*>(scene->children().front().get());
    }

    phase3_Numbers* running() const { return dynamic_cast<phase3_Numbers*>(mainLayer()); }
    double now() const { return engine::director().time() - t0; }

    double t0 = 0;
};
