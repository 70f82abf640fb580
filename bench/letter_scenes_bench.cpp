// The two letter tracing scenes, each on the same three measures: one touch-moved step of 40
// units with its brush stamps (target: at most 0.15 ms), the scene's set-up (targets: upper case
// 30 ms, lower case 10 ms), and the scripted tracer through all 26 letters without drawing
// frames (targets: upper case 2 s, lower case 0.5 s).
#include <benchmark/benchmark.h>

#include "app/globals.h"
#include "bench/bench_fixture.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "tracing/core/tracer.h"
#include "tracing/lower/phase2.h"
#include "tracing/upper/phase1.h"

using namespace engine;

namespace {

using bench::freshEngine;
using bench::trimLog;

// What differs between the two scenes here: the chosen-letter global and a stretch of 40 units
// inside the first checkpoint of a letter, clear of the second.
struct Upper {
    using Scene = phase1;
    static int& letter() { return Which_level; }
    static constexpr int kMoveLetter = 2;
    static constexpr Vec2 kMoveA{389, 526}, kMoveB{413, 558};
};
struct Lower {
    using Scene = Phase2;
    static int& letter() { return Phase_2_Which_Level; }
    static constexpr int kMoveLetter = 1;
    static constexpr Vec2 kMoveA{404, 437}, kMoveB{380, 405};
};

template <class L>
typename L::Scene* openLetter(int letter) {
    L::letter() = letter;
    auto scene = L::Scene::scene();
    director().runWithScene(scene);
    return static_cast<typename L::Scene*>(scene->children().front().get());
}

template <class L>
void BM_TouchMove40(benchmark::State& state) {
    freshEngine();
    auto* p = openLetter<L>(L::kMoveLetter);
    tracer::Tracer<typename L::Scene> t(p);
    if (!t.waitTraceable() || !t.grab()) {
        state.SkipWithError("pen toy not offered");
        return;
    }
    // Back and forth inside checkpoint 1: every round stamps the brush.
    tracer::move(L::kMoveA);
    bool there = false;
    for (auto _ : state) {
        tracer::move(there ? L::kMoveA : L::kMoveB);
        there = !there;
        state.PauseTiming();
        trimLog();
        if (p->dragging != 1 || p->currentCheckpoint != 1) state.SkipWithError("drag ended");
        state.ResumeTiming();
    }
    Director::reset();
}
BENCHMARK_TEMPLATE(BM_TouchMove40, Upper)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TouchMove40, Lower)->Unit(benchmark::kMicrosecond);

template <class L>
void BM_SetUp(benchmark::State& state) {
    freshEngine();
    openLetter<L>(2);  // pictures into the cache
    for (auto _ : state) {
        L::letter() = 2;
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

template <class L>
void BM_TraceAllLetters(benchmark::State& state) {
    freshEngine();
    for (auto _ : state) {
        for (int letter = 1; letter <= 26; ++letter) {
            auto* p = openLetter<L>(letter);
            tracer::Tracer<typename L::Scene> t(p);
            if (!t.traceAll()) state.SkipWithError("a letter did not complete");
            audio().reset();
            trimLog();
        }
    }
    Director::reset();
}
BENCHMARK_TEMPLATE(BM_TraceAllLetters, Upper)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_TEMPLATE(BM_TraceAllLetters, Lower)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
