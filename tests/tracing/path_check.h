// Checks a built demonstration path against every property its row states, independently of
// the builder. Returns the broken properties, one line each; empty when all hold.
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tracing/demonstration/path_builder.h"

namespace pathcheck {

// Projects p onto the line through a and b and clamps the foot to the segment, so a point past an
// end is measured to that end. With a (0,0), b (10,0) and p (13,4), t is 130/100 = 1.3, clamped to
// 1, and the result is hypot(3,4) = 5.
inline double segDistance(tracing::PathPoint p, tracing::PathPoint a, tracing::PathPoint b) {
    double vx = b.x - a.x, vy = b.y - a.y, wx = p.x - a.x, wy = p.y - a.y;
    double l2 = vx * vx + vy * vy;
    // When a and b coincide, t stays 0 and the distance to a comes out, without a division by
    // zero.
    double t = l2 > 0 ? std::clamp((wx * vx + wy * vy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(wx - t * vx, wy - t * vy);
}

inline double step(tracing::PathPoint a, tracing::PathPoint b) {
    return std::hypot(double(b.x - a.x), double(b.y - a.y));
}

inline std::vector<std::string> check(const tracing::PathPlan& s, const std::vector<tracing::PathPoint>& p) {
    std::vector<std::string> bad;
    // Rows number points from 1. There is no range check here, so row indices must lie in
    // 1..count.
    auto at = [&](int index) { return p[index - 1]; };
    auto say = [&](const std::string& what, int index) {
        bad.push_back(what + " at " + std::to_string(index));
    };
    // A wrong size ends the check at once, because the lookups below rely on it.
    if (int(p.size()) != s.count) {
        bad.push_back("count " + std::to_string(p.size()) + " != " + std::to_string(s.count));
        return bad;
    }
    for (const auto& a : s.anchors)
        if (!(at(a.index) == a.p)) say("anchor moved", a.index);
    for (const auto& f : s.fixed)
        if (!(at(f.index) == f.p)) say("fixed point moved", f.index);
    // A repeat is listed by the second point of the equal pair, a pen lift by the point it leaves
    // from; hence i here and i - 1 below.
    std::set<int> repeats(s.repeats.begin(), s.repeats.end());
    std::set<int> lifts(s.penLifts.begin(), s.penLifts.end());
    std::map<int, double> named;
    for (const auto& l : s.longSteps) named[l.from] = l.length;
    for (int i = 2; i <= s.count; ++i) {
        bool same = at(i) == at(i - 1);
        if (same != bool(repeats.count(i))) say(same ? "unlisted repeat" : "listed repeat differs", i);
        double d = step(at(i - 1), at(i));
        bool lift = lifts.count(i - 1) > 0;
        if (auto it = named.find(i - 1); it != named.end()) {
            // A named step keeps its stated length, as the row rounds it.
            if (std::abs(d - it->second) > 0.5) say("named step of another length", i - 1);
            // A named step is exempt from both bound tests, even when it is also a pen lift.
            continue;
        }
        // A maxStep of 0 or less turns both tests off. A step of exactly maxStep passes as
        // ordinary but is too short for a lift.
        if (s.maxStep > 0 && lift && d <= s.maxStep) say("pen lift no longer than the bound", i - 1);
        if (s.maxStep > 0 && !lift && d > s.maxStep) say("ordinary step over the bound", i);
    }
    // Distance from the straight line between the two anchors that enclose each point; fixed
    // points are no anchors and are measured too.
    for (std::size_t k = 0; k + 1 < s.anchors.size(); ++k) {
        const auto& a = s.anchors[k];
        const auto& b = s.anchors[k + 1];
        // Anchors must come in ascending index order. Points before the first or after the last
        // are not measured.
        for (int i = a.index + 1; i < b.index; ++i)
            if (segDistance(at(i), a.p, b.p) > s.tolerance + 1e-9) say("off the anchors' line", i);
    }
    for (const auto& r : s.runs)
        for (int i = r.from; i <= r.to; ++i) {
            int c = r.axis == tracing::PathRun::X ? at(i).x : at(i).y;
            if (c < r.lo || c > r.hi) say("off its run", i);
        }
    for (const auto& e : s.extremes) {
        // Signed so that "beyond" is always greater.
        auto value = [&](tracing::PathPoint q) {
            switch (e.side) {
                case tracing::PathExtreme::Top:
                    return q.y - e.value;
                case tracing::PathExtreme::Bottom:
                    return e.value - q.y;
                case tracing::PathExtreme::Left:
                    return e.value - q.x;
                case tracing::PathExtreme::Right:
                    return q.x - e.value;
            }
            return 0;
        };
        // Staying within the limit is not enough: some point in the range must touch it exactly,
        // so an empty range is reported.
        bool reached = false;
        for (int i = e.from; i <= e.to; ++i) {
            if (value(at(i)) > 0) say("beyond a stated extreme", i);
            reached = reached || value(at(i)) == 0;
        }
        if (!reached) say("stated extreme not reached, from", e.from);
    }
    if (s.bounds) {
        // Starting from a real point keeps the origin out of the box; this needs a non-empty path.
        int minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
        for (auto q : p) {
            minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
        }
        // The box must match exactly, so a path that merely fits inside is reported too.
        if (minX != s.bounds->minX || maxX != s.bounds->maxX || minY != s.bounds->minY ||
            maxY != s.bounds->maxY)
            bad.push_back("box " + std::to_string(minX) + ".." + std::to_string(maxX) + " x " +
                          std::to_string(minY) + ".." + std::to_string(maxY) +
                          " differs from the stated box");
    }
    return bad;
}

inline std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& l : v) s += l + "\n";
    return s;
}

}  // namespace pathcheck
