// What the letter bubbles and the counting bubbles do alike: which bubbles a touch meets, the
// pop and the wrong-tap wobble, and the scene change that the steps cancelling every call
// must not lose.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "chrome/activity_frame.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "minigames/bubbles/appreciation_voices.h"

namespace bubble {

// A bubble is live at exactly 255; a popped one is marked 254 while it bursts.
inline constexpr std::uint8_t kLive = 255;
inline constexpr std::uint8_t kPopped = 254;

// Whether the bubble is live and its box holds the point. A bubble at scale 0 has an empty box
// and is never met.
bool isUnder(const engine::Sprite* bubble, engine::Vec2 point);

// Judges, in order, every bubble that the touch meets. Each is tested at its turn, so a bubble
// that an earlier judgement sent home to scale 0 is no longer met.
template <class Judge>
void forEachUnder(std::span<engine::Sprite* const> bubbles, engine::Vec2 point, Judge&& judge) {
    for (engine::Sprite* b : bubbles)
        if (isUnder(b, point)) judge(b);
}

// The pop: marked popped, the three burst frames at 0.1 s each, then at scale 0 and live again.
void burst(engine::Sprite* bubble, const std::array<const char*, 3>& frames);

// A wrong tap: the bubble grows to 1.1 times the scale and back, and stays live.
void wobble(engine::Sprite* bubble, float scale);

// A right tap: every sound cut, the bubble's own sound and the splash, then the burst.
void pop(engine::Sprite* bubble, const std::string& sound, const std::array<const char*, 3>& frames);

// A wrong tap as the game counts it: one miss more, a wrong voice when the rule says so, the
// splash and the wobble.
void missTap(engine::Node& scene, AppreciationVoicePlayer& voices, const VoiceRule& rule, int& missCount,
             engine::Sprite* bubble);

// The delayed scene change of a next or previous button. Some steps cancel every call scheduled
// on their scene; without this a tap just before one of them would lose the scene change and
// leave touch off for good.
class PendingLeave {
  public:
    template <class T>
    void start(T& scene, void (T::*step)(float), double delay) {
        T* self = &scene;
        begin(
            scene, engine::selectorKey(step), [self, step](float dt) { (self->*step)(dt); }, delay);
    }
    // A touch on the scene's next or previous button: touch off, the press, and its scene change
    // 0.3 s later, kept through cancelAllBut.
    template <class T>
    void tapButtons(T& scene, engine::Vec2 at) {
        engine::Sprite* b = navButtonAt(scene, at);
        if (!b) return;
        scene.setTouchEnabled(false);
        pressNavButton(b, navButtonScaleX(), POSY());
        start(scene, b == scene.nextButton ? &T::NextScene : &T::PreviousScene, 0.3);
    }
    // Cancels every call scheduled on the scene; a pending scene change is scheduled again with
    // the time it had left.
    void cancelAllBut(engine::Node& scene);
    bool pending(const engine::Node& scene) const;

  private:
    void begin(engine::Node& scene, std::string key, engine::SelectorFn fn, double delay);
    std::string key_;
    engine::SelectorFn fn_;
    double due_ = 0;
};

}  // namespace bubble
