/*
 * Runs the app's start-up and checks what it leaves behind: first-run defaults or restored
 * switches, the long-phone shift, the language number and the first two scenes. Start-up reads the
 * store, so a test fills the store first and calls startUp() afterwards; the splash then gives way
 * to the title screen after half a second of stepped frames. Tests that start several times in a
 * loop reset the director and the globals each round, because these outlive a start. The last
 * tests cover the registry that sets globals by name.
 */
#include <fstream>
#include <sstream>

#include "app/languages.h"
#include "app/scene_frame.h"
#include "app/startup/app_delegate.h"
#include "engine/registries.h"
#include "screens/svl_level_screen.h"
#include "tests/app/app_fixture.h"

namespace {

const char* const kBoolSwitches[] = {"hideAnim",   "hideHint",  "hideAlpha", "hideAnim1", "hideHint1",
                                     "hideAlpha1", "hideAnim2", "hideHint2", "hideAlpha2"};
const char* const kIntSwitches[] = {"tapSetting", "tapSetting1", "tapSetting2"};

using ShellStartUp = ShellFixture;

TEST_F(ShellStartUp, FirstRunWritesFlushedDefaultsAndRunsEverySubActivity) {
    useStoreFile();
    unsigned flushesBefore = engine::store().flushCount();
    startUp();

    // What a later process finds on disk.
    engine::store().open(storePath());
    // isFirstTime is true once the defaults have been written; a start that finds it true restores
    // the switches instead.
    EXPECT_TRUE(engine::store().getBool("isFirstTime"));
    for (const char* k : kBoolSwitches) {
        ASSERT_TRUE(engine::store().has(k)) << k;
        // A getter's false does not by itself show that the key was written, so presence and
        // stored type are checked first.
        EXPECT_TRUE(std::holds_alternative<bool>(engine::store().values().at(k))) << k;
        EXPECT_FALSE(engine::store().getBool(k)) << k;
    }
    for (const char* k : kIntSwitches) {
        ASSERT_TRUE(engine::store().has(k)) << k;
        EXPECT_TRUE(std::holds_alternative<int>(engine::store().values().at(k))) << k;
        EXPECT_EQ(engine::store().getInt(k), 0) << k;
    }
    // Nine boolean and three integer switches make 12: a start that wrote them all and flushed
    // once at the end would fail here.
    EXPECT_GE(engine::store().flushCount() - flushesBefore, 12u);
    EXPECT_FALSE(hideAlpha1 || hideHint1 || hideAnim1 || hideAlpha2 || hideHint2 || hideAnim2 || hideAlpha ||
                 hideHint || hideAnim);
    EXPECT_EQ(tapSetting + tapSetting1 + tapSetting2, 0);
}

TEST_F(ShellStartUp, SecondStartRestoresChangedSwitchesBeforeAnySceneIsBuilt) {
    auto& st = engine::store();
    st.setBool("isFirstTime", true);
    for (const char* k : kBoolSwitches) st.setBool(k, false);
    for (const char* k : kIntSwitches) st.setInt(k, 0);
    // The changes are spread over the names with no digit, 1 and 2, so that a value restored into
    // the wrong global shows up.
    st.setBool("hideAnim1", true);
    st.setBool("hideHint2", true);
    st.setBool("hideAlpha2", true);
    st.setBool("hideAlpha", true);
    st.setInt("tapSetting1", 1);
    st.setInt("tapSetting2", 2);
    st.setInt("tapSetting", 1);

    startUp();
    // Only the splash has been built so far, and it reads none of them.
    EXPECT_EQ(sceneName(), "Splash_Screen");
    EXPECT_TRUE(hideAnim1);
    EXPECT_TRUE(hideHint2);
    EXPECT_TRUE(hideAlpha2);
    EXPECT_TRUE(hideAlpha);
    EXPECT_FALSE(hideHint1);
    EXPECT_FALSE(hideAnim);
    EXPECT_EQ(tapSetting1, 1);
    EXPECT_EQ(tapSetting2, 2);
    EXPECT_EQ(tapSetting, 1);
    // Nothing was rewritten.
    EXPECT_TRUE(st.getBool("hideAnim1"));
    EXPECT_EQ(st.getInt("tapSetting2"), 2);
}

TEST_F(ShellStartUp, CorruptStoreStartsFromFirstRunDefaultsAndKeepsTheBadFileAside) {
    {
        std::ofstream f(storePath());
        f << "{ \"isFirstTime\": tru";  // cut off mid-write
    }
    // Opened after the broken text has been written, so that the store meets it while loading.
    useStoreFile();
    startUp();
    EXPECT_TRUE(engine::store().getBool("isFirstTime"));
    EXPECT_FALSE(engine::store().getBool("hideAnim1"));
    EXPECT_TRUE(engine::store().has("tapSetting2"));

    bool keptAside = false;
    for (auto& e : std::filesystem::directory_iterator(dir_ / "data")) {
        // The name of the kept copy is left open: a file other than the store's own counts if its
        // bytes equal the broken text.
        if (e.path().string() == storePath()) continue;
        std::ifstream f(e.path());
        std::stringstream ss;
        ss << f.rdbuf();
        if (ss.str() == "{ \"isFirstTime\": tru") keptAside = true;
    }
    EXPECT_TRUE(keptAside);
}

// A picture save killed half way left its temporary file: the next start removes it, and only it.
TEST_F(ShellStartUp, StartRemovesTheLeftoverOfAKilledPictureSave) {
    const auto data = dir_ / "data";
    // The temporary stream closes at the end of its statement, so the file is complete on disk
    // before start-up.
    std::ofstream(data / "Image_Save.png.saving") << "half a picture";
    std::ofstream(data / "Image_Save.png") << "the last picture";
    startUp();
    EXPECT_FALSE(std::filesystem::exists(data / "Image_Save.png.saving"));
    EXPECT_TRUE(std::filesystem::exists(data / "Image_Save.png"));
}

// The expected shift is 44 along the window's long side and 0 along the other: 568 x 320 gives
// width 44, 320 x 568 gives height 44. A size that is not a long phone's gives 0 for both.
struct WindowCase {
    float w, h;
    bool longPhone;
    int width, height;
};

TEST_F(ShellStartUp, LongPhoneTableBothOrientationsAndNearMisses) {
    // Sizes match as exact pairs: 1136.5 x 640 and 1138 x 640 are refused, and so is 1334 x 1334,
    // though 1334 is a side of an accepted pair.
    const WindowCase cases[] = {
        {568, 320, true, 44, 0},     {1136, 640, true, 44, 0},  {1334, 750, true, 44, 0},
        {2208, 1242, true, 44, 0},   {320, 568, true, 0, 44},   {640, 1136, true, 0, 44},
        {750, 1334, true, 0, 44},    {1242, 2208, true, 0, 44}, {1138, 640, false, 0, 0},
        {1136, 641, false, 0, 0},    {567, 320, false, 0, 0},   {2208, 1241, false, 0, 0},
        {1136.5f, 640, false, 0, 0}, {640, 1138, false, 0, 0},  {1334, 1334, false, 0, 0},
        {1024, 768, false, 0, 0},    {1280, 800, false, 0, 0},  {2048, 1536, false, 0, 0},
        {768, 1024, false, 0, 0},    {750, 750, false, 0, 0},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h);
        engine::Director::reset();
        resetGlobals();
        engine::store().openInMemory();
        startUp({c.w, c.h});
        EXPECT_EQ(isIphone5, c.longPhone);
        EXPECT_EQ(I5_Width, c.width);
        EXPECT_EQ(I5_Height, c.height);
        // The design size stays 1024 x 768 in portrait windows too, so both position factors are
        // 1.
        EXPECT_EQ(My_ScreenSize, engine::Size(1024, 768));
        EXPECT_EQ(engine::director().designSize(), engine::Size(1024, 768));
        EXPECT_FLOAT_EQ(POSX(), 1.0f);
        EXPECT_FLOAT_EQ(POSY(), 1.0f);
    }
}

struct LanguageCase {
    // When true, savedId is used as it is; when false, it is ignored and the device language
    // decides.
    bool saved;
    int savedId;
    const char* device;
    int startId;  // LanguageID right after start-up, and what the host is told first
    int titleId;  // after the title screen's set-up
};

TEST_F(ShellStartUp, LanguageStartValueFromSavedChoiceOrDeviceIndex) {
    // Without a saved choice, start-up stores the index in the device list and the title screen
    // turns it into a language number: "fr" is 19, then 1. "xx" gets the index of "en", 13, and
    // then 10. A saved 42 is kept by both, although it lies outside the eleven languages, and in
    // the last row the saved 7 is ignored.
    const LanguageCase cases[] = {
        {true, 3, "fr", 3, 3},    {true, 0, "en", 0, 0},    {true, 42, "de", 42, 42},
        {false, 0, "fr", 19, 1},  {false, 0, "zh", 54, 0},  {false, 0, "hr", 22, 10},
        {false, 0, "xx", 13, 10}, {false, 0, "en", 13, 10}, {false, 7, "de", 10, 2},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.saved << " " << c.savedId << " " << c.device);
        engine::Director::reset();
        resetGlobals();
        // Cleared so that the counts of 1 after start-up and 2 after the title screen hold for
        // this round alone.
        host->calls.clear();
        engine::store().openInMemory();
        engine::store().setBool("IsLocalAppLanguage", c.saved);
        engine::store().setInt("MyMultiLanguageID", c.savedId);
        engine::services().deviceLanguage = c.device;
        startUp();
        EXPECT_EQ(LanguageID, c.startId);
        auto told = hostCalls("My_LanguageCodeIs");
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].args, std::vector<std::string>{std::to_string(c.startId)});
        // The stored value is left as it was.
        EXPECT_EQ(engine::store().getInt("MyMultiLanguageID"), c.savedId);

        stepSeconds(0.5);
        ASSERT_EQ(sceneName(), "MainScreen");
        EXPECT_EQ(LanguageID, c.titleId);
        told = hostCalls("My_LanguageCodeIs");
        ASSERT_EQ(told.size(), 2u);
        EXPECT_EQ(told[1].args, std::vector<std::string>{std::to_string(c.titleId)});
    }
}

TEST_F(ShellStartUp, DeviceLanguageListAndMappingToLanguageNumbers) {
    // The position in this list is the index the app uses, so inserting a code would shift the
    // ones after it. A list shorter than kDeviceLanguageCount would leave null pointers at its
    // end.
    const char* const codes[kDeviceLanguageCount] = {
        "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en",
        "eo", "es", "et", "fa", "fi", "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka",
        "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl", "pt", "px", "ro", "ru",
        "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};
    for (int i = 0; i < kDeviceLanguageCount; ++i) {
        EXPECT_STREQ(deviceLanguageCode(i), codes[i]);
        EXPECT_EQ(deviceLanguageIndex(codes[i]), i) << codes[i];
    }
    // The fallback is 13, the index of "en", so a near form such as "en-US" and a stranger such as
    // "zz" both read as English.
    for (const char* unknown : {"xx", "", "EN", "en-US", "e", "zz"})
        EXPECT_EQ(deviceLanguageIndex(unknown), 13);

    const std::pair<const char*, int> mapped[] = {{"zh", 0}, {"fr", 1}, {"de", 2}, {"es", 3},
                                                  {"ru", 4}, {"ko", 5}, {"ja", 6}, {"nl", 7},
                                                  {"ar", 8}, {"hi", 9}, {"en", 10}};
    int mappedCount = 0;
    for (int i = 0; i < kDeviceLanguageCount; ++i) {
        int n = languageNumberForDeviceIndex(i);
        bool special = false;
        // English is left out here because 10 is also the number given to languages without one of
        // their own; it goes through the check for the rest. Ten codes remain, which mappedCount
        // confirms.
        for (auto& [code, number] : mapped)
            if (std::string(code) == codes[i] && number != 10) {
                EXPECT_EQ(n, number) << code;
                special = true;
                ++mappedCount;
            }
        if (!special) {
            EXPECT_EQ(n, 10) << codes[i];
        }
    }
    EXPECT_EQ(mappedCount, 10);
}

TEST_F(ShellStartUp, SplashHandsOverToTheTitleAtHalfASecondWithoutATransition) {
    startUp();
    EXPECT_EQ(sceneName(), "Splash_Screen");
    EXPECT_FALSE(isMainScreen);
    EXPECT_DOUBLE_EQ(engine::director().animationInterval(), 1.0 / 60);
    EXPECT_FALSE(engine::director().displayStats());
    ASSERT_FALSE(host->calls.empty());
    EXPECT_EQ(host->calls.front().name, "My_LanguageCodeIs");
    EXPECT_TRUE(analytics->trackerSet);

    bool sawTransition = false;
    // At 60 frames a second, half a second is 30 frames: the splash holds for 29 and the title
    // screen is there after the 30th.
    for (int i = 0; i < 29; ++i) {
        stepFrames(1);
        sawTransition |= engine::director().isTransitionRunning();
        EXPECT_EQ(sceneName(), "Splash_Screen") << "frame " << i;
    }
    stepFrames(1);
    sawTransition |= engine::director().isTransitionRunning();
    EXPECT_EQ(sceneName(), "MainScreen");
    EXPECT_FALSE(sawTransition);
    EXPECT_TRUE(isMainScreen);
    ASSERT_EQ(analytics->screens.size(), 1u);
    EXPECT_EQ(analytics->screens[0].name, "AbcWimbrova_MainScreen");
    // The tracking identifier is a setting and never reaches the log.
    for (const std::string& line : engine::Log::instance().lines())
        EXPECT_EQ(line.find(engine::services().analyticsTrackingId), std::string::npos) << line;
}

TEST_F(ShellStartUp, PauseResumeAndALostDrawingContext) {
    startUp();
    stepSeconds(0.5);
    engine::Node* title = mainLayer();
    ASSERT_NE(title, nullptr);
    // Taken before the pause: the unchanged count at the end shows that pausing, resuming and the
    // new context send the host nothing.
    std::size_t callsBefore = host->calls.size();

    app->applicationDidEnterBackground();
    double t = engine::director().time();
    // Frames are still stepped in the background, but the director's clock stands still.
    stepFrames(10);
    EXPECT_EQ(engine::director().time(), t);
    bool pausedMusic = false, pausedEffects = false;
    for (auto& c : engine::audio().calls()) {
        pausedMusic |= c.op == "music-pause";
        pausedEffects |= c.op == "pause-all";
    }
    EXPECT_TRUE(pausedMusic);
    EXPECT_TRUE(pausedEffects);

    app->applicationWillEnterForeground();
    stepFrames(1);
    EXPECT_GT(engine::director().time(), t);
    bool resumed = false;
    for (auto& c : engine::audio().calls()) resumed |= c.op == "resume-all";
    EXPECT_TRUE(resumed);

    int foreground = 0;
    // Added after the return to the foreground, so the single event counted belongs to
    // contextRecreated().
    engine::director().notifications().addObserver("event_come_to_foreground",
                                                   [&](const std::string&) { ++foreground; });
    app->contextRecreated();
    stepFrames(1);
    EXPECT_EQ(foreground, 1);
    // The same object as before: the running screen is kept, not rebuilt.
    EXPECT_EQ(mainLayer(), title);
    EXPECT_EQ(host->calls.size(), callsBefore);
}

TEST_F(ShellStartUp, GlobalsAreRegisteredForTheDumpAndSet) {
    startUp();
    auto& all = engine::GlobalRegistry::instance().all();
    for (const char* name :
         {"Which_level", "Phase_2_Which_Level", "Which_Number", "LanguageID", "ScalePixels",
          "IsScaleWithAnimation", "isIphone5", "I5_Width", "hideAnim1", "tapSetting2",
          "sharing_time_hidebutton", "LevelNo_memory", "view", "My_ScreenSize.width"})
        EXPECT_TRUE(all.count(name)) << name;
    EXPECT_TRUE(engine::GlobalRegistry::instance().set("Which_level", "2"));
    EXPECT_EQ(Which_level, 2);
    EXPECT_TRUE(engine::SceneRegistry::instance().has("MainScreen"));
    EXPECT_TRUE(engine::SceneRegistry::instance().has("Splash_Screen"));
}

// `set` keeps a numeric global within what the game gives it, so that no layout sum overflows
// and no sub-activity counter escapes the switches' guard.
TEST_F(ShellStartUp, SetClampsNumericGlobalsToTheirRange) {
    startUp({1136, 640});
    struct Case {
        const char *name, *value;
        int* global;
        int held;
    };
    // Values outside the range are accepted and held at the nearest limit, 0 or 44 for the shifts
    // and 0 or 2 for the tap settings: "3" becomes 2, "-1" becomes 0. I5_Height can reach 44
    // although a landscape start gives it 0.
    const Case cases[] = {
        {"I5_Width", "2147483647", &I5_Width, 44}, {"I5_Width", "-2147483648", &I5_Width, 0},
        {"I5_Width", "20", &I5_Width, 20},         {"I5_Height", "1000", &I5_Height, 44},
        {"tapSetting", "-1", &tapSetting, 0},      {"tapSetting1", "3", &tapSetting1, 2},
        {"tapSetting2", "2", &tapSetting2, 2},     {"tapSetting2", "-2147483648", &tapSetting2, 0},
    };
    auto& g = engine::GlobalRegistry::instance();
    for (const Case& c : cases) {
        EXPECT_TRUE(g.set(c.name, c.value)) << c.name << " " << c.value;
        EXPECT_EQ(*c.global, c.held) << c.name << " " << c.value;
    }
    EXPECT_FALSE(g.set("I5_Width", "99999999999"));  // still refused: not an int

    // Set before the screen is built, since the layout takes I5_Width in. Held at 44, it gives 850
    // + 44 = 894 and 45 - 44 = 1; 850 plus the number sent would overflow an int.
    ASSERT_TRUE(g.set("I5_Width", "2147483647"));
    engine::director().replaceScene(SVL_LevelScreen::scene());
    stepFrames(1);
    auto* chooser = dynamic_cast<SVL_LevelScreen*>(mainLayer());
    ASSERT_NE(chooser, nullptr);
    EXPECT_FLOAT_EQ(chooser->positionX(), 44);
    EXPECT_FLOAT_EQ(chooser->languageMenu->positionX(), (850 + 44) * POSX());
    EXPECT_FLOAT_EQ(chooser->homeMenu->positionX(), (45 - 44) * POSX());
}

}  // namespace
