#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "tests/tracing/path_check.h"
#include "tracing/demonstration/demonstration.h"
#include "tracing/upper/upper_demo_rows.h"

using namespace tracing;

namespace {

// A jump of the pen between two strokes, from point `after` to the next, with points numbered from
// 1. B's {72, 328.7} is the step from p[71] to p[72] in the zero-based vector.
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
    // How many steps of each kind the schedule holds. Waits are not counted here, so a changed
    // wait shows up only when the row is played.
    int turns, hides, shows;
    std::vector<Lift> lifts;
    // Longest step between neighbouring points in design units, pen lifts left out. It is an upper
    // limit: a shorter longest step also passes.
    double longestStep;
    // Middle value of the sorted step lengths, pen lifts left out, compared with a tolerance of 1
    // unit.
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

// Maps 'A' to row 1 and 'Z' to row 26. The pointer is dereferenced unchecked, and upperDemoRow
// gives null outside 1 to 26, so pass capital letters only.
const DemoRow& rowOf(char letter) {
    return *upperDemoRow(letter - 'A' + 1);
}

}  // namespace

// Covers A to H. The size checks are ASSERTs because later lines index the points and the pen
// lifts by numbers from the table.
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

        // Each comparison yields a bool that adds 0 or 1, so a single pass over the schedule fills
        // the three counters.
        int turns = 0, hides = 0, shows = 0;
        for (const auto& s : row.schedule) {
            turns += s.kind == ScheduleStep::Turn;
            hides += s.kind == ScheduleStep::Hide;
            shows += s.kind == ScheduleStep::Show;
            // A turn lasts a thousandth of a second, so the arrow seems to snap round, and the
            // samples taken 0.01 s after a turn already see its final angle.
            if (s.kind == ScheduleStep::Turn) EXPECT_FLOAT_EQ(s.seconds, 0.001f);
        }
        EXPECT_EQ(turns, f.turns);
        EXPECT_EQ(hides, f.hides);
        EXPECT_EQ(shows, f.shows);
        EXPECT_TRUE(row.arrowVisible);

        ASSERT_EQ(row.path.penLifts.size(), f.lifts.size());
        std::vector<double> steps;
        for (std::size_t i = 1; i < p.size(); ++i) {
            // i is the zero-based index of the step's end point, which equals the 1-based number
            // of its start point, so it compares directly with `after`. Jumps must stay out of
            // `steps`: B's lift of 328.7 would break its limit of 26.
            bool lift =
                std::any_of(f.lifts.begin(), f.lifts.end(), [&](Lift l) { return l.after == int(i); });
            if (!lift) steps.push_back(pathcheck::step(p[i - 1], p[i]));
        }
        // The row's own list of lifts must match the table in order, and the distance over each
        // gap is measured on the built points as well, so moving a point beside a lift is noticed
        // even if its index stays right.
        for (std::size_t k = 0; k < f.lifts.size(); ++k) {
            EXPECT_EQ(row.path.penLifts[k], f.lifts[k].after);
            int i = f.lifts[k].after;
            EXPECT_NEAR(pathcheck::step(p[i - 1], p[i]), f.lifts[k].length, 0.05);
        }
        EXPECT_LE(*std::max_element(steps.begin(), steps.end()), f.longestStep + 1e-9);
        // The points between the telling points are ours: the median step is near the stated one.
        std::sort(steps.begin(), steps.end());
        // With an even number of steps this takes the upper of the two middle ones. A has 187
        // points and no lift, hence 186 steps, and index 93 is read; B has 296 steps less one
        // lift, 295, and index 147 is the exact middle.
        EXPECT_NEAR(steps[steps.size() / 2], f.medianStep, 1.0);
    }
    // Only A sets the brush's scale.
    for (char c = 'A'; c <= 'H'; ++c) EXPECT_EQ(rowOf(c).brushScale.has_value(), c == 'A') << c;
    EXPECT_DOUBLE_EQ(rowOf('A').brushScale->x, 2.88);
    EXPECT_DOUBLE_EQ(rowOf('A').brushScale->y, 2.85);
}

namespace {

// What the rows of I to Z state, their points numbered from 1. Pen lifts and named steps run from
// the point `after` to the next.
struct NamedStep {
    int after;
    double length;
};
// A run of points from `from` to `to`, both included, so it has to - from steps. Runs may overlap:
// L gives its whole path 1-180 and also its parts 1-148 and 148-180, which share point 148.
struct StrokeFacts {
    int from, to;
    double length, medianStep;
};
struct LaterRowFacts {
    char letter;
    int points;
    PathPoint first, last;
    float arrow, brush;
    int turns, hides, shows;
    // Sum of the turns' seconds and the waits, which is when the last timed step ends. L has two
    // turns of 0.001 and a sum of 2.402, so its waits make up 2.4.
    double scheduleEnd;
    std::vector<NamedStep> lifts;
    // O to Z list their repeated points; I to N give only how many there are.
    std::vector<int> repeats;
    // Read only when `repeats` is empty; the rows that list their repeats leave it at 0 without
    // claiming that there are none.
    int repeatCount;
    // No other step is longer; 0 when the row states no bound.
    double stepBound;
    // Steps that are let off the bound but checked one by one instead, within 0.5 of the stated
    // length.
    std::vector<NamedStep> longSteps;
    std::vector<StrokeFacts> strokes;
};

// Strokes are cut at the pen lifts so that their lengths hold drawn steps only. K lifts after 104
// and 166, so its strokes are 1-104, 105-166 and 167-249. A new lift therefore needs an entry in
// `lifts` and a cut in `strokes`.
const std::vector<LaterRowFacts> kLaterFacts = {
    {'I', 2, {508, 570}, {508, 200}, 2.1f, 2.5f, 1, 0, 0, 0.001, {}, {}, 0, 16, {{1, 370}},
     {{1, 2, 370, 370}}},
    {'J', 181, {600, 571}, {415, 327}, 3.2f, 3.5f, 7, 0, 0, 2.507, {}, {}, 2, 16, {},
     {{1, 181, 578, 3}}},
    {'K', 249, {384, 566}, {651, 201}, 3.3f, 3.5f, 3, 1, 1, 2.203, {{104, 440}, {166, 190}}, {}, 1, 16,
     {{163, 10}, {164, 22}, {165, 26}},
     {{1, 104, 366, 4}, {105, 166, 393, 5.8}, {167, 249, 299, 3.6}}},
    // L's stem and foot keep their own lengths and spacing.
    {'L', 180, {414, 570}, {636, 217}, 3.3f, 3.5f, 2, 0, 0, 2.402, {}, {}, 7, 16, {},
     {{1, 180, 584, 2}, {1, 148, 354, 2}, {148, 180, 230, 8}}},
    {'M', 355, {355, 565}, {667, 207}, 6.3f, 6.5f, 4, 0, 0, 5.104, {{118, 354}}, {}, 4, 16, {{281, 29}},
     {{1, 118, 367, 3}, {119, 355, 1143, 4.1}}},
    {'N', 221, {379, 552}, {641, 566}, 5.3f, 5.5f, 3, 0, 0, 3.703, {{80, 361}}, {}, 7, 16, {},
     {{1, 80, 352, 5}, {81, 221, 794, 6}}},
    {'O', 262, {507, 500}, {438, 474}, 4.3f, 4.5f, 13, 0, 0, 4.213, {},
     {3, 5, 7, 9, 10, 12, 14, 17, 19, 21, 25, 29, 39}, 0, 28, {{261, 29}}, {}},
    {'P', 174, {401, 562}, {460, 374}, 3.3f, 3.5f, 7, 0, 0, 2.607, {{60, 364.6}}, {59, 173}, 0, 0, {}, {}},
    {'Q', 277, {493, 583}, {704, 188}, 5.7f, 5.9f, 13, 1, 1, 4.163, {{198, 237}}, {12, 203, 206}, 0, 0,
     {{196, 15}, {197, 34}}, {}},
    {'R', 332, {386, 569}, {639, 203}, 5.3f, 5.5f, 9, 2, 2, 4.659, {{77, 353}, {233, 28}}, {168, 328, 330}, 0,
     11.99, {{232, 11}}, {}},
    {'S', 287, {623, 476}, {388, 314}, 3.3f, 3.5f, 16, 0, 0, 3.366, {}, {278, 281, 287}, 0, 0, {}, {}},
    {'T', 127, {501, 566}, {701, 558}, 3.3f, 3.5f, 2, 1, 1, 2.102, {{80, 384.4}}, {7, 80}, 0, 0, {}, {}},
    {'U', 299, {388, 566}, {635, 564}, 5.3f, 5.5f, 8, 0, 0, 3.608, {}, {8, 10, 11, 126, 291, 297}, 0, 0, {}, {}},
    {'V', 176, {366, 561}, {651, 574}, 5.3f, 5.5f, 2, 0, 0, 3.102, {}, {3, 100}, 0, 13.6, {{100, 13.6}}, {}},
    {'W', 365, {299, 572}, {727, 583}, 5.3f, 5.5f, 4, 0, 0, 4.204, {},
     {6, 8, 93, 180, 182, 184, 185, 188, 191, 204, 298, 364}, 0, 11.4, {{331, 11.4}}, {}},
    {'X', 157, {394, 566}, {380, 184}, 5.3f, 5.5f, 1, 0, 0, 3.001, {{88, 362}}, {4}, 0, 0, {}, {}},
    {'Y', 437, {371, 549}, {508, 191}, 3.7f, 4.0f, 2, 1, 1, 2.202, {{91, 185}},
     {4, 6, 64, 71, 79, 87, 89, 91, 147, 149, 152, 310, 314, 316, 318, 320, 330, 333, 336, 338, 435, 437}, 0, 0,
     {}, {}},
    {'Z', 225, {382, 554}, {671, 227}, 4.7f, 5.0f, 3, 0, 0, 2.903, {}, {139, 142, 144, 159, 162, 164, 221, 223},
     0, 12, {{192, 12}, {193, 12}, {194, 12}}, {}},
};

}  // namespace

TEST(DemoRowsUpper, LaterRowsKeepWhatTheyState) {
    for (const auto& f : kLaterFacts) {
        SCOPED_TRACE(std::string(1, f.letter));
        const DemoRow& row = rowOf(f.letter);
        const auto& p = rowPath(row);
        ASSERT_EQ(int(p.size()), f.points);
        // The table numbers points from 1, and so do the anchors; the first anchor has to be the
        // path's first point for the two numberings to agree.
        ASSERT_EQ(row.path.anchors.front().index, 1);
        EXPECT_EQ(pathcheck::joined(pathcheck::check(row.path, p)), "");
        // Building the path anew must give exactly the points that rowPath hands out, with no
        // tolerance, so the way from anchors to points has to be repeatable.
        EXPECT_EQ(buildPath(row.path).points, p);
        // Takes the table's 1-based number; valid from 1 to f.points.
        auto at = [&](int index) { return p[index - 1]; };
        EXPECT_EQ(p.front(), f.first);
        EXPECT_EQ(p.back(), f.last);
        EXPECT_FLOAT_EQ(row.arrowDuration, f.arrow);
        EXPECT_FLOAT_EQ(row.brushDuration, f.brush);
        EXPECT_TRUE(row.arrowVisible);

        int turns = 0, hides = 0, shows = 0;
        double end = 0;
        for (const auto& s : row.schedule) {
            turns += s.kind == ScheduleStep::Turn;
            hides += s.kind == ScheduleStep::Hide;
            shows += s.kind == ScheduleStep::Show;
            if (s.kind == ScheduleStep::Turn) EXPECT_FLOAT_EQ(s.seconds, 0.001f);
            // Turns carry their time in `seconds` and waits carry it in `value`, while hiding and
            // showing take none. X comes to 3.001: 3 seconds of waiting and one turn.
            end += s.kind == ScheduleStep::Turn ? s.seconds : s.kind == ScheduleStep::Wait ? s.value : 0;
        }
        EXPECT_EQ(turns, f.turns);
        EXPECT_EQ(hides, f.hides);
        EXPECT_EQ(shows, f.shows);
        EXPECT_NEAR(end, f.scheduleEnd, 1e-4);

        std::vector<int> repeats;
        // A repeat is noted under the number of the later point of an equal pair. Three equal
        // points in a row give two entries: O's 9 and 10 mean that points 8, 9 and 10 coincide.
        for (int i = 2; i <= f.points; ++i)
            if (at(i) == at(i - 1)) repeats.push_back(i);
        if (f.repeats.empty())
            EXPECT_EQ(int(repeats.size()), f.repeatCount);
        else
            EXPECT_EQ(repeats, f.repeats);

        // This has to stop the test on a mismatch, since the loop below reads penLifts by the
        // table's index.
        ASSERT_EQ(row.path.penLifts.size(), f.lifts.size());
        for (std::size_t k = 0; k < f.lifts.size(); ++k) {
            EXPECT_EQ(row.path.penLifts[k], f.lifts[k].after);
            EXPECT_NEAR(pathcheck::step(at(f.lifts[k].after), at(f.lifts[k].after + 1)), f.lifts[k].length, 1.0);
        }
        for (const auto& l : f.longSteps)
            EXPECT_NEAR(pathcheck::step(at(l.after), at(l.after + 1)), l.length, 0.5) << "step after " << l.after;
        // A bound of 0 means that the row states none, and the check is skipped. Otherwise every
        // step must keep to the bound, except the lifts and the named long steps, which have their
        // own checks above.
        if (f.stepBound > 0)
            for (int i = 1; i < f.points; ++i) {
                // True when the step that starts at point i is in the given list. Both lists use
                // the same numbering, so one helper serves them.
                auto named = [&](const std::vector<NamedStep>& v) {
                    return std::any_of(v.begin(), v.end(), [&](NamedStep s) { return s.after == i; });
                };
                if (named(f.lifts) || named(f.longSteps)) continue;
                EXPECT_LE(pathcheck::step(at(i), at(i + 1)), f.stepBound + 1e-9) << "step after " << i;
            }
        // Sums the steps of each stroke along the points, so the length follows the curve and is
        // not the distance between its ends. J's single stroke may differ from 578 by 3 percent,
        // about 17 units.
        for (const auto& s : f.strokes) {
            double length = 0;
            std::vector<double> steps;
            for (int i = s.from; i < s.to; ++i) {
                steps.push_back(pathcheck::step(at(i), at(i + 1)));
                length += steps.back();
            }
            std::sort(steps.begin(), steps.end());
            EXPECT_NEAR(length, s.length, 0.03 * s.length) << "stroke " << s.from << "-" << s.to;
            EXPECT_NEAR(steps[steps.size() / 2], s.medianStep, 1.0) << "stroke " << s.from << "-" << s.to;
        }
    }
}

// Row numbers run from 1, so 0 is no letter. Numbers on either side of the range must give null
// instead of reading beyond the rows.
TEST(DemoRowsUpper, EveryLetterHasARowAndNoOtherNumber) {
    for (int l : {0, 27, -1}) EXPECT_EQ(upperDemoRow(l), nullptr) << l;
    for (int l = 1; l <= 26; ++l) EXPECT_NE(upperDemoRow(l), nullptr) << l;
}

// --- the mechanism on two bare sprites ---

namespace {

// One arrow and one brush on an empty scene, driven with chosen frame lengths instead of real
// time. SetUp may be called again inside a test: it resets the director and makes a new scene with
// new sprites, so pointers to the earlier arrow and brush must not be used after it.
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
        // Both sprites start left of the visible area, so a position on the letter can only come
        // from the row that is played.
        a->setPosition(-100, 384);
        layer->addChild(a, 100);
        arrow = a.get();
        auto b = engine::Sprite::create("dummy_Drawing_Brush.png");
        b->setPosition(-100, 384);
        // With the erase blend the brush takes the cover away where it is stamped instead of
        // painting on it; the reveal test depends on this.
        b->setBlendFunc(engine::kBlendErase);
        b->setScale(2.4f);
        layer->addChild(b, -1);
        // The raw pointers stay usable because the layer keeps the sprites as its children and the
        // fixture holds the layer.
        brush = b.get();
        engine::director().runWithScene(scene);
    }
    void TearDown() override { engine::Director::reset(); }

    // Starts the row now; the next frame is its time 0.
    void play(const DemoRow& row) {
        // The points are made with factors of 1, so design coordinates and node positions are the
        // same numbers. The end call notes `now` as it stands before advanceTo moves it on, so an
        // entry holds the time at which that frame began; the tests only count the entries.
        playDemoRow(
            row, arrow, brush, demoPoints(rowPath(row), 1, 1), [this] { endCalls.push_back(now); }, 1, 1);
        // This frame only starts the actions, and so the clock is set to 0 after it and not to
        // 1/60. SetUp leaves `now` alone, which makes play the one place where the clock starts
        // over.
        engine::director().step(1.0 / 60);
        now = 0;
    }
    // Advances the row to time t exactly.
    void advanceTo(double t) {
        // The whole gap is played as one frame, however long. In A's samples the move from 1.41 to
        // 2.29 is a single frame of 0.88 s. A time that is already past plays nothing and leaves
        // the clock where it is.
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

// Smallest distance between two angles in degrees, from 0 to 180, whatever full turns they
// contain. For 1 and 359 fmod gives -358, adding 360 gives 2, and the smaller of 2 and 358 is 2. A
// plain difference would fail for equal directions written as -0.84 and 359.16.
double angleGap(float a, float b) {
    double d = std::fmod(double(a) - double(b), 360.0);
    if (d < 0) d += 360;
    return std::min(d, 360 - d);
}

// An expected state at time t. Samples of one letter must be in rising order of t, as the clock
// cannot go back. They often sit 0.01 s on either side of a change: 1.39 and 1.41 enclose A's
// first hiding.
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
    {'I', {{0.01, true, 25.7f}, {1.0, true, 25.7f}, {2.09, true, 25.7f}, {2.11, false, 25.7f}, {2.45, false, 25.7f}}},
    {'J',
     {{0.01, true, 28.48f},
      {0.75, true, 28.48f},
      {1.49, true, 28.48f},
      {1.6, true, 41.06f},
      {1.8, true, 72.47f},
      {2.0, true, 101.01f},
      {2.2, true, 116.45f},
      {2.4, true, 152.69f},
      {2.6, true, 194.1f},
      {3.19, true, 194.1f},
      {3.21, false, 194.1f},
      {3.45, false, 194.1f}}},
    // K turns towards the arm while hidden.
    {'K',
     {{0.01, true, 28.65f},
      {1.29, true, 28.65f},
      {1.35, false, 78.85f},
      {1.49, false, 78.85f},
      {1.52, true, 78.85f},
      {2.19, true, 78.85f},
      {2.25, true, 351.25f},
      {3.29, true, 351.25f},
      {3.31, false, 351.25f}}},
    {'L', {{0.01, true, 25.7f}, {2.39, true, 25.7f}, {2.45, true, 302.49f}, {3.29, true, 302.49f}, {3.31, false, 302.49f}}},
    {'M',
     {{0.01, true, 25.76f},
      {1.89, true, 25.76f},
      {1.95, true, 5.89f},
      {3.69, true, 5.89f},
      {3.75, true, 229.75f},
      {5.09, true, 229.75f},
      {5.15, true, 26.52f},
      {6.29, true, 26.52f},
      {6.31, false, 26.52f},
      {6.45, false, 26.52f}}},
    {'N',
     {{0.01, true, 25.76f},
      {1.89, true, 25.76f},
      {1.95, true, 5.89f},
      {3.69, true, 5.89f},
      {3.75, true, 210.75f},
      {5.29, true, 210.75f},
      {5.31, false, 210.75f}}},
    {'O',
     {{0.3, true, 101.46f},
      {0.8, true, 73.07f},
      {1.2, true, 59.02f},
      {1.6, true, 30.2f},
      {2.1, true, 3.86f},
      {2.6, true, 317.96f},
      {3.0, true, 279.18f},
      {3.3, true, 251.68f},
      {3.5, true, 224.18f},
      {3.7, true, 197.23f},
      {3.9, true, 165.14f},
      {4.1, true, 131.62f},
      {4.25, true, 114.58f},
      {4.31, false, 114.58f},
      {4.45, false, 114.58f}}},
    {'P',
     {{0.6, true, 28.12f},
      {1.35, true, 300.57f},
      {1.65, true, 315.45f},
      {1.95, true, 352.62f},
      {2.25, true, 30.33f},
      {2.5, true, 71.87f},
      {3.0, true, 114.72f},
      {3.29, true, 114.72f},
      {3.31, false, 114.72f}}},
    {'Q',
     {{0.25, true, 102.19f},
      {0.7, true, 69.86f},
      {1.1, true, 34.69f},
      {1.45, true, 23.79f},
      {1.75, true, 346.44f},
      {2.05, true, 313.83f},
      {2.33, true, 289.89f},
      {2.58, true, 267.35f},
      {2.83, true, 238.08f},
      {3.1, true, 209.78f},
      {3.4, true, 164.99f},
      {3.7, true, 133.21f},
      {3.85, true, 133.21f},
      {3.88, false, 133.21f},
      {4.15, false, 133.21f},
      {4.18, true, 336.98f},
      {5.69, true, 336.98f},
      {5.71, false, 336.98f},
      {5.85, false, 336.98f}}},
    {'R',
     {{0.7, true, 29.74f},
      {1.39, true, 29.74f},
      {1.45, false, 298.69f},
      {1.55, true, 298.69f},
      {2.0, true, 298.69f},
      {2.3, true, 29.16f},
      {2.6, true, 67.62f},
      {3.0, true, 100.97f},
      {3.5, true, 118.99f},
      {3.8, false, 303.91f},
      {3.92, true, 303.91f},
      {4.2, true, 303.91f},
      {4.5, true, 335.15f},
      {5.0, true, 354.01f},
      {5.29, true, 354.01f},
      {5.31, false, 354.01f}}},
    // S's last turn comes after the arrow's path has hidden it.
    {'S',
     {{0.15, true, 168.65f},
      {0.5, true, 134.39f},
      {0.75, true, 103.15f},
      {0.95, true, 71.92f},
      {1.15, true, 26.83f},
      {1.35, true, 338.23f},
      {1.55, true, 323.68f},
      {1.75, true, 346.03f},
      {2.0, true, 29.95f},
      {2.25, true, 62.05f},
      {2.5, true, 94.78f},
      {2.75, true, 108.11f},
      {2.95, true, 121.7f},
      {3.1, true, 153.1f},
      {3.25, true, 170.91f},
      {3.32, false, 170.91f},
      {3.4, false, 135.18f},
      {3.49, false, 135.18f}}},
    {'T',
     {{1.0, true, 28.59f},
      {1.99, true, 28.59f},
      {2.05, false, 302.33f},
      {2.15, true, 302.33f},
      {3.29, true, 302.33f},
      {3.31, false, 302.33f}}},
    {'U',
     {{0.85, true, 31.36f},
      {1.95, true, 6.72f},
      {2.45, true, 338.31f},
      {2.95, true, 311.73f},
      {3.3, true, 297.58f},
      {3.45, true, 260.11f},
      {3.55, true, 232.48f},
      {4.5, true, 208.95f},
      {5.29, true, 208.95f},
      {5.31, false, 208.95f}}},
    {'V', {{1.5, true, 12.96f}, {3.09, true, 12.96f}, {3.15, true, 240.03f}, {5.29, true, 240.03f}, {5.31, false, 240.03f}}},
    {'W',
     {{0.7, true, 13.02f},
      {1.39, true, 13.02f},
      {2.1, true, 229.24f},
      {3.5, true, 8.98f},
      {4.25, true, 229.44f},
      {5.29, true, 229.44f},
      {5.31, false, 229.44f}}},
    // X and Y begin with a wait: the arrow keeps the rotation it had, 0 on a fresh arrow.
    {'X', {{0.5, true, 0}, {2.99, true, 0}, {3.05, true, 66.69f}, {5.29, true, 66.69f}, {5.31, false, 66.69f}}},
    {'Y',
     {{0.4, true, 0},
      {0.79, true, 0},
      {0.85, false, 66.69f},
      {0.99, false, 66.69f},
      {1.05, true, 66.69f},
      {2.19, true, 66.69f},
      {2.25, true, 28.52f},
      {3.69, true, 28.52f},
      {3.71, false, 28.52f}}},
    {'Z',
     {{0.6, true, 300.35f},
      {1.19, true, 300.35f},
      {1.25, true, 65.04f},
      {2.89, true, 65.04f},
      {2.95, true, 297.31f},
      {4.69, true, 297.31f},
      {4.71, false, 297.31f},
      {4.9, false, 297.31f}}},
};

}  // namespace

TEST_F(DemoMechanism, ArrowFollowsTheScheduleOfEachRow) {
    for (const auto& [letter, samples] : kSamples) {
        SCOPED_TRACE(std::string(1, letter));
        // Gives each letter a fresh arrow at rotation 0. Without it, X and Y, which begin with a
        // wait, would keep the rotation of the letter before, and their first samples would fail.
        SetUp();
        play(rowOf(letter));
        for (const Sample& s : samples) {
            advanceTo(s.t);
            EXPECT_EQ(arrow->isVisible(), s.visible) << "t " << s.t;
            // NAN marks a moment at which only the visibility is stated. It has to be filtered out
            // here, because a comparison with NAN is false and would fail the check.
            if (!std::isnan(s.angle)) EXPECT_LT(angleGap(arrow->rotation(), s.angle), 0.01) << "t " << s.t;
        }
    }
}

TEST_F(DemoMechanism, ArrowAndBrushPassEveryAnchorAtItsTime) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        SCOPED_TRACE(std::string(1, letter));
        const DemoRow& row = rowOf(letter);
        // Every point the row holds: its anchors and its fixed points.
        std::vector<PathAnchor> held(row.path.anchors.begin(), row.path.anchors.end());
        // Anchors and fixed points are kept in two lists. They are merged and sorted by index
        // because the index gives the time, and advanceTo can only visit times in rising order.
        held.insert(held.end(), row.path.fixed.begin(), row.path.fixed.end());
        std::sort(held.begin(), held.end(), [](const PathAnchor& a, const PathAnchor& b) { return a.index < b.index; });
        const int segments = row.path.count - 1;
        // The arrow and the brush run on different clocks: play twice, following one each time.
        for (bool followArrow : {true, false}) {
            SetUp();
            play(row);
            engine::Sprite* node = followArrow ? arrow : brush;
            double duration = followArrow ? row.arrowDuration : row.brushDuration;
            for (const auto& a : held) {
                // Each segment takes the same share of the duration whatever its length, so point
                // 1 is due at 0 and the last point at the full duration. J has 180 segments and an
                // arrow duration of 3.2, so its point 91 is due at 90 * 3.2 / 180 = 1.6 s.
                advanceTo((a.index - 1) * duration / segments);
                EXPECT_NEAR(node->positionX(), a.p.x, 0.01) << "point " << a.index;
                EXPECT_NEAR(node->positionY(), a.p.y, 0.01) << "point " << a.index;
            }
            // Goes on to the end of the brush even when the arrow was followed, since the end call
            // depends on the brush. The extra half millisecond absorbs rounding in the float
            // durations.
            advanceTo(row.brushDuration + 0.0005);
            EXPECT_EQ(endCalls.size(), 1u);
        }
        // The end call comes with the brush's arrival, not a frame before, and not with the
        // arrow's.
        SetUp();
        play(row);
        // From B to Z the arrow takes at least about 0.2 s less than the brush, so here it has
        // long arrived and an end call tied to it would already be counted. A gives both the same
        // duration and cannot tell them apart.
        advanceTo(row.brushDuration - 1.0 / 60);
        EXPECT_TRUE(endCalls.empty());
        advanceTo(row.brushDuration + 0.0005);
        EXPECT_EQ(endCalls.size(), 1u);
    }
}

// As on a replay: the arrow left hidden and turned by an earlier run is shown at once and keeps
// that rotation until the row's first turn.
TEST_F(DemoMechanism, RowsThatBeginWithAWaitKeepTheArrowsRotation) {
    struct Case {
        char letter;
        double firstTurn;
    };
    for (Case c : {Case{'X', 3.0}, Case{'Y', 0.8}}) {
        SCOPED_TRACE(std::string(1, c.letter));
        SetUp();
        // Imitates what an earlier run leaves behind. The angle is deliberately not 0, so a row
        // that resets the rotation at its start is told apart from one that keeps it.
        arrow->setVisible(false);
        arrow->setRotation(28.52f);
        play(rowOf(c.letter));
        // At t = 0 advanceTo plays nothing, so the first check sees the arrow right after the
        // frame inside play: it must be visible from the start and not only from the first
        // scheduled step.
        for (double t : {0.0, c.firstTurn / 2, c.firstTurn - 0.01}) {
            advanceTo(t);
            EXPECT_TRUE(arrow->isVisible()) << "t " << t;
            EXPECT_LT(angleGap(arrow->rotation(), 28.52f), 0.01) << "t " << t;
        }
        // The turn lasts 0.001 s, so it is complete by now. Visibility is not checked here because
        // Y hides its arrow at about this time while X keeps it shown.
        advanceTo(c.firstTurn + 0.01);
        EXPECT_LT(angleGap(arrow->rotation(), 66.69f), 0.01);
    }
}

TEST_F(DemoMechanism, EndCallAtTheBrushDurationOnly) {
    const DemoRow& row = rowOf('C');
    play(row);
    // C's arrow takes 3.2 s and its brush 3.5 s, so this moment lies after the arrow's arrival and
    // just before the brush's.
    advanceTo(row.brushDuration - 0.0005);
    EXPECT_TRUE(endCalls.empty());
    EXPECT_FALSE(arrow->isVisible());  // the arrow is already home and hidden
    advanceTo(row.brushDuration + 0.0005);
    EXPECT_EQ(endCalls.size(), 1u);
    // A further second shows that the call is made once and is not repeated while the sprites stay
    // on the scene.
    advanceTo(row.brushDuration + 1);
    EXPECT_EQ(endCalls.size(), 1u);
}

TEST_F(DemoMechanism, OnlyAScalesTheBrush) {
    play(rowOf('A'));
    EXPECT_EQ(brush->scaleX(), static_cast<float>(1.0 * 2.88));
    EXPECT_EQ(brush->scaleY(), static_cast<float>(1.0 * 2.85));
    // Formed in double precision from the factors of the window.
    brush->setScale(2.4f);
    // No frame is played after this call, so the scale must be set by playDemoRow itself and not
    // by an action that starts later. Unequal factors show that x and y each use their own.
    playDemoRow(
        rowOf('A'), arrow, brush, demoPoints(rowPath(rowOf('A')), 1.3f, 0.7f), [] {}, 1.3f, 0.7f);
    // Exact equality: the factor is widened to double, multiplied and rounded to float once at the
    // end. Multiplying in float could differ in the last digit.
    EXPECT_EQ(brush->scaleX(), static_cast<float>(double(1.3f) * 2.88));
    EXPECT_EQ(brush->scaleY(), static_cast<float>(double(0.7f) * 2.85));
    for (char c = 'B'; c <= 'H'; ++c) {
        // Clears away the scale left by A, so that the check shows B to H leaving the brush's
        // scale as they find it.
        brush->setScale(2.4f);
        play(rowOf(c));
        EXPECT_EQ(brush->scaleX(), 2.4f) << c;
    }
}

// The shortest schedules: a single step must still give an action with that step's own duration,
// and an empty schedule gives null, which callers have to expect.
TEST_F(DemoMechanism, ScheduleOfOneStepRunsAlone) {
    const ScheduleStep one[] = {turnTo(25.7f)};
    auto a = scheduleAction(one);
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(float(a->duration()), 0.001f);
    EXPECT_EQ(scheduleAction({}), nullptr);
}

// The array has room reserved but holds no points. playDemoRow then starts neither sprite and
// never makes the end call, so a caller that waits for that call must use playDemoRowOrEnd
// instead.
TEST_F(DemoMechanism, EmptyPathStartsNothing) {
    bool called = false;
    playDemoRow(
        rowOf('B'), arrow, brush, engine::PointArray::create(kDemoPointRoom), [&] { called = true; }, 1, 1);
    EXPECT_EQ(arrow->numberOfRunningActions(), 0u);
    EXPECT_EQ(brush->numberOfRunningActions(), 0u);
    // 600 frames are 10 seconds, well beyond B's brush duration of 5.8, so a late end call would
    // be caught too.
    for (int i = 0; i < 600; ++i) engine::director().step(1.0 / 60);
    EXPECT_FALSE(called);
}

TEST_F(DemoMechanism, RowWhosePathCannotBeBuiltMakesItsEndCallAtOnce) {
    // Anchors out of order: no path. Kept for the test's life, as rows are.
    static constexpr PathAnchor kBad[] = {{1, {0, 0}}, {4, {9, 0}}, {3, {6, 0}}, {5, {12, 0}}};
    static const DemoRow kRow{.path = {.count = 5, .anchors = kBad}, .arrowDuration = 1, .brushDuration = 1.2f};
    // The log is shared, so it is emptied first; otherwise messages from an earlier test could
    // satisfy the checks below.
    engine::Log::instance().clear();
    int calls = 0;
    // Played twice because a path that failed once must also end the second demonstration: whoever
    // waits for the end call would otherwise hang on a replay. The count has to rise within the
    // call itself, before any frame is played.
    for (int run = 1; run <= 2; ++run) {
        playDemoRowOrEnd(kRow, arrow, brush, [&] { ++calls; }, 1, 1);
        EXPECT_EQ(calls, run);
        EXPECT_EQ(arrow->numberOfRunningActions(), 0u);
        EXPECT_EQ(brush->numberOfRunningActions(), 0u);
    }
    EXPECT_TRUE(engine::Log::instance().contains("demonstration path not built: anchor out of order at point 3"));
    EXPECT_TRUE(engine::Log::instance().contains("demonstration skipped"));
    // Two seconds, longer than the row's 1.2, to show that no second end call follows by way of
    // the actions.
    for (int i = 0; i < 120; ++i) engine::director().step(1.0 / 60);
    EXPECT_EQ(calls, 2);
}

// The erase step, run every frame, clears the cover along the brush's way and nowhere else.
TEST_F(DemoMechanism, RevealTextureErasedAlongThePathOnly) {
    for (char letter : {'A', 'C', 'E', 'H'}) {
        SCOPED_TRACE(std::string(1, letter));
        SetUp();
        auto tex = engine::RenderTexture::create(1024, 768);
        // Centred on a 1024 by 768 area, so the cover's pixels line up with the design coordinates
        // of the path.
        tex->setPosition(512, 384);
        layer->addChild(tex, 13);
        tex->clear(1, 1, 1, 1);
        std::array<engine::Vec2, 2> scratch{};
        auto* t = tex.get();
        auto* l = layer.get();
        // scratch is captured by reference and lives only for this pass of the loop. No frame may
        // be played after the pass ends until SetUp or TearDown has reset the director.
        layer->schedule("erase", [=, this, &scratch](float) { eraseStep(t, brush, l, scratch); });
        const DemoRow& row = rowOf(letter);
        play(row);
        // The conversion to int drops a fraction of a frame, and the three frames on top make sure
        // that the brush arrives and the end call is made. A needs 5.0 * 60 = 300 frames, so 303
        // are played.
        for (int i = 0; i < int(row.brushDuration * 60) + 3; ++i) engine::director().step(1.0 / 60);
        ASSERT_EQ(endCalls.size(), 1u);
        brush->setPosition(10000, 10000);  // as the end calls park it
        engine::director().step(1.0 / 60);

        // Design y grows upwards while the texture's rows are counted from the top, so y is
        // flipped: 0 reads row 767.
        auto alpha = [&](int x, int y) { return int(tex->texture()->pixel(x, 767 - y).a); };
        const auto& p = rowPath(row);
        for (const auto& q : p) EXPECT_EQ(alpha(q.x, q.y), 0) << q.x << "," << q.y;
        // Away from the path and its jumps by more than the brush's reach: untouched.
        int checked = 0;
        // A grid of 43 by 32 samples, 24 units apart. Testing all 786432 pixels against each
        // segment would be slow and would tell little more.
        for (int y = 4; y < 768; y += 24)
            for (int x = 4; x < 1024; x += 24) {
                double nearest = 1e9;
                // The segments include the pen lifts, because the brush travels across the gaps
                // and erases there too.
                for (std::size_t i = 1; i < p.size(); ++i)
                    nearest = std::min(nearest, pathcheck::segDistance({x, y}, p[i - 1], p[i]));
                if (nearest > 90) {
                    ++checked;
                    ASSERT_EQ(alpha(x, y), 255) << x << "," << y;
                }
            }
        // Guards against an empty check: if the limit of 90 or the path left hardly any sample
        // outside, the loop above would pass without having tested anything.
        EXPECT_GT(checked, 500);
    }
}

namespace {

// Counts how often it is drawn: a child of the brush is drawn once per stamp.
struct DrawCounter : engine::Node {
    int count = 0;
    void draw(engine::Canvas&) override { ++count; }
};

}  // namespace

// One stamp per whole unit of (1, 1) in the layer's space, as the layer is squeezed by the banner,
// but never more than the bound: a tiny scale set by a script would never end the frame.
TEST_F(DemoMechanism, EraseStampsFollowTheLayersSqueezeUpToABound) {
    auto tex = engine::RenderTexture::create(64, 64);
    layer->addChild(tex, 13);
    auto counter = std::make_shared<DrawCounter>();
    // As a child of the brush the counter is drawn whenever the brush is, so its count is the
    // number of stamps and no pixels need to be read.
    brush->addChild(counter);
    brush->setPosition(30, 30);
    std::array<engine::Vec2, 2> scratch{};
    struct Case {
        float scaleY;
        int stamps;
    };
    // ceil(sqrt(1 + 1 / s^2)), then the bound; a collapsed layer (0) maps every point to one.
    const Case cases[] = {{1, 2},      {0.9f, 2},    {0.5f, 3},    {0.1f, 11}, {1.0f / 15, 16},
                          {0.05f, 16}, {0.001f, 16}, {1e-30f, 16}, {0, 0}};
    // Squeezing y by s stretches (1, 1) to (1, 1 / s) in the layer's space. For 0.5 the length is
    // sqrt(5) = 2.24, giving 3 stamps; for 0.1 it is sqrt(101) = 10.05, giving 11. 1 / 15 gives
    // 15.03 and so just reaches 16, while 0.05 would need 21 and is cut to 16.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaleY);
        layer->setScaleY(c.scaleY);
        // The counter outlives the case, so it has to start from 0 for each scale.
        counter->count = 0;
        eraseStep(tex.get(), brush, layer.get(), scratch);
        ASSERT_EQ(counter->count, c.stamps);
    }
}
