// The window draws a frame again only where it changed. Over whole game scripts (every scene,
// transitions, tracing strokes, the monkey), every pixel that differs between two successive
// frames lies inside the boxes the engine reported as changed, and a frame reported unchanged
// is the same picture.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/log.h"
#include "tests/app/app_fixture.h"
#include "tests/hosts/test_script.h"

namespace {

using namespace engine;

// Draws every frame whole and checks it against the last one and the reported damage.
class DamageChecker {
  public:
    DamageChecker(int w, int h) : w_(w), h_(h) {}

    void operator()() {
        Director& d = director();
        const FrameDamage damage = d.frameDamage(w_, h_);
        auto now = Texture::createEmpty(w_, h_, "frame");
        {
            Canvas canvas(now, Canvas::designToSurface(d.designSize(), w_, h_));
            canvas.clear(Color4F{0, 0, 0, 1});
            d.render(canvas);
        }
        ++frames;
        if (damage.empty()) ++still;
        if (last_ && !damage.whole) compare(*last_, *now, damage);
        last_ = now;
    }

    long frames = 0, still = 0, stray = 0;
    std::string firstStray;

  private:
    void compare(const Texture& a, const Texture& b, const FrameDamage& damage) {
        const unsigned char* pa = cairo_image_surface_get_data(a.surface());
        const unsigned char* pb = cairo_image_surface_get_data(b.surface());
        const int stride = cairo_image_surface_get_stride(a.surface());
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                if (std::memcmp(pa + y * stride + 4 * x, pb + y * stride + 4 * x, 4) == 0) continue;
                bool inside = false;
                for (const Rect& r : damage.boxes)
                    inside = inside || (x >= r.minX() && x < r.maxX() && y >= r.minY() && y < r.maxY());
                if (inside) continue;
                if (stray++ == 0)
                    firstStray = format("frame %ld (clock %.3f): pixel (%d, %d) changed outside %zu boxes",
                                        frames, director().time(), x, y, damage.boxes.size());
            }
    }

    int w_, h_;
    TexturePtr last_;
};

class WindowDamage : public ShellFixture, public ::testing::WithParamInterface<const char*> {};

// A small frame keeps the whole-frame draws cheap; the boxes are checked to the pixel.
TEST_P(WindowDamage, EveryChangedPixelLiesInTheReportedBoxes) {
    // Each frame the same picture of its state, whatever was drawn before it.
    Canvas::setScaledCopies(false);
    DamageChecker check(256, 192);
    TestScript script;
    script.player().setFrameHook([&] { check(); });
    ASSERT_TRUE(script.play(GetParam()));
    Canvas::setScaledCopies(true);
    EXPECT_EQ(check.stray, 0) << check.firstStray;
    // The scripts have still stretches, which draw nothing.
    EXPECT_GT(check.still, 0);
    RecordProperty("frames", std::to_string(check.frames));
    RecordProperty("still", std::to_string(check.still));
}

// The banner squeezes a still tracing screen: the frames of the squeeze draw (every changed pixel
// inside the boxes), and then the screen is still again.
TEST_F(WindowDamage, TheBannerSqueezeDrawsUntilItEnds) {
    Canvas::setScaledCopies(false);
    DamageChecker check(256, 192);
    TestScript script;
    script.player().setFrameHook([&] { check(); });
    std::ostringstream out;
    auto play = [&](const char* lines) {
        for (const hosts::ScriptCommand& c : hosts::parseScript(lines)) script.player().execute(c, out);
    };
    play("start\nwait 1\nset Which_level 2\nopen phase1\nwait 26\n");
    const long stillBefore = check.still;
    play("wait 2\n");
    EXPECT_EQ(check.still - stillBefore, 120);  // settled after the demonstration
    play("host banner 80\nwait 1\n");
    EXPECT_LT(check.still - stillBefore, 120 + 60 - 20);  // the squeeze drew its half second
    const long stillAfter = check.still;
    play("wait 2\n");
    EXPECT_EQ(check.still - stillAfter, 120);
    Canvas::setScaledCopies(true);
    EXPECT_EQ(check.stray, 0) << check.firstStray;
}

INSTANTIATE_TEST_SUITE_P(Scripts, WindowDamage,
                         ::testing::Values("fresh_start_to_b.txt", "upper_reward.txt", "lower_reward.txt",
                                           "number_reward_4.txt", "song_tap_all.txt",
                                           "counting_bubbles_10.txt", "monkey.txt", "trace_upper_b.txt",
                                           "memory_13_rounds.txt", "letter_bubbles_30.txt",
                                           "trace_numbers.txt", "number_reward_10.txt"),
                         [](const auto& info) {
                             std::string n = info.param;
                             n = n.substr(0, n.find('.'));
                             return n;
                         });

}  // namespace
