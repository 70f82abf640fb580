// The number scene's whole course: the erase step of one frame with the eraser brush on a digit's
// path (target: at most 0.1 ms), and all eleven digits from set-up through the counting animals,
// the demonstration and guided tracing to the reward step, headless (target: under 1 s).
#include <benchmark/benchmark.h>

#include "app/globals.h"
#include "bench/bench_fixture.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/texture.h"
#include "tests/support/tracer.h"
#include "tracing/numbers/numbers.h"

using namespace engine;

namespace {

using bench::freshEngine;

phase3_Numbers* openDigit(int digit) {
    Which_Number = digit;
    auto scene = phase3_Numbers::scene();
    director().runWithScene(scene);
    return static_cast<phase3_Numbers*>(scene->children().front().get());
}

void BM_Phase3EraseStepOnDigitPath(benchmark::State& state) {
    freshEngine();
    hideAnim = true;
    phase3_Numbers* p = openDigit(8);
    // 1.5 s into the demonstration of 8: the brush is on the lower loop.
    for (int f = 0; f < 96; ++f) director().step(1.0 / 60);
    for (auto _ : state) p->move_animation(0);
    Director::reset();
}
BENCHMARK(BM_Phase3EraseStepOnDigitPath)->Unit(benchmark::kMicrosecond);

void BM_Phase3WholeCourse(benchmark::State& state) {
    freshEngine();
    for (auto _ : state) {
        for (int digit = 0; digit <= 10; ++digit) {
            phase3_Numbers* p = openDigit(digit);
            tracer::Tracer<phase3_Numbers> t(p);
            if (!t.traceAll()) state.SkipWithError("a digit did not complete");
            for (int f = 0; f < 120 && !p->tapPhaseFlag; ++f) director().step(1.0 / 60);
            if (!p->tapPhaseFlag) state.SkipWithError("no reward step");
            audio().reset();
            Log::instance().clear();
        }
    }
    Director::reset();
}
BENCHMARK(BM_Phase3WholeCourse)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

}  // namespace
