/*
 * Converts design units and touches, fits a layer to the banner room and changes scenes.
 * ScalePixels carries the banner request: its sign picks the edge the view is held at and its size
 * the height in percent, applied at once by ScaleMyView_Init() or animated by ScaleMyView(). Scene
 * changes hand the director a function that builds the next scene, from the registry or the
 * caller, with or without the round fade around it.
 */
#include "app/scene_frame.h"

#include "app/globals.h"
#include "engine/action.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/registries.h"
#include "engine/sprite.h"

// The longer side counts as 1024 units and the shorter as 768, so 1024 x 768 and 768 x 1024 both
// give 1.0. While My_ScreenSize is still 0 x 0 the factor is 0 and design points fall on the
// origin.
float POSX() {
    float w = My_ScreenSize.width, h = My_ScreenSize.height;
    return w < h ? w / 768.0f : w / 1024.0f;
}

float POSY() {
    float w = My_ScreenSize.width, h = My_ScreenSize.height;
    return w > h ? h / 768.0f : h / 1024.0f;
}

float POSXY(float s) {
    return s * (POSX() + POSY()) / 2.0f;
}

engine::Vec2 SceneFrame::bannerAnchor() {
    return ScalePixels < 0 ? engine::Vec2(0.5f, 0) : engine::Vec2(0.5f, 1);
}

float SceneFrame::bannerScale() {
    return (ScalePixels < 0 ? -ScalePixels : ScalePixels) / 100.0f;
}

void SceneFrame::ScaleMyView_Init() {
    setAnchorPoint(bannerAnchor());
    setScaleY(bannerScale());
    // The value has just been applied; a flag left pending would make ScaleMyView() animate to the
    // same scale.
    IsScaleWithAnimation = false;
}

void SceneFrame::ScaleMyView(float) {
    if (!IsScaleWithAnimation) return;
    setAnchorPoint(bannerAnchor());
    runAction(engine::ScaleTo::create(0.5, 1.0f, bannerScale()));
    // Cleared so that one banner value starts one animation instead of a new one in each frame.
    IsScaleWithAnimation = false;
}

void SceneFrame::KeybackEnable(float) {
    setKeypadEnabled(true);
}

void SceneFrame::guardBackKey() {
    setKeypadEnabled(false);
    scheduleOnce(&SceneFrame::KeybackEnable, 3.0);
}

engine::Vec2 SceneFrame::touchPoint(const engine::Touch* touch) const {
    // Two steps: from the view to the director's GL coordinates, then into this layer's space,
    // which takes the layer's own position and banner scale into account.
    engine::Vec2 gl = engine::director().convertToGL(touch->locationInView());
    return convertToNodeSpace(gl);
}

bool SceneFrame::storeTouch(const std::vector<engine::Touch*>& touches) {
    if (touches.empty() || !touches.front()) return false;
    location = touchPoint(touches.front());
    return true;
}

void SceneFrame::logTouchPoint() const {
    engine::log("ccp(POSX*%2.0f,POSY*%2.0f)", static_cast<double>(location.x),
                static_cast<double>(location.y));
}

engine::Ptr<CCTransitionRoundFade> CCTransitionRoundFade::create(float duration,
                                                                 engine::Ptr<engine::Scene> scene) {
    return create(duration, std::move(scene), engine::Color3B{0, 0, 0});
}

engine::Ptr<CCTransitionRoundFade> CCTransitionRoundFade::create(float duration,
                                                                 engine::Ptr<engine::Scene> scene,
                                                                 engine::Color3B color) {
    auto t = std::make_shared<CCTransitionRoundFade>();
    if (!t->initWithDuration(duration, std::move(scene), color)) return nullptr;
    return t;
}

bool CCTransitionRoundFade::initWithDuration(float duration, engine::Ptr<engine::Scene> scene,
                                             engine::Color3B color) {
    if (!TransitionScene::initWithDuration(duration, std::move(scene))) return false;
    color_ = engine::Color4B{color.r, color.g, color.b, 0};
    return true;
}

void CCTransitionRoundFade::onEnter() {
    TransitionScene::onEnter();
    engine::Size win = engine::director().winSize();
    auto frame = engine::Sprite::create("CCTransitionRoundFade.png");
    frame->setPosition(win.width / 2, win.height / 2);
    frame->setScale(17.0f);
    // Hidden until hideOutShowIn() at the half-way point, so that the outgoing scene is what shows
    // behind the shrinking frame. With a duration of 1.0 each half lasts 0.5 s.
    if (in_) in_->setVisible(false);
    addChild(frame, 2, kRoundFadeTag);
    double half = duration_ / 2;
    frame->runAction(engine::Sequence::create({
        engine::ScaleTo::create(half, 1.0f),
        engine::CallFunc::create([this] { hideOutShowIn(); }),
        engine::ScaleTo::create(half, 17.0f),
        engine::CallFunc::create([this] { finish(); }),
    }));
}

void CCTransitionRoundFade::onExit() {
    TransitionScene::onExit();
    removeChildByTag(kRoundFadeTag, false);
}

void replaceWithRoundFade(const SceneMaker& make) {
    // make is captured by reference, so this function has to run before replaceWithRoundFade()
    // returns. An empty scene gives nullptr here instead of a fade to nothing.
    engine::director().changeScene([&make]() -> engine::Ptr<engine::Scene> {
        engine::Ptr<engine::Scene> scene = make();
        if (!scene) return nullptr;
        return CCTransitionRoundFade::create(1.0f, std::move(scene));
    });
}

void replaceWithRoundFade(const char* className) {
    replaceWithRoundFade([className] { return sceneNamed(className); });
}

void replaceWithNamed(const char* className) {
    engine::director().changeScene([className] { return sceneNamed(className); });
}

engine::Ptr<engine::Scene> sceneNamed(const char* className) {
    engine::Ptr<engine::Scene> s = engine::SceneRegistry::instance().make(className);
    if (!s) engine::log("%s missing", className);
    return s;
}
