#include "engine/quad_painter.h"

#include <cairo.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

inline std::uint32_t lerp(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    // f in [0, 256]; two channels per 32-bit lane pair.
    std::uint32_t g = 256 - f;
    std::uint32_t rb = (((a & 0xff00ffu) * g + (b & 0xff00ffu) * f) >> 8) & 0xff00ffu;
    std::uint32_t ag = (((a >> 8) & 0xff00ffu) * g + ((b >> 8) & 0xff00ffu) * f) & 0xff00ff00u;
    return rb | ag;
}

inline std::uint32_t mul255(std::uint32_t c, std::uint32_t f) {
    std::uint32_t t = c * f + 128;
    return (t + (t >> 8)) >> 8;
}

// Range of k (integers) for which lo < v0 + k * dv < hi.
inline bool span(double v0, double dv, double lo, double hi, int& kmin, int& kmax) {
    if (std::fabs(dv) < 1e-12) return v0 > lo && v0 < hi;
    double a = (lo - v0) / dv, b = (hi - v0) / dv;
    if (a > b) std::swap(a, b);
    double lo_k = std::floor(a) + 1, hi_k = std::ceil(b) - 1;
    kmin = std::max(kmin, lo_k < INT_MIN / 2 ? INT_MIN / 2 : static_cast<int>(lo_k));
    kmax = std::min(kmax, hi_k > INT_MAX / 2 ? INT_MAX / 2 : static_cast<int>(hi_k));
    return kmin <= kmax;
}

}  // namespace

QuadPainter::QuadPainter(Canvas& canvas) : canvas_(canvas) {
    cairo_surface_t* s = canvas.target()->surface();
    cairo_surface_flush(s);
    pixels_ = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
    stride_ = cairo_image_surface_get_stride(s) / 4;
    width_ = cairo_image_surface_get_width(s);
    height_ = cairo_image_surface_get_height(s);
    x0_ = y0_ = INT_MAX;
    x1_ = y1_ = INT_MIN;
}

QuadPainter::~QuadPainter() {
    if (x1_ <= x0_ || y1_ <= y0_) return;
    cairo_surface_mark_dirty_rectangle(canvas_.target()->surface(), x0_, y0_, x1_ - x0_, y1_ - y0_);
    canvas_.markDirty(Rect(float(x0_), float(y0_), float(x1_ - x0_), float(y1_ - y0_)));
}

void QuadPainter::draw(const Texture& tex, const Rect& src, const Affine& toNode, Tint tint, BlendMode mode) {
    drawDevice(tex, src, canvas_.state().transform.concat(toNode), tint, mode);
}

void QuadPainter::drawDevice(const Texture& tex, const Rect& src, const Affine& m, Tint tint,
                             BlendMode mode) {
    if (!pixels_ || !tex.surface()) return;
    const float opacity = canvas_.state().opacity / 255.0f;
    const float ta = std::clamp(tint.a * opacity, 0.0f, 1.0f);
    if (!(ta > 0)) return;
    if (&tex != lastTexture_) {
        cairo_surface_flush(tex.surface());
        lastTexture_ = &tex;
    }
    const auto* img = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(tex.surface()));
    if (!img) return;
    const int istride = cairo_image_surface_get_stride(tex.surface()) / 4;
    const int sx = std::clamp(static_cast<int>(std::lround(src.origin.x)), 0, tex.width());
    const int sy = std::clamp(static_cast<int>(std::lround(src.origin.y)), 0, tex.height());
    const int sw = std::min(static_cast<int>(std::lround(src.size.width)), tex.width() - sx);
    const int sh = std::min(static_cast<int>(std::lround(src.size.height)), tex.height() - sy);
    if (sw <= 0 || sh <= 0) return;
    const double det = m.a * m.d - m.b * m.c;
    if (!std::isfinite(det) || !(std::fabs(det) > 1e-12) || !std::isfinite(m.tx) || !std::isfinite(m.ty))
        return;

    // Device box of the quad, one pixel wider for the soft edge.
    double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
    const double cx[4] = {0, double(sw), 0, double(sw)}, cy[4] = {0, 0, double(sh), double(sh)};
    for (int i = 0; i < 4; ++i) {
        double x = m.a * cx[i] + m.c * cy[i] + m.tx, y = m.b * cx[i] + m.d * cy[i] + m.ty;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    if (!(maxX > -1) || !(maxY > -1) || !(minX < width_ + 1) || !(minY < height_ + 1)) return;
    const int bx0 = std::max(0, static_cast<int>(std::floor(minX)) - 1);
    const int by0 = std::max(0, static_cast<int>(std::floor(minY)) - 1);
    const int bx1 = std::min(width_, static_cast<int>(std::ceil(maxX)) + 1);
    const int by1 = std::min(height_, static_cast<int>(std::ceil(maxY)) + 1);
    if (bx1 <= bx0 || by1 <= by0) return;

    const Affine inv = m.inverse();
    // Tint in 0..256 per channel.
    const auto fixed = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256));
    };
    const std::uint32_t tA = fixed(ta), tR = fixed(tint.r * ta), tG = fixed(tint.g * ta),
                        tB = fixed(tint.b * ta);
    const bool plain = tA == 256 && tR == 256 && tG == 256 && tB == 256;

    const double du = inv.a, dv = inv.b;
    const std::int64_t dU = std::llround(du * 65536), dV = std::llround(dv * 65536);
    const std::uint32_t* base = img + sy * istride + sx;
    auto texel = [&](int x, int y) -> std::uint32_t {
        if (x < 0 || y < 0 || x >= sw || y >= sh) return 0;
        return base[y * istride + x];
    };

    int tx0 = INT_MAX, tx1 = INT_MIN, ty0 = INT_MAX, ty1 = INT_MIN;
    for (int y = by0; y < by1; ++y) {
        const double py = y + 0.5, px = bx0 + 0.5;
        // Sample position minus half a texel: texel centres sit at integer coordinates.
        const double u0 = inv.a * px + inv.c * py + inv.tx - 0.5;
        const double v0 = inv.b * px + inv.d * py + inv.ty - 0.5;
        int kmin = 0, kmax = bx1 - bx0 - 1;
        if (!span(u0, du, -1, sw, kmin, kmax) || !span(v0, dv, -1, sh, kmin, kmax)) continue;
        std::int64_t U = std::llround((u0 + kmin * du) * 65536), V = std::llround((v0 + kmin * dv) * 65536);
        std::uint32_t* row = pixels_ + y * stride_ + bx0;
        for (int k = kmin; k <= kmax; ++k, U += dU, V += dV) {
            const int ix = static_cast<int>(U >> 16), iy = static_cast<int>(V >> 16);
            const std::uint32_t fx = static_cast<std::uint32_t>((U >> 8) & 0xff);
            const std::uint32_t fy = static_cast<std::uint32_t>((V >> 8) & 0xff);
            std::uint32_t t00, t10, t01, t11;
            if (ix >= 0 && iy >= 0 && ix + 1 < sw && iy + 1 < sh) {
                const std::uint32_t* p = base + iy * istride + ix;
                t00 = p[0], t10 = p[1], t01 = p[istride], t11 = p[istride + 1];
            } else {
                t00 = texel(ix, iy), t10 = texel(ix + 1, iy), t01 = texel(ix, iy + 1),
                t11 = texel(ix + 1, iy + 1);
            }
            std::uint32_t s = lerp(lerp(t00, t10, fx), lerp(t01, t11, fx), fy);
            if (!s) continue;
            std::uint32_t sa = s >> 24, sr = (s >> 16) & 0xff, sg = (s >> 8) & 0xff, sb = s & 0xff;
            if (!plain) {
                sa = (sa * tA) >> 8, sr = (sr * tR) >> 8, sg = (sg * tG) >> 8, sb = (sb * tB) >> 8;
                if (!(sa | sr | sg | sb)) continue;
            }
            std::uint32_t& d = row[k];
            const std::uint32_t da = d >> 24, dr = (d >> 16) & 0xff, dg = (d >> 8) & 0xff, db = d & 0xff;
            std::uint32_t oa, orr, og, ob;
            switch (mode) {
                case BlendMode::Add:
                    oa = std::min(255u, da + sa), orr = std::min(255u, dr + sr);
                    og = std::min(255u, dg + sg), ob = std::min(255u, db + sb);
                    break;
                case BlendMode::Erase: {
                    const std::uint32_t f = 255 - sa;
                    oa = mul255(da, f), orr = mul255(dr, f), og = mul255(dg, f), ob = mul255(db, f);
                    break;
                }
                case BlendMode::Over:
                default: {
                    const std::uint32_t f = 255 - sa;
                    oa = std::min(255u, sa + mul255(da, f)), orr = std::min(255u, sr + mul255(dr, f));
                    og = std::min(255u, sg + mul255(dg, f)), ob = std::min(255u, sb + mul255(db, f));
                    break;
                }
            }
            d = (oa << 24) | (orr << 16) | (og << 8) | ob;
        }
        tx0 = std::min(tx0, bx0 + kmin), tx1 = std::max(tx1, bx0 + kmax + 1);
        ty0 = std::min(ty0, y), ty1 = std::max(ty1, y + 1);
    }
    if (tx1 > tx0) {
        x0_ = std::min(x0_, tx0), x1_ = std::max(x1_, tx1);
        y0_ = std::min(y0_, ty0), y1_ = std::max(y1_, ty1);
    }
}

}  // namespace engine
