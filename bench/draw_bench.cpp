// Drawing costs: a busy tracing-scene frame and one brush stamp into a render texture.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>

#include "engine/action.h"
#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"

using namespace engine;

namespace {

// A round, soft-edged picture like the game's sprites and brushes.
TexturePtr disc(int w, int h, double r, double g, double b) {
    // The radius stops one pixel short of the edge, so the smoothed rim is not cut off: a 40 x 40
    // picture gets a radius of 19. The alpha of 0.9 makes even the middle of the disc blend with
    // what lies below.
    auto t = Texture::createEmpty(w, h, "disc");
    cairo_t* cr = cairo_create(t->surface());
    cairo_arc(cr, w / 2.0, h / 2.0, std::min(w, h) / 2.0 - 1, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, r, g, b, 0.9);
    cairo_fill(cr);
    cairo_destroy(cr);
    return t;
}

// A diagonal gradient whose end colour is the start colour with its channels rotated. The same
// alpha is used at both ends: 1 gives an opaque picture, 0.5 one that has to be blended over the
// picture behind it.
TexturePtr background(int w, int h, double r, double g, double b, double a) {
    auto t = Texture::createEmpty(w, h, "background");
    cairo_t* cr = cairo_create(t->surface());
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgba(p, 0, r, g, b, a);
    cairo_pattern_add_color_stop_rgba(p, 1, b, r, g, a);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_destroy(cr);
    return t;
}

// Two full-screen pictures, five full-screen render textures (the reveal texture filled, two
// stroke textures with some paint, two untouched), 60 sprites of which 20 turn all the time,
// and one brush stamp per frame into a stroke texture.
struct BusyScene {
    Ptr<Scene> scene;
    Ptr<Sprite> brush;
    // Not owned: the layer holds the render texture, so the pointer is good as long as the scene
    // is.
    RenderTexture* stroke = nullptr;
    float t = 0;

    BusyScene() {
        Director::reset();
        scene = Scene::create();
        auto layer = Layer::create();
        scene->addChild(layer);
        auto bg = Sprite::createWithTexture(background(1024, 768, 0.9, 0.7, 0.3, 1));
        bg->setPosition(512, 384);
        layer->addChild(bg, 0);
        auto front = Sprite::createWithTexture(background(1024, 768, 0.2, 0.5, 0.8, 0.5));
        front->setPosition(512, 384);
        layer->addChild(front, 1);

        // The brush is never added to the layer. It appears only where visit() is called between a
        // texture's begin() and end().
        brush = Sprite::createWithTexture(disc(40, 40, 0.1, 0.3, 0.9));
        brush->setScale(1.45f);
        // Index 0 gets both pictures, 1 and 2 get a line of 40 stamps each, 3 and 4 stay empty.
        // The slope grows with i: the last stamp is at (495, 417) for 1 and (495, 534) for 2. The
        // stroke pointer ends on index 2.
        for (int i = 0; i < 5; ++i) {
            auto rt = RenderTexture::create(1024, 768);
            rt->setPosition(512, 384);
            layer->addChild(rt, 13 + i);
            if (i == 0) {
                rt->begin();
                bg->visit();
                front->visit();
                rt->end();
            } else if (i < 3) {
                rt->begin();
                for (int k = 0; k < 40; ++k) {
                    brush->setPosition(300 + 5 * k, 300 + 3 * k * i);
                    brush->visit();
                }
                rt->end();
                stroke = rt.get();
            }
        }
        // A grid of 12 columns and 5 rows, from (40, 80) to (920, 640), so each centre is inside
        // the window. Each sprite has a texture of its own, and every third one makes a full turn
        // in two seconds.
        for (int i = 0; i < 60; ++i) {
            auto s = Sprite::createWithTexture(disc(64, 64, (i % 7) / 7.0, 0.5, 1 - (i % 5) / 5.0));
            s->setPosition(40 + (i % 12) * 80, 80 + (i / 12) * 140);
            if (i % 3 == 0) {
                s->setRotation(float(i * 17));
                s->runAction(RepeatForever::create(RotateBy::create(2, 360)));
            }
            layer->addChild(s, 20);
        }
        director().runWithScene(scene);
    }
    ~BusyScene() { Director::reset(); }

    void frame(const TexturePtr& window) {
        director().step(1.0 / 60);
        t += 1;
        // The stamp goes in after the step and before the render, so it shows in the same frame.
        // It circles (500, 400) at a radius of 100, one lap in about 126 frames.
        stroke->begin();
        brush->setPosition(500 + 100 * std::sin(t * 0.05f), 400 + 100 * std::cos(t * 0.05f));
        brush->visit();
        stroke->end();
        Canvas canvas(window,
                      Canvas::designToSurface(director().designSize(), window->width(), window->height()));
        canvas.clear(Color4F{0, 0, 0, 1});
        director().render(canvas);
    }
};

void BM_BusyFrame(benchmark::State& state) {
    BusyScene scene;
    auto window = Texture::createEmpty(1024, 768, "window");
    for (auto _ : state) {
        scene.frame(window);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// args: brush scale x 100, and whether each stamp has its own begin/end.
void BM_BrushStamp(benchmark::State& state) {
    Director::reset();
    auto rt = RenderTexture::create(1024, 768);
    auto brush = Sprite::createWithTexture(disc(40, 40, 0.1, 0.3, 0.9));
    brush->setScale(state.range(0) / 100.0f);
    const bool ownPair = state.range(1) != 0;
    float x = 100;
    // With one pair around the whole loop the time is that of the stamp alone; the two runs at
    // scale 145 differ only in this, so their difference is the cost of begin() and end().
    if (!ownPair) rt->begin();
    for (auto _ : state) {
        // The step of 0.37 puts successive stamps at different fractions of a pixel, and x returns
        // to 100 after passing 900, so the brush stays on the texture.
        x = x > 900 ? 100 : x + 0.37f;
        brush->setPosition(x, 384.5f);
        if (ownPair) rt->begin();
        brush->visit();
        if (ownPair) rt->end();
    }
    if (!ownPair) rt->end();
    // Reading a pixel on the stamped row makes the drawing count as used.
    benchmark::DoNotOptimize(rt->texture()->pixel(500, 384));
}
BENCHMARK(BM_BrushStamp)
    ->Args({100, 1})
    ->Args({145, 1})
    ->Args({145, 0})
    ->Args({240, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
