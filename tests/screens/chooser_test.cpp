// The letter and number choosers: every character's tile and picture, the buttons and the
// chain of next buttons, the back key, and a choice that nothing can overtake.
#include <functional>

#include "app/scene_frame.h"
#include "app/startup/scene_list.h"
#include "effects/particle_setup.h"
#include "engine/action.h"
#include "screens/phase1_redirect.h"
#include "screens/phase2_redirect.h"
#include "screens/phase3_screen.h"
#include "tests/app/app_fixture.h"

namespace {

using namespace engine;

// Runs one set of checks over the two letter choosers and the number chooser, with their
// differences held in a table. For each entry open() resets the app's globals, runs the scene and
// steps a frame; the test then presses, lifts, advances the clock and compares the chosen number,
// the sounds, the log and the next scene. The chosen numbers are the app's own globals, reached
// through pointers, so they must be reset between runs. Timing checks look shortly before and
// shortly after a delay, because a choice is stored at once but opens its scene later.
struct Chooser {
    const char* name;
    std::function<Ptr<Scene>()> make;
    int first, last;  // character numbers
    const Vec2* tiles;
    const Vec2* pictures;
    int* chosen;
    double delay;  // from the choice to the scene change
    const char* tracing;
    bool roundFade;
    bool onRelease;  // the number chooser takes the number when the finger is lifted
};

// Tests pick entries by position, so the order matters: 0 and 1 are the letter choosers, 2 the
// number chooser. The point arrays start at index 0 whatever the first character is, so character
// k is found at k - first: letter 2 at index 1, number 2 at index 2. Each scene is made by a call,
// which lets the globals be set before it is built.
const Chooser kChoosers[] = {
    {"phase1_redirect", [] { return phase1_redirect::scene(); }, 1, 26, phase1_redirect::kTilePoints,
     phase1_redirect::kPicturePoints, &Which_level, 0.5, "phase1", true, false},
    {"Phase2_Redirect", [] { return Phase2_Redirect::scene(); }, 1, 26, Phase2_Redirect::kTilePoints,
     Phase2_Redirect::kPicturePoints, &Phase_2_Which_Level, 0.7, "Phase2", true, false},
    {"phase3_screen", [] { return phase3_screen::scene(); }, 0, 10, phase3_screen::kNumberPoints,
     phase3_screen::kAnimalPoints, &Which_Number, 1.0, "phase3_Numbers", false, true},
};

class Choosers : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        fresh();
        registerScenes();
    }

    // A new process state with the chooser running.
    ChooserScreen* open(const Chooser& c) {
        Director::reset();
        audio().reset();
        // The log is emptied for each run, so a line found later was written for this character
        // and not for an earlier one.
        Log::instance().clear();
        fresh();
        director().runWithScene(c.make());
        stepFrames(1);
        return dynamic_cast<ChooserScreen*>(mainLayer());
    }
    // The choices are set to -1 after the general reset. Zero would not do as the mark for nothing
    // chosen, because it is a real number in the number chooser.
    void fresh() {
        resetGlobals();
        My_ScreenSize = Size(1024, 768);
        Which_level = Phase_2_Which_Level = Which_Number = -1;
    }

    static Vec2 windowPoint(Vec2 design) { return {design.x, 768 - design.y}; }
    // Press and release are separate here because the number chooser decides on release, and a
    // test may have to lift the finger somewhere else or let time pass in between.
    void down(Vec2 design) { director().dispatchTouch(TouchPhase::Began, 1, windowPoint(design)); }
    void up(Vec2 design) { director().dispatchTouch(TouchPhase::Ended, 1, windowPoint(design)); }

    // The sprite arrays are indexed by the character number itself, unlike the point arrays, which
    // need k - first. The static cast holds because the one chooser in the table that is not a
    // LetterChooser is phase3_screen; a new kind of chooser would need its own branch here and in
    // pictureOf().
    static Sprite* tileOf(ChooserScreen* s, int k) {
        if (auto* l = dynamic_cast<LetterChooser*>(s)) return l->tiles[k];
        return static_cast<phase3_screen*>(s)->numbers[k];
    }
    static Sprite* pictureOf(ChooserScreen* s, int k) {
        if (auto* l = dynamic_cast<LetterChooser*>(s)) return l->pictures[k];
        return static_cast<phase3_screen*>(s)->animals[k];
    }
    // The previous button is left out, since it is parked far off the screen in two choosers and
    // null in the first.
    static std::vector<Sprite*> buttons(ChooserScreen* s) {
        return {s->homeButton, s->settingsButton, s->nextButton};
    }
    // The file name must match in full, so "particle.mp3" and "particle 1.mp3" are counted apart.
    static int effects(const std::string& file) {
        int n = 0;
        for (auto& c : audio().calls())
            if (c.op == "effect" && c.file == file) ++n;
        return n;
    }
    std::string transitionName() const {
        auto* t = director().runningTransition();
        return t ? t->transitionName() : "";
    }
};

TEST_F(Choosers, EveryTileAndPictureChoosesItsCharacterAndOpensTheTracingSceneOnTime) {
    for (const Chooser& c : kChoosers) {
        // With 26, 26 and 11 characters and two places to tap, this makes 126 runs, each from a
        // new scene and new globals.
        for (int k = c.first; k <= c.last; ++k) {
            for (bool onPicture : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + " character " + std::to_string(k) +
                             (onPicture ? " picture" : " tile"));
                ChooserScreen* s = open(c);
                ASSERT_NE(s, nullptr);
                Vec2 at = (onPicture ? c.pictures : c.tiles)[k - c.first];
                Vec2 tileAt = c.tiles[k - c.first];

                down(at);
                stepFrames(1);
                up(at);
                EXPECT_EQ(*c.chosen, k);
                EXPECT_FALSE(s->isTouchEnabled());
                EXPECT_FALSE(s->isKeypadEnabled());
                // The burst comes at the tile for letters and at the animal for numbers.
                EXPECT_EQ(s->particles->burstPoint, c.onRelease ? c.pictures[k - c.first] : tileAt);
                EXPECT_FALSE(s->particles->isPhaseComplete);

                // A letter is taken on the press, one frame before the release, and that frame
                // fits in the 0.05 s margin. For a delay of 0.5 s the scene is checked at about
                // 0.47 s and again at about 0.57 s.
                stepSeconds(c.delay - 0.05);
                EXPECT_EQ(effects("particle.mp3"), 1);
                EXPECT_EQ(sceneName(), c.name);
                EXPECT_EQ(director().runningTransition(), nullptr);
                stepSeconds(0.1);
                EXPECT_EQ(sceneName(), c.tracing);
                // The number chooser changes scene with no transition, so the expected name is
                // empty there.
                EXPECT_EQ(transitionName(), c.roundFade ? "CCTransitionRoundFade" : "");
                if (!c.onRelease) {
                    EXPECT_TRUE(Log::instance().hasLine(format("%d value of i", k)));
                    EXPECT_TRUE(Log::instance().hasLine(format("%d which level", k)));
                } else {
                    EXPECT_TRUE(Log::instance().hasLine(format("whci num %d", k)));
                }
            }
        }
    }
}

TEST_F(Choosers, LetterTapPulsesTileAndPictureAndOnlyTheLowerCaseOnePlaysItsSound) {
    struct Case {
        const Chooser& c;
        float pulse;
        int sounds;
    };
    const Case cases[] = {{kChoosers[0], 1.05f, 0}, {kChoosers[1], 1.1f, 1}};
    for (const Case& t : cases) {
        SCOPED_TRACE(t.c.name);
        auto* s = static_cast<LetterChooser*>(open(t.c));
        // Index 1 in the point array is letter 2, hence tiles[2] and pictures[2] below. The finger
        // is never lifted, because letters answer to the press alone.
        down(t.c.tiles[1]);
        stepSeconds(0.2);
        EXPECT_NEAR(s->tiles[2]->scaleX(), t.pulse, 0.01);
        EXPECT_NEAR(s->pictures[2]->scaleY(), t.pulse, 0.01);
        // The neighbour must keep its size, which shows that the pulse belongs to the tapped
        // letter. By 0.4 s the pulse is over and the tile is back at 1.0.
        EXPECT_FLOAT_EQ(s->tiles[3]->scaleX(), 1.0f);
        stepSeconds(0.2);
        EXPECT_NEAR(s->tiles[2]->scaleX(), 1.0f, 0.01);
        EXPECT_EQ(effects("particle 1.mp3"), t.sounds);
    }
}

// Placeholder sizes: a tap lands on one character and never two, and the centre of every tile
// and picture belongs to its character alone, whatever button is near.
TEST_F(Choosers, NeighboursNeverShareATap) {
    for (const Chooser& c : kChoosers) {
        SCOPED_TRACE(c.name);
        ChooserScreen* s = open(c);
        struct Box {
            int k;
            Rect r;
        };
        std::vector<Box> boxes;
        for (int k = c.first; k <= c.last; ++k) {
            for (Sprite* sp : {tileOf(s, k), pictureOf(s, k)}) {
                // A sprite without a size would overlap nothing and let the whole test pass for no
                // reason, so a real size is required first.
                ASSERT_TRUE(sp->boundingBox().size.width > 10) << sp->displayName() << " has no size";
                boxes.push_back({k, sp->boundingBox()});
                if (c.onRelease) {
                    // A number stays enlarged when the finger leaves it.
                    Rect r = sp->boundingBox();
                    // The box grows about its centre: one 100 wide becomes 115 and reaches 7.5
                    // further on each side. Both the plain and the enlarged box are kept, so
                    // neighbours are compared in either state.
                    Vec2 mid(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
                    Size big(r.size.width * 1.15f, r.size.height * 1.15f);
                    boxes.push_back(
                        {k, Rect(mid.x - big.width / 2, mid.y - big.height / 2, big.width, big.height)});
                }
            }
        }
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b)
                if (boxes[a].k != boxes[b].k) {
                    // Boxes of the same character may overlap, as its tile, its picture and their
                    // enlarged forms all choose the same thing. Only boxes of different characters
                    // must stay apart.
                    EXPECT_FALSE(boxes[a].r.intersectsRect(boxes[b].r))
                        << "characters " << boxes[a].k << " and " << boxes[b].k;
                }
        for (int k = c.first; k <= c.last; ++k) {
            for (Vec2 p : {c.tiles[k - c.first], c.pictures[k - c.first]}) {
                // The character itself adds 1 and each other one adds 100, so a single sum tells
                // the cases apart: 1 is right, 0 means nothing was hit and 101 means one stranger
                // was hit as well.
                int hits = 0;
                for (int j = c.first; j <= c.last; ++j)
                    if (tileOf(s, j)->boundingBox().containsPoint(p) ||
                        pictureOf(s, j)->boundingBox().containsPoint(p))
                        hits += j == k ? 1 : 100;
                EXPECT_EQ(hits, 1) << "at the centre of character " << k;
                for (Sprite* b : buttons(s))
                    EXPECT_FALSE(b->boundingBox().containsPoint(p)) << b->displayName() << " over " << k;
            }
        }
        // The home and settings buttons must clear the whole box of every character. The next
        // button is held only to the centres, in the loop above.
        for (Sprite* b : {s->homeButton, s->settingsButton})
            for (const Box& box : boxes)
                EXPECT_FALSE(b->boundingBox().intersectsRect(box.r))
                    << b->displayName() << " meets " << box.k;
    }
}

TEST_F(Choosers, ButtonsLeadOnAfterTheirDelaysAndTheNextChainEndsAtTheLetterBubbles) {
    enum Which { Settings, Home, Next };
    struct Case {
        const Chooser& c;
        Which button;
        double delay;
        const char* target;
    };
    const Case cases[] = {
        {kChoosers[0], Settings, 0.3, "phase1_setting_screen"},
        {kChoosers[0], Home, 0.3, "SVL_LevelScreen"},
        {kChoosers[0], Next, 0.3, "Phase2_Redirect"},
        {kChoosers[1], Settings, 0.5, "phase2_setting_screen"},
        {kChoosers[1], Home, 0.25, "SVL_LevelScreen"},
        {kChoosers[1], Next, 0.3, "phase3_screen"},
        {kChoosers[2], Settings, 1.0, "SettingScreen"},
        {kChoosers[2], Home, 1.0, "SVL_LevelScreen"},
        {kChoosers[2], Next, 0.3, "Phase4_bubbleBlast"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(std::string(t.c.name) + " -> " + t.target);
        ChooserScreen* s = open(t.c);
        Sprite* b = t.button == Settings ? s->settingsButton
                    : t.button == Home   ? s->homeButton
                                         : s->nextButton;
        down(b->position());
        stepFrames(1);
        up(b->position());
        EXPECT_FALSE(s->isTouchEnabled());
        EXPECT_EQ(effects("Other button.mp3"), 1);
        EXPECT_EQ(*t.c.chosen, -1) << "a button tap chooses no character";
        stepSeconds(0.1);
        EXPECT_NEAR(b->scaleX(), 1.1f, 0.02);
        // The 0.1 s already stepped is taken off here. With a delay of 0.25 s this steps 0.10 s,
        // so the old scene is checked at about 0.22 s and the new one at about 0.32 s.
        stepSeconds(t.delay - 0.15);
        EXPECT_EQ(sceneName(), t.c.name);
        stepSeconds(0.1);
        EXPECT_EQ(sceneName(), t.target);
        EXPECT_EQ(transitionName(), "CCTransitionRoundFade");
        // The pulse has to be finished by the time the scene changes. The button is read from the
        // outgoing scene, which the running transition still holds.
        EXPECT_NEAR(b->scaleX(), 1.0f, 0.01);
    }
}

TEST_F(Choosers, PreviousButtonsStayParkedAndLeadBack) {
    struct Case {
        const Chooser& c;
        const char* target;
    };
    const Case cases[] = {{kChoosers[1], "phase1_redirect"}, {kChoosers[2], "Phase2_Redirect"}};
    EXPECT_EQ(open(kChoosers[0])->previousButton, nullptr);
    for (const Case& t : cases) {
        SCOPED_TRACE(t.c.name);
        ChooserScreen* s = open(t.c);
        ASSERT_NE(s->previousButton, nullptr);
        // The button exists but lies far outside the screen, where no tap reaches it. That is why
        // the way back is tried by calling PreviousScene() directly.
        EXPECT_EQ(s->previousButton->position(), Vec2(1e8f, 1e8f));
        EXPECT_EQ(s->previousButton->displayName(), "Button_Back.png");
        // Waiting past 3 s has the back key switched on first, so finding it off afterwards shows
        // that PreviousScene() turned it off.
        stepSeconds(3.1);
        if (auto* l = dynamic_cast<Phase2_Redirect*>(s))
            l->PreviousScene();
        else
            static_cast<phase3_screen*>(s)->PreviousScene();
        EXPECT_FALSE(s->isKeypadEnabled());
        EXPECT_EQ(sceneName(), t.target);
        EXPECT_EQ(transitionName(), "CCTransitionRoundFade");
    }
}

TEST_F(Choosers, BackKeyWakesAfterThreeSecondsAndLeadsToTheActivityChooser) {
    for (const Chooser& c : kChoosers) {
        SCOPED_TRACE(c.name);
        open(c);
        stepSeconds(2.9);
        director().dispatchBackKey();
        stepFrames(1);
        EXPECT_EQ(sceneName(), c.name);
        stepSeconds(0.2);
        // Clears the entry sounds so that the first recorded call is the one the key press makes,
        // which must stop all sound.
        audio().reset();
        director().dispatchBackKey();
        EXPECT_EQ(sceneName(), "SVL_LevelScreen");
        EXPECT_EQ(transitionName(), "CCTransitionRoundFade");
        ASSERT_FALSE(audio().calls().empty());
        EXPECT_EQ(audio().calls().front().op, "stop-all");
    }
}

// A choice taken just before the back key wakes: the key stays off, so the pending choice is
// what opens, not the activity chooser.
TEST_F(Choosers, BackKeyCannotOvertakeAPendingChoice) {
    enum Kind { Character, NextButton };
    for (const Chooser& c : kChoosers) {
        for (Kind kind : {Character, NextButton}) {
            SCOPED_TRACE(std::string(c.name) + (kind == Character ? " character" : " next"));
            ChooserScreen* s = open(c);
            // The choice falls at 2.8 s and the key is tried at about 3.07 s. Even the shortest
            // delay, 0.3 s, is still running then, so the key arrives while the choice is pending.
            stepSeconds(2.8);
            // Index 1 is the second character, so the number expected below is first + 1: 2 for
            // the letters and 1 for the numbers.
            Vec2 at = kind == Character ? c.tiles[1] : s->nextButton->position();
            down(at);
            stepFrames(1);
            up(at);
            stepSeconds(0.25);  // past the 3.0 s guard
            EXPECT_FALSE(s->isKeypadEnabled());
            director().dispatchBackKey();
            stepFrames(1);
            EXPECT_NE(sceneName(), "SVL_LevelScreen");
            // Together with the 0.25 s before it, this outlasts the longest delay in the table,
            // 1.0 s, so whichever scene was pending has opened.
            stepSeconds(1.2);
            if (kind == Character) {
                EXPECT_EQ(sceneName(), c.tracing);
                EXPECT_EQ(*c.chosen, c.first + 1);
            } else {
                // The table does not say where the next button leads, so it is enough that the
                // chooser has been left and that the back key's target has not opened.
                EXPECT_NE(sceneName(), c.name);
                EXPECT_NE(sceneName(), "SVL_LevelScreen");
            }
        }
    }
}

TEST_F(Choosers, NumberIsTakenWhereTheFingerIsLifted) {
    const Chooser& c = kChoosers[2];
    const float big = 1.15f;

    // Down on 3, up outside every number: 3 stays enlarged, nothing opens, touch stays on.
    auto* s = static_cast<phase3_screen*>(open(c));
    down(c.tiles[3]);
    stepSeconds(0.2);
    // The global already holds the pressed number before the finger is lifted, so on its own it
    // does not mean that a choice was completed.
    EXPECT_EQ(Which_Number, 3);
    up(Vec2(512, 700));
    // Twice the chooser's 1.0 s delay, long enough for a wrongly accepted release to have opened
    // the tracing scene.
    stepSeconds(2.0);
    EXPECT_EQ(sceneName(), "phase3_screen");
    EXPECT_TRUE(s->isTouchEnabled());
    EXPECT_NEAR(s->numbers[3]->scaleX(), big, 1e-4);
    EXPECT_NEAR(s->animals[3]->scaleY(), big, 1e-4);
    EXPECT_FALSE(s->particles->isScheduled(&ParticleSetup::ResetTimer));

    // Down on 3, up on 5's animal: 3 stays enlarged, 5 is taken and opens without a transition.
    s = static_cast<phase3_screen*>(open(c));
    down(c.tiles[3]);
    stepSeconds(0.2);
    up(c.pictures[5]);
    stepFrames(1);
    // The release replaces the 3 stored by the press with 5, the number under the finger when it
    // was lifted. The enlarged 3 is not put back, and 5 itself stays at its normal size.
    EXPECT_EQ(Which_Number, 5);
    EXPECT_FALSE(s->isTouchEnabled());
    stepSeconds(0.2);
    EXPECT_NEAR(s->numbers[3]->scaleX(), big, 1e-4);
    EXPECT_NEAR(s->numbers[5]->scaleX(), 1.0f, 1e-4);
    // With the frame and the 0.2 s before it this comes to about 1.07 s after the release, just
    // past the 1.0 s delay.
    stepSeconds(0.85);
    EXPECT_EQ(sceneName(), "phase3_Numbers");
    EXPECT_EQ(director().runningTransition(), nullptr);
    EXPECT_EQ(Which_Number, 5);
}

TEST_F(Choosers, LongPhoneShiftsTheLayerAndNarrowsTheButtons) {
    for (const Chooser& c : kChoosers) {
        SCOPED_TRACE(c.name);
        Director::reset();
        fresh();
        // The phone globals are set after fresh(), which resets the globals, and before the scene
        // is made. open() cannot be used here, because it calls fresh() itself just before making
        // the scene.
        isIphone5 = true;
        I5_Width = 44;
        director().runWithScene(c.make());
        stepFrames(1);
        auto* s = dynamic_cast<ChooserScreen*>(mainLayer());
        EXPECT_FLOAT_EQ(s->positionX(), 44);
        EXPECT_NE(s->background->displayName().find("phone"), std::string::npos)
            << s->background->displayName();
        // The layer is shifted by 44, so the home button's own x is 1 for the letters and 6 for
        // the numbers, which puts it at 45 or 50 in the design space.
        EXPECT_FLOAT_EQ(s->homeButton->positionX() + 44, c.onRelease ? 50 : 45);
        for (Sprite* b : {s->homeButton, s->settingsButton, s->nextButton})
            EXPECT_FLOAT_EQ(b->scaleX(), 0.9f);
        if (s->previousButton) {
            EXPECT_FLOAT_EQ(s->previousButton->scaleX(), 0.9f);
        }
        // The window point of a tile, shifted with the layer, still chooses it.
        Vec2 at = c.tiles[2];
        // Tile points belong to the layer, so the shift of 44 is added to get the point the finger
        // touches. Index 2 then gives first + 2: letter 3 or number 2.
        down(Vec2(at.x + 44, at.y));
        stepFrames(1);
        up(Vec2(at.x + 44, at.y));
        EXPECT_EQ(*c.chosen, c.first + 2);
    }
}

// On a real 1136 x 640 window the settings and next buttons stand where they stand at
// 1024 x 768, inside the design space, and a tap on what the child sees does what it does there.
TEST_F(Choosers, LongPhoneKeepsSettingsAndNextOnScreen) {
    enum Which { Settings, Next };
    struct Case {
        const Chooser& c;
        Which button;
        Vec2 screen;  // where it stands at 1024 x 768
        double delay;
        const char* target;
    };
    const Case cases[] = {
        {kChoosers[0], Settings, {984, 720}, 0.3, "phase1_setting_screen"},
        {kChoosers[0], Next, {980, 630}, 0.3, "Phase2_Redirect"},
        {kChoosers[1], Settings, {984, 720}, 0.5, "phase2_setting_screen"},
        {kChoosers[1], Next, {980, 630}, 0.3, "phase3_screen"},
        {kChoosers[2], Settings, {985, 721}, 1.0, "SettingScreen"},
        {kChoosers[2], Next, {980, 630}, 0.3, "Phase4_bubbleBlast"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(std::string(t.c.name) + " -> " + t.target);
        Director::reset();
        audio().reset();
        fresh();
        // The start-up is given the window size and has to work out the phone flag and the shift
        // itself. The two assertions confirm them before any position is judged.
        startUp({1136, 640});
        ASSERT_TRUE(isIphone5);
        ASSERT_EQ(I5_Width, 44);
        director().replaceScene(t.c.make());
        stepFrames(1);
        auto* s = dynamic_cast<ChooserScreen*>(mainLayer());
        ASSERT_NE(s, nullptr);
        Sprite* b = t.button == Settings ? s->settingsButton : s->nextButton;
        // The conversion adds the layer's shift, so a settings button seen at x 984 stands at 940
        // within its layer.
        Vec2 at = s->convertToWorldSpace(b->position());
        EXPECT_NEAR(at.x, t.screen.x, 1e-3);
        EXPECT_NEAR(at.y, t.screen.y, 1e-3);
        Rect box = b->boundingBox();
        // Two opposite corners are converted as well as the centre, because a button can have its
        // centre on the screen and still be cut off at the edge of the 1024 x 768 design space.
        Vec2 low = s->convertToWorldSpace(box.origin);
        Vec2 high =
            s->convertToWorldSpace(Vec2(box.origin.x + box.size.width, box.origin.y + box.size.height));
        EXPECT_GE(low.x, 0);
        EXPECT_LE(high.x, 1024);
        EXPECT_GE(low.y, 0);
        EXPECT_LE(high.y, 768);
        EXPECT_FLOAT_EQ(s->homeButton->positionX() + 44, t.c.onRelease ? 50 : 45);

        // Taps the converted point, where the child sees the button, and not its position within
        // the layer, so drawing and hit testing must agree about the shift.
        tapDesign(at);
        EXPECT_EQ(effects("Other button.mp3"), 1);
        stepSeconds(t.delay + 0.1);
        EXPECT_EQ(sceneName(), t.target);
        EXPECT_EQ(transitionName(), "CCTransitionRoundFade");
    }
}

}  // namespace
