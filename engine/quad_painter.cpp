/*
 * Pictures are turned once into padded, successively halved levels, and each draw then walks the
 * surface rows under the transformed quad, mapping pixel centres back into the picture through the
 * inverse transform. For a row, span() finds the pixels whose samples touch the picture, and a row
 * function chosen per draw steps through them in fixed point, blending straight into cairo's
 * memory. The constructor flushes the surface before those writes and the destructor reports the
 * touched box, so a painter must be gone before cairo draws there again. While measuring, draws
 * just grow the box.
 */
#include "engine/quad_painter.h"

#include <cairo.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <tuple>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {

namespace {

inline std::uint32_t lerp(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    // f in [0, 256]; two channels per half of the word.
    std::uint32_t g = 256 - f;
    // A channel sum is at most 255 * 256 = 65280, so it stays in its 16-bit half and cannot spill
    // into its neighbour. The result is truncated: 0 and 255 at f = 128 give 32640 >> 8 = 127.
    std::uint32_t rb = (((a & 0xff00ffu) * g + (b & 0xff00ffu) * f) >> 8) & 0xff00ffu;
    // These products already sit one byte up, where alpha and green belong, so a mask replaces the
    // shift down and back.
    std::uint32_t ag = (((a >> 8) & 0xff00ffu) * g + ((b >> 8) & 0xff00ffu) * f) & 0xff00ff00u;
    return rb | ag;
}

// c * f / 255 for two channels at once (c holds them in bits 0-7 and 16-23).
inline std::uint32_t scale2(std::uint32_t c, std::uint32_t f) {
    // Adding 128 and folding in t >> 8 gives a rounded division by 255 without dividing. For c =
    // 200 and f = 128, t is 25728 and (25728 + 100) >> 8 = 100; the exact value is 100.39.
    std::uint32_t t = c * f + 0x800080u;
    return ((t + ((t >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
}

inline std::uint32_t scale4(std::uint32_t p, std::uint32_t f) {
    return scale2(p & 0xff00ffu, f) | (scale2((p >> 8) & 0xff00ffu, f) << 8);
}

// Per channel saturating add of two premultiplied pixels.
inline std::uint32_t addSat(std::uint32_t a, std::uint32_t b) {
    std::uint32_t rb = (a & 0xff00ffu) + (b & 0xff00ffu);
    std::uint32_t ag = ((a >> 8) & 0xff00ffu) + ((b >> 8) & 0xff00ffu);
    // Bit 8 of each half is the carry. With a carry, 0x100 - 1 = 0xff fills the channel, so 200 +
    // 100 ends at 255; without one, just bit 8 is set and the final mask drops it.
    rb |= 0x1000100u - ((rb >> 8) & 0x10001u);
    ag |= 0x1000100u - ((ag >> 8) & 0x10001u);
    return (rb & 0xff00ffu) | ((ag & 0xff00ffu) << 8);
}

// Narrows [kmin, kmax] to the integers k with lo < v0 + k * dv < hi; inv = 1 / dv.
// floor and ceil without a libm call (plain x86-64 has no rounding instruction); |x| < 2^31.
inline int ifloor(double x) {
    // The cast truncates towards zero, which is one too high for negative fractions: -1.5 becomes
    // -1, and the comparison takes off 1 to give -2.
    int i = static_cast<int>(x);
    return i - (x < i);
}
inline int iceil(double x) {
    int i = static_cast<int>(x);
    return i + (x > i);
}

inline bool span(double v0, double dv, double inv, double lo, double hi, int& kmin, int& kmax) {
    // With so small a step the value is constant along the row, so the whole range is kept or
    // dropped and inv is not used.
    if (std::fabs(dv) < 1e-12) return v0 > lo && v0 < hi;
    double a = (lo - v0) * inv, b = (hi - v0) * inv;
    if (a > b) std::swap(a, b);
    a = std::max(a, double(kmin) - 1), b = std::min(b, double(kmax) + 1);
    // Floor plus one and ceil minus one keep both inequalities strict. With v0 = -3, dv = 0.5, lo
    // = -1 and hi = 4, a is 4 and b is 14, so k runs from 5 to 13; k = 4 would land exactly on lo.
    kmin = std::max(kmin, ifloor(a) + 1);
    kmax = std::min(kmax, iceil(b) - 1);
    return kmin <= kmax;
}

inline std::int64_t toFixed(double v) {
    double x = v * 65536 + 0.5;
    auto i = static_cast<std::int64_t>(x);
    return i - (x < static_cast<double>(i));
}

// Input of a row function for one run of pixels. U and V are the first sample position and dU and
// dV its step per pixel, all in 16.16 texels; the t fields are multipliers where 256 stands for
// one. The pixels are borrowed from the QuadImage.
struct Row {
    const std::uint32_t* img;  // padded level; (0, 0) is the first pixel inside the border
    int stride, w, h;
    std::int64_t U, V, dU, dV;
    std::uint32_t tA, tR, tG, tB;
};

template <BlendMode Mode, bool Plain>
void paintRow(const Row& r, std::uint32_t* __restrict dst, int n) {
    // Locals: the compiler cannot keep fields of r in registers across the stores to dst.
    const std::uint32_t* __restrict img = r.img;
    const int stride = r.stride, wMax = r.w - 1, hMax = r.h - 1;
    const std::int64_t dU = r.dU, dV = r.dV;
    const std::uint32_t tA = r.tA, tR = r.tR, tG = r.tG, tB = r.tB;
    std::int64_t U = r.U, V = r.V;
    for (int k = 0; k < n; ++k, U += dU, V += dV) {
        // The span keeps samples within the border; the clamps only absorb rounding.
        const int ix = std::clamp(static_cast<int>(U >> 16), -1, wMax);
        const int iy = std::clamp(static_cast<int>(V >> 16), -1, hMax);
        // The shift to ix floors and this mask keeps the fraction positive: U = -16384, or -0.25,
        // gives ix = -1 and fx = 192, three quarters of the way from the border to the first
        // pixel.
        const std::uint32_t fx = static_cast<std::uint32_t>(U >> 8) & 0xff;
        const std::uint32_t fy = static_cast<std::uint32_t>(V >> 8) & 0xff;
        // With ix at most w - 1, p[1] is at most column w + 1, the right border; rows work the
        // same way, so the four reads stay inside the padded level.
        const std::uint32_t* p = img + (iy + 1) * stride + (ix + 1);
        std::uint32_t s = lerp(lerp(p[0], p[1], fx), lerp(p[stride], p[stride + 1], fx), fy);
        if (!s) continue;
        if constexpr (!Plain) {
            std::uint32_t sa = ((s >> 24) * tA) >> 8, sr = (((s >> 16) & 0xff) * tR) >> 8;
            std::uint32_t sg = (((s >> 8) & 0xff) * tG) >> 8, sb = ((s & 0xff) * tB) >> 8;
            s = (sa << 24) | (sr << 16) | (sg << 8) | sb;
            if (!s) continue;
        }
        std::uint32_t d = dst[k];
        if constexpr (Mode == BlendMode::Add) {
            d = addSat(d, s);
        } else if constexpr (Mode == BlendMode::Erase) {
            d = scale4(d, 255 - (s >> 24));
        } else {
            const std::uint32_t sa = s >> 24;
            // Over for premultiplied pixels: the source plus what its alpha lets through of the
            // destination. An opaque sample lets nothing through and simply replaces it.
            d = sa == 255 ? s : addSat(s, scale4(d, 255 - sa));
        }
        dst[k] = d;
    }
}

#ifdef __SSE2__
// The same in 16-bit lanes, one pixel at a time.
template <BlendMode Mode, bool Plain>
void paintRowSse(const Row& r, std::uint32_t* __restrict dst, int n) {
    const std::uint32_t* __restrict img = r.img;
    const int stride = r.stride, wMax = r.w - 1, hMax = r.h - 1;
    const std::int64_t dU = r.dU, dV = r.dV;
    const __m128i zero = _mm_setzero_si128();
    // Lanes run blue, green, red, alpha, the byte order of a 32-bit pixel in little-endian memory.
    const __m128i tint = _mm_setr_epi16(static_cast<short>(r.tB), static_cast<short>(r.tG),
                                        static_cast<short>(r.tR), static_cast<short>(r.tA), 0, 0, 0, 0);
    const __m128i c128 = _mm_set1_epi16(128), c257 = _mm_set1_epi16(257), c255 = _mm_set1_epi16(255);
    std::int64_t U = r.U, V = r.V;
    for (int k = 0; k < n; ++k, U += dU, V += dV) {
        const int ix = std::clamp(static_cast<int>(U >> 16), -1, wMax);
        const int iy = std::clamp(static_cast<int>(V >> 16), -1, hMax);
        const int fx = static_cast<int>(U >> 8) & 0xff, fy = static_cast<int>(V >> 8) & 0xff;
        const std::uint32_t* p = img + (iy + 1) * stride + (ix + 1);
        if (!(p[0] | p[1] | p[stride] | p[stride + 1])) continue;  // clear around the picture
        // One 8-byte load brings in a pixel and its right neighbour, widened to eight 16-bit
        // lanes.
        const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
        const __m128i bot =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + stride)), zero);
        // Rows first (each sum at most 255 * 256), then the two columns.
        __m128i v = _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(static_cast<short>(256 - fy))),
                                  _mm_mullo_epi16(bot, _mm_set1_epi16(static_cast<short>(fy))));
        // Truncating after the rows, where paintRow truncates after the columns, can change a
        // channel by a step: 3 and 1 above 0 and 0, at half weights, give 0 here and 1 there.
        v = _mm_srli_epi16(v, 8);
        const __m128i wx = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(256 - fx)),
                                              _mm_set1_epi16(static_cast<short>(fx)));
        v = _mm_mullo_epi16(v, wx);
        // The right pixel's weighted lanes are moved onto the left pixel's and added. The weights
        // total 256, so the sum again fits 16 bits.
        v = _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_si128(v, 8)), 8);
        if constexpr (!Plain) v = _mm_srli_epi16(_mm_mullo_epi16(v, tint), 8);
        const __m128i s8 = _mm_packus_epi16(v, zero);
        const std::uint32_t s = static_cast<std::uint32_t>(_mm_cvtsi128_si32(s8));
        if (!s) continue;
        if constexpr (Mode == BlendMode::Add) {
            const __m128i d8 = _mm_cvtsi32_si128(static_cast<int>(dst[k]));
            dst[k] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_adds_epu8(d8, s8)));
        } else {
            const std::uint32_t sa = s >> 24;
            if (Mode == BlendMode::Over && sa == 255) {
                dst[k] = s;
                continue;
            }
            const __m128i d16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(dst[k])), zero);
            const __m128i f = _mm_sub_epi16(c255, _mm_set1_epi16(static_cast<short>(sa)));
            // d * f / 255, rounded.
            const __m128i scaled = _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(d16, f), c128), c257);
            __m128i out = _mm_packus_epi16(scaled, zero);
            if constexpr (Mode == BlendMode::Over) out = _mm_adds_epu8(out, s8);
            dst[k] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(out));
        }
    }
}
#endif

using RowFn = void (*)(const Row&, std::uint32_t*, int);

#ifdef __SSE2__
#define ABC_PAINT_ROW paintRowSse
#else
#define ABC_PAINT_ROW paintRow
#endif

// Resolves mode and tinting once per draw, so the pixel loops carry no such branches. A value
// outside the cases paints as Over.
template <bool Plain>
RowFn rowFn(BlendMode m) {
    switch (m) {
        case BlendMode::Add:
            return ABC_PAINT_ROW<BlendMode::Add, Plain>;
        case BlendMode::Erase:
            return ABC_PAINT_ROW<BlendMode::Erase, Plain>;
        case BlendMode::Over:
            break;
    }
    return ABC_PAINT_ROW<BlendMode::Over, Plain>;
}
#undef ABC_PAINT_ROW

}  // namespace

// Each early return leaves levels_ empty, which gives a width and height of 0 and makes draw()
// skip the image.
QuadImage::QuadImage(const Texture& tex, const Rect& src) {
    if (!tex.surface()) return;
    cairo_surface_flush(tex.surface());
    const auto* img = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(tex.surface()));
    if (!img) return;
    const int istride = cairo_image_surface_get_stride(tex.surface()) / 4;
    const int sx = std::clamp(static_cast<int>(std::lround(src.origin.x)), 0, tex.width());
    const int sy = std::clamp(static_cast<int>(std::lround(src.origin.y)), 0, tex.height());
    // The size is cut at the far edges of the texture, so the copy below does not read past it.
    const int sw = std::min(static_cast<int>(std::lround(src.size.width)), tex.width() - sx);
    const int sh = std::min(static_cast<int>(std::lround(src.size.height)), tex.height() - sy);
    if (sw <= 0 || sh <= 0) return;
    Level base;
    base.w = sw, base.h = sh;
    base.px.assign(static_cast<std::size_t>(sw + 2) * (sh + 2), 0);
    for (int y = 0; y < sh; ++y)
        std::copy_n(img + (sy + y) * istride + sx, sw, base.px.begin() + (y + 1) * (sw + 2) + 1);
    levels_.push_back(std::move(base));
    // Halvings by 2 x 2 averages (premultiplied, so plain averages are right).
    while (levels_.back().w > 1 || levels_.back().h > 1) {
        const Level& a = levels_.back();
        Level b;
        // Odd sizes round up, so 5 goes to 3, 2 and 1. The last column of the 3 then averages the
        // fifth pixel with the transparent border, which fades that edge instead of dropping it.
        b.w = (a.w + 1) / 2, b.h = (a.h + 1) / 2;
        b.px.assign(static_cast<std::size_t>(b.w + 2) * (b.h + 2), 0);
        const int as = a.w + 2, bs = b.w + 2;
        for (int y = 0; y < b.h; ++y)
            for (int x = 0; x < b.w; ++x) {
                const std::uint32_t* p = &a.px[(2 * y + 1) * as + 2 * x + 1];
                std::uint32_t q[4] = {p[0], p[1], p[as], p[as + 1]};
                std::uint32_t out = 0;
                for (int sh8 = 0; sh8 < 32; sh8 += 8) {
                    std::uint32_t sum = 0;
                    for (std::uint32_t v : q) sum += (v >> sh8) & 0xff;
                    // Adding 2 rounds to nearest: 255, 255, 0 and 0 give 512 / 4 = 128.
                    out |= ((sum + 2) / 4) << sh8;
                }
                b.px[(y + 1) * bs + x + 1] = out;
            }
        // This may reallocate levels_ and leave the reference a dangling, so it must stay the last
        // step of the pass.
        levels_.push_back(std::move(b));
    }
}

std::shared_ptr<const QuadImage> QuadImage::of(const TexturePtr& tex, const Rect& src) {
    if (!tex) return nullptr;
    struct Entry {
        std::weak_ptr<Texture> texture;  // alive: the address cannot have been reused
        unsigned version;
        std::shared_ptr<const QuadImage> image;
    };
    using Key = std::tuple<const Texture*, float, float, float, float>;
    static std::map<Key, Entry> cache;
    Key key{tex.get(), src.origin.x, src.origin.y, src.size.width, src.size.height};
    auto it = cache.find(key);
    // A hit needs the same living texture and an unchanged version; otherwise the entry is rebuilt
    // and overwritten below.
    if (it != cache.end() && it->second.texture.lock() == tex && it->second.version == tex->version())
        return it->second.image;
    // Just entries of dead textures are dropped, so the cache can stay above 512 while its
    // textures live.
    if (cache.size() > 512) std::erase_if(cache, [](const auto& e) { return e.second.texture.expired(); });
    auto image = std::make_shared<const QuadImage>(*tex, src);
    cache[key] = Entry{tex, tex->version(), image};
    return image;
}

QuadPainter::QuadPainter(Canvas& canvas) : canvas_(canvas) {
    // An inverted box means nothing touched: the first min and max replace it, and the destructor
    // returns early if no draw did.
    x0_ = y0_ = INT_MAX;
    x1_ = y1_ = INT_MIN;
    width_ = canvas.width();
    height_ = canvas.height();
    if (canvas.measuring()) return;
    cairo_surface_t* s = canvas.target()->surface();
    cairo_surface_flush(s);
    pixels_ = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
    stride_ = cairo_image_surface_get_stride(s) / 4;
}

QuadPainter::~QuadPainter() {
    if (x1_ <= x0_ || y1_ <= y0_) return;
    if (!canvas_.measuring())
        cairo_surface_mark_dirty_rectangle(canvas_.target()->surface(), x0_, y0_, x1_ - x0_, y1_ - y0_);
    canvas_.markDirty(Rect(float(x0_), float(y0_), float(x1_ - x0_), float(y1_ - y0_)));
}

void QuadPainter::draw(const QuadImage& image, const Affine& toDevice, Tint tint, BlendMode mode) {
    if ((!pixels_ && !canvas_.measuring()) || image.levels().empty()) return;
    const float ta = std::clamp(tint.a * canvas_.state().opacity / 255.0f, 0.0f, 1.0f);
    // Written as a negation so that a NaN alpha is rejected too.
    if (!(ta > 0)) return;
    const Affine& m0 = toDevice;
    const double det0 = m0.a * m0.d - m0.b * m0.c;
    if (!std::isfinite(det0) || !(std::fabs(det0) > 1e-12) || !std::isfinite(m0.tx) || !std::isfinite(m0.ty))
        return;

    // The halving whose texels are closest to one surface pixel each.
    const double texelsPerPixel = 1 / std::sqrt(std::fabs(det0));
    int level = 0;
    // Level n is taken once a pixel spans at least 0.75 * 2^n texels. At scale 0.25 that is 4
    // texels: 4 passes 1.5 and 3 but not 6, so level 2, a quarter of the size, is used.
    while (level + 1 < static_cast<int>(image.levels().size()) && texelsPerPixel >= (2 << level) * 0.75)
        ++level;
    const QuadImage::Level& L = image.levels()[level];
    const int sw = L.w, sh = L.h;
    Affine m = m0;
    if (level > 0) {
        // The true ratio is needed because of the rounding up: a width of 5 has 3 texels at level
        // 1, so the factor is 5 / 3 and not 2.
        const double fx = double(image.width()) / sw, fy = double(image.height()) / sh;
        m = m0.concat(Affine{fx, 0, 0, fy, 0, 0});
    }

    // Device box of the quad, one pixel wider for the soft edge.
    double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
    const double cx[4] = {0, double(sw), 0, double(sw)}, cy[4] = {0, 0, double(sh), double(sh)};
    for (int i = 0; i < 4; ++i) {
        double x = m.a * cx[i] + m.c * cy[i] + m.tx, y = m.b * cx[i] + m.d * cy[i] + m.ty;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    if (!(maxX > -1) || !(maxY > -1) || !(minX < width_ + 1) || !(minY < height_ + 1)) return;
    // Clipped in floating point: a huge quad's corners lie far outside what an int holds.
    const int bx0 = static_cast<int>(std::max(0.0, std::floor(minX) - 1));
    const int by0 = static_cast<int>(std::max(0.0, std::floor(minY) - 1));
    const int bx1 = static_cast<int>(std::min(double(width_), std::ceil(maxX) + 1));
    const int by1 = static_cast<int>(std::min(double(height_), std::ceil(maxY) + 1));
    if (bx1 <= bx0 || by1 <= by0) return;
    // Measuring stops at the bounding box, which can be larger than the spans a real draw would
    // report.
    if (!pixels_) {
        x0_ = std::min(x0_, bx0), x1_ = std::max(x1_, bx1);
        y0_ = std::min(y0_, by0), y1_ = std::max(y1_, by1);
        return;
    }

    const Affine inv = m.inverse();
    const auto fixed = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256));
    };
    Row row;
    row.img = L.px.data();
    row.stride = sw + 2, row.w = sw, row.h = sh;
    // Colours are multiplied by alpha as well, since the pixels are premultiplied and must fade in
    // all channels together.
    row.tA = fixed(ta), row.tR = fixed(tint.r * ta), row.tG = fixed(tint.g * ta), row.tB = fixed(tint.b * ta);
    const bool plain = row.tA == 256 && row.tR == 256 && row.tG == 256 && row.tB == 256;
    const RowFn paint = plain ? rowFn<true>(mode) : rowFn<false>(mode);
    const double du = inv.a, dv = inv.b;
    // Rounding the step costs at most 1/131072 texel per pixel, about 0.015 texel after 2000
    // pixels; the clamps in the row functions catch that drift at the ends.
    row.dU = toFixed(du), row.dV = toFixed(dv);
    const double invU = std::fabs(du) < 1e-12 ? 0 : 1 / du, invV = std::fabs(dv) < 1e-12 ? 0 : 1 / dv;

    const std::vector<Rect>& clip = canvas_.clip();
    int tx0 = INT_MAX, tx1 = INT_MIN, ty0 = INT_MAX, ty1 = INT_MIN;
    for (int y = by0; y < by1; ++y) {
        const double py = y + 0.5, px = bx0 + 0.5;
        // Sample position minus half a texel: texel centres sit at whole coordinates.
        const double u0 = inv.a * px + inv.c * py + inv.tx - 0.5;
        const double v0 = inv.b * px + inv.d * py + inv.ty - 0.5;
        int kmin = 0, kmax = bx1 - bx0 - 1;
        // Samples between -1 and 0, or between the last texel and sw, mix with the transparent
        // border and form the soft edge. At exactly -1 or sw the picture has no weight, so the
        // limits are exclusive.
        if (!span(u0, du, invU, -1, sw, kmin, kmax) || !span(v0, dv, invV, -1, sh, kmin, kmax)) continue;
        row.U = toFixed(u0 + kmin * du), row.V = toFixed(v0 + kmin * dv);
        // An empty clip list means unclipped.
        if (clip.empty()) {
            paint(row, pixels_ + y * stride_ + bx0 + kmin, kmax - kmin + 1);
        } else {
            // The same samples as the whole span: each piece starts where stepping would be.
            const Row whole = row;
            // Pieces are blended independently, so this relies on rectangles that do not overlap:
            // a pixel in two of them would be blended twice.
            for (const Rect& c : clip) {
                if (y < c.minY() || y >= c.maxY()) continue;
                const int k0 = std::max(kmin, static_cast<int>(c.minX()) - bx0);
                const int k1 = std::min(kmax, static_cast<int>(c.maxX()) - 1 - bx0);
                if (k0 > k1) continue;
                row.U = whole.U + (k0 - kmin) * whole.dU, row.V = whole.V + (k0 - kmin) * whole.dV;
                paint(row, pixels_ + y * stride_ + bx0 + k0, k1 - k0 + 1);
            }
        }
        // The whole span counts, clipped or not: the box is what the picture covers.
        tx0 = std::min(tx0, bx0 + kmin), tx1 = std::max(tx1, bx0 + kmax + 1);
        ty0 = std::min(ty0, y), ty1 = std::max(ty1, y + 1);
    }
    // False when no row had a span, which keeps the sentinels out of the touched box.
    if (tx1 > tx0) {
        x0_ = std::min(x0_, tx0), x1_ = std::max(x1_, tx1);
        y0_ = std::min(y0_, ty0), y1_ = std::max(y1_, ty1);
    }
}

}  // namespace engine
