// The lower-case scene's demonstration as the scene plays it: when it starts for each switch
// setting and intro, that it plays no sound of its own, where it ends, the show-again replay, and
// the headless script of c's demonstration.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/platform.h"
#include "hosts/headless_player.h"
#include "tests/hosts/test_script.h"
#include "tests/tracing/paint_check.h"
#include "tests/tracing/phase2_fixture.h"
#include "tests/support/tracer.h"
#include "tracing/demonstration/demonstration.h"

using engine::Vec2;
using paintcheck::alphaAt;

namespace {

constexpr double F = 1.0 / 60;
constexpr double kNever = -1;
const Vec2 kParked(10000, 10000);

bool onPoint(const engine::Node* n, tracing::PathPoint q) {
    return std::abs(n->positionX() - q.x) < 0.01f && std::abs(n->positionY() - q.y) < 0.01f;
}

// When the steps of one run first happened, in seconds after the set-up; kNever: not in the run.
struct DemoTimes {
    double start = kNever;     // the eraser brush stands on the path's first point
    double handOver = kNever;  // the first toy show is scheduled
    double reward = kNever;    // the tap phase opens
};

struct DemoCase {
    int letter;
    bool hintOff, animOff;
    double start;  // the frame in which the brush first stands on point 1
    bool reward;   // ends in the reward step, else in the hand-over
    // Guided tracing switched the other way once the demonstration runs: its end stays as chosen.
    bool flip = false;
};

// Actions started in a frame take their first step in the next one, and the brush's call-back
// runs in the frame it arrives: the end comes one brush duration after the start. The set-up's
// one-shot runs at 4.0 s. With the animal intro off the cut calls earlier: c's (a skeleton, cut at
// 0.017 s) and a's (a big toy, cut in the set-up) after a 0.002 s wait, v's parts after 0.01 s,
// or after 0.1 s with guided tracing off.
const DemoCase kDemoCases[] = {
    {1, false, false, 4.0 + F, false},      {1, true, false, 4.0 + F, true},
    {12, false, false, 4.0 + F, false},     {13, true, false, 4.0 + F, true},
    {3, false, true, 4 * F, false},         {3, true, true, 4 * F, true},
    {1, false, true, 3 * F, false},         {22, false, true, 2 * F, false},
    {22, true, true, 0.1 + F, true},        {1, false, false, 4.0 + F, false, true},
    {13, true, false, 4.0 + F, true, true},
};

}  // namespace

class Phase2Demo : public LowerSceneFixture {
  protected:
    // Plays the scene frame by frame for `seconds` and notes when each step first happened.
    DemoTimes play(Phase2* p, double seconds, bool flipHint = false) {
        const auto& path = tracing::rowPath(*tracing::lowerDemoRow(p->character()));
        DemoTimes t;
        for (int f = 0; f <= seconds * 60; ++f) {
            const double at = now();
            if (t.start < 0 && onPoint(p->eraserBrush, path.front())) {
                t.start = at;
                if (flipHint) hideHint2 = !hideHint2;
            }
            if (t.handOver < 0 && p->isScheduled(&Phase2::next_animal_show)) t.handOver = at;
            if (t.reward < 0 && p->tapPhaseFlag) t.reward = at;
            stepFrames(1);
        }
        return t;
    }

    // Effect calls in the frame that started the demonstration and in its first frame.
    static int effectsAround(double start) {
        int n = 0;
        for (const auto& c : engine::audio().calls())
            if (c.op == "effect" && c.t > start - 1.5 * F && c.t < start + 0.5 * F) ++n;
        return n;
    }
};

TEST_F(Phase2Demo, StartsWhenTheSceneSaysAndEndsWhereTheSwitchesLead) {
    for (const DemoCase& c : kDemoCases) {
        SCOPED_TRACE(::testing::Message() << "letter " << c.letter << " hintOff " << c.hintOff << " animOff "
                                          << c.animOff << " flip " << c.flip);
        engine::Director::reset();
        engine::audio().reset();
        hideHint2 = c.hintOff;
        hideAnim2 = c.animOff;
        Phase2* p = open(c.letter);
        const double seconds = demoSeconds(c.letter);
        const DemoTimes t = play(p, c.start + seconds + 1.0, c.flip);
        if (c.flip) EXPECT_EQ(hideHint2, !c.hintOff);
        EXPECT_NEAR(t.start, c.start, F / 2);
        // No voice, no sound: nothing plays as the demonstration starts.
        EXPECT_EQ(effectsAround(t0 + t.start), 0);
        EXPECT_EQ(effectCount("aa sound" + std::to_string(c.letter) + ".mp3"), 0);
        const double end = c.start + seconds;
        EXPECT_NEAR(c.reward ? t.reward : t.handOver, end, F / 2);
        EXPECT_EQ(c.reward ? t.handOver : t.reward, kNever);
        EXPECT_EQ(p->eraserBrush->position(), kParked);
        EXPECT_FALSE(p->pointerArrow->isVisible());
    }
}

// The demonstration runs only when the scene asks: with it switched off the hand-over comes at
// 4.0 s and the brush never moves.
TEST_F(Phase2Demo, SwitchedOffNothingMoves) {
    hideAlpha2 = true;
    Phase2* p = open(1);
    const DemoTimes t = play(p, 6);
    EXPECT_EQ(t.start, kNever);
    EXPECT_NEAR(t.handOver, 4.0, F / 2);
    EXPECT_EQ(p->pointerArrow->position(), Vec2(-200, 384));
}

// After the reward, a show-again tap covers the letter again and replays the demonstration from
// the path's first point; it ends in the reward step, whatever the switches say, and never in
// tracing.
TEST_F(Phase2Demo, ShowAgainReplayEndsInTheRewardStep) {
    for (bool hintOff : {false, true}) {
        SCOPED_TRACE(hintOff);
        engine::Director::reset();
        hideHint2 = hintOff;
        Phase2* p = open(3);
        const auto& path = tracing::rowPath(*tracing::lowerDemoRow(3));
        // The first run ends in the reward step, or hands over; then the reward step comes
        // after the first toy show, as a completion would bring it.
        stepSeconds(4.0 + F + demoSeconds(3) + 3.5);
        if (!hintOff) p->Img_random_pos();
        ASSERT_EQ(p->tapPhaseFlag, 1);
        stepSeconds(5);
        // The first run left the arrow hidden on the path's last point.
        ASSERT_FALSE(p->pointerArrow->isVisible());
        ASSERT_TRUE(onPoint(p->pointerArrow, path.back()));

        const Vec2 button = p->showAgainButtons[3]->position();
        tracer::down(button);
        tracer::up(button);
        ASSERT_EQ(p->showAgainFlag, 1);
        const double tap = now();
        double start = kNever, arrowShown = kNever, rewardAt = kNever;
        bool toyShow = false;
        for (int f = 0; f < 7 * 60; ++f) {
            stepFrames(1);
            const double at = now() - tap;
            if (start < 0 && onPoint(p->eraserBrush, path.front())) {
                start = at;
                // Shown on the first point, not where the last run left it.
                EXPECT_TRUE(p->pointerArrow->isVisible());
                EXPECT_TRUE(onPoint(p->pointerArrow, path.front()));
            }
            if (arrowShown < 0 && p->pointerArrow->isVisible()) arrowShown = at;
            if (rewardAt < 0 && p->showAgainFlag == 0) rewardAt = at;
            toyShow = toyShow || p->isScheduled(&Phase2::next_animal_show);
        }
        // Tap, 0.9 s to the replay step, 0.3 s to the call, one frame to the first step.
        EXPECT_NEAR(start, 0.9 + 0.3 + 2 * F, 1.5 * F);
        EXPECT_NEAR(arrowShown, start, F / 2);
        EXPECT_NEAR(rewardAt, start + demoSeconds(3), 1.5 * F);
        EXPECT_FALSE(toyShow);
        EXPECT_EQ(p->tapPhaseFlag, 1);
        EXPECT_EQ(p->eraserBrush->position(), kParked);
        for (auto q : path) EXPECT_EQ(alphaAt(p->revealTexture, Vec2(q.x, q.y)), 0) << q.x << "," << q.y;
    }
}

// The headless script of c's demonstration: halfway the upper part of the c is uncovered behind
// the brush and the lower part still covered; after the end the whole path is uncovered.
TEST_F(Phase2Demo, HeadlessScriptPlaysCsDemonstration) {
    TestScript script;
    const auto& path = tracing::rowPath(*tracing::lowerDemoRow(3));
    int shots = 0;
    ASSERT_TRUE(script.play("demo_lower_c.txt", [&] {
        Phase2* p = running();
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->character(), 3);
        if (++shots == 1) {
            // 119 frames into the 4 s row: both nodes at index 59.5 of 120.
            EXPECT_TRUE(p->pointerArrow->isVisible());
            EXPECT_NEAR(p->eraserBrush->positionX(), (path[59].x + path[60].x) / 2, 3);
            EXPECT_NEAR(p->eraserBrush->positionY(), (path[59].y + path[60].y) / 2, 3);
            for (int i = 0; i <= 55; ++i)
                EXPECT_EQ(alphaAt(p->revealTexture, Vec2(path[i].x, path[i].y)), 0) << "point " << i;
            for (int i = 80; i < static_cast<int>(path.size()); ++i)
                EXPECT_EQ(alphaAt(p->revealTexture, Vec2(path[i].x, path[i].y)), 255) << "point " << i;
        } else {
            EXPECT_EQ(p->eraserBrush->position(), kParked);
            EXPECT_FALSE(p->pointerArrow->isVisible());
            for (auto q : path) EXPECT_EQ(alphaAt(p->revealTexture, Vec2(q.x, q.y)), 0) << q.x << "," << q.y;
        }
    }));
    EXPECT_EQ(shots, 2);
}
