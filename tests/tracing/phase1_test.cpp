// The upper-case tracing scene: its set-up, the headless trace of B, the restarts of a pen toy
// lost outside every restart range and the painting rules of its own. What it does as the other
// scenes do is in letter_scenes_test.cpp and tracing_scenes_test.cpp.
#include <cairo.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/scene_frame.h"
#include "effects/particle_setup.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/render_texture.h"
#include "hosts/headless_player.h"
#include "tests/hosts/test_script.h"
#include "tests/support/tracer.h"
#include "tests/tracing/paint_check.h"
#include "tests/tracing/phase1_fixture.h"
#include "tracing/upper/upper.h"
#include "tracing/upper/upper_tables.h"

using engine::Rect;
using engine::Vec2;

namespace {

using paintcheck::alphaAt;
using paintcheck::paintedBox;

}  // namespace

class Phase1Fixture : public UpperSceneFixture {};

// ------------------------------------------------------------------------------ set-up

TEST_F(Phase1Fixture, SetUpBuildsTheLetter) {
    phase1* p = open(2);
    EXPECT_TRUE(engine::Log::instance().contains("----hideAnim 0"));
    EXPECT_TRUE(engine::store().has("hideAlpha1"));

    // B: 29 checkpoints, 11 guide toys, invisible until the first show.
    EXPECT_EQ(p->checkpointCount, 30);
    for (int i = 1; i < 30; ++i) {
        ASSERT_NE(p->checkpoints[i], nullptr) << i;
        EXPECT_FALSE(p->checkpoints[i]->isVisible());
        EXPECT_EQ(p->checkpoints[i]->zOrder(), 500);
    }
    EXPECT_EQ(p->checkpoints[30], nullptr);
    EXPECT_EQ(p->checkpoints[0], nullptr);
    EXPECT_EQ(p->checkpointPositions[16], p->checkpointPositions[21]);
    EXPECT_EQ(p->checkpointPositions[30], Vec2());
    EXPECT_EQ(p->toyCount, 12);
    for (int i = 1; i < 12; ++i) EXPECT_EQ(p->toys[i]->opacity(), 0) << i;
    EXPECT_EQ(p->toys[12], nullptr);
    EXPECT_EQ(p->penToy()->position(), Vec2(387, 525));

    // A and B sit 14 units lower than the other letters.
    EXPECT_EQ(p->colourCharacters[2]->position(), Vec2(512, 370));
    EXPECT_EQ(p->colourCharacters[3]->position(), Vec2(10000, 10000));
    phase1* c = open(3);
    EXPECT_EQ(c->colourCharacters[3]->position(), Vec2(512, 384));
}

// ------------------------------------------------------------------------------ tracing

// The headless script that QA uses to trace B must keep up with the scene's own timeline.
TEST_F(Phase1Fixture, TraceScriptForBReachesTheCompletion) {
    TestScript script;
    ASSERT_TRUE(script.play("trace_upper_b.txt", {}, {}, true));
    EXPECT_TRUE(engine::Log::instance().contains("level complete===b"));
}

TEST_F(Phase1Fixture, TracingBPaintsAroundTheMiddleBar) {
    phase1* p = open(2);
    tracer::Tracer<phase1> t(p);
    std::vector<int> currents;
    t.afterMove = [&] {
        if (currents.empty() || currents.back() != p->currentCheckpoint)
            currents.push_back(p->currentCheckpoint);
    };
    ASSERT_TRUE(t.traceAll());
    // The second stroke ends at 18; the third resumes at 21, never at 20.
    EXPECT_EQ(std::count(currents.begin(), currents.end(), 20), 0);
    EXPECT_NE(std::find(currents.begin(), currents.end(), 21), currents.end());
    EXPECT_GE(countLines("level complete===b"), 1);
    EXPECT_EQ(countLines("r complete"), 0);
}

// A pen toy lost on a checkpoint that no restart range holds (mostly a stroke's last one) restarts
// the stroke whose texture holds it, on the next move off the path, whether the finger stayed down
// or let go and took the pen toy again where it lay; the letter then completes, every stroke painted.
struct LostPenCase {
    int letter;
    int lost;  // current checkpoint when the pen toy leaves the path
    int stroke;
    int index;
    Vec2 start;
};

void PrintTo(const LostPenCase& c, std::ostream* os) {
    *os << char('A' + c.letter - 1) << " " << c.lost;
}

class Phase1LostPen : public Phase1Fixture,
                      public ::testing::WithParamInterface<std::tuple<LostPenCase, bool>> {};

TEST_P(Phase1LostPen, RestartsTheStrokeOfItsTextureAndTheLetterCompletes) {
    const auto [c, letGo] = GetParam();
    phase1* p = open(c.letter);
    tracer::Tracer<phase1> t(p);
    ASSERT_TRUE(t.traceUntil(c.lost - 1));
    // Moves of at most 1.5 units stamp once, so the advance onto the lost checkpoint is a move's
    // last act and the stroke test there has not run; moves under one unit stamp and test nothing,
    // so a slow slide carries the pen toy off the path without ending the stroke.
    auto slide = [&](Vec2 to, float unit, auto until) {
        while (p->dragging == 1 && !until() && t.finger != to) {
            const Vec2 d = to - t.finger;
            t.finger = d.length() <= unit ? to : t.finger + d * (unit / d.length());
            tracer::move(t.finger);
            stepFrames(1);
        }
    };
    slide(p->checkpointPositions[c.lost], 1.5f, [&] { return p->currentCheckpoint >= c.lost; });
    ASSERT_EQ(p->currentCheckpoint, c.lost);
    // Away from the checkpoint after the restart index, which the restarting move then tests.
    const Vec2 from = p->checkpointPositions[c.lost] - p->checkpointPositions[c.index + 1];
    slide(t.finger + from * (300 / from.length()), 0.9f,
          [&] { return !p->penToy()->boundingBox().intersectsRect(p->checkpointBox(c.lost)); });
    ASSERT_EQ(p->dragging, 1);
    ASSERT_EQ(p->textureOfCheckpoint(c.lost), c.stroke);
    ASSERT_FALSE(paintedBox(p->strokeTextures[c.stroke]).empty());

    if (letGo) {
        t.release();
        if (p->dragging == 0 && p->currentCheckpoint == c.lost) ASSERT_TRUE(t.grab());
    }
    if (p->dragging == 1) tracer::move(t.finger + Vec2(10, 10));
    EXPECT_EQ(p->dragging, 0);
    EXPECT_EQ(p->currentCheckpoint, c.index);
    EXPECT_EQ(p->penToy()->position(), c.start);
    EXPECT_TRUE(paintedBox(p->strokeTextures[c.stroke]).empty());
    for (int k = 1; k < c.stroke; ++k) EXPECT_FALSE(paintedBox(p->strokeTextures[k]).empty()) << k;
    EXPECT_TRUE(engine::Log::instance().hasLine(std::to_string(c.index) + " ckpoint vn reset"));

    t.release();
    ASSERT_TRUE(t.traceAll()) << "stuck at checkpoint " << p->currentCheckpoint;
    const int strokes = static_cast<int>(tracing::upperStrokeTable(c.letter).strokes.size());
    for (int k = 1; k <= strokes; ++k) EXPECT_FALSE(paintedBox(p->strokeTextures[k]).empty()) << k;
}

INSTANTIATE_TEST_SUITE_P(Phase1Gaps, Phase1LostPen,
                         ::testing::Combine(::testing::Values(LostPenCase{2, 8, 1, 1, {400, 525}},
                                                              LostPenCase{11, 13, 2, 10, {606, 537}},
                                                              LostPenCase{23, 17, 2, 10, {400, 217}},
                                                              LostPenCase{26, 12, 2, 6, {620, 555}}),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             const LostPenCase& c = std::get<0>(info.param);
                             return std::string(1, static_cast<char>('A' + c.letter - 1)) +
                                    std::to_string(c.lost) + (std::get<1>(info.param) ? "LetGo" : "Leave");
                         });

// 13 lies in the release range of K's second stroke and in no restart range: the release clears
// the stroke's texture and `reset` restarts the stroke that the texture belongs to.
TEST_F(Phase1Fixture, ReleaseInKAtThirteenRestartsTheSecondStroke) {
    phase1* p = open(11);
    tracer::Tracer<phase1> t(p);
    ASSERT_TRUE(t.traceUntil(13));
    const Vec2 away(900, 650);
    tracer::move(away);
    tracer::up(away);
    EXPECT_EQ(p->currentCheckpoint, 10);
    EXPECT_EQ(p->penToy()->position(), Vec2(606, 537));
    EXPECT_TRUE(paintedBox(p->strokeTextures[2]).empty());
    EXPECT_FALSE(paintedBox(p->strokeTextures[1]).empty());
    EXPECT_TRUE(p->isScheduled(&phase1::next_animal_show));
    stepSeconds(0.5);
    EXPECT_EQ(p->currentCheckpoint, 10);
    EXPECT_TRUE(t.traceAll());
}

TEST_F(Phase1Fixture, FingerOffTheCheckpointMovesThePenButPaintsNothing) {
    phase1* p = open(2);
    tracer::Tracer<phase1> t(p);
    ASSERT_TRUE(t.waitTraceable());
    ASSERT_TRUE(t.grab());
    // Inside the pen's reach but with the finger outside checkpoint 1's box.
    tracer::move({387, 575});
    EXPECT_EQ(p->penToy()->position(), Vec2(387, 575));
    EXPECT_EQ(countLines("1======================"), 0);
    EXPECT_TRUE(p->strokeTextures[1]->isEmpty());
    EXPECT_EQ(p->dragging, 1);
}

TEST_F(Phase1Fixture, RAdvancesAtOnceAfterItsFirstStrokeHWaitsForTheFinger) {
    phase1* r = open(18);
    tracer::Tracer<phase1> tr(r);
    ASSERT_TRUE(tr.traceUntil(7));
    tr.dragStroke();
    EXPECT_EQ(r->dragging, 0);
    EXPECT_EQ(r->currentCheckpoint, 9);

    phase1* h = open(8);
    tracer::Tracer<phase1> th(h);
    ASSERT_TRUE(th.traceUntil(7));
    th.dragStroke();
    EXPECT_EQ(h->dragging, 0);
    EXPECT_EQ(h->currentCheckpoint, 9);
    th.release();
    stepSeconds(0.9);
    EXPECT_EQ(h->currentCheckpoint, 9);
    EXPECT_TRUE(th.traceAll());
}
