// Shared set-up of the mini-game scene tests: the shell with every scene registered, a scene
// opened on its own, taps at design points and counts of what was played.
#pragma once

#include <string>

#include "app/startup/scene_list.h"
#include "engine/action.h"
#include "engine/canvas.h"
#include "tests/app/app_fixture.h"

class MinigameFixture : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        My_ScreenSize = engine::Size(1024, 768);
        registerScenes();
    }

    // Runs a new scene of class T on a fresh clock; returns its layer after one frame.
    template <class T>
    T* open() {
        engine::Director::reset();
        engine::audio().reset();
        engine::Log::instance().clear();
        host->calls.clear();
        analytics->screens.clear();
        engine::director().runWithScene(T::scene());
        stepFrames(1);
        return dynamic_cast<T*>(mainLayer());
    }
    void longPhone() {
        isIphone5 = true;
        I5_Width = 44;
    }

    static engine::Vec2 windowPoint(engine::Vec2 design) { return {design.x, 768 - design.y}; }
    // Down and up in one frame, as a quick tap.
    void tap(engine::Vec2 design) {
        engine::director().dispatchTouch(engine::TouchPhase::Began, 1, windowPoint(design));
        engine::director().dispatchTouch(engine::TouchPhase::Ended, 1, windowPoint(design));
        stepFrames(1);
    }
    void until(double t) {
        while (engine::director().time() + 1e-9 < t) stepFrames(1);
    }

    static int effects(const std::string& file) {
        int n = 0;
        for (auto& c : engine::audio().calls()) n += c.op == "effect" && c.file == file;
        return n;
    }
    static int allEffects() {
        int n = 0;
        for (auto& c : engine::audio().calls()) n += c.op == "effect";
        return n;
    }
    std::string transitionName() const {
        auto* t = engine::director().runningTransition();
        return t ? t->transitionName() : "";
    }
    bool screenReported(const std::string& name) const {
        for (auto& s : analytics->screens)
            if (s.name == name) return true;
        return false;
    }
    // The running scene drawn at the window size.
    static engine::TexturePtr shot() {
        auto tex = engine::Texture::createEmpty(1024, 768);
        engine::Canvas canvas(tex,
                              engine::Canvas::designToSurface(engine::director().designSize(), 1024, 768));
        engine::director().render(canvas);
        return tex;
    }
};
