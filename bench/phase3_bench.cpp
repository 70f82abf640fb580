// The number scene: one touch-moved step of 40 units with its brush stamps (target: at most
// 0.15 ms), its set-up (target: at most 10 ms), and a child tracing the digits 0 to 10 along
// their checkpoints without drawing frames (target: under 0.3 s).
#include <benchmark/benchmark.h>

#include "bench/bench_fixture.h"

#include <algorithm>

#include "app/globals.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/texture.h"
#include "tracing/numbers/phase3_numbers.h"

using namespace engine;

namespace {

using bench::freshEngine;

// Design point -> window pixels (the window is the design size).
Vec2 window(Vec2 design) {
    return {design.x, 768 - design.y};
}

phase3_Numbers* openDigit(int digit) {
    Which_Number = digit;
    auto scene = phase3_Numbers::scene();
    director().runWithScene(scene);
    return static_cast<phase3_Numbers*>(scene->children().front().get());
}

bool offered(const phase3_Numbers* p) {
    const Sprite* pen = p->penToy();
    return pen && p->isTouchEnabled() && pen->opacity() == 255 && p->dragging == 0 &&
           !p->isScheduled(&phase3_Numbers::first_animal_show) &&
           !p->isScheduled(&phase3_Numbers::next_animal_show) && !p->isScheduled(&phase3_Numbers::set_touch);
}

// Plays frames until the pen toy is offered; false after 20 s.
bool waitOffered(const phase3_Numbers* p) {
    for (int f = 0; f < 1200 && !offered(p); ++f) director().step(1.0 / 60);
    return offered(p);
}

// A child's drag: grab the pen toy, walk the checkpoint centres in moves of 6 units with a frame
// after each, let go when the drag ends; again until the digit completes.
bool traceDigit(phase3_Numbers* p) {
    for (int grab = 0; grab < 20 && !p->tracingCompleted(); ++grab) {
        if (!waitOffered(p)) return false;
        Vec2 finger = p->penToy()->position();
        director().dispatchTouch(TouchPhase::Began, 1, window(finger));
        for (int target = p->currentCheckpoint; p->dragging == 1 && target <= p->lastCheckpoint();) {
            const Vec2 to = p->checkpointPositions[target];
            const float left = (to - finger).length();
            finger = left <= 6 ? to : finger + (to - finger) * (6 / left);
            director().dispatchTouch(TouchPhase::Moved, 1, window(finger));
            director().step(1.0 / 60);
            if (finger == to) target = std::max(target, p->currentCheckpoint) + 1;
        }
        director().dispatchTouch(TouchPhase::Ended, 1, window(finger));
        director().step(1.0 / 60);
    }
    return p->tracingCompleted();
}

void BM_Phase3TouchMove40(benchmark::State& state) {
    freshEngine();
    phase3_Numbers* p = openDigit(1);
    if (!waitOffered(p)) {
        state.SkipWithError("pen toy not offered");
        return;
    }
    director().dispatchTouch(TouchPhase::Began, 1, window(p->penToy()->position()));
    // Back and forth over 40 units inside checkpoint 1: every step stamps the brush.
    const Vec2 a(446, 524), b(470, 556);
    director().dispatchTouch(TouchPhase::Moved, 1, window(a));
    bool there = false;
    for (auto _ : state) {
        director().dispatchTouch(TouchPhase::Moved, 1, window(there ? a : b));
        there = !there;
        state.PauseTiming();
        if (Log::instance().lines().size() > 20000) Log::instance().clear();
        if (p->dragging != 1) state.SkipWithError("drag ended");
        state.ResumeTiming();
    }
    Director::reset();
}
BENCHMARK(BM_Phase3TouchMove40)->Unit(benchmark::kMicrosecond);

void BM_Phase3SetUp(benchmark::State& state) {
    freshEngine();
    Which_Number = 10;
    director().runWithScene(phase3_Numbers::scene());  // pictures into the cache
    for (auto _ : state) {
        Which_Number = 10;
        auto layer = phase3_Numbers::create();
        benchmark::DoNotOptimize(layer.get());
        state.PauseTiming();
        layer.reset();
        Log::instance().clear();
        state.ResumeTiming();
    }
    Director::reset();
}
BENCHMARK(BM_Phase3SetUp)->Unit(benchmark::kMillisecond);

void BM_Phase3TraceAllDigits(benchmark::State& state) {
    freshEngine();
    for (auto _ : state) {
        for (int digit = 0; digit <= 10; ++digit) {
            if (!traceDigit(openDigit(digit))) state.SkipWithError("a digit did not complete");
            audio().reset();
            Log::instance().clear();
        }
    }
    Director::reset();
}
BENCHMARK(BM_Phase3TraceAllDigits)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

}  // namespace
