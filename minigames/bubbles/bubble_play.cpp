/*
 * Decides which taps a bubble accepts, plays the pop and the miss, and keeps a delayed scene
 * change alive when a scene drops its scheduled calls. A bubble's opacity doubles as its state:
 * burst takes it off kLive, so isUnder refuses it until the burst's last action brings it back.
 * PendingLeave remembers the key, the call and the due time, which cancelAllBut needs to schedule
 * the change anew.
 */
#include "minigames/bubbles/bubble_play.h"

#include <algorithm>

#include "app/scene_frame.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"

using namespace engine;

namespace bubble {

bool isUnder(const Sprite* bubble, Vec2 point) {
    return bubble && bubble->opacity() == kLive && bubble->boundingBox().containsPoint(point);
}

void burst(Sprite* bubble, const std::array<const char*, 3>& frames) {
    bubble->setOpacity(kPopped);
    auto animation = Animation::create({frames[0], frames[1], frames[2]}, 0.1f);
    // Faded from its popped mark rather than from full opacity: a fade-out's first frame would
    // show it live at full size, and a tap then would pop it a second time.
    bubble->runAction(Sequence::create({Animate::create(animation), FadeTo::create(0.001, 0),
                                        ScaleTo::create(0.001, 0), FadeIn::create(0.001)}));
}

void wobble(Sprite* bubble, float scale) {
    bubble->runAction(Sequence::create({ScaleTo::create(0.1, 1.1f * scale), ScaleTo::create(0.1, scale)}));
}

void pop(Sprite* bubble, const std::string& sound, const std::array<const char*, 3>& frames) {
    // Cut first, or the two sounds started below would be cut as well.
    audio().stopAllEffects();
    audio().playEffect(sound, false);
    audio().playEffect("bubble splate.mp3", false);
    burst(bubble, frames);
}

void missTap(Node& scene, AppreciationVoicePlayer& voices, const VoiceRule& rule, int& missCount,
             Sprite* bubble) {
    ++missCount;
    voices.count(scene, rule, missCount);
    audio().playEffect("bubble splate.mp3", false);
    wobble(bubble, POSXY());
}

void PendingLeave::begin(Node& scene, std::string key, SelectorFn fn, double delay) {
    // A repeated start under a key still waiting keeps the first due time.
    if (scene.isScheduled(key)) return;
    key_ = std::move(key);
    fn_ = fn;
    due_ = director().time() + delay;
    scene.scheduleOnce(key_, std::move(fn), delay);
}

bool PendingLeave::pending(const Node& scene) const {
    return !key_.empty() && scene.isScheduled(key_);
}

void PendingLeave::cancelAllBut(Node& scene) {
    // Asked before the unscheduling, which would make it false. A change begun at 10 s with a 0.3
    // s delay and cancelled at 10.2 s gets 0.1 s more.
    const bool keep = pending(scene);
    scene.unscheduleAllSelectors();
    if (keep) scene.scheduleOnce(key_, fn_, std::max(0.0, due_ - director().time()));
}

}  // namespace bubble
