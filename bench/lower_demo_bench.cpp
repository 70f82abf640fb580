// The lower-case demonstration: building the 26 paths, starting one demonstration with its paths
// built, and all 26 played frame by frame with the erase step into a design-size reveal texture.
#include <benchmark/benchmark.h>

#include <array>

#include "app/globals.h"
#include "engine/director.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "tracing/demonstration/demonstration.h"
#include "tracing/lower/lower_demo_rows.h"
#include "tracing/lower/lower_demonstration.h"

using namespace engine;

namespace {

struct LowerDemoScene {
    LowerDemoScene() {
        Director::reset();
        // The shared fixture is not used here, so the screen size global is set by hand before
        // anything is built.
        My_ScreenSize = Size(1024, 768);
        scene = Scene::create();
        layer = Layer::create();
        scene->addChild(layer);
        texture = RenderTexture::create(1024, 768);
        texture->setPosition(512, 384);
        layer->addChild(texture, 13);
        // Filled with opaque white, so that the erasing brush has something to remove.
        texture->clear(1, 1, 1, 1);
        brush = Sprite::create("dummy_Drawing_Brush.png");
        // The brush waits left of the texture, and the arrow further left, until a demonstration
        // moves them.
        brush->setPosition(-100, 384);
        brush->setBlendFunc(kBlendErase);
        brush->setScale(2.4f);
        layer->addChild(brush, -3);
        arrow = Sprite::create("pd_work_todo_arrow_m.png");
        arrow->setPosition(-200, 384);
        layer->addChild(arrow, 10000);
        director().runWithScene(scene);
    }
    ~LowerDemoScene() { Director::reset(); }
    Ptr<Scene> scene;
    Ptr<Layer> layer;
    Ptr<RenderTexture> texture;
    Ptr<Sprite> brush, arrow;
    // Handed by reference to each eraseStep call and kept between calls, so it has to outlive the
    // scheduled erase.
    std::array<Vec2, 2> scratch{};
};

void BM_BuildLowerPaths(benchmark::State& state) {
    for (auto _ : state) {
        for (int letter = 1; letter <= 26; ++letter) {
            // Calls buildPath directly rather than rowPath, so each round builds the points anew.
            auto built = tracing::buildPath(tracing::lowerDemoRow(letter)->path);
            benchmark::DoNotOptimize(built.points.data());
        }
    }
}
BENCHMARK(BM_BuildLowerPaths)->Unit(benchmark::kMicrosecond);

// Each start is undone by stopping the two nodes' actions, which is timed with it.
void BM_StartLowerDemo(benchmark::State& state) {
    LowerDemoScene s;
    // Asks for each path once before the clock starts, so the loop measures starting a
    // demonstration and not building its path.
    for (int letter = 1; letter <= 26; ++letter) tracing::rowPath(*tracing::lowerDemoRow(letter));
    int letter = 0;
    for (auto _ : state) {
        // The letter wraps within 1 to 26: a count of 0 gives 1, 25 gives 26, and 26 gives 1
        // again. Stopping the actions afterwards keeps them from piling up on the two nodes.
        tracing::playLowerDemo(
            s.arrow.get(), s.brush.get(), false, false, letter % 26 + 1, [] {}, [] {});
        s.arrow->stopAllActions();
        s.brush->stopAllActions();
        ++letter;
    }
}
BENCHMARK(BM_StartLowerDemo)->Unit(benchmark::kMicrosecond);

void BM_PlayAllLowerDemos(benchmark::State& state) {
    LowerDemoScene s;
    auto* t = s.texture.get();
    auto* b = s.brush.get();
    auto* l = s.layer.get();
    auto* scratch = &s.scratch;
    // Scheduled on the layer, so the erase runs inside each director step as part of the measured
    // frame. The captured pointers refer to members of s, which lives until the function ends.
    s.layer->schedule("erase", [t, b, l, scratch](float) { tracing::eraseStep(t, b, l, *scratch); });
    long frames = 0;
    for (auto _ : state) {
        for (int letter = 1; letter <= 26; ++letter) {
            bool ended = false;
            tracing::playLowerDemo(
                s.arrow.get(), b, false, false, letter, [&] { ended = true; }, [] {});
            // The first callback is the sole way out of this loop, so the demonstration has to
            // call it when it ends.
            while (!ended) {
                director().step(1.0 / 60);
                ++frames;
            }
            b->setPosition(10000, 10000);
        }
    }
    // Divides the total by the number of iterations, so the report shows the frames needed for one
    // pass through the alphabet.
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayAllLowerDemos)->Unit(benchmark::kMillisecond);

void BM_EraseStepOnLowerPath(benchmark::State& state) {
    LowerDemoScene s;
    const auto& path = tracing::rowPath(*tracing::lowerDemoRow(13));
    std::size_t i = 0;
    for (auto _ : state) {
        auto p = path[i % path.size()];
        // The fractions keep the brush between whole pixels. The director is not stepped here, so
        // the time is that of eraseStep alone.
        s.brush->setPosition(p.x + 0.37f, p.y + 0.61f);
        tracing::eraseStep(s.texture.get(), s.brush.get(), s.layer.get(), s.scratch);
        ++i;
    }
}
BENCHMARK(BM_EraseStepOnLowerPath)->Unit(benchmark::kMicrosecond);

}  // namespace
