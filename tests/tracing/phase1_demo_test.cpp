// The upper-case scene's demonstration and sub-activity flow: the seven switch cases for the four
// kinds of letter animal, the end call, the show-again and trace-again replays, letters without a
// demonstration row, and what the demonstration uncovers.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform.h"
#include "engine/render_texture.h"
#include "hosts/headless_player.h"
#include "tests/hosts/test_script.h"
#include "tests/support/tracer.h"
#include "tests/tracing/path_check.h"
#include "tests/tracing/phase1_fixture.h"
#include "tracing/demonstration/demonstration.h"
#include "tracing/upper/upper_demo_rows.h"

using engine::Vec2;

namespace {

constexpr double kNever = -1;
const Vec2 kParkedAt(10000, 10000);

int alphaAt(const engine::RenderTexture* rt, Vec2 p) {
    const auto& tex = rt->texture();
    int x = static_cast<int>(p.x), y = tex->height() - 1 - static_cast<int>(p.y);
    if (x < 0 || y < 0 || x >= tex->width() || y >= tex->height()) return -1;
    return tex->pixel(x, y).a;
}

}  // namespace

class Phase1Demo : public UpperSceneFixture {
  protected:
    static void tap(Vec2 p) {
        tracer::down(p);
        tracer::up(p);
    }

    // Traces the letter again after a replay: the progress index still says complete until the
    // first checkpoint is painted again.
    static bool traceAgain(tracer::Tracer<phase1>& t) {
        if (!t.traceUntil(2)) return false;
        t.dragStroke();
        t.release();
        return t.traceAll();
    }

    // Plays until the reward step has run (the tap phase opens), at most `seconds`.
    bool waitReward(phase1* p, double seconds) {
        for (int f = 0; f < seconds * 60 && !p->tapPhaseFlag; ++f) stepFrames(1);
        return p->tapPhaseFlag == 1;
    }
};

// ------------------------------------------------------------------ the seven switch cases

namespace {

// When each step of the flow first ran, in seconds after the set-up; kNever: not within the run.
struct FlowTimes {
    double voice, black, demo, handOver, reward, cut;
};

struct FlowCase {
    int letter;
    bool alphaOff, hintOff, animOff;
    FlowTimes expected;
};

// One frame is 1/60 s. Actions started in a frame take their first step, at their time 0, in the
// next frame; one-shot calls fire in the first frame at or past their delay. B is a big-toy letter
// (its intro cut runs in the set-up; brush 5.8 s), C a skeleton letter (cut at 0.0167 s; brush
// 3.5 s), V the vase and X the xylophone (brush 5.5 s each).
constexpr double F = 1.0 / 60;
const std::vector<FlowCase> kFlowCases = {
    // B
    {2, false, false, false, {1.0, 3.8, 4.0, 4.0 + F + 5.8, kNever, kNever}},
    {2, false, false, true, {1.0, 2 * F, 2 * F, 3 * F + 5.8, kNever, 0}},
    {2, false, true, false, {1.0, 3.8, 4.0, kNever, 4.0 + F + 5.8, kNever}},
    {2, true, false, false, {1.0, kNever, kNever, 4.0, kNever, kNever}},
    {2, false, true, true, {1.0, 2 * F, 2 * F, kNever, 3 * F + 5.8, 0}},
    {2, true, false, true, {kNever, kNever, kNever, 0, kNever, 0}},
    {2, true, true, false, {1.0, kNever, kNever, kNever, 193 * F, 0}},
    // C
    {3, false, false, false, {1.0, 3.8, 4.0, 4.0 + F + 3.5, kNever, kNever}},
    {3, false, false, true, {1.0, 3 * F, 3 * F, 4 * F + 3.5, kNever, F}},
    {3, false, true, false, {1.0, 3.8, 4.0, kNever, 4.0 + F + 3.5, kNever}},
    {3, true, false, false, {1.0, kNever, kNever, 4.0, kNever, kNever}},
    {3, false, true, true, {1.0, 3 * F, 3 * F, kNever, 4 * F + 3.5, F}},
    {3, true, false, true, {kNever, kNever, kNever, F, kNever, F}},
    {3, true, true, false, {1.0, kNever, kNever, kNever, 182 * F, F}},
    // V: with the animal intro off and both others on, letter_show is still pending from the
    // set-up (3.8 s) and keeps that first schedule, so the black letter comes at 3.8 s, not 0.01.
    {22, false, false, false, {1.0, 3.8, 4.0, 4.0 + F + 5.5, kNever, kNever}},
    {22, false, false, true, {1.0, 3.8, F, 2 * F + 5.5, kNever, 0}},
    {22, false, true, false, {1.0, 3.8, 4.0, kNever, 4.0 + F + 5.5, kNever}},
    {22, true, false, false, {1.0, kNever, kNever, 4.0, kNever, kNever}},
    {22, false, true, true, {kNever, 0, 0.1, kNever, 0.1 + F + 5.5, 0}},
    {22, true, false, true, {kNever, kNever, kNever, 0, kNever, 0}},
    {22, true, true, false, {1.0, kNever, kNever, kNever, 193 * F, 0}},
    // X: with the animal intro off and both others on, every selector so far is cancelled (the
    // voice too) and the black letter and the demonstration come at 0.01 s.
    {24, false, false, false, {1.0, 3.8, 4.0, 4.0 + F + 5.5, kNever, kNever}},
    {24, false, false, true, {kNever, F, F, 2 * F + 5.5, kNever, 0}},
    {24, false, true, false, {1.0, 3.8, 4.0, kNever, 4.0 + F + 5.5, kNever}},
    {24, true, false, false, {1.0, kNever, kNever, 4.0, kNever, kNever}},
    {24, false, true, true, {kNever, 0, 0.1, kNever, 0.1 + F + 5.5, 0}},
    {24, true, false, true, {kNever, kNever, kNever, 0, kNever, 0}},
    {24, true, true, false, {1.0, kNever, kNever, kNever, 3.2, 0}},
};

}  // namespace

TEST_F(Phase1Demo, SevenSwitchCasesForEachKindOfLetterAnimal) {
    for (const FlowCase& c : kFlowCases) {
        SCOPED_TRACE(::testing::Message() << "letter " << c.letter << " alphaOff " << c.alphaOff
                                          << " hintOff " << c.hintOff << " animOff " << c.animOff);
        engine::Director::reset();
        engine::audio().reset();
        hideAlpha1 = c.alphaOff, hideHint1 = c.hintOff, hideAnim1 = c.animOff;
        phase1* p = open(c.letter);
        // The first toy show plays the demonstration's voice as well; keep it to the demonstration.
        p->letterSoundFlag = 0;
        FlowTimes seen{kNever, kNever, kNever, kNever, kNever, kNever};
        const std::string voice = "sound" + std::to_string(c.letter) + ".mp3";
        const std::string demoVoice = "aa sound" + std::to_string(c.letter) + ".mp3";
        auto look = [&] {
            const double t = engine::director().time();
            if (seen.black == kNever && p->blackCharacters[c.letter]->position() == p->letterCentre())
                seen.black = t;
            // Only the hand-over to guided tracing schedules the first toy show.
            if (seen.handOver == kNever && p->isScheduled(&phase1::first_animal_show)) seen.handOver = t;
            if (seen.reward == kNever && p->tapPhaseFlag) seen.reward = t;
            if (seen.cut == kNever && p->introCutFlag) seen.cut = t;
            if (seen.voice == kNever && effectCount(voice) > 0) seen.voice = t;
            if (seen.demo == kNever && effectCount(demoVoice) > 0) seen.demo = t;
        };
        look();
        for (int f = 0; f < 10.5 * 60; ++f) {
            stepFrames(1);
            look();
        }
        const double e[] = {c.expected.voice,    c.expected.black,  c.expected.demo,
                            c.expected.handOver, c.expected.reward, c.expected.cut};
        const double s[] = {seen.voice, seen.black, seen.demo, seen.handOver, seen.reward, seen.cut};
        const char* names[] = {"voice", "black letter", "demonstration", "hand-over", "reward", "intro cut"};
        for (int i = 0; i < 6; ++i) {
            if (e[i] == kNever)
                EXPECT_EQ(s[i], kNever) << names[i];
            else
                EXPECT_NEAR(s[i], e[i], 0.004) << names[i];
        }
        if (c.letter == 24 && !c.alphaOff && !c.hintOff && c.animOff) {
            // What the set-up schedules after the intro cut stays: the banner-room step and the
            // back key's guard; the per-frame back-key check is gone, the erase step is back.
            EXPECT_TRUE(p->isScheduled(&SceneFrame::ScaleMyView));
            EXPECT_TRUE(p->isScheduled(&phase1::move_animation));
            EXPECT_FALSE(p->isScheduled(&phase1::check_keyPad));
            EXPECT_TRUE(p->isKeypadEnabled());
        }
    }
}

// ------------------------------------------------------------------ the end call

TEST_F(Phase1Demo, EndCallFollowsTheShowAgainFlagThenHideHint) {
    struct Case {
        bool showAgain, hideHint, reward;
    };
    struct Letter {
        int letter;
        double brush;
    };
    for (Letter l : {Letter{5, 4.9}, Letter{11, 3.5}, Letter{17, 5.9}, Letter{22, 5.5}, Letter{25, 4.0}})
        for (Case c : {Case{true, false, true}, Case{true, true, true}, Case{false, true, true},
                       Case{false, false, false}}) {
            SCOPED_TRACE(::testing::Message() << "letter " << l.letter << " showAgain " << c.showAgain
                                              << " hideHint " << c.hideHint);
            engine::Director::reset();
            hideAlpha1 = hideAnim1 = false;
            hideHint1 = c.hideHint;
            phase1* p = open(l.letter);
            p->unschedule(&phase1::create_hint);
            p->showAgainFlag = c.showAgain;
            p->create_hint();
            // Changing the switch while the brush runs changes nothing.
            hideHint1 = !c.hideHint;
            stepSeconds(l.brush);
            EXPECT_EQ(p->tapPhaseFlag, 0);
            EXPECT_NE(p->eraserBrush->position(), kParkedAt);
            stepFrames(2);
            EXPECT_EQ(p->tapPhaseFlag, c.reward ? 1 : 0);
            EXPECT_EQ(p->isScheduled(&phase1::first_animal_show), !c.reward);
        }
}

// ------------------------------------------------------------------ what the demonstration shows

TEST_F(Phase1Demo, DemonstrationUncoversTheColourLetterAlongItsPath) {
    struct Letter {
        int letter;
        double brush;
    };
    for (Letter l : {Letter{2, 5.8}, Letter{9, 2.5}, Letter{11, 3.5}, Letter{13, 6.5}, Letter{17, 5.9},
                     Letter{23, 5.5}, Letter{25, 4.0}}) {
        SCOPED_TRACE(::testing::Message() << "letter " << l.letter);
        phase1* p = open(l.letter);
        const auto& path = tracing::rowPath(*tracing::upperDemoRow(l.letter));
        stepSeconds(3.9);
        EXPECT_EQ(alphaAt(p->revealTexture, p->letterCentre()), 255);
        for (auto q : path) ASSERT_EQ(alphaAt(p->revealTexture, Vec2(q.x, q.y)), 255);
        stepSeconds(0.1 + l.brush / 2);
        // On its way: the arrow leads the brush along the path.
        EXPECT_TRUE(p->pointerArrow->isVisible() || p->pointerArrow->numberOfRunningActions() > 0);
        stepSeconds(l.brush / 2 + 0.1);
        ASSERT_EQ(p->eraserBrush->position(), kParkedAt);
        EXPECT_FALSE(p->pointerArrow->isVisible());
        for (auto q : path) ASSERT_EQ(alphaAt(p->revealTexture, Vec2(q.x, q.y)), 0) << q.x << "," << q.y;
        // Farther from the path and its jumps than the brush reaches: untouched.
        int checked = 0;
        for (int y = 4; y < 768; y += 24)
            for (int x = 4; x < 1024; x += 24) {
                double nearest = 1e9;
                for (std::size_t i = 1; i < path.size(); ++i)
                    nearest = std::min(nearest, pathcheck::segDistance({x, y}, path[i - 1], path[i]));
                if (nearest < 100) continue;
                ++checked;
                ASSERT_EQ(alphaAt(p->revealTexture, Vec2(x, y)), 255) << x << "," << y;
            }
        EXPECT_GT(checked, 400);
    }
}

// The headless script of Q's demonstration: halfway the bowl is half uncovered behind the brush
// and the arrow runs ahead of it; at the end the whole path is uncovered.
TEST_F(Phase1Demo, HeadlessScriptPlaysQsDemonstration) {
    TestScript script;
    const auto& path = tracing::rowPath(*tracing::upperDemoRow(17));
    int shots = 0;
    ASSERT_TRUE(script.play("demo_upper_q.txt", [&] {
        phase1* p = running();
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->character(), 17);
        if (++shots == 1) {
            // 176 frames into the row: the arrow at index 142.0 of 276, the brush at 137.2.
            EXPECT_TRUE(p->pointerArrow->isVisible());
            EXPECT_NEAR(p->pointerArrow->positionX(), path[142].x, 2);
            EXPECT_NEAR(p->pointerArrow->positionY(), path[142].y, 2);
            EXPECT_LT(p->eraserBrush->positionY(), p->pointerArrow->positionY());
            for (int i = 0; i <= 130; ++i)
                EXPECT_EQ(alphaAt(p->revealTexture, Vec2(path[i].x, path[i].y)), 0) << "point " << i;
            for (int i = 150; i <= 172; ++i)
                EXPECT_EQ(alphaAt(p->revealTexture, Vec2(path[i].x, path[i].y)), 255) << "point " << i;
        } else {
            EXPECT_EQ(p->eraserBrush->position(), kParkedAt);
            for (auto q : path) EXPECT_EQ(alphaAt(p->revealTexture, Vec2(q.x, q.y)), 0) << q.x << "," << q.y;
        }
    }));
    EXPECT_EQ(shots, 2);
}

TEST_F(Phase1Demo, AScalesTheEraserBrushForTheRestOfTheScene) {
    phase1* p = open(1);
    EXPECT_FLOAT_EQ(p->eraserBrush->scaleX(), 2.4f);
    stepSeconds(4.05);
    EXPECT_EQ(p->eraserBrush->scaleX(), static_cast<float>(double(POSX()) * 2.88));
    EXPECT_EQ(p->eraserBrush->scaleY(), static_cast<float>(double(POSY()) * 2.85));
    phase1* b = open(2);
    stepSeconds(4.05);
    EXPECT_FLOAT_EQ(b->eraserBrush->scaleX(), 2.4f);
}

TEST_F(Phase1Demo, OnALongPhoneTheCoverStillHidesTheWholeLetter) {
    isIphone5 = true;
    I5_Width = 44;
    phase1* p = open(2);
    EXPECT_EQ(p->revealTexture->pixelWidth(), 1024);
    EXPECT_EQ(p->revealTexture->pixelHeight(), 768);
    EXPECT_EQ(p->revealTexture->position(), Vec2(512, 384));
    stepSeconds(3.9);
    EXPECT_EQ(alphaAt(p->revealTexture, p->letterCentre()), 255);
    EXPECT_EQ(alphaAt(p->revealTexture, Vec2(700, 600)), 255);
}

// ------------------------------------------------------------------ the shortest row, and no row

TEST_F(Phase1Demo, TwoPointRowRunsItsOneSegmentAndGoesOnToTracing) {
    // The demonstration starts in frame 240 (4.0 s); its moves take their first step, their time
    // 0, in frame 241.
    phase1* p = open(9);
    stepFrames(243);
    EXPECT_EQ(effectCount("aa sound9.mp3"), 1);
    EXPECT_TRUE(p->pointerArrow->isVisible());
    EXPECT_GT(p->pointerArrow->numberOfRunningActions(), 0u);
    // Each passes the middle of the one segment straight down halfway through its own time: the
    // arrow at 1.05 s, the brush at 1.25 s.
    stepFrames(61);
    EXPECT_NEAR(p->pointerArrow->positionY(), 385, 0.01);
    EXPECT_NEAR(p->pointerArrow->positionX(), 508, 1e-3);
    EXPECT_GT(p->eraserBrush->positionY(), 385);
    stepFrames(12);
    EXPECT_NEAR(p->eraserBrush->positionY(), 385, 0.01);
    // One frame before 2.5 s the arrow is home and hidden and the brush still on its way.
    stepFrames(74);
    EXPECT_FALSE(p->pointerArrow->isVisible());
    EXPECT_NE(p->eraserBrush->position(), kParkedAt);
    stepFrames(1);
    EXPECT_EQ(p->eraserBrush->position(), kParkedAt);
    tracer::Tracer<phase1> t(p);
    EXPECT_TRUE(t.waitTraceable(6));
}

TEST_F(Phase1Demo, NumberOutsideTheAlphabetPlaysItsVoiceAndStartsNothing) {
    phase1* p = open(3);
    p->unschedule(&phase1::create_hint);
    Which_level = 27;
    p->create_hint();
    EXPECT_EQ(effectCount("aa sound27.mp3"), 1);
    EXPECT_TRUE(p->isScheduled(&phase1::show_only_render_tex));
    EXPECT_EQ(p->pointerArrow->numberOfRunningActions(), 0u);
    EXPECT_EQ(p->eraserBrush->numberOfRunningActions(), 0u);
    stepSeconds(10);
    EXPECT_NE(p->eraserBrush->position(), kParkedAt);
    EXPECT_EQ(p->tapPhaseFlag, 0);
    Which_level = 3;
}

// ------------------------------------------------------------------ show-again and trace-again

TEST_F(Phase1Demo, ShowAgainCoversTheLetterAndReplaysTheDemonstrationIntoTheReward) {
    hideHint1 = true;
    phase1* p = open(3);
    ASSERT_TRUE(waitReward(p, 8));
    EXPECT_EQ(alphaAt(p->revealTexture, p->letterCentre() + Vec2(-130, 0)), 0);
    engine::Sprite* button = p->showAgainButtons[3];
    button->stopAllActions();
    button->setPosition(200, 600);  // in place, without waiting for its entry
    tap(button->position());
    EXPECT_EQ(p->showAgainFlag, 1);
    EXPECT_FALSE(p->isTouchEnabled());
    stepSeconds(0.9);
    EXPECT_EQ(button->position(), kParkedAt);
    EXPECT_EQ(p->colourCharacters[3]->opacity(), 255);
    EXPECT_EQ(alphaAt(p->revealTexture, p->letterCentre() + Vec2(-130, 0)), 255);
    // A tap on it now is ignored: its flag is set.
    button->setPosition(200, 600);
    tap(button->position());
    EXPECT_FALSE(p->isScheduled(&phase1::color_small_letter_touch));
    button->setPosition(kParkedAt);

    const double at = engine::director().time();
    p->tapPhaseFlag = 0;  // to see the next reward step
    ASSERT_TRUE(waitReward(p, 5));
    EXPECT_NEAR(engine::director().time() - at, 0.3 + F + 3.5, 0.02);
    EXPECT_EQ(p->showAgainFlag, 0);
    EXPECT_EQ(effectCount("aa sound3.mp3"), 2);
}

// X and Y begin their schedules with a wait: the first demonstration of a scene runs their first
// stretch with the arrow unturned, a replay with the angle the first one left. Y shows the arrow
// from its start like every row.
TEST_F(Phase1Demo, ShowAgainReplaysOfXAndYKeepTheArrowsLastAngleUntilTheirFirstTurn) {
    struct Sample {
        double t;
        bool visible;
        float angle;
    };
    struct Case {
        int letter;
        double brush;
        tracing::PathPoint first;
        float lastAngle;
        std::vector<Sample> firstRun, replay;
    };
    const std::vector<Case> cases = {
        {24,
         5.5,
         {394, 566},
         66.69f,
         {{0, true, 0}, {1.5, true, 0}, {2.9, true, 0}, {3.1, true, 66.69f}},
         {{0, true, 66.69f}, {1.5, true, 66.69f}, {2.9, true, 66.69f}, {3.1, true, 66.69f}}},
        {25,
         4.0,
         {371, 549},
         28.52f,
         {{0, true, 0}, {0.5, true, 0}, {0.9, false, 66.69f}, {1.1, true, 66.69f}, {2.3, true, 28.52f}},
         {{0, true, 28.52f},
          {0.5, true, 28.52f},
          {0.9, false, 66.69f},
          {1.1, true, 66.69f},
          {2.3, true, 28.52f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "letter " << c.letter);
        engine::Director::reset();
        hideHint1 = true;
        phase1* p = open(c.letter);
        // Row time 0 is the frame after the one in which the demonstration started its moves.
        auto follow = [&](const std::vector<Sample>& samples) {
            for (int f = 0; f < 10 * 60 && p->pointerArrow->numberOfRunningActions() == 0; ++f) stepFrames(1);
            ASSERT_GT(p->pointerArrow->numberOfRunningActions(), 0u);
            stepFrames(1);
            EXPECT_NEAR(p->pointerArrow->positionX(), c.first.x, 0.01);
            EXPECT_NEAR(p->pointerArrow->positionY(), c.first.y, 0.01);
            int at = 0;
            for (const Sample& s : samples) {
                const int frame = static_cast<int>(std::lround(s.t * 60));
                stepFrames(frame - at);
                at = frame;
                EXPECT_EQ(p->pointerArrow->isVisible(), s.visible) << "t " << s.t;
                EXPECT_LT(std::abs(std::remainder(double(p->pointerArrow->rotation()) - s.angle, 360.0)),
                          0.01)
                    << "t " << s.t;
            }
        };
        follow(c.firstRun);
        ASSERT_TRUE(waitReward(p, c.brush + 2));
        EXPECT_FALSE(p->pointerArrow->isVisible());
        EXPECT_LT(std::abs(std::remainder(double(p->pointerArrow->rotation()) - c.lastAngle, 360.0)), 0.01);

        engine::Sprite* button = p->showAgainButtons[c.letter];
        button->stopAllActions();
        button->setPosition(200, 600);
        tap(button->position());
        ASSERT_EQ(p->showAgainFlag, 1);
        p->tapPhaseFlag = 0;  // to see the next reward step
        follow(c.replay);
        EXPECT_TRUE(waitReward(p, c.brush + 1));
    }
}

TEST_F(Phase1Demo, ShowAgainWithDemonstrationAndAnimalOffLeadsToGuidedTracing) {
    hideAlpha1 = hideAnim1 = true;
    hideHint1 = false;
    phase1* p = open(3);
    tracer::Tracer<phase1> t(p);
    ASSERT_TRUE(t.traceAll());
    ASSERT_TRUE(waitReward(p, 3));

    engine::Sprite* button = p->showAgainButtons[3];
    button->stopAllActions();
    button->setPosition(200, 600);
    tap(button->position());
    stepSeconds(1.25);  // the replay step at 0.9 s, its demonstration at 0.3 s after, skipped next frame
    EXPECT_EQ(p->demoSkipFlag, 1);
    EXPECT_EQ(p->pointerArrow->position(), kParkedAt);
    EXPECT_EQ(p->pointerArrow->numberOfRunningActions(), 0u);
    // Guided tracing from the first stroke: fresh toys, clear strokes, the pen toy to grab.
    EXPECT_EQ(p->currentCheckpoint, 1);
    ASSERT_TRUE(t.waitTraceable(5));
    EXPECT_EQ(p->penToy()->opacity(), 255);
    p->tapPhaseFlag = 0;
    ASSERT_TRUE(traceAgain(t));
    ASSERT_TRUE(waitReward(p, 3));

    // The second show-again plays the whole demonstration, into the reward.
    button->stopAllActions();
    button->setPosition(200, 600);
    tap(button->position());
    p->tapPhaseFlag = 0;
    stepSeconds(1.25);
    EXPECT_GT(p->pointerArrow->numberOfRunningActions(), 0u);
    EXPECT_TRUE(waitReward(p, 4));
}

TEST_F(Phase1Demo, TraceAgainReplaysTheTracingAndARestartCanAlwaysGrabThePenAgain) {
    hideAlpha1 = true;
    phase1* p = open(3);
    tracer::Tracer<phase1> t(p);
    ASSERT_TRUE(t.traceAll());
    ASSERT_TRUE(waitReward(p, 3));

    engine::Sprite* button = p->traceAgainButtons[3];
    button->stopAllActions();
    button->setPosition(800, 600);
    tap(button->position());
    EXPECT_EQ(p->traceAgainFlag, 1);
    stepSeconds(0.9);
    EXPECT_EQ(button->position(), kParkedAt);
    EXPECT_EQ(p->colourCharacters[3]->opacity(), 0);
    EXPECT_EQ(p->currentCheckpoint, 1);
    EXPECT_TRUE(p->isScheduled(&phase1::first_animal_show));
    ASSERT_TRUE(t.waitTraceable(3));
    EXPECT_EQ(p->progressIndex, p->checkpointCount);  // kept from the completed tracing

    // A restart before the first checkpoint is painted again finds no stroke span; it restarts
    // the first stroke, and the pen toy comes back to be grabbed.
    ASSERT_TRUE(t.grab());
    tracer::move(Vec2(900, 100));
    stepFrames(1);
    tracer::up(Vec2(900, 100));
    EXPECT_EQ(p->dragging, 0);
    ASSERT_TRUE(t.waitTraceable(5));
    EXPECT_EQ(p->penToy()->opacity(), 255);

    p->tapPhaseFlag = 0;
    ASSERT_TRUE(traceAgain(t));
    ASSERT_TRUE(waitReward(p, 3));
    EXPECT_EQ(p->traceAgainFlag, 0);
}
