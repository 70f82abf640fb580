#include "engine/canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>

#include "engine/log.h"
#include "engine/quad_painter.h"

namespace engine {

namespace {

constexpr double kEps = 1e-6;
// Image pixels one target pixel may span along an axis before a picture counts as a sliver.
constexpr double kMaxInverseScale = 4096;

bool finite(const Affine& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty);
}

cairo_matrix_t toCairo(const Affine& m) {
    cairo_matrix_t c;
    cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return c;
}

// Pixel box [x0, x1) x [y0, y1) of a transformed rectangle, cut to the surface.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

Box deviceBox(const Affine& m, double w, double h, int sw, int sh) {
    const double xs[4] = {0, w, 0, w}, ys[4] = {0, 0, h, h};
    double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
    for (int i = 0; i < 4; ++i) {
        double x = m.a * xs[i] + m.c * ys[i] + m.tx, y = m.b * xs[i] + m.d * ys[i] + m.ty;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    Box b;
    if (!(maxX > 0) || !(maxY > 0) || !(minX < sw) || !(minY < sh)) return b;
    b.x0 = static_cast<int>(std::floor(std::max(minX, 0.0)));
    b.y0 = static_cast<int>(std::floor(std::max(minY, 0.0)));
    b.x1 = static_cast<int>(std::ceil(std::min(maxX, double(sw))));
    b.y1 = static_cast<int>(std::ceil(std::min(maxY, double(sh))));
    return b;
}

void unite(Rect& dirty, Rect& shown, std::uint64_t& paints, const Box& b) {
    if (b.empty()) return;
    ++paints;
    Rect touched(float(b.x0), float(b.y0), float(b.x1 - b.x0), float(b.y1 - b.y0));
    shown = unionOf(shown, touched);
    if (dirty.empty()) {
        dirty = touched;
        return;
    }
    float x0 = std::min(dirty.minX(), touched.minX()), y0 = std::min(dirty.minY(), touched.minY());
    float x1 = std::max(dirty.maxX(), touched.maxX()), y1 = std::max(dirty.maxY(), touched.maxY());
    dirty = Rect(x0, y0, x1 - x0, y1 - y0);
}

// Whether a picture has no transparent pixel, remembered on its surface. A picture is only
// scanned once its pixels stayed the same between two draws, so render textures that change
// every frame never pay for it.
struct OpaqueInfo {
    unsigned version;
    bool scanned, opaque;
};
cairo_user_data_key_t kOpaqueKey;

bool isOpaque(const Texture& t) {
    cairo_surface_t* s = t.surface();
    auto* info = static_cast<OpaqueInfo*>(cairo_surface_get_user_data(s, &kOpaqueKey));
    if (!info) {
        info = new OpaqueInfo{t.version(), false, false};
        if (cairo_surface_set_user_data(s, &kOpaqueKey, info, [](void* p) {
                delete static_cast<OpaqueInfo*>(p);
            }) != CAIRO_STATUS_SUCCESS) {
            delete info;
        }
        return false;
    }
    if (info->version != t.version()) {
        *info = OpaqueInfo{t.version(), false, false};
        return false;
    }
    if (!info->scanned) {
        cairo_surface_flush(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        std::uint32_t all = 0xff000000u;
        for (int y = 0; y < t.height() && all == 0xff000000u; ++y) {
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < t.width(); ++x) all &= row[x] | 0x00ffffffu;
        }
        info->scanned = true;
        info->opaque = all == 0xff000000u;
    }
    return info->opaque;
}

// The last scale a picture was drawn at, and an image of it scaled so, kept on its surface.
// The copy is made only when the same scale comes twice in a row: a brush stamped again and
// again, or every picture of a window that is not 1024 x 768, then costs a whole-pixel copy,
// while a scale that changes every frame (an action) never pays for a copy. Pictures that
// change (render textures) are always drawn directly.
struct ScaledCopy {
    unsigned version = 0;
    double a = 0, d = 0;
    int sx = 0, sy = 0, sw = 0, sh = 0;
    cairo_surface_t* copy = nullptr;
    ~ScaledCopy() {
        if (copy) cairo_surface_destroy(copy);
    }
};
cairo_user_data_key_t kScaledKey;
bool gScaledCopies = true;
constexpr double kMaxScaledPixels = 2048.0 * 2048.0;

// Enlarges by whole factors, each picture pixel repeated into a block of the target (which must
// hold nothing yet). False when the placement is not a whole-pixel enlargement.
bool repeatPixels(const Texture& t, const Affine& m, int sx, int sy, int sw, int sh, const Box& box,
                  cairo_surface_t* target) {
    if (!(m.a >= 1) || !(m.d >= 1) || m.a != std::floor(m.a) || m.d != std::floor(m.d) ||
        m.tx != std::floor(m.tx) || m.ty != std::floor(m.ty))
        return false;
    const int kx = static_cast<int>(m.a), ky = static_cast<int>(m.d);
    const long tx = static_cast<long>(m.tx), ty = static_cast<long>(m.ty);
    cairo_surface_flush(target);
    cairo_surface_flush(t.surface());
    unsigned char* dst = cairo_image_surface_get_data(target);
    const int ds = cairo_image_surface_get_stride(target);
    const unsigned char* src = cairo_image_surface_get_data(t.surface());
    const int ss = cairo_image_surface_get_stride(t.surface());
    if (!dst || !src) return false;
    long lastRow = -1;
    std::uint32_t* last = nullptr;
    for (int y = box.y0; y < box.y1; ++y) {
        auto* d = reinterpret_cast<std::uint32_t*>(dst + static_cast<std::ptrdiff_t>(y) * ds);
        const long row = (y - ty) / ky;
        if (y < ty || row >= sh) continue;
        if (row == lastRow && last) {
            std::memcpy(d + box.x0, last + box.x0, static_cast<std::size_t>(box.x1 - box.x0) * 4);
            continue;
        }
        const auto* s = reinterpret_cast<const std::uint32_t*>(src + static_cast<std::ptrdiff_t>(sy + row) * ss) + sx;
        int x = box.x0;
        for (; x < box.x1 && x < tx; ++x) d[x] = 0;
        long col = (x - tx) / kx;
        int left = kx - static_cast<int>((x - tx) % kx);  // of the current column's block
        for (; x < box.x1 && col < sw; ++x) {
            d[x] = s[col];
            if (--left == 0) ++col, left = kx;
        }
        for (; x < box.x1; ++x) d[x] = 0;
        lastRow = row;
        last = d;
    }
    cairo_surface_mark_dirty(target);
    return true;
}

cairo_surface_t* scaledCopy(const Texture& t, double a, double d, int sx, int sy, int sw, int sh) {
    double w = std::fabs(a) * sw, h = std::fabs(d) * sh;
    if (t.version() != 0 || !(w >= 1) || !(h >= 1) || w * h > kMaxScaledPixels) return nullptr;
    cairo_surface_t* s = t.surface();
    auto* sc = static_cast<ScaledCopy*>(cairo_surface_get_user_data(s, &kScaledKey));
    if (!sc) {
        sc = new ScaledCopy;
        if (cairo_surface_set_user_data(s, &kScaledKey, sc, [](void* p) {
                delete static_cast<ScaledCopy*>(p);
            }) != CAIRO_STATUS_SUCCESS) {
            delete sc;
            return nullptr;
        }
    }
    if (sc->version != t.version() || sc->a != a || sc->d != d || sc->sx != sx || sc->sy != sy ||
        sc->sw != sw || sc->sh != sh) {
        if (sc->copy) cairo_surface_destroy(sc->copy);
        sc->copy = nullptr;
        sc->version = t.version(), sc->a = a, sc->d = d;
        sc->sx = sx, sc->sy = sy, sc->sw = sw, sc->sh = sh;
        return nullptr;
    }
    if (!sc->copy) {
        int cw = std::max(1, static_cast<int>(std::lround(w))),
            ch = std::max(1, static_cast<int>(std::lround(h)));
        cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cw, ch);
        cairo_t* cr = cairo_create(copy);
        // Mirrored when the scale is negative; the source rectangle fills the copy exactly.
        cairo_translate(cr, a < 0 ? cw : 0, d < 0 ? ch : 0);
        cairo_scale(cr, (a < 0 ? -cw : cw) / double(sw), (d < 0 ? -ch : ch) / double(sh));
        cairo_set_source_surface(cr, s, -sx, -sy);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_NONE);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(copy);
        sc->copy = copy;
    }
    return sc->copy;
}

cairo_operator_t toOperator(BlendMode m) {
    switch (m) {
        case BlendMode::Add:
            return CAIRO_OPERATOR_ADD;
        case BlendMode::Erase:
            return CAIRO_OPERATOR_DEST_OUT;
        case BlendMode::Over:
            break;
    }
    return CAIRO_OPERATOR_OVER;
}

}  // namespace

Rect unionOf(const Rect& a, const Rect& b) {
    if (b.empty()) return a;
    if (a.empty()) return b;
    float x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
    float x1 = std::max(a.maxX(), b.maxX()), y1 = std::max(a.maxY(), b.maxY());
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

BlendMode blendMode(BlendFunc f) {
    using F = BlendFactor;
    if (f.dst == F::OneMinusSrcAlpha && (f.src == F::One || f.src == F::SrcAlpha)) return BlendMode::Over;
    if (f.dst == F::One && (f.src == F::SrcAlpha || f.src == F::One)) return BlendMode::Add;
    if (f.src == F::Zero && f.dst == F::OneMinusSrcAlpha) return BlendMode::Erase;
    std::string pair = format("0x%04x, 0x%04x", static_cast<int>(f.src), static_cast<int>(f.dst));
    Log::instance().once("blend:" + pair, "draw", "unsupported blend function (" + pair + "), drawn over");
    return BlendMode::Over;
}

void Canvas::setScaledCopies(bool on) {
    gScaledCopies = on;
}

Canvas::Canvas(TexturePtr target, const Affine& base) : target_(std::move(target)) {
    cr_ = cairo_create(target_->surface());
    width_ = target_->width();
    height_ = target_->height();
    stack_.push_back(DrawState{base, 255, Color3B{}});
}

Canvas::Canvas(int width, int height, const Affine& base) : width_(width), height_(height) {
    stack_.push_back(DrawState{base, 255, Color3B{}});
}

Canvas::~Canvas() {
    if (!cr_) return;
    cairo_destroy(cr_);
    cairo_surface_flush(target_->surface());
}

Affine Canvas::designToSurface(Size design, int w, int h) {
    double sx = design.width > 0 ? w / double(design.width) : 1;
    double sy = design.height > 0 ? h / double(design.height) : 1;
    return Affine{sx, 0, 0, -sy, 0, double(h)};
}

void Canvas::setClip(const std::vector<Rect>& boxes) {
    clip_.clear();
    std::vector<Box> in;
    std::vector<int> edges;
    for (const Rect& r : boxes) {
        Box b{static_cast<int>(std::max(0.0, std::floor(double(r.minX())))),
              static_cast<int>(std::max(0.0, std::floor(double(r.minY())))),
              static_cast<int>(std::min(double(width_), std::ceil(double(r.maxX())))),
              static_cast<int>(std::min(double(height_), std::ceil(double(r.maxY()))))};
        if (b.empty()) continue;
        in.push_back(b);
        edges.push_back(b.y0);
        edges.push_back(b.y1);
    }
    // Disjoint boxes, so that no pixel is drawn twice: bands between the boxes' top and bottom
    // edges, each cut into the runs the boxes cover, and a band that repeats the runs of the
    // one above it joined to it.
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<std::pair<int, int>> above;
    std::size_t aboveFirst = 0;
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
        const int y0 = edges[e], y1 = edges[e + 1];
        std::vector<std::pair<int, int>> runs;
        for (const Box& b : in)
            if (b.y0 <= y0 && y1 <= b.y1) runs.emplace_back(b.x0, b.x1);
        std::sort(runs.begin(), runs.end());
        std::vector<std::pair<int, int>> merged;
        for (const auto& r : runs) {
            if (!merged.empty() && r.first <= merged.back().second)
                merged.back().second = std::max(merged.back().second, r.second);
            else
                merged.push_back(r);
        }
        if (!merged.empty() && merged == above && clip_.back().maxY() == float(y0)) {
            for (std::size_t k = aboveFirst; k < clip_.size(); ++k) clip_[k].size.height += float(y1 - y0);
            continue;
        }
        aboveFirst = clip_.size();
        for (const auto& r : merged)
            clip_.push_back(Rect(float(r.first), float(y0), float(r.second - r.first), float(y1 - y0)));
        above = merged;
    }
}

void Canvas::inPieces(int x0, int y0, int x1, int y1, const std::function<void()>& paint) {
    if (clip_.empty()) {
        cairo_save(cr_);
        cairo_identity_matrix(cr_);
        paint();
        cairo_restore(cr_);
        return;
    }
    // One box at a time: under a clip of many boxes cairo shades soft edges a little
    // differently, and the pieces would not match the frame around them.
    for (const Rect& r : clip_) {
        if (!(x0 < r.maxX() && r.minX() < x1 && y0 < r.maxY() && r.minY() < y1)) continue;
        cairo_save(cr_);
        cairo_identity_matrix(cr_);
        cairo_rectangle(cr_, r.minX(), r.minY(), r.size.width, r.size.height);
        cairo_clip(cr_);
        paint();
        cairo_restore(cr_);
    }
}

bool Canvas::meetsClip(int x0, int y0, int x1, int y1) const {
    if (clip_.empty()) return true;
    for (const Rect& r : clip_)
        if (x0 < r.maxX() && r.minX() < x1 && y0 < r.maxY() && r.minY() < y1) return true;
    return false;
}

void Canvas::push(const Affine& local, std::uint8_t opacity, Color3B color) {
    stack_.push_back(DrawState{stack_.back().transform.concat(local), opacity, color});
}

void Canvas::pop() {
    if (stack_.size() > 1) stack_.pop_back();
}

void Canvas::clear(Color4F c) {
    if (measuring()) return;
    inPieces(0, 0, width_, height_, [&] {
        if (clip_.empty()) cairo_reset_clip(cr_);
        cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
        cairo_paint(cr_);
    });
    // A transparent clear leaves nothing to show.
    if (c.a > 0)
        dirty_ = Rect(0, 0, float(target_->width()), float(target_->height()));
    else
        dirty_ = Rect();
}

void Canvas::drawTexture(const Texture& tex, const Rect& src, BlendFunc blend, bool flipX, bool flipY) {
    const DrawState& st = stack_.back();
    if (st.opacity == 0 || src.empty()) return;
    // The source rectangle, cut to the image, in whole pixels.
    int sx = std::clamp(static_cast<int>(std::lround(src.origin.x)), 0, tex.width());
    int sy = std::clamp(static_cast<int>(std::lround(src.origin.y)), 0, tex.height());
    int sw = std::min(static_cast<int>(std::lround(src.size.width)), tex.width() - sx);
    int sh = std::min(static_cast<int>(std::lround(src.size.height)), tex.height() - sy);
    if (sw <= 0 || sh <= 0) return;

    // Image pixels of the source rectangle (y down, origin at its top left) -> node space (y up).
    Affine imageToNode{flipX ? -1.0 : 1.0,      0, 0, flipY ? 1.0 : -1.0, flipX ? double(sw) : 0.0,
                       flipY ? 0.0 : double(sh)};
    Affine m = st.transform.concat(imageToNode);
    if (!finite(m)) return;
    double det = m.a * m.d - m.b * m.c;
    if (!(std::fabs(det) > 1e-12)) return;
    // A picture squeezed to a sliver (a card turning through scale 0) covers no pixel, and an
    // inverse beyond pixman's fixed-point range would put the whole target in an error state.
    const Affine inv = m.inverse();
    if (std::max({std::fabs(inv.a), std::fabs(inv.b), std::fabs(inv.c), std::fabs(inv.d)}) > kMaxInverseScale)
        return;
    Box box = deviceBox(m, sw, sh, width_, height_);
    if (box.empty()) return;
    if (measuring() || !clip_.empty()) {
        // Whole-pixel placement may shift the picture by a pixel, and the painter of turned
        // pictures softens their edges a pixel wide.
        Box grown{std::max(box.x0 - 1, 0), std::max(box.y0 - 1, 0), std::min(box.x1 + 1, width_),
                  std::min(box.y1 + 1, height_)};
        if (measuring() || !meetsClip(grown.x0, grown.y0, grown.x1, grown.y1)) {
            unite(dirty_, shown_, paints_, grown);
            return;
        }
    }
    // Only now the pixels: a picture parked off screen is never painted (placeholders).
    if (!tex.surface()) return;

    BlendMode mode = blendMode(blend);
    const double alpha = st.opacity / 255.0;
    cairo_t* cr = cr_;

    const bool axisAligned = std::fabs(m.b) < kEps && std::fabs(m.c) < kEps;
    const bool axisUnit =
        axisAligned && std::fabs(std::fabs(m.a) - 1) < kEps && std::fabs(std::fabs(m.d) - 1) < kEps;

    // Copies an upright image of w x h pixels (from its pixel (ix, iy)) to whole pixels at (x, y).
    auto blit = [&](cairo_surface_t* image, double x, double y, int ix, int iy, int w, int h, bool opaque) {
        Box b = deviceBox(Affine{1, 0, 0, 1, x, y}, w, h, target_->width(), target_->height());
        box = b;
        if (b.empty()) return;
        // An opaque picture drawn over is a plain copy.
        if (mode == BlendMode::Over && alpha >= 1 && opaque) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, image, x - ix, y - iy);
        cairo_rectangle(cr, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
        if (alpha >= 1) {
            cairo_fill(cr);
        } else {
            cairo_clip(cr);
            cairo_paint_with_alpha(cr, alpha);
        }
    };

    // Small turned pictures that never change go through the pixel painter: a cairo paint under
    // a rotation costs tens of microseconds even for a 64 x 64 picture.
    auto paintTurned = [&](const Texture& t, const Affine& toDevice, int w, int h, BlendMode how,
                           double) -> std::optional<Box> {
        if (axisAligned || t.version() != 0 || w * h > 128 * 128) return std::nullopt;
        TexturePtr owned = std::const_pointer_cast<Texture>(t.weak_from_this().lock());
        if (!owned) return std::nullopt;
        auto image = QuadImage::of(owned, Rect(float(sx), float(sy), float(w), float(h)));
        if (!image || image->width() <= 0) return std::nullopt;
        {
            QuadPainter painter(*this);
            painter.draw(*image, toDevice, Tint{}, how);
        }
        return box;
    };

    if (!tex.isSmooth() && axisAligned && mode == BlendMode::Over && alpha >= 1 && dirty_.empty() &&
        clip_.empty() && repeatPixels(tex, m, sx, sy, sw, sh, box, target_->surface())) {
        unite(dirty_, shown_, paints_, box);
        return;
    }
    // The painter keeps to the clip itself.
    if (auto painted = paintTurned(tex, m, sw, sh, mode, alpha)) {
        unite(dirty_, shown_, paints_, *painted);
        return;
    }
    cairo_surface_t* scaled = nullptr;
    if (axisAligned && !axisUnit && gScaledCopies) scaled = scaledCopy(tex, m.a, m.d, sx, sy, sw, sh);
    const Box reach = box;
    inPieces(reach.x0, reach.y0, reach.x1, reach.y1, [&] {
        cairo_set_operator(cr, toOperator(mode));
        if (axisUnit && m.a > 0 && m.d > 0) {
            // Whole-pixel copy: the cheapest path cairo has.
            blit(tex.surface(), std::round(m.tx), std::round(m.ty), sx, sy, sw, sh, isOpaque(tex));
        } else if (scaled) {
            double x = std::min(m.tx, m.tx + m.a * sw), y = std::min(m.ty, m.ty + m.d * sh);
            blit(scaled, std::round(x), std::round(y), 0, 0, cairo_image_surface_get_width(scaled),
                 cairo_image_surface_get_height(scaled), false);
        } else {
            cairo_surface_t* image = tex.surface();
            cairo_surface_t* sub = nullptr;
            if (sx != 0 || sy != 0 || sw != tex.width() || sh != tex.height())
                image = sub = cairo_surface_create_for_rectangle(tex.surface(), sx, sy, sw, sh);
            Affine place = m;
            if (axisUnit) place.tx = std::round(m.tx), place.ty = std::round(m.ty);
            cairo_pattern_t* pattern = cairo_pattern_create_for_surface(image);
            cairo_matrix_t pm = toCairo(place.inverse());
            cairo_pattern_set_matrix(pattern, &pm);
            cairo_pattern_set_filter(
                pattern, axisUnit || !tex.isSmooth() ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
            cairo_pattern_set_extend(pattern, CAIRO_EXTEND_NONE);
            cairo_set_source(cr, pattern);
            // Onto a target nothing was drawn on yet, drawing over is a plain copy.
            if (mode == BlendMode::Over && alpha >= 1 && dirty_.empty())
                cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            // Painting the pattern under a pixel-aligned clip: far cheaper than filling a rotated path.
            cairo_rectangle(cr, reach.x0, reach.y0, reach.x1 - reach.x0, reach.y1 - reach.y0);
            cairo_clip(cr);
            if (alpha >= 1)
                cairo_paint(cr);
            else
                cairo_paint_with_alpha(cr, alpha);
            cairo_pattern_destroy(pattern);
            if (sub) cairo_surface_destroy(sub);
        }
    });

    unite(dirty_, shown_, paints_, box);
}

void Canvas::fillRect(const Rect& r, Color4B c) {
    const DrawState& st = stack_.back();
    double alpha = c.a / 255.0 * st.opacity / 255.0;
    if (!(alpha > 0) || r.empty()) return;
    Affine m = st.transform.concat(Affine{1, 0, 0, 1, r.origin.x, r.origin.y});
    if (!finite(m) || !(std::fabs(m.a * m.d - m.b * m.c) > 1e-12)) return;
    Box box = deviceBox(m, r.size.width, r.size.height, width_, height_);
    if (box.empty()) return;
    if (measuring() || !meetsClip(box.x0, box.y0, box.x1, box.y1)) {
        unite(dirty_, shown_, paints_, box);
        return;
    }
    cairo_t* cr = cr_;
    inPieces(box.x0, box.y0, box.x1, box.y1, [&] {
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
        if (std::fabs(m.b) < kEps && std::fabs(m.c) < kEps) {
            // Axis aligned: snapped to whole pixels (already cut to the surface).
            double x0 = std::round(m.tx), x1 = std::round(m.tx + m.a * r.size.width);
            double y0 = std::round(m.ty), y1 = std::round(m.ty + m.d * r.size.height);
            double lx = std::clamp(std::min(x0, x1), double(box.x0), double(box.x1));
            double hx = std::clamp(std::max(x0, x1), double(box.x0), double(box.x1));
            double ly = std::clamp(std::min(y0, y1), double(box.y0), double(box.y1));
            double hy = std::clamp(std::max(y0, y1), double(box.y0), double(box.y1));
            cairo_rectangle(cr, lx, ly, hx - lx, hy - ly);
            cairo_fill(cr);
        } else {
            cairo_rectangle(cr, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
            cairo_clip(cr);
            cairo_matrix_t cm = toCairo(m);
            cairo_set_matrix(cr, &cm);
            cairo_rectangle(cr, 0, 0, r.size.width, r.size.height);
            cairo_fill(cr);
        }
    });
    unite(dirty_, shown_, paints_, box);
}

}  // namespace engine
