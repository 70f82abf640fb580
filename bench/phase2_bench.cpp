// The lower-case tracing scene: one touch-moved step of 40 units with its brush stamps (target:
// at most 0.15 ms, as for the upper-case scene), the scene's set-up (target: at most 10 ms), and
// the scripted tracer through all 26 letters without drawing frames (target: under 0.5 s).
#include <benchmark/benchmark.h>

#include "bench/bench_fixture.h"

#include "app/globals.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/store.h"
#include "engine/texture.h"
#include "tracing/core/tracer.h"
#include "tracing/lower/phase2.h"

using namespace engine;

namespace {

using bench::freshEngine;
using bench::trimLog;

Phase2* openLetter(int letter) {
    Phase_2_Which_Level = letter;
    auto scene = Phase2::scene();
    director().runWithScene(scene);
    return static_cast<Phase2*>(scene->children().front().get());
}

void BM_Phase2TouchMove40(benchmark::State& state) {
    freshEngine();
    Phase2* p = openLetter(1);
    tracer::Tracer<Phase2> t(p);
    if (!t.waitTraceable() || !t.grab()) {
        state.SkipWithError("pen toy not offered");
        return;
    }
    // Back and forth over 40 units inside checkpoint 1, clear of checkpoint 2: every round stamps.
    const Vec2 a(404, 437), b(380, 405);
    tracer::move(a);
    bool there = false;
    for (auto _ : state) {
        tracer::move(there ? a : b);
        there = !there;
        state.PauseTiming();
        trimLog();
        if (p->dragging != 1 || p->currentCheckpoint != 1) state.SkipWithError("drag ended");
        state.ResumeTiming();
    }
    Director::reset();
}
BENCHMARK(BM_Phase2TouchMove40)->Unit(benchmark::kMicrosecond);

void BM_Phase2SetUp(benchmark::State& state) {
    freshEngine();
    openLetter(2);  // pictures into the cache
    for (auto _ : state) {
        Phase_2_Which_Level = 2;
        auto layer = Phase2::create();
        benchmark::DoNotOptimize(layer.get());
        state.PauseTiming();
        layer.reset();
        trimLog();
        state.ResumeTiming();
    }
    Director::reset();
}
BENCHMARK(BM_Phase2SetUp)->Unit(benchmark::kMillisecond);

void BM_Phase2TraceAllLetters(benchmark::State& state) {
    freshEngine();
    for (auto _ : state) {
        for (int letter = 1; letter <= 26; ++letter) {
            Phase2* p = openLetter(letter);
            tracer::Tracer<Phase2> t(p);
            if (!t.traceAll()) state.SkipWithError("a letter did not complete");
            audio().reset();
            trimLog();
        }
    }
    Director::reset();
}
BENCHMARK(BM_Phase2TraceAllLetters)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
