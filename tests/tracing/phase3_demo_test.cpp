// The number scene's demonstration: every digit's row as the arrow and the eraser brush play it
// (visibility, turns, end call, eraser scale, the cover wiped along the path), and the ways out of
// it into guided tracing and back into the reward step.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/platform.h"
#include "tests/tracing/numbers_fixture.h"
#include "tests/tracing/phase1_fixture.h"
#include "tracing/demonstration/demonstration.h"
#include "tracing/numbers/numbers_demo_rows.h"

using engine::Vec2;
using tracing::ScheduleStep;

namespace {

const Vec2 kParked(10000, 10000);

int alphaAt(const engine::RenderTexture* rt, Vec2 p) {
    const auto& tex = rt->texture();
    cairo_surface_flush(tex->surface());
    const int x = static_cast<int>(p.x), y = tex->height() - 1 - static_cast<int>(p.y);
    if (x < 0 || y < 0 || x >= tex->width() || y >= tex->height()) return -1;
    return tex->pixel(x, y).a;
}

// The turn rule as stated: the current angle reduced by whole turns towards 0, the difference to
// the target wrapped once, the result left unreduced.
float turned(float current, float target) {
    double c = current > 0 ? std::fmod(double(current), 360.0) : std::fmod(double(current), -360.0);
    double d = double(target) - c;
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return static_cast<float>(c + d);
}

}  // namespace

class DigitDemonstration : public NumberSceneFixture {
  protected:
    // The scene of the digit with the counting animals off and its own demonstration call held
    // back; play() starts a run at a known frame.
    phase3_Numbers* scene(int digit) {
        hideAnim = true;
        phase3_Numbers* p = open(digit);
        p->unschedule(&phase3_Numbers::create_hint);
        return p;
    }
    void play(phase3_Numbers* p) {
        p->create_hint();
        frames = 0;
    }
    // Steps to t seconds after the run's start (its time 0 is the next frame).
    void until(double t) {
        const int target = static_cast<int>(std::lround(t * 60)) + 1;
        while (frames < target) {
            stepFrames(1);
            ++frames;
        }
    }
    int frames = 0;
};

TEST_F(DigitDemonstration, ArrowHidesShowsAndTurnsAsEveryRowSays) {
    for (int d = 0; d <= 10; ++d) {
        SCOPED_TRACE("digit " + std::to_string(d));
        const tracing::DemoRow& row = *tracing::digitDemoRow(d);
        phase3_Numbers* p = scene(d);
        engine::Sprite* arrow = p->pointerArrow;
        EXPECT_EQ(arrow->rotation(), 0.0f);
        float angle = 0;
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE("run " + std::to_string(run));
            play(p);
            // Walk the schedule: around each hide and show, and in each wait, the arrow is as
            // the steps so far leave it.
            double t = 0;
            bool visible = true;
            for (std::size_t k = 0; k < row.schedule.size(); ++k) {
                const ScheduleStep& s = row.schedule[k];
                if (s.kind == ScheduleStep::Turn) {
                    angle = turned(angle, s.value);
                    t += s.seconds;
                } else if (s.kind == ScheduleStep::Wait) {
                    if (s.value >= 3 / 60.0) {
                        until(t + s.value / 2);
                        EXPECT_EQ(arrow->rotation(), angle) << "wait after step " << k;
                        EXPECT_EQ(arrow->isVisible(), visible) << "wait after step " << k;
                    }
                    t += s.value;
                } else {
                    const bool shows = s.kind == ScheduleStep::Show;
                    // The step before lasts long enough to look just before it.
                    if (t > 2 / 60.0 && k > 0 && row.schedule[k - 1].kind != ScheduleStep::Hide &&
                        (row.schedule[k - 1].kind == ScheduleStep::Wait
                             ? row.schedule[k - 1].value
                             : row.schedule[k - 1].seconds) > 2 / 60.0) {
                        until(t - 1 / 60.0);
                        EXPECT_EQ(arrow->isVisible(), visible) << "before step " << k;
                    }
                    visible = shows;
                    const double next =
                        k + 1 < row.schedule.size() && row.schedule[k + 1].kind == ScheduleStep::Wait
                            ? row.schedule[k + 1].value
                            : 0;
                    if (next > 2 / 60.0) {
                        until(t + 1 / 60.0);
                        EXPECT_EQ(arrow->isVisible(), visible) << "after step " << k;
                    }
                }
            }
            // After the schedule: the last angle, kept until the path's end hides the arrow.
            until((t + row.arrowDuration) / 2);
            EXPECT_EQ(arrow->rotation(), angle);
            if (row.arrowDuration - t > 3 / 60.0) {
                until(row.arrowDuration - 1 / 60.0);
                EXPECT_EQ(arrow->isVisible(), visible);
            }
            until(row.arrowDuration + 1 / 60.0);
            EXPECT_FALSE(arrow->isVisible());
            EXPECT_EQ(arrow->rotation(), angle);
            until(row.brushDuration + 0.1);
        }
    }
}

TEST_F(DigitDemonstration, StatedAnglesOfTheTurnRule) {
    // From angle 0: 6 ends at -292.52, 8 at 100.4 and 2 at -88.93 (its last turn, from 41.26 to
    // 271.07, is the short way); a second run starts from there and ends alike.
    struct Case {
        int digit;
        float first, second;
    };
    for (const Case& c : {Case{6, -292.52f, -292.52f}, Case{8, 100.4f, 100.4f}, Case{2, -88.93f, -88.93f}}) {
        SCOPED_TRACE(c.digit);
        phase3_Numbers* p = scene(c.digit);
        const tracing::DemoRow& row = *tracing::digitDemoRow(c.digit);
        play(p);
        until(row.brushDuration + 0.05);
        EXPECT_NEAR(p->pointerArrow->rotation(), c.first, 1e-3);
        play(p);
        until(row.brushDuration + 0.05);
        EXPECT_NEAR(p->pointerArrow->rotation(), c.second, 1e-3);
    }
    // Row 2's first turn: 1617.2 degrees, about four and a half turns, in 0.1 s; the next turn
    // starts from it reduced, 177.2.
    phase3_Numbers* p = scene(2);
    play(p);
    until(0.05);
    EXPECT_NEAR(p->pointerArrow->rotation(), (1977.2f - 360.0f) / 2, 1e-3);
    until(0.15);
    EXPECT_NEAR(p->pointerArrow->rotation(), 177.2f + (210.67f - 177.2f) / 2, 1e-3);
}

TEST_F(DigitDemonstration, EndCallAtTheBrushDurationChosenWhenTheRowStarts) {
    for (int d = 0; d <= 10; ++d) {
        for (bool reward : {false, true}) {
            SCOPED_TRACE("digit " + std::to_string(d) + (reward ? " reward" : " tracing"));
            const tracing::DemoRow& row = *tracing::digitDemoRow(d);
            hideHint = reward;
            phase3_Numbers* p = scene(d);
            engine::Log::instance().clear();
            play(p);
            // Changed while the brush runs: the row keeps the choice it made.
            hideHint = !reward;
            until(row.brushDuration - 1 / 60.0);
            EXPECT_NE(p->eraserBrush->position(), kParked);
            EXPECT_FALSE(p->tapPhaseFlag);
            until(row.brushDuration + 1 / 60.0);
            EXPECT_EQ(p->tapPhaseFlag, reward);
            EXPECT_EQ(engine::Log::instance().contains("----rndm"), reward);
            EXPECT_EQ(p->isScheduled(&phase3_Numbers::first_animal_show), !reward);
            EXPECT_EQ(p->eraserBrush->position() == kParked, !reward);
        }
    }
}

TEST_F(DigitDemonstration, EraserScaleOfRowsFourFiveAndTenOnANarrowWindow) {
    const float kFactor[11] = {2.4f, 2.4f, 2.4f, 2.4f, 2.2f, 2.6f, 2.4f, 2.4f, 2.4f, 2.4f, 2.8f};
    for (engine::Size window : {engine::Size(1024, 768), engine::Size(1136, 640)}) {
        My_ScreenSize = window;
        engine::director().setWindowSize(window);
        const float uniform = (window.width / 1024.0f + window.height / 768.0f) / 2;
        for (int d = 0; d <= 10; ++d) {
            SCOPED_TRACE("digit " + std::to_string(d) + " window " + std::to_string(int(window.width)));
            phase3_Numbers* p = scene(d);
            p->eraserBrush->setScale(7.0f, 3.0f);
            play(p);
            EXPECT_FLOAT_EQ(p->eraserBrush->scaleX(), kFactor[d] * uniform);
            EXPECT_FLOAT_EQ(p->eraserBrush->scaleY(), kFactor[d] * uniform);
            // Kept after the row: only the next opening steps set 2.4 again.
            until(tracing::digitDemoRow(d)->brushDuration + 0.1);
            EXPECT_FLOAT_EQ(p->eraserBrush->scaleX(), kFactor[d] * uniform);
        }
    }
}

TEST_F(DigitDemonstration, CoverWipedAlongThePathAndNowhereElse) {
    for (int d = 0; d <= 10; ++d) {
        SCOPED_TRACE("digit " + std::to_string(d));
        const tracing::DemoRow& row = *tracing::digitDemoRow(d);
        const auto& path = tracing::rowPath(row);
        phase3_Numbers* p = scene(d);
        for (Vec2 far : {Vec2(150, 150), Vec2(880, 600), Vec2(250, 700)})
            EXPECT_EQ(alphaAt(p->revealTexture, far), 255);
        play(p);
        until(row.brushDuration + 0.1);
        for (std::size_t i = 1; i + 1 < path.size(); i += 7)
            EXPECT_EQ(alphaAt(p->revealTexture, Vec2(path[i].x, path[i].y)), 0) << "point " << i + 1;
        for (Vec2 far : {Vec2(150, 150), Vec2(880, 600), Vec2(250, 700)})
            EXPECT_EQ(alphaAt(p->revealTexture, far), 255) << far.x;
    }
}

// --- the ways out of the demonstration, as one table of event times ---

namespace {

struct Events {
    std::vector<double> voices;  // "sndNumber1.mp3" starts
    double greyPlaced = -1, greyIn = -1, colourGone = -1, toyShow = -1;
    std::vector<double> rewards;
};

}  // namespace

class DemonstrationWays : public NumberSceneFixture {
  protected:
    // Plays `seconds` frame by frame after `start`, noting when each event first happens.
    Events watch(phase3_Numbers* p, double seconds) {
        Events e;
        const int d = p->digit();
        const std::size_t calls0 = engine::audio().calls().size();
        std::size_t seen = calls0;
        bool showPending = p->isScheduled(&phase3_Numbers::first_animal_show);
        bool colourWasShown = p->colourCharacters[d]->opacity() > 0;
        for (int f = 1; f <= seconds * 60; ++f) {
            stepFrames(1);
            const double t = f / 60.0;
            const auto& calls = engine::audio().calls();
            for (; seen < calls.size(); ++seen)
                if (calls[seen].op == "effect" && calls[seen].file == "sndNumber1.mp3") e.voices.push_back(t);
            for (const auto& l : engine::Log::instance().lines())
                if (l.find("----rndm") != std::string::npos) e.rewards.push_back(t);
            engine::Log::instance().clear();
            if (e.greyPlaced < 0 && p->greyCharacters[d]->position() == Vec2(507, 467)) e.greyPlaced = t;
            if (e.greyIn < 0 && p->greyCharacters[d]->opacity() == 255) e.greyIn = t;
            if (p->colourCharacters[d]->opacity() > 0) colourWasShown = true;
            if (e.colourGone < 0 && colourWasShown && p->colourCharacters[d]->opacity() == 0)
                e.colourGone = t;
            const bool pending = p->isScheduled(&phase3_Numbers::first_animal_show);
            if (e.toyShow < 0 && showPending && !pending) e.toyShow = t;
            showPending = pending;
        }
        return e;
    }
};

TEST_F(DemonstrationWays, FirstShowTapPhaseFormsAndShowAgainAsOneTable) {
    // Digit 1: brush duration 3.0 s. Times in seconds after the start; -1: never.
    enum Start { Dispatch, ShowAgain, TraceAgain };
    struct Case {
        const char* name;
        bool alpha, hint;  // sub-activities on
        Start start;
        std::vector<double> voices;
        double greyPlaced, greyIn, colourGone, toyShow;
        std::vector<double> rewards;
    };
    const std::vector<Case> kCases = {
        // Set-up with the intro off: the demonstration at 0.1, its end at 3.1, the first form.
        {"demonstration then tracing", true, true, Dispatch, {0.1, 5.6}, 5.4, 6.4, 5.0, 6.2, {}},
        // Demonstration off: the first form 0.1 s after the dispatch.
        // The colour digit pulses parked, unseen.
        {"tracing without demonstration", false, true, Dispatch, {2.6}, 2.4, 3.4, 2.0, 3.2, {}},
        // From the reward step: the restart at 1.0, the row at 1.1, its end call at 4.1.
        {"show-again, guided tracing off", true, false, ShowAgain, {1.1}, -1, -1, -1, -1, {4.1}},
        // The tap-phase form pulses the colour digit; the reward follows at 5.5 and the toy show
        // stays pending behind it.
        {"show-again, guided tracing on", true, true, ShowAgain, {1.1, 6.6}, -1, -1, 6.0, 7.2, {5.5}},
        // The grey digit at once, the toys after 1.1 s; the tap already cleared the colour digit.
        {"trace-again", true, true, TraceAgain, {3.5}, 1.0, 2.0, -1, 2.1, {}},
    };
    const double kTolerance = 2.5 / 60;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        hideAnim = true;
        hideAlpha = !c.alpha;
        hideHint = !c.hint;
        phase3_Numbers* p = nullptr;
        if (c.start == Dispatch) {
            engine::audio().reset();
            engine::Log::instance().clear();
            p = open(1);
        } else {
            // Into the tap phase through the reward step (all three off), then the tap.
            hideAlpha = hideHint = true;
            p = open(1);
            engine::Random::instance().handNext({0});  // layout 1
            stepSeconds(2.5);
            hideAlpha = !c.alpha;
            hideHint = !c.hint;
            engine::audio().reset();
            engine::Log::instance().clear();
            engine::director().dispatchTouch(
                engine::TouchPhase::Began, 1,
                c.start == ShowAgain ? Vec2(335, 768 - 351) : Vec2(327, 768 - 572));
            engine::director().dispatchTouch(engine::TouchPhase::Ended, 1, Vec2(0, 0));
        }
        const Events e = watch(p, 8.0);
        auto near = [&](const std::vector<double>& got, const std::vector<double>& want, const char* what) {
            ASSERT_EQ(got.size(), want.size()) << what;
            for (std::size_t i = 0; i < want.size(); ++i)
                EXPECT_NEAR(got[i], want[i], kTolerance) << what << " " << i;
        };
        auto at = [&](double got, double want, const char* what) {
            if (want < 0)
                EXPECT_LT(got, 0) << what;
            else
                EXPECT_NEAR(got, want, kTolerance) << what;
        };
        near(e.voices, c.voices, "voices");
        near(e.rewards, c.rewards, "rewards");
        at(e.greyPlaced, c.greyPlaced, "grey placed");
        at(e.greyIn, c.greyIn, "grey in");
        at(e.colourGone, c.colourGone, "colour gone");
        at(e.toyShow, c.toyShow, "toy show");
        if (c.start == TraceAgain) EXPECT_FALSE(p->traceAgainFlag);
    }
}
