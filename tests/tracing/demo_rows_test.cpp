#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "tests/tracing/path_check.h"
#include "tracing/demonstration/demonstration.h"
#include "tracing/upper/demo_rows_upper.h"

using namespace tracing;

namespace {

struct Lift {
    int after;
    double length;
};

// What the letters' rows state, as the rows' description gives it.
struct RowFacts {
    char letter;
    int points;
    PathPoint first, last;
    float arrow, brush;
    int turns, hides, shows;
    std::vector<Lift> lifts;
    double longestStep;
    double medianStep;
};

const std::vector<RowFacts> kFacts = {
    {'A', 187, {495, 550}, {596, 299}, 5.0f, 5.0f, 3, 3, 3, {}, 68.2, 8.5},
    {'B', 297, {387, 539}, {351, 206}, 5.6f, 5.8f, 12, 2, 2, {{72, 328.7}}, 26.0, 5},
    {'C', 196, {655, 452}, {652, 337}, 3.2f, 3.5f, 11, 0, 0, {}, 8.2, 5},
    {'D', 251, {382, 560}, {374, 223}, 3.6f, 3.8f, 9, 1, 1, {{87, 341.2}}, 11.0, 4},
    {'E',
     209,
     {393, 563},
     {658, 227},
     4.7f,
     4.9f,
     2,
     2,
     2,
     {{85, 347.0}, {132, 305.6}, {181, 291.8}},
     19,
     4.1},
    {'F', 154, {408, 575}, {614, 394}, 3.3f, 3.5f, 2, 2, 2, {{73, 349.5}, {123, 297.6}}, 12, 6},
    {'G', 255, {632, 480}, {670, 360}, 5.2f, 5.5f, 11, 1, 1, {}, 16.2, 5},
    {'H', 278, {380, 577}, {617, 401}, 6.6f, 6.9f, 2, 2, 2, {}, 53, 6},
};

const DemoRow& rowOf(char letter) {
    return *upperDemoRow(letter - 'A' + 1);
}

}  // namespace

TEST(DemoRowsUpper, PathsKeepEveryStatedProperty) {
    for (const auto& f : kFacts) {
        SCOPED_TRACE(std::string(1, f.letter));
        const DemoRow& row = rowOf(f.letter);
        const auto& p = rowPath(row);
        ASSERT_EQ(int(p.size()), f.points);
        EXPECT_EQ(pathcheck::joined(pathcheck::check(row.path, p)), "");
        EXPECT_EQ(p.front(), f.first);
        EXPECT_EQ(p.back(), f.last);
        EXPECT_FLOAT_EQ(row.arrowDuration, f.arrow);
        EXPECT_FLOAT_EQ(row.brushDuration, f.brush);
        EXPECT_LT(p.size(), kDemoPointRoom);

        int turns = 0, hides = 0, shows = 0;
        for (const auto& s : row.schedule) {
            turns += s.kind == ScheduleStep::Turn;
            hides += s.kind == ScheduleStep::Hide;
            shows += s.kind == ScheduleStep::Show;
            if (s.kind == ScheduleStep::Turn) EXPECT_FLOAT_EQ(s.seconds, 0.001f);
        }
        EXPECT_EQ(turns, f.turns);
        EXPECT_EQ(hides, f.hides);
        EXPECT_EQ(shows, f.shows);
        EXPECT_TRUE(row.arrowVisible);

        ASSERT_EQ(row.path.penLifts.size(), f.lifts.size());
        std::vector<double> steps;
        for (std::size_t i = 1; i < p.size(); ++i) {
            bool lift =
                std::any_of(f.lifts.begin(), f.lifts.end(), [&](Lift l) { return l.after == int(i); });
            if (!lift) steps.push_back(pathcheck::step(p[i - 1], p[i]));
        }
        for (std::size_t k = 0; k < f.lifts.size(); ++k) {
            EXPECT_EQ(row.path.penLifts[k], f.lifts[k].after);
            int i = f.lifts[k].after;
            EXPECT_NEAR(pathcheck::step(p[i - 1], p[i]), f.lifts[k].length, 0.05);
        }
        EXPECT_LE(*std::max_element(steps.begin(), steps.end()), f.longestStep + 1e-9);
        // The points between the telling points are ours: the median step is near the stated one.
        std::sort(steps.begin(), steps.end());
        EXPECT_NEAR(steps[steps.size() / 2], f.medianStep, 1.0);
    }
    // Only A sets the brush's scale.
    for (char c = 'A'; c <= 'H'; ++c) EXPECT_EQ(rowOf(c).brushScale.has_value(), c == 'A') << c;
    EXPECT_DOUBLE_EQ(rowOf('A').brushScale->x, 2.88);
    EXPECT_DOUBLE_EQ(rowOf('A').brushScale->y, 2.85);
}

TEST(DemoRowsUpper, EveryLetterHasARowAndNoOtherNumber) {
    for (int l : {0, 27, -1}) EXPECT_EQ(upperDemoRow(l), nullptr) << l;
    for (int l = 1; l <= 26; ++l) EXPECT_NE(upperDemoRow(l), nullptr) << l;
}

// --- the mechanism on two bare sprites ---

namespace {

class DemoMechanism : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::reset();
        endCalls.clear();
        engine::TextureCache::instance().clear();
        engine::TextureCache::instance().placeholders().load(ABC_SOURCE_DIR "/assets/placeholders.json");
        scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        auto a = engine::Sprite::create("pd_work_todo_arrow_m.png");
        a->setPosition(-100, 384);
        layer->addChild(a, 100);
        arrow = a.get();
        auto b = engine::Sprite::create("dummy_Drawing_Brush.png");
        b->setPosition(-100, 384);
        b->setBlendFunc(engine::kBlendErase);
        b->setScale(2.4f);
        layer->addChild(b, -1);
        brush = b.get();
        engine::director().runWithScene(scene);
    }
    void TearDown() override { engine::Director::reset(); }

    // Starts the row now; the next frame is its time 0.
    void play(const DemoRow& row) {
        playDemoRow(
            row, arrow, brush, demoPoints(rowPath(row), 1, 1), [this] { endCalls.push_back(now); }, 1, 1);
        engine::director().step(1.0 / 60);
        now = 0;
    }
    // Advances the row to time t exactly.
    void advanceTo(double t) {
        if (t > now) engine::director().step(t - now);
        now = std::max(now, t);
    }

    engine::Ptr<engine::Scene> scene;
    engine::Ptr<engine::Layer> layer;
    engine::Sprite* arrow = nullptr;
    engine::Sprite* brush = nullptr;
    std::vector<double> endCalls;
    double now = 0;
};

double angleGap(float a, float b) {
    double d = std::fmod(double(a) - double(b), 360.0);
    if (d < 0) d += 360;
    return std::min(d, 360 - d);
}

struct Sample {
    double t;
    bool visible;
    float angle;  // NAN: not looked at
};

// Visibility and rotation at moments that the rows' schedules name, for each letter.
const std::vector<std::pair<char, std::vector<Sample>>> kSamples = {
    {'A',
     {{0.01, true, 60.22f},
      {1.39, true, 60.22f},
      {1.41, false, NAN},
      {2.29, false, NAN},
      {2.31, true, 359.16f},
      {3.69, true, 359.16f},
      {3.71, false, NAN},
      {4.19, false, NAN},
      {4.21, true, 298.98f},
      {4.99, true, 298.98f},
      {5.01, false, 298.98f},
      {5.45, false, 298.98f}}},
    {'B',
     {{0.01, true, 28.75f},
      {1.29, true, 28.75f},
      {1.35, false, NAN},
      {1.59, false, NAN},
      {1.61, true, 300.07f},
      {2.2, true, 333.7f},
      {2.4, true, 51.64f},
      {2.6, true, 77.03f},
      {2.8, true, 120.62f},
      {3.0, true, 120.62f},
      {3.1, false, NAN},
      {3.21, true, 302.5f},
      {3.6, true, 334.65f},
      {4.1, true, 356.3f},
      {4.4, true, 37.69f},
      {4.6, true, 73.21f},
      {4.8, true, 120.94f},
      {5.59, true, 120.94f},
      {5.61, false, 120.94f}}},
    {'C',
     {{0.05, true, 175.82f},
      {0.35, true, 158.99f},
      {0.55, true, 147.7f},
      {0.85, true, 76.82f},
      {1.15, true, 50.92f},
      {1.45, true, 30.71f},
      {1.75, true, 349.56f},
      {2.05, true, 320.9f},
      {2.35, true, 294.26f},
      {2.55, true, 267.48f},
      {2.75, true, 239.14f},
      {3.19, true, 239.14f},
      {3.21, false, 239.14f}}},
    {'D',
     {{0.01, true, 30.06f},
      {0.99, true, 30.06f},
      {1.01, false, NAN},
      {1.19, false, NAN},
      {1.245, true, 297.05f},
      {1.45, true, 322.88f},
      {1.65, true, 346.86f},
      {1.85, true, 0.75f},
      {2.05, true, 18.47f},
      {2.25, true, 42.66f},
      {2.45, true, 72.34f},
      {2.65, true, 119.33f},
      {3.59, true, 119.33f},
      {3.61, false, 119.33f}}},
    {'E',
     {{0.01, true, 27.96f},
      {1.44, true, 27.96f},
      {1.46, false, NAN},
      {1.84, false, NAN},
      {1.86, true, 300.71f},
      {1.91, true, 300.71f},
      {2.04, true, 300.71f},
      {2.06, false, NAN},
      {2.24, false, NAN},
      {2.26, true, 300.71f},
      {2.97, true, 300.71f},
      {4.08, true, 300.71f},
      {4.69, true, 300.71f},
      {4.71, false, 300.71f}}},
    {'F',
     {{0.01, true, 27.96f},
      {1.49, true, 27.96f},
      {1.51, false, NAN},
      {1.56, false, NAN},
      {1.89, false, NAN},
      {1.91, true, 300.71f},
      {2.09, true, 300.71f},
      {2.11, false, NAN},
      {2.29, false, NAN},
      {2.31, true, 300.71f},
      {2.64, true, 300.71f},
      {3.29, true, 300.71f},
      {3.31, false, 300.71f}}},
    {'G',
     {{0.05, true, 170.88f},
      {0.55, true, 146},
      {0.75, true, 116.77f},
      {1.05, true, 79.37f},
      {1.35, true, 48.92f},
      {1.55, true, 25},
      {1.75, true, 2.15f},
      {2.15, true, 324.03f},
      {2.35, true, 285.96f},
      {2.55, true, 206.61f},
      {3.3, true, 206.61f},
      {3.32, false, NAN},
      {4.8, false, NAN},
      {4.82, true, 298.98f},
      {5.19, true, 298.98f},
      {5.21, false, 298.98f}}},
    {'H',
     {{0.01, true, 25.7f},
      {1.49, true, 25.7f},
      {1.51, false, NAN},
      {3.29, false, NAN},
      {3.31, true, 25.7f},
      {5.29, true, 25.7f},
      {5.31, false, NAN},
      {5.79, false, NAN},
      {5.81, true, 302.49f},
      {6.59, true, 302.49f},
      {6.61, false, 302.49f}}},
};

}  // namespace

TEST_F(DemoMechanism, ArrowFollowsTheScheduleOfEachRow) {
    for (const auto& [letter, samples] : kSamples) {
        SCOPED_TRACE(std::string(1, letter));
        SetUp();
        play(rowOf(letter));
        for (const Sample& s : samples) {
            advanceTo(s.t);
            EXPECT_EQ(arrow->isVisible(), s.visible) << "t " << s.t;
            if (!std::isnan(s.angle)) EXPECT_LT(angleGap(arrow->rotation(), s.angle), 0.01) << "t " << s.t;
        }
    }
}

TEST_F(DemoMechanism, ArrowAndBrushPassEveryAnchorAtItsTime) {
    for (const auto& f : kFacts) {
        SCOPED_TRACE(std::string(1, f.letter));
        const DemoRow& row = rowOf(f.letter);
        // The arrow and the brush run on different clocks: play twice, following one each time.
        for (bool followArrow : {true, false}) {
            SetUp();
            play(row);
            engine::Sprite* node = followArrow ? arrow : brush;
            double duration = followArrow ? row.arrowDuration : row.brushDuration;
            for (const auto& a : row.path.anchors) {
                advanceTo((a.index - 1) * duration / (f.points - 1));
                EXPECT_NEAR(node->positionX(), a.p.x, 0.01) << "anchor " << a.index;
                EXPECT_NEAR(node->positionY(), a.p.y, 0.01) << "anchor " << a.index;
            }
            // The end call comes with the brush's arrival, not with the arrow's.
            advanceTo(duration + 0.0005);
            EXPECT_EQ(endCalls.size(), followArrow && row.arrowDuration < row.brushDuration ? 0u : 1u);
        }
    }
}

TEST_F(DemoMechanism, EndCallAtTheBrushDurationOnly) {
    const DemoRow& row = rowOf('C');
    play(row);
    advanceTo(row.brushDuration - 0.0005);
    EXPECT_TRUE(endCalls.empty());
    EXPECT_FALSE(arrow->isVisible());  // the arrow is already home and hidden
    advanceTo(row.brushDuration + 0.0005);
    EXPECT_EQ(endCalls.size(), 1u);
    advanceTo(row.brushDuration + 1);
    EXPECT_EQ(endCalls.size(), 1u);
}

TEST_F(DemoMechanism, OnlyAScalesTheBrush) {
    play(rowOf('A'));
    EXPECT_EQ(brush->scaleX(), static_cast<float>(1.0 * 2.88));
    EXPECT_EQ(brush->scaleY(), static_cast<float>(1.0 * 2.85));
    // Formed in double precision from the factors of the window.
    brush->setScale(2.4f);
    playDemoRow(
        rowOf('A'), arrow, brush, demoPoints(rowPath(rowOf('A')), 1.3f, 0.7f), [] {}, 1.3f, 0.7f);
    EXPECT_EQ(brush->scaleX(), static_cast<float>(double(1.3f) * 2.88));
    EXPECT_EQ(brush->scaleY(), static_cast<float>(double(0.7f) * 2.85));
    for (char c = 'B'; c <= 'H'; ++c) {
        brush->setScale(2.4f);
        play(rowOf(c));
        EXPECT_EQ(brush->scaleX(), 2.4f) << c;
    }
}

TEST_F(DemoMechanism, ScheduleOfOneStepRunsAlone) {
    const ScheduleStep one[] = {turnTo(25.7f)};
    auto a = scheduleAction(one);
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(float(a->duration()), 0.001f);
    EXPECT_EQ(scheduleAction({}), nullptr);
}

TEST_F(DemoMechanism, EmptyPathStartsNothing) {
    bool called = false;
    playDemoRow(
        rowOf('B'), arrow, brush, engine::PointArray::create(kDemoPointRoom), [&] { called = true; }, 1, 1);
    EXPECT_EQ(arrow->numberOfRunningActions(), 0u);
    EXPECT_EQ(brush->numberOfRunningActions(), 0u);
    for (int i = 0; i < 600; ++i) engine::director().step(1.0 / 60);
    EXPECT_FALSE(called);
}

// The erase step, run every frame, clears the cover along the brush's way and nowhere else.
TEST_F(DemoMechanism, RevealTextureErasedAlongThePathOnly) {
    for (char letter : {'A', 'C', 'E', 'H'}) {
        SCOPED_TRACE(std::string(1, letter));
        SetUp();
        auto tex = engine::RenderTexture::create(1024, 768);
        tex->setPosition(512, 384);
        layer->addChild(tex, 13);
        tex->clear(1, 1, 1, 1);
        std::array<engine::Vec2, 2> scratch{};
        auto* t = tex.get();
        auto* l = layer.get();
        layer->schedule("erase", [=, this, &scratch](float) { eraseStep(t, brush, l, scratch); });
        const DemoRow& row = rowOf(letter);
        play(row);
        for (int i = 0; i < int(row.brushDuration * 60) + 3; ++i) engine::director().step(1.0 / 60);
        ASSERT_EQ(endCalls.size(), 1u);
        brush->setPosition(10000, 10000);  // as the end calls park it
        engine::director().step(1.0 / 60);

        auto alpha = [&](int x, int y) { return int(tex->texture()->pixel(x, 767 - y).a); };
        const auto& p = rowPath(row);
        for (const auto& q : p) EXPECT_EQ(alpha(q.x, q.y), 0) << q.x << "," << q.y;
        // Away from the path and its jumps by more than the brush's reach: untouched.
        int checked = 0;
        for (int y = 4; y < 768; y += 24)
            for (int x = 4; x < 1024; x += 24) {
                double nearest = 1e9;
                for (std::size_t i = 1; i < p.size(); ++i)
                    nearest = std::min(nearest, pathcheck::segDistance({x, y}, p[i - 1], p[i]));
                if (nearest > 90) {
                    ++checked;
                    ASSERT_EQ(alpha(x, y), 255) << x << "," << y;
                }
            }
        EXPECT_GT(checked, 500);
    }
}
