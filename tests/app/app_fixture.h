// Shared set-up of the shell tests: a fresh engine, recording host services, fresh globals,
// and helpers to start the application and play frames and touches.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/recording.h"
#include "engine/store.h"
#include "engine/texture.h"

// The engine, its services and the game's globals are shared by the whole process, so SetUp()
// brings each of them to a known state and TearDown() does so again for whatever runs next.
class ShellFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::reset();
        engine::audio().reset();
        engine::store().openInMemory();
        // A fixed seed makes random choices repeat from run to run.
        engine::Random::instance().seed(7);
        namespace fs = std::filesystem;
        // Process id and test name together keep test processes running side by side out of each
        // other's folders.
        dir_ = fs::temp_directory_path() / ("shell-test-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same process id may have left.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "assets");
        fs::create_directories(dir_ / "data");
        engine::Files::instance().setAssetsDir((dir_ / "assets").string());
        engine::Files::instance().setWritableDir((dir_ / "data").string());
        engine::TextureCache::instance().clear();
        // ABC_SOURCE_DIR must be a string literal from the build, as it is joined to the path at
        // compile time.
        engine::TextureCache::instance().placeholders().load(ABC_SOURCE_DIR "/assets/placeholders.json");
        engine::Log::instance().clear();

        auto& s = engine::services();
        // Held by the fixture as well as by the services, so a test can take the service away and
        // still read the records or put it back.
        host = std::make_shared<engine::RecordingHost>();
        analytics = std::make_shared<engine::RecordingAnalytics>();
        messages = std::make_shared<engine::RecordingMessageBox>();
        s.host = host;
        s.analytics = analytics;
        s.messageBox = messages;
        // No callbacks are installed by default; a test that posts some calls
        // installHostCallbacks() itself.
        s.callbacks.reset();
        s.analyticsTrackingId = "UA-00000000-0";
        s.deviceLanguage = "en";
        resetGlobals();
    }

    void TearDown() override {
        // The engine is reset while the services are still in place, before they are dropped
        // below.
        engine::Director::reset();
        auto& s = engine::services();
        s.host.reset();
        s.analytics.reset();
        s.messageBox.reset();
        s.callbacks.reset();
        // Lets go of a store file opened by useStoreFile() before its folder is deleted.
        engine::store().openInMemory();
        resetGlobals();
        // With an error code, a folder that can't be removed doesn't throw out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // The store as a file in the test's writable folder.
    std::string storePath() const { return (dir_ / "data" / "store.json").string(); }
    // Calling open() again on the same path is how tests check that a value really reached the
    // file.
    void useStoreFile() { engine::store().open(storePath()); }
    std::string assetsDir() const { return (dir_ / "assets").string(); }

    // The host's first renderer call.
    void startUp(engine::Size window = {1024, 768}) {
        // Set before launching, so the application starts with this size. A failed ASSERT below
        // leaves only startUp(), not the calling test.
        engine::director().setWindowSize(window);
        app = engine::createApplication();
        ASSERT_TRUE(app->applicationDidFinishLaunching());
    }

    void stepFrames(int n) {
        for (int i = 0; i < n; ++i) engine::director().step(1.0 / 60);
    }
    // Rounds to whole frames: 0.5 seconds become 30 steps.
    void stepSeconds(double s) { stepFrames(static_cast<int>(std::lround(s * 60))); }

    // The main layer of the running scene (of the incoming scene during a transition).
    engine::Node* mainLayer() const {
        engine::Scene* s = engine::director().runningScene();
        if (auto* t = engine::director().runningTransition()) s = t->inScene();
        if (!s || s->children().empty()) return nullptr;
        // Relies on the main layer being the scene's first child.
        return s->children().front().get();
    }
    std::string sceneName() const {
        engine::Node* l = mainLayer();
        return l ? l->typeName() : "";
    }

    // A tap at a design point (window 1024 x 768: window y = 768 - design y).
    void tapDesign(engine::Vec2 p) {
        engine::Size w = engine::director().windowSize();
        // Scales each axis and flips y. In a 1136 x 640 window, design (100, 100) becomes x =
        // 110.9 and y = 668 * 640 / 768 = 556.7.
        engine::Vec2 px(p.x * w.width / 1024.0f, (768.0f - p.y) * w.height / 768.0f);
        engine::director().dispatchTouch(engine::TouchPhase::Began, 1, px);
        // Press and release fall in separate frames, and one more frame runs after the release, so
        // work put off to the next frame is done when this returns.
        stepFrames(1);
        engine::director().dispatchTouch(engine::TouchPhase::Ended, 1, px);
        stepFrames(1);
    }

    // Copies the matching calls in the order they were made; the copies outlive a later clear of
    // host->calls.
    std::vector<engine::RecordedCall> hostCalls(const std::string& name) const {
        std::vector<engine::RecordedCall> out;
        for (auto& c : host->calls)
            if (c.name == name) out.push_back(c);
        return out;
    }

    std::filesystem::path dir_;
    std::shared_ptr<engine::RecordingHost> host;
    std::shared_ptr<engine::RecordingAnalytics> analytics;
    std::shared_ptr<engine::RecordingMessageBox> messages;
    std::unique_ptr<engine::Application> app;
};
