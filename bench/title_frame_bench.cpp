// One frame of the title screen without a window: the update and the drawing into a picture of
// the window's size, back to back and paced at 60 frames per second. bench/window_cpu.sh
// compares the window's CPU cost per frame with the paced figure.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "app/globals.h"
#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/store.h"
#include "engine/texture.h"
#include "hosts/headless_player.h"

using namespace engine;

namespace {

// paced: one frame every 1/60 s, as the window runs, so caches and clocks cool down between
// frames as they do there (the pause is not counted).
void titleFrames(benchmark::State& state, bool paced) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Director::reset();
    audio().reset();
    store().openInMemory();
    Log::instance().clear();
    resetGlobals();
    TextureCache::instance().clear();
    TextureCache::instance().placeholders().load(ABC_ASSETS_DIR "/placeholders.json");
    hosts::installRecordingServices();
    Random::instance().seed(1);
    director().setWindowSize(Size(float(w), float(h)));
    auto app = createApplication();
    if (!app->applicationDidFinishLaunching()) {
        state.SkipWithError("start-up failed");
        return;
    }
    // Past the splash, with the title's entry motions over.
    for (int i = 0; i < 240; ++i) director().step(1.0 / 60);
    auto frame = Texture::createEmpty(w, h, "frame");
    long n = 0;
    for (auto _ : state) {
        if (paced) {
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::microseconds(16667));
            state.ResumeTiming();
        }
        director().step(1.0 / 60);
        {
            Canvas canvas(frame, Canvas::designToSurface(director().designSize(), w, h));
            canvas.clear(Color4F{0, 0, 0, 1});
            director().render(canvas);
        }
        frame->touch();
        if (++n % 600 == 0) {
            state.PauseTiming();
            Log::instance().clear();
            state.ResumeTiming();
        }
    }
    Director::reset();
    resetGlobals();
}
void BM_TitleFrame(benchmark::State& state) {
    titleFrames(state, false);
}
void BM_TitleFramePaced(benchmark::State& state) {
    titleFrames(state, true);
}
BENCHMARK(BM_TitleFrame)->Args({1024, 768})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TitleFramePaced)
    ->Args({1024, 768})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

}  // namespace
