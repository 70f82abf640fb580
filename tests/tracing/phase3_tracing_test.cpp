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
