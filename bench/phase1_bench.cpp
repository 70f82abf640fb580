// The upper-case tracing scene: one touch-moved step of 40 units with its brush stamps
// (target: at most 0.2 ms), the scene's set-up (target: at most 30 ms), and the scripted tracer
// through all 26 letters without drawing frames (target: under 2 s).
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
#include "tracing/upper/phase1.h"

using namespace engine;

namespace {

using bench::freshEngine;
using bench::trimLog;

phase1* openLetter(int letter) {
    Which_level = letter;
    auto scene = phase1::scene();
    director().runWithScene(scene);
    return static_cast<phase1*>(scene->children().front().get());
}

void BM_Phase1TouchMove40(benchmark::State& state) {
    freshEngine();
    phase1* p = openLetter(2);
    tracer::Tracer<phase1> t(p);
    if (!t.waitTraceable() || !t.grab()) {
        state.SkipWithError("pen toy not offered");
        return;
    }
    // Back and forth over 40 units inside checkpoint 1: every round stamps the brush.
    const Vec2 a(389, 526), b(413, 558);
    tracer::move(a);
    bool there = false;
    for (auto _ : state) {
        tracer::move(there ? a : b);
        there = !there;
        state.PauseTiming();
        trimLog();
        if (p->dragging != 1) state.SkipWithError("drag ended");
        state.ResumeTiming();
    }
    Director::reset();
}
BENCHMARK(BM_Phase1TouchMove40)->Unit(benchmark::kMicrosecond);

void BM_Phase1SetUp(benchmark::State& state) {
    freshEngine();
    openLetter(2);  // pictures into the cache
    for (auto _ : state) {
        Which_level = 2;
        auto layer = phase1::create();
        benchmark::DoNotOptimize(layer.get());
        state.PauseTiming();
        layer.reset();
        trimLog();
        state.ResumeTiming();
    }
    Director::reset();
}
BENCHMARK(BM_Phase1SetUp)->Unit(benchmark::kMillisecond);

void BM_Phase1TraceAllLetters(benchmark::State& state) {
    freshEngine();
    for (auto _ : state) {
        for (int letter = 1; letter <= 26; ++letter) {
            phase1* p = openLetter(letter);
            tracer::Tracer<phase1> t(p);
            if (!t.traceAll()) state.SkipWithError("a letter did not complete");
            audio().reset();
            trimLog();
        }
    }
    Director::reset();
}
BENCHMARK(BM_Phase1TraceAllLetters)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
