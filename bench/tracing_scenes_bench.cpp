// The three tracing scenes, each on the same three measures: one touch-moved step of 40 units
// with its brush stamps (target: at most 0.15 ms), the scene's set-up (targets: upper case 30 ms,
// lower case and digits 10 ms; the digit 10 with its ten mice), and the scripted tracer through
// every character without drawing frames (targets: upper case 2 s, lower case 0.5 s, digits
// 0.3 s).
#include <benchmark/benchmark.h>

#include "app/globals.h"
#include "bench/bench_fixture.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "tests/support/tracer.h"
#include "tracing/lower/lower.h"
#include "tracing/numbers/numbers.h"
#include "tracing/upper/upper.h"

using namespace engine;

namespace {

using bench::freshEngine;
using bench::trimLog;

// What differs between the scenes here: the chosen-character global, the characters, the one
// set up, and a stretch of 40 units at the first checkpoint of a character.
struct Upper {
    using Scene = phase1;
    static int& character() { return Which_level; }
    static constexpr int kFirst = 1, kLast = 26, kSetUp = 2, kMoveLetter = 2;
    static constexpr Vec2 kMoveA{389, 526}, kMoveB{413, 558};
    static constexpr bool kOneCheckpoint = true;
};
struct Lower {
    using Scene = Phase2;
    static int& character() { return Phase_2_Which_Level; }
    static constexpr int kFirst = 1, kLast = 26, kSetUp = 2, kMoveLetter = 1;
    static constexpr Vec2 kMoveA{404, 437}, kMoveB{380, 405};
    static constexpr bool kOneCheckpoint = true;
};
struct Digits {
    using Scene = phase3_Numbers;
    static int& character() { return Which_Number; }
    static constexpr int kFirst = 0, kLast = 10, kSetUp = 10, kMoveLetter = 1;
    static constexpr Vec2 kMoveA{446, 524}, kMoveB{470, 556};
    // The stretch reaches into checkpoint 2: the first round advances once, then every round
    // stamps on the path.
    static constexpr bool kOneCheckpoint = false;
};

template <class L>
typename L::Scene* openLetter(int letter) {
    L::character() = letter;
    auto scene = L::Scene::scene();
    director().runWithScene(scene);
    return static_cast<typename L::Scene*>(scene->children().front().get());
}

template <class L>
void BM_TouchMove40(benchmark::State& state) {
    freshEngine();
    auto* p = openLetter<L>(L::kMoveLetter);
    tracer::Tracer<typename L::Scene> t(p);
    // Past the toy shows still pending when the pen toy is first offered.
    const bool offered = t.waitTraceable();
    tracer::stepFrames(120);
    if (!offered || !t.waitTraceable() || !t.grab()) {
        state.SkipWithError("pen toy not offered");
        return;
    }
    // Back and forth inside checkpoint 1: every round stamps the brush.
    tracer::move(L::kMoveA);
    const int on = p->currentCheckpoint;
    bool there = false;
    for (auto _ : state) {
        tracer::move(there ? L::kMoveA : L::kMoveB);
        there = !there;
        state.PauseTiming();
        trimLog();
        const bool ended = p->dragging != 1 || (L::kOneCheckpoint && p->currentCheckpoint != on);
        state.ResumeTiming();
        if (ended) {
            state.SkipWithError("drag ended");
            break;
        }
    }
    Director::reset();
}
BENCHMARK_TEMPLATE(BM_TouchMove40, Upper)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TouchMove40, Lower)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TouchMove40, Digits)->Unit(benchmark::kMicrosecond);

template <class L>
void BM_SetUp(benchmark::State& state) {
    freshEngine();
    openLetter<L>(L::kSetUp);  // pictures into the cache
    for (auto _ : state) {
        L::character() = L::kSetUp;
        auto layer = L::Scene::create();
        benchmark::DoNotOptimize(layer.get());
        state.PauseTiming();
        layer.reset();
        trimLog();
        state.ResumeTiming();
    }
    Director::reset();
}
BENCHMARK_TEMPLATE(BM_SetUp, Upper)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_SetUp, Lower)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_SetUp, Digits)->Unit(benchmark::kMillisecond);

template <class L>
void BM_TraceAll(benchmark::State& state) {
    freshEngine();
    for (auto _ : state) {
        for (int letter = L::kFirst; letter <= L::kLast; ++letter) {
            auto* p = openLetter<L>(letter);
            tracer::Tracer<typename L::Scene> t(p);
            if (!t.traceAll()) state.SkipWithError("a letter did not complete");
            audio().reset();
            trimLog();
        }
    }
    Director::reset();
}
BENCHMARK_TEMPLATE(BM_TraceAll, Upper)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_TEMPLATE(BM_TraceAll, Lower)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_TEMPLATE(BM_TraceAll, Digits)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
