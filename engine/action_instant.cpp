// Instant actions: they act once, at update(1), and take no time.
#include <functional>

#include "engine/action.h"
#include "engine/sprite.h"

namespace engine {

// Clearing done_ re-arms the action, so one object can run its effect again after each start.
void InstantAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

// The elapsed time is ignored: any step, even one of zero length, goes straight to the end value
// 1.
void InstantAction::step(float) {
    update(1);
}

// Runs the effect at most once per start. Given 0.4, 1 and 1 in turn, only the second call reaches
// execute().
void InstantAction::update(float t) {
    if (t < 1 || done_) return;
    // Set before execute(), so that an effect which leads back into update(1) returns early
    // instead of running twice.
    done_ = true;
    // The effect may remove the target and with it the last owner of this action.
    auto keep = weak_from_this().lock();
    execute();
}

namespace {

class PlaceAction : public InstantAction {
  public:
    explicit PlaceAction(Vec2 pos) : pos_(pos) {}
    void execute() override {
        if (target_) target_->setPosition(pos_);
    }
    // Built from the position alone: the current target is not carried over, so a copy needs its
    // own startWithTarget().
    ActionPtr clone() const override { return std::make_shared<PlaceAction>(pos_); }

  private:
    Vec2 pos_;
};

class VisibilityAction : public InstantAction {
  public:
    enum class Mode { Show, Hide, Toggle };
    explicit VisibilityAction(Mode mode) : mode_(mode) {}
    void execute() override {
        if (!target_) return;
        // Toggle reads the visibility at the moment it runs, not when the action was created or
        // started.
        target_->setVisible(mode_ == Mode::Show ? true : mode_ == Mode::Hide ? false : !target_->isVisible());
    }
    ActionPtr clone() const override { return std::make_shared<VisibilityAction>(mode_); }
    // Show and Hide swap, while Toggle undoes itself. The earlier state is not remembered: Hide on
    // an already hidden node, then its reverse, leaves the node visible.
    ActionPtr reverse() const override {
        if (mode_ == Mode::Toggle) return clone();
        return std::make_shared<VisibilityAction>(mode_ == Mode::Show ? Mode::Hide : Mode::Show);
    }

  private:
    Mode mode_;
};

class FlipAction : public InstantAction {
  public:
    FlipAction(bool y, bool flip) : y_(y), flip_(flip) {}
    void execute() override {
        // A null target and a node that is not a Sprite both give null here, and the action then
        // does nothing.
        auto* sprite = dynamic_cast<Sprite*>(target_);
        if (!sprite) return;
        if (y_) {
            sprite->setFlipY(flip_);
        } else {
            sprite->setFlipX(flip_);
        }
    }
    ActionPtr clone() const override { return std::make_shared<FlipAction>(y_, flip_); }
    // flip_ is the state to set, not a change to apply, so the reverse of flipping to true sets
    // false whatever the sprite had before.
    ActionPtr reverse() const override { return std::make_shared<FlipAction>(y_, !flip_); }

  private:
    bool y_, flip_;
};

class CallAction : public InstantAction {
  public:
    explicit CallAction(std::function<void()> fn) : fn_(std::move(fn)) {}
    void execute() override {
        // Calling an empty std::function would throw, so an action without a callback passes
        // silently.
        if (fn_) fn_();
    }
    // The callable is copied with its captures; pointers or references captured in it must stay
    // valid for the copies as well.
    ActionPtr clone() const override { return std::make_shared<CallAction>(fn_); }

  private:
    std::function<void()> fn_;
};

class CallNodeAction : public InstantAction {
  public:
    explicit CallNodeAction(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
    void execute() override {
        // target_ is passed on unchecked, so the callback itself has to cope with null.
        if (fn_) fn_(target_);
    }
    ActionPtr clone() const override { return std::make_shared<CallNodeAction>(fn_); }

  private:
    std::function<void(Node*)> fn_;
};

class RemoveSelfAction : public InstantAction {
  public:
    explicit RemoveSelfAction(bool cleanup) : cleanup_(cleanup) {}
    void execute() override {
        // Nothing may touch the target after this: it can be released by the removal.
        if (target_) target_->removeFromParent(cleanup_);
    }
    ActionPtr clone() const override { return std::make_shared<RemoveSelfAction>(cleanup_); }

  private:
    bool cleanup_;
};

}  // namespace

Ptr<FiniteTimeAction> Place::create(Vec2 pos) {
    return std::make_shared<PlaceAction>(pos);
}
Ptr<FiniteTimeAction> Show::create() {
    return std::make_shared<VisibilityAction>(VisibilityAction::Mode::Show);
}
Ptr<FiniteTimeAction> Hide::create() {
    return std::make_shared<VisibilityAction>(VisibilityAction::Mode::Hide);
}
Ptr<FiniteTimeAction> ToggleVisibility::create() {
    return std::make_shared<VisibilityAction>(VisibilityAction::Mode::Toggle);
}
// The first argument picks the axis: false for X here, true for Y below.
Ptr<FiniteTimeAction> FlipX::create(bool flip) {
    return std::make_shared<FlipAction>(false, flip);
}
Ptr<FiniteTimeAction> FlipY::create(bool flip) {
    return std::make_shared<FlipAction>(true, flip);
}
Ptr<FiniteTimeAction> CallFunc::create(std::function<void()> fn) {
    return std::make_shared<CallAction>(std::move(fn));
}
Ptr<FiniteTimeAction> CallFuncN::create(std::function<void(Node*)> fn) {
    return std::make_shared<CallNodeAction>(std::move(fn));
}
Ptr<FiniteTimeAction> RemoveSelf::create(bool cleanup) {
    return std::make_shared<RemoveSelfAction>(cleanup);
}

}  // namespace engine
