// A scripted child for the tracing scenes: waits until the pen toy is offered, grabs it and drags
// it along the checkpoint centres in small steps, stroke after stroke, until the character
// completes. Works on any scene on the tracing core (no test framework needed).
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/director.h"
#include "engine/sprite.h"

namespace tracer {

// Design point -> window pixels of the current window.
inline engine::Vec2 toWindow(engine::Vec2 design) {
    engine::Size w = engine::director().windowSize();
    engine::Size d = engine::director().designSize();
    return {design.x * w.width / d.width, (d.height - design.y) * w.height / d.height};
}

inline void stepFrames(int n) {
    for (int i = 0; i < n; ++i) engine::director().step(1.0 / 60);
}

inline void down(engine::Vec2 p, int id = 1) {
    engine::director().dispatchTouch(engine::TouchPhase::Began, id, toWindow(p));
}
inline void move(engine::Vec2 p, int id = 1) {
    engine::director().dispatchTouch(engine::TouchPhase::Moved, id, toWindow(p));
}
inline void up(engine::Vec2 p, int id = 1) {
    engine::director().dispatchTouch(engine::TouchPhase::Ended, id, toWindow(p));
}

template <class S>
class Tracer {
  public:
    explicit Tracer(S* scene) : s_(scene) {}

    // Length of one move in design units, and frames played after each move.
    float step = 6.0f;
    int framesPerMove = 1;
    // Called after every move (tests look at the scene there).
    std::function<void()> afterMove;

    // The touch point of the last move.
    engine::Vec2 finger;
    // The progress index each time a drag ended by itself (a stroke end, a restart, completion).
    std::vector<int> drops;

    // A scene with a completion test of its own (a progress value past the last checkpoint may
    // also be a pause) answers it; else the progress index tells.
    bool completed() const {
        if constexpr (requires { s_->tracingCompleted(); })
            return s_->tracingCompleted();
        else
            return s_->progressIndex >= s_->checkpointCount;
    }

    // True once the pen toy can be grabbed and no toy show or touch pause is pending.
    bool traceable() const {
        engine::Sprite* pen = s_->penToy();
        return pen && pen->isVisible() && s_->isTouchEnabled() && pen->opacity() == 255 && s_->dragging == 0 &&
               !firstShowPending() && !s_->isScheduled(&S::next_animal_show) && !s_->isScheduled(&S::set_touch);
    }

    // Scenes that bring their first stroke in with a show of its own.
    bool firstShowPending() const {
        if constexpr (requires { &S::first_animal_show; })
            return s_->isScheduled(&S::first_animal_show);
        else
            return false;
    }

    bool waitTraceable(double maxSeconds = 20) {
        for (int f = 0; f < maxSeconds * 60; ++f) {
            if (traceable()) return true;
            stepFrames(1);
        }
        return traceable();
    }

    // Grabs the pen toy where it lies; false when the grab fails.
    bool grab() {
        finger = s_->penToy()->position();
        down(finger);
        return s_->dragging == 1;
    }

    // Moves the finger to p in steps of at most `step`; stops early when the drag ends.
    bool walkTo(engine::Vec2 p) {
        while (s_->dragging == 1) {
            engine::Vec2 d = p - finger;
            float len = d.length();
            if (len <= 1e-3f) return true;
            finger = len <= step ? p : finger + d * (step / len);
            move(finger);
            if (afterMove) afterMove();
            stepFrames(framesPerMove);
        }
        return false;
    }

    // Drags along the centres from the current checkpoint until the drag ends by itself or
    // the current checkpoint passes `stopAt` (then the finger stays down).
    void dragStroke(int stopAt = 1 << 30) {
        int target = s_->currentCheckpoint;
        while (s_->dragging == 1 && target <= s_->lastCheckpoint()) {
            if (!walkTo(s_->checkpointPositions[target])) break;
            if (s_->currentCheckpoint >= stopAt) return;
            target = std::max(target, s_->currentCheckpoint) + 1;
        }
        if (s_->dragging != 1) drops.push_back(s_->progressIndex);
    }

    void release() {
        up(finger);
        stepFrames(1);
    }

    // Traces the whole character; false when it does not complete.
    bool traceAll(int maxGrabs = 80) {
        for (int g = 0; g < maxGrabs && !completed(); ++g) {
            if (!waitTraceable()) return false;
            if (!grab()) {
                release();
                return false;
            }
            dragStroke();
            release();
        }
        return completed();
    }

    // Traces until the current checkpoint reaches `checkpoint` with the pen still held.
    bool traceUntil(int checkpoint, int maxGrabs = 80) {
        for (int g = 0; g < maxGrabs; ++g) {
            if (!waitTraceable()) return false;
            if (!grab()) {
                release();
                return false;
            }
            dragStroke(checkpoint);
            if (s_->dragging == 1 && s_->currentCheckpoint >= checkpoint) return true;
            release();
        }
        return false;
    }

  private:
    S* s_;
};

}  // namespace tracer
