// What every letter scene on the tracing core shares, over (scene, letter): the scripted tracer
// completes each letter as its tables say, the set-up timeline (voice, back key) reaches guided
// tracing, strokes restart by leaving the path or by letting go off it, a release on the path
// keeps the stroke, a finger jumping into the next checkpoint advances; and over the two scenes,
// the letter animals keep clear of the buttons at the reward. A scene adds rows, not tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/skeleton.h"
#include "tests/support/tracer.h"
#include "tests/tracing/paint_check.h"
#include "tests/tracing/phase1_fixture.h"
#include "tests/tracing/phase2_fixture.h"
#include "tracing/letters/letter_animals.h"
#include "tracing/lower/lower_tables.h"
#include "tracing/upper/upper_tables.h"

using engine::Rect;
using engine::Vec2;
using paintcheck::alphaAt;
using paintcheck::paintedBox;

namespace {

enum class Kind { Upper, Lower };

const char* kindName(Kind k) {
    return k == Kind::Upper ? "Upper" : "Lower";
}

std::string letterName(Kind k, int letter) {
    return std::string(1, static_cast<char>((k == Kind::Upper ? 'A' : 'a') + letter - 1));
}

template <class S>
constexpr bool hasFirstShow = requires {
    &S::first_animal_show;
};

class LetterSceneFixture : public TracingShellFixture {
  protected:
    template <class S>
    S* open(int letter) {
        return openScene<S>(letter);
    }
};

// Runs `body` with the scene class of the kind.
template <class F>
void withScene(Kind k, F&& body) {
    if (k == Kind::Upper)
        body.template operator()<phase1>();
    else
        body.template operator()<Phase2>();
}

// ------------------------------------------------------------------------------ every letter

struct SceneLetter {
    Kind kind;
    int letter;
    // What the scene's own rows know apart from its tables (none: not checked): the completion's
    // line, whether it bursts, and the drag once the tracer is done.
    const char* completionLine = nullptr;
    std::optional<bool> burst;
    std::optional<int> draggingAfter;
};

void PrintTo(const SceneLetter& c, std::ostream* os) {
    *os << kindName(c.kind) << " " << letterName(c.kind, c.letter);
}

const char* const kUpperCompletionLine[27] = {"",
                                              "a complete",
                                              "level complete===b",
                                              "level=complete=======c",
                                              "d complete",
                                              "e complete",
                                              "f complete",
                                              "g complete",
                                              " h compl;ete",
                                              " i complete",
                                              " j complete",
                                              "k complete",
                                              "l complete",
                                              "m complete",
                                              "n complete",
                                              "o complete",
                                              "p complete",
                                              "q complete",
                                              "r complete",
                                              "s complete",
                                              "t complete",
                                              "u complete",
                                              "v complete",
                                              "w complete",
                                              "x complete",
                                              "y complete",
                                              "z complete"};

std::vector<SceneLetter> everyLetter() {
    std::vector<SceneLetter> v;
    // Upper S and U complete without the burst.
    for (int l = 1; l <= 26; ++l)
        v.push_back({Kind::Upper, l, kUpperCompletionLine[l], l != 19 && l != 21, 0});
    for (int l = 1; l <= 26; ++l) v.push_back({Kind::Lower, l});
    return v;
}

}  // namespace

class LetterScenesEveryLetter : public LetterSceneFixture, public ::testing::WithParamInterface<SceneLetter> {
  protected:
    template <class S>
    void traceAndCheck(const SceneLetter& c) {
        S* p = open<S>(c.letter);
        const tracing::CharacterTables& tables = p->characterTables();
        const tracing::StrokeTable& strokes = tables.strokes;
        // The scene traces the letter's own table.
        EXPECT_EQ(&strokes, c.kind == Kind::Upper ? &tracing::upperStrokeTable(c.letter)
                                                  : &tracing::lowerStrokeTable(c.letter));
        tracer::Tracer<S> t(p);

        // The moment of the completion, as the step leaves it.
        struct AtCompletion {
            bool seen = false;
            bool reward = false, pulse = false, touch = false, touchBack = false, penVisible = false;
            int dragging = -1;
        } at;
        t.afterMove = [&] {
            if (at.seen || p->progressIndex < p->checkpointCount) return;
            at = {true,
                  p->isScheduled(&S::Img_random_pos),
                  p->isScheduled(&S::render_done_scale),
                  p->isTouchEnabled(),
                  p->isScheduled(&S::set_touch),
                  p->penToy()->isVisible(),
                  p->dragging};
        };
        ASSERT_TRUE(t.traceAll()) << "stuck at checkpoint " << p->currentCheckpoint << ", progress "
                                  << p->progressIndex;
        ASSERT_TRUE(at.seen);
        EXPECT_TRUE(at.reward);
        EXPECT_TRUE(at.pulse);
        EXPECT_FALSE(at.touch);
        EXPECT_EQ(at.touchBack, strokes.completionTouchBack.has_value());
        EXPECT_EQ(at.dragging, strokes.completionClearsDragging ? 0 : 1);
        EXPECT_EQ(at.penVisible, !S::tracingPolicy().completionHidesPen);
        EXPECT_EQ(p->progressIndex, p->checkpointCount);
        // And once the tracer is done.
        EXPECT_TRUE(p->isScheduled(&S::Img_random_pos));
        EXPECT_FALSE(p->isTouchEnabled());
        if (c.draggingAfter) EXPECT_EQ(p->dragging, *c.draggingAfter);

        const char* line = strokes.strokes.back().completionLog;
        if (line && S::tracingPolicy().completionOnce)
            EXPECT_EQ(countLines(line), 1) << line;
        else if (line)
            EXPECT_GE(countLines(line), 1) << line;
        // Later rounds of the completing step may fire the test again.
        if (c.completionLine) EXPECT_GE(countLines(c.completionLine), 1) << c.completionLine;
        EXPECT_EQ(effectCount("particle.mp3"), strokes.completionBurst ? 1 : 0);
        if (c.burst) EXPECT_EQ(effectCount("particle.mp3"), *c.burst ? 1 : 0);

        // Every stroke end on the way.
        for (const tracing::StrokeRow& r : strokes.strokes) {
            if (r.completion) continue;
            EXPECT_NE(std::find(t.drops.begin(), t.drops.end(), r.test + 1), t.drops.end())
                << "stroke " << r.stroke;
        }

        // Paint lies in the strokes' own textures, around their own checkpoints.
        const int n = static_cast<int>(strokes.strokes.size());
        for (int k = 1; k <= 4; ++k) {
            const Rect box = paintedBox(p->strokeTextures[k]);
            if (k > n) {
                EXPECT_TRUE(box.empty()) << "texture " << k;
                continue;
            }
            const tracing::StrokeRow& r = strokes.strokes[k - 1];
            ASSERT_EQ(r.texture, k);
            ASSERT_FALSE(box.empty()) << "texture " << k;
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (int i = r.range.first; i <= r.range.last; ++i) {
                const Vec2 c = p->checkpointPositions[i];
                x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y),
                y1 = std::max(y1, c.y);
            }
            const float margin = 75;
            EXPECT_GE(box.minX(), x0 - margin) << "texture " << k;
            EXPECT_LE(box.maxX(), x1 + margin) << "texture " << k;
            EXPECT_GE(box.minY(), y0 - margin) << "texture " << k;
            EXPECT_LE(box.maxY(), y1 + margin) << "texture " << k;
            for (int i = r.range.first + 1; i < r.test; ++i)
                EXPECT_GT(alphaAt(p->strokeTextures[k], p->checkpointPositions[i]), 0)
                    << "texture " << k << " checkpoint " << i;
        }
    }
};

TEST_P(LetterScenesEveryLetter, ScriptedTracerCompletesTheLetterAsItsTablesSay) {
    const SceneLetter c = GetParam();
    withScene(c.kind, [&]<class S>() { traceAndCheck<S>(c); });
}

INSTANTIATE_TEST_SUITE_P(LetterScenes, LetterScenesEveryLetter, ::testing::ValuesIn(everyLetter()),
                         [](const auto& info) {
                             return std::string(kindName(info.param.kind)) + "_" +
                                    letterName(info.param.kind, info.param.letter);
                         });

// ------------------------------------------------------------------------------ set-up timeline

namespace {

struct TimelineCase {
    Kind kind;
    int letter;
    bool hideAlpha;
    bool skeleton;     // the letter animal starts 0.01 s after the set-up
    double traceable;  // seconds until the pen toy can be grabbed
    int letterSounds;  // "aa sound%d.mp3" played by then
};

void PrintTo(const TimelineCase& c, std::ostream* os) {
    *os << kindName(c.kind) << " " << letterName(c.kind, c.letter) << (c.hideAlpha ? " no demo" : "");
}

// Upper B: its demonstration (with its voice) runs 5.8 s from the frame after it starts; the first
// show then fades the toys in and switches touch on after 1.5 s. Lower: the demonstration of a
// and of d runs 4 s from the frame after it starts at 4.0 s (none without it); the hand-over
// schedules the first stroke 3.1 s later; the pen toy fades in after 0.1 s (a) or at once (d)
// over 0.5 s.
const TimelineCase kTimelines[] = {
    {Kind::Upper, 2, false, false, 4.0 + 5.8 + 1.0 / 60 + 3.1 + 1.5, 2},
    {Kind::Upper, 3, true, true, 4.0 + 3.1 + 1.5, 1},
    {Kind::Lower, 1, false, false, 4.0 + 4.0 + 1.0 / 60 + 3.1 + 0.1 + 0.5, 1},
    {Kind::Lower, 1, true, false, 4.0 + 3.1 + 0.1 + 0.5, 1},
    {Kind::Lower, 4, false, true, 4.0 + 4.0 + 1.0 / 60 + 3.1 + 0.5, 1},
    {Kind::Lower, 22, true, false, 4.0 + 3.1 + 0.1 + 0.5, 1},
};

}  // namespace

class LetterScenesTimeline : public LetterSceneFixture, public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(LetterScenesTimeline, VoiceBackKeyAndTheScheduledFlowReachGuidedTracing) {
    const TimelineCase tc = GetParam();
    hideAlpha1 = hideAlpha2 = tc.hideAlpha;
    withScene(tc.kind, [&]<class S>() {
        S* p = open<S>(tc.letter);
        EXPECT_TRUE(p->isScheduled(&S::voice_over));
        EXPECT_TRUE(p->isScheduled(&S::move_animation));
        EXPECT_TRUE(p->isScheduled(&S::check_keyPad));
        EXPECT_EQ(p->isScheduled(&S::create_hint), !tc.hideAlpha);
        EXPECT_EQ(p->isScheduled(&S::letter_show), !tc.hideAlpha);
        EXPECT_EQ(p->isScheduled(&S::first_time_color_letter_show), tc.hideAlpha);
        EXPECT_EQ(p->isScheduled(&S::Animation_create), tc.skeleton);
        EXPECT_TRUE(p->isTouchEnabled());
        EXPECT_EQ(p->currentCheckpoint, 1);

        // The letter's voice after 1.0 s; the back key comes on after 3.0 s.
        const double start = engine::director().time();
        const std::string voice = "sound" + std::to_string(tc.letter) + ".mp3";
        stepFrames(59);
        EXPECT_EQ(effectCount(voice), 0);
        stepFrames(1);
        ASSERT_EQ(effectCount(voice), 1);
        stepFrames(119);
        EXPECT_FALSE(p->isKeypadEnabled());
        stepFrames(1);
        EXPECT_TRUE(p->isKeypadEnabled());

        tracer::Tracer<S> t(p);
        ASSERT_TRUE(t.waitTraceable(20));
        EXPECT_NEAR(engine::director().time() - start, tc.traceable, 0.05);
        EXPECT_EQ(effectCount("aa sound" + std::to_string(tc.letter) + ".mp3"), tc.letterSounds);
    });
}

INSTANTIATE_TEST_SUITE_P(LetterScenes, LetterScenesTimeline, ::testing::ValuesIn(kTimelines));

// ------------------------------------------------------------------------------ restarts

namespace {

// A stroke restarted by leaving the path or by letting go off it.
struct RestartCase {
    Kind kind;
    int letter;
    int stroke;                    // the restarted stroke, whose texture is cleared
    int trace;                     // traced with the pen held until this checkpoint ...
    int reach;                     // ... then the pen toy stands on this one when it leaves the path
    bool byRelease;                // let go off the path (else a move off it)
    std::optional<int> index;      // the new current checkpoint; none: nothing restarts
    std::optional<Vec2> start;     // where the pen toy stands after the restart (else where it was left)
    std::vector<int> hidden;       // marker toys made transparent
    bool firstShow = false;        // the restart brings the first show back (upper A)
    double showDelay = 0;          // seconds until the show runs
    std::optional<Vec2> shownPen;  // where the show puts the pen toy
    std::optional<int> shownIndex;  // the current checkpoint after the show (else the new one)
};

void PrintTo(const RestartCase& c, std::ostream* os) {
    *os << kindName(c.kind) << " " << letterName(c.kind, c.letter) << " at " << c.reach
        << (c.byRelease ? " released" : " left");
}

const RestartCase kRestarts[] = {
    // The upper case, each by release and by a move off the path: A brings the first show back;
    // A's third stroke restarts on its release point, or where the pen toy was left; Z's show of
    // its third stroke sets the current checkpoint on to 14.
    {Kind::Upper, 1, 1, 4, 4, true, 1, Vec2(505, 534), {2, 3, 4, 5}, true, 0.5, std::nullopt},
    {Kind::Upper, 1, 1, 4, 4, false, 1, Vec2(505, 534), {2, 3, 4, 5}, true, 0.5, std::nullopt},
    {Kind::Upper, 1, 3, 20, 20, true, 18, Vec2(400, 300), {10, 11}, false, 0.5, std::nullopt},
    {Kind::Upper, 1, 3, 20, 20, false, 18, std::nullopt, {10, 11}, false, 0.5, std::nullopt},
    {Kind::Upper, 2, 2, 13, 13, true, 9, Vec2(400, 525), {5, 6, 7, 8}, false, 0.5, std::nullopt},
    {Kind::Upper, 2, 2, 13, 13, false, 9, Vec2(400, 525), {5, 6, 7, 8}, false, 0.5, std::nullopt},
    {Kind::Upper, 2, 3, 24, 24, true, 21, Vec2(500, 370), {10, 11}, false, 0.5, std::nullopt},
    {Kind::Upper, 2, 3, 24, 24, false, 21, Vec2(500, 370), {10, 11}, false, 0.5, Vec2(500, 370)},
    {Kind::Upper, 3, 1, 6, 6, true, 1, Vec2(654, 482), {1, 2, 3, 4, 5, 6, 7, 8}, false, 0.5, std::nullopt},
    {Kind::Upper, 3, 1, 6, 6, false, 1, Vec2(654, 482), {1, 2, 3, 4, 5, 6, 7, 8}, false, 0.5, std::nullopt},
    {Kind::Upper, 14, 2, 12, 12, true, 9, Vec2(422, 539), {6, 7, 8, 9}, false, 0.2, std::nullopt},
    {Kind::Upper, 14, 2, 12, 12, false, 9, Vec2(422, 539), {6, 7, 8, 9}, false, 0.2, std::nullopt},
    {Kind::Upper, 18, 2, 14, 14, true, 9, Vec2(420, 545), {5, 6, 7, 8}, false, 0.2, std::nullopt},
    {Kind::Upper, 18, 2, 14, 14, false, 9, Vec2(420, 545), {5, 6, 7, 8}, false, 0.2, std::nullopt},
    {Kind::Upper, 23, 4, 30, 30, true, 27, Vec2(625, 219), {14, 15, 16, 17}, false, 0.2, std::nullopt},
    {Kind::Upper, 23, 4, 30, 30, false, 27, Vec2(625, 219), {14, 15, 16, 17}, false, 0.2, std::nullopt},
    {Kind::Upper, 26, 3, 16, 16, true, 13, Vec2(367, 235), {9, 10}, false, 0.2, std::nullopt, 14},
    {Kind::Upper, 26, 3, 16, 16, false, 13, Vec2(367, 235), {9, 10}, false, 0.2, std::nullopt, 14},
    // Lower a, middle of the first stroke.
    {Kind::Lower, 1, 1, 5, 5, true, 1, Vec2(405, 439), {2, 3, 4, 5, 6}, false, 0, std::nullopt},
    {Kind::Lower, 1, 1, 5, 5, false, 1, Vec2(405, 439), {2, 3, 4, 5, 6}, false, 0, std::nullopt},
    // The first stroke's end lies in the second stroke's range: the first stroke keeps its paint.
    {Kind::Lower, 1, 2, 11, 12, true, 13, Vec2(554, 388), {8, 9, 10, 11, 12}, false, 0, Vec2(554, 388)},
    {Kind::Lower, 25, 2, 5, 6, true, 7, Vec2(632, 574), {6, 7, 8, 9, 10, 11, 12}, false, 0, Vec2(632, 574)},
    // e at 4: restart and show both bring the second stroke (the show table alone would bring
    // the first one back).
    {Kind::Lower, 5, 2, 3, 4, false, 5, Vec2(625, 395), {4, 5, 6, 7, 8, 9, 10}, false, 0, Vec2(625, 395)},
    // w at 13: the third stroke, not the second.
    {Kind::Lower, 23, 3, 12, 13, false, 14, Vec2(513, 514), {9, 10, 11}, false, 0, Vec2(513, 514)},
    // d at 13 (the show table has no row for it) and at 22, below the last checkpoint and in no
    // restart range: the stroke whose texture holds it restarts.
    {Kind::Lower, 4, 2, 12, 13, false, 14, Vec2(630, 570), {7, 8, 9, 10, 11, 12}, false, 0, Vec2(630, 570)},
    {Kind::Lower, 4, 2, 12, 22, false, 14, Vec2(630, 570), {7, 8, 9, 10, 11, 12}, false, 0, Vec2(630, 570)},
    {Kind::Lower, 1, 2, 11, 21, false, 13, Vec2(554, 388), {8, 9, 10, 11, 12}, false, 0, Vec2(554, 388)},
    // h at 19: a release there restarts nothing, a move off the path restarts the second stroke.
    {Kind::Lower, 8, 2, 13, 19, true, std::nullopt, std::nullopt, {}, false, 0, std::nullopt},
    {Kind::Lower, 8, 2, 13, 19, false, 12, Vec2(465, 420), {6, 7, 8, 9, 10}, false, 0, Vec2(470, 430)},
    // b at 10, between the two ranges: the texture's stroke restarts.
    {Kind::Lower, 2, 1, 9, 10, false, 1, Vec2(395, 555), {2, 3, 4, 5}, false, 0, std::nullopt},
    // The i dot hides the first stroke's markers.
    {Kind::Lower, 9, 2, 6, 8, true, 8, Vec2(516, 565), {2, 3, 4, 5}, false, 0, Vec2(520, 565)},
    // k's last stroke, m's middle one.
    {Kind::Lower, 11, 3, 14, 17, true, 16, Vec2(530, 330), {8, 9}, false, 0, Vec2(530, 330)},
    {Kind::Lower, 13, 2, 7, 12, false, 9, Vec2(390, 500), {5, 6, 7}, false, 0, Vec2(390, 500)},
    // A single-stroke letter at its last checkpoint: no row, and c schedules no show.
    {Kind::Lower, 3, 1, 14, 15, false, std::nullopt, std::nullopt, {}, false, 0, std::nullopt},
};

}  // namespace

class LetterScenesRestart : public LetterSceneFixture, public ::testing::WithParamInterface<RestartCase> {
  protected:
    template <class S>
    void restartAndCheck(const RestartCase& rc) {
        S* p = open<S>(rc.letter);
        tracer::Tracer<S> t(p);
        ASSERT_TRUE(t.traceUntil(rc.trace));
        ASSERT_EQ(p->currentCheckpoint, rc.trace);
        if (rc.reach == rc.trace) ASSERT_EQ(p->textureOfCheckpoint(rc.trace), rc.stroke);
        if (rc.reach != rc.trace) {
            // A quick finger: on `reach` before the step tests it.
            p->currentCheckpoint = rc.reach;
            p->penToy()->setPosition(p->checkpointPositions[rc.reach]);
        }
        const bool painted = !paintedBox(p->strokeTextures[rc.stroke]).empty();
        EXPECT_EQ(painted, p->textureOfCheckpoint(rc.trace) == rc.stroke);

        const Vec2 away(900, 650);
        tracer::move(away);
        ASSERT_EQ(p->penToy()->position(), away);
        ASSERT_EQ(p->dragging, 1);
        const std::size_t logBefore = engine::Log::instance().lines().size();
        if (rc.byRelease)
            tracer::up(away);
        else
            tracer::move(away + Vec2(10, 10));

        EXPECT_EQ(p->dragging, 0);
        // "%d": the current checkpoint after the restart.
        const char* restartLog = rc.kind == Kind::Upper ? "%d ckpoint vn reset" : "Check Point Value :-> %d ";
        const std::string restartLine = engine::format(restartLog, rc.index.value_or(rc.reach));
        const auto& lines = engine::Log::instance().lines();
        const bool logged = std::find(lines.begin() + logBefore, lines.end(), restartLine) != lines.end();
        if (!rc.index) {
            // Nothing restarts: the pen toy, the paint and the current checkpoint stay.
            EXPECT_EQ(p->currentCheckpoint, rc.reach);
            EXPECT_FALSE(paintedBox(p->strokeTextures[rc.stroke]).empty());
            EXPECT_EQ(logged, !rc.byRelease);  // a reset outside the rows still logs
            if (!rc.byRelease) {
                EXPECT_EQ(p->isScheduled(&S::next_animal_show),
                          p->characterTables().strokes.followUpOutsideRestarts);
                EXPECT_FALSE(p->isTouchEnabled());
            }
            return;
        }
        EXPECT_EQ(p->currentCheckpoint, *rc.index);
        EXPECT_EQ(p->penToy()->position(), rc.start.value_or(away));
        EXPECT_TRUE(paintedBox(p->strokeTextures[rc.stroke]).empty());
        for (int k = 1; k < rc.stroke; ++k) EXPECT_FALSE(paintedBox(p->strokeTextures[k]).empty()) << k;
        for (int toy : rc.hidden) EXPECT_EQ(p->toys[toy]->opacity(), 0) << "toy " << toy;
        EXPECT_TRUE(logged) << restartLine;

        // The show that follows, and touch back after the pause.
        auto pending = [&] {
            if constexpr (hasFirstShow<S>)
                if (rc.firstShow) return p->isScheduled(&S::first_animal_show);
            return p->isScheduled(&S::next_animal_show);
        };
        EXPECT_TRUE(pending());
        if constexpr (hasFirstShow<S>)
            EXPECT_FALSE(rc.firstShow ? p->isScheduled(&S::next_animal_show)
                                      : p->isScheduled(&S::first_animal_show));
        EXPECT_FALSE(p->isTouchEnabled());
        const int showFrames = static_cast<int>(rc.showDelay * 60 + 0.5);
        // Touch is back 0.2 s (upper case) or 0.4 s (lower case) after the restart.
        const int touchFrames = rc.kind == Kind::Upper ? 12 : 24;
        for (int f = 1; f <= std::max(showFrames, touchFrames); ++f) {
            stepFrames(1);
            if (f == touchFrames - 1) EXPECT_FALSE(p->isTouchEnabled());
            if (f == touchFrames) EXPECT_TRUE(p->isTouchEnabled());
            if (f == showFrames - 1) EXPECT_TRUE(pending());
            if (f == showFrames) EXPECT_FALSE(pending());
        }
        // The show brings in the restarted stroke.
        EXPECT_EQ(p->currentCheckpoint, rc.shownIndex.value_or(*rc.index));
        if (rc.shownPen) EXPECT_EQ(p->penToy()->position(), *rc.shownPen);

        // And the letter can still be traced to the end.
        EXPECT_TRUE(t.traceAll()) << "stuck at " << p->currentCheckpoint;
    }
};

TEST_P(LetterScenesRestart, PenBackOneTextureClearedTheStrokeShownAgain) {
    const RestartCase rc = GetParam();
    withScene(rc.kind, [&]<class S>() { restartAndCheck<S>(rc); });
}

INSTANTIATE_TEST_SUITE_P(LetterScenes, LetterScenesRestart, ::testing::ValuesIn(kRestarts));

// ------------------------------------------------------------------------------ release on the path

namespace {

// Letting go on the path keeps the stroke, its paint and touch; the tracing goes on from there.
struct ReleaseCase {
    Kind kind;
    int letter;
    float penScale;  // the pen toy's after the release
    bool logsPoint;  // the release logs the finger's point (else the moves do)
};

void PrintTo(const ReleaseCase& c, std::ostream* os) {
    *os << kindName(c.kind) << " " << letterName(c.kind, c.letter);
}

// The upper case sets the pen toy back to its design scale; the lower case leaves the drag scale.
const ReleaseCase kReleases[] = {
    {Kind::Upper, 4, 1.0f, false},
    {Kind::Lower, 1, 1.3f, true},
};

}  // namespace

class LetterScenesRelease : public LetterSceneFixture, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(LetterScenesRelease, ReleaseOnThePathKeepsTheStroke) {
    const ReleaseCase rc = GetParam();
    withScene(rc.kind, [&]<class S>() {
        S* p = open<S>(rc.letter);
        tracer::Tracer<S> t(p);
        ASSERT_TRUE(t.traceUntil(5));
        const Vec2 at = t.finger;
        const std::string point = engine::format("ccp(POSX*%2.0f,POSY*%2.0f)", at.x, at.y);
        const int pointLines = countLines(point);
        t.release();
        EXPECT_EQ(p->dragging, 0);
        EXPECT_EQ(p->currentCheckpoint, 5);
        EXPECT_FALSE(paintedBox(p->strokeTextures[1]).empty());
        EXPECT_FALSE(p->isScheduled(&S::next_animal_show));
        EXPECT_TRUE(p->isTouchEnabled());
        EXPECT_EQ(p->penToy()->scaleX(), rc.penScale);
        EXPECT_EQ(countLines(point), pointLines + (rc.logsPoint ? 1 : 0));
        EXPECT_TRUE(t.traceAll());
    });
}

INSTANTIATE_TEST_SUITE_P(LetterScenes, LetterScenesRelease, ::testing::ValuesIn(kReleases));

// ------------------------------------------------------------------------------ into the next checkpoint

namespace {

// From the pen toy straight into checkpoint 2's box, outside checkpoint 1's (the brush square
// reaches 5 units right and up of the finger): the tracing advances all the same, painting where
// the finger lands, and the pen toy stays held.
struct JumpCase {
    Kind kind;
    int letter;
    Vec2 offset;  // from checkpoint 2
};

void PrintTo(const JumpCase& c, std::ostream* os) {
    *os << kindName(c.kind) << " " << letterName(c.kind, c.letter);
}

// Lower l, a straight stem: below checkpoint 1's box by more than the brush's 5 units, above
// checkpoint 3's.
const JumpCase kJumps[] = {
    {Kind::Upper, 2, {0, 4}},
    {Kind::Lower, 12, {0, -2}},
};

}  // namespace

class LetterScenesJump : public LetterSceneFixture, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(LetterScenesJump, FingerJumpingIntoTheNextCheckpointAdvancesAllTheSame) {
    const JumpCase c = GetParam();
    withScene(c.kind, [&]<class S>() {
        S* p = open<S>(c.letter);
        tracer::Tracer<S> t(p);
        ASSERT_TRUE(t.waitTraceable());
        ASSERT_TRUE(t.grab());
        const Vec2 at = p->checkpointPositions[2] + c.offset;
        tracer::move(at);
        EXPECT_EQ(p->currentCheckpoint, 2);
        EXPECT_EQ(p->progressIndex, 2);
        EXPECT_EQ(countLines("1======================"), 0);
        EXPECT_GE(countLines("2======================"), 1);
        EXPECT_GT(alphaAt(p->strokeTextures[1], at), 0);
        EXPECT_EQ(p->dragging, 1);
    });
}

INSTANTIATE_TEST_SUITE_P(LetterScenes, LetterScenesJump, ::testing::ValuesIn(kJumps));

// ------------------------------------------------------------------------------ reward step

namespace {

// Where each letter scene's animal takes taps at the reward step.
template <class F>
struct RewardTraits;
template <>
struct RewardTraits<UpperSceneFixture> {
    static constexpr bool* alphaOff = &hideAlpha1;
    // The parts that are seen: neither parked nor transparent.
    static std::vector<Rect> partBoxes(phase1* p, tracing::AnimalKind) {
        std::vector<Rect> boxes;
        for (const engine::NodePtr& part : p->partsLayer->children()) {
            if (part->position() == Vec2(10000, 10000) || part->opacity() == 0) continue;
            Rect b = part->boundingBox();
            b.origin = b.origin + p->partsLayer->position();
            boxes.push_back(b);
        }
        return boxes;
    }
};
template <>
struct RewardTraits<LowerSceneFixture> {
    static constexpr bool* alphaOff = &hideAlpha2;
    // Every part of the kind, at any opacity: the vase is hit where the child sees it.
    static std::vector<Rect> partBoxes(Phase2* p, tracing::AnimalKind kind) {
        std::vector<Rect> boxes;
        auto inScene = [p](engine::Sprite* part) {
            Rect b = part->boundingBox();
            b.origin = b.origin + p->partsLayer->position();
            return b;
        };
        if (kind == tracing::AnimalKind::Vase)
            for (int i = 1; i <= 3; ++i) boxes.push_back(inScene(p->vaseParts[i]));
        else
            for (int i = 1; i <= 6; ++i) boxes.push_back(inScene(p->xyloParts[i]));
        return boxes;
    }
};

template <class F>
class LetterSceneRewards : public F {};

using LetterFixtures = ::testing::Types<UpperSceneFixture, LowerSceneFixture>;
TYPED_TEST_SUITE(LetterSceneRewards, LetterFixtures);

// The placeholder sizes keep every letter animal, where the reward step puts it, clear of the
// again buttons and the character buttons on both sides, so that a tap means one thing.
TYPED_TEST(LetterSceneRewards, AnimalsAtTheirTargetsKeepClearOfTheButtons) {
    using T = RewardTraits<TypeParam>;
    for (int letter = 1; letter <= 26; ++letter) {
        for (int side = 1; side <= 2; ++side) {
            SCOPED_TRACE(testing::Message() << "letter " << letter << " side " << side);
            engine::Director::reset();
            *T::alphaOff = true;
            auto* p = this->open(letter);
            this->stepSeconds(3.5);
            this->rewardOnSide(p, side);
            this->stepSeconds(3.1);
            std::vector<Rect> animal;
            const tracing::AnimalKind kind = tracing::letterAnimal(letter).kind;
            switch (kind) {
                case tracing::AnimalKind::Skeleton:
                    animal.push_back(p->animalSkeleton->boundingBox());
                    break;
                case tracing::AnimalKind::BigToy:
                    animal.push_back(p->bigToy->boundingBox());
                    break;
                case tracing::AnimalKind::Vase:
                case tracing::AnimalKind::Xylophone:
                    animal = T::partBoxes(p, kind);
                    break;
            }
            ASSERT_FALSE(animal.empty());
            for (const Rect& a : animal) {
                EXPECT_GT(a.size.width, 40);
                for (engine::Sprite* b : {p->traceAgainButtons[letter], p->showAgainButtons[letter],
                                          p->prevButton, p->nextButton})
                    EXPECT_FALSE(a.intersectsRect(b->boundingBox())) << b->displayName();
            }
        }
    }
}

}  // namespace
