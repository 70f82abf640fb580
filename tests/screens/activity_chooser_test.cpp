// The activity chooser: the tiles' entry, when touch, the back key and the language button
// wake, what each tile opens, the memory-game resets, and the home and language buttons.
#include <cmath>
#include <sstream>

#include "app/startup/scene_list.h"
#include "effects/particle_setup.h"
#include "engine/menu.h"
#include "hosts/headless_player.h"
#include "minigames/memory/memory_game.h"
#include "screens/language_popup.h"
#include "screens/svl_level_screen.h"
#include "tests/app/app_fixture.h"
#include "tests/hosts/test_script.h"
#include "tracing/upper/upper.h"

namespace {

using namespace engine;

// Runs the activity chooser scene on a stepped clock and compares what it does with recorded host,
// audio and analytics calls, the scene that follows and a few app globals. A test calls open() for
// a new director and empty host and audio records, steps time past the delay it is interested in,
// then sends taps or the back key and reads the result. The clock decides the outcome: layer touch
// comes on about 2 s after the scene starts, the back key and the language menu about 3 s. Globals
// that shape the layout have to be set before open().
class ActivityChooser : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        My_ScreenSize = Size(1024, 768);
        registerScenes();
    }
    // The records are cleared before the scene runs, so the first entries a test sees are the
    // chooser's own entry calls. The result is null when the running layer is of another type.
    SVL_LevelScreen* open() {
        Director::reset();
        audio().reset();
        host->calls.clear();
        director().runWithScene(SVL_LevelScreen::scene());
        return dynamic_cast<SVL_LevelScreen*>(mainLayer());
    }
    // Advances to an absolute time since the set-up.
    void until(double t) {
        while (director().time() + 1e-9 < t) stepFrames(1);
    }
    // Design y grows upward and window y downward, so y is mirrored in the 768 height: design (45,
    // 720) becomes window (45, 48).
    static Vec2 windowPoint(Vec2 design) { return {design.x, 768 - design.y}; }
    // Press and release go out with no frame between them, and one frame runs afterwards. A moving
    // tile has therefore moved on by the time this returns, so callers read its position first.
    void tapAt(Vec2 design) {
        director().dispatchTouch(TouchPhase::Began, 1, windowPoint(design));
        director().dispatchTouch(TouchPhase::Ended, 1, windowPoint(design));
        stepFrames(1);
    }
    // An empty string stands for no running transition, so a comparison with a name fails cleanly
    // instead of reading through null.
    std::string transitionName() const {
        auto* t = director().runningTransition();
        return t ? t->transitionName() : "";
    }
};

TEST_F(ActivityChooser, TilesFlyInByColumnsThenTouchBackKeyAndLanguageWake) {
    SVL_LevelScreen* s = open();
    ASSERT_NE(s, nullptr);
    // Every deadline below counts from here, because the entry delays start with the scene and not
    // with the test.
    const double t0 = director().time();

    ASSERT_FALSE(analytics->screens.empty());
    // open() does not clear the analytics record, so the newest entry is the one to compare. The
    // check above it matters, since back() on an empty vector is undefined.
    EXPECT_EQ(analytics->screens.back().name, "AbcWimbrova_SVL_LevelScreen");
    auto popups = hostCalls("ZYTPromotion_ShowHomeScreenPopup");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].args, std::vector<std::string>{"false"});
    EXPECT_EQ(hostCalls("ZYTPromotion_HideMoreButton").size(), 1u);
    const auto& calls = audio().calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].op, "music-stop");
    EXPECT_EQ(calls[1].op, "music");
    EXPECT_EQ(calls[1].file, "LEVEL SCREEN .mp3");
    EXPECT_TRUE(calls[1].loop);
    EXPECT_TRUE(islevelScreen);
    EXPECT_FALSE(isMainScreen);

    for (int i = 1; i <= 9; ++i) {
        Vec2 grid = SVL_LevelScreen::tilePoint(i);
        // Tiles wait 900 to the left of their grid point: column x values 250, 515 and 780 become
        // -650, -385 and -120, all beyond the left edge.
        EXPECT_EQ(s->tiles[i]->position(), Vec2(grid.x - 900, grid.y)) << i;
    }
    // Right column first, left column last; each flies for 1.0 s.
    const std::pair<int, double> starts[] = {{3, 0.5}, {6, 0.5}, {9, 0.5}, {2, 1.0}, {5, 1.0},
                                             {8, 1.0}, {1, 1.5}, {4, 1.5}, {7, 1.5}};
    // The last column starts at 1.5 s and flies for 1.0 s, so the whole grid stands at 2.5 s. The
    // landing check further down therefore waits until 2.55 s.
    for (auto [i, d] : starts) EXPECT_DOUBLE_EQ(SVL_LevelScreen::flyInDelay(i), d) << i;
    until(t0 + 0.49);
    EXPECT_FLOAT_EQ(s->tiles[3]->positionX(), 780 - 900);
    until(t0 + 1.0);
    // At 1.0 s the right column is half way through its flight, 450 short of x 780, and the
    // tolerance absorbs frame rounding. The middle column's delay ends at this same moment, so it
    // must still be at its start.
    EXPECT_NEAR(s->tiles[3]->positionX(), 780 - 450, 20);
    EXPECT_FLOAT_EQ(s->tiles[2]->positionX(), 515 - 900);
    EXPECT_FLOAT_EQ(s->tiles[1]->positionX(), 250 - 900);

    until(t0 + 1.98);
    // Samples at 1.98 and 2.02 s pin the change to 2 s, half a second before the left column
    // lands. The advertisement call must fall in the same gap.
    EXPECT_FALSE(s->isTouchEnabled());
    EXPECT_TRUE(hostCalls("ShowFullScreenAd").empty());
    until(t0 + 2.02);
    EXPECT_TRUE(s->isTouchEnabled());
    EXPECT_EQ(hostCalls("ShowFullScreenAd").size(), 1u);
    EXPECT_EQ(hostCalls("ZYTPromotion_ShowMoreButton").size(), 1u);

    until(t0 + 2.55);
    for (int i = 1; i <= 9; ++i) {
        Vec2 grid = SVL_LevelScreen::tilePoint(i);
        EXPECT_NEAR(s->tiles[i]->positionX(), grid.x, 0.01) << i;
        EXPECT_NEAR(s->tiles[i]->positionY(), grid.y, 0.01) << i;
    }

    until(t0 + 2.98);
    // The home menu is enabled while the back key and the language menu still sleep, so a child
    // can leave before the 3 s guard ends.
    EXPECT_FALSE(s->isKeypadEnabled());
    EXPECT_FALSE(s->languageMenu->isEnabled());
    EXPECT_TRUE(s->homeMenu->isEnabled());
    until(t0 + 3.02);
    EXPECT_TRUE(s->isKeypadEnabled());
    EXPECT_TRUE(s->languageMenu->isEnabled());
}

TEST_F(ActivityChooser, EachTileOpensItsActivityAndOnlyTheMemoryTilesResetTheirState) {
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        SVL_LevelScreen* s = open();
        stepSeconds(3.1);
        // These values differ from what a reset leaves, and they are set after open(), so a change
        // seen below comes from the tap and not from the entry. The 3.1 s wait also has the back
        // key on, which gives the later check that it is off a meaning.
        Memory_number_object_manage = true;
        Memory_lower_upper_manage = true;
        Number_MemoryGame_Done = 4;
        Vec2 at = s->tiles[i]->position();
        tapAt(at);

        EXPECT_EQ(sceneName(), SVL_LevelScreen::tileTarget(i));
        EXPECT_EQ(transitionName(), "CCTransitionRoundFade");
        EXPECT_FALSE(s->isTouchEnabled());
        EXPECT_FALSE(s->isKeypadEnabled());
        EXPECT_EQ(parti_lvl.get()->burstPoint, at);
        EXPECT_FALSE(parti_lvl.get()->isPhaseComplete);
        // The memory tiles reset before their game starts, so it starts with its intro, which
        // marks itself shown; the printable sheet and the song reset the same state in their own
        // set-ups.
        EXPECT_EQ(Memory_number_object_manage, i != 6 && i != 8);
        EXPECT_EQ(Memory_lower_upper_manage, i != 8);
        if (auto* game = dynamic_cast<MemoryGame*>(mainLayer())) {
            EXPECT_TRUE(i == 7 || i == 9);
            EXPECT_NE(game->curtain->position(), Vec2(10000, 10000));  // a first visit keeps its curtain
            EXPECT_EQ(game->cardCount(), 4);
        }
        // Tiles 6 to 9 bring the count of 4 back to 0, while tiles 1 to 5 must leave it alone.
        EXPECT_EQ(Number_MemoryGame_Done, i >= 6 ? 0 : 4);
        // The tap's jump plays on the outgoing scene.
        stepSeconds(0.25);
        EXPECT_GT(s->tiles[i]->numberOfRunningActions(), 0u);
        // The old layer is still read through its raw pointer here, which relies on the transition
        // holding the outgoing scene while it runs.
        EXPECT_GT(std::abs(s->tiles[i]->rotation()), 1.0f);
    }
}

TEST_F(ActivityChooser, EarlyTapFindsTheLeftTileWhereItIsFlying) {
    SVL_LevelScreen* s = open();
    stepSeconds(2.1);
    tapAt(SVL_LevelScreen::tilePoint(1));  // nothing there yet
    EXPECT_EQ(sceneName(), "SVL_LevelScreen");
    EXPECT_TRUE(s->isTouchEnabled());
    stepSeconds(0.2);
    Vec2 flying = s->tiles[1]->position();
    // Tile 1 left at 1.5 s and is about 0.8 s into its flight. Being more than 50 short of x 250
    // proves that the second tap follows the moving tile and not its landing point.
    EXPECT_LT(flying.x, 250 - 50);
    tapAt(flying);
    EXPECT_EQ(sceneName(), "phase1_redirect");
}

TEST_F(ActivityChooser, TapBeforeTwoSecondsReachesNoTile) {
    SVL_LevelScreen* s = open();
    stepSeconds(1.9);
    // Tile 3 landed at 1.5 s, so the tap does hit it, and only the layer's sleeping touch keeps
    // the scene from changing.
    tapAt(s->tiles[3]->position());
    EXPECT_EQ(sceneName(), "SVL_LevelScreen");
    EXPECT_EQ(director().runningTransition(), nullptr);
}

// Placeholder sizes: through entry, hops and bounces, no two tiles ever share a point, and
// once they have landed no tile reaches the home or language button (while the left column
// still flies in, the menus above it take the taps first).
TEST_F(ActivityChooser, TilesNeverOverlapWhileTheyMove) {
    SVL_LevelScreen* s = open();
    for (int f = 0; f < 60 * 40; ++f) {
        stepFrames(1);
        for (int a = 1; a <= 9; ++a) {
            Rect ra = s->tiles[a]->boundingBox();
            // Starting at a + 1 compares each of the 36 pairs once a frame. The assertion ends the
            // test at the first overlap, which keeps a lasting one from being reported in
            // thousands of frames.
            for (int b = a + 1; b <= 9; ++b)
                ASSERT_FALSE(ra.intersectsRect(s->tiles[b]->boundingBox()))
                    << "tiles " << a << " and " << b << " at " << director().time();
            if (director().time() > 2.5)
                for (MenuItem* m :
                     {static_cast<MenuItem*>(s->homeItem), static_cast<MenuItem*>(s->languageItem)}) {
                    Rect r = m->boundingBox();
                    Vec2 p = m->parent()->position();
                    // An item's box is relative to its menu while a tile's box is relative to the
                    // layer, so the menu's position is added before the two are compared.
                    Rect onLayer(r.origin.x + p.x, r.origin.y + p.y, r.size.width, r.size.height);
                    ASSERT_FALSE(ra.intersectsRect(onLayer)) << "tile " << a << " at " << director().time();
                }
        }
    }
}

TEST_F(ActivityChooser, HomeButtonWorksAtOnceAndLeadsToTheTitle) {
    SVL_LevelScreen* s = open();
    stepSeconds(0.5);
    tapAt(Vec2(45, 720));
    EXPECT_EQ(sceneName(), "MainScreen");
    EXPECT_EQ(transitionName(), "CCTransitionRoundFade");
    EXPECT_FALSE(s->isKeypadEnabled());
    int sounds = 0;
    for (auto& c : audio().calls()) sounds += c.op == "effect" && c.file == "Other button.mp3";
    EXPECT_EQ(sounds, 1);
}

TEST_F(ActivityChooser, LanguagePopUpOpensAfterThreeSecondsAndTheBackKeyClosesItFirst) {
    SVL_LevelScreen* s = open();
    stepSeconds(2.5);
    // Layer touch has been on since 2 s, so this tap shows that the language menu has its own,
    // later guard. The next tap comes just after 3.1 s.
    tapAt(Vec2(850, 720));
    EXPECT_EQ(multi, nullptr);
    EXPECT_FALSE(OpenMultilanguage);

    stepSeconds(0.6);
    tapAt(Vec2(850, 720));
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(multi.get()->parent(), s);
    EXPECT_EQ(multi.get()->zOrder(), 10000);
    EXPECT_TRUE(OpenMultilanguage);
    EXPECT_TRUE(isMultiLanguagePopupOpen);

    // Entry has already shown the More button once at 2 s. Without this clear the count after
    // closing the pop-up would be 2.
    host->calls.clear();
    director().dispatchBackKey();
    stepFrames(1);
    EXPECT_EQ(multi, nullptr);
    EXPECT_FALSE(OpenMultilanguage);
    EXPECT_FALSE(isMultiLanguagePopupOpen);
    EXPECT_EQ(hostCalls("ZYTPromotion_ShowMoreButton").size(), 1u);
    EXPECT_EQ(sceneName(), "SVL_LevelScreen");
    for (auto& child : s->children()) EXPECT_EQ(dynamic_cast<LanguageSelection*>(child.get()), nullptr);

    director().dispatchBackKey();
    EXPECT_EQ(sceneName(), "MainScreen");
    EXPECT_EQ(transitionName(), "CCTransitionRoundFade");
}

TEST_F(ActivityChooser, BackKeyWakesAfterThreeSecondsAndLeadsToTheTitle) {
    open();
    stepSeconds(2.9);
    director().dispatchBackKey();
    stepFrames(1);
    EXPECT_EQ(sceneName(), "SVL_LevelScreen");
    stepSeconds(0.2);
    audio().reset();
    director().dispatchBackKey();
    EXPECT_EQ(sceneName(), "MainScreen");
    EXPECT_EQ(transitionName(), "CCTransitionRoundFade");
    ASSERT_FALSE(audio().calls().empty());
    EXPECT_EQ(audio().calls().front().op, "stop-all");
}

TEST_F(ActivityChooser, LongPhoneShiftsTheLayerButKeepsHomeInTheCorner) {
    isIphone5 = true;
    I5_Width = 44;
    SVL_LevelScreen* s = open();
    EXPECT_FLOAT_EQ(s->positionX(), 44);
    EXPECT_EQ(s->background->displayName(), "SVL_BgIphone5.png");
    // The menu sits inside the shifted layer, so its own x has to be 1 for the sum 44 + 1 to give
    // the usual 45. The language button is not pulled back but moves a further 44, to 938.
    EXPECT_FLOAT_EQ(s->positionX() + s->homeMenu->positionX(), 45);
    EXPECT_FLOAT_EQ(s->positionX() + s->languageMenu->positionX(), 850 + 2 * 44);
    stepSeconds(3.1);
    tapAt(Vec2(s->tiles[5]->positionX() + 44, s->tiles[5]->positionY()));
    EXPECT_EQ(sceneName(), "Phase5_countView");
}

// The whole way a child takes from a fresh start to the reward of B, as the headless script
// plays it.
TEST_F(ActivityChooser, FreshStartScriptGoesThroughTheChoosersAndTracesBToItsReward) {
    std::vector<std::string> visited;
    TestScript script;
    ASSERT_TRUE(script.play(
        "fresh_start_to_b.txt", {},
        [&](const hosts::ScriptCommand&) {
            std::string name = sceneName();
            // Scripts send many commands within one scene, so a name is added only when it differs
            // from the last one. The list then reads as the path taken.
            if (!name.empty() && (visited.empty() || visited.back() != name)) visited.push_back(name);
        },
        true));
    EXPECT_EQ(visited, (std::vector<std::string>{"Splash_Screen", "MainScreen", "SVL_LevelScreen",
                                                 "phase1_redirect", "phase1"}));
    EXPECT_EQ(Which_level, 2);
    EXPECT_TRUE(Log::instance().contains("level complete===b"));
    auto* tracing = dynamic_cast<phase1*>(mainLayer());
    ASSERT_NE(tracing, nullptr);
    EXPECT_EQ(tracing->tapPhaseFlag, 1);
}

}  // namespace
