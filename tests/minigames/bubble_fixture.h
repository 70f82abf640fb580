// Shared set-up of the bubble game tests: the shell at the design size with every scene
// registered, opening a scene, stepping until something holds, tapping a node where it shows,
// and reading back the sounds played.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/startup/scene_list.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "minigames/bubbles/appreciation_voices.h"
#include "tests/app/app_fixture.h"

class BubbleFixture : public ShellFixture {
  protected:
    static constexpr double kFrame = 1.0 / 60;
    // Two frames and a little: a step started by a timer shows one frame later.
    static constexpr double kTol = 2.5 * kFrame;

    void SetUp() override {
        ShellFixture::SetUp();
        My_ScreenSize = engine::Size(1024, 768);
        engine::director().setWindowSize({1024, 768});
        registerScenes();
    }

    // Runs a new scene of T and notes when.
    template <class T>
    T* open() {
        auto scene = T::scene();
        engine::director().runWithScene(scene);
        t0 = engine::director().time();
        return static_cast<T*>(scene->children().front().get());
    }
    // Seconds since the last open.
    double now() const { return engine::director().time() - t0; }

    // Steps frames until the condition holds; false when the seconds run out first.
    bool stepUntil(const std::function<bool()>& done, double seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            stepFrames(1);
        }
        return done();
    }

    // A tap where the node shows now (its position in the window's design space).
    void tapNode(const engine::Node* n) { tapDesign(n->parent()->convertToWorldSpace(n->position())); }

    // A touch down and up on the node in every one of the frames.
    void tapEveryFrame(const engine::Node* n, int frames) {
        for (int f = 0; f < frames; ++f) {
            const engine::Vec2 at = n->parent()->convertToWorldSpace(n->position());
            engine::director().dispatchTouch(engine::TouchPhase::Began, 1, engine::Vec2(at.x, 768 - at.y));
            engine::director().dispatchTouch(engine::TouchPhase::Ended, 1, engine::Vec2(at.x, 768 - at.y));
            stepFrames(1);
        }
    }

    // Times (since the last open) at which the effect started, from `since` on.
    std::vector<double> effectTimes(const std::string& file, double since = 0) const {
        std::vector<double> out;
        for (const auto& c : engine::audio().calls())
            if (c.op == "effect" && c.file == file && c.t - t0 >= since - 1e-9) out.push_back(c.t - t0);
        return out;
    }
    // The voice indices (1 to 17) played from `since` on, in order.
    std::vector<int> voicesPlayed(double since = 0) const {
        std::vector<int> out;
        for (const auto& c : engine::audio().calls()) {
            if (c.op != "effect" || c.t - t0 < since - 1e-9) continue;
            for (int i = 1; i <= kVoiceCount; ++i)
                if (c.file == appreciationVoiceFile(i)) out.push_back(i);
        }
        return out;
    }
    // Steps one frame and notes its time since `start` and where bubbles 1 .. N-1 then stand and
    // how large they are.
    template <std::size_t N>
    void stepAndRecord(const std::array<engine::Sprite*, N>& bubbles, double start,
                       std::vector<std::array<engine::Vec2, N>>& at, std::vector<std::array<float, N>>& scale,
                       std::vector<double>& times) {
        stepFrames(1);
        times.push_back(now() - start);
        std::array<engine::Vec2, N> a{};
        std::array<float, N> s{};
        for (std::size_t i = 1; i < N; ++i) {
            a[i] = bubbles[i]->position();
            s[i] = bubbles[i]->scale();
        }
        at.push_back(a);
        scale.push_back(s);
    }
    bool logged(const std::string& text) const { return engine::Log::instance().contains(text); }
    // The main layer of the running scene is of type T.
    template <class T>
    T* runningAs() const {
        return dynamic_cast<T*>(mainLayer());
    }

    double t0 = 0;
};
