// The window's frame: its size is the window's capped at the design size, the boxes to draw
// again are merged into few, and a touch lands on the design point the stretched frame shows
// under it, at the sizes the game meets (a tablet, a long phone, a large monitor, a small window).
// The real window, resized, is tested under Xvfb (tests/ctest/window_xvfb.cmake).
#include "hosts/window_frame.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "tests/engine/solid_texture.h"

namespace {

using namespace engine;
using hosts::PixelBox;

TEST(HostsWindowFrame, FrameIsTheWindowCappedAtTheDesignSize) {
    const Size design(1024, 768);
    struct Case {
        int w, h, fw, fh;
    } cases[] = {{1024, 768, 1024, 768}, {1920, 1080, 1024, 768}, {1136, 640, 1024, 640},
                 {800, 600, 800, 600},   {640, 1136, 640, 768},   {1, 1, 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(hosts::frameSizeFor(c.w, c.h, design), (hosts::FrameSize{c.fw, c.fh})) << c.w << "x" << c.h;
    }
}

TEST(HostsWindowFrame, DamageIsMergedIntoFewWholePixelBoxes) {
    // Two small boxes far apart stay two; cut to the frame and to whole pixels.
    auto apart = hosts::mergeDamage(
        {Rect(10.5f, 10.2f, 20, 20), Rect(600, 400, 30, 30), Rect(-50, -50, 60, 60)}, 1024, 768);
    ASSERT_EQ(apart.size(), 2u);
    EXPECT_EQ(apart[0], (PixelBox{0, 0, 31, 31}));  // the first joins the one cut at the corner
    EXPECT_EQ(apart[1], (PixelBox{600, 400, 630, 430}));
    // A moving sprite's old and new boxes overlap: one box.
    auto moved = hosts::mergeDamage({Rect(100, 100, 40, 30), Rect(103, 100, 40, 30)}, 1024, 768);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0], (PixelBox{100, 100, 143, 130}));
    // Many boxes end as few.
    std::vector<Rect> many;
    for (int i = 0; i < 40; ++i) many.emplace_back(float(25 * i), float((i * 37) % 700), 10, 10);
    auto few = hosts::mergeDamage(many, 1024, 768);
    EXPECT_GE(few.size(), 1u);
    EXPECT_LE(few.size(), 8u);
    // Most of the frame: none, meaning the whole frame in one pass.
    EXPECT_TRUE(hosts::mergeDamage({Rect(0, 0, 1024, 500)}, 1024, 768).empty());
    EXPECT_TRUE(hosts::mergeDamage({}, 1024, 768).empty());
}

TEST(HostsWindowFrame, StretchedBoxReachesThePixelsTheFilterBlends) {
    // 1024 x 768 onto 1920 x 1080: a frame pixel reaches 1.875 x 1.40625 window pixels, and one
    // more frame pixel on each side blends into them.
    EXPECT_EQ(hosts::stretchedBox(PixelBox{100, 100, 110, 104}, 1024, 768, 1920, 1080),
              (PixelBox{185, 139, 209, 148}));
    EXPECT_EQ(hosts::stretchedBox(PixelBox{0, 0, 1024, 768}, 1024, 768, 1920, 1080),
              (PixelBox{0, 0, 1920, 1080}));
    // No stretch: the box and its neighbours.
    EXPECT_EQ(hosts::stretchedBox(PixelBox{5, 5, 6, 6}, 800, 600, 800, 600), (PixelBox{4, 4, 7, 7}));
}

// A frame with soft gradients and hard edges, as the game's pictures and text have.
TexturePtr busyFrame(int w, int h) {
    auto t = Texture::createEmpty(w, h, "frame");
    cairo_t* cr = cairo_create(t->surface());
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.9, 0.6, 0.2);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.1, 0.4, 0.8);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_set_source_rgb(cr, 1, 1, 1);
    for (int i = 0; i < 40; ++i) {
        cairo_rectangle(cr, 13 * i % w, 29 * i % h, 1 + i % 7, 3 + i % 5);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(t->surface());
    return t;
}

// The window's stretch against pixman's bilinear one, over the whole window and inside a box
// (nothing outside it is written).
TEST(HostsWindowFrame, StretchMatchesPixmansBilinearAndKeepsToItsBox) {
    struct Case {
        int fw, fh, ww, wh;
    } cases[] = {{1024, 768, 1920, 1080}, {1024, 640, 1136, 640}, {200, 150, 203, 451}};
    for (const Case& c : cases) {
        auto frame = busyFrame(c.fw, c.fh);
        auto ours = Texture::createEmpty(c.ww, c.wh, "ours");
        auto pixman = Texture::createEmpty(c.ww, c.wh, "pixman");
        hosts::FrameStretcher(c.fw, c.fh, c.ww, c.wh).stretch(*frame, *ours);
        {
            cairo_t* cr = cairo_create(pixman->surface());
            cairo_scale(cr, double(c.ww) / c.fw, double(c.wh) / c.fh);
            cairo_set_source_surface(cr, frame->surface(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_paint(cr);
            cairo_destroy(cr);
        }
        int worst = 0;
        double sum = 0;
        for (int y = 0; y < c.wh; ++y)
            for (int x = 0; x < c.ww; ++x) {
                const Color4B a = ours->pixel(x, y), b = pixman->pixel(x, y);
                const int d = std::max(
                    {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
                worst = std::max(worst, d);
                sum += d;
            }
        EXPECT_LE(worst, 8) << c.fw << "x" << c.fh << " onto " << c.ww << "x" << c.wh;
        EXPECT_LT(sum / (double(c.ww) * c.wh), 1.0) << c.fw << "x" << c.fh << " onto " << c.ww << "x" << c.wh;

        auto boxed = Texture::createEmpty(c.ww, c.wh, "boxed");
        const PixelBox box{c.ww / 5, c.wh / 3, c.ww / 2 + 1, c.wh - 7};
        hosts::FrameStretcher(c.fw, c.fh, c.ww, c.wh).stretch(*frame, *boxed, &box);
        int wrong = 0;
        for (int y = 0; y < c.wh; ++y)
            for (int x = 0; x < c.ww; ++x) {
                const bool in = x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1;
                wrong += !(boxed->pixel(x, y) == (in ? ours->pixel(x, y) : Color4B{}));
            }
        EXPECT_EQ(wrong, 0) << c.fw << "x" << c.fh << " onto " << c.ww << "x" << c.wh;
    }
}

// Where a marker at a design point shows in the window, and where a touch there lands.
class HostsWindowMapping : public ::testing::Test {
  protected:
    void SetUp() override { Director::reset(); }
    void TearDown() override { Director::reset(); }

    // The marker's centre in window pixels, found in the stretched frame.
    Vec2 shownAt(int w, int h, Vec2 design) {
        Director& d = director();
        d.setWindowSize(Size(float(w), float(h)));
        auto scene = Scene::create();
        auto marker = Sprite::createWithTexture(solidTexture(8, 8, Color4B{255, 255, 255, 255}));
        marker->setPosition(design);
        scene->addChild(marker);
        d.runWithScene(scene);
        const hosts::FrameSize fs = hosts::frameSizeFor(w, h, d.designSize());
        auto frame = Texture::createEmpty(fs.width, fs.height, "frame");
        {
            Canvas canvas(frame, Canvas::designToSurface(d.designSize(), fs.width, fs.height));
            canvas.clear(Color4F{0, 0, 0, 1});
            d.render(canvas);
        }
        auto window = Texture::createEmpty(w, h, "window");
        hosts::stretchFrame(*frame, *window);
        double sx = 0, sy = 0, n = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double v = window->pixel(x, y).r / 255.0;
                sx += v * (x + 0.5), sy += v * (y + 0.5), n += v;
            }
        Director::reset();
        return n > 0 ? Vec2(float(sx / n), float(sy / n)) : Vec2(-1, -1);
    }
};

TEST_F(HostsWindowMapping, ATouchLandsOnTheDesignPointShownUnderIt) {
    const Vec2 points[] = {Vec2(512, 83), Vec2(100, 700), Vec2(980, 384)};
    struct Window {
        int w, h;
    } windows[] = {{1024, 768}, {1136, 640}, {1920, 1080}, {800, 600}};
    for (const Window& win : windows)
        for (Vec2 p : points) {
            const Vec2 px = shownAt(win.w, win.h, p);
            director().setWindowSize(Size(float(win.w), float(win.h)));
            const Vec2 back = director().windowToDesign(px);
            EXPECT_NEAR(back.x, p.x, 0.75) << win.w << "x" << win.h;
            EXPECT_NEAR(back.y, p.y, 0.75) << win.w << "x" << win.h;
        }
}

}  // namespace
