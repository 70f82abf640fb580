/*
 * Tests the base of the app's screens: the vertical squeeze that follows the banner height, the
 * mapping of touches to screen coordinates, the delayed back key and the picture transition
 * between scenes. ProbeScreen goes through the usual set-up and counts the input that arrives.
 * ScalePixels, isIphone5 and I5_Width are globals read during init, so they are set before a
 * screen is created. Touches, key presses and host values take effect as frames are stepped, so
 * the tests step before they read a result.
 */
#include "app/scene_frame.h"

#include "app/host_callbacks.h"
#include "engine/sprite.h"
#include "tests/app/app_fixture.h"

namespace {

// A screen that follows the frame and counts what reaches it.
class ProbeScreen : public Screen<ProbeScreen> {
  public:
    bool init() override {
        if (!SceneFrame::init()) return false;
        if (isIphone5) setPositionX(positionX() + I5_Width);
        // Applies the current ScalePixels at once; the scheduled ScaleMyView then picks up values
        // that arrive while the screen runs.
        ScaleMyView_Init();
        schedule(&SceneFrame::ScaleMyView);
        guardBackKey();
        setTouchEnabled(true);
        return true;
    }
    void onBackKey() override { ++backs; }
    void onTouchesBegan(const std::vector<engine::Touch*>& t) override {
        if (storeTouch(t)) ++began;
    }
    void onTouchesEnded(const std::vector<engine::Touch*>& t) override {
        if (storeTouch(t)) logTouchPoint();
    }
    std::string typeName() const override { return "ProbeScreen"; }
    int backs = 0, began = 0;
};

class ShellSceneFrame : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // These tests do not run the app's start-up, so the design size and the host callbacks are
        // put in place here.
        My_ScreenSize = engine::Size(1024, 768);
        installHostCallbacks();
    }
    ProbeScreen* runProbe() {
        auto scene = ProbeScreen::scene();
        // The screen is the scene's first child. The plain pointer holds only while the director
        // keeps the scene, so it must not be used after a Director::reset().
        auto* probe = static_cast<ProbeScreen*>(scene->children().front().get());
        engine::director().runWithScene(scene);
        stepFrames(1);
        return probe;
    }
};

TEST_F(ShellSceneFrame, ScaleMyViewInitSqueezesAtOnceAboutTheRightEdge) {
    struct Case {
        float pixels;
        engine::Vec2 anchor;
        float scaleY;
    };
    // The scale is the absolute value over 100 and the sign picks the fixed edge: 90 gives 0.9
    // about the top (anchor y 1), -90 gives 0.9 about the bottom (anchor y 0). Zero counts as
    // positive, and 150 is not capped.
    const Case cases[] = {
        {100, {0.5f, 1}, 1.0f},  {90, {0.5f, 1}, 0.9f}, {-90, {0.5f, 0}, 0.9f}, {0, {0.5f, 1}, 0.0f},
        {-100, {0.5f, 0}, 1.0f}, {1, {0.5f, 1}, 0.01f}, {150, {0.5f, 1}, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixels);
        engine::Director::reset();
        ScalePixels = c.pixels;
        // Raised on purpose: init has to clear the flag and squeeze without an action, or the
        // screen would animate as it opens.
        IsScaleWithAnimation = true;
        auto probe = ProbeScreen::create();
        ASSERT_TRUE(probe);
        EXPECT_EQ(probe->anchorPoint(), c.anchor);
        EXPECT_FLOAT_EQ(probe->scaleY(), c.scaleY);
        EXPECT_FLOAT_EQ(probe->scaleX(), 1.0f);
        EXPECT_FALSE(IsScaleWithAnimation);
        EXPECT_EQ(probe->numberOfRunningActions(), 0u);
    }
}

TEST_F(ShellSceneFrame, BannerValueArrivingWhileAScreenRunsAnimatesOnce) {
    struct Case {
        const char* sent;
        engine::Vec2 anchor;
        float scaleY;
    };
    // One is added to the number sent: "89" gives 90 and a scale of 0.9, "-91" gives -90 and 0.9
    // about the bottom. The blank in " 49" is skipped.
    const Case cases[] = {{"89", {0.5f, 1}, 0.9f}, {"-91", {0.5f, 0}, 0.9f}, {" 49", {0.5f, 1}, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        engine::Director::reset();
        ScalePixels = 100;
        ProbeScreen* probe = runProbe();
        std::string sent = c.sent;
        engine::postHostCallback([sent](engine::HostCallbacks& cb) { cb.bannerHeight(sent); });
        stepFrames(1);
        // The flag is down again within the frame that starts the action, so the per-frame
        // ScaleMyView starts no second one.
        EXPECT_FALSE(IsScaleWithAnimation);
        EXPECT_EQ(probe->anchorPoint(), c.anchor);
        EXPECT_EQ(probe->numberOfRunningActions(), 1u);
        stepFrames(15);
        EXPECT_GT(probe->scaleY(), c.scaleY);
        EXPECT_LT(probe->scaleY(), 1.0f);
        stepFrames(16);
        EXPECT_NEAR(probe->scaleY(), c.scaleY, 1e-4);
        EXPECT_FLOAT_EQ(probe->scaleX(), 1.0f);
        EXPECT_EQ(probe->numberOfRunningActions(), 0u);
        stepFrames(5);
        EXPECT_EQ(probe->numberOfRunningActions(), 0u);

        // A screen built afterwards starts squeezed, without animation.
        auto next = ProbeScreen::create();
        EXPECT_NEAR(next->scaleY(), c.scaleY, 1e-4);
        EXPECT_EQ(next->anchorPoint(), c.anchor);
        EXPECT_EQ(next->numberOfRunningActions(), 0u);
    }
}

TEST_F(ShellSceneFrame, TouchPointUnderTheSqueezeAndTheLongPhoneShift) {
    struct Case {
        float pixels;
        bool longPhone;
        engine::Size window;
        engine::Vec2 windowPx;
        engine::Vec2 expected;
    };
    // Window pixels run down from the top, the result runs up from the bottom: (10, 758) gives y
    // 768 - 758 = 10. At 50 the layer is halved about the top, so height 384 becomes 768 - (768 -
    // 384) / 0.5 = 0; at -50, about the bottom, it becomes 384 / 0.5 = 768. On the long phone the
    // window x is scaled to 100, and the shift of 44 leaves 56.
    const Case cases[] = {
        {100, false, {1024, 768}, {512, 384}, {512, 384}},
        {100, false, {1024, 768}, {10, 758}, {10, 10}},
        {50, false, {1024, 768}, {512, 384}, {512, 0}},
        {50, false, {1024, 768}, {100, 0}, {100, 768}},
        {-50, false, {1024, 768}, {512, 384}, {512, 768}},
        {-50, false, {1024, 768}, {300, 668}, {300, 200}},
        {100, true, {1136, 640}, {100 * 1136 / 1024.0f, 320}, {56, 384}},
        {50, true, {1136, 640}, {144 * 1136 / 1024.0f, 320}, {100, 0}},
        {100, false, {1280, 800}, {640, 400}, {512, 384}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.pixels << " " << c.longPhone << " " << c.windowPx.x << "," << c.windowPx.y);
        engine::Director::reset();
        engine::director().setWindowSize(c.window);
        ScalePixels = c.pixels;
        isIphone5 = c.longPhone;
        I5_Width = c.longPhone ? 44 : 0;
        ProbeScreen* probe = runProbe();
        engine::director().dispatchTouch(engine::TouchPhase::Began, 3, c.windowPx);
        stepFrames(1);
        engine::director().dispatchTouch(engine::TouchPhase::Ended, 3, c.windowPx);
        stepFrames(1);
        EXPECT_EQ(probe->began, 1);
        EXPECT_NEAR(probe->location.x, c.expected.x, 0.05);
        EXPECT_NEAR(probe->location.y, c.expected.y, 0.05);
        EXPECT_TRUE(engine::Log::instance().contains(
            engine::format("ccp(POSX*%2.0f,POSY*%2.0f)", double(c.expected.x), double(c.expected.y))));
    }
}

TEST_F(ShellSceneFrame, BackKeyIsOffUntilThreeSecondsAfterSetUp) {
    ProbeScreen* probe = runProbe();
    EXPECT_FALSE(probe->isKeypadEnabled());
    while (engine::director().time() < 2.9) stepFrames(1);
    // Pressed within the guard time, the key is dropped and not kept for later: after the second
    // press the count is 1, not 2.
    engine::director().dispatchBackKey();
    stepFrames(1);
    EXPECT_EQ(probe->backs, 0);
    while (engine::director().time() < 3.1) stepFrames(1);
    EXPECT_TRUE(probe->isKeypadEnabled());
    engine::director().dispatchBackKey();
    stepFrames(1);
    EXPECT_EQ(probe->backs, 1);
}

// Follows a one-second fade frame by frame. The picture shrinks until 0.5 s, the scenes are
// swapped when it is near scale 1, and it is gone once the transition ends at 1 s.
TEST_F(ShellSceneFrame, RoundFadeTimeline) {
    static_assert(std::is_same_v<decltype(kRoundFadeTag), const engine::Tag>);
    static_assert(kRoundFadeTag == 0xFADEFADE);

    // A weak pointer watches the old screen without keeping it alive; the block below drops the
    // local owner for the same reason.
    std::weak_ptr<engine::Node> outgoing;
    {
        auto a = ProbeScreen::scene();
        outgoing = a->children().front();
        engine::director().runWithScene(a);
    }
    stepFrames(1);
    engine::Scene* outScene = engine::director().runningScene();

    auto b = ProbeScreen::scene();
    auto* inLayer = static_cast<ProbeScreen*>(b->children().front().get());
    engine::Scene* inScene = b.get();
    auto fade = CCTransitionRoundFade::create(1.0f, b);
    // Leaves the new scene to the transition and then to the director, through which the plain
    // pointers above stay usable.
    b.reset();
    EXPECT_EQ(fade->color(), (engine::Color4B{0, 0, 0, 0}));
    double t0 = engine::director().time();
    engine::director().replaceScene(fade);

    double swapAt = -1, finishedAt = -1;
    float scaleAtSwap = 0, minScale = 100, quarterScale = 0;
    bool sawStart = false;
    // Capped at 90 frames, or 1.5 s, so a transition that never ends fails the checks instead of
    // hanging the test.
    for (int i = 0; i < 90 && finishedAt < 0; ++i) {
        // Read before the step, so that the frame in which the new scene appears can be told.
        bool inWasVisible = inScene->isVisible();
        stepFrames(1);
        double t = engine::director().time() - t0;
        if (engine::director().isTransitionRunning()) {
            // No touch reaches either scene meanwhile.
            engine::director().dispatchTouch(engine::TouchPhase::Began, 9, {500, 300});
            engine::director().dispatchTouch(engine::TouchPhase::Ended, 9, {500, 300});
            EXPECT_EQ(engine::director().runningTransition()->transitionName(), "CCTransitionRoundFade");
            auto* picture = dynamic_cast<engine::Sprite*>(fade->getChildByTag(kRoundFadeTag));
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->zOrder(), 2);
            EXPECT_EQ(picture->position(), engine::Vec2(512, 384));
            EXPECT_EQ(picture->displayName(), "CCTransitionRoundFade.png");
            if (!sawStart) {
                sawStart = true;
                EXPECT_GT(picture->scale(), 15.0f);
                EXPECT_FALSE(inScene->isVisible());
                EXPECT_TRUE(outScene->isVisible());
            }
            if (auto o = outgoing.lock()) {
                EXPECT_EQ(static_cast<ProbeScreen*>(o.get())->began, 0);
            }
            minScale = std::min(minScale, picture->scale());
            if (std::abs(t - 0.25) < 0.5 / 60) quarterScale = picture->scale();
            if (!inWasVisible && inScene->isVisible()) {
                swapAt = t;
                scaleAtSwap = picture->scale();
                EXPECT_FALSE(outScene->isVisible());
            }
        } else if (sawStart) {
            finishedAt = t;
        }
    }
    EXPECT_TRUE(sawStart);
    EXPECT_NEAR(swapAt, 0.5, 1.5 / 60);
    EXPECT_LT(scaleAtSwap, 1.6f);
    EXPECT_NEAR(minScale, 1.0f, 0.6f);
    // An even shrink that passes 9 at 0.25 s and 1 at 0.5 s loses 8 per quarter second, about 0.53
    // a frame, so 0.6 allows for one frame.
    EXPECT_NEAR(quarterScale, 9.0f, 0.6f);
    EXPECT_NEAR(finishedAt, 1.0, 1.5 / 60);
    EXPECT_EQ(engine::director().runningScene(), inScene);
    EXPECT_TRUE(inScene->isVisible());
    EXPECT_EQ(fade->getChildByTag(kRoundFadeTag), nullptr);
    // The old screen is destroyed once the transition is over; a leftover reference to it would
    // show here.
    EXPECT_TRUE(outgoing.expired());
    EXPECT_EQ(inLayer->began, 0);

    stepFrames(1);
    engine::director().dispatchTouch(engine::TouchPhase::Began, 9, {500, 300});
    stepFrames(1);
    EXPECT_EQ(inLayer->began, 1);
}

TEST_F(ShellSceneFrame, ReplaceWithRoundFadeUsesOneSecond) {
    runProbe();
    replaceWithRoundFade(&ProbeScreen::scene);
    stepFrames(1);
    auto* t = engine::director().runningTransition();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->transitionName(), "CCTransitionRoundFade");
    EXPECT_DOUBLE_EQ(t->duration(), 1.0);
}

}  // namespace
