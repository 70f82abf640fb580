// The director: window and design space, the running scene and transitions, the virtual clock
// and the frame loop, input dispatch, timers, actions and notifications.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/node.h"

namespace engine {

class Canvas;
class Menu;

class Touch {
public:
    int id() const { return id_; }
    // Design space, origin bottom left.
    Vec2 location() const { return location_; }
    Vec2 previousLocation() const { return previous_; }
    Vec2 startLocation() const { return start_; }
    // Design units, origin top left (as a touch screen reports, before convertToGL).
    Vec2 locationInView() const;
    Vec2 previousLocationInView() const;

    int id_ = 0;
    Vec2 location_, previous_, start_;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// A scene change in progress: owns the outgoing and the incoming scene, both of which run.
class TransitionScene : public Scene {
public:
    static Ptr<TransitionScene> create(double duration, Ptr<Scene> in);
    bool initWithDuration(double duration, Ptr<Scene> in);
    double duration() const { return duration_; }
    Scene* inScene() const { return in_.get(); }
    Scene* outScene() const { return out_.get(); }

    // Starts both scenes; subclasses add their effect after calling it.
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    // Hides the outgoing scene and shows the incoming one.
    void hideOutShowIn();
    // Ends the transition: the director makes the incoming scene the running scene and
    // releases the outgoing one.
    void finish();
    // Name in the state dump.
    virtual std::string transitionName() const { return "transition"; }

    void visit(Canvas& canvas) override;
    std::string typeName() const override { return "transition"; }

    // Set by the director when the transition starts.
    void setOutScene(Ptr<Scene> out) { out_ = std::move(out); }
    Ptr<Scene> takeInScene() { return std::move(in_); }

protected:
    double duration_ = 0;
    Ptr<Scene> in_, out_;
    bool finished_ = false;
};

class NotificationCenter {
public:
    using Observer = std::function<void(const std::string& name)>;
    // Returns an id for removeObserver.
    int addObserver(const std::string& name, Observer fn, const void* owner = nullptr);
    void removeObserver(int id);
    void removeAllObservers(const void* owner);
    void post(const std::string& name);
    void clear();

private:
    struct Entry {
        int id;
        std::string name;
        Observer fn;
        const void* owner;
    };
    std::vector<Entry> entries_;
    int next_ = 1;
};

// Timers of nodes. A timer ticks only while its node is running (in the running scene, not
// paused) and the frame loop runs.
class Scheduler {
public:
    // repeat: how many more runs after the first (an interval timer runs repeat + 1 times);
    // kRepeatForever keeps it running.
    static constexpr unsigned kRepeatForever = ~0u;
    void schedule(Node* target, const std::string& key, SelectorFn fn, double interval, bool once,
                  double delay, unsigned repeat = kRepeatForever);
    void unschedule(Node* target, const std::string& key);
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;
    std::size_t count(const Node* target) const;
    // One pass: fires due timers in the order they were scheduled; timers scheduled during the
    // pass first run in the next one.
    void tick(double dt);
    void clear();

private:
    struct Timer {
        std::weak_ptr<Node> node;
        Node* target;
        std::string key;
        SelectorFn fn;
        double interval, delay, elapsed;
        bool once, dead, fresh;
        std::uint64_t seq;
        unsigned repeat;
    };
    std::vector<Timer> timers_;
    std::uint64_t seq_ = 0;
    bool ticking_ = false;
};

// Running actions, in the order they started.
class ActionManager {
public:
    void add(Node* target, ActionPtr action);
    void remove(Action* action);
    void removeAll(Node* target);
    void removeByTag(Node* target, Tag tag);
    Action* byTag(const Node* target, Tag tag) const;
    unsigned count(const Node* target) const;
    void tick(double dt);
    void clear();

private:
    struct Entry {
        std::weak_ptr<Node> node;
        Node* target;
        ActionPtr action;
        bool dead;
        // An action's first step counts as time 0: it shows its start state on its first frame.
        bool stepped = false;
    };
    std::vector<Entry> entries_;
};

// What of a frame must be drawn again.
struct FrameDamage {
    bool whole = false;
    std::vector<Rect> boxes;  // pixel boxes, which may overlap
    bool empty() const { return !whole && boxes.empty(); }
};

class Director {
public:
    static Director& instance();
    // Drops every scene, timer, action and observer and restores the defaults (tests).
    static void reset();

    // Window in pixels; the design space (1024 x 768 by default) is stretched to it.
    void setWindowSize(Size px) {
        if (px != window_) redraw_ = true;
        window_ = px;
    }
    Size windowSize() const { return window_; }
    void setDesignSize(Size s) {
        if (s != design_) redraw_ = true;
        design_ = s;
    }
    Size designSize() const { return design_; }
    Size winSize() const { return design_; }
    Size visibleSize() const { return design_; }
    Vec2 visibleOrigin() const { return {}; }
    // Window pixels (y down) -> design space (y up), and design y-down -> y-up.
    Vec2 windowToDesign(Vec2 px) const;
    Vec2 convertToGL(Vec2 viewPoint) const { return {viewPoint.x, design_.height - viewPoint.y}; }
    Vec2 convertToUI(Vec2 gl) const { return {gl.x, design_.height - gl.y}; }

    void runWithScene(Ptr<Scene> s);
    // With a TransitionScene the change runs through it. Ignored (and logged) while a
    // transition runs.
    void replaceScene(Ptr<Scene> s);
    // The same change, but make() (the scene's set-up) runs only when the change will be taken:
    // a refused change builds nothing, so no set-up leaves traces of a scene that never shows.
    void changeScene(const std::function<Ptr<Scene>()>& make);
    Scene* runningScene() const { return running_.get(); }
    // The scene the game sees as current: the incoming scene of a running transition.
    bool isTransitionRunning() const;
    TransitionScene* runningTransition() const;
    // Called by TransitionScene::finish.
    void transitionFinished(TransitionScene* t);

    void setAnimationInterval(double s) { interval_ = s; }
    double animationInterval() const { return interval_; }
    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }
    bool isAnimating() const { return animating_; }
    void setDisplayStats(bool v) { stats_ = v; }
    bool displayStats() const { return stats_; }

    // One frame of the given length: queued host callbacks, actions, timers. Does nothing while
    // the frame loop is stopped.
    void step(double dt);
    void mainLoop() { step(interval_); }
    double time() const { return time_; }
    std::uint64_t frame() const { return frame_; }

    // Draws the running scene over the whole target, remembering what each node showed.
    void render(Canvas& canvas);
    // Where a frame of w x h pixels drawn now would differ from the last one render() drew:
    // everywhere when the scene changed, a transition runs or redraw() was asked for, else the
    // pixel boxes that changed nodes showed in or would show in now (none: nothing to draw).
    // Settles the changes it looked at.
    FrameDamage frameDamage(int w, int h);
    // The next frameDamage() is the whole frame (the window was resized or exposed).
    void redraw() { redraw_ = true; }

    // Input in window pixels (y down).
    void dispatchTouch(TouchPhase phase, int id, Vec2 windowPx);
    void dispatchBackKey();

    // Thread-safe: runs fn on the engine thread at the start of the next frame.
    void post(std::function<void()> fn);
    void runQueued();

    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }
    NotificationCenter& notifications() { return notifications_; }

private:
  // True (and logged) while a transition runs: a scene change asked for now is refused.
  bool refuseDuringTransition() const;
  Director() = default;
  void setRunning(Ptr<Scene> s);

  Size window_{1024, 768};
  Size design_{1024, 768};
  Ptr<Scene> running_;
  double interval_ = 1.0 / 60;
  bool animating_ = true;
  bool stats_ = false;
  bool redraw_ = true;
  double time_ = 0;
  std::uint64_t frame_ = 0;
  Scheduler scheduler_;
  ActionManager actions_;
  NotificationCenter notifications_;
  std::mutex queueMutex_;
  std::vector<std::function<void()>> queue_;
  // Touch id -> the menu that claimed it.
  std::map<int, std::weak_ptr<Node>> claimed_;
  std::map<int, Touch> touches_;
};

inline Director& director() { return Director::instance(); }

}  // namespace engine
