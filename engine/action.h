// Timed actions run on nodes. An interval action's progress is elapsed / duration, clamped to
// [0, 1]; composite actions work in absolute time so that left-over time carries exactly.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"

namespace engine {

class Sprite;
class Texture;

class Action : public std::enable_shared_from_this<Action> {
public:
    virtual ~Action() = default;
    // Binds the action to its target and resets its progress.
    virtual void startWithTarget(Node* target);
    // Ends the action; composite actions stop the child that is running inside them.
    virtual void stop();
    // Advances by one frame's delta.
    virtual void step(float dt) = 0;
    // Sets progress t (0 start, 1 end); eased time may lie outside [0, 1].
    virtual void update(float t) = 0;
    virtual bool isDone() const = 0;
    virtual ActionPtr clone() const = 0;
    virtual ActionPtr reverse() const { return clone(); }

    Node* target() const { return target_; }
    Tag tag() const { return tag_; }
    void setTag(Tag t) { tag_ = t; }
    // True between startWithTarget() and stop().
    bool isRunning() const { return started_; }

protected:
    Node* target_ = nullptr;
    Tag tag_ = kInvalidTag;
    bool started_ = false;
};

class FiniteTimeAction : public Action {
public:
    double duration() const { return duration_; }
    void setDuration(double d) { duration_ = d; }

protected:
    double duration_ = 0;
};
using FiniteActionPtr = Ptr<FiniteTimeAction>;

// Base of every timed action, and of the game's own: override startWithTarget, update, stop,
// clone and reverse as needed.
class IntervalAction : public FiniteTimeAction {
public:
    explicit IntervalAction(double duration = 0);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float) override {}
    bool isDone() const override;
    ActionPtr clone() const override;
    double elapsed() const { return elapsed_; }
    // Advances to an absolute elapsed time (used by composites).
    void setElapsed(double e) { elapsed_ = e; }

protected:
    double elapsed_ = 0;
};

// Zero-length action that acts once at update(1).
class InstantAction : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    bool isDone() const override { return done_; }
    // The instant effect.
    virtual void execute() = 0;

protected:
    bool done_ = false;
};

// --- interval actions ---
struct MoveBy {
    static Ptr<IntervalAction> create(double d, Vec2 delta);
};
struct MoveTo {
    static Ptr<IntervalAction> create(double d, Vec2 pos);
};
struct JumpBy {
    static Ptr<IntervalAction> create(double d, Vec2 delta, float height, int jumps);
};
struct JumpTo {
    static Ptr<IntervalAction> create(double d, Vec2 pos, float height, int jumps);
};
struct ScaleTo {
    static Ptr<IntervalAction> create(double d, float s);
    static Ptr<IntervalAction> create(double d, float sx, float sy);
};
struct ScaleBy {
    static Ptr<IntervalAction> create(double d, float s);
    static Ptr<IntervalAction> create(double d, float sx, float sy);
};
struct RotateTo {
    static Ptr<IntervalAction> create(double d, float angle);
};
struct RotateBy {
    static Ptr<IntervalAction> create(double d, float delta);
};
struct FadeIn {
    static Ptr<IntervalAction> create(double d);
};
struct FadeOut {
    static Ptr<IntervalAction> create(double d);
};
struct FadeTo {
    static Ptr<IntervalAction> create(double d, std::uint8_t opacity);
};
struct TintTo {
    static Ptr<IntervalAction> create(double d, std::uint8_t r, std::uint8_t g, std::uint8_t b);
};
struct TintBy {
    static Ptr<IntervalAction> create(double d, short r, short g, short b);
};
struct DelayTime {
    static Ptr<IntervalAction> create(double d);
};
struct Blink {
    static Ptr<IntervalAction> create(double d, int blinks);
};

// Runs its actions one after the other. Zero-length steps all run in one frame.
struct Sequence {
    static Ptr<IntervalAction> create(std::vector<FiniteActionPtr> actions);
    static Ptr<IntervalAction> create(std::initializer_list<FiniteActionPtr> actions) {
        return create(std::vector<FiniteActionPtr>(actions));
    }
};
// Runs its actions together; lasts as long as the longest.
struct Spawn {
    static Ptr<IntervalAction> create(std::vector<FiniteActionPtr> actions);
    static Ptr<IntervalAction> create(std::initializer_list<FiniteActionPtr> actions) {
        return create(std::vector<FiniteActionPtr>(actions));
    }
};
struct Repeat {
    static Ptr<IntervalAction> create(FiniteActionPtr action, unsigned times);
};
// Never done; restarts its action with the left-over time.
struct RepeatForever {
    static ActionPtr create(Ptr<IntervalAction> action);
};
// Runs its action at a multiple of the speed.
struct Speed {
    static ActionPtr create(Ptr<IntervalAction> action, float speed);
};

// Ordered points for spline moves.
class PointArray {
public:
    static Ptr<PointArray> create(std::size_t capacity = 0);
    void addControlPoint(Vec2 p) { points_.push_back(p); }
    void insertControlPoint(Vec2 p, std::size_t index);
    void replaceControlPoint(Vec2 p, std::size_t index) { points_.at(index) = p; }
    void removeControlPointAtIndex(std::size_t index);
    Vec2 controlPointAtIndex(std::ptrdiff_t index) const;  // clamped to the ends
    std::size_t count() const { return points_.size(); }
    const std::vector<Vec2>& points() const { return points_; }

private:
    std::vector<Vec2> points_;
};

// Sets the position absolutely along a cardinal spline through the points; each segment takes
// duration / (n - 1); the end points stand in for their missing neighbours.
struct CardinalSplineTo {
    static Ptr<IntervalAction> create(double d, Ptr<PointArray> points, float tension);
};
// Catmull-Rom is the cardinal spline with tension 0.5.
struct CatmullRomTo {
    static Ptr<IntervalAction> create(double d, Ptr<PointArray> points);
};
// Cardinal spline position for four control points, tension and t in [0, 1].
Vec2 cardinalSplineAt(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float tension, float t);

// Frame animation: shows the pictures in turn, delay seconds each.
class Animation {
public:
    static Ptr<Animation> create(std::vector<std::string> pictures, float delay, unsigned loops = 1);
    const std::vector<std::string>& pictures() const { return pictures_; }
    float delayPerUnit() const { return delay_; }
    unsigned loops() const { return loops_; }
    bool restoreOriginalFrame = false;

private:
    std::vector<std::string> pictures_;
    float delay_ = 0;
    unsigned loops_ = 1;
};
struct Animate {
    static Ptr<IntervalAction> create(Ptr<Animation> animation);
};

// --- instant actions ---
struct Place {
    static Ptr<FiniteTimeAction> create(Vec2 pos);
};
struct Show {
    static Ptr<FiniteTimeAction> create();
};
struct Hide {
    static Ptr<FiniteTimeAction> create();
};
struct ToggleVisibility {
    static Ptr<FiniteTimeAction> create();
};
struct FlipX {
    static Ptr<FiniteTimeAction> create(bool flip);
};
struct FlipY {
    static Ptr<FiniteTimeAction> create(bool flip);
};
struct CallFunc {
    static Ptr<FiniteTimeAction> create(std::function<void()> fn);
};
struct CallFuncN {
    static Ptr<FiniteTimeAction> create(std::function<void(Node*)> fn);
};
// Removes the target from its parent (with clean-up by default).
struct RemoveSelf {
    static Ptr<FiniteTimeAction> create(bool cleanup = true);
};

// --- easings: wrap any interval action; eased time may leave [0, 1] ---
enum class Ease {
    In,  // rate
    Out,
    InOut,
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};
// param: the rate for In/Out/InOut (default 2), the period for the elastic forms (default 0.3).
Ptr<IntervalAction> ease(Ease kind, Ptr<IntervalAction> inner, float param = -1);
// The easing curve alone.
float easeValue(Ease kind, float t, float param = -1);

struct EaseIn {
    static Ptr<IntervalAction> create(Ptr<IntervalAction> a, float rate) { return ease(Ease::In, a, rate); }
};
struct EaseOut {
    static Ptr<IntervalAction> create(Ptr<IntervalAction> a, float rate) { return ease(Ease::Out, a, rate); }
};
struct EaseInOut {
    static Ptr<IntervalAction> create(Ptr<IntervalAction> a, float rate) {
        return ease(Ease::InOut, a, rate);
    }
};
#define ENGINE_EASE_WRAPPER(Name, Kind) \
    struct Name {                       \
        static Ptr<IntervalAction> create(Ptr<IntervalAction> a) { return ease(Ease::Kind, a); } \
    };
ENGINE_EASE_WRAPPER(EaseSineIn, SineIn)
ENGINE_EASE_WRAPPER(EaseSineOut, SineOut)
ENGINE_EASE_WRAPPER(EaseSineInOut, SineInOut)
ENGINE_EASE_WRAPPER(EaseExponentialIn, ExponentialIn)
ENGINE_EASE_WRAPPER(EaseExponentialOut, ExponentialOut)
ENGINE_EASE_WRAPPER(EaseExponentialInOut, ExponentialInOut)
ENGINE_EASE_WRAPPER(EaseBackIn, BackIn)
ENGINE_EASE_WRAPPER(EaseBackOut, BackOut)
ENGINE_EASE_WRAPPER(EaseBackInOut, BackInOut)
ENGINE_EASE_WRAPPER(EaseBounceIn, BounceIn)
ENGINE_EASE_WRAPPER(EaseBounceOut, BounceOut)
ENGINE_EASE_WRAPPER(EaseBounceInOut, BounceInOut)
#undef ENGINE_EASE_WRAPPER
struct EaseElasticIn {
    static Ptr<IntervalAction> create(Ptr<IntervalAction> a, float period = 0.3f) {
        return ease(Ease::ElasticIn, a, period);
    }
};
struct EaseElasticOut {
    static Ptr<IntervalAction> create(Ptr<IntervalAction> a, float period = 0.3f) {
        return ease(Ease::ElasticOut, a, period);
    }
};
struct EaseElasticInOut {
    static Ptr<IntervalAction> create(Ptr<IntervalAction> a, float period = 0.3f) {
        return ease(Ease::ElasticInOut, a, period);
    }
};

}  // namespace engine
