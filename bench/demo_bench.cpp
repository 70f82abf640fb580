// The demonstration's erase step: one frame's stamps of the eraser brush into a full-size reveal
// texture, with the brush moving along a letter's path, with it parked off the texture, and with
// the layer squeezed.
#include <benchmark/benchmark.h>

#include "engine/director.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "tracing/demonstration/demonstration.h"
#include "tracing/upper/upper_demo_rows.h"

using namespace engine;

namespace {

struct EraseScene {
    EraseScene() {
        Director::reset();
        scene = Scene::create();
        layer = Layer::create();
        scene->addChild(layer);
        texture = RenderTexture::create(1024, 768);
        texture->setPosition(512, 384);
        layer->addChild(texture, 13);
        texture->clear(1, 1, 1, 1);
        brush = Sprite::create("dummy_Drawing_Brush.png");
        brush->setBlendFunc(kBlendErase);
        brush->setScale(2.4f);
        layer->addChild(brush, -1);
        director().runWithScene(scene);
    }
    ~EraseScene() { Director::reset(); }
    Ptr<Scene> scene;
    Ptr<Layer> layer;
    Ptr<RenderTexture> texture;
    Ptr<Sprite> brush;
    std::array<Vec2, 2> scratch{};
};

void BM_EraseStepOnPath(benchmark::State& state) {
    EraseScene s;
    const auto& path = tracing::rowPath(*tracing::upperDemoRow(static_cast<int>(state.range(0))));
    std::size_t i = 0;
    for (auto _ : state) {
        // Between path points, as the spline leaves it on most frames.
        auto p = path[i % path.size()];
        s.brush->setPosition(p.x + 0.37f, p.y + 0.61f);
        tracing::eraseStep(s.texture.get(), s.brush.get(), s.layer.get(), s.scratch);
        ++i;
    }
}
// C, and Y, the longest path.
BENCHMARK(BM_EraseStepOnPath)->Arg(3)->Arg(25)->Unit(benchmark::kMicrosecond);

void BM_EraseStepParked(benchmark::State& state) {
    EraseScene s;
    s.brush->setPosition(10000, 10000);
    for (auto _ : state) tracing::eraseStep(s.texture.get(), s.brush.get(), s.layer.get(), s.scratch);
}
BENCHMARK(BM_EraseStepParked)->Unit(benchmark::kMicrosecond);

// The layer squeezed by the banner to a y scale of 1 / N: the stamps grow with N up to the bound.
void BM_EraseStepSqueezed(benchmark::State& state) {
    EraseScene s;
    s.layer->setScaleY(1.0f / float(state.range(0)));
    s.brush->setPosition(300.37f, 400.61f);
    for (auto _ : state) tracing::eraseStep(s.texture.get(), s.brush.get(), s.layer.get(), s.scratch);
}
BENCHMARK(BM_EraseStepSqueezed)->Arg(1)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
