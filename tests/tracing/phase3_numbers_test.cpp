// The number scene: set-up, the dispatch by the switches, a touch before the tap phase and the
// long phone. What it does as the other scenes do is in tracing_scenes_test.cpp.
#include <gtest/gtest.h>

#include <string>

#include "effects/particle_setup.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "tests/tracing/numbers_fixture.h"
#include "tests/tracing/phase1_fixture.h"

using engine::Vec2;

namespace {

// Parked nodes stay in the scene graph far outside the 1024 by 768 design space, so comparing with
// this exact point tells whether a sprite has been put on stage.
const Vec2 kParked(10000, 10000);
const Vec2 kCentre(507, 467);

}  // namespace

class NumberScene : public NumberSceneFixture {};

// Looks at the scene as the set-up leaves it, before a single frame is stepped here. Digit 4 only
// supplies concrete numbers for the checkpoint and toy tables.
TEST_F(NumberScene, SetUpBuildsTheDigit) {
    phase3_Numbers* p = open(4);
    EXPECT_EQ(p->digit(), 4);

    EXPECT_FALSE(p->tapPhaseFlag);
    EXPECT_TRUE(p->penGrabFlag);  // animal_create offers the pen toy from the start
    EXPECT_FALSE(p->traceAgainFlag);
    // True because the counting animals are on in this test; with hideAnim set the flag is already
    // false at this point.
    EXPECT_TRUE(p->dispatchPending);
    EXPECT_EQ(p->paintedCount, 0);
    EXPECT_EQ(p->progressIndex, 0);

    // The arrays hold sprites for all eleven digits, not just the opened one. Even digit 4's own
    // black sprite is still parked, as the dispatch has yet to place it.
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(p->blackCharacters[i]->position(), kParked) << i;
        EXPECT_EQ(p->blackCharacters[i]->zOrder(), 14);
        EXPECT_EQ(p->colourCharacters[i]->zOrder(), 3);
        EXPECT_EQ(p->greyCharacters[i]->opacity(), 0);
        EXPECT_EQ(p->showAgainButtons[i]->zOrder(), 200);
        EXPECT_EQ(p->traceAgainButtons[i]->position(), kParked);
        EXPECT_EQ(p->digitObjects[i]->position(), kParked);
    }
    EXPECT_EQ(p->greyCharacters[4]->displayName(), "phase3_greyNumber4.png");
    EXPECT_EQ(p->backButton->position(), Vec2(1e8f, 1e8f));
    EXPECT_EQ(p->panel->position(), Vec2(509, 484));
    EXPECT_EQ(p->revealTexture->position(), Vec2(512, 384));
    // The cover at 13 lies between the colour digits at 3, which it hides, and the black digits
    // and stroke textures at 14, which stay above it.
    EXPECT_EQ(p->revealTexture->zOrder(), 13);
    EXPECT_EQ(p->strokeTextures[1]->zOrder(), 14);
    EXPECT_EQ(p->strokeTextures[2]->zOrder(), 14);
    EXPECT_EQ(p->cornerMenuButton->tag(), 1001);
    EXPECT_EQ(p->cornerMenu->position(), Vec2(45, 720));

    // 4: checkpoints 1 to 19, boxes empty outside; toys 1 to 8 on their points, invisible.
    EXPECT_EQ(p->checkpointCount, 19);
    // Checkpoints count from 1 and checkpointCount is the last valid index, so slot 19 is filled
    // and slot 20 is null. Asking for the box of slot 0 or 20 is allowed and gives a zero width.
    EXPECT_EQ(p->checkpoints[19]->position(), Vec2(555, 280));
    EXPECT_EQ(p->checkpoints[20], nullptr);
    EXPECT_TRUE(p->checkpointBox(20).size.width == 0);
    EXPECT_TRUE(p->checkpointBox(0).size.width == 0);
    EXPECT_FALSE(p->checkpoints[1]->isVisible());
    EXPECT_EQ(p->checkpoints[1]->zOrder(), 500);
    // Unlike checkpointCount, this is one past the last toy: 9 means toys 1 to 8, so loops over
    // the toys run while i < toyCount.
    EXPECT_EQ(p->toyCount, 9);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(p->toys[i]->opacity(), 0) << i;
        EXPECT_EQ(p->toys[i]->displayName(), "phase3_animal4.png");
    }
    EXPECT_EQ(p->toys[9], nullptr);
    EXPECT_EQ(p->penToy()->position(), Vec2(548, 602));
    EXPECT_EQ(p->penToy()->zOrder(), 15);
    EXPECT_EQ(p->toys[2]->zOrder(), 14);
}

TEST_F(NumberScene, SwitchesAreWrittenToTheStoreAndReadBack) {
    useStoreFile();
    // The second pass must overwrite what the first one stored, so a value left over from false
    // would show up under true.
    for (bool on : {false, true}) {
        hideAnim = hideHint = hideAlpha = on;
        open(2);
        // The fallback passed to getBool is the opposite of the expected value, so a key that was
        // never written fails the check instead of passing by default.
        EXPECT_EQ(engine::store().getBool("hideAnim", !on), on);
        EXPECT_EQ(engine::store().getBool("hideHint", !on), on);
        EXPECT_EQ(engine::store().getBool("hideAlpha", !on), on);
        // Reopening from the path makes the next read come from the file, which shows that the
        // values got there and not just into memory.
        engine::store().open(storePath());  // what a later start would read
        EXPECT_EQ(engine::store().getBool("hideHint", !on), on);
        EXPECT_EQ(hideAnim && hideHint && hideAlpha, on);
    }
}

// ------------------------------------------------------------------------------ dispatch

namespace {

// Each value stands for the one callback that the dispatch leaves scheduled: completeAlphabet,
// first_time_color_letter_show or create_hint.
enum class Next { Reward, Tracing, Demonstration };

// A switch set to true turns its activity off. The last two fields are what the dispatch must then
// do.
struct DispatchCase {
    bool hideHint, hideAlpha, hideAnim;
    const char* log;  // nullptr: none
    Next next;
};

class NumberDispatch : public NumberSceneFixture, public ::testing::WithParamInterface<DispatchCase> {};

}  // namespace

// With hideAlpha false the demonstration comes next whatever hideHint says; with it true, hideHint
// picks the reward or guided tracing. hideAnim changes only when the dispatch happens, never where
// it leads.
TEST_P(NumberDispatch, TheSwitchesChooseTheNextStep) {
    const DispatchCase c = GetParam();
    hideHint = c.hideHint;
    hideAlpha = c.hideAlpha;
    hideAnim = c.hideAnim;
    phase3_Numbers* p = open(6);
    const char* logs[] = {"Only Animation", "Animation and Alphabet", "Alphabet and Trace"};
    // The log alone can't tell, since with both hint and alpha on nothing is written; the
    // scheduled callbacks cover that case.
    auto dispatched = [&] {
        for (const char* l : logs)
            if (engine::Log::instance().contains(l)) return true;
        return p->isScheduled(&phase3_Numbers::create_hint) ||
               p->isScheduled(&phase3_Numbers::move_animation);
    };
    if (!c.hideAnim) {
        // The counting animals first: the dispatch waits 5.0 s.
        EXPECT_TRUE(p->dispatchPending);
        EXPECT_TRUE(p->isScheduled(&phase3_Numbers::startView));
        EXPECT_FALSE(dispatched());
        // At 60 frames a second, 299 frames are just under 5.0 s and the next one reaches it,
        // which pins the dispatch to a single frame.
        stepFrames(299);
        EXPECT_FALSE(dispatched());
        stepFrames(1);
    }
    ASSERT_TRUE(dispatched());
    EXPECT_FALSE(p->dispatchPending);
    EXPECT_TRUE(p->isScheduled(&phase3_Numbers::move_animation));
    EXPECT_EQ(p->revealTexture->position(), Vec2(512, 384));
    // Checks that the expected line is there and the other two are not. Testing c.log first keeps
    // a null pointer out of the string comparison.
    for (const char* l : logs)
        EXPECT_EQ(engine::Log::instance().contains(l), c.log && std::string(l) == c.log) << l;
    EXPECT_EQ(p->isScheduled(&phase3_Numbers::completeAlphabet), c.next == Next::Reward);
    EXPECT_EQ(p->isScheduled(&phase3_Numbers::first_time_color_letter_show), c.next == Next::Tracing);
    EXPECT_EQ(p->isScheduled(&phase3_Numbers::create_hint), c.next == Next::Demonstration);
    // Only the demonstration needs the black and colour digits in the centre at once; the other
    // two ways leave them parked at this point.
    const Vec2 letters = c.next == Next::Demonstration ? kCentre : kParked;
    EXPECT_EQ(p->blackCharacters[6]->position(), letters);
    EXPECT_EQ(p->colourCharacters[6]->position(), letters);

    // With guided tracing on, the way into it cancels the dispatch still pending from the set-up.
    if (!c.hideHint) {
        // The demonstration of 6 ends 3.5 s after it starts.
        stepSeconds(c.next == Next::Demonstration ? 3.7 : 0.2);
        EXPECT_FALSE(p->isScheduled(&phase3_Numbers::startView));
        EXPECT_TRUE(p->isScheduled(&phase3_Numbers::first_animal_show));
    }
}

// All eight combinations of the three switches, in pairs that differ only in hideAnim and must
// agree in log and next step.
INSTANTIATE_TEST_SUITE_P(
    Branches, NumberDispatch,
    ::testing::Values(DispatchCase{true, true, false, "Only Animation", Next::Reward},
                      DispatchCase{true, true, true, "Only Animation", Next::Reward},
                      DispatchCase{false, true, false, "Animation and Alphabet", Next::Tracing},
                      DispatchCase{false, true, true, "Animation and Alphabet", Next::Tracing},
                      DispatchCase{true, false, false, "Alphabet and Trace", Next::Demonstration},
                      DispatchCase{true, false, true, "Alphabet and Trace", Next::Demonstration},
                      DispatchCase{false, false, false, nullptr, Next::Demonstration},
                      DispatchCase{false, false, true, nullptr, Next::Demonstration}),
    [](const auto& info) {
        // Test names must be unique and made of plain letters here, so each switch adds its own
        // part: {true, false, true} becomes NoHintAlphaNoAnim.
        const DispatchCase& c = info.param;
        return std::string(c.hideHint ? "NoHint" : "Hint") + (c.hideAlpha ? "NoAlpha" : "Alpha") +
               (c.hideAnim ? "NoAnim" : "Anim");
    });

TEST_F(NumberScene, WayIntoTracingShowsTheGreyDigitAndItsVoice) {
    hideAnim = true;
    phase3_Numbers* p = open(3);
    // 0.1 s to create_hint, which names the digit; the end call when the eraser brush arrives
    // 3.5 s later.
    stepSeconds(0.12);
    EXPECT_EQ(effectCount("sndNumber3.mp3"), 1);
    // Now at 3.57 s, just short of the end call at 0.1 + 3.5 = 3.6 s; the 0.05 s step below
    // crosses it.
    stepSeconds(3.45);
    EXPECT_FALSE(p->isScheduled(&phase3_Numbers::first_animal_show));
    stepSeconds(0.05);
    EXPECT_EQ(p->eraserBrush->position(), kParked);
    EXPECT_TRUE(p->isScheduled(&phase3_Numbers::first_animal_show));
    // Brings the time to 6.07 s. The second voice comes 2.5 s after the end call, at about 6.1 s,
    // so it is still missing here and present one step later.
    stepSeconds(2.45);
    EXPECT_EQ(effectCount("sndNumber3.mp3"), 1);
    stepSeconds(0.1);
    EXPECT_EQ(effectCount("sndNumber3.mp3"), 2);
    EXPECT_EQ(p->greyCharacters[3]->position(), kCentre);
    EXPECT_EQ(p->blackCharacters[3]->opacity(), 0);
    stepSeconds(1.0);
    EXPECT_EQ(p->greyCharacters[3]->opacity(), 255);
    EXPECT_EQ(p->colourCharacters[3]->opacity(), 0);
}

// ------------------------------------------------------------------------------ navigation

TEST_F(NumberScene, TouchOutsideEveryButtonDoesNothingBeforeTheTapPhase) {
    phase3_Numbers* p = open(2);
    stepSeconds(1.0);
    tapDesign({900, 600});
    EXPECT_EQ(running(), p);
    // The tap falls 1.0 s into the 5.0 s intro; the dispatch still being due shows that a touch
    // does not cut the intro short.
    EXPECT_TRUE(p->isScheduled(&phase3_Numbers::startView));
    EXPECT_EQ(p->dragging, 0);
    EXPECT_TRUE(p->isTouchEnabled());
}

TEST_F(NumberScene, LongPhoneShiftsTheLayerButNotTheCover) {
    // The phone globals have to be set before open, because the set-up reads them when it shifts
    // the layer and picks the wide pictures.
    isIphone5 = true;
    I5_Width = 44;
    hideAnim = true;  // the dispatch runs in the set-up
    phase3_Numbers* p = open(1);
    EXPECT_EQ(p->position().x, 44);
    EXPECT_EQ(p->background->displayName(), "phase3_Back-iphone.png");
    EXPECT_EQ(p->front->displayName(), "phase3_Front-iphone.png");
    EXPECT_FLOAT_EQ(p->background->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(p->backButton->scaleX(), 0.9f);
    EXPECT_EQ(p3_setting.get()->position(), Vec2(814, 0));
    // Child positions are relative to the layer, so this is the same point as on a tablet although
    // the layer itself has moved by 44.
    EXPECT_EQ(p->cornerMenu->position(), Vec2(45, 720));
    // The cover is the whole design space where it stands on every window, also after the dispatch.
    EXPECT_EQ(p->revealTexture->texture()->width(), 1024);
    EXPECT_EQ(p->revealTexture->texture()->height(), 768);
    EXPECT_EQ(p->revealTexture->position(), Vec2(512, 384));
    // Proves that the dispatch has already run, so the cover position checked above is the one it
    // leaves behind.
    EXPECT_TRUE(p->isScheduled(&phase3_Numbers::create_hint));
}
