// Demonstration paths: a row states a path's point count, the points it must pass at fixed
// indices (anchors), which points repeat their predecessor and where the pen lifts; the builder
// fills the points between so that every stated property holds. All letters and digits use it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tracing {

struct PathPoint {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const PathPoint&) const = default;
};

// A point the path passes at a fixed index (1 is the first point).
struct PathAnchor {
    int index = 0;
    PathPoint p;
};

// Inclusive box of the path's points.
struct PathBounds {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    constexpr bool holds(PathPoint p) const {
        return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY;
    }
};

// An index range (inclusive) whose points keep one coordinate between two values.
struct PathRun {
    enum Axis { X, Y };
    int from = 0, to = 0;
    Axis axis = Y;
    int lo = 0, hi = 0;
};

// A step, from this point to the next, that the row names with its length: it may be longer than
// the step bound. Both its ends are anchors or fixed points.
struct PathLongStep {
    int from = 0;
    float length = 0;
};

// A stated extreme of an index range: no point of the range lies beyond the value, and one
// reaches it.
struct PathExtreme {
    enum Side { Top, Bottom, Left, Right };
    int from = 0, to = 0;
    Side side = Top;
    int value = 0;
};

struct PathPlan {
    // Points are numbered from 1 to count.
    int count = 0;
    // Ascending indices; the first and the last point are anchors.
    std::span<const PathAnchor> anchors;
    // Points equal to the point before them; no other point is.
    std::span<const int> repeats;
    // A pen lift runs from this point to the next; both ends are anchors or fixed points.
    std::span<const int> penLifts;
    // Every point lies within this distance of the straight line between its two anchors.
    float tolerance = 2;
    // No ordinary step is longer; every pen lift is; named long steps may be. 0: no bound.
    float maxStep = 0;
    // When stated, the box the points must keep to (and, through the anchors, reach).
    std::optional<PathBounds> bounds;
    // Points held at their index that are no anchors: the tolerance is still measured against the
    // line between the two anchors that enclose them, and so is every point beside them.
    std::span<const PathAnchor> fixed;
    std::span<const PathRun> runs;
    std::span<const PathLongStep> longSteps;
    // For parts of the path; `bounds` states all four sides of the whole path at once.
    std::span<const PathExtreme> extremes;
};

struct BuiltPath {
    std::vector<PathPoint> points;
    // Empty when the row could be met; otherwise what could not.
    std::string error;
    bool ok() const { return error.empty(); }
};

// Deterministic: points between two held points (anchors and fixed points) are spaced evenly along
// the line between them, one even share per moving step, rounded to whole units; a rounding that
// would break a stated property (an unlisted repeat, the tolerance, a run, an extreme, the box, the
// step bound) is moved to the nearest unit point that keeps them all.
BuiltPath buildPath(const PathPlan& row);

}  // namespace tracing
