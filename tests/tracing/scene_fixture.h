// Shared set-up of the tracing scene tests: the shell at the design size with every scene
// registered, and a way to open a scene on one character (written to the global that chooses it).
#pragma once

#include <algorithm>
#include <string>

#include "app/globals.h"
#include "app/startup/scene_list.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "tests/app/app_fixture.h"
#include "tests/support/tracer.h"

// How many times the effect has been played.
inline int effectCount(const std::string& file) {
    int n = 0;
    for (const auto& c : engine::audio().calls())
        if (c.op == "effect" && c.file == file) ++n;
    return n;
}

// How many log lines are exactly the text.
inline int countLines(const std::string& text) {
    const auto& lines = engine::Log::instance().lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

// The shell at the design size, every scene registered.
class TracingShellFixture : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        My_ScreenSize = engine::Size(1024, 768);
        engine::director().setWindowSize({1024, 768});
        registerScenes();
    }

    // Runs a new scene S on the character, written to the global its record names; its layer.
    template <class S>
    S* openScene(int character) {
        *S::record.chosen = character;
        auto scene = S::scene();
        engine::director().runWithScene(scene);
        return static_cast<S*>(scene->children().front().get());
    }
};

template <class S>
class TracingSceneFixture : public TracingShellFixture {
  public:
    using Scene = S;

  protected:
    // Runs a new scene on the character and notes when.
    S* open(int character) {
        scene_ = openScene<S>(character);
        t0 = engine::director().time();
        return scene_;
    }

    // The scene's layer of the running scene, or nullptr.
    S* running() const { return dynamic_cast<S*>(mainLayer()); }
    // Seconds since the last open.
    double now() const { return engine::director().time() - t0; }

    // The trace sound's gate reopens 0.5 s after the sound started, which is then cut by its id;
    // the next move on the path plays the sound again.
    void expectTraceSoundGateReopens(S* p, engine::Vec2 nextMove) {
        stepFrames(29);
        EXPECT_EQ(p->traceSoundGate, 0);
        stepFrames(1);
        EXPECT_EQ(p->traceSoundGate, 1);
        const auto& calls = engine::audio().calls();
        EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                                [&](const auto& c) { return c.op == "stop" && c.id == p->lastEffectId; }));
        tracer::move(nextMove);
        EXPECT_EQ(effectCount("number trace.mp3"), 2);
    }

    // After a character button's tap: the scene stays 57 frames more, then a new scene runs on
    // `character`, with no transition.
    void expectNextSceneOn(S* p, int character) {
        stepFrames(57);
        EXPECT_EQ(running(), p);
        stepFrames(2);
        S* next = running();
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, p);
        EXPECT_EQ(next->character(), character);
        EXPECT_EQ(engine::director().runningTransition(), nullptr);
    }

    // A round fade of 1 s runs, and then the scene `name`.
    void expectRoundFadeTo(const std::string& name) {
        auto* t = engine::director().runningTransition();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->transitionName(), "CCTransitionRoundFade");
        EXPECT_DOUBLE_EQ(t->duration(), 1.0);
        stepSeconds(1.1);
        EXPECT_EQ(sceneName(), name);
    }

    S* scene_ = nullptr;
    double t0 = 0;
};
