// The number scene: its set-up (target: at most 10 ms).
#include <benchmark/benchmark.h>

#include "app/globals.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/texture.h"
#include "tracing/numbers/phase3_numbers.h"

using namespace engine;

namespace {

void freshEngine() {
    Director::reset();
    audio().reset();
    store().openInMemory();
    Log::instance().clear();
    resetGlobals();
    My_ScreenSize = Size(1024, 768);
    director().setWindowSize({1024, 768});
    TextureCache::instance().clear();
    TextureCache::instance().placeholders().load(ABC_ASSETS_DIR "/placeholders.json");
}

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

}  // namespace
