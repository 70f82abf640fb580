// The window's message boxes: where their parts are, which clicks and keys they take and answer,
// how they stack, and what they draw over the scene.
#include "hosts/box_overlay.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>

namespace {

using hosts::BoxOverlay;
using hosts::BoxRect;

// Drives BoxOverlay without a window: a test opens boxes, asks layout where their parts are and
// sends mouse and key events to those places. The mouse and key calls return true when the overlay
// takes the event and false when it is left to the scene. Answers come through the callback given
// to open, as the button's index or -1 for the back key. Drawing is checked by reading single
// pixels of an in-memory cairo picture.
bool inside(const BoxRect& inner, const BoxRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

struct Centre {
    int x, y;
};
// The halves are whole numbers, so x 10 and w 5 give 12, which still lies inside the rectangle.
Centre centre(const BoxRect& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

TEST(HostsBoxOverlay, TheBoxIsCentredWithItsPartsInsideAndItsButtonsInOrder) {
    struct Case {
        int w, h;
    };
    // A plain window, one narrower than the widest allowed panel and a very large one, so both the
    // side margin and the width cap come into play.
    for (const Case c : {Case{1024, 768}, Case{320, 480}, Case{2560, 1440}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        BoxOverlay boxes;
        boxes.setWindowSize(c.w, c.h);
        boxes.open({"ABC", "Do you want to leave the game?", {"No", "Yes"}, {}});
        const auto l = boxes.layout();
        // Twice x plus the width minus the window's width is the left margin minus the right one,
        // so no halves are lost. An odd remainder may leave them one pixel apart: a 439 wide panel
        // in 1024 has x 292, and 584 + 439 - 1024 is -1.
        EXPECT_LE(std::abs(l.panel.x * 2 + l.panel.w - c.w), 1);
        EXPECT_LE(std::abs(l.panel.y * 2 + l.panel.h - c.h), 1);
        // In the 320 wide window it is this margin that limits the panel, to about 288; in the
        // wider ones it is the cap of 440.
        EXPECT_GE(l.panel.x, 16);
        EXPECT_LE(l.panel.w, 440);
        EXPECT_GT(l.title.h, 0);
        EXPECT_GT(l.text.h, 0);
        EXPECT_LE(l.title.y + l.title.h, l.text.y);
        // An ASSERT, because the lines below index both buttons.
        ASSERT_EQ(l.buttons.size(), 2u);
        for (const auto& b : l.buttons) {
            EXPECT_TRUE(inside(b, l.panel));
            EXPECT_GE(b.y, l.text.y + l.text.h);
        }
        EXPECT_TRUE(inside(l.title, l.panel));
        EXPECT_TRUE(inside(l.text, l.panel));
        EXPECT_LE(l.buttons[0].x + l.buttons[0].w, l.buttons[1].x) << "No left of Yes";
    }

    // A long text wraps inside the box instead of running out of it.
    BoxOverlay boxes;
    // The window size must be set before layout is read, since the wrapping depends on the width.
    boxes.setWindowSize(320, 480);
    boxes.open({"Notice", "You can choose maximum of 12 letters and numbers", {"OK"}, {}});
    const auto l = boxes.layout();
    EXPECT_TRUE(inside(l.text, l.panel));
    EXPECT_GT(l.text.h, 30) << "two lines or more";
}

// An answer needs both the press and the release on the same button. Each case gets its own
// overlay, and the points come from that overlay's layout, so they fit whatever size it starts
// with.
TEST(HostsBoxOverlay, OnlyAReleaseOnThePressedButtonAnswers) {
    enum Where { kNo, kYes, kText, kOutside };
    struct Case {
        const char* what;
        Where down, up;
        // No value means that the callback must not run and the box must stay open.
        std::optional<int> answer;
    };
    const Case cases[] = {
        {"yes", kYes, kYes, 1},
        {"no", kNo, kNo, 0},
        {"slid from yes to no", kYes, kNo, std::nullopt},
        {"slid off yes", kYes, kOutside, std::nullopt},
        {"on the text", kText, kText, std::nullopt},
        {"outside the box", kOutside, kOutside, std::nullopt},
        {"from outside onto yes", kOutside, kYes, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoxOverlay boxes;
        std::optional<int> answered;
        boxes.open({"ABC", "Do you want to leave the game?", {"No", "Yes"}, [&](int b) { answered = b; }});
        const auto l = boxes.layout();
        auto at = [&](Where w) {
            switch (w) {
                case kNo:
                    return centre(l.buttons[0]);
                case kYes:
                    return centre(l.buttons[1]);
                case kText:
                    return centre(l.text);
                default:
                    // A point near the window's corner, which the cases use as a place off the
                    // panel.
                    return Centre{5, 5};
            }
        };
        // The overlay takes all three events even when they fall outside the panel: an open box
        // keeps the mouse from the scene.
        EXPECT_TRUE(boxes.mouseDown(at(c.down).x, at(c.down).y));
        EXPECT_TRUE(boxes.mouseMove(at(c.up).x, at(c.up).y));
        EXPECT_TRUE(boxes.mouseUp(at(c.up).x, at(c.up).y));
        EXPECT_EQ(answered, c.answer);
        // Answering and closing go together: the box is gone exactly when an answer was given.
        EXPECT_EQ(boxes.isOpen(), !c.answer.has_value());
    }
}

TEST(HostsBoxOverlay, TheBackKeyDismissesTheNewestBoxFirst) {
    BoxOverlay boxes;
    std::vector<std::string> answers;
    // Makes a callback that records its box's name followed by the button number. The back key
    // passes -1, so "second-1" is "second" and -1, while a click on the first button of "first"
    // gives "first0".
    auto note = [&](const char* name) {
        return [&answers, name](int b) { answers.push_back(name + std::to_string(b)); };
    };
    EXPECT_FALSE(boxes.backKey()) << "no box: the back key is the game's";
    boxes.open({"first", "a", {"OK"}, note("first")});
    boxes.open({"second", "b", {"OK"}, note("second")});
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes().back().title, "second");

    EXPECT_TRUE(boxes.backKey());
    EXPECT_EQ(answers, std::vector<std::string>{"second-1"});
    // The layout is asked for again because it now describes the box that was underneath.
    const Centre ok = centre(boxes.layout().buttons.at(0));
    boxes.mouseDown(ok.x, ok.y);
    boxes.mouseUp(ok.x, ok.y);
    EXPECT_EQ(answers, (std::vector<std::string>{"second-1", "first0"}));
    EXPECT_FALSE(boxes.isOpen());

    // An answer may open the next box.
    boxes.open({"ask", "a", {"OK"}, [&](int) { boxes.open({"then", "b", {"OK"}, {}}); }});
    // The callback calls open while its own box is being dismissed. The answered box must be gone
    // and the new one kept, which leaves exactly one.
    EXPECT_TRUE(boxes.backKey());
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes().back().title, "then");
}

// The owner of a press is settled at mouseDown and holds until mouseUp, whatever boxes open or
// close in between. Without this the scene could get a release with no press, or a press that
// never ends.
TEST(HostsBoxOverlay, APressKeepsGoingWhereItBegan) {
    // Begun on the scene before a box came up: the rest of it is the scene's.
    {
        BoxOverlay boxes;
        EXPECT_FALSE(boxes.mouseDown(500, 400));
        boxes.open({"Notice", "text", {"OK"}, {}});
        const Centre ok = centre(boxes.layout().buttons.at(0));
        EXPECT_FALSE(boxes.mouseMove(ok.x, ok.y));
        EXPECT_FALSE(boxes.mouseUp(ok.x, ok.y));
        EXPECT_TRUE(boxes.isOpen()) << "a release the box never saw begin answers nothing";
    }
    // Begun on a box that went away: the scene never sees its move or its release.
    {
        BoxOverlay boxes;
        boxes.open({"Notice", "text", {"OK"}, {}});
        EXPECT_TRUE(boxes.mouseDown(5, 5));
        EXPECT_TRUE(boxes.backKey());
        EXPECT_TRUE(boxes.mouseMove(6, 6));
        EXPECT_TRUE(boxes.mouseUp(6, 6));
        // The release ended the overlay's hold, so with no box open a new press belongs to the
        // scene again.
        EXPECT_FALSE(boxes.mouseDown(6, 6));
    }
    // Held on a button when a new box comes over it: the new box is not answered by that press.
    {
        BoxOverlay boxes;
        int answers = 0;
        boxes.open({"one", "text", {"OK"}, [&](int) { ++answers; }});
        const Centre ok = centre(boxes.layout().buttons.at(0));
        boxes.mouseDown(ok.x, ok.y);
        boxes.open({"two", "text", {"OK"}, [&](int) { ++answers; }});
        // The overlay still takes the release, since the press began on it, but neither box may
        // count it as an answer.
        EXPECT_TRUE(boxes.mouseUp(ok.x, ok.y));
        EXPECT_EQ(answers, 0);
        EXPECT_EQ(boxes.boxes().size(), 2u);
    }
}

// Reads one pixel as a native 32-bit value with alpha in the top byte, then red, green and blue.
// The flush finishes pending drawing before memory is read directly, and rows are stepped by the
// stride because it may be larger than the width times 4.
std::uint32_t pixel(cairo_surface_t* s, int x, int y) {
    cairo_surface_flush(s);
    std::uint32_t px;
    std::memcpy(&px, cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) + x * 4, 4);
    return px;
}

TEST(HostsBoxOverlay, DrawsADimmedSceneAndAWhiteBoxOnlyWhileOpen) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 480);
    cairo_t* cr = cairo_create(s);
    // Whatever transform the scene left, the box is drawn in window pixels.
    cairo_scale(cr, 0.5, 2);
    // The save and restore put the odd scale back after painting, so draw really meets a transform
    // it has to undo.
    auto paintScene = [&] {
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_set_source_rgb(cr, 0, 0.8, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    };
    BoxOverlay boxes;
    boxes.setWindowSize(640, 480);
    paintScene();
    boxes.draw(cr);
    // Green 0.8 is 204 of 255, or 0xcc, with full alpha and no red or blue.
    EXPECT_EQ(pixel(s, 2, 2), 0xff00cc00u) << "closed: nothing drawn";

    boxes.open({"Notice", "You can choose maximum of 12 letters and numbers", {"OK"}, {}});
    paintScene();
    boxes.draw(cr);
    const auto l = boxes.layout();
    const std::uint32_t dimmed = pixel(s, 2, 2);
    EXPECT_EQ(dimmed >> 24, 0xffu);
    // Green sits in bits 8 to 15. Half of 204 is 102, and the tolerance of 2 allows for rounding
    // in the blend.
    EXPECT_NEAR(int((dimmed >> 8) & 0xff), 0xcc / 2, 2) << "the scene at half light";
    // Four pixels in from the panel's left edge at half its height, where only the background is
    // expected.
    EXPECT_EQ(pixel(s, l.panel.x + 4, l.panel.y + l.panel.h / 2), 0xffffffffu) << "the box's white";
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

}  // namespace
