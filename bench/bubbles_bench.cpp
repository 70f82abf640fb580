// The bubble games: the busiest counting-bubble frame (every wave entered, a burst, the blower
// and the phase-complete burst; target: at most 3 ms to update and draw at 1024 x 768), a
// letter-bubble frame with six shaking bubbles (target: at most 2 ms), each set-up (target: at
// most 10 ms), and thirty scripted letter questions without drawing (target: under 0.5 s).
#include <benchmark/benchmark.h>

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
#include "minigames/bubbles/phase4_bubble_blast.h"
#include "minigames/bubbles/phase5_count_view.h"

using namespace engine;

namespace {

// Seconds per step at 60 frames a second; the frame limits below count in these steps, so 600
// frames are ten seconds of game time.
constexpr double kFrame = 1.0 / 60;

// The fixed seed gives each run the same random choices, so timings compare like with like. The
// bench:: prefix is needed: without it the function would call itself.
void freshEngine() {
    bench::freshEngine();
    Random::instance().seed(2412);
}

// Relies on T::scene() adding the T layer as the scene's first child; the cast is unchecked. The
// returned pointer owns nothing and is good only while the scene lives.
template <class T>
T* openScene() {
    auto scene = T::scene();
    director().runWithScene(scene);
    return static_cast<T*>(scene->children().front().get());
}

// Tests the condition before each step, so nothing is stepped when it already holds, and once more
// at the end to catch a change made by the last frame allowed.
template <class F>
bool stepUntil(F done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) director().step(kFrame);
    return done();
}

// Node positions count y from the bottom and touches count it from the top, hence the flip by the
// window height of 768: a node at world y 100 is touched at 668. Both phases share one touch id
// and point, with no frame between them.
void tap(const Node* n) {
    const Vec2 at = n->parent()->convertToWorldSpace(n->position());
    director().dispatchTouch(TouchPhase::Began, 1, Vec2(at.x, 768 - at.y));
    director().dispatchTouch(TouchPhase::Ended, 1, Vec2(at.x, 768 - at.y));
}

void drawFrame(const TexturePtr& window) {
    Canvas canvas(window,
                  Canvas::designToSurface(director().designSize(), window->width(), window->height()));
    canvas.clear(Color4F{0, 0, 0, 1});
    director().render(canvas);
}

// Every wave entered, the blower just restarted, a target bursting and the phase-complete
// particles flying.
bool busiestCountingFrame() {
    freshEngine();
    auto* p = openScene<Phase5_countView>();
    if (!stepUntil([p] { return p->isScheduled(&Phase5_countView::checkBlast); }, 600)) return false;
    // About 1,071 frames, near 18 seconds, counted from the moment checkBlast is scheduled.
    for (int i = 0; i < static_cast<int>(17.85 * 60); ++i) director().step(kFrame);
    Sprite* target = nullptr;
    // Looks for a bubble with the asked value that is opaque, practically full size and left of x
    // 900. There is no break, so the last match in the list is the one tapped.
    for (Sprite* b : p->bubbleList())
        if (b->tag() == p->targetValue && b->opacity() == 255 && b->scale() > 0.99f && b->positionX() < 900)
            target = b;
    if (!target) return false;
    tap(target);
    PtrclCountView.get()->ResetParticle(true, Vec2(512, 384), 0);
    director().step(kFrame);
    director().step(kFrame);
    return true;
}

void BM_CountingBusiestFrame(benchmark::State& state) {
    auto window = Texture::createEmpty(1024, 768, "window");
    if (!busiestCountingFrame()) {
        state.SkipWithError("no target in view");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        director().step(kFrame);
        drawFrame(window);
        benchmark::ClobberMemory();
        // A burst is short, so the scene is rebuilt after each 30 timed frames, half a second, to
        // keep the load near its peak. The rebuild runs with the clock stopped.
        if (++frames % 30 == 0) {
            state.PauseTiming();
            if (!busiestCountingFrame()) state.SkipWithError("no target in view");
            state.ResumeTiming();
        }
    }
    Director::reset();
}
BENCHMARK(BM_CountingBusiestFrame)->Unit(benchmark::kMillisecond);

void BM_LetterShakingFrame(benchmark::State& state) {
    freshEngine();
    auto window = Texture::createEmpty(1024, 768, "window");
    auto* p = openScene<Phase4_bubbleBlast>();
    // Question 7 with three rows: six bubbles shake.
    p->questionNumber = 6;
    Random::instance().handNext({3, 2});
    // Waits up to 20 seconds of game time for input to open, then checks the row count, so a
    // question of another size is reported as an error instead of being timed.
    if (!stepUntil([p] { return p->inputOpen; }, 1200) || p->rowCount != 3) {
        state.SkipWithError("no three-row question");
        return;
    }
    for (auto _ : state) {
        director().step(kFrame);
        drawFrame(window);
        benchmark::ClobberMemory();
    }
    Director::reset();
}
BENCHMARK(BM_LetterShakingFrame)->Unit(benchmark::kMillisecond);

template <class T>
void setUp(benchmark::State& state) {
    freshEngine();
    // Without this first opening, the first timed create() would also pay for loading the
    // pictures.
    openScene<T>();  // pictures into the cache
    for (auto _ : state) {
        auto layer = T::create();
        benchmark::DoNotOptimize(layer.get());
        state.PauseTiming();
        // The layer is destroyed while the clock is paused, so construction alone is measured.
        layer.reset();
        Log::instance().clear();
        state.ResumeTiming();
    }
    Director::reset();
}
void BM_LetterBubblesSetUp(benchmark::State& state) {
    setUp<Phase4_bubbleBlast>(state);
}
void BM_CountingBubblesSetUp(benchmark::State& state) {
    setUp<Phase5_countView>(state);
}
BENCHMARK(BM_LetterBubblesSetUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountingBubblesSetUp)->Unit(benchmark::kMillisecond);

void BM_ThirtyLetterQuestions(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        freshEngine();
        state.ResumeTiming();
        // Opening the scene is part of the measured time; resetting the engine is not.
        auto* p = openScene<Phase4_bubbleBlast>();
        for (int q = 1; q <= 30; ++q) {
            if (!stepUntil([p] { return p->inputOpen; }, 1200)) state.SkipWithError("no asking step");
            for (Sprite* b : p->bubbleList())
                if (b->tag() == p->targetLetter && b->opacity() == 255 && b->scale() > 0) tap(b);
            director().step(kFrame);
        }
        // The number moves past 30 after the last question is answered, so 31 within two seconds
        // shows that the whole script went through.
        if (!stepUntil([p] { return p->questionNumber == 31; }, 120)) state.SkipWithError("not all popped");
    }
    Director::reset();
}
BENCHMARK(BM_ThirtyLetterQuestions)->Unit(benchmark::kMillisecond);

}  // namespace
