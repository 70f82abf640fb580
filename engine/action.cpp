// Interval actions, composites (sequence, spawn, repeat), repeat-forever, speed, easing
// wrappers and spline moves. Composites work in absolute double time so that left-over time
// carries exactly from one step into the next.
#include "engine/action.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/sprite.h"

namespace engine {

namespace detail {
// The easing curve in double precision (ease.cpp).
double easeTime(Ease kind, double t, double param);
}  // namespace detail

namespace {

using detail::easeTime;

// Time tolerance for ends of steps: frame deltas are floats summed in double.
constexpr double kTimeEps = 1e-9;

// Our own interval actions take progress in double; the game's subclasses get update(float).
class Timed : public IntervalAction {
  public:
    using IntervalAction::IntervalAction;
    // Callers that know only the base class end up in the same double path.
    void update(float t) override { apply(t); }
    // Progress is 0 at the start and 1 at the end, but easing can pass values below 0 or above 1,
    // so implementations have to cope with both.
    virtual void apply(double t) = 0;
};

// The one way progress is handed to an action. Timed actions receive the full double; others get
// it narrowed to float through update(). Calling update() directly on a Timed child would lose
// precision at step ends.
void drive(FiniteTimeAction* a, double t) {
    if (auto* timed = dynamic_cast<Timed*>(a)) {
        timed->apply(t);
    } else {
        a->update(static_cast<float>(t));
    }
}

// Gives null when the action is not of the finite kind.
FiniteActionPtr asFinite(const ActionPtr& a) {
    return std::dynamic_pointer_cast<FiniteTimeAction>(a);
}
Ptr<IntervalAction> asInterval(const ActionPtr& a) {
    return std::dynamic_pointer_cast<IntervalAction>(a);
}

// Eased progress can push a channel outside 0 to 255, so the value is clamped before the cast. The
// negated test also turns NaN into 0.
std::uint8_t toByte(double v) {
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    return static_cast<std::uint8_t>(std::lround(v));
}

// --- moves and jumps (they stack: each adds the change since its own previous step) ---

class MoveByAction : public Timed {
  public:
    // One class serves MoveBy, MoveTo, JumpBy and JumpTo: absolute tells whether the vector is an
    // end point or a displacement, and jumps above 0 add arcs.
    MoveByAction(double d, Vec2 delta, bool absolute, float height = 0, int jumps = 0)
        : Timed(d), target_pos_(delta), absolute_(absolute), height_(height), jumps_(jumps) {}

    void startWithTarget(Node* target) override {
        Timed::startWithTarget(target);
        start_ = previous_ = target->position();
        // An end point can be turned into a displacement only now, when the starting position is
        // known.
        delta_ = absolute_ ? target_pos_ - start_ : target_pos_;
    }
    void apply(double t) override {
        if (!target_) return;
        Vec2 current = target_->position();
        // Whatever moved the node since the previous call is added to the start, so several moves
        // can run together. Starting at 0 with a delta of 100, the node is at 50 at half time; if
        // something else pushes it to 60, the start becomes 10 and the move ends at 110. A MoveTo
        // is shifted in the same way.
        start_ += current - previous_;
        double x = start_.x + delta_.x * t;
        double y = start_.y + delta_.y * t;
        if (jumps_ > 0 && height_ != 0) {
            // Each jump is a parabola over its share of the time. With 2 jumps, t = 0.25 gives
            // frac 0.5 and the full height; t = 1 gives frac 0, so the node lands exactly.
            double frac = std::fmod(t * jumps_, 1.0);
            y += height_ * 4 * frac * (1 - frac);
        }
        Vec2 next(static_cast<float>(x), static_cast<float>(y));
        target_->setPosition(next);
        // Keeps the rounded floats that the node received. Keeping the doubles would make the
        // rounding look like an outside movement on the next call.
        previous_ = next;
    }
    // Copies the settings only; the copy reads its own start when it is started.
    ActionPtr clone() const override {
        return std::make_shared<MoveByAction>(duration_, target_pos_, absolute_, height_, jumps_);
    }
    ActionPtr reverse() const override {
        // The end point form does not know where it will start from, so its reverse is the same
        // move again.
        if (absolute_) return clone();
        return std::make_shared<MoveByAction>(duration_, -target_pos_, false, height_, jumps_);
    }

  private:
    Vec2 target_pos_;  // the delta for the By forms, the end point for the To forms
    bool absolute_;
    float height_;
    int jumps_;
    Vec2 start_, previous_, delta_;
};

// --- scale, rotate ---

class ScaleAction : public Timed {
  public:
    ScaleAction(double d, float sx, float sy, bool relative)
        : Timed(d), sx_(sx), sy_(sy), relative_(relative) {}
    void startWithTarget(Node* target) override {
        Timed::startWithTarget(target);
        startX_ = target->scaleX();
        startY_ = target->scaleY();
        // Relative factors multiply the scale found at the start: a factor of 2 on a scale of 0.5
        // ends at 1.
        endX_ = relative_ ? startX_ * sx_ : sx_;
        endY_ = relative_ ? startY_ * sy_ : sy_;
    }
    void apply(double t) override {
        if (!target_) return;
        // Written from the stored start each time, so unlike moves, two scale actions on one node
        // overwrite each other.
        target_->setScale(static_cast<float>(startX_ + (endX_ - startX_) * t),
                          static_cast<float>(startY_ + (endY_ - startY_) * t));
    }
    ActionPtr clone() const override { return std::make_shared<ScaleAction>(duration_, sx_, sy_, relative_); }
    ActionPtr reverse() const override {
        if (!relative_) return clone();
        // The inverse factor undoes the scaling, 2 becoming 0.5; a factor of 0 has no inverse and
        // stays 0.
        return std::make_shared<ScaleAction>(duration_, sx_ != 0 ? 1 / sx_ : 0, sy_ != 0 ? 1 / sy_ : 0, true);
    }

  private:
    float sx_, sy_;
    bool relative_;
    double startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

// Turns to an angle, choosing the shorter way round for targets within one turn.
class RotateToAction : public Timed {
  public:
    RotateToAction(double d, float angle) : Timed(d), angle_(angle) {}
    void startWithTarget(Node* target) override {
        Timed::startWithTarget(target);
        double start = target->rotation();
        // Reduced by whole turns towards 0, keeping its sign; the target is never reduced.
        start = start > 0 ? std::fmod(start, 360.0) : std::fmod(start, -360.0);
        // From 350 to 10 the difference is -340, which becomes +20, so the node turns forward and
        // ends at a rotation of 370. Only one turn is taken off: from 0 to 720 leaves 360, a full
        // turn.
        double diff = static_cast<double>(angle_) - start;
        if (diff > 180) diff -= 360;
        if (diff < -180) diff += 360;
        start_ = start;
        diff_ = diff;
    }
    void apply(double t) override {
        if (target_) target_->setRotation(static_cast<float>(start_ + diff_ * t));
    }
    ActionPtr clone() const override { return std::make_shared<RotateToAction>(duration_, angle_); }

  private:
    float angle_;
    double start_ = 0, diff_ = 0;
};

// Adds its whole angle without reducing it, so 720 makes two turns.
class RotateByAction : public Timed {
  public:
    RotateByAction(double d, float delta) : Timed(d), delta_(delta) {}
    void startWithTarget(Node* target) override {
        Timed::startWithTarget(target);
        start_ = target->rotation();
    }
    void apply(double t) override {
        if (target_) target_->setRotation(static_cast<float>(start_ + delta_ * t));
    }
    ActionPtr clone() const override { return std::make_shared<RotateByAction>(duration_, delta_); }
    ActionPtr reverse() const override { return std::make_shared<RotateByAction>(duration_, -delta_); }

  private:
    float delta_;
    double start_ = 0;
};

// --- opacity, colour, visibility ---

class FadeAction : public Timed {
  public:
    enum class Mode { In, Out, To };
    FadeAction(double d, Mode mode, std::uint8_t to) : Timed(d), mode_(mode), to_(to) {}
    void startWithTarget(Node* target) override {
        Timed::startWithTarget(target);
        // In and Out start from fixed values whatever the node's opacity is, so the node may jump
        // on the first step. To starts from the current opacity.
        from_ = mode_ == Mode::In ? 0 : mode_ == Mode::Out ? 255 : target->opacity();
    }
    void apply(double t) override {
        if (target_) target_->setOpacity(toByte(from_ + (static_cast<double>(to_) - from_) * t));
    }
    ActionPtr clone() const override { return std::make_shared<FadeAction>(duration_, mode_, to_); }
    ActionPtr reverse() const override {
        if (mode_ == Mode::In) return std::make_shared<FadeAction>(duration_, Mode::Out, 0);
        if (mode_ == Mode::Out) return std::make_shared<FadeAction>(duration_, Mode::In, 255);
        // The opacity that To started from is not part of its settings, so its reverse repeats it.
        return clone();
    }

  private:
    Mode mode_;
    std::uint8_t to_;
    double from_ = 0;
};

class TintAction : public Timed {
  public:
    TintAction(double d, short r, short g, short b, bool relative)
        : Timed(d), r_(r), g_(g), b_(b), relative_(relative) {}
    void startWithTarget(Node* target) override {
        Timed::startWithTarget(target);
        from_ = target->color();
    }
    void apply(double t) override {
        if (!target_) return;
        auto channel = [t, this](std::uint8_t from, short v) {
            // For a channel at 200 and v = 100, the relative form heads for 300 and stays at 255
            // from t = 0.55 on, while the absolute form falls to 100.
            double delta = relative_ ? v : static_cast<double>(v) - from;
            return toByte(from + delta * t);
        };
        target_->setColor(Color3B{channel(from_.r, r_), channel(from_.g, g_), channel(from_.b, b_)});
    }
    ActionPtr clone() const override {
        return std::make_shared<TintAction>(duration_, r_, g_, b_, relative_);
    }
    ActionPtr reverse() const override {
        if (!relative_) return clone();
        return std::make_shared<TintAction>(duration_, static_cast<short>(-r_), static_cast<short>(-g_),
                                            static_cast<short>(-b_), true);
    }

  private:
    short r_, g_, b_;
    bool relative_;
    Color3B from_;
};

class DelayAction : public Timed {
  public:
    using Timed::Timed;
    // Changes nothing on the target; the action only takes up time in a composite.
    void apply(double) override {}
    ActionPtr clone() const override { return std::make_shared<DelayAction>(duration_); }
};

// Each blink is hidden for its first half and shown for its second; the node's own visibility
// comes back at the end.
class BlinkAction : public Timed {
  public:
    BlinkAction(double d, int blinks) : Timed(d), blinks_(blinks) {}
    void startWithTarget(Node* target) override {
        Timed::startWithTarget(target);
        original_ = target->isVisible();
    }
    void apply(double t) override {
        if (!target_ || blinks_ <= 0) return;
        // Handled apart because the remainder below would be about 0 at the end of the last blink
        // and leave the node hidden.
        if (t >= 1) {
            target_->setVisible(original_);
            return;
        }
        // With 2 blinks a slice is 0.5 long: t = 0.1 is hidden and t = 0.3 is shown.
        double slice = 1.0 / blinks_;
        double m = std::fmod(t, slice);
        // fmod keeps the sign of t, so eased time below 0 is folded back into the slice.
        if (m < 0) m += slice;
        target_->setVisible(m > slice / 2);
    }
    void stop() override {
        // Restores the node when the action is cut off in mid-blink. The started_ test keeps a
        // second stop from undoing a later change of visibility.
        if (started_ && target_ && blinks_ > 0) target_->setVisible(original_);
        Timed::stop();
    }
    ActionPtr clone() const override { return std::make_shared<BlinkAction>(duration_, blinks_); }

  private:
    int blinks_;
    bool original_ = true;
};

// --- composites ---

// What Sequence and Spawn share: their children, which of them have started and finished, and
// stopping the ones still running when the whole stops or starts again.
class GroupAction : public Timed {
  public:
    explicit GroupAction(std::vector<FiniteActionPtr> actions) : actions_(std::move(actions)) {
        started_children_.assign(actions_.size(), false);
        finished_.assign(actions_.size(), false);
    }

    void startWithTarget(Node* target) override {
        // Must come before the flags are cleared, because they tell which children are still
        // running.
        stopChildren();
        Timed::startWithTarget(target);
        std::fill(started_children_.begin(), started_children_.end(), false);
        std::fill(finished_.begin(), finished_.end(), false);
    }
    void stop() override {
        stopChildren();
        Timed::stop();
    }

  protected:
    // Calls each child without a null check; Sequence::create() and Spawn::create() drop null
    // entries beforehand.
    std::vector<FiniteActionPtr> clonedChildren() const {
        std::vector<FiniteActionPtr> copies;
        for (const auto& a : actions_) copies.push_back(asFinite(a->clone()));
        return copies;
    }

    std::vector<FiniteActionPtr> actions_;
    // Parallel to actions_. Neither flag set means waiting, only the first means running, and both
    // mean done and already stopped.
    std::vector<bool> started_children_, finished_;

  private:
    void stopChildren() {
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            if (started_children_[i] && !finished_[i] && actions_[i]->isRunning()) actions_[i]->stop();
        }
    }
};

class SequenceAction : public GroupAction {
  public:
    // Lays the children end to end on one time line. Durations 1, 0 and 2 give starts 0, 1, 1,
    // ends 1, 1, 3 and a total of 3; a negative duration counts as 0.
    explicit SequenceAction(std::vector<FiniteActionPtr> actions) : GroupAction(std::move(actions)) {
        double t = 0;
        for (const auto& a : actions_) {
            starts_.push_back(t);
            t += std::max(0.0, a->duration());
            ends_.push_back(t);
        }
        duration_ = t;
    }

    // Turns progress into a time T on the whole line, finishes every step that ends by T, then
    // drives the one T falls in. One call may pass several steps: with durations 1 and 2, t = 0.5
    // gives T = 1.5, so the first step is finished and the second is driven at 0.25.
    void apply(double t) override {
        const std::size_t n = actions_.size();
        if (n == 0) return;
        // A child may run code that drops the last outside reference to this sequence; this one
        // keeps it alive until the call returns.
        auto keep = weak_from_this().lock();
        double total = duration_;
        double T = t == 1 ? total : t * total;

        // Eased time that runs backwards into a finished step restarts that step.
        for (std::size_t i = 0; i < n; ++i) {
            if (finished_[i] && ends_[i] > T + kTimeEps) {
                // Every later step goes back to waiting as well, since all of them must run again
                // once time moves forward.
                for (std::size_t k = i; k < n; ++k) {
                    if (started_children_[k] && !finished_[k] && actions_[k]->isRunning())
                        actions_[k]->stop();
                    started_children_[k] = finished_[k] = false;
                }
                break;
            }
        }

        for (std::size_t i = 0; i < n; ++i) {
            if (finished_[i]) continue;
            FiniteTimeAction* a = actions_[i].get();
            double d = ends_[i] - starts_[i];
            bool last = i + 1 == n;
            // The last step is not finished when T lies beyond its end. It is driven with progress
            // above 1 instead, which lets an eased sequence overshoot and come back.
            if (ends_[i] <= T + kTimeEps && !(last && T > ends_[i] + kTimeEps)) {
                begin(i);
                // A child may stop the whole sequence from within its own code. This is tested
                // after each call into a child, so that no further step starts on a stopped
                // sequence.
                if (!started_) return;
                // Even a step that was skipped over by a long frame is started and brought to its
                // end, so its final state and any zero-length step still take effect.
                drive(a, 1);
                if (!started_) return;
                // Set before the child is stopped, so that stopChildren() leaves it alone if the
                // sequence is stopped during that call.
                finished_[i] = true;
                if (a->isRunning()) a->stop();
                if (!started_) return;
                continue;
            }
            // The step that is running at T (or the last one, for eased time beyond the end).
            begin(i);
            if (!started_) return;
            // Negative for the first step when easing goes below 0, and above 1 only for the last
            // step. The test on d avoids dividing by zero.
            double p = d > 0 ? (T - starts_[i]) / d : (T >= starts_[i] ? 1 : 0);
            drive(a, p);
            break;
        }
    }

    ActionPtr clone() const override { return std::make_shared<SequenceAction>(clonedChildren()); }
    // Reverses the order of the steps as well as each step.
    ActionPtr reverse() const override {
        std::vector<FiniteActionPtr> copies;
        for (auto it = actions_.rbegin(); it != actions_.rend(); ++it)
            copies.push_back(asFinite((*it)->reverse()));
        return std::make_shared<SequenceAction>(std::move(copies));
    }

  private:
    void begin(std::size_t i) {
        if (started_children_[i]) return;
        // Set before the start call, so that if the child stops the sequence while starting,
        // stopChildren() finds it and stops it too.
        started_children_[i] = true;
        actions_[i]->startWithTarget(target_);
    }

    std::vector<double> starts_, ends_;
};

class SpawnAction : public GroupAction {
  public:
    // Lasts as long as its longest child; shorter ones finish early and are then left alone.
    explicit SpawnAction(std::vector<FiniteActionPtr> actions) : GroupAction(std::move(actions)) {
        double d = 0;
        for (const auto& a : actions_) d = std::max(d, a->duration());
        duration_ = d;
    }

    // With children of 1 and 4 seconds, t = 0.5 gives T = 2: the first is brought to its end and
    // stopped, the second is driven at 0.5.
    void apply(double t) override {
        auto keep = weak_from_this().lock();
        double T = t == 1 ? duration_ : t * duration_;
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            FiniteTimeAction* a = actions_[i].get();
            double d = std::max(0.0, a->duration());
            bool longest = d >= duration_;
            if (finished_[i]) {
                if (T >= d - kTimeEps) continue;
                // Eased time went back into this child's span.
                finished_[i] = started_children_[i] = false;
            }
            // Children start on the first apply() and not in startWithTarget(), so they read the
            // node's state at that moment.
            if (!started_children_[i]) {
                started_children_[i] = true;
                a->startWithTarget(target_);
                if (!started_) return;
            }
            double p = d > 0 ? T / d : 1;
            // Only the longest children follow eased time beyond the end.
            if (!longest) p = std::min(1.0, p);
            // A longest child counts as finished only when T is at its end within the tolerance.
            // Past the end it stays running, so that it can follow an overshoot back; a shorter
            // child is finished at any T from its end on.
            bool up = longest ? std::abs(T - d) <= kTimeEps || (d <= 0 && T >= 0) : T >= d - kTimeEps;
            // Replaces a value that is off by rounding, so the end state is exact.
            if (up) p = 1;
            drive(a, p);
            if (!started_) return;
            if (up) {
                finished_[i] = true;
                if (a->isRunning()) a->stop();
                if (!started_) return;
            }
        }
    }

    ActionPtr clone() const override { return std::make_shared<SpawnAction>(clonedChildren()); }
    // Shorter children wait first, so that every reversed child ends with the whole.
    ActionPtr reverse() const override {
        std::vector<FiniteActionPtr> copies;
        for (const auto& a : actions_) {
            auto r = asFinite(a->reverse());
            // For durations 1 and 4, the reversed short child waits 3 seconds and then runs for 1.
            double gap = duration_ - a->duration();
            if (gap > 0) {
                r = std::make_shared<SequenceAction>(
                    std::vector<FiniteActionPtr>{std::make_shared<DelayAction>(gap), r});
            }
            copies.push_back(r);
        }
        return std::make_shared<SpawnAction>(std::move(copies));
    }
};

class RepeatAction : public Timed {
  public:
    // The base is initialised first, so the duration is read before inner is moved into the
    // member. The inner action must not be null.
    RepeatAction(FiniteActionPtr inner, unsigned times)
        : Timed(std::max(0.0, inner->duration()) * times), inner_(std::move(inner)), times_(times) {}

    void startWithTarget(Node* target) override {
        stopInner();
        Timed::startWithTarget(target);
        cycle_ = 0;
        innerStarted_ = false;
    }
    void stop() override {
        stopInner();
        Timed::stop();
    }

    // Here T counts cycles, not seconds: with 3 times, t = 0.5 gives 1.5, so one cycle is
    // completed and the second is driven at 0.5.
    void apply(double t) override {
        if (times_ == 0) return;
        auto keep = weak_from_this().lock();
        double T = t == 1 ? static_cast<double>(times_) : t * times_;
        if (T < cycle_ - kTimeEps && cycle_ > 0) {
            // Eased time went back into an earlier cycle.
            stopInner();
            cycle_ = static_cast<unsigned>(std::max(0.0, std::floor(T)));
        }
        // A loop, because one long frame can complete several cycles.
        while (cycle_ < times_ && T >= cycle_ + 1 - kTimeEps) {
            // The last cycle may follow eased time beyond the end.
            if (cycle_ + 1 == times_ && T > times_ + kTimeEps) break;
            beginCycle();
            if (!started_) return;
            drive(inner_.get(), 1);
            if (!started_) return;
            // Stopping makes the next cycle start afresh, so a relative move continues from where
            // the last cycle left the node.
            stopInner();
            if (!started_) return;
            ++cycle_;
        }
        if (cycle_ >= times_) return;
        beginCycle();
        if (!started_) return;
        // The fraction within the current cycle; under easing it may fall below 0 in the first
        // cycle or exceed 1 in the last.
        drive(inner_.get(), T - cycle_);
    }

    ActionPtr clone() const override {
        return std::make_shared<RepeatAction>(asFinite(inner_->clone()), times_);
    }
    ActionPtr reverse() const override {
        return std::make_shared<RepeatAction>(asFinite(inner_->reverse()), times_);
    }

  private:
    void beginCycle() {
        if (innerStarted_) return;
        innerStarted_ = true;
        inner_->startWithTarget(target_);
    }
    void stopInner() {
        if (innerStarted_ && inner_->isRunning()) inner_->stop();
        // Cleared even if the inner action had already stopped by itself; otherwise beginCycle()
        // would not start it again.
        innerStarted_ = false;
    }

    FiniteActionPtr inner_;
    unsigned times_;
    unsigned cycle_ = 0;
    bool innerStarted_ = false;
};

// What RepeatForever and Speed share: one inner action that starts and stops with them.
class WrapperAction : public Action {
  public:
    // The inner action must not be null; the create() functions pass a zero-length delay in that
    // case. Being a plain Action, a wrapper cannot be a step of a Sequence or Spawn.
    explicit WrapperAction(Ptr<IntervalAction> inner) : inner_(std::move(inner)) {}

    void startWithTarget(Node* target) override {
        // Stopped before the restart because stopping may restore something on the old target, as
        // a blink does with visibility.
        if (inner_->isRunning()) inner_->stop();
        Action::startWithTarget(target);
        inner_->startWithTarget(target);
    }
    void stop() override {
        if (inner_->isRunning()) inner_->stop();
        Action::stop();
    }

  protected:
    Ptr<IntervalAction> inner_;
};

class RepeatForeverAction : public WrapperAction {
  public:
    using WrapperAction::WrapperAction;

    void step(float dt) override {
        auto keep = weak_from_this().lock();
        inner_->step(dt);
        while (started_ && inner_->isDone()) {
            // Read before the restart, which sets the elapsed time to 0. With a duration of 1 and
            // 1.3 elapsed, the next cycle begins at 0.3, so the rhythm does not drift over many
            // cycles.
            double leftover = inner_->elapsed() - inner_->duration();
            inner_->stop();
            if (!started_) return;
            inner_->startWithTarget(target_);
            // A zero-length cycle runs once per frame rather than forever.
            if (inner_->duration() <= kTimeEps) break;
            inner_->setElapsed(std::max(0.0, leftover));
            // Shows the carried time in this same frame. If the rest is itself longer than a
            // cycle, the action is done again and the loop goes round once more.
            inner_->step(0);
        }
    }
    // An endless action has no overall progress; only step() moves it.
    void update(float) override {}
    bool isDone() const override { return false; }
    ActionPtr clone() const override {
        return std::make_shared<RepeatForeverAction>(asInterval(inner_->clone()));
    }
    ActionPtr reverse() const override {
        return std::make_shared<RepeatForeverAction>(asInterval(inner_->reverse()));
    }
};

class SpeedAction : public WrapperAction {
  public:
    SpeedAction(Ptr<IntervalAction> inner, float speed) : WrapperAction(std::move(inner)), speed_(speed) {}

    void step(float dt) override {
        auto keep = weak_from_this().lock();
        // Only the frame time is scaled: at speed 2 an inner action of 4 seconds is over in 2.
        inner_->step(dt * speed_);
    }
    void update(float t) override { inner_->update(t); }
    bool isDone() const override { return inner_->isDone(); }
    ActionPtr clone() const override {
        return std::make_shared<SpeedAction>(asInterval(inner_->clone()), speed_);
    }
    ActionPtr reverse() const override {
        return std::make_shared<SpeedAction>(asInterval(inner_->reverse()), speed_);
    }

  private:
    float speed_;
};

// --- easing ---

Ease reversedKind(Ease k) {
    // Playing a move backwards swaps its slow start with its slow end, so each In kind trades
    // places with its Out kind. Kinds not listed keep their curve.
    switch (k) {
        case Ease::In:
            return Ease::Out;
        case Ease::Out:
            return Ease::In;
        case Ease::SineIn:
            return Ease::SineOut;
        case Ease::SineOut:
            return Ease::SineIn;
        case Ease::ExponentialIn:
            return Ease::ExponentialOut;
        case Ease::ExponentialOut:
            return Ease::ExponentialIn;
        case Ease::BackIn:
            return Ease::BackOut;
        case Ease::BackOut:
            return Ease::BackIn;
        case Ease::ElasticIn:
            return Ease::ElasticOut;
        case Ease::ElasticOut:
            return Ease::ElasticIn;
        case Ease::BounceIn:
            return Ease::BounceOut;
        case Ease::BounceOut:
            return Ease::BounceIn;
        default:
            return k;
    }
}

class EaseAction : public Timed {
  public:
    // Takes its length from the inner action, read in the base initialiser before the pointer is
    // moved.
    EaseAction(Ease kind, Ptr<IntervalAction> inner, float param)
        : Timed(inner->duration()), kind_(kind), inner_(std::move(inner)), param_(param) {}

    void startWithTarget(Node* target) override {
        if (inner_->isRunning()) inner_->stop();
        Timed::startWithTarget(target);
        inner_->startWithTarget(target);
    }
    void stop() override {
        if (inner_->isRunning()) inner_->stop();
        Timed::stop();
    }
    void apply(double t) override {
        auto keep = weak_from_this().lock();
        // The inner action receives bent progress directly and its own step() is not called, so
        // its elapsed time stays at 0. Curves that overshoot give values outside 0 to 1 here,
        // which is why the composites handle such time.
        drive(inner_.get(), easeTime(kind_, t, param_));
    }
    ActionPtr clone() const override {
        return std::make_shared<EaseAction>(kind_, asInterval(inner_->clone()), param_);
    }
    ActionPtr reverse() const override {
        return std::make_shared<EaseAction>(reversedKind(kind_), asInterval(inner_->reverse()), param_);
    }

  private:
    Ease kind_;
    Ptr<IntervalAction> inner_;
    float param_;
};

// --- splines ---

Vec2 splineAt(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, double tension, double t) {
    double t2 = t * t, t3 = t2 * t;
    // Scales the pull of the neighbouring points: a tension of 1 gives 0 and removes it, 0.5 gives
    // 0.25. The four weights add up to 1 for any t; at t = 0 only p1 counts and at t = 1 only p2,
    // so the curve passes through the points.
    double s = (1 - tension) / 2;
    double b1 = s * ((-t3 + 2 * t2) - t);
    double b2 = s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1);
    double b3 = s * (t3 - 2 * t2 + t) + (-2 * t3 + 3 * t2);
    double b4 = s * (t3 - t2);
    double x = p0.x * b1 + p1.x * b2 + p2.x * b3 + p3.x * b4;
    double y = p0.y * b1 + p1.y * b2 + p2.y * b3 + p3.y * b4;
    return {static_cast<float>(x), static_cast<float>(y)};
}

class SplineAction : public Timed {
  public:
    // A null list becomes an empty one, which leaves the node where it is. The list is shared with
    // the caller and read on each call, so later changes to it affect a running action.
    SplineAction(double d, Ptr<PointArray> points, float tension)
        : Timed(d), points_(points ? std::move(points) : PointArray::create()), tension_(tension) {}

    void apply(double t) override {
        if (!target_) return;
        const std::size_t n = points_->count();
        if (n == 0) return;
        if (n == 1) {
            target_->setPosition(points_->controlPointAtIndex(0));
            return;
        }
        // Four points make 3 segments: t = 0.5 gives pos 1.5, which is halfway between points 1
        // and 2. Positions come from the list alone, so the node jumps to the first point at the
        // start.
        const double segments = static_cast<double>(n - 1);
        double pos = t * segments;
        // Land exactly on a point when the time is (within rounding) its share.
        double nearest = std::round(pos);
        if (std::abs(pos - nearest) < 1e-9) pos = nearest;
        std::ptrdiff_t p;
        double local;
        if (t >= 1 || pos >= segments) {
            // Stays on the last segment, because at t = 1 the rounded-down position would name a
            // segment that does not exist.
            p = static_cast<std::ptrdiff_t>(n) - 2;
            local = pos - p;  // 1 at the end; beyond it for eased time
        } else if (pos < 0) {
            p = 0;
            // Negative, so the curve is carried on backwards before the first point.
            local = pos;
        } else {
            p = static_cast<std::ptrdiff_t>(std::floor(pos));
            local = pos - p;
        }
        Vec2 result;
        // The exact test works because pos was snapped above; the stored point is then used
        // without the rounding of the weights.
        if (local == 0) {
            result = points_->controlPointAtIndex(p);
        } else if (local == 1) {
            result = points_->controlPointAtIndex(p + 1);
        } else {
            // On the first and last segments p - 1 or p + 2 lies outside the list;
            // controlPointAtIndex() then returns the end point once more.
            result = splineAt(points_->controlPointAtIndex(p - 1), points_->controlPointAtIndex(p),
                              points_->controlPointAtIndex(p + 1), points_->controlPointAtIndex(p + 2),
                              tension_, local);
        }
        target_->setPosition(result);
    }
    ActionPtr clone() const override {
        // The copy gets its own list, so it no longer follows changes to the original points.
        auto copy = PointArray::create(points_->count());
        for (Vec2 v : points_->points()) copy->addControlPoint(v);
        return std::make_shared<SplineAction>(duration_, copy, tension_);
    }

  private:
    Ptr<PointArray> points_;
    float tension_;
};

// --- frame animation ---

class AnimateAction : public Timed {
  public:
    // The length is pictures times delay times loops: 8 pictures at 0.1 s for 2 loops last 1.6 s.
    // Without an animation it is 0.
    explicit AnimateAction(Ptr<Animation> animation)
        : Timed(animation ? static_cast<double>(animation->pictures().size()) * animation->delayPerUnit() *
                                animation->loops()
                          : 0),
          animation_(std::move(animation)) {}

    void startWithTarget(Node* target) override {
        Timed::startWithTarget(target);
        // Matches no picture, so the first apply() always sets one.
        shown_ = -1;
        auto* sprite = dynamic_cast<Sprite*>(target);
        original_ = sprite ? sprite->texture() : nullptr;
    }
    void stop() override {
        // Puts the earlier texture back only if the animation asks for it and the action is still
        // running.
        if (started_ && animation_ && animation_->restoreOriginalFrame && original_) {
            if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setTexture(original_);
        }
        Timed::stop();
    }
    void apply(double t) override {
        auto* sprite = dynamic_cast<Sprite*>(target_);
        if (!sprite || !animation_) return;
        const auto& pictures = animation_->pictures();
        if (pictures.empty()) return;
        // At least one pass is counted, so frames stays above 0 and the clamp below has a valid
        // range even with 0 loops.
        const long frames = static_cast<long>(pictures.size()) * std::max(1u, animation_->loops());
        long index = static_cast<long>(std::floor(std::clamp(t, 0.0, 1.0) * frames + 1e-9));
        // At t = 1 the index equals frames, one past the last. With 4 pictures and 2 loops, 8
        // becomes 7, which is picture 3.
        index = std::clamp(index, 0L, frames - 1);
        long picture = index % static_cast<long>(pictures.size());
        if (picture == shown_) return;
        shown_ = picture;
        sprite->setTexture(pictures[static_cast<std::size_t>(picture)]);
    }
    ActionPtr clone() const override { return std::make_shared<AnimateAction>(animation_); }

  private:
    Ptr<Animation> animation_;
    long shown_ = -1;
    TexturePtr original_;
};

}  // namespace

// --- base classes ---

void Action::startWithTarget(Node* target) {
    // A plain pointer that does not keep the node alive.
    target_ = target;
    started_ = true;
}

void Action::stop() {
    // The target pointer is left in place, so code must go by started_ to tell whether the action
    // is running.
    started_ = false;
}

IntervalAction::IntervalAction(double duration) {
    duration_ = duration;
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void IntervalAction::step(float dt) {
    auto keep = weak_from_this().lock();
    // A first step of no length still counts as taken, so a zero-length action ends at once.
    if (elapsed_ == 0 && dt <= 0) {
        // The smallest positive double: it satisfies the elapsed_ > 0 test in isDone() without
        // adding any measurable time.
        elapsed_ = std::numeric_limits<double>::denorm_min();
    } else {
        elapsed_ += dt;
    }
    double p = duration_ > 0 ? elapsed_ / duration_ : 1;
    // Summed frame times may end a hair short of the duration, so anything within the tolerance
    // counts as exactly 1. Time beyond the end stays in elapsed_, where RepeatForever finds its
    // leftover.
    if (elapsed_ >= duration_ - kTimeEps) p = 1;
    drive(this, std::clamp(p, 0.0, 1.0));
}

bool IntervalAction::isDone() const {
    // The first test keeps a zero-length action from counting as done before its first step.
    return elapsed_ > 0 && elapsed_ >= duration_ - kTimeEps;
}

ActionPtr IntervalAction::clone() const {
    // A subclass that does not override this is copied as a bare interval of the same length.
    return std::make_shared<IntervalAction>(duration_);
}

// --- factories ---

Ptr<IntervalAction> MoveBy::create(double d, Vec2 delta) {
    return std::make_shared<MoveByAction>(d, delta, false);
}
Ptr<IntervalAction> MoveTo::create(double d, Vec2 pos) {
    return std::make_shared<MoveByAction>(d, pos, true);
}
Ptr<IntervalAction> JumpBy::create(double d, Vec2 delta, float height, int jumps) {
    return std::make_shared<MoveByAction>(d, delta, false, height, jumps);
}
Ptr<IntervalAction> JumpTo::create(double d, Vec2 pos, float height, int jumps) {
    return std::make_shared<MoveByAction>(d, pos, true, height, jumps);
}
Ptr<IntervalAction> ScaleTo::create(double d, float s) {
    return std::make_shared<ScaleAction>(d, s, s, false);
}
Ptr<IntervalAction> ScaleTo::create(double d, float sx, float sy) {
    return std::make_shared<ScaleAction>(d, sx, sy, false);
}
Ptr<IntervalAction> ScaleBy::create(double d, float s) {
    return std::make_shared<ScaleAction>(d, s, s, true);
}
Ptr<IntervalAction> ScaleBy::create(double d, float sx, float sy) {
    return std::make_shared<ScaleAction>(d, sx, sy, true);
}
Ptr<IntervalAction> RotateTo::create(double d, float angle) {
    return std::make_shared<RotateToAction>(d, angle);
}
Ptr<IntervalAction> RotateBy::create(double d, float delta) {
    return std::make_shared<RotateByAction>(d, delta);
}
Ptr<IntervalAction> FadeIn::create(double d) {
    return std::make_shared<FadeAction>(d, FadeAction::Mode::In, 255);
}
Ptr<IntervalAction> FadeOut::create(double d) {
    return std::make_shared<FadeAction>(d, FadeAction::Mode::Out, 0);
}
Ptr<IntervalAction> FadeTo::create(double d, std::uint8_t opacity) {
    return std::make_shared<FadeAction>(d, FadeAction::Mode::To, opacity);
}
Ptr<IntervalAction> TintTo::create(double d, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return std::make_shared<TintAction>(d, r, g, b, false);
}
Ptr<IntervalAction> TintBy::create(double d, short r, short g, short b) {
    return std::make_shared<TintAction>(d, r, g, b, true);
}
Ptr<IntervalAction> DelayTime::create(double d) {
    return std::make_shared<DelayAction>(d);
}
Ptr<IntervalAction> Blink::create(double d, int blinks) {
    return std::make_shared<BlinkAction>(d, blinks);
}

Ptr<IntervalAction> Sequence::create(std::vector<FiniteActionPtr> actions) {
    // The composites call their children without null checks, so null entries are dropped here. An
    // empty list gives a zero-length action.
    std::erase(actions, nullptr);
    return std::make_shared<SequenceAction>(std::move(actions));
}

Ptr<IntervalAction> Spawn::create(std::vector<FiniteActionPtr> actions) {
    std::erase(actions, nullptr);
    return std::make_shared<SpawnAction>(std::move(actions));
}

Ptr<IntervalAction> Repeat::create(FiniteActionPtr action, unsigned times) {
    if (!action) action = std::make_shared<DelayAction>(0);
    return std::make_shared<RepeatAction>(std::move(action), times);
}

ActionPtr RepeatForever::create(Ptr<IntervalAction> action) {
    // A zero-length delay takes the place of a null action, because the wrapper calls its inner
    // action unconditionally.
    if (!action) action = std::make_shared<DelayAction>(0);
    return std::make_shared<RepeatForeverAction>(std::move(action));
}

ActionPtr Speed::create(Ptr<IntervalAction> action, float speed) {
    if (!action) action = std::make_shared<DelayAction>(0);
    return std::make_shared<SpeedAction>(std::move(action), speed);
}

Ptr<IntervalAction> ease(Ease kind, Ptr<IntervalAction> inner, float param) {
    if (!inner) inner = std::make_shared<DelayAction>(0);
    return std::make_shared<EaseAction>(kind, std::move(inner), param);
}

// --- point arrays and splines ---

Ptr<PointArray> PointArray::create(std::size_t capacity) {
    auto p = std::make_shared<PointArray>();
    // Only reserves memory; the list still starts with no points.
    p->points_.reserve(capacity);
    return p;
}

void PointArray::insertControlPoint(Vec2 p, std::size_t index) {
    // An index past the end appends the point.
    index = std::min(index, points_.size());
    points_.insert(points_.begin() + static_cast<std::ptrdiff_t>(index), p);
}

void PointArray::removeControlPointAtIndex(std::size_t index) {
    if (index < points_.size()) points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(index));
}

// The index is signed and clamped at both ends, so -1 gives the first point and count the last.
// The spline relies on this at its ends; an empty list gives a default Vec2.
Vec2 PointArray::controlPointAtIndex(std::ptrdiff_t index) const {
    if (points_.empty()) return {};
    index = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(points_.size()) - 1);
    return points_[static_cast<std::size_t>(index)];
}

Ptr<IntervalAction> CardinalSplineTo::create(double d, Ptr<PointArray> points, float tension) {
    return std::make_shared<SplineAction>(d, std::move(points), tension);
}

Ptr<IntervalAction> CatmullRomTo::create(double d, Ptr<PointArray> points) {
    // The same spline with the tension fixed at 0.5.
    return std::make_shared<SplineAction>(d, std::move(points), 0.5f);
}

Vec2 cardinalSplineAt(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float tension, float t) {
    return splineAt(p0, p1, p2, p3, tension, t);
}

// --- frame animation ---

Ptr<Animation> Animation::create(std::vector<std::string> pictures, float delay, unsigned loops) {
    auto a = std::make_shared<Animation>();
    a->pictures_ = std::move(pictures);
    a->delay_ = delay;
    a->loops_ = loops;
    return a;
}

Ptr<IntervalAction> Animate::create(Ptr<Animation> animation) {
    // A null animation is accepted and gives a zero-length action that leaves the sprite alone.
    return std::make_shared<AnimateAction>(std::move(animation));
}

}  // namespace engine
