// The lower-case demonstration rows against the letters' facts, typed here from the letters'
// descriptions and not from the rows: a few hand-picked values per field.
#include "tracing/lower/lower_demo_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/tracing/path_check.h"
#include "tracing/demonstration/demonstration.h"

using tracing::DemoRow;
using tracing::PathPoint;
using tracing::ScheduleStep;

namespace {

// A waypoint checked by its place in the path. The test matches coordinates exactly, so a point
// moved by one unit fails.
struct Named {
    // 1-based, so point 1 is p[0] and the test reads p[index - 1].
    int index;
    PathPoint p;
};

// One step of a schedule picked out by its position: a turn (target, seconds) or a wait.
struct PickedStep {
    // -1 where the letter has no schedule, as for i and l, and then no step is compared.
    int at;  // 0-based
    ScheduleStep::Kind kind;
    // The target angle for a turn, the length in seconds for a wait. Targets may lie outside 0 to
    // 360, such as -390 for o.
    float value;
    // Compared for turns only. A wait keeps its length in value, so its entry here is just 0.
    float seconds;
};

// What one letter's row must yield. Point numbers in it are 1-based, and the letter itself serves
// for the failure trace and for singling out p, while the place in kFacts decides which row is
// fetched.
struct LowerFacts {
    char letter;
    // Also the number of the last point, so the last entry of strokeEnds must equal it.
    int points;
    // Every entry but the last is a pen lift: k's {77, 133, 171} means lifts after points 77 and
    // 133, with the path ending at 171.
    std::vector<int> strokeEnds;  // last point of each stroke
    PathPoint first, last;
    float brush, arrow;
    bool showStep;
    // Compared as written, without reducing it modulo 360, so -110 and 250 would count as
    // different.
    float startAngle;
    float bound;  // longest ordinary step; 0: none
    std::vector<Named> named;
    int scheduleSteps;
    // Turn and wait times added together; 0 goes with an empty schedule.
    double scheduleSeconds;
    PickedStep picked;
};

constexpr auto T = ScheduleStep::Turn;
constexpr auto W = ScheduleStep::Wait;

// Must stay in alphabetical order with no gaps, because entry n is compared with row n + 1. The
// entry for a, for example, has strokes 1 to 102 and 103 to 192, so its named point 103 is where
// the pen comes down again.
const std::vector<LowerFacts> kFacts = {
    {'a',
     192,
     {102, 192},
     {395, 423},
     {582, 298},
     4,
     4,
     false,
     -110,
     24,
     {{41, {537, 501}}, {103, {571, 392}}, {171, {472, 236}}},
     3,
     3.7,
     {2, T, -60, 1.6f}},
    {'b',
     175,
     {73, 175},
     {398, 579},
     {425, 240},
     4,
     4,
     true,
     40,
     24,
     {{71, {400, 158}}, {74, {434, 387}}, {151, {501, 190}}},
     3,
     3.5,
     {0, T, 40, 1.8f}},
    {'c',
     121,
     {121},
     {642, 425},
     {643, 346},
     4,
     4,
     true,
     180,
     24,
     {{61, {417, 427}}, {101, {554, 256}}},
     3,
     3.25,
     {1, T, 90, 0.15f}},
    {'d',
     212,
     {129, 212},
     {585, 403},
     {626, 167},
     4,
     4,
     false,
     180,
     14,
     {{129, {596, 252}}, {130, {627, 587}}, {191, {630, 224}}},
     3,
     2.5,
     {2, T, 30, 0.2f}},
    {'e',
     148,
     {148},
     {455, 386},
     {641, 327},
     4,
     3.8f,
     false,
     -50,
     16.8f,
     {{21, {605, 386}}, {91, {411, 357}}},
     7,
     2.95,
     {1, T, 200, 0}},
    {'f',
     138,
     {90, 138},
     {622, 562},
     {598, 446},
     4,
     3.9f,
     false,
     150,
     14,
     {{81, {496, 181}}, {91, {402, 447}}},
     4,
     2.55,
     {3, T, -60, 0}},
    {'g',
     200,
     {100, 200},
     {585, 516},
     {388, 269},
     4,
     4,
     false,
     180,
     16.1f,
     {{100, {590, 374}}, {101, {633, 593}}, {181, {478, 201}}},
     5,
     3.45,
     {3, W, 1, 0}},
    {'h',
     155,
     {65, 155},
     {412, 590},
     {616, 164},
     4,
     3.9f,
     false,
     30,
     15,
     {{66, {453, 411}}, {121, {613, 357}}},
     3,
     2.45,
     {1, T, -120, 0.5f}},
    {'i',
     71,
     {59, 71},
     {515, 486},
     {518, 519},
     2.4f,
     2.4f,
     false,
     30,
     19,
     {{59, {514, 165}}, {60, {516, 588}}},
     0,
     0,
     {-1, W, 0, 0}},
    {'j',
     106,
     {87, 106},
     {548, 506},
     {551, 550},
     3,
     2.85f,
     false,
     30,
     19,
     {{71, {511, 183}}, {88, {552, 616}}},
     4,
     2.4,
     {1, T, 120, 0.3f}},
    {'k',
     171,
     {77, 133, 171},
     {419, 596},
     {632, 175},
     4,
     3.9f,
     false,
     30,
     19,
     {{78, {613, 469}}, {133, {450, 322}}, {134, {521, 353}}},
     4,
     3.0,
     {1, T, 90, 0}},
    {'l', 2, {2}, {512, 596}, {512, 164}, 2.2f, 1.9f, false, 30, 0, {}, 0, 0, {-1, W, 0, 0}},
    {'m',
     243,
     {78, 151, 243},
     {329, 534},
     {701, 225},
     6,
     5.8f,
     false,
     30,
     19,
     {{79, {363, 434}}, {111, {455, 516}}, {152, {545, 456}}},
     8,
     4.6,
     {4, W, 0.9f, 0}},
    {'n',
     164,
     {68, 164},
     {412, 530},
     {610, 226},
     4,
     3.75f,
     false,
     30,
     20.2f,
     {{69, {448, 445}}, {101, {563, 507}}},
     4,
     2.4,
     {1, T, -50, 0.3f}},
    {'o',
     175,
     {175},
     {492, 477},
     {480, 474},
     4,
     3.7f,
     false,
     130,
     20.2f,
     {{81, {423, 373}}, {121, {529, 284}}},
     16,
     4.4,
     {15, T, -390, 0.1f}},
    {'p',
     233,
     {99, 233},
     {400, 595},
     {413, 410},
     4,
     3.8f,
     false,
     30,
     20.2f,
     {{99, {398, 166}}, {100, {437, 509}}, {201, {516, 318}}},
     4,
     3.5,
     {3, T, 540, 1}},
    {'q',
     186,
     {115, 186},
     {580, 518},
     {634, 166},
     4,
     3.9f,
     false,
     180,
     20.2f,
     {{115, {567, 345}}, {116, {630, 595}}},
     3,
     2.65,
     {0, T, 0, 1.85f}},
    {'r',
     110,
     {67, 110},
     {443, 534},
     {615, 480},
     4,
     3.5f,
     false,
     30,
     14.4f,
     {{68, {483, 448}}, {91, {552, 507}}},
     2,
     2.4,
     {1, T, 310, 0.2f}},
    {'s',
     143,
     {143},
     {613, 447},
     {399, 342},
     3.5f,
     3.3f,
     false,
     175,
     12.6f,
     {{41, {456, 512}}, {111, {552, 257}}},
     31,
     3.366,
     {10, T, 338.23f, 0.001f}},
    {'t',
     147,
     {105, 147},
     {491, 590},
     {592, 455},
     3.2f,
     3,
     false,
     30,
     19,
     {{57, {489, 297}}, {105, {619, 220}}, {106, {407, 453}}},
     4,
     2.2,
     {3, T, 300, 0}},
    {'u',
     121,
     {80, 121},
     {412, 538},
     {621, 225},
     4,
     3.8f,
     false,
     30,
     17,
     {{80, {551, 280}}, {81, {617, 525}}},
     4,
     2.5,
     {1, T, -60, 0.4f}},
    {'v',
     109,
     {109},
     {396, 530},
     {634, 535},
     4,
     3.7f,
     false,
     11,
     14,
     {{56, {509, 231}}, {57, {511, 231}}},
     2,
     1.75,
     {1, T, 230, 0}},
    {'w',
     157,
     {157},
     {316, 535},
     {717, 538},
     5,
     4.8f,
     false,
     11,
     19.7f,
     {{50, {416, 252}}, {85, {511, 503}}, {86, {513, 503}}, {127, {615, 265}}},
     6,
     3.9,
     {3, T, 11, 0}},
    {'x',
     138,
     {74, 138},
     {399, 531},
     {395, 226},
     4,
     3.7f,
     false,
     355,
     24.1f,
     {{39, {517, 387}}, {75, {626, 527}}, {103, {518, 384}}},
     2,
     2.15,
     {1, T, 70, 0}},
    {'y',
     144,
     {53, 144},
     {401, 593},
     {355, 215},
     4,
     3.9f,
     false,
     10,
     15.7f,
     {{53, {490, 325}}, {54, {640, 593}}, {105, {538, 326}}},
     4,
     3.3,
     {3, T, 120, 0.5f}},
    {'z',
     123,
     {123},
     {379, 503},
     {661, 265},
     4,
     3.7f,
     false,
     300,
     18.2f,
     {{30, {593, 506}},
      {35, {597, 478}},
      {70, {422, 300}},
      {82, {414, 267}},
      {90, {429, 261}},
      {119, {659, 269}}},
     4,
     2.3,
     {3, T, 300, 0}},
};

// The time a step takes up. A turn holds it in seconds and a wait in value, so {T, -60, 1.6} gives
// 1.6 and {W, 1, 0} gives 1; other kinds, such as Hide, count as 0.
double stepSeconds(const ScheduleStep& s) {
    return s.kind == ScheduleStep::Turn ? s.seconds : s.kind == ScheduleStep::Wait ? s.value : 0;
}

}  // namespace

TEST(LowerDemoRows, EveryLetterKeepsItsFacts) {
    // Without this count a missing letter at the end of the table would go unnoticed, as the loop
    // only visits the entries present.
    ASSERT_EQ(kFacts.size(), 26u);
    for (std::size_t n = 0; n < kFacts.size(); ++n) {
        const LowerFacts& f = kFacts[n];
        SCOPED_TRACE(std::string(1, f.letter));
        // Rows are numbered from 1, so entry 0, the letter a, asks for row 1.
        const DemoRow* row = tracing::lowerDemoRow(int(n) + 1);
        ASSERT_NE(row, nullptr);
        const auto& p = tracing::rowPath(*row);
        // Stops the test on a mismatch, since the checks below index p by numbers taken from the
        // facts.
        ASSERT_EQ(int(p.size()), f.points);
        EXPECT_LT(p.size(), tracing::kDemoPointRoom);
        // Everything the row states of its path, checked apart from the builder.
        EXPECT_EQ(pathcheck::joined(pathcheck::check(row->path, p)), "");
        EXPECT_EQ(p.front(), f.first);
        EXPECT_EQ(p.back(), f.last);
        // Points 1, 11, 21 and so on must be anchors: for a, with 192 points, that runs to 191.
        // Anchors at other points are allowed.
        for (int w = 1; w <= f.points; w += 10) {
            bool anchored = std::any_of(row->path.anchors.begin(), row->path.anchors.end(),
                                        [&](const auto& a) { return a.index == w; });
            EXPECT_TRUE(anchored) << "waypoint " << w;
        }
        for (const Named& q : f.named) EXPECT_EQ(p[q.index - 1], q.p) << "point " << q.index;

        // A pen lift after every stroke but the last; only pen lifts are over 25 units, and the
        // other steps keep within the letter's bound.
        std::vector<int> lifts(f.strokeEnds.begin(), f.strokeEnds.end() - 1);
        // Copied into a vector so that both sides compare as one type, in order.
        EXPECT_EQ(std::vector<int>(row->path.penLifts.begin(), row->path.penLifts.end()), lifts);
        // The last stroke end was left out of lifts, so it is checked here.
        EXPECT_EQ(f.strokeEnds.back(), f.points);
        // Here i is the 1-based number of the point a step arrives at. The step runs from p[i - 2]
        // to p[i - 1], and it is a pen lift when point i - 1 ends a stroke.
        for (int i = 2; i <= f.points; ++i) {
            double d = pathcheck::step(p[i - 2], p[i - 1]);
            bool lift = std::find(lifts.begin(), lifts.end(), i - 1) != lifts.end();
            EXPECT_GE(d, 1.0) << "point " << i;  // integer points, none equal to the one before
            if (lift) EXPECT_GT(d, 25) << "pen lift after " << i - 1;
            // The bounds in the table reach at most 24.1, so ordinary steps stay below the 25 that
            // lifts exceed. For l the bound is 0 and the check is skipped: its single step is 432
            // units long. The 1e-9 absorbs rounding in the distance.
            if (!lift && f.bound > 0) EXPECT_LE(d, f.bound + 1e-9) << "step to " << i;
        }

        EXPECT_FLOAT_EQ(row->brushDuration, f.brush);
        EXPECT_FLOAT_EQ(row->arrowDuration, f.arrow);
        // The arrow may finish at most half a second ahead of the brush. The letter r sits right
        // on the limit, 4 against 3.5, hence the small float allowance.
        EXPECT_LE(row->brushDuration - row->arrowDuration, 0.5f + 1e-6f);
        EXPECT_EQ(row->showInPathSequence, f.showStep);
        EXPECT_FALSE(row->arrowVisible);  // the head shows the arrow
        EXPECT_FALSE(row->brushScale.has_value());
        // Has to hold before the value is dereferenced below.
        ASSERT_TRUE(row->startAngle.has_value());
        EXPECT_FLOAT_EQ(*row->startAngle, f.startAngle);

        EXPECT_EQ(int(row->schedule.size()), f.scheduleSteps);
        double seconds = 0;
        for (const auto& s : row->schedule) {
            // Hiding does not belong in the main schedule; the Hide step checked after the loop is
            // in p's extra steps.
            EXPECT_TRUE(s.kind == ScheduleStep::Turn || s.kind == ScheduleStep::Wait);
            seconds += stepSeconds(s);
        }
        // The tolerance covers float rounding summed over many short steps, 31 of them for s.
        EXPECT_NEAR(seconds, f.scheduleSeconds, 1e-5);
        if (f.picked.at >= 0) {
            const ScheduleStep& s = row->schedule[f.picked.at];
            EXPECT_EQ(s.kind, f.picked.kind);
            EXPECT_FLOAT_EQ(s.value, f.picked.value);
            if (s.kind == ScheduleStep::Turn) EXPECT_FLOAT_EQ(s.seconds, f.picked.seconds);
        }
        // Only p has extra arrow steps; for each other letter the list must be empty.
        EXPECT_EQ(row->extraArrowSteps.empty(), f.letter != 'p');
    }
    // Row 16 is p. The loop has already stopped the test if any row was null, so the result can be
    // dereferenced directly.
    const auto& extra = tracing::lowerDemoRow(16)->extraArrowSteps;
    ASSERT_EQ(extra.size(), 2u);
    EXPECT_EQ(extra[0].kind, ScheduleStep::Wait);
    // Earlier than p's arrow duration of 3.8, so the arrow vanishes 0.25 s before its path is
    // done.
    EXPECT_FLOAT_EQ(extra[0].value, 3.55f);
    EXPECT_EQ(extra[1].kind, ScheduleStep::Hide);
    // 0 and 27 are the nearest numbers outside 1 to 26; -1 and 100 lie farther out. Each must give
    // null.
    for (int l : {0, 27, -1, 100}) EXPECT_EQ(tracing::lowerDemoRow(l), nullptr) << l;
}
