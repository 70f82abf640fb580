/*
 * Checks a row's statements, then fills the gaps between its held points. Held positions first
 * spread through the listed repeats, so that later checks see each position already known. The
 * gaps are then filled from first to last, each point tested against the one just placed and, at
 * the end of a gap, against the held point that follows. Nothing placed is revisited. The first
 * failure returns an error and no points.
 */
#include "tracing/demonstration/path_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace tracing {

namespace {

// Projects the point onto the segment and clamps to its ends. Against (0,0) to (10,0), the point
// (5,3) is 3 away, while (13,4) is measured from the end (10,0) and is 5 away. A segment of no
// length measures from a.
double distanceToSegment(double px, double py, PathPoint a, PathPoint b) {
    double vx = b.x - a.x, vy = b.y - a.y;
    double wx = px - a.x, wy = py - a.y;
    double len2 = vx * vx + vy * vy;
    double t = len2 > 0 ? std::clamp((wx * vx + wy * vy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(wx - t * vx, wy - t * vy);
}

double stepLength(PathPoint a, PathPoint b) {
    return std::hypot(double(b.x - a.x), double(b.y - a.y));
}

std::string describe(const char* what, int index) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s at point %d", what, index);
    return buf;
}

// Offsets tried when a rounded point must move, nearest first; ties in a fixed order.
struct Offset {
    int dx, dy;
};
// The 48 offsets up to 3 units away on each axis, in scan order rather than by distance. The
// caller sorts a copy, because the nearest one depends on how the point was rounded.
const std::vector<Offset>& nudges() {
    static const std::vector<Offset> list = [] {
        std::vector<Offset> v;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (dx || dy) v.push_back({dx, dy});
        return v;
    }();
    return list;
}

}  // namespace

BuiltPath buildPath(const PathPlan& row) {
    BuiltPath out;
    const int n = row.count;
    // Also stops a zero or negative count before it sizes the vectors below.
    if (n < 2) {
        out.error = "a path needs two points";
        return out;
    }
    auto slot = [](int index) { return index - 1; };  // row index -> 0-based
    auto rowIndex = [](int i) { return i + 1; };

    // held: anchors and fixed points; anchor: the points whose lines bound the others.
    std::vector<char> repeat(n, 0), held(n, 0), anchor(n, 0), lift(n, 0), longStep(n, 0);
    std::vector<PathPoint> p(n);
    for (int r : row.repeats) {
        int i = slot(r);
        // Point 1 is refused as well, having no predecessor to copy.
        if (i <= 0 || i >= n) {
            out.error = describe("repeat out of range", r);
            return out;
        }
        repeat[i] = 1;
    }
    int last = -1;
    for (const PathAnchor& a : row.anchors) {
        int i = slot(a.index);
        // Comparing with the last slot refuses duplicates as well as descending indices.
        if (i < 0 || i >= n || i <= last) {
            out.error = describe("anchor out of order", a.index);
            return out;
        }
        last = i;
        held[i] = anchor[i] = 1;
        p[i] = a.p;
    }
    // The enclosing-anchor scans start from these two, and the search for the next held point
    // relies on the last one to stop.
    if (!anchor[0] || !anchor[n - 1]) {
        out.error = "the first and the last point must be anchors";
        return out;
    }
    for (const PathAnchor& f : row.fixed) {
        int i = slot(f.index);
        // Both ends are anchors by now, so a fixed point must lie strictly inside and on a slot
        // nobody holds yet.
        if (i <= 0 || i >= n - 1 || held[i]) {
            out.error = describe("fixed point out of range or held twice", f.index);
            return out;
        }
        held[i] = 1;
        p[i] = f.p;
    }

    // A repeated held point holds the point before it, and a held point holds the repeats after it.
    for (int i = n - 1; i > 0; --i) {
        // Going downwards carries a position through a chain of repeats in one pass: with point 5
        // held and points 4 and 5 repeats, point 4 takes its position, then point 3.
        if (!held[i] || !repeat[i]) continue;
        if (held[i - 1] && !(p[i - 1] == p[i])) {
            out.error = describe("repeated anchor differs from its predecessor", rowIndex(i));
            return out;
        }
        held[i - 1] = 1;
        p[i - 1] = p[i];
    }
    for (int i = 1; i < n; ++i) {
        // Going upwards does the same for repeats after a held point. A repeat that was already
        // held is rewritten with an equal value, since the pass above made the pair agree.
        if (!held[i - 1] || !repeat[i]) continue;
        held[i] = 1;
        p[i] = p[i - 1];
    }
    for (int l : row.penLifts) {
        int i = slot(l);
        // Tested after the spreading, so an end held through a repeat counts. The far end may not
        // be a repeat, as that step would have no length.
        if (i < 0 || i + 1 >= n || !held[i] || !held[i + 1] || repeat[i + 1]) {
            out.error = describe("pen lift without two anchors", l);
            return out;
        }
        lift[i] = 1;
    }
    for (const PathLongStep& s : row.longSteps) {
        int i = slot(s.from);
        if (i < 0 || i + 1 >= n || !held[i] || !held[i + 1]) {
            out.error = describe("long step without two held ends", s.from);
            return out;
        }
        longStep[i] = 1;
    }

    // The anchors that enclose each point: its tolerance is measured against their line.
    std::vector<int> before(n), after(n);
    for (int i = 0, a = 0; i < n; ++i) {
        // An anchor encloses itself on both sides. With anchors at points 1 and 5, point 3 gets
        // slots 0 and 4, even if point 2 is fixed.
        if (anchor[i]) a = i;
        before[i] = a;
    }
    for (int i = n - 1, b = n - 1; i >= 0; --i) {
        if (anchor[i]) b = i;
        after[i] = b;
    }
    const float tol = row.tolerance;
    // Whether a point may stand at slot k: the tolerance, the box, the runs and the extremes.
    auto keeps = [&](int k, PathPoint q) {
        // A distance equal to the tolerance still passes.
        if (distanceToSegment(q.x, q.y, p[before[k]], p[after[k]]) > tol) return false;
        if (row.bounds && !row.bounds->holds(q)) return false;
        const int r = rowIndex(k);
        for (const PathRun& run : row.runs) {
            if (r < run.from || r > run.to) continue;
            int c = run.axis == PathRun::X ? q.x : q.y;
            if (c < run.lo || c > run.hi) return false;
        }
        for (const PathExtreme& e : row.extremes) {
            if (r < e.from || r > e.to) continue;
            switch (e.side) {
                case PathExtreme::Top:
                    // Top is the greater y, so y grows upwards here.
                    if (q.y > e.value) return false;
                    break;
                case PathExtreme::Bottom:
                    if (q.y < e.value) return false;
                    break;
                case PathExtreme::Left:
                    if (q.x < e.value) return false;
                    break;
                case PathExtreme::Right:
                    if (q.x > e.value) return false;
                    break;
            }
        }
        return true;
    };
    // Covers fixed points and repeats that took a held position; anchors are taken as given.
    for (int k = 0; k < n; ++k)
        if (held[k] && !anchor[k] && !keeps(k, p[k])) {
            out.error = describe("fixed point breaks a stated property", rowIndex(k));
            return out;
        }

    for (int a = 0; a < n - 1;) {
        int b = a + 1;
        while (!held[b]) ++b;
        // Moving steps in (a, b]; b is no repeat unless every point between is held too.
        int moving = 0;
        // Repeats take no share of the distance. From point 1 to point 6 with point 4 a repeat,
        // four steps move.
        for (int k = a + 1; k <= b; ++k) moving += !repeat[k];
        if (b == a + 1) {
            if (!repeat[b] && p[a] == p[b]) {
                out.error = describe("unlisted repeat between anchors", rowIndex(b));
                return out;
            }
            if (repeat[b] && !(p[a] == p[b])) {
                out.error = describe("listed repeat differs", rowIndex(b));
                return out;
            }
            // A lift must exceed the bound and an ordinary step must not, so both mismatches fail
            // here. Named long steps are exempt, and a bound of 0 turns the test off.
            if (row.maxStep > 0 && !longStep[a] && lift[a] != (stepLength(p[a], p[b]) > row.maxStep)) {
                out.error = describe(
                    lift[a] ? "pen lift no longer than an ordinary step" : "unlisted pen lift", rowIndex(a));
                return out;
            }
            a = b;
            continue;
        }
        const PathPoint A = p[a], B = p[b];
        int s = 0;
        for (int k = a + 1; k < b; ++k) {
            if (repeat[k]) {
                p[k] = p[k - 1];
                continue;
            }
            ++s;
            // Multiplying by a double first avoids integer division. From (0,0) to (10,3) in four
            // moving steps, the first share is (2.5, 0.75), which rounds to (3,1).
            double fx = A.x + (B.x - A.x) * double(s) / moving;
            double fy = A.y + (B.y - A.y) * double(s) / moving;
            // The next point that must differ from this one: past the repeats that copy it.
            int r = k + 1;
            while (r < b && repeat[r]) ++r;
            auto fits = [&](PathPoint q) {
                if (q == p[k - 1]) return false;
                if (r == b && q == B) return false;
                if (!keeps(k, q)) return false;
                if (row.maxStep > 0) {
                    if (stepLength(p[k - 1], q) > row.maxStep) return false;
                    // Only the last moving point of the gap can be measured against B; for earlier
                    // ones the next position is not chosen yet and is tested in its own turn.
                    if (r == b && stepLength(q, B) > row.maxStep) return false;
                }
                return true;
            };
            PathPoint q{int(std::lround(fx)), int(std::lround(fy))};
            if (!fits(q)) {
                std::vector<Offset> order = nudges();
                // Sorted by distance from the exact share, not from the rounded point. For (2.5,
                // 0.75) rounded to (3,1), the candidate (2,1) comes first, before (3,0).
                std::stable_sort(order.begin(), order.end(), [&](Offset u, Offset v) {
                    return std::hypot(q.x + u.dx - fx, q.y + u.dy - fy) <
                           std::hypot(q.x + v.dx - fx, q.y + v.dy - fy);
                });
                bool found = false;
                for (Offset o : order) {
                    PathPoint c{q.x + o.dx, q.y + o.dy};
                    if (fits(c)) {
                        q = c;
                        found = true;
                        break;
                    }
                }
                // Earlier points are not moved to make room, so one blocked point fails the whole
                // path.
                if (!found) {
                    out.error = describe("no free point within the tolerance", rowIndex(k));
                    return out;
                }
            }
            // Stored before the next round, which reads it as its predecessor, whether to copy it
            // or to measure a step.
            p[k] = q;
        }
        a = b;
    }
    out.points = std::move(p);
    return out;
}

}  // namespace tracing
