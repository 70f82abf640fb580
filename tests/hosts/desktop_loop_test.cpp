// The desktop window's frame loop on SDL's display-less video driver: while a message box is
// open the game goes on stepping and drawing, and the box, drawn over the scene, takes the clicks.
#include <SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/store.h"
#include "engine/texture.h"
#include "hosts/box_overlay.h"
#include "hosts/desktop_window.h"

namespace {

// Runs the real window loop for a fixed number of frames with a small application whose layer
// opens a message box. Clicks and back keys are scheduled by frame number in WindowOptions, and
// whatever gets past the box is recorded in the global seen. The last picture is written to a
// file, whose pixels show whether the box was still there. Click positions are worked out
// beforehand by a separate overlay, which has to be given the same window size and texts as the
// real one.
constexpr const char* kTitle = "Notice";
constexpr const char* kText = "You can choose maximum of 12 letters and numbers";
// Earlier than the first scheduled input at frame 10, so the box is already up when that input
// arrives.
constexpr long kBoxFrame = 5;  // the scene opens the box on its fifth step

struct Seen {
    long steps = 0;
    // Tells which of the scheduled clicks reached the scene, not just how many.
    std::vector<std::uint64_t> touchFrames;  // the frame of every touch that began
    int backs = 0;
};
// Global because the layer is created deep inside runWindow, out of the test's reach; SetUp clears
// it.
Seen seen;

class BoxingLayer : public engine::LayerColor {
  public:
    bool init() override {
        // A flat green of 200 makes the scene's brightness easy to read: 200 in full light, about
        // 100 when dimmed.
        setColor(engine::Color3B{0, 200, 0});
        setContentSize(engine::Size(1024, 768));
        setTouchEnabled(true);
        setKeypadEnabled(true);
        scheduleUpdate();
        return true;
    }
    void update(float) override {
        // Compared for equality after the increment, so the box opens once, on step 5, and not
        // again on every later step.
        if (++seen.steps == kBoxFrame) engine::services().messageBox->show(kText, kTitle);
    }
    void onTouchesBegan(const std::vector<engine::Touch*>&) override {
        seen.touchFrames.push_back(engine::director().frame());
    }
    void onBackKey() override { ++seen.backs; }
};

class BoxingApp : public engine::Application {
  public:
    bool applicationDidFinishLaunching() override {
        auto scene = engine::Scene::create();
        scene->addChild(engine::create<BoxingLayer>());
        engine::director().runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

class HostsDesktopLoop : public ::testing::Test {
  protected:
    // The driver names must be in the environment before runWindow starts SDL. The dummy drivers
    // need neither a display nor a sound device.
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::Director::reset();
        engine::audio().reset();
        seen = Seen{};
        // The process id keeps test processes that run side by side out of each other's folders.
        dir_ = std::filesystem::temp_directory_path() / ("hosts-loop-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        engine::Director::reset();
        engine::Log::instance().setEcho(false);
        // Takes the store off any file before the folder is deleted.
        engine::store().openInMemory();
        std::filesystem::remove_all(dir_);
    }

    // Keeps data and picture inside the test's folder, and fixes the seed and language so that
    // runs are alike.
    hosts::WindowOptions options(long frames) const {
        hosts::WindowOptions o;
        o.host.dataDir = (dir_ / "data").string();
        o.host.seed = 1;
        o.host.language = "en";
        o.frames = frames;
        o.shot = (dir_ / "shot.png").string();
        return o;
    }
    // Where the box's parts are in the default window.
    static hosts::BoxOverlay::Layout boxLayout() {
        hosts::BoxOverlay boxes;
        // Must match the window's default size, or the clicks miss the parts they are aimed at.
        boxes.setWindowSize(1024, 768);
        boxes.open({kTitle, kText, {engine::kMessageBoxButton}, {}});
        return boxes.layout();
    }
    int run(const hosts::WindowOptions& o) {
        return hosts::runWindow(o, [] { return std::make_unique<BoxingApp>(); });
    }

    std::filesystem::path dir_;
};

std::uint32_t pixel(const engine::Texture& t, int x, int y) {
    cairo_surface_t* s = t.surface();
    // Pending drawing has to be finished before the pixel memory is read.
    cairo_surface_flush(s);
    std::uint32_t px;
    std::memcpy(&px, cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) + x * 4, 4);
    return px;
}

TEST_F(HostsDesktopLoop, TheGameGoesOnUnderAnOpenBoxWhichTakesTheClicks) {
    const auto l = boxLayout();
    hosts::WindowOptions o = options(20);
    const int textX = l.text.x + l.text.w / 2, textY = l.text.y + l.text.h / 2;
    // Each entry is a frame, then x and y. One click lands on the box's text and one near the
    // window's corner, off the panel; the box must take both and stay open.
    o.clicks = {{10, textX, textY}, {12, 5, 5}};
    ASSERT_EQ(run(o), 0);
    // One step for each of the 20 frames, so the box on step 5 did not hold up the loop.
    EXPECT_EQ(seen.steps, 20) << "the loop stepped on while the box was open";
    EXPECT_TRUE(seen.touchFrames.empty()) << "the scene got a click meant for the box";

    auto shot = engine::Texture::loadPng(o.shot);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(pixel(*shot, l.panel.x + 4, l.panel.y + l.panel.h / 2), 0xffffffffu) << "the box is drawn";
    const std::uint32_t scene = pixel(*shot, 5, 5);
    // Half of the layer's green 200, give or take rounding.
    EXPECT_NEAR(int((scene >> 8) & 0xff), 100, 2) << "the scene, dimmed, under it";
}

TEST_F(HostsDesktopLoop, OkClosesTheBoxAndTheNextClickIsTheScenes) {
    const auto l = boxLayout();
    const auto& ok = l.buttons.at(0);
    hosts::WindowOptions o = options(30);
    // The same point twice: at frame 10 it is the OK button, and by frame 20 the box is gone, so
    // the scene gets it.
    o.clicks = {{10, ok.x + ok.w / 2, ok.y + ok.h / 2}, {20, ok.x + ok.w / 2, ok.y + ok.h / 2}};
    ASSERT_EQ(run(o), 0);
    EXPECT_EQ(seen.steps, 30);
    ASSERT_EQ(seen.touchFrames.size(), 1u);
    // Rules out the click of frame 10 as the one that was recorded.
    EXPECT_GE(seen.touchFrames[0], 20u);

    auto shot = engine::Texture::loadPng(o.shot);
    ASSERT_NE(shot, nullptr);
    // With no box, the panel's place and the corner both show the plain layer, so the two pixels
    // must be equal.
    EXPECT_EQ(pixel(*shot, l.panel.x + 4, l.panel.y + l.panel.h / 2), pixel(*shot, 5, 5)) << "no box";
    EXPECT_NEAR(int((pixel(*shot, 5, 5) >> 8) & 0xff), 200, 2) << "the scene at full light";
}

TEST_F(HostsDesktopLoop, TheBackKeyClosesTheBoxBeforeItReachesTheGame) {
    hosts::WindowOptions o = options(20);
    // Both come after the box has opened: frame 10 dismisses it, and frame 15 finds none and goes
    // on to the layer.
    o.backKeys = {10, 15};
    ASSERT_EQ(run(o), 0);
    EXPECT_EQ(seen.backs, 1) << "the first back key closes the box, the second is the game's";
    const auto l = boxLayout();
    auto shot = engine::Texture::loadPng(o.shot);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(pixel(*shot, l.panel.x + 4, l.panel.y + l.panel.h / 2), pixel(*shot, 5, 5)) << "no box";
}

}  // namespace
