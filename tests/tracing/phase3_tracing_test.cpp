// Guided tracing of the digits: a scripted tracer completes every digit, the stroke ends and the
// 0's two-stage completion, restarts and releases, the pen grab, the brush stamps and the trace
// sound.
#include <cairo.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "effects/particle_setup.h"
#include "engine/log.h"
#include "hosts/headless_player.h"
#include "tests/tracing/numbers_fixture.h"
#include "tests/tracing/phase1_fixture.h"
#include "tests/tracing/tracer.h"
#include "tracing/numbers/digit_tables.h"

using engine::Vec2;

namespace {

// Alpha of the texture at a design point.
int alphaAt(const engine::RenderTexture* rt, Vec2 p) {
    const auto& tex = rt->texture();
    const int x = static_cast<int>(p.x), y = tex->height() - 1 - static_cast<int>(p.y);
    if (x < 0 || y < 0 || x >= tex->width() || y >= tex->height()) return 0;
    cairo_surface_flush(tex->surface());
    return tex->pixel(x, y).a;
}

// Any painted pixel in the texture.
bool painted(const engine::RenderTexture* rt) {
    const auto& tex = rt->texture();
    for (int y = 0; y < tex->height(); y += 2)
        for (int x = 0; x < tex->width(); x += 2)
            if (tex->pixel(x, y).a) return true;
    return false;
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
    EXPECT_GT(p->greyLetters[digit]->numberOfRunningActions(), 0u);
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
