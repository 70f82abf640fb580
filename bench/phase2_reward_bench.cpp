// The lower-case scene around its tracing: one erase step of the reveal (target: at most
// 0.1 ms), one reward step with its second half (target: at most 2 ms), and all 26 letters from
// the set-up to the tap phase with only the animal intro on, stepped without drawing (target:
// under 2 s).
#include <benchmark/benchmark.h>

#include "app/globals.h"
#include "bench/bench_fixture.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/texture.h"
#include "tracing/lower/lower.h"

using namespace engine;

namespace {

using bench::freshEngine;

Phase2* openLetter(int letter) {
    Phase_2_Which_Level = letter;
    auto scene = Phase2::scene();
    director().runWithScene(scene);
    return static_cast<Phase2*>(scene->children().front().get());
}

void stepSeconds(double s) {
    for (int i = 0, n = static_cast<int>(s * 60 + 0.5); i < n; ++i) director().step(1.0 / 60);
}

void BM_Phase2EraseStep(benchmark::State& state) {
    freshEngine();
    Phase2* p = openLetter(3);
    p->eraserBrush->setPosition(512, 384);
    for (auto _ : state) p->move_animation();
    Director::reset();
}
BENCHMARK(BM_Phase2EraseStep)->Unit(benchmark::kMicrosecond);

void BM_Phase2RewardStep(benchmark::State& state) {
    freshEngine();
    hideAlpha2 = true;
    hideHint2 = true;
    Phase2* p = openLetter(3);
    stepSeconds(4);
    for (auto _ : state) {
        p->Img_random_pos();
        p->animation_call_after_rend();
        state.PauseTiming();
        // Drop what the step started, so that the runs do not pile up.
        p->stopAllActions();
        p->unscheduleAllSelectors();
        if (Log::instance().lines().size() > 20000) Log::instance().clear();
        audio().reset();
        state.ResumeTiming();
    }
    Director::reset();
}
BENCHMARK(BM_Phase2RewardStep)->Unit(benchmark::kMicrosecond);

void BM_Phase2AnimalIntroToTapPhase(benchmark::State& state) {
    freshEngine();
    for (auto _ : state) {
        for (int letter = 1; letter <= 26; ++letter) {
            hideAlpha2 = true;
            hideHint2 = true;
            Phase2* p = openLetter(letter);
            int frames = 0;
            while (!p->tapPhaseFlag && frames < 10 * 60) {
                director().step(1.0 / 60);
                ++frames;
            }
            if (!p->tapPhaseFlag) state.SkipWithError("no tap phase");
            audio().reset();
            Log::instance().clear();
        }
    }
    Director::reset();
}
BENCHMARK(BM_Phase2AnimalIntroToTapPhase)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
