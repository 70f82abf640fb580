// Shared set-up of the upper-case scene tests: the shell at the design size with every scene
// registered, and a way to open the scene on one letter.
#pragma once

#include <string>

#include "app/scenes.h"
#include "engine/audio.h"
#include "tests/app/app_fixture.h"
#include "tracing/upper/phase1.h"

class UpperSceneFixture : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        My_ScreenSize = engine::Size(1024, 768);
        engine::director().setWindowSize({1024, 768});
        registerScenes();
    }

    // Runs a new scene on the letter (Which_level) and notes when.
    phase1* open(int letter) {
        Which_level = letter;
        auto scene = phase1::scene();
        engine::director().runWithScene(scene);
        t0 = engine::director().time();
        return scene_ = static_cast<phase1*>(scene->children().front().get());
    }

    // The phase1 layer of the running scene, or nullptr.
    phase1* running() const { return dynamic_cast<phase1*>(mainLayer()); }
    // Seconds since the last open.
    double now() const { return engine::director().time() - t0; }

    phase1* scene_ = nullptr;
    double t0 = 0;
};

// How many times the effect has been played.
inline int effectCount(const std::string& file) {
    int n = 0;
    for (const auto& c : engine::audio().calls())
        if (c.op == "effect" && c.file == file) ++n;
    return n;
}
