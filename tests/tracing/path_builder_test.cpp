#include "tracing/demonstration/path_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/tracing/path_check.h"

// Cases name only the fields they set.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using tracing::buildPath;
using tracing::PathAnchor;
using tracing::PathBounds;
using tracing::PathPlan;

namespace {

struct BuildCase {
    const char* name;
    PathPlan row;
};

// Dense start of a ring: 13 repeats among the first 39 points, about one unit per moving step, so
// plain rounding would make repeats of its own.
constexpr PathAnchor kDenseAnchors[] = {{1, {507, 500}},  {6, {507, 503}},  {37, {485, 504}},
                                        {56, {452, 491}}, {62, {439, 483}}, {75, {420, 464}}};
constexpr int kDenseRepeats[] = {3, 5, 7, 9, 10, 12, 14, 17, 19, 21, 25, 29, 39};

// A loop that comes back to where it started: the points must wander within the tolerance.
constexpr PathAnchor kLoopAnchors[] = {{1, {100, 100}}, {6, {100, 100}}, {9, {104, 100}}};

// Repeats on the anchor before a pen lift, right after the first point and on the last point.
constexpr PathAnchor kLiftAnchors[] = {{1, {0, 0}}, {10, {50, 0}}, {11, {50, 200}}, {20, {100, 200}}};
constexpr int kLiftRepeats[] = {2, 9, 10, 20};
constexpr int kLifts[] = {10};

// Steps exactly at the bound.
constexpr PathAnchor kTightAnchors[] = {{1, {0, 0}}, {3, {20, 0}}, {5, {20, 20}}};

// The box is reached only through the anchors; nudges must not leave it.
constexpr PathAnchor kBoxAnchors[] = {{1, {10, 10}}, {40, {30, 10}}, {41, {30, 11}}};

// Two points, one long segment, no pen lift.
constexpr PathAnchor kTwoAnchors[] = {{1, {508, 570}}, {2, {508, 200}}};

// A level run held by fixed points that are no anchors, and an extreme it reaches.
constexpr PathAnchor kRunAnchors[] = {{1, {0, 0}}, {21, {40, 0}}, {22, {41, 3}}};
constexpr tracing::PathAnchor kRunFixed[] = {{6, {10, 1}}, {16, {30, 1}}};
constexpr tracing::PathRun kRun[] = {{6, 16, tracing::PathRun::Y, 1, 1}};
constexpr tracing::PathExtreme kTop[] = {{1, 21, tracing::PathExtreme::Top, 1}};

// A named step far over the bound between two fixed points.
constexpr PathAnchor kLongAnchors[] = {{1, {0, 0}}, {10, {60, 0}}};
constexpr tracing::PathAnchor kLongFixed[] = {{4, {9, 0}}, {5, {40, 0}}};
constexpr tracing::PathLongStep kLong[] = {{4, 31}};

const std::vector<BuildCase> kBuildCases = {
    {"dense run", {.count = 75, .anchors = kDenseAnchors, .repeats = kDenseRepeats, .tolerance = 2}},
    {"loop back to its start", {.count = 9, .anchors = kLoopAnchors, .tolerance = 2}},
    {"repeats at a pen lift",
     {.count = 20,
      .anchors = kLiftAnchors,
      .repeats = kLiftRepeats,
      .penLifts = kLifts,
      .tolerance = 1,
      .maxStep = 20}},
    {"steps at the bound", {.count = 5, .anchors = kTightAnchors, .tolerance = 0.5f, .maxStep = 10}},
    {"nudges inside the box",
     {.count = 41, .anchors = kBoxAnchors, .tolerance = 2, .bounds = PathBounds{10, 30, 10, 11}}},
    {"two points", {.count = 2, .anchors = kTwoAnchors}},
    {"run between fixed points, extreme reached",
     {.count = 22,
      .anchors = kRunAnchors,
      .tolerance = 2,
      .maxStep = 4,
      .fixed = kRunFixed,
      .runs = kRun,
      .extremes = kTop}},
    {"named long step", {.count = 10, .anchors = kLongAnchors, .tolerance = 1, .maxStep = 5, .fixed = kLongFixed, .longSteps = kLong}},
};

}  // namespace

TEST(PathBuilder, EveryStatedPropertyHolds) {
    for (const auto& c : kBuildCases) {
        SCOPED_TRACE(c.name);
        auto built = buildPath(c.row);
        ASSERT_TRUE(built.ok()) << built.error;
        EXPECT_EQ(pathcheck::joined(pathcheck::check(c.row, built.points)), "");
        // The same row always gives the same points.
        EXPECT_EQ(buildPath(c.row).points, built.points);
    }
}

TEST(PathBuilder, RepeatsCopyTheirPredecessorAcrossAnchors) {
    auto built = buildPath(kBuildCases[2].row);
    ASSERT_TRUE(built.ok()) << built.error;
    const auto& p = built.points;
    // Points 8, 9 and 10 (1-based) all sit on the anchor before the lift; 19 and 20 on the last.
    EXPECT_EQ(p[7], (tracing::PathPoint{50, 0}));
    EXPECT_EQ(p[8], (tracing::PathPoint{50, 0}));
    EXPECT_EQ(p[18], (tracing::PathPoint{100, 200}));
    EXPECT_EQ(p[1], p[0]);
}

namespace {

constexpr PathAnchor kSameNeighbours[] = {{1, {0, 0}}, {2, {0, 0}}, {5, {9, 0}}};
constexpr PathAnchor kNoLast[] = {{1, {0, 0}}, {4, {9, 0}}};
constexpr PathAnchor kFarNeighbours[] = {{1, {0, 0}}, {2, {90, 0}}, {5, {99, 0}}};
constexpr PathAnchor kCrowded[] = {{1, {0, 0}}, {10, {0, 0}}};
constexpr PathAnchor kShortLift[] = {{1, {0, 0}}, {2, {5, 0}}, {3, {10, 0}}};
constexpr PathAnchor kUnordered[] = {{1, {0, 0}}, {4, {9, 0}}, {3, {6, 0}}, {5, {12, 0}}};
constexpr PathAnchor kRepeatMismatch[] = {{1, {0, 0}}, {2, {1, 0}}, {4, {9, 0}}};
constexpr int kRepeat2[] = {2};
constexpr PathAnchor kNoLast5[] = {{1, {0, 0}}, {5, {20, 0}}};
constexpr PathAnchor kOffLine[] = {{3, {10, 5}}};
constexpr PathAnchor kOneUp[] = {{3, {10, 1}}};
constexpr PathAnchor kOnAnchor[] = {{5, {20, 0}}};
constexpr tracing::PathExtreme kFlat[] = {{1, 5, tracing::PathExtreme::Top, 0}};
constexpr tracing::PathLongStep kLoose[] = {{2, 10}};
constexpr PathAnchor kDiagonal[] = {{1, {0, 0}}, {11, {10, 10}}};
constexpr tracing::PathRun kUnheldRun[] = {{5, 11, tracing::PathRun::X, 10, 10}};
constexpr int kLift1[] = {1};
constexpr int kLift2[] = {2};

}  // namespace

// The checker is what the row tests rely on: it must see each property broken.
TEST(PathBuilder, CheckerSeesEachBrokenProperty) {
    const PathPlan& run = kBuildCases[6].row;
    const PathPlan& named = kBuildCases[7].row;
    struct Break {
        const char* what;
        const PathPlan* row;
        int slot;
        tracing::PathPoint to;
    };
    const std::vector<Break> breaks = {
        {"fixed point moved", &run, 5, {11, 1}},
        {"off its run", &run, 10, {20, 0}},
        {"beyond a stated extreme", &run, 3, {6, 2}},
        {"off the anchors' line", &run, 8, {16, -3}},
        {"named step of another length", &named, 4, {39, 0}},
        {"ordinary step over the bound", &named, 6, {52, 0}},
    };
    for (const Break& b : breaks) {
        SCOPED_TRACE(b.what);
        auto built = buildPath(*b.row);
        ASSERT_TRUE(built.ok()) << built.error;
        built.points[b.slot] = b.to;
        EXPECT_NE(pathcheck::joined(pathcheck::check(*b.row, built.points)).find(b.what), std::string::npos)
            << pathcheck::joined(pathcheck::check(*b.row, built.points));
    }
    // An extreme that no point reaches.
    auto built = buildPath(run);
    for (auto& q : built.points) q.y = std::min(q.y, 0);
    EXPECT_NE(pathcheck::joined(pathcheck::check(run, built.points)).find("stated extreme not reached"),
              std::string::npos);
}

TEST(PathBuilder, RefusesPlansThatCannotHold) {
    const std::vector<BuildCase> cases = {
        {"two equal anchors side by side, not listed", {.count = 5, .anchors = kSameNeighbours}},
        {"last point not anchored", {.count = 5, .anchors = kNoLast}},
        {"ordinary step over the bound", {.count = 5, .anchors = kFarNeighbours, .maxStep = 20}},
        {"no room within the tolerance", {.count = 10, .anchors = kCrowded, .tolerance = 0.1f}},
        {"pen lift no longer than the bound",
         {.count = 3, .anchors = kShortLift, .penLifts = kLift1, .maxStep = 20}},
        {"pen lift between unanchored points", {.count = 5, .anchors = kNoLast, .penLifts = kLift2}},
        {"anchors out of order", {.count = 5, .anchors = kUnordered}},
        {"listed repeat on a different anchor",
         {.count = 4, .anchors = kRepeatMismatch, .repeats = kRepeat2}},
        {"fixed point off its anchors' line", {.count = 5, .anchors = kNoLast5, .fixed = kOffLine}},
        {"fixed point beyond an extreme",
         {.count = 5, .anchors = kNoLast5, .tolerance = 2, .fixed = kOneUp, .extremes = kFlat}},
        {"fixed point on an anchor", {.count = 5, .anchors = kNoLast5, .fixed = kOnAnchor}},
        {"named step without held ends", {.count = 5, .anchors = kNoLast5, .longSteps = kLoose}},
        {"run that even spacing cannot meet",
         {.count = 11, .anchors = kDiagonal, .tolerance = 0.5f, .runs = kUnheldRun}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(buildPath(c.row).ok());
    }
}
