// The memory card games: the set-up of an 18-card round (target: at most 10 ms), the busiest
// frame of an 18-card round, update and drawing at 1024 x 768 (target: at most 3 ms), and a player
// who never misses through 13 rounds without drawing (target: under 1 s).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/globals.h"
#include "bench/bench_fixture.h"
#include "effects/particle_setup.h"
#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/store.h"
#include "engine/texture.h"
#include "minigames/memory/matching_alphabates.h"
#include "minigames/memory/matching_number.h"

using namespace engine;

namespace {

using bench::trimLog;

constexpr double kFrame = 1.0 / 60;

void freshEngine() {
    bench::freshEngine();
    Random::instance().seed(11);
}


void steps(double seconds) {
    for (long i = std::lround(seconds * 60); i > 0; --i) director().step(kFrame);
}

MemoryGame* running() {
    Scene* s = director().runningScene();
    if (!s || s->children().empty()) return nullptr;
    return dynamic_cast<MemoryGame*>(s->children().front().get());
}

// A later round of the numbers game with 18 cards.
MemoryGame* openEighteen() {
    Memory_number_object_manage = true;
    Number_MemoryGame_Done = 6;
    Number_LevelNo_memory = 18;
    director().runWithScene(Matching_Number::scene());
    return running();
}

void touch(TouchPhase phase, Vec2 design) {
    director().dispatchTouch(phase, 1, Vec2(design.x, 768 - design.y));
    director().step(kFrame);
}
void pickPair(MemoryGame* g, int p) {
    for (int i : {2 * p, 2 * p + 1}) {
        touch(TouchPhase::Began, g->faceHitBoxes[i]->position());
        touch(TouchPhase::Ended, g->faceHitBoxes[i]->position());
    }
}
bool winRound(MemoryGame* g) {
    for (int p = 0; p < g->pairsInRound; ++p) {
        pickPair(g, p);
        steps(1.05);
    }
    return g->pairsFound == g->pairsInRound;
}

void BM_MemorySetUpEighteenCards(benchmark::State& state) {
    freshEngine();
    openEighteen();  // pictures into the cache
    for (auto _ : state) {
        Memory_number_object_manage = true;
        Number_MemoryGame_Done = 6;
        Number_LevelNo_memory = 18;
        auto layer = Matching_Number::create();
        benchmark::DoNotOptimize(layer.get());
        state.PauseTiming();
        layer.reset();
        trimLog();
        state.ResumeTiming();
    }
    Director::reset();
}
BENCHMARK(BM_MemorySetUpEighteenCards)->Unit(benchmark::kMillisecond);

// The last pair of an 18-card round: both faces open while the match bursts at them and the
// phase-complete burst runs, brought forward to the same moment. Each iteration times the frames
// from the lift through the faces' opening and reports the busiest one.
void BM_MemoryBusiestFrame(benchmark::State& state) {
    auto window = Texture::createEmpty(1024, 768, "window");
    double busiest = 0, total = 0;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        freshEngine();
        MemoryGame* g = openEighteen();
        steps(2.3);
        for (int p = 0; p < 8; ++p) {
            pickPair(g, p);
            steps(1.05);
        }
        pickPair(g, 8);
        if (ParticleSetup* helper = Matching_Number_Particle.get())
            helper->ResetParticle(true, Vec2(512, 384), 0);
        state.ResumeTiming();
        for (int f = 0; f < 36; ++f) {
            const auto t0 = std::chrono::steady_clock::now();
            director().step(kFrame);
            Canvas canvas(window, Canvas::designToSurface(director().designSize(), 1024, 768));
            canvas.clear(Color4F{0, 0, 0, 1});
            director().render(canvas);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            busiest = std::max(busiest, ms);
            total += ms;
            ++frames;
        }
        benchmark::ClobberMemory();
    }
    state.counters["busiest_ms"] = busiest;
    state.counters["mean_ms"] = frames ? total / frames : 0;
    Director::reset();
}
BENCHMARK(BM_MemoryBusiestFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_MemoryThirteenRounds(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        freshEngine();
        state.ResumeTiming();
        Memory_lower_upper_manage = false;
        Number_MemoryGame_Done = 0;
        director().runWithScene(Matching_Alphabates::scene());
        for (int round = 1; round <= 13; ++round) {
            MemoryGame* g = running();
            steps(round == 1 ? 5.1 : 2.3);
            if (!g || !winRound(g)) {
                state.SkipWithError("a round was not won");
                break;
            }
            steps(2.0);
            trimLog();
        }
    }
    Director::reset();
}
BENCHMARK(BM_MemoryThirteenRounds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
