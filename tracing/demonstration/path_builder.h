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

// A point the path passes at a fixed index (in the row's own numbering).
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

struct PathSpec {
    int count = 0;
    // Index of the first point: the rows number their points from 1 or from 0.
    int firstIndex = 1;
    // Ascending indices; the first and the last point are anchors.
    std::span<const PathAnchor> anchors;
    // Points equal to the point before them; no other point is.
    std::span<const int> repeats;
    // A pen lift runs from this point to the next; both ends are anchors.
    std::span<const int> penLifts;
    // Every point lies within this distance of the straight line between its two anchors.
    float tolerance = 2;
    // No ordinary step is longer; every pen lift is. 0: no bound.
    float maxStep = 0;
    // When stated, the box the points must keep to (and, through the anchors, reach).
    std::optional<PathBounds> bounds;
};

struct BuiltPath {
    std::vector<PathPoint> points;
    // Empty when the row could be met; otherwise what could not.
    std::string error;
    bool ok() const { return error.empty(); }
};

// Deterministic: points between two anchors are spaced evenly along the line between them, one
// even share per moving step, rounded to whole units; a rounding that would make an unlisted
// repeat is moved to the nearest free unit point within the tolerance.
BuiltPath buildPath(const PathSpec& row);

}  // namespace tracing
