/*
 * Tests both directions between the game and its host. Inward, callbacks are called directly or
 * posted from another thread, and the tests look at the globals, the store, the message box and
 * the log they change. Outward, the demoClass and GoogleAnalytics functions are called and the
 * recording services show which name and arguments arrived. Both outward tests then take the
 * service or its methods away: host calls must stay silent, while analytics must log the failure.
 */
#include <climits>
#include <thread>

#include "app/demo_class.h"
#include "app/google_analytics.h"
#include "app/host_callbacks.h"
#include "tests/app/app_fixture.h"

namespace {

using ShellHostBridge = ShellFixture;

// The rules behind the table: leading white space is skipped, one sign may follow, and digits are
// read up to the first other character. No digit right after the sign gives 0, as in "- 5", and
// numbers too large for an int stop at its limits.
TEST_F(ShellHostBridge, BannerStringParse) {
    const std::pair<const char*, int> cases[] = {
        {"89", 89},
        {"-90", -90},
        {"+7", 7},
        {"  89", 89},
        {"\t\n 12", 12},
        {"12abc", 12},
        {"3.7", 3},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"- 5", 0},
        {"  -5x", -5},
        {"0", 0},
        {"007", 7},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (auto& [text, n] : cases) EXPECT_EQ(parseBannerPercent(text), n) << '"' << text << '"';
}

TEST_F(ShellHostBridge, BannerCallbackSetsScalePixelsPlusOne) {
    // The parsed number plus one: "89" gives 90 and "-90" gives -89, while text without a number
    // counts as 0 and so gives 1.
    const std::pair<const char*, float> cases[] = {{"89", 90.0f}, {"-90", -89.0f}, {"abc", 1.0f}, {"", 1.0f}};
    for (auto& [text, pixels] : cases) {
        engine::Log::instance().clear();
        // Cleared in each round, or the flag from the round before would satisfy the check.
        IsScaleWithAnimation = false;
        GameHostCallbacks().bannerHeight(text);
        EXPECT_FLOAT_EQ(ScalePixels, pixels) << text;
        EXPECT_TRUE(IsScaleWithAnimation);
        // The log carries the number before one is added, hence the minus one: 90 pixels go with
        // "89 View Scale".
        EXPECT_TRUE(engine::Log::instance().hasLine(engine::format("%d View Scale", int(pixels) - 1)));
    }
}

// Posted callbacks are queued and run by the director's next step, so a host thread doesn't touch
// game state itself.
TEST_F(ShellHostBridge, CallbacksFromAnotherThreadApplyAtTheNextFrame) {
    installHostCallbacks();
    std::thread hostThread([] {
        engine::postHostCallback([](engine::HostCallbacks& cb) { cb.bannerHeight("79"); });
        engine::postHostCallback([](engine::HostCallbacks& cb) { cb.videoAdAvailable(true); });
        engine::postHostCallback([](engine::HostCallbacks& cb) { cb.shareDone(); });
    });
    // After the join the three callbacks are surely posted, so the unchanged values below prove
    // that they wait for a frame and weren't merely late.
    hostThread.join();
    // Still the value that resetGlobals() left.
    EXPECT_FLOAT_EQ(ScalePixels, 100.0f);
    EXPECT_FALSE(engine::store().has("isAdColonyAdAvailable"));
    EXPECT_TRUE(messages->shown.empty());

    engine::director().step(1.0 / 60);
    // 79 plus one.
    EXPECT_FLOAT_EQ(ScalePixels, 80.0f);
    EXPECT_TRUE(IsScaleWithAnimation);
    EXPECT_TRUE(engine::store().getBool("isAdColonyAdAvailable"));
    // Three callbacks but one message: it belongs to the advert, and neither the banner height nor
    // the finished share shows one.
    EXPECT_EQ(messages->shown.size(), 1u);
    EXPECT_TRUE(engine::Log::instance().contains("Sharing Done"));
}

// Uses a real file, since an in-memory store couldn't show that the callbacks save the key.
TEST_F(ShellHostBridge, VideoAdvertCallbacksShowMessagesAndPersistTheKey) {
    useStoreFile();
    GameHostCallbacks cb;
    cb.videoAdAvailable(true);
    // The repeat is deliberate: an unchanged value still brings up a second message.
    cb.videoAdAvailable(true);
    ASSERT_EQ(messages->shown.size(), 2u);
    for (auto& m : messages->shown) {
        EXPECT_EQ(m.name, "AdColony ad Available");
        EXPECT_EQ(m.args, std::vector<std::string>{"AdColony ad Available"});
    }
    // Opening the file again replaces the values in memory, so the key must have been written by
    // the callback itself.
    engine::store().open(storePath());
    EXPECT_TRUE(engine::store().getBool("isAdColonyAdAvailable"));

    cb.videoAdShown();
    ASSERT_EQ(messages->shown.size(), 3u);
    EXPECT_EQ(messages->shown[2].name, "AdColony Video Compelte");
    EXPECT_EQ(messages->shown[2].args, std::vector<std::string>{"AdColony Video Compelte"});
    engine::store().open(storePath());
    // A shown video sets the key to false and doesn't remove it; getBool() alone might not tell
    // the two apart.
    EXPECT_TRUE(engine::store().has("isAdColonyAdAvailable"));
    EXPECT_FALSE(engine::store().getBool("isAdColonyAdAvailable"));

    // Without a message box the store is still written.
    engine::services().messageBox.reset();
    // The file holds false at this point, so the true read back can only come from this call.
    cb.videoAdAvailable(true);
    engine::store().open(storePath());
    EXPECT_TRUE(engine::store().getBool("isAdColonyAdAvailable"));
}

// Each wrapper must make exactly one host call, under its own name, with its arguments turned into
// text. A new wrapper needs a row here to be covered by both halves of the test.
TEST_F(ShellHostBridge, HostCallsByOperationName) {
    struct Case {
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*call)();
        const char* name;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {[] { demoClass::ZYTPromotion_ShowMoreButton(); }, "ZYTPromotion_ShowMoreButton", {}},
        {[] { demoClass::ZYTPromotion_HideMoreButton(); }, "ZYTPromotion_HideMoreButton", {}},
        {[] { demoClass::ZYTPromotion_ShowHomeScreenPopup(true); },
         "ZYTPromotion_ShowHomeScreenPopup",
         {"true"}},
        {[] { demoClass::ZYTPromotion_ShowHomeScreenPopup(false); },
         "ZYTPromotion_ShowHomeScreenPopup",
         {"false"}},
        {[] { demoClass::ShowFullScreenAd(); }, "ShowFullScreenAd", {}},
        {[] { demoClass::My_LanguageCodeIs(10); }, "My_LanguageCodeIs", {"10"}},
        {[] { demoClass::My_LanguageCodeIs(54); }, "My_LanguageCodeIs", {"54"}},
        {[] { demoClass::Open_Share_Sheet(); }, "Open_Share_Sheet", {"Image_Save.png"}},
        {[] { demoClass::printImage(); }, "printImage", {"Image_Save.png"}},
        {[] { demoClass::getInstance(); }, "getInstance", {}},
    };
    for (const Case& c : cases) {
        host->calls.clear();
        c.call();
        // Stops the test on a wrong count, as the next lines read calls[0].
        ASSERT_EQ(host->calls.size(), 1u) << c.name;
        EXPECT_EQ(host->calls[0].name, c.name);
        EXPECT_EQ(host->calls[0].args, c.args) << c.name;
    }

    // A host without the method, or no host at all: a no-op, and nothing logged.
    for (const Case& c : cases) host->missing.push_back(c.name);
    host->calls.clear();
    // Cleared once for both passes: neither the host without methods nor the absent host may add a
    // line.
    engine::Log::instance().clear();
    for (const Case& c : cases) c.call();
    EXPECT_TRUE(host->calls.empty());
    engine::services().host.reset();
    for (const Case& c : cases) c.call();
    EXPECT_TRUE(engine::Log::instance().lines().empty());
}

// First the working service, then two ways of lacking it, which must produce the same log.
TEST_F(ShellHostBridge, AnalyticsScreensAndMissingMethods) {
    GoogleAnalytics::setTrackerWithTrackingId("UA-00000000-0");
    EXPECT_TRUE(analytics->trackerSet);
    GoogleAnalytics::sendScreen("AbcWimbrova_SVL_LevelScreen");
    ASSERT_EQ(analytics->screens.size(), 1u);
    EXPECT_EQ(analytics->screens[0].name, "AbcWimbrova_SVL_LevelScreen");
    EXPECT_FALSE(engine::Log::instance().contains("Failed to find"));

    for (bool noService : {true, false}) {
        SCOPED_TRACE(noService ? "no analytics at all" : "analytics without the methods");
        engine::Log::instance().clear();
        // The else arm is a single statement: the comma operator joins putting the recorder back
        // and marking it as lacking its methods.
        if (noService)
            engine::services().analytics.reset();
        else
            engine::services().analytics = analytics, analytics->lacksService = true;
        GoogleAnalytics::setTrackerWithTrackingId("UA-00000000-0");
        GoogleAnalytics::sendScreen("AbcWimbrova_MainScreen");
        const auto& lines = engine::Log::instance().lines();
        // One line comes from setting the tracker and two from sendScreen(), which logs that it
        // was called before it reports the missing method.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_NE(lines[0].find("Failed to find static method of setTrackerWithTrackingId"),
                  std::string::npos);
        EXPECT_NE(lines[1].find("called"), std::string::npos);
        EXPECT_NE(lines[2].find("Failed to find static method of sendScreen"), std::string::npos);
        // The tracking id was passed in above but must not show up in the log.
        for (auto& l : lines) EXPECT_EQ(l.find("UA-00000000-0"), std::string::npos);
    }
}

}  // namespace
