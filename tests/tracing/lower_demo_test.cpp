// The lower-case demonstration on two bare sprites, made as the lower-case scene makes them: how
// the pointer arrow turns and hides, when both nodes stand where, which end call runs and when,
// letters outside the alphabet, and what the eraser brush uncovers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/render_texture.h"
#include "engine/texture.h"
#include "tests/tracing/path_check.h"
#include "tracing/demonstration/demonstration.h"
#include "tracing/lower/lower_demo_rows.h"
#include "tracing/lower/lower_demonstration.h"

using engine::Vec2;

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

int letterNumber(char c) {
    return c - 'a' + 1;
}

class LowerDemo : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::reset();
        resetGlobals();
        My_ScreenSize = engine::Size(1024, 768);
        handOvers.clear();
        rewards.clear();
        now = 0;
        engine::TextureCache::instance().clear();
        engine::TextureCache::instance().placeholders().load(ABC_SOURCE_DIR "/assets/placeholders.json");
        scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        auto b = engine::Sprite::create("dummy_Drawing_Brush.png");
        b->setPosition(-100, 384);
        b->setBlendFunc(engine::kBlendErase);
        b->setScale(2.4f);
        layer->addChild(b, -3);
        brush = b.get();
        auto a = engine::Sprite::create("pd_work_todo_arrow_m.png");
        a->setPosition(-200, 384);
        layer->addChild(a, 10000);
        arrow = a.get();
        engine::director().runWithScene(scene);
    }
    void TearDown() override {
        engine::Director::reset();
        resetGlobals();
    }

    // Calls the player; the end calls note the time and where the brush stands.
    void call(int letter, bool showAgain = false, bool hideHint = false) {
        tracing::playLowerDemo(
            arrow, brush, showAgain, hideHint, letter,
            [this] {
                handOvers.push_back({now, brush->position()});
            },
            [this] {
                rewards.push_back({now, brush->position()});
            });
    }
    // Calls the player and runs the first frame, the demonstration's time 0.
    void play(int letter, bool showAgain = false, bool hideHint = false) {
        call(letter, showAgain, hideHint);
        frame(1.0 / 60);
        now = 0;
    }
    void frame(double dt) {
        now += dt;
        engine::director().step(dt);
    }
    // Advances to time t exactly, in one frame.
    void advanceTo(double t) {
        if (t > now) frame(t - now);
    }

    struct EndCall {
        double t;
        Vec2 brushAt;
    };
    engine::Ptr<engine::Scene> scene;
    engine::Ptr<engine::Layer> layer;
    engine::Sprite* arrow = nullptr;
    engine::Sprite* brush = nullptr;
    std::vector<EndCall> handOvers, rewards;
    double now = 0;
};

double mod360(double a) {
    double m = std::fmod(a, 360.0);
    return m < 0 ? m + 360 : m;
}

double angleGap(double a, double b) {
    double d = mod360(a - b);
    return std::min(d, 360 - d);
}

struct Sample {
    double t;
    bool visible;
    double angle;         // modulo 360; NaN: not looked at
    double held = kNone;  // the rotation as held, where whole turns tell
};

struct TurnCase {
    char letter;
    std::vector<Sample> samples;
};

// Samples sit between the steps' ends, away from frame edges. Mid-turn samples tell which way a
// half turn runs: the other way would give the angle opposite.
const std::vector<TurnCase> kTurnCases = {
    // Half turns of exactly 180 keep their sign.
    {'a',
     {{0.0, true, 250},
      {1.0, true, 335},
      {2.05, true, 90},
      {2.9, true, 30},
      {3.9, true, 300},
      {4.02, false, 300}}},
    {'b', {{0.9, true, 40}, {1.85, true, 350}, {2.7, true, 30}, {3.6, true, 120}, {4.02, false, 120}}},
    {'c', {{0.75, true, 140}, {1.575, true, 95}, {2.45, true, 0}, {3.5, true, 270}, {4.02, false, 270}}},
    {'d', {{0.85, true, 90}, {2.0, true, 315}, {2.4, true, 330}, {3.0, true, 30}}},
    {'g', {{0.75, true, 90}, {1.725, true, 300}, {2.6, true, 30}, {3.3, true, 95}, {3.8, true, 160}}},
    {'q', {{0.925, true, 90}, {2.15, true, 315}, {2.55, true, 330}, {3.0, true, 30}, {3.92, false, 30}}},
    // A chain down through -360, which the next turn counts as 0.
    {'e',
     {{0.4, true, 310},
      {0.805, true, 199.444, -160.556},
      {1.025, true, 175},
      {2.54, true, 1.25, -358.75},
      {2.75, true, 315, -45},
      {3.0, true, 270, -90},
      {3.79, true, 270},
      {3.81, false, 270}}},
    // Turns to the angle already held are pauses; 0 s turns come in one frame.
    {'f',
     {{0.3, true, 150},
      {0.65, true, 90},
      {2.0, true, 30},
      {2.54, true, 30},
      {2.56, true, 300},
      {3.91, false, 300}}},
    {'r', {{1.1, true, 30}, {2.3, true, 350}, {3.0, true, 310, -50}, {3.51, false, 310}}},
    {'p',
     {{1.0, true, 30},
      {1.75, true, 317.5},
      {2.15, true, 317.5},
      {3.0, true, 105},
      {3.52, true, 180},
      {3.56, false, 180},  // the extra steps hide it before its path ends
      {3.9, false, 180, 180}}},
    {'k',
     {{1.79, true, 30},
      {1.81, true, 90},
      {2.99, true, 90},
      {3.01, true, 0},
      {3.89, true, 0},
      {3.91, false, 0}}},
    {'v', {{1.74, true, 11}, {1.76, true, 230, -130}, {3.69, true, 230}, {3.71, false, 230}}},
    {'t', {{1.0, true, 30}, {1.25, true, 355}, {2.19, true, 320}, {2.21, true, 300, -60}}},
    // Targets and held angles beyond 360 either way; the hidden arrow turns on after its path.
    {'o',
     {{0.2, true, 130},
      {0.5, true, 100},
      {1.15, true, 50},
      {1.75, true, 0},
      {2.35, true, 305},
      {2.95, true, 240},
      {3.65, true, 141.667},
      {3.72, false, 130, -230},
      {4.1, false, 100, -260},
      {4.5, false, 330, -390}}},
    {'x', {{2.1, true, 355}, {2.2, true, 70, 430}, {3.69, true, 70}, {3.71, false, 70}}},
    {'z', {{0.5, true, 300}, {1.5, true, 70, 430}, {2.5, true, 300, -60}, {3.71, false, 300}}},
    // Sixteen quick turns; the last turns the hidden arrow.
    {'s',
     {{0.0, true, 175},
      {0.2, true, 168.65},
      {0.5, true, 134.39},
      {0.8, true, 103.15},
      {1.0, true, 71.92},
      {1.2, true, 26.83},
      {1.4, true, 338.23, -21.77},
      {1.6, true, 323.68, -36.32},
      {1.8, true, 346.03, -13.97},
      {2.0, true, 29.95},
      {2.3, true, 62.05},
      {2.5, true, 94.78},
      {2.8, true, 108.11},
      {3.0, true, 121.7},
      {3.1, true, 153.1},
      {3.25, true, 170.91},
      {3.32, false, 170.91},
      {3.4, false, 135.18}}},
    // No schedule: the start angle throughout.
    {'i', {{0.0, true, 30}, {1.2, true, 30}, {2.39, true, 30}, {2.41, false, 30}}},
    {'l', {{0.0, true, 30}, {1.0, true, 30}, {1.89, true, 30}, {1.91, false, 30}, {2.3, false, 30}}},
};

}  // namespace

TEST_F(LowerDemo, ArrowTurnsByTheRotateToRule) {
    for (const TurnCase& c : kTurnCases) {
        SCOPED_TRACE(std::string(1, c.letter));
        SetUp();
        play(letterNumber(c.letter));
        for (const Sample& s : c.samples) {
            advanceTo(s.t);
            EXPECT_EQ(arrow->isVisible(), s.visible) << "t " << s.t;
            if (!std::isnan(s.angle)) EXPECT_LT(angleGap(arrow->rotation(), s.angle), 0.01) << "t " << s.t;
            if (!std::isnan(s.held)) EXPECT_NEAR(arrow->rotation(), s.held, 0.01) << "t " << s.t;
        }
    }
}

TEST_F(LowerDemo, BothNodesStandOnPointOneInTheFirstFrame) {
    for (int letter = 1; letter <= 26; ++letter) {
        SCOPED_TRACE(letter);
        SetUp();
        // Where an earlier demonstration left it: hidden on its last point.
        arrow->setVisible(false);
        arrow->setPosition(700, 200);
        call(letter);
        // Nothing shows before the actions take their first step: no flash at the old place.
        EXPECT_FALSE(arrow->isVisible());
        EXPECT_EQ(arrow->position(), Vec2(700, 200));
        EXPECT_EQ(brush->position(), Vec2(-100, 384));
        frame(1.0 / 60);
        const auto& p = tracing::rowPath(*tracing::lowerDemoRow(letter));
        const Vec2 first(float(p.front().x), float(p.front().y));
        EXPECT_TRUE(arrow->isVisible());
        EXPECT_EQ(arrow->position(), first);
        EXPECT_EQ(brush->position(), first);
        EXPECT_FLOAT_EQ(arrow->rotation(), *tracing::lowerDemoRow(letter)->startAngle);
    }
}

TEST_F(LowerDemo, NodesStandOnEachAnchorAtItsTime) {
    for (int letter = 1; letter <= 26; ++letter) {
        const tracing::DemoRow& row = *tracing::lowerDemoRow(letter);
        const int segments = row.path.count - 1;
        // The arrow and the brush run on different clocks: play twice, following one each time.
        for (bool followArrow : {true, false}) {
            SCOPED_TRACE(std::string(1, char('a' + letter - 1)) + (followArrow ? " arrow" : " brush"));
            SetUp();
            play(letter);
            engine::Sprite* node = followArrow ? arrow : brush;
            const double duration = followArrow ? row.arrowDuration : row.brushDuration;
            for (const auto& a : row.path.anchors) {
                advanceTo((a.index - 1) * duration / segments);
                EXPECT_NEAR(node->positionX(), a.p.x, 0.01) << "anchor " << a.index;
                EXPECT_NEAR(node->positionY(), a.p.y, 0.01) << "anchor " << a.index;
            }
        }
    }
}

TEST_F(LowerDemo, ArrowHidesAtTheEndOfItsPathAndTheEndCallComesOnceWithTheBrush) {
    constexpr double kFrame = 1.0 / 60;
    for (int letter = 1; letter <= 26; ++letter) {
        SCOPED_TRACE(std::string(1, char('a' + letter - 1)));
        const tracing::DemoRow& row = *tracing::lowerDemoRow(letter);
        const auto& p = tracing::rowPath(row);
        const Vec2 last(float(p.back().x), float(p.back().y));
        // p's extra steps hide its arrow at 3.55 s, before its path ends.
        const double hides = letter == letterNumber('p') ? 3.55 : row.arrowDuration;
        SetUp();
        const std::size_t sounds = engine::audio().calls().size();
        play(letter);
        // Whole frames of 1/60 s: every duration is a whole number of them, so the brush arrives
        // in frame `arrival` after the first.
        const int hideFrame = int(std::lround(hides * 60));
        const int arrival = int(std::lround(row.brushDuration * 60));
        for (int f = 1; f <= arrival + 30; ++f) {
            frame(kFrame);
            if (f == hideFrame - 1) EXPECT_TRUE(arrow->isVisible()) << "frame " << f;
            if (f == hideFrame + 1) EXPECT_FALSE(arrow->isVisible()) << "frame " << f;
            if (f == arrival - 1) {
                EXPECT_TRUE(handOvers.empty());
                EXPECT_NE(brush->position(), last);
            }
            if (f == arrival) {
                ASSERT_EQ(handOvers.size(), 1u);
                EXPECT_EQ(handOvers[0].brushAt, last);
            }
        }
        EXPECT_EQ(handOvers.size(), 1u);
        EXPECT_TRUE(rewards.empty());
        EXPECT_FALSE(arrow->isVisible());
        EXPECT_EQ(arrow->position(), last);
        EXPECT_EQ(engine::audio().calls().size(), sounds);  // no voice of its own
    }
}

TEST_F(LowerDemo, EndCallIsChosenByTheFlagsAtTheCall) {
    struct Case {
        bool showAgain, hideHint;
        bool reward;
    };
    const Case cases[] = {
        {false, false, false},
        {false, true, true},
        {true, false, true},
        {true, true, true},
    };
    for (char letter : {'a', 'l', 'p', 'w'}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(1, letter) + " showAgain " + std::to_string(c.showAgain) + " hideHint " +
                         std::to_string(c.hideHint));
            SetUp();
            const float duration = tracing::lowerDemoRow(letterNumber(letter))->brushDuration;
            play(letterNumber(letter), c.showAgain, c.hideHint);
            advanceTo(duration - 0.001);
            EXPECT_TRUE(handOvers.empty() && rewards.empty());
            advanceTo(duration + 0.001);
            advanceTo(duration + 2);
            EXPECT_EQ(rewards.size(), c.reward ? 1u : 0u);
            EXPECT_EQ(handOvers.size(), c.reward ? 0u : 1u);
        }
    }
}

TEST_F(LowerDemo, LettersOutsideTheAlphabetOnlyShowTheArrow) {
    for (int letter : {0, 27, -1}) {
        SCOPED_TRACE(letter);
        SetUp();
        arrow->setVisible(false);
        arrow->setPosition(640, 300);
        arrow->setRotation(70);
        call(letter, false, false);
        EXPECT_EQ(arrow->numberOfRunningActions(), 1u);
        EXPECT_EQ(brush->numberOfRunningActions(), 0u);
        frame(1.0 / 60);
        EXPECT_TRUE(arrow->isVisible());
        for (int f = 0; f < 8 * 60; ++f) frame(1.0 / 60);
        EXPECT_EQ(arrow->position(), Vec2(640, 300));
        EXPECT_FLOAT_EQ(arrow->rotation(), 70);
        EXPECT_EQ(brush->position(), Vec2(-100, 384));
        EXPECT_EQ(arrow->numberOfRunningActions(), 0u);
        EXPECT_TRUE(handOvers.empty() && rewards.empty());
    }
}

// The erase step of every frame wipes the cover at each path point and leaves it whole farther
// away than the brush's half-width plus the spline's swing beside long pen lifts.
TEST_F(LowerDemo, RevealTextureWipedAlongThePathOnly) {
    for (int letter = 1; letter <= 26; ++letter) {
        SCOPED_TRACE(std::string(1, char('a' + letter - 1)));
        SetUp();
        auto tex = engine::RenderTexture::create(1024, 768);
        tex->setPosition(512, 384);
        layer->addChild(tex, 13);
        tex->clear(1, 1, 1, 1);
        std::array<Vec2, 2> scratch{};
        auto* t = tex.get();
        auto* l = layer.get();
        engine::Sprite* b = brush;
        layer->schedule("erase", [t, b, l, &scratch](float) { tracing::eraseStep(t, b, l, scratch); });
        const tracing::DemoRow& row = *tracing::lowerDemoRow(letter);
        play(letter);
        for (int f = 0; f < int(row.brushDuration * 60) + 2; ++f) frame(1.0 / 60);
        ASSERT_EQ(handOvers.size(), 1u);
        brush->setPosition(10000, 10000);  // as the end calls park it
        frame(1.0 / 60);

        auto alpha = [&](int x, int y) { return int(tex->texture()->pixel(x, 767 - y).a); };
        const auto& p = tracing::rowPath(row);
        for (const auto& q : p) EXPECT_EQ(alpha(q.x, q.y), 0) << q.x << "," << q.y;
        int checked = 0;
        for (int y = 4; y < 768; y += 16)
            for (int x = 4; x < 1024; x += 16) {
                double nearest = 1e9;
                for (std::size_t i = 1; i < p.size(); ++i)
                    nearest = std::min(nearest, pathcheck::segDistance({x, y}, p[i - 1], p[i]));
                if (nearest > 100) {
                    ++checked;
                    ASSERT_EQ(alpha(x, y), 255) << x << "," << y;
                }
            }
        EXPECT_GT(checked, 1500);
    }
}
