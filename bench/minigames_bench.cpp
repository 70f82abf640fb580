// The printable sheet and the alphabet song. Targets: the print tap (both renders, both saves,
// the host call) at most 0.7 s and its four-times render alone at most 40 ms; the sheet's set-up
// from an empty texture cache at most 20 ms; a pick with its refill and sort at most 20 us; a song
// frame with all 26 letters out at most 3 ms of update and drawing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/globals.h"
#include "app/startup/scene_list.h"
#include "bench/bench_fixture.h"
#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/recording.h"
#include "engine/store.h"
#include "engine/texture.h"
#include "minigames/sheet/phase6_printer_view.h"
#include "minigames/sheet/sheet_print.h"
#include "minigames/song/phase8_music_view.h"

using namespace engine;

namespace {

void freshEngine() {
    bench::freshEngine();
    static const std::string dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("abc-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d.string();
    }();
    Files::instance().setWritableDir(dir);
    services().host = std::make_shared<RecordingHost>();
    registerScenes();
}

template <class T>
T* openScene() {
    auto scene = T::scene();
    director().runWithScene(scene);
    director().step(1.0 / 60);
    return static_cast<T*>(scene->children().front().get());
}

Phase6_printerView* composedSheet() {
    freshEngine();
    auto* v = openScene<Phase6_printerView>();
    for (int id : {2, 5, 9, 11}) v->sheet.pick(id);
    return v;
}

void BM_SheetPrintTap(benchmark::State& state) {
    Phase6_printerView* v = composedSheet();
    const Vec2 at(v->printButton->positionX(), 768 - v->printButton->positionY());
    for (auto _ : state) {
        director().dispatchTouch(TouchPhase::Began, 1, at);
        director().dispatchTouch(TouchPhase::Ended, 1, at);
    }
    auto* host = static_cast<RecordingHost*>(services().host.get());
    if (host->calls.empty() || host->calls.back().name != "printImage") state.SkipWithError("no print call");
}
BENCHMARK(BM_SheetPrintTap)->Unit(benchmark::kMillisecond);

// The print's file at each deflate level: the saving of 4096 x 3072 pixels dominates the tap.
void BM_SheetSaveLevel(benchmark::State& state) {
    Phase6_printerView* v = composedSheet();
    auto screen = sheet_print::renderScreen(*v);
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state) screen->saveToFile("Image_Save.png", level, sheet_print::kEnlargement);
    state.counters["kB"] = static_cast<double>(
        std::filesystem::file_size(Files::instance().writablePath("Image_Save.png")) / 1024);
}
BENCHMARK(BM_SheetSaveLevel)->Arg(1)->Arg(2)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);

// Arg 1: from an empty texture cache (every placeholder drawn again), 0: with the pictures cached.
void BM_SheetSetUp(benchmark::State& state) {
    freshEngine();
    for (auto _ : state) {
        state.PauseTiming();
        Director::reset();
        if (state.range(0)) TextureCache::instance().clear();
        Log::instance().clear();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Phase6_printerView::create());
    }
}
BENCHMARK(BM_SheetSetUp)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Five characters picked onto four: the refill by groups, its sort, and the line pictures.
void BM_SheetPick(benchmark::State& state) {
    Phase6_printerView* v = composedSheet();
    for (auto _ : state) {
        v->sheet.pick(30);
        state.PauseTiming();
        v->sheet.remove(30);
        if (Log::instance().lines().size() > 20000) Log::instance().clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SheetPick)->Unit(benchmark::kMicrosecond);

void BM_SongFrameAllLettersOut(benchmark::State& state) {
    freshEngine();
    // Tap and learn: no letter bursts, so every letter is still drawn once Z is out.
    view = 2;
    auto window = Texture::createEmpty(1024, 768);
    Canvas canvas(window, Canvas::designToSurface(director().designSize(), 1024, 768));
    Phase8_musicView* s = nullptr;
    double from = 0;
    auto restart = [&] {
        Director::reset();
        audio().reset();
        s = openScene<Phase8_musicView>();
        // Z, the last letter, is on its row 4.0 + 24.2 + 0.5 s in.
        while (director().time() < 28.8) director().step(1.0 / 60);
        from = director().time();
    };
    restart();
    for (auto _ : state) {
        if (director().time() - from > 3.0) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
        director().step(1.0 / 60);
        director().render(canvas);
    }
    benchmark::DoNotOptimize(s);
}
BENCHMARK(BM_SongFrameAllLettersOut)->Unit(benchmark::kMillisecond);

}  // namespace
