/*
 * Decides which pixels of the frame are redrawn and carries the frame to the window by a bilinear
 * stretch. Changed rectangles are rounded to pixel boxes and merged into a short list, and a frame
 * box can then be mapped to the window pixels it touches. The stretcher's constructor works out
 * once, for each window column and row, which two frame pixels are blended and with what weight.
 * Each stretch reads those tables and reuses two row buffers, so one stretcher can't run two
 * stretches at once. Cairo draws instead when the sizes or the processor don't suit the fast
 * passes.
 */
#include "hosts/window_frame.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ABC_STRETCH_SSSE3 1
#endif

namespace hosts {

namespace {

// A box costs about this many pixels of drawing on its own (a clip, a stretch, a present).
constexpr long kBoxCost = 32 * 32;
constexpr std::size_t kMaxBoxes = 8;
// Above this share of the frame, one whole pass is cheaper than boxes.
constexpr double kWholeShare = 0.6;

// An empty box would still pull the corners outwards, so mergeDamage drops empty ones before
// uniting.
PixelBox unite(const PixelBox& a, const PixelBox& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

long overlap(const PixelBox& a, const PixelBox& b) {
    // For boxes that don't meet, the corners cross and area() gives 0.
    PixelBox i{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    return i.area();
}

void stretchWithPixman(const engine::Texture& from, const engine::Texture& to, const PixelBox* within) {
    cairo_t* cr = cairo_create(to.surface());
    if (within) {
        cairo_rectangle(cr, within->x0, within->y0, within->x1 - within->x0, within->y1 - within->y0);
        // Clipped before the scale is set, because the box is already in window pixels.
        cairo_clip(cr);
    }
    cairo_scale(cr, double(to.width()) / from.width(), double(to.height()) / from.height());
    cairo_set_source_surface(cr, from.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    // Samples beyond the border repeat the edge pixel; otherwise the picture's rim would blend
    // with transparency.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    // Replaces the old window pixels, alpha included, instead of drawing over them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
}

#ifdef ABC_STRETCH_SSSE3
// n window pixels of one frame row: each the blend of two neighbouring frame pixels.
__attribute__((target("ssse3"))) void across(const std::uint32_t* row, std::uint32_t* out, const int* index,
                                             const std::int8_t* weights, int n) {
    // [a.b b.b a.g b.g a.r b.r a.a b.a] for two window pixels, to be weighed pair by pair.
    const __m128i pairs = _mm_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
    // Half of 64, so that the shift by 6 rounds to nearest instead of down.
    const __m128i half = _mm_set1_epi16(32);
    int x = 0;
    for (; x + 2 <= n; x += 2) {
        // Loads eight bytes, the pixel at index[x] and the one after it, so an index may be at
        // most the row's last but one.
        __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + index[x]));
        __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + index[x + 1]));
        __m128i v = _mm_shuffle_epi8(_mm_unpacklo_epi64(a, b), pairs);
        __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 8 * x));
        // Each 16-bit sum is first * (64 - weight) + second * weight, at most 255 * 64 + 32 =
        // 16352, so it can't overflow. Values 100 and 200 at weight 16 give (4800 + 3200 + 32) >>
        // 6 = 125.
        __m128i s = _mm_srli_epi16(_mm_add_epi16(_mm_maddubs_epi16(v, w), half), 6);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(s, s));
    }
    // The odd last pixel, with the same rounding, so a pixel doesn't depend on where a box ends.
    for (; x < n; ++x) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(row + index[x]);
        auto* o = reinterpret_cast<std::uint8_t*>(out + x);
        for (int c = 0; c < 4; ++c)
            o[c] = std::uint8_t(
                (p[c] * weights[8 * x + 2 * c] + p[4 + c] * weights[8 * x + 2 * c + 1] + 32) >> 6);
    }
}

// n window pixels between two stretched rows, the second weighing `weight` of 64.
__attribute__((target("ssse3"))) void between(const std::uint32_t* a, const std::uint32_t* b,
                                              std::uint32_t* out, int weight, int n) {
    // The low byte weighs the upper row and the high byte the lower one, matching the order in
    // which the unpacks interleave them. Weight 16 gives the bytes 48 and 16.
    const __m128i w = _mm_set1_epi16(static_cast<short>((weight << 8) | (64 - weight)));
    const __m128i half = _mm_set1_epi16(32);
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x));
        __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x));
        // The low unpack holds the first two pixels and the high one the last two; the pack puts
        // all four back in order.
        __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_maddubs_epi16(_mm_unpacklo_epi8(va, vb), w), half), 6);
        __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_maddubs_epi16(_mm_unpackhi_epi8(va, vb), w), half), 6);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(lo, hi));
    }
    for (; x < n; ++x) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(a + x);
        const auto* q = reinterpret_cast<const std::uint8_t*>(b + x);
        auto* o = reinterpret_cast<std::uint8_t*>(out + x);
        for (int c = 0; c < 4; ++c) o[c] = std::uint8_t((p[c] * (64 - weight) + q[c] * weight + 32) >> 6);
    }
}

// The same two passes four and eight window pixels at a time, where the processor has AVX2;
// the same arithmetic, so the same pixels.
__attribute__((target("avx2"))) void acrossWide(const std::uint32_t* row, std::uint32_t* out,
                                                const int* index, const std::int8_t* weights, int n) {
    // The shuffle works inside each 128-bit lane, so the pattern is written twice.
    const __m256i pairs = _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15, 0, 4, 1, 5,
                                           2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
    const __m256i half = _mm256_set1_epi16(32);
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        const __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + index[x]));
        const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + index[x + 1]));
        const __m128i c = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + index[x + 2]));
        const __m128i d = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + index[x + 3]));
        // The first two pixels go in the low lane and the next two in the high lane, the order in
        // which their weights are stored.
        const __m256i v =
            _mm256_shuffle_epi8(_mm256_set_m128i(_mm_unpacklo_epi64(c, d), _mm_unpacklo_epi64(a, b)), pairs);
        const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + 8 * x));
        const __m256i sum = _mm256_srli_epi16(_mm256_add_epi16(_mm256_maddubs_epi16(v, w), half), 6);
        // Each lane packs its two pixels into its low half; the two halves side by side.
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(sum, sum), 0x08);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm256_castsi256_si128(packed));
    }
    // The last one to three pixels go to the narrower pass. All pointers advance together, the
    // weights by eight bytes a pixel.
    if (x < n) across(row, out + x, index + x, weights + 8 * x, n - x);
}

__attribute__((target("avx2"))) void betweenWide(const std::uint32_t* a, const std::uint32_t* b,
                                                 std::uint32_t* out, int weight, int n) {
    const __m256i w = _mm256_set1_epi16(static_cast<short>((weight << 8) | (64 - weight)));
    const __m256i half = _mm256_set1_epi16(32);
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m256i va = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + x));
        const __m256i vb = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + x));
        const __m256i lo = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_maddubs_epi16(_mm256_unpacklo_epi8(va, vb), w), half), 6);
        const __m256i hi = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_maddubs_epi16(_mm256_unpackhi_epi8(va, vb), w), half), 6);
        // Unpacking and packing both keep to their lanes, so the pixels come out in order with no
        // permute as in acrossWide.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_packus_epi16(lo, hi));
    }
    if (x < n) between(a + x, b + x, out + x, weight, n - x);
}
#endif

}  // namespace

FrameSize frameSizeFor(int windowWidth, int windowHeight, engine::Size design) {
    // At least 1, since the clamp below needs an upper bound no smaller than its lower one. A 2000
    // x 500 window with a 1024 x 768 design gives a 1024 x 500 frame.
    const int dw = std::max(1, static_cast<int>(std::lround(design.width)));
    const int dh = std::max(1, static_cast<int>(std::lround(design.height)));
    return FrameSize{std::clamp(windowWidth, 1, dw), std::clamp(windowHeight, 1, dh)};
}

// The list also comes back empty when no input box covers a pixel of the frame.
std::vector<PixelBox> mergeDamage(const std::vector<engine::Rect>& boxes, int w, int h) {
    std::vector<PixelBox> out;
    for (const engine::Rect& r : boxes) {
        if (r.empty()) continue;
        // Rounded outwards so that partly covered pixels are drawn too: 10.2 to 20.1 becomes 10 to
        // 21.
        PixelBox b{static_cast<int>(std::max(0.0, std::floor(double(r.minX())))),
                   static_cast<int>(std::max(0.0, std::floor(double(r.minY())))),
                   static_cast<int>(std::min(double(w), std::ceil(double(r.maxX())))),
                   static_cast<int>(std::min(double(h), std::ceil(double(r.maxY()))))};
        if (!b.empty()) out.push_back(b);
    }
    // Each box is a changed node's (two for one that moved); a crowd of them goes as one.
    if (out.size() > 64) {
        // The search below compares all pairs again after each merge, which grows with about the
        // cube of the count.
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
                // Pixels of the union that neither box covers; the overlap is added back because
                // both areas counted it. Two 10 x 10 boxes side by side with a gap of 5 give 250 -
                // 200 = 50, well under kBoxCost, so they merge.
                const long added =
                    unite(out[i], out[j]).area() - out[i].area() - out[j].area() + overlap(out[i], out[j]);
                if (!found || added < best) best = added, bi = i, bj = j, found = true;
            }
        // Both conditions must hold to stop: with more than kMaxBoxes left, even a costly merge is
        // made.
        if (best > kBoxCost && out.size() <= kMaxBoxes) break;
        out[bi] = unite(out[bi], out[bj]);
        // bj is greater than bi, so erasing it leaves the united box in its place.
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(bj));
    }
    long area = 0;
    // Pixels shared by two boxes count twice here. In a 100 x 100 frame a total of 6000 clears the
    // list.
    for (const PixelBox& b : out) area += b.area();
    if (double(area) >= kWholeShare * double(w) * double(h)) out.clear();
    return out;
}

// The box grows by one frame pixel on each side before scaling and is then cut to the window. At
// twice the size, columns 10 to 20 become 18 to 42.
PixelBox stretchedBox(const PixelBox& b, int fw, int fh, int ww, int wh) {
    const double sx = double(ww) / fw, sy = double(wh) / fh;
    PixelBox s{static_cast<int>(std::floor((b.x0 - 1) * sx)), static_cast<int>(std::floor((b.y0 - 1) * sy)),
               static_cast<int>(std::ceil((b.x1 + 1) * sx)), static_cast<int>(std::ceil((b.y1 + 1) * sy))};
    return {std::max(s.x0, 0), std::max(s.y0, 0), std::min(s.x1, ww), std::min(s.y1, wh)};
}

FrameStretcher::FrameStretcher(int fw, int fh, int ww, int wh) : fw_(fw), fh_(fh), ww_(ww), wh_(wh) {
#ifdef ABC_STRETCH_SSSE3
    // Each blend reads two neighbouring pixels, so both frame sides need at least 2. When this is
    // false the tables stay empty, and stretch must not reach them.
    fast_ = fw >= 2 && fh >= 2 && ww >= fw && wh >= fh && __builtin_cpu_supports("ssse3");
    wide_ = fast_ && __builtin_cpu_supports("avx2");
#else
    fast_ = false;
#endif
    if (!fast_) return;
    // Window pixel centre -> frame coordinates; beyond the first and last frame pixel centres
    // the edge pixel is held.
    auto taps = [](int from, int to) {
        std::vector<Tap> t(static_cast<std::size_t>(to));
        for (int x = 0; x < to; ++x) {
            // Stretching 2 pixels to 4 gives u = 0, 0.25, 0.75 and 1.25; the first was -0.25
            // before it was held at 0.
            const double u = std::max(0.0, (x + 0.5) * from / to - 0.5);
            int i = static_cast<int>(u);
            double f = u - i;
            // At the last frame pixel the pair steps back by one and its second pixel takes the
            // full weight, so index + 1 stays inside the frame. In the 2 to 4 case the weights are
            // 0, 16, 48 and 64, all with index 0.
            if (i >= from - 1) i = from - 2, f = 1;
            t[std::size_t(x)] = Tap{i, static_cast<int>(std::lround(f * 64))};
        }
        return t;
    };
    const std::vector<Tap> across = taps(fw, ww);
    down_ = taps(fh, wh);
    columns_.resize(std::size_t(ww));
    weights_.resize(std::size_t(ww) * 8);
    for (int x = 0; x < ww; ++x) {
        const Tap t = across[std::size_t(x)];
        columns_[std::size_t(x)] = t.index;
        // The same pair is repeated for the four channels so that the passes can load a pixel's
        // eight weights directly.
        for (int c = 0; c < 4; ++c) {
            weights_[std::size_t(x) * 8 + 2 * c] = static_cast<std::int8_t>(64 - t.weight);
            weights_[std::size_t(x) * 8 + 2 * c + 1] = static_cast<std::int8_t>(t.weight);
        }
    }
    rowA_.resize(std::size_t(ww));
    rowB_.resize(std::size_t(ww));
}

void FrameStretcher::stretch(const engine::Texture& from, const engine::Texture& to, const PixelBox* within) {
    // Finishes cairo's pending drawing before the pixels are read straight from memory.
    cairo_surface_flush(from.surface());
    // The tables fit only the sizes given to the constructor; textures of other sizes take the
    // cairo path.
    const bool sizes = from.width() == fw_ && from.height() == fh_ && to.width() == ww_ && to.height() == wh_;
    if (!fast_ || !sizes) {
        stretchWithPixman(from, to, within);
        cairo_surface_flush(to.surface());
        return;
    }
#ifdef ABC_STRETCH_SSSE3
    // The box isn't clipped here, so it must lie inside the window, as one from stretchedBox does.
    const PixelBox b = within ? *within : PixelBox{0, 0, ww_, wh_};
    const auto* src = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(from.surface()));
    auto* dst = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(to.surface()));
    // Cairo's stride is in bytes and may include padding; divided by 4 it counts 32-bit pixels.
    const int ss = cairo_image_surface_get_stride(from.surface()) / 4;
    const int ds = cairo_image_surface_get_stride(to.surface()) / 4;
    const int* index = columns_.data() + b.x0;
    const int n = b.x1 - b.x0;
    // The two frame rows stretched across last, kept while window rows fall between them.
    std::uint32_t* upper = rowA_.data();
    std::uint32_t* lower = rowB_.data();
    // Nothing is kept from an earlier call, since the frame's content or the box's columns may
    // have changed.
    int upperRow = -1, lowerRow = -1;
    const auto acrossRow = wide_ ? acrossWide : across;
    const auto blendRows = wide_ ? betweenWide : between;
    for (int y = b.y0; y < b.y1 && n > 0; ++y) {
        const Tap t = down_[std::size_t(y)];
        if (upperRow != t.index) {
            // Moving down one frame row, the old lower row becomes the upper one. Going from rows
            // 3 and 4 to 4 and 5, only row 5 is stretched; the swapped buffer is marked unknown
            // because it still holds row 3.
            if (lowerRow == t.index) {
                std::swap(upper, lower);
                lowerRow = -1;
            } else {
                acrossRow(src + std::ptrdiff_t(t.index) * ss, upper, index, weights_.data() + 8 * b.x0, n);
            }
            upperRow = t.index;
        }
        if (lowerRow != t.index + 1) {
            acrossRow(src + std::ptrdiff_t(t.index + 1) * ss, lower, index, weights_.data() + 8 * b.x0, n);
            lowerRow = t.index + 1;
        }
        blendRows(upper, lower, dst + std::ptrdiff_t(y) * ds + b.x0, t.weight, n);
    }
    // Tells cairo that these pixels were changed behind its back, so it doesn't use stale copies.
    cairo_surface_mark_dirty_rectangle(to.surface(), b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
#endif
}

void stretchFrame(const engine::Texture& from, const engine::Texture& to) {
    // The tables are built for this one call; keeping a FrameStretcher saves that work when the
    // sizes repeat.
    FrameStretcher(from.width(), from.height(), to.width(), to.height()).stretch(from, to);
}

}  // namespace hosts
