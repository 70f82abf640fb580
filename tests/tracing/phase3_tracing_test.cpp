// Guided tracing of the digits: a scripted tracer completes every digit, the stroke ends and the
// 0's two-stage completion, restarts and releases, a grab on a character button, the stamp count
// and points, the toy shows, and the headless script from the number chooser.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "effects/particle_setup.h"
#include "engine/action.h"
#include "engine/log.h"
#include "hosts/headless_player.h"
#include "tests/hosts/test_script.h"
#include "tests/support/tracer.h"
#include "tests/tracing/numbers_fixture.h"
#include "tests/tracing/paint_check.h"
#include "tests/tracing/phase1_fixture.h"
#include "tracing/numbers/numbers_tables.h"

using engine::Vec2;
using paintcheck::alphaAt;

namespace {

// Any painted pixel in the texture.
bool painted(const engine::RenderTexture* rt) {
    return !paintcheck::paintedBox(rt).empty();
}

// The texture's bytes.
std::vector<std::uint8_t> pixels(const engine::RenderTexture* rt) {
    cairo_surface_t* s = rt->texture()->surface();
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    return {data, data + cairo_image_surface_get_stride(s) * cairo_image_surface_get_height(s)};
}

}  // namespace

class DigitTracing : public NumberSceneFixture {
  protected:
    // Opens the digit with the counting animals switched off: the pen toy is offered 3.8 s later.
    phase3_Numbers* openTraceable(int digit) {
        hideAnim = true;
        phase3_Numbers* p = open(digit);
        return p;
    }
};

class EveryDigit : public DigitTracing, public ::testing::WithParamInterface<int> {};

TEST_P(EveryDigit, ScriptedTracerCompletesTheDigit) {
    const int digit = GetParam();
    const tracing::DigitTables& t = tracing::digitTables(digit);
    phase3_Numbers* p = openTraceable(digit);
    tracer::Tracer<phase3_Numbers> tr(p);
    ASSERT_TRUE(tr.traceAll()) << "stuck at checkpoint " << p->currentCheckpoint << ", progress "
                               << p->progressIndex;
    EXPECT_EQ(p->progressIndex, t.lastCheckpoint + 1);
    EXPECT_FALSE(p->isTouchEnabled());
    EXPECT_EQ(p->dragging, 0);
    EXPECT_EQ(p->penToy()->opacity(), 0);
    EXPECT_TRUE(p->isScheduled(&phase3_Numbers::completeAlphabet));
    EXPECT_TRUE(p->isScheduled(&phase3_Numbers::set_touch));
    EXPECT_GT(p->greyCharacters[digit]->numberOfRunningActions(), 0u);
    EXPECT_GT(p->strokeTextures[1]->numberOfRunningActions(), 0u);
    EXPECT_GT(p->paintedCount, 0);
    EXPECT_EQ(static_cast<int>(p->paintedPoints.size()), p->paintedCount);
    // Every stroke's checkpoints are painted in its own texture.
    for (const tracing::StrokeRow& s : t.strokes.strokes)
        for (int i = s.range.first + 1; i < s.range.last; ++i)
            EXPECT_GT(alphaAt(p->strokeTextures[s.texture], p->checkpointPositions[i]), 0)
                << "stroke " << s.stroke << " checkpoint " << i;
    if (t.strokeCount == 1) EXPECT_FALSE(painted(p->strokeTextures[2]));
    stepSeconds(1.0);
    EXPECT_FALSE(p->isScheduled(&phase3_Numbers::completeAlphabet));
    EXPECT_EQ(effectCount("particle.mp3"), 1);
}

INSTANTIATE_TEST_SUITE_P(ZeroToTen, EveryDigit, ::testing::Range(0, 11),
                         [](const auto& info) { return "digit" + std::to_string(info.param); });

// ------------------------------------------------------------------------------ stroke ends

TEST_F(DigitTracing, StrokeEndsPauseAndBringTheSecondStroke) {
    struct Case {
        int digit, strokeEnd, secondFirst;
        Vec2 pen;  // where the pen toy waits for stroke 2
        std::vector<int> toys;
    };
    for (const Case& c : {Case{4, 10, 11, {548, 602}, {6, 7, 8}}, Case{5, 12, 13, {452, 578}, {7}},
                          Case{10, 9, 10, {591, 577}, {6, 7, 8, 9, 10, 11, 12, 13}}}) {
        SCOPED_TRACE(c.digit);
        phase3_Numbers* p = openTraceable(c.digit);
        tracer::Tracer<phase3_Numbers> tr(p);
        ASSERT_TRUE(tr.waitTraceable());
        ASSERT_TRUE(tr.grab());
        tr.dragStroke();
        ASSERT_EQ(tr.drops, std::vector<int>{c.strokeEnd + 1});
        EXPECT_EQ(p->progressIndex, c.strokeEnd + 1);
        EXPECT_EQ(p->dragging, 0);
        EXPECT_FALSE(p->isTouchEnabled());
        EXPECT_FALSE(tracing::digitTables(c.digit).strokes.strokes[0].completion);
        EXPECT_FALSE(p->tracingCompleted());
        EXPECT_EQ(p->penToy()->opacity(), 255);  // the pen toy stays in view
        if (c.digit == 10) EXPECT_EQ(p->penToy()->position(), c.pen);
        tr.release();
        for (int toy : c.toys) EXPECT_EQ(p->toys[toy]->opacity(), 0) << toy;

        // 0.8 s: the second stroke's toys on the ladder, the pen toy on its start; 1.5 s: touch.
        stepSeconds(0.8);
        EXPECT_EQ(p->currentCheckpoint, c.secondFirst);
        EXPECT_EQ(p->penToy()->position(), c.pen);
        EXPECT_EQ(p->penToy()->opacity(), 255);
        stepSeconds(0.65);
        EXPECT_FALSE(p->isTouchEnabled());
        stepFrames(3);
        EXPECT_TRUE(p->isTouchEnabled());
        EXPECT_EQ(p->toys[c.toys.front()]->opacity(), 255);
        // The first stroke's markers are not shown again.
        for (int toy = 2; toy < c.toys.front(); ++toy) EXPECT_EQ(p->toys[toy]->opacity(), 0) << toy;

        // Stroke 2 paints into the second texture only.
        const std::vector<std::uint8_t> before = pixels(p->strokeTextures[1]);
        EXPECT_FALSE(painted(p->strokeTextures[2]));
        ASSERT_TRUE(tr.traceAll());
        EXPECT_TRUE(painted(p->strokeTextures[2]));
        EXPECT_TRUE(pixels(p->strokeTextures[1]) == before);
        const int last = tracing::digitTables(c.digit).lastCheckpoint;
        EXPECT_EQ(p->progressIndex, last + 1);
        if (c.digit == 4) EXPECT_TRUE(engine::Log::instance().contains("----Complete 4-----"));
        engine::audio().reset();
    }
}

TEST_F(DigitTracing, ZeroCompletesInOneMoveOrAcrossANewGrab) {
    // Moves of 6 units: entering checkpoint 13 pauses and the next brush pass completes.
    {
        phase3_Numbers* p = openTraceable(0);
        tracer::Tracer<phase3_Numbers> tr(p);
        ASSERT_TRUE(tr.traceAll());
        EXPECT_EQ(tr.drops, std::vector<int>{14});
        EXPECT_TRUE(p->isScheduled(&phase3_Numbers::next_animal_show));
        EXPECT_TRUE(p->isScheduled(&phase3_Numbers::completeAlphabet));
        stepSeconds(0.85);
        EXPECT_GT(p->toys[1]->numberOfRunningActions(), 0u);  // the show runs, the reward parks them
    }
    // Moves of 1.5 units: one brush pass per move, so the pause and the completion come apart.
    engine::audio().reset();
    phase3_Numbers* p = openTraceable(0);
    tracer::Tracer<phase3_Numbers> tr(p);
    tr.step = 1.5f;
    ASSERT_TRUE(tr.waitTraceable());
    ASSERT_TRUE(tr.grab());
    tr.dragStroke();
    ASSERT_EQ(tr.drops, std::vector<int>{14});
    EXPECT_EQ(p->currentCheckpoint, 13);
    EXPECT_FALSE(p->tracingCompleted());
    EXPECT_FALSE(p->isTouchEnabled());
    EXPECT_TRUE(p->checkpointBox(13).intersectsRect(p->penToy()->boundingBox()));
    tr.release();
    // 0.8 s: the 0's toys again, the pen toy left on checkpoint 13; touch back at 1.5 s.
    ASSERT_TRUE(tr.waitTraceable());
    EXPECT_EQ(effectCount("particle.mp3"), 0);
    ASSERT_TRUE(tr.grab());
    // Towards the centre of checkpoint 13, which the finger has only just entered.
    const Vec2 in = p->checkpointPositions[13] - tr.finger;
    tracer::move(tr.finger + in * (1.5f / in.length()));
    EXPECT_TRUE(p->tracingCompleted());
    EXPECT_EQ(p->progressIndex, 14);
    stepSeconds(0.1);
    EXPECT_EQ(effectCount("particle.mp3"), 1);
}

TEST_F(DigitTracing, EightAndNineFadeTheirHiddenMarkerInAgain) {
    struct Case {
        int digit, progress, toy;
    };
    for (Case c : {Case{8, 7, 3}, Case{9, 10, 9}}) {
        SCOPED_TRACE(c.digit);
        phase3_Numbers* p = openTraceable(c.digit);
        tracer::Tracer<phase3_Numbers> tr(p);
        ASSERT_TRUE(tr.traceUntil(c.progress));
        EXPECT_EQ(p->progressIndex, c.progress);
        p->toys[c.toy]->stopAllActions();
        p->toys[c.toy]->setOpacity(0);
        // A move inside the checkpoint: every brush pass starts the fade afresh.
        tracer::move(tr.finger + Vec2(0, 2.5f));
        stepSeconds(0.24);
        EXPECT_EQ(p->toys[c.toy]->opacity(), 0);
        stepSeconds(0.55);
        EXPECT_EQ(p->toys[c.toy]->opacity(), 255);
        tracer::up(tr.finger);
    }
}

// ------------------------------------------------------------------------------ restarts

namespace {

enum class Lift { LosePath, Release };
enum class Show { None, First, Next };

struct RestartCase {
    int digit;
    int current;   // current checkpoint when the pen toy is lost or let go off the path
    int progress;  // progress index then
    Lift how;
    std::optional<Vec2> pen;  // where the pen toy ends; none: where it was dropped
    int currentAfter;
    int cleared;  // stroke texture cleared, 0: none
    std::vector<int> hidden;
    Show show;
};

std::ostream& operator<<(std::ostream& o, const RestartCase& c) {
    return o << c.digit << (c.how == Lift::LosePath ? " loses the path on " : " released on ") << c.current;
}

class DigitRestart : public NumberSceneFixture, public ::testing::WithParamInterface<RestartCase> {};

const Vec2 kDropped(900, 700);

}  // namespace

TEST_P(DigitRestart, PenToyCheckpointTextureMarkersAndShow) {
    const RestartCase c = GetParam();
    hideAnim = true;
    phase3_Numbers* p = open(c.digit);
    tracer::Tracer<phase3_Numbers> tr(p);
    ASSERT_TRUE(tr.waitTraceable());
    ASSERT_TRUE(tr.grab());
    // The pen toy dropped far off the path while both strokes have paint and every toy shows.
    p->currentCheckpoint = c.current;
    p->progressIndex = c.progress;
    p->paintedCount = 5;
    for (int k = 1; k <= 2; ++k) p->strokeTextures[k]->clear(1, 0, 0, 1);
    for (int i = 1; i < p->toyCount; ++i) {
        p->toys[i]->stopAllActions();
        p->toys[i]->setOpacity(255);
    }
    p->penToy()->setPosition(kDropped);
    const float scaled = p->penToy()->scaleX();
    engine::Log::instance().clear();

    if (c.how == Lift::LosePath)
        tracer::move(tr.finger + Vec2(0.5f, 0.5f));  // too short to paint or advance
    else
        tracer::up(tr.finger);

    const bool restarted = c.how == Lift::LosePath || c.show != Show::None;
    EXPECT_EQ(p->penToy()->position(), c.pen.value_or(kDropped));
    EXPECT_EQ(p->currentCheckpoint, c.currentAfter);
    EXPECT_EQ(p->dragging, 0);
    EXPECT_EQ(p->paintedCount, restarted ? 0 : 5);
    EXPECT_EQ(engine::Log::instance().contains("-----Reset Alll-----"), restarted);
    EXPECT_EQ(engine::Log::instance().contains("-----Reset 0-----"), restarted && c.digit == 0);
    for (int k = 1; k <= 2; ++k)
        EXPECT_EQ(alphaAt(p->strokeTextures[k], {512, 384}), k == c.cleared ? 0 : 255) << "texture " << k;
    for (int i = 1; i < p->toyCount; ++i) {
        const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), i) != c.hidden.end();
        EXPECT_EQ(p->toys[i]->opacity(), hidden ? 0 : 255) << "toy " << i;
    }
    // Neither the release nor the restart scales the pen toy back, nor pauses touch.
    if (c.how == Lift::Release) EXPECT_FLOAT_EQ(p->penToy()->scaleX(), scaled);
    EXPECT_TRUE(p->isTouchEnabled());
    EXPECT_EQ(p->isScheduled(&phase3_Numbers::first_animal_show), c.show == Show::First);
    EXPECT_EQ(p->isScheduled(&phase3_Numbers::next_animal_show), c.show == Show::Next);
    stepFrames(29);
    EXPECT_EQ(p->isScheduled(&phase3_Numbers::first_animal_show), c.show == Show::First);
    EXPECT_EQ(p->isScheduled(&phase3_Numbers::next_animal_show), c.show == Show::Next);
    stepFrames(2);
    EXPECT_FALSE(p->isScheduled(&phase3_Numbers::first_animal_show));
    EXPECT_FALSE(p->isScheduled(&phase3_Numbers::next_animal_show));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DigitRestart,
    ::testing::Values(
        RestartCase{0, 5, 5, Lift::LosePath, Vec2{514, 574}, 1, 1, {2, 3, 4, 5, 6, 7, 8}, Show::First},
        // Outside every restart range the pen toy goes back onto its checkpoint, and no show follows.
        // (The marker toy under the pen toy there is hidden by the rest of the move, as always.)
        RestartCase{0, 12, 12, Lift::LosePath, Vec2{570, 539}, 12, 0, {8}, Show::None},
        RestartCase{0, 13, 14, Lift::LosePath, Vec2{509, 571}, 13, 0, {}, Show::None},
        RestartCase{3, 16, 16, Lift::LosePath, Vec2{449, 360}, 16, 0, {7}, Show::None},
        RestartCase{6, 16, 16, Lift::LosePath, Vec2{509, 476}, 16, 0, {6}, Show::None},
        // 4 on its stroke end before the test has seen it: restarted as its second stroke.
        RestartCase{4, 10, 10, Lift::LosePath, Vec2{548, 602}, 11, 2, {6, 7, 8}, Show::Next},
        RestartCase{4, 5, 5, Lift::Release, Vec2{548, 602}, 1, 1, {2, 3, 4, 5}, Show::Next},
        RestartCase{4, 11, 10, Lift::Release, std::nullopt, 11, 0, {}, Show::None},
        // 5 let go on 13, which no release range holds: the pen toy waits where it lies.
        RestartCase{5, 13, 13, Lift::Release, std::nullopt, 13, 0, {}, Show::None},
        RestartCase{5, 14, 14, Lift::Release, Vec2{452, 578}, 13, 2, {6, 7}, Show::Next},
        // Restarted before anything was painted.
        RestartCase{5, 3, 0, Lift::LosePath, Vec2{452, 578}, 1, 1, {2, 3, 4, 5}, Show::Next},
        RestartCase{1, 11, 11, Lift::Release, std::nullopt, 11, 0, {}, Show::None},
        RestartCase{9, 17, 17, Lift::Release, Vec2{583, 512}, 1, 1, {2, 3, 4, 5, 6, 7, 8}, Show::First},
        RestartCase{
            10, 15, 15, Lift::LosePath, Vec2{591, 577}, 10, 2, {6, 7, 8, 9, 10, 11, 12, 13}, Show::Next}),
    [](const auto& info) {
        const RestartCase& c = info.param;
        return "digit" + std::to_string(c.digit) + (c.how == Lift::LosePath ? "_loses_" : "_released_") +
               std::to_string(c.current);
    });

TEST_F(DigitTracing, NextShowAfterARestartFindsNoSetOutsideTheProgressRanges) {
    // 4 restarted from its stroke end, and 5 before anything was painted: no toy comes in.
    struct Case {
        int digit, current, progress;
        std::vector<int> stayHidden;
    };
    for (const Case& c : {Case{4, 10, 10, {6, 7, 8}}, Case{5, 3, 0, {2, 3, 4, 5}}}) {
        SCOPED_TRACE(c.digit);
        phase3_Numbers* p = openTraceable(c.digit);
        tracer::Tracer<phase3_Numbers> tr(p);
        ASSERT_TRUE(tr.waitTraceable());
        stepSeconds(3.0);  // the first show's fades are over
        ASSERT_TRUE(tr.grab());
        p->currentCheckpoint = c.current;
        p->progressIndex = c.progress;
        p->penToy()->setPosition(kDropped);
        tracer::move(tr.finger + Vec2(0.5f, 0));
        tracer::up(tr.finger);
        stepSeconds(2.0);
        for (int toy : c.stayHidden) EXPECT_EQ(p->toys[toy]->opacity(), 0) << toy;
        EXPECT_EQ(p->toys[1]->opacity(), 255);
    }
}

TEST_F(DigitTracing, PenToyLostOutsideEveryRestartRangeCanBeTracedOn) {
    for (int digit : {0, 3, 6}) {
        SCOPED_TRACE(digit);
        phase3_Numbers* p = openTraceable(digit);
        tracer::Tracer<phase3_Numbers> tr(p);
        const int lost = digit == 0 ? 12 : 16;
        ASSERT_TRUE(tr.traceUntil(lost));
        // A flick carries the pen toy off the path; the next move finds it lost.
        tr.finger = tr.finger + Vec2(200, 150);
        tracer::move(tr.finger);
        tracer::move(tr.finger + Vec2(0.5f, 0));
        EXPECT_EQ(p->currentCheckpoint, lost);
        EXPECT_EQ(p->penToy()->position(), p->checkpointPositions[lost]);
        tr.release();
        ASSERT_TRUE(tr.traceAll());
        EXPECT_TRUE(p->tracingCompleted());
        engine::audio().reset();
    }
}

// ------------------------------------------------------------------------------ grab and stamps

TEST_F(DigitTracing, GrabOnACharacterButtonGoesOnToTheButton) {
    phase3_Numbers* p = openTraceable(2);
    tracer::Tracer<phase3_Numbers> tr(p);
    ASSERT_TRUE(tr.waitTraceable());
    p->penToy()->setPosition(p->nextButton->position());
    tracer::down(p->nextButton->position());
    EXPECT_EQ(p->dragging, 1);
    EXPECT_EQ(Which_Number, 3);
    EXPECT_FALSE(p->isTouchEnabled());
    EXPECT_TRUE(p->isScheduled(&phase3_Numbers::NextNumber));
}

// The number scene counts the stamps since the grab and keeps their points, from near the
// previous point to the new one; the first stamp schedules the gate's own reopening step; a
// restart empties the count and keeps the points. (The stamps themselves: TracingScenes.)
TEST_F(DigitTracing, StampsAreCountedAndTheirPointsKeptARestartEmptiesTheCount) {
    phase3_Numbers* p = openTraceable(7);
    tracer::Tracer<phase3_Numbers> tr(p);
    ASSERT_TRUE(tr.waitTraceable());
    ASSERT_TRUE(tr.grab());
    const Vec2 a = p->checkpointPositions[1];
    tracer::move(a);  // from the pen toy's point onto checkpoint 1: one stamp per whole unit
    const int afterFirst = p->paintedCount;
    EXPECT_EQ(afterFirst, static_cast<int>(tr.finger.distance(a)));
    EXPECT_TRUE(p->isScheduled(&phase3_Numbers::sndReset));

    // 1.0 unit and less: nothing counted.
    for (Vec2 d : {Vec2(1, 0), Vec2(0, -1), Vec2(0.6f, 0.6f)}) {
        tracer::move(a + d);
        tracer::move(a);
    }
    EXPECT_EQ(p->paintedCount, afterFirst);

    // 5.5 units inside checkpoint 1: floor(5.5) stamps from near the previous point to the new one.
    const Vec2 b = a + Vec2(5.5f, 0);
    tracer::move(b);
    ASSERT_EQ(p->paintedCount, afterFirst + 5);
    for (int i = 4; i >= 0; --i) {
        const Vec2 want = b + (a - b) * (static_cast<float>(i) / 5.5f);
        const Vec2 got = p->paintedPoints[p->paintedPoints.size() - 1 - i];
        EXPECT_NEAR(got.x, want.x, 1e-3) << i;
        EXPECT_NEAR(got.y, want.y, 1e-3) << i;
    }

    // A restart empties the count; the list keeps every point.
    const std::size_t points = p->paintedPoints.size();
    p->penToy()->setPosition(900, 700);
    tracer::move(b + Vec2(0.5f, 0));
    EXPECT_EQ(p->paintedCount, 0);
    EXPECT_EQ(p->paintedPoints.size(), points);
}

// The headless script that QA uses, from the number chooser through every digit, must keep up
// with the scene's timeline: each digit ends in its completion burst.
TEST_F(DigitTracing, TraceScriptCompletesEveryDigitFromTheChooser) {
    std::set<int> completed;
    TestScript script;
    ASSERT_TRUE(script.play(
        "trace_numbers.txt", {},
        [&](const hosts::ScriptCommand&) {
            if (auto* p = running(); p && p->tracingCompleted()) completed.insert(p->digit());
        },
        true));
    EXPECT_EQ(completed.size(), 11u);
    auto* last = running();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->digit(), 10);
    // The chooser's tap, the eleven completions and the reward bursts (2.5 s after a completion)
    // of the ten digits left by the next button; the script ends 2 s after the last completion.
    EXPECT_EQ(effectCount("particle.mp3"), 22);
}

// ------------------------------------------------------------------------------ toy shows

TEST_F(DigitTracing, ToyShowsStopEveryToyThenFadeTheSetOnTheLadder) {
    phase3_Numbers* p = openTraceable(8);
    stepSeconds(3.0);  // the demonstration of 8 has ended and scheduled the first show
    ASSERT_TRUE(p->isScheduled(&phase3_Numbers::first_animal_show));
    p->unschedule(&phase3_Numbers::first_animal_show);
    // A toy still busy with something else is stopped by the show.
    p->toys[9]->runAction(engine::MoveBy::create(10, Vec2(100, 0)));
    engine::audio().reset();
    p->first_animal_show();
    EXPECT_FALSE(p->isScheduled(&phase3_Numbers::set_touch));
    EXPECT_TRUE(engine::audio().calls().empty());
    EXPECT_EQ(p->toys[9]->position(), Vec2(572, 545));
    // Toy k starts its 0.5 s fade after the k-th delay: 0.1, 0.5, 1.0, 1.5, ... 4.0 s.
    const double ladder[] = {0.1, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0};
    std::vector<double> started(10, -1), full(10, -1);
    for (int f = 1; f <= 300; ++f) {
        stepFrames(1);
        for (int k = 1; k <= 9; ++k) {
            if (started[k] < 0 && p->toys[k]->opacity() > 0) started[k] = f / 60.0;
            if (full[k] < 0 && p->toys[k]->opacity() == 255) full[k] = f / 60.0;
        }
    }
    for (int k = 1; k <= 9; ++k) {
        EXPECT_NEAR(started[k], ladder[k - 1] + 1 / 60.0, 1.5 / 60) << k;
        EXPECT_NEAR(full[k], ladder[k - 1] + 0.5, 1.5 / 60) << k;
    }

    // A second-stroke row moves the pen toy to its start but leaves its opacity alone.
    phase3_Numbers* four = openTraceable(4);
    stepSeconds(8.0);  // the first show of 4 runs at 6.6 s, after its demonstration
    four->progressIndex = 11;
    four->penToy()->setOpacity(100);
    four->penToy()->setPosition(300, 300);
    four->next_animal_show();
    EXPECT_EQ(four->currentCheckpoint, 11);
    EXPECT_EQ(four->penToy()->position(), Vec2(548, 602));
    stepSeconds(1.0);
    EXPECT_EQ(four->penToy()->opacity(), 100);
    EXPECT_EQ(four->toys[6]->opacity(), 255);
    EXPECT_EQ(four->toys[2]->opacity(), 255);  // from the first show; this set leaves it be
}

TEST_F(DigitTracing, AdvanceStampsSitLowerByTheLongPhoneHeight) {
    // 7 starts along its top bar (y 583): only the advance stamps can reach below it.
    for (int shift : {0, 44}) {
        SCOPED_TRACE(shift);
        I5_Height = shift;
        phase3_Numbers* p = openTraceable(7);
        tracer::Tracer<phase3_Numbers> tr(p);
        ASSERT_TRUE(tr.traceUntil(3));
        const engine::Rect box = paintcheck::paintedBox(p->strokeTextures[1]);
        const float brushHalf = p->paintBrush->boundingBox().size.height / 2;
        EXPECT_NEAR(box.origin.y, 582 - shift - brushHalf, 6);
        tracer::up(tr.finger);
    }
}

TEST_F(DigitTracing, RestartLeavesAPendingToyShowAndTouchAlone) {
    phase3_Numbers* p = openTraceable(5);
    tracer::Tracer<phase3_Numbers> tr(p);
    ASSERT_TRUE(tr.waitTraceable());
    ASSERT_TRUE(tr.grab());
    p->scheduleOnce(&phase3_Numbers::first_animal_show, 2.0);
    p->penToy()->setPosition(kDropped);
    tracer::move(tr.finger + Vec2(0.5f, 0));
    EXPECT_EQ(p->currentCheckpoint, 1);
    EXPECT_TRUE(p->isScheduled(&phase3_Numbers::first_animal_show));
    EXPECT_TRUE(p->isScheduled(&phase3_Numbers::next_animal_show));
    EXPECT_FALSE(p->isScheduled(&phase3_Numbers::set_touch));
    EXPECT_TRUE(p->isTouchEnabled());
}
