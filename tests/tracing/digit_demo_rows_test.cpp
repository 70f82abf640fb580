// The digits' demonstration rows against what is stated of them, checked on the built paths
// independently of the builder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/tracing/path_check.h"
#include "tracing/demonstration/demonstration.h"
#include "tracing/numbers/numbers_demo_rows.h"

using namespace tracing;

namespace {

// Both ends are inclusive and count points from 1. For digit 0, {25, 31, true, 426} says that
// points 25 to 31 all have x equal to 426.
struct StatedRun {
    int from, to;
    bool alongX;  // the run keeps x (a side) or y (a top or bottom)
    int value;
};

// The rows below fill this by position, so a field added or moved here shifts the values in every
// row.
struct DigitFacts {
    int digit;
    int points;
    PathPoint first, last;
    // The order is minX, maxX, minY, maxY, so digit 0's {426, 587, 359, 578} spans x 426 to 587
    // and y 359 to 578.
    PathBounds box;
    // A ceiling for the longest step between neighbours, not its exact length.
    double bound;
    float brush, arrow;
    // steps counts the whole schedule and turns just its Turn entries, so digit 0 has 13 - 11 = 2
    // steps of other kinds.
    int steps, turns;
    double length;
    // Each entry is the number of the later point of an equal pair: digit 1's 40 means that points
    // 39 and 40 coincide.
    std::vector<int> repeats;
    // Named points by number.
    std::vector<PathAnchor> named;
    std::vector<StatedRun> runs;
    float eraser;  // 0: the opening steps' 2.4
};

const std::vector<DigitFacts> kFacts = {
    {0,
     123,
     {495, 570},
     {469, 565},
     {426, 587, 359, 578},
     13,
     3.8f,
     3.3f,
     13,
     11,
     2.6,
     {},
     {},
     {{25, 31, true, 426}, {53, 59, false, 359}, {83, 94, true, 587}, {114, 116, false, 578}},
     0},
    {1,
     140,
     {437, 521},
     {530, 279},
     {437, 555, 279, 634},
     12,
     3.0f,
     2.5f,
     3,
     2,
     0.7,
     {40},
     {{43, {555, 634}}},
     {},
     0},
    {2,
     155,
     {418, 489},
     {646, 351},
     {418, 646, 330, 604},
     22,
     3.8f,
     3.5f,
     12,
     9,
     2.3,
     {},
     {{114, {421, 330}}},
     {{23, 30, false, 604}, {41, 44, true, 588}, {114, 121, false, 330}},
     0},
    {3,
     129,
     {429, 547},
     {388, 461},
     {388, 591, 339, 599},
     24,
     3.5f,
     3.0f,
     28,
     21,
     2.40001,
     {},
     {{61, {462, 474}}, {71, {582, 477}}},
     {{16, 18, false, 599}, {33, 39, true, 558}, {76, 81, true, 591}, {97, 101, false, 339}},
     0},
    {4,
     184,
     {513, 569},
     {557, 214},
     {406, 695, 214, 702},
     28,
     3.4f,
     3.4f,
     10,
     3,
     3.201,
     {127, 131},
     {{42, {406, 418}}, {86, {695, 409}}, {117, {556, 691}}, {118, {555, 688}}},
     {{114, 115, false, 702}},
     2.2f},
    {5,
     152,
     {438, 584},
     {692, 585},
     {361, 692, 343, 593},
     27,
     3.5f,
     3.4f,
     23,
     17,
     2.701,
     {},
     {{18, {438, 493}}, {33, {540, 500}}, {98, {393, 407}}, {120, {400, 592}}, {121, {403, 593}}},
     {{55, 61, true, 594}, {76, 79, false, 343}, {107, 111, true, 361}},
     2.6f},
    {6,
     144,
     {596, 586},
     {443, 395},
     {414, 599, 335, 607},
     15,
     3.5f,
     3.2f,
     27,
     26,
     2.9,
     {},
     {{12, {506, 607}}, {46, {414, 476}}, {87, {537, 335}}, {105, {599, 414}}},
     {{122, 125, false, 488}},
     0},
    {7,
     88,
     {411, 580},
     {401, 292},
     {401, 602, 292, 588},
     15,
     2.8f,
     2.7f,
     3,
     2,
     0.7,
     {},
     {{26, {602, 588}}},
     {},
     0},
    {8,
     161,
     {491, 597},
     {454, 558},
     {425, 596, 322, 607},
     21,
     2.8f,
     2.8f,
     36,
     34,
     2.72,
     {},
     {{24, {431, 512}},
      {60, {591, 444}},
      {65, {596, 415}},
      {82, {536, 322}},
      {105, {425, 401}},
      {146, {586, 574}},
      {152, {530, 607}}},
     {},
     0},
    {9,
     208,
     {488, 604},
     {368, 414},
     {368, 593, 329, 604},
     38,
     2.8f,
     2.8f,
     28,
     23,
     2.781,
     {},
     {{123, {446, 586}}, {132, {583, 566}}},
     {{140, 150, true, 593}},
     0},
    {10,
     274,
     {344, 515},
     {558, 553},
     {344, 656, 280, 656},
     25,
     4.2f,
     3.8f,
     20,
     13,
     3.72,
     {},
     {{22, {435, 605}}, {70, {396, 280}}, {141, {590, 554}}, {147, {587, 573}}},
     {{122, 125, false, 656}, {212, 213, false, 357}},
     2.8f},
};

}  // namespace

TEST(DigitDemoRows, PathsAndSchedulesKeepEveryStatedProperty) {
    // A failed ASSERT returns from the function it stands in. Inside this lambda it ends the row
    // at hand, and the loop at the bottom still goes on to the next digit.
    auto checkRow = [](const DigitFacts& f) {
        SCOPED_TRACE("digit " + std::to_string(f.digit));
        const DemoRow* row = digitDemoRow(f.digit);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(buildPath(row->path).error, "");
        const auto& p = rowPath(*row);
        // Must hold before anything below runs, because front, back and at() index the path
        // without a bounds check and the loop counts up to f.points.
        ASSERT_EQ(int(p.size()), f.points);
        EXPECT_EQ(pathcheck::joined(pathcheck::check(row->path, p)), "");
        EXPECT_EQ(p.front(), f.first);
        EXPECT_EQ(p.back(), f.last);
        // Stated point numbers start at 1 and the vector at 0, so at(1) is p[0].
        auto at = [&](int n) { return p[n - 1]; };

        // The box exactly, the step bound, no pen lift, equal neighbours only where stated.
        PathBounds box{p[0].x, p[0].x, p[0].y, p[0].y};
        double longest = 0;
        std::vector<int> repeats;
        for (int n = 1; n <= f.points; ++n) {
            // The new box is built in full from the old one before it is assigned, so each min and
            // max still reads the previous value.
            box = {std::min(box.minX, at(n).x), std::max(box.maxX, at(n).x), std::min(box.minY, at(n).y),
                   std::max(box.maxY, at(n).y)};
            if (n > 1) {
                longest = std::max(longest, pathcheck::step(at(n - 1), at(n)));
                // Pushed in ascending order, which the list comparison below relies on.
                if (at(n) == at(n - 1)) repeats.push_back(n);
            }
        }
        EXPECT_EQ(box.minX, f.box.minX);
        EXPECT_EQ(box.maxX, f.box.maxX);
        EXPECT_EQ(box.minY, f.box.minY);
        EXPECT_EQ(box.maxY, f.box.maxY);
        EXPECT_LE(longest, f.bound);
        // With no pen lifts allowed, the joins between strokes of 4, 5 and 10 are ordinary steps
        // and must stay within the bound too.
        EXPECT_TRUE(row->path.penLifts.empty());
        // Comparing whole lists also catches a repeat that no row states.
        EXPECT_EQ(repeats, f.repeats);

        for (const PathAnchor& a : f.named) EXPECT_EQ(at(a.index), a.p) << "point " << a.index;
        for (const StatedRun& r : f.runs)
            for (int n = r.from; n <= r.to; ++n)
                EXPECT_EQ(r.alongX ? at(n).x : at(n).y, r.value) << "run " << r.from << " point " << n;

        EXPECT_FLOAT_EQ(row->brushDuration, f.brush);
        EXPECT_FLOAT_EQ(row->arrowDuration, f.arrow);
        EXPECT_TRUE(row->arrowVisible);
        EXPECT_FALSE(row->brushScale.has_value());
        // An unset scale reads as 0, which is how the rows without an eraser value state it.
        // Digits 4, 5 and 10 state one.
        EXPECT_EQ(row->uniformBrushScale.value_or(0), f.eraser);

        int turns = 0;
        double length = 0;
        for (const ScheduleStep& s : row->schedule) {
            turns += s.kind == ScheduleStep::Turn;
            // Turns and waits take up time, held in different fields, and every other kind adds 0.
            // The sum is thus the moment the last step is over.
            length += s.kind == ScheduleStep::Turn ? s.seconds : s.kind == ScheduleStep::Wait ? s.value : 0;
        }
        EXPECT_EQ(int(row->schedule.size()), f.steps);
        EXPECT_EQ(turns, f.turns);
        // The tolerance takes up rounding from adding many short times.
        EXPECT_NEAR(length, f.length, 1e-4);
        // The schedule ends before the arrow's move.
        EXPECT_LT(length, f.arrow);
    };
    for (const DigitFacts& f : kFacts) checkRow(f);
}

// The arrow's hides and shows fall between the stated points of its path (the move gives every
// segment the same time), on the stretches that leave the digit.
TEST(DigitDemoRows, ArrowHidesAndShowsBetweenTheStatedPoints) {
    struct Case {
        int digit;
        std::vector<int> after;  // per hide or show step: the point it falls after
    };
    // The numbers follow schedule order. Digit 3 lists 13 twice because both of its steps fall
    // within the same segment.
    const Case kCases[] = {
        {3, {13, 13}}, {4, {65, 124, 173}}, {5, {98, 120}}, {9, {100, 137}}, {10, {62, 135}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE("digit " + std::to_string(c.digit));
        const DemoRow& row = *digitDemoRow(c.digit);
        // A path of n points has n - 1 segments. Digit 4 with 184 points and 3.4 s gives 3.4 /
        // 183, about 0.0186 s each.
        const double segment = row.arrowDuration / (row.path.count - 1);
        std::vector<int> after;
        double t = 0;
        for (const ScheduleStep& s : row.schedule) {
            // Tested before t grows, so t is the moment this step begins. At 1.2 s on digit 4, t /
            // segment is about 64.6, and floor plus 1 gives point 65.
            if (s.kind == ScheduleStep::Hide || s.kind == ScheduleStep::Show)
                after.push_back(int(std::floor(t / segment)) + 1);
            t += s.kind == ScheduleStep::Turn ? s.seconds : s.kind == ScheduleStep::Wait ? s.value : 0;
        }
        EXPECT_EQ(after, c.after);
        // Both ends of each hidden stretch are points the row pins (3 only turns unseen on its arc).
        if (c.digit == 3) continue;
        // The segment after point n ends at n + 1, so digit 5 needs anchors at 98, 99, 120 and
        // 121.
        for (int n : c.after)
            for (int end : {n, n + 1})
                EXPECT_TRUE(std::any_of(row.path.anchors.begin(), row.path.anchors.end(),
                                        [&](const PathAnchor& a) { return a.index == end; }))
                    << "point " << end;
    }
}

// A stray digit gets a null row here, whereas digitTables falls back to the table of 0, so users
// of digitDemoRow have to test the pointer.
TEST(DigitDemoRows, NoRowOutsideZeroToTen) {
    for (int d : {-1, 11, 26, 1000}) EXPECT_EQ(digitDemoRow(d), nullptr) << d;
}
