// The three activity-settings screens: switching sub-activities off and on, the refusal of the
// last one, what the store holds after every tap, the title, and the way back.
#include <climits>
#include <fstream>
#include <functional>
#include <set>

#include "app/startup/app_delegate.h"
#include "app/startup/scene_list.h"
#include "screens/phase1_setting_screen.h"
#include "screens/phase2_setting_screen.h"
#include "screens/setting_screen.h"
#include "tests/app/app_fixture.h"

namespace {

using namespace engine;

// One settings screen with the globals it changes and the keys it stores them under. A true flag
// means the sub-activity is switched off and its cross is shown.
struct Screen {
    const char* name;
    std::function<Ptr<Scene>()> make;
    bool *alpha, *anim, *hint;
    // How many of the three sub-activities are off; 2 is the most the switches allow, so that one
    // is left to play.
    int* count;
    const char *alphaKey, *animKey, *hintKey, *countKey;
    // Whether the alpha cross wobbles when it appears; the other two crosses do so on all three
    // screens.
    bool alphaJelly;
    const char* chooser;
    const char* analytics;
    bool hidesPromotion;
};

// Some tests pick a screen by index, and the title test by language number modulo 3, so the order
// and the number of rows matter.
const Screen kScreens[] = {
    {"phase1_setting_screen", [] { return phase1_setting_screen::scene(); }, &hideAlpha1, &hideAnim1,
     &hideHint1, &tapSetting1, "hideAlpha1", "hideAnim1", "hideHint1", "tapSetting1", true, "phase1_redirect",
     "AbcWimbrova_phase1_setting_screen", true},
    {"phase2_setting_screen", [] { return phase2_setting_screen::scene(); }, &hideAlpha2, &hideAnim2,
     &hideHint2, &tapSetting2, "hideAlpha2", "hideAnim2", "hideHint2", "tapSetting2", false,
     "Phase2_Redirect", "AbcWimbrova_phase2_setting_screen", false},
    {"SettingScreen", [] { return SettingScreen::scene(); }, &hideAlpha, &hideAnim, &hideHint, &tapSetting,
     "hideAlpha", "hideAnim", "hideHint", "tapSetting", true, "phase3_screen", "AbcWimbrova_SettingScreen",
     false},
};

// Both texts serve as keys into the text file and, through writeTexts(), as the beginning of what
// is shown.
constexpr const char* kRefusal = "Please Choose atleast 1 activity to play";
constexpr const char* kRefusalTitle = "Choose an activity";

// Gives the tests a text file of their own, clean restarts between table rows, and counts of
// sounds and stored keys.
class SettingsScreens : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        My_ScreenSize = Size(1024, 768);
        registerScenes();
        writeTexts();
    }

    // Each text reads "<key>@<language>" so that a test sees both.
    void writeTexts() {
        std::ofstream f(assetsDir() + "/MultiLanguage.plist");
        f << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
        for (const char* key : {kRefusal, kRefusalTitle, ActivitySettingsLayer::kTitleKey}) {
            f << "<key>" << key << "</key><array>";
            // Eleven texts, for language numbers 0 to 10; language 3 then reads as the key
            // followed by "@3".
            for (int i = 0; i < 11; ++i) f << "<string>" << key << "@" << i << "</string>";
            f << "</array>\n";
        }
        f << "</dict></plist>\n";
    }

    // A clean start for the next row of a table: engine, store and globals as new.
    void restart() {
        // The screen size is set again after the globals are reset, as in SetUp(), so a restarted
        // row begins under the same conditions as the first.
        Director::reset();
        store().openInMemory();
        resetGlobals();
        My_ScreenSize = Size(1024, 768);
    }

    // Gives null if the main layer is not one of the settings screens.
    ActivitySettingsLayer* open(const Screen& s) {
        director().runWithScene(s.make());
        stepFrames(1);
        return dynamic_cast<ActivitySettingsLayer*>(mainLayer());
    }
    void tap(Vec2 design) { tapDesign(design); }
    static int effects(const std::string& file) {
        int n = 0;
        for (auto& c : audio().calls())
            if (c.op == "effect" && c.file == file) n++;
        return n;
    }
    // Names only, without values, so a set comparison reveals both a missing key and an extra one.
    static std::set<std::string> storeKeys() {
        std::set<std::string> out;
        for (auto& [k, v] : store().values()) out.insert(k);
        return out;
    }
};

// Runs one sequence of taps on all three screens and after each tap compares globals, crosses,
// store, messages, sounds and log.
TEST_F(SettingsScreens, TapSequenceKeepsOneSubActivityOnAndTheStoreInStep) {
    enum Switch { Alpha, Anim, Hint };
    // The tapped switch and the state expected after the tap, with true meaning switched off.
    struct Step {
        Switch tap;
        bool alpha, anim, hint;
        int count;
        bool refused;
    };
    // The count follows the flags: alpha and hint off make 2, so turning anim off is refused and
    // nothing changes. Turning alpha back on gives 1, which makes room for anim. The later steps
    // go down to 0 and up again.
    const Step steps[] = {
        {Alpha, true, false, false, 1, false}, {Hint, true, false, true, 2, false},
        {Anim, true, false, true, 2, true},    {Alpha, false, false, true, 1, false},
        {Anim, false, true, true, 2, false},   {Alpha, false, true, true, 2, true},
        {Hint, false, true, false, 1, false},  {Anim, false, false, false, 0, false},
        {Hint, false, false, true, 1, false},
    };
    // Indexed by the Switch values, so both must keep the same order.
    const Vec2 points[] = {ActivitySettingsLayer::kAlphaPoint, ActivitySettingsLayer::kAnimPoint,
                           ActivitySettingsLayer::kHintPoint};
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        restart();
        messages->shown.clear();
        audio().reset();
        ActivitySettingsLayer* layer = open(s);
        ASSERT_NE(layer, nullptr);
        // The set-up writes the screen's four keys and nothing else.
        EXPECT_EQ(storeKeys(), (std::set<std::string>{s.alphaKey, s.animKey, s.hintKey, s.countKey}));
        int refusals = 0, sounds = 0;
        for (const Step& st : steps) {
            SCOPED_TRACE(static_cast<int>(&st - steps));
            tap(points[st.tap]);
            // A tap either shows the message or plays the sound, so one of the two totals grows by
            // one.
            refusals += st.refused;
            sounds += !st.refused;
            EXPECT_EQ(*s.alpha, st.alpha);
            EXPECT_EQ(*s.anim, st.anim);
            EXPECT_EQ(*s.hint, st.hint);
            EXPECT_EQ(*s.count, st.count);
            EXPECT_EQ(layer->alphaCross->isVisible(), st.alpha);
            EXPECT_EQ(layer->animCross->isVisible(), st.anim);
            EXPECT_EQ(layer->hintCross->isVisible(), st.hint);
            // The fallback is the opposite of the expected value, so a key missing from the store
            // fails instead of passing by chance.
            EXPECT_EQ(store().getBool(s.alphaKey, !st.alpha), st.alpha);
            EXPECT_EQ(store().getBool(s.animKey, !st.anim), st.anim);
            EXPECT_EQ(store().getBool(s.hintKey, !st.hint), st.hint);
            EXPECT_EQ(store().getInt(s.countKey, -1), st.count);
            EXPECT_EQ(static_cast<int>(messages->shown.size()), refusals);
            EXPECT_EQ(effects("tap button.mp3"), sounds);
            // The count is logged after every switch tap, refused or not, then the touch point.
            auto& lines = Log::instance().lines();
            ASSERT_GE(lines.size(), 2u);
            EXPECT_EQ(lines[lines.size() - 2], format("%d", st.count));
        }
        // Tapping changes values under the same four keys and adds none.
        EXPECT_EQ(storeKeys(), (std::set<std::string>{s.alphaKey, s.animKey, s.hintKey, s.countKey}));
        EXPECT_TRUE(layer->isTouchEnabled());
    }
}

// Starts with two sub-activities off, so the first tap on the third is already refused. The flags
// and the counter are set together because the refusal goes by the counter.
TEST_F(SettingsScreens, RefusalIsTheLocalisedMessageBox) {
    LanguageID = 3;
    hideAlpha2 = hideAnim2 = true;
    tapSetting2 = 2;
    ActivitySettingsLayer* layer = open(kScreens[1]);
    tap(ActivitySettingsLayer::kHintPoint);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].name, std::string(kRefusalTitle) + "@3");
    EXPECT_EQ(messages->shown[0].args, std::vector<std::string>{std::string(kRefusal) + "@3"});
    EXPECT_FALSE(hideHint2);
    EXPECT_FALSE(layer->hintCross->isVisible());
}

TEST_F(SettingsScreens, CrossesShowWithAJellyExceptTheLowerCaseAlpha) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        Director::reset();
        resetGlobals();
        My_ScreenSize = Size(1024, 768);
        ActivitySettingsLayer* layer = open(s);
        tap(ActivitySettingsLayer::kAlphaPoint);
        // Looked at right after the tap, while a wobble would still be running; the second screen
        // in the table shows its alpha cross without one.
        EXPECT_EQ(layer->alphaCross->numberOfRunningActions() > 0, s.alphaJelly);
        tap(ActivitySettingsLayer::kAnimPoint);
        EXPECT_GT(layer->animCross->numberOfRunningActions(), 0u);
        stepSeconds(1);
        // The wobble must end at the normal size, or the cross would stay distorted.
        EXPECT_FLOAT_EQ(layer->animCross->scaleX(), 1.0f);
        EXPECT_FLOAT_EQ(layer->animCross->scaleY(), 1.0f);
    }
}

TEST_F(SettingsScreens, ReopeningShowsTheCrossesAndRewritesTheKeys) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        restart();
        analytics->screens.clear();
        host->calls.clear();
        *s.anim = true;
        *s.hint = true;
        *s.count = 2;
        // Cleared before opening, so the line about the initial count comes from this screen.
        Log::instance().clear();
        ActivitySettingsLayer* layer = open(s);
        EXPECT_FALSE(layer->alphaCross->isVisible());
        EXPECT_TRUE(layer->animCross->isVisible());
        EXPECT_TRUE(layer->hintCross->isVisible());
        // The fallback true makes a missing key fail here, which shows that even an unset switch
        // is written on opening.
        EXPECT_FALSE(store().getBool(s.alphaKey, true));
        EXPECT_TRUE(store().getBool(s.animKey));
        EXPECT_TRUE(store().getBool(s.hintKey));
        EXPECT_EQ(store().getInt(s.countKey), 2);
        EXPECT_TRUE(Log::instance().hasLine("tapSetting Init 2"));
        ASSERT_FALSE(analytics->screens.empty());
        EXPECT_EQ(analytics->screens.back().name, s.analytics);
        // The call is expected only from the screen whose row says so; on the other two its
        // presence is an error.
        EXPECT_EQ(hostCalls("ZYTPromotion_HideMoreButton").empty(), !s.hidesPromotion);
        EXPECT_EQ(layer->backButton->position(), Vec2(1e8f, 1e8f));
    }
}

TEST_F(SettingsScreens, OutOfRangeCountChangesNothingAndShowsNothing) {
    // 3 is one more than the switches can reach. With such a counter a tap neither switches, nor
    // plays the sound, nor shows the refusal.
    tapSetting = 3;
    ActivitySettingsLayer* layer = open(kScreens[2]);
    tap(ActivitySettingsLayer::kAlphaPoint);
    tap(ActivitySettingsLayer::kAnimPoint);
    EXPECT_FALSE(hideAlpha);
    EXPECT_FALSE(hideAnim);
    EXPECT_EQ(tapSetting, 3);
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_FALSE(layer->alphaCross->isVisible());
    EXPECT_EQ(effects("tap button.mp3"), 0);
}

// A counter read back from the store is clamped to what the switches can mean: a negative one
// would let all three sub-activities go off, a large one would lock every switch.
TEST_F(SettingsScreens, StoredCountsOutOfRangeAreClampedOnReadAndTheLastSubActivityStaysOn) {
    // Pairs of stored and restored value: whatever is below 0 becomes 0, and 7 becomes 2.
    const std::pair<int, int> counts[] = {{-3, 0}, {INT_MIN, 0}, {7, 2}};
    for (const Screen& s : kScreens) {
        for (auto [stored, read] : counts) {
            SCOPED_TRACE(std::string(s.name) + " " + std::to_string(stored));
            restart();
            messages->shown.clear();
            store().setBool("isFirstTime", true);
            store().setInt(s.countKey, stored);
            restoreSwitches();
            EXPECT_EQ(*s.count, read);
            if (read == 2) *s.anim = *s.hint = true;  // a consistent pair of switches
            ActivitySettingsLayer* layer = open(s);
            EXPECT_EQ(store().getInt(s.countKey), read);
            // From 0, alpha and anim go off and hint is refused at 2. From 2, with anim and hint
            // off, alpha is refused and the other two come back on. Either way one sub-activity
            // stays on.
            for (Vec2 p : {ActivitySettingsLayer::kAlphaPoint, ActivitySettingsLayer::kAnimPoint,
                           ActivitySettingsLayer::kHintPoint})
                tap(p);
            EXPECT_FALSE(*s.alpha && *s.anim && *s.hint);
            EXPECT_GE(*s.count, 0);
            EXPECT_LE(*s.count, 2);
            EXPECT_EQ(store().getInt(s.countKey), *s.count);
            EXPECT_EQ(layer->alphaCross->isVisible(), *s.alpha);
        }
    }
}

TEST_F(SettingsScreens, TouchEndWritesTheCountBack) {
    open(kScreens[0]);
    // Changes the store behind the screen's back while the global is still 0. The tap hits no
    // switch, so the 0 read afterwards was written by the end of the touch.
    store().setInt("tapSetting1", 9);
    tap(Vec2(60, 700));
    EXPECT_EQ(store().getInt("tapSetting1"), 0);
    EXPECT_TRUE(Log::instance().contains("ccp(POSX*60,POSY*700)"));
}

TEST_F(SettingsScreens, TitleIsLocalisedAndSmallerOutsideEnglish) {
    // Language 10 gets the size of 30, the others 22. Modulo 3 the numbers give 1, 0, 1, 2 and 0,
    // so all three screens are opened.
    const std::pair<int, float> cases[] = {{10, 30}, {0, 22}, {1, 22}, {8, 22}, {9, 22}};
    for (auto [language, size] : cases) {
        SCOPED_TRACE(language);
        Director::reset();
        LanguageID = language;
        ActivitySettingsLayer* layer = open(kScreens[language % 3]);
        EXPECT_FLOAT_EQ(layer->title->fontSize(), size);
        EXPECT_EQ(layer->title->string(),
                  std::string(ActivitySettingsLayer::kTitleKey) + "@" + std::to_string(language));
        EXPECT_EQ(layer->title->fontName(), "Myriad Pro");
        EXPECT_EQ(layer->title->position(), Vec2(513, 632));
        EXPECT_EQ(layer->title->zOrder(), 0);
    }
}

// The back key is ignored 2.9 s after opening and works at 3.1 s, leading each screen to its own
// chooser.
TEST_F(SettingsScreens, BackKeyWakesAfterThreeSecondsAndReturnsToTheChooser) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        Director::reset();
        open(s);
        stepSeconds(2.9);
        director().dispatchBackKey();
        stepFrames(1);
        // One frame after the early key press the settings screen must still be the one running.
        EXPECT_EQ(sceneName(), s.name);
        stepSeconds(0.2);
        director().dispatchBackKey();
        EXPECT_EQ(sceneName(), s.chooser);
        auto* t = director().runningTransition();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->transitionName(), "CCTransitionRoundFade");
    }
}

}  // namespace
