#include "hosts/window_frame.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace hosts {

namespace {

// A box costs about this many pixels of drawing on its own (a clip, a stretch, a present).
constexpr long kBoxCost = 32 * 32;
constexpr std::size_t kMaxBoxes = 8;
// Above this share of the frame, one whole pass is cheaper than boxes.
constexpr double kWholeShare = 0.6;

PixelBox unite(const PixelBox& a, const PixelBox& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

long overlap(const PixelBox& a, const PixelBox& b) {
    PixelBox i{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    return i.area();
}

}  // namespace

FrameSize frameSizeFor(int windowWidth, int windowHeight, engine::Size design) {
    const int dw = std::max(1, static_cast<int>(std::lround(design.width)));
    const int dh = std::max(1, static_cast<int>(std::lround(design.height)));
    return FrameSize{std::clamp(windowWidth, 1, dw), std::clamp(windowHeight, 1, dh)};
}

std::vector<PixelBox> mergeDamage(const std::vector<engine::Rect>& boxes, int w, int h) {
    std::vector<PixelBox> out;
    for (const engine::Rect& r : boxes) {
        if (r.empty()) continue;
        PixelBox b{static_cast<int>(std::max(0.0, std::floor(double(r.minX())))),
                   static_cast<int>(std::max(0.0, std::floor(double(r.minY())))),
                   static_cast<int>(std::min(double(w), std::ceil(double(r.maxX())))),
                   static_cast<int>(std::min(double(h), std::ceil(double(r.maxY()))))};
        if (!b.empty()) out.push_back(b);
    }
    // Each box is a changed node's (two for one that moved); a crowd of them goes as one.
    if (out.size() > 64) {
        for (std::size_t i = 1; i < out.size(); ++i) out[0] = unite(out[0], out[i]);
        out.resize(1);
    }
    // Greedy: the pair whose union adds the fewest pixels, while that is cheap or boxes are many.
    while (out.size() > 1) {
        long best = 0;
        std::size_t bi = 0, bj = 0;
        bool found = false;
        for (std::size_t i = 0; i < out.size(); ++i)
            for (std::size_t j = i + 1; j < out.size(); ++j) {
                const long added =
                    unite(out[i], out[j]).area() - out[i].area() - out[j].area() + overlap(out[i], out[j]);
                if (!found || added < best) best = added, bi = i, bj = j, found = true;
            }
        if (best > kBoxCost && out.size() <= kMaxBoxes) break;
        out[bi] = unite(out[bi], out[bj]);
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(bj));
    }
    long area = 0;
    for (const PixelBox& b : out) area += b.area();
    if (double(area) >= kWholeShare * double(w) * double(h)) out.clear();
    return out;
}

PixelBox stretchedBox(const PixelBox& b, int fw, int fh, int ww, int wh) {
    const double sx = double(ww) / fw, sy = double(wh) / fh;
    PixelBox s{static_cast<int>(std::floor((b.x0 - 1) * sx)), static_cast<int>(std::floor((b.y0 - 1) * sy)),
               static_cast<int>(std::ceil((b.x1 + 1) * sx)), static_cast<int>(std::ceil((b.y1 + 1) * sy))};
    return {std::max(s.x0, 0), std::max(s.y0, 0), std::min(s.x1, ww), std::min(s.y1, wh)};
}

void stretchFrame(const engine::Texture& from, const engine::Texture& to, const PixelBox* within) {
    cairo_surface_flush(from.surface());
    cairo_t* cr = cairo_create(to.surface());
    if (within) {
        cairo_rectangle(cr, within->x0, within->y0, within->x1 - within->x0, within->y1 - within->y0);
        cairo_clip(cr);
    }
    cairo_scale(cr, double(to.width()) / from.width(), double(to.height()) / from.height());
    cairo_set_source_surface(cr, from.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(to.surface());
}

}  // namespace hosts
