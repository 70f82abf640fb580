// The frame every screen is built on: design-space factors, banner-room scaling, the back-key
// guard, touch conversion, the two factories, and the round-fade transition.
#pragma once

#include <functional>
#include <string>

#include "engine/director.h"
#include "engine/node.h"
#include "engine/types.h"

// Design-space factors from My_ScreenSize (1.0 once start-up has run).
float POSX();
float POSY();
// A uniform scale s in the design space: s * (POSX + POSY) / 2.
float POSXY(float s = 1.0f);

class SceneFrame : public engine::Layer {
  public:
    // Applies the banner room at once and clears the pending flag.
    void ScaleMyView_Init();
    // Every frame: animates to a new banner value (0.5 s) when one is pending.
    void ScaleMyView(float dt);
    // Switches the back key on.
    void KeybackEnable(float dt);
    // Back key off now, on again 3.0 s later.
    void guardBackKey();

    // A touch as a point of this layer's own space.
    engine::Vec2 touchPoint(const engine::Touch* touch) const;
    // Stores the first touch of the set as the touch point; false for an empty set.
    bool storeTouch(const std::vector<engine::Touch*>& touches);
    // Logs the touch point as "ccp(POSX*%2.0f,POSY*%2.0f)".
    void logTouchPoint() const;

    engine::Vec2 location;  // the last touch point

  protected:
    // The anchor and y scale that ScalePixels asks for.
    static engine::Vec2 bannerAnchor();
    static float bannerScale();
};

// A new scene holding a new T from T::create(); empty when the set-up fails.
template <class T>
engine::Ptr<engine::Scene> sceneHolding() {
    auto s = engine::Scene::create();
    if (auto layer = T::create()) s->addChild(layer);
    return s;
}

// The two static factories of a screen class T (its set-up is T::init()), on the frame Base that T
// builds on.
template <class T, class Base = SceneFrame>
class Screen : public Base {
  public:
    using Base::Base;

    // nullptr when the set-up fails.
    static engine::Ptr<T> create() { return engine::create<T>(); }
    // A new scene holding a new T; empty when the set-up fails.
    static engine::Ptr<engine::Scene> scene() { return sceneHolding<T>(); }
};

// Tag of the round fade's picture inside the transition.
inline constexpr engine::Tag kRoundFadeTag = 0xFADEFADE;

// The round fade: a frame shrinks over the outgoing scene, the scenes swap, it opens again.
class CCTransitionRoundFade : public engine::TransitionScene {
  public:
    static engine::Ptr<CCTransitionRoundFade> create(float duration, engine::Ptr<engine::Scene> scene);
    static engine::Ptr<CCTransitionRoundFade> create(float duration, engine::Ptr<engine::Scene> scene,
                                                     engine::Color3B color);
    virtual bool initWithDuration(float duration, engine::Ptr<engine::Scene> scene, engine::Color3B color);

    void onEnter() override;
    void onExit() override;
    std::string transitionName() const override { return "CCTransitionRoundFade"; }

    engine::Color4B color() const { return color_; }

  private:
    engine::Color4B color_{0, 0, 0, 0};
};

// What builds the next scene; the director calls it only when it takes the change.
using SceneMaker = std::function<engine::Ptr<engine::Scene>()>;

// Replaces the running scene with the 1.0 s round fade.
void replaceWithRoundFade(const SceneMaker& make);
// The same for a scene registered by name.
void replaceWithRoundFade(const char* className);
// Replaces the running scene at once, by the registered name.
void replaceWithNamed(const char* className);

// A new scene of a class that another part of the game registers by name; empty (and logged as
// "<name> missing") when there is none.
engine::Ptr<engine::Scene> sceneNamed(const char* className);
