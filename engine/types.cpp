/*
 * Maps a rectangle through an affine transform and returns the axis-aligned box around its four
 * transformed corners.
 */
#include "engine/types.h"

#include <algorithm>

namespace engine {

Rect Affine::applyRect(const Rect& r) const {
    // The far edges are summed in double: in float, an origin of 1e9 plus a width of 10 rounds
    // back to 1e9 and the width is lost.
    const double xs[2] = {r.origin.x, static_cast<double>(r.origin.x) + r.size.width};
    const double ys[2] = {r.origin.y, static_cast<double>(r.origin.y) + r.size.height};
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool first = true;
    for (double x : xs) {
        for (double y : ys) {
            const double px = a * x + c * y + tx;
            const double py = b * x + d * y + ty;
            // The first corner seeds all four bounds; starting from the zeros would stretch every
            // box to take in the origin.
            if (first) {
                minX = maxX = px;
                minY = maxY = py;
                first = false;
            } else {
                minX = std::min(minX, px);
                maxX = std::max(maxX, px);
                minY = std::min(minY, py);
                maxY = std::max(maxY, py);
            }
        }
    }
    // Width and height are taken in double so that huge (parked) origins keep a sane size.
    return Rect(static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX - minX),
                static_cast<float>(maxY - minY));
}

}  // namespace engine
