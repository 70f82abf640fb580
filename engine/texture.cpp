#include "engine/texture.h"

#include <cairo.h>
#include <pango/pangocairo.h>
#include <sys/mman.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/log.h"
#include "engine/platform.h"

namespace engine {

namespace {

// Any cairo image -> ARGB32 (premultiplied); takes ownership of the input.
cairo_surface_t* toArgb32(cairo_surface_t* s) {
    if (!s) return nullptr;
    // cairo reports a missing or damaged file through an error surface and not a null pointer, and
    // that surface must be destroyed as well.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    // Already in the right format: the same surface goes back, still owned by the caller. In the
    // other cases s is destroyed before returning.
    if (cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32) return s;
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_surface(cr, s, 0, 0);
    // SOURCE copies the pixels with their alpha and does not blend them over the target.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(out);
        return nullptr;
    }
    return out;
}

cairo_surface_t* loadPngSurface(const std::string& path) {
    if (path.empty()) return nullptr;
    // The first 24 bytes are read separately so that the size limit is applied before cairo
    // decodes the picture and allocates its pixels.
    unsigned char head[24];
    std::size_t got = 0;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        got = std::fread(head, 1, sizeof head, f);
        std::fclose(f);
    }
    long w = 0, h = 0;
    // A file that cannot be opened leaves got at 0 and, like one that is no PNG, passes this
    // check; cairo then refuses it and toArgb32 returns null.
    if (pngHeaderSize(head, got, w, h) && (w > kMaxTextureSide || h > kMaxTextureSide)) {
        Log::instance().once("picture-too-large:" + path, "assets",
                             format("picture %s is %ldx%ld, larger than %d pixels a side: not loaded",
                                    path.c_str(), w, h, kMaxTextureSide));
        return nullptr;
    }
    return toArgb32(cairo_image_surface_create_from_png(path.c_str()));
}

}  // namespace

// ---------------------------------------------------------------- Texture

bool pngHeaderSize(const unsigned char* b, std::size_t size, long& width, long& height) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature in bytes 0 to 7, chunk length in 8 to 11, the type IHDR in 12 to 15, width in 16
    // to 19, height in 20 to 23: hence the 24 bytes. On false, width and height are left
    // untouched.
    if (size < 24 || std::memcmp(b, signature, 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0) return false;
    auto word = [&](std::size_t i) {
        // Big-endian: 00 00 01 00 is 256. The bytes are widened to unsigned first, because a top
        // byte of 128 or more shifted by 24 would not fit an int.
        return static_cast<long>(std::uint32_t(b[i]) << 24 | std::uint32_t(b[i + 1]) << 16 |
                                 std::uint32_t(b[i + 2]) << 8 | std::uint32_t(b[i + 3]));
    };
    width = word(16);
    height = word(20);
    return true;
}

// Takes over the surface, which the destructor releases. A null surface gives a 0 x 0 texture.
Texture::Texture(cairo_surface_t* surface, std::string name, bool placeholder)
    : surface_(surface),
      width_(surface ? cairo_image_surface_get_width(surface) : 0),
      height_(surface ? cairo_image_surface_get_height(surface) : 0),
      name_(std::move(name)),
      placeholder_(placeholder) {}

// The size is passed in because there is no surface to ask yet; paint must return a surface of
// that size, since pixel() checks its bounds against these numbers.
Texture::Texture(int width, int height, std::function<cairo_surface_t*()> paint, std::string name,
                 bool placeholder)
    : surface_(nullptr),
      paint_(std::move(paint)),
      width_(width),
      height_(height),
      name_(std::move(name)),
      placeholder_(placeholder) {}

void Texture::paintNow() const {
    // Taken out of the member before the call, so the picture is painted once and the captured
    // data is freed on return. A moved-from std::function has no defined content, hence the
    // explicit null. paint_ must be set on entry: calling an empty function throws.
    auto paint = std::move(paint_);
    paint_ = nullptr;
    surface_ = paint();
}

Texture::~Texture() {
    // A texture with a paint function that was never needed has no surface to release.
    if (surface_) cairo_surface_destroy(surface_);
}

namespace {

// Large pictures (the print's render texture holds 48 MB) are given huge pages where the system
// offers them: the first touch of that many small pages costs several times the drawing.
cairo_surface_t* largeEmptySurface(int width, int height) {
#ifdef MADV_HUGEPAGE
    // From 8 MiB up, aligned to 2 MiB. A 2048 x 1024 picture takes 4 bytes a pixel, 8 MiB in all,
    // and qualifies; 1024 x 1024 takes 4 MiB and does not.
    constexpr std::size_t kLarge = 8u << 20, kHuge = 2u << 20;
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    // cairo returns -1 as the stride for a width it cannot handle. Null from this function means
    // no more than that createEmpty should let cairo allocate.
    if (stride <= 0 || bytes < kLarge) return nullptr;
    void* data = nullptr;
    if (posix_memalign(&data, kHuge, bytes) != 0) return nullptr;
    // Has to precede the memset, which is the first touch and so decides the page size. It is only
    // advice, so the result is not checked.
    madvise(data, bytes, MADV_HUGEPAGE);
    // posix_memalign leaves the memory unset and cairo does not clear data it is given; an empty
    // texture must start transparent.
    std::memset(data, 0, bytes);
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(static_cast<unsigned char*>(data), CAIRO_FORMAT_ARGB32, width, height, stride);
    // cairo identifies user data by the address of the key, hence the static. Once attached, the
    // block is freed along with the surface.
    static cairo_user_data_key_t kOwnedData;
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(s, &kOwnedData, data, std::free) != CAIRO_STATUS_SUCCESS) {
        // Here free was not attached, so the block is released by hand, after the surface that
        // refers to it.
        cairo_surface_destroy(s);
        std::free(data);
        return nullptr;
    }
    return s;
#else
    (void)width, (void)height;
    return nullptr;
#endif
}

}  // namespace

std::shared_ptr<Texture> Texture::createEmpty(int width, int height, std::string name) {
    // Negative sizes become 0, which cairo accepts; a negative one would give an error surface.
    width = std::max(width, 0), height = std::max(height, 0);
    cairo_surface_t* s = largeEmptySurface(width, height);
    if (!s) s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    return std::make_shared<Texture>(s, std::move(name));
}

// Gives null on failure, without a placeholder and without touching the cache.
std::shared_ptr<Texture> Texture::loadPng(const std::string& path) {
    cairo_surface_t* s = loadPngSurface(path);
    if (!s) return nullptr;
    return std::make_shared<Texture>(s, path);
}

Color4B Texture::pixel(int x, int y) const {
    // Bounds come first, so a point outside returns an empty colour without asking for the
    // surface. surface() is called before the code below uses surface_ directly.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || !surface()) return {};
    // cairo requires a flush before its pixel memory is read directly, so that pending drawing is
    // in it.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    std::uint32_t v;
    // A pixel is one 32-bit word in the machine's byte order with alpha on top, so shifting the
    // word works on either order. The colours stay premultiplied: half-clear full red is
    // 0x80800000 and returns 128, 0, 0, 128.
    std::memcpy(&v, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, 4);
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 24)};
}

namespace {

void putBE32(std::vector<unsigned char>& out, std::uint32_t v) {
    out.push_back(static_cast<unsigned char>(v >> 24));
    out.push_back(static_cast<unsigned char>(v >> 16));
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}

bool writeChunk(std::FILE* f, const char type[4], const unsigned char* data, std::size_t n) {
    std::vector<unsigned char> head;
    // A chunk is length, type, data and CRC. The length counts the data alone, while the CRC
    // covers the type and the data.
    putBE32(head, static_cast<std::uint32_t>(n));
    head.insert(head.end(), type, type + 4);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    // IEND has no data and passes null; crc32 answers a null buffer with its start value, which
    // would lose the sum over the type.
    if (n) crc = crc32(crc, data, static_cast<uInt>(n));
    std::vector<unsigned char> tail;
    putBE32(tail, static_cast<std::uint32_t>(crc));
    return std::fwrite(head.data(), 1, head.size(), f) == head.size() &&
           (n == 0 || std::fwrite(data, 1, n, f) == n) && std::fwrite(tail.data(), 1, 4, f) == 4;
}

// Straight RGBA rows from premultiplied ARGB, rounded as cairo's own writer does so that a
// saved picture loads back to the same pixels.
void straightRow(const unsigned char* src, int w, unsigned char* out) {
    for (int x = 0; x < w; ++x) {
        std::uint32_t v;
        std::memcpy(&v, src + x * 4, 4);
        unsigned a = v >> 24, r = (v >> 16) & 255, g = (v >> 8) & 255, b = v & 255;
        // Undoes the premultiplying, with a / 2 added to round to nearest: alpha 128 and red 64
        // give (16320 + 64) / 128 = 128. Opaque pixels need no change, and alpha 0 would divide by
        // zero.
        if (a != 255 && a != 0) {
            r = (r * 255 + a / 2) / a;
            g = (g * 255 + a / 2) / a;
            b = (b * 255 + a / 2) / a;
        } else if (a == 0) {
            r = g = b = 0;
        }
        out[x * 4] = static_cast<unsigned char>(r);
        out[x * 4 + 1] = static_cast<unsigned char>(g);
        out[x * 4 + 2] = static_cast<unsigned char>(b);
        out[x * 4 + 3] = static_cast<unsigned char>(a);
    }
}

// PNG (RGBA, 8 bits) through zlib at the given level; each row after the first is stored as
// its difference from the row above, which makes flat screens nearly free to deflate. With an
// enlargement k, each pixel of the w x h picture is written as a block of k x k.
bool writePng(cairo_surface_t* s, int w, int h, const std::string& path, int level, int k = 1) {
    // The source width is kept because w and h become the output size from here on.
    const int sourceW = w;
    w *= k, h *= k;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite("\x89PNG\r\n\x1a\n", 1, 8, f) == 8;
    std::vector<unsigned char> ihdr;
    putBE32(ihdr, static_cast<std::uint32_t>(w));
    putBE32(ihdr, static_cast<std::uint32_t>(h));
    // 8 bits a channel, colour type 6 (RGBA), the standard compression and filter methods, no
    // interlacing.
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    ok = ok && writeChunk(f, "IHDR", ihdr.data(), ihdr.size());

    // Zeroed, so that deflateEnd below may run even when an earlier failure skipped the init.
    z_stream z{};
    ok = ok && deflateInit2(&z, level, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    // line has one byte more than a row because PNG puts the filter type in front of each row.
    std::vector<unsigned char> prev(rowBytes), cur(rowBytes), line(rowBytes + 1);
    std::vector<unsigned char> buf(1 << 18);
    // Feeds the pending input to zlib and writes each piece of output as an IDAT chunk. A
    // completely filled buffer may mean that more is waiting, so it goes round again; with
    // Z_FINISH it goes on until zlib reports the end of the stream.
    auto pump = [&](int flush) {
        int rc;
        do {
            z.next_out = buf.data();
            z.avail_out = static_cast<uInt>(buf.size());
            rc = deflate(&z, flush);
            if (rc == Z_STREAM_ERROR) return false;
            std::size_t have = buf.size() - z.avail_out;
            if (have && !writeChunk(f, "IDAT", buf.data(), have)) return false;
        } while (z.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
        return true;
    };
    for (int y = 0; ok && y < h; ++y) {
        // With k = 3, output rows 0, 1 and 2 all come from source row 0: the first is converted
        // and widened, the other two repeat it.
        if (y % k == 0) {
            straightRow(data + static_cast<std::ptrdiff_t>(y / k) * stride, sourceW, cur.data());
            // Widened in place from right to left, so that no source pixel is overwritten before
            // it is read. With k = 2, pixel 1 goes to places 3 and 2, then pixel 0 to 1 and 0.
            for (int x = sourceW - 1; k > 1 && x >= 0; --x)
                for (int i = k - 1; i >= 0; --i) std::memcpy(&cur[(x * k + i) * 4], &cur[x * 4], 4);
        } else {
            cur = prev;
        }
        // Filter 0 stores the row as it is, filter 2 (Up) the difference from the row above.
        // Differences wrap modulo 256, so 3 above 5 gives 254 for 3 - 5, and a repeated row
        // becomes all zeros.
        line[0] = y == 0 ? 0 : 2;
        for (std::size_t i = 0; i < rowBytes; ++i)
            line[i + 1] = y == 0 ? cur[i] : static_cast<unsigned char>(cur[i] - prev[i]);
        z.next_in = line.data();
        z.avail_in = static_cast<uInt>(line.size());
        ok = pump(Z_NO_FLUSH);
        // prev now holds the row just written; the older one left in cur is fully overwritten in
        // the next round.
        std::swap(prev, cur);
    }
    ok = ok && pump(Z_FINISH);
    deflateEnd(&z);
    ok = ok && writeChunk(f, "IEND", nullptr, 0);
    // Closes the file whatever happened before, and a write error that shows up only at closing
    // still makes the result false.
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

}  // namespace

bool Texture::savePng(const std::string& path, int compression, int enlargement) const {
    if (width_ <= 0 || height_ <= 0 || enlargement < 1 || !surface()) return false;
    // The products are taken as long before comparing with the limit. Without enlargement the
    // picture is written at its own size and this limit is not applied.
    if (enlargement > 1 &&
        (long(width_) * enlargement > kMaxTextureSide || long(height_) * enlargement > kMaxTextureSide))
        return false;
    cairo_surface_flush(surface_);
    // -1 is zlib's default level, 0 stores without compressing, 9 compresses hardest; values
    // outside are pulled to the nearest end.
    return writePng(surface_, width_, height_, path, std::clamp(compression, -1, 9), enlargement);
}

// ---------------------------------------------------------------- placeholder manifest

namespace {

bool isPattern(const std::string& s) {
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        // "letter_%02d.png" is a pattern; "100%.png" is not, since no d follows the percent sign.
        if (s[i] != '%') continue;
        std::size_t j = i + 1;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
        if (j < s.size() && s[j] == 'd') return true;
    }
    return false;
}

// printf-style match: each %d (or %02d) takes a run of digits; %% is a literal percent.
// The value of the first number goes to *first. Positions that failed once are remembered:
// "%d%d%d..." would otherwise try every split of a digit run, without end for a long name.
class PatternMatch {
  public:
    // One flag for each pair of pattern position and name position, both counted up to and
    // including the terminator. The strings are not copied, so they must outlive the matcher.
    PatternMatch(const char* pattern, const char* name)
        : p0_(pattern), s0_(name), names_(std::strlen(name) + 1),
          failed_((std::strlen(pattern) + 1) * names_, false) {}
    bool run(long* first) { return from(p0_, s0_, first); }

  private:
    bool from(const char* p, const char* s, long* first) {
        // Row by pattern position, column by name position: for a name of 7 characters names_ is
        // 8, so pattern offset 2 and name offset 3 give 19.
        const std::size_t at = static_cast<std::size_t>(p - p0_) * names_ + static_cast<std::size_t>(s - s0_);
        if (failed_[at]) return false;
        // step() walks plain text by itself and comes back to from() after each number, which is
        // where the choices lie. Only failures are stored, since the first success ends the
        // search.
        if (step(p, s, first)) return true;
        failed_[at] = true;
        return false;
    }
    bool step(const char* p, const char* s, long* first) {
        while (*p) {
            // Tested before the number case, so that the second percent sign is not read as the
            // start of a %d.
            if (p[0] == '%' && p[1] == '%') {
                if (*s != '%') return false;
                p += 2;
                ++s;
                continue;
            }
            if (*p == '%') {
                const char* q = p + 1;
                while (std::isdigit(static_cast<unsigned char>(*q))) ++q;
                // A percent sign that starts no %d falls through and is compared as an ordinary
                // character.
                if (*q == 'd') {
                    std::size_t run = 0;
                    while (std::isdigit(static_cast<unsigned char>(s[run]))) ++run;
                    // Longest run first; shorter ones when the rest needs digits too.
                    for (std::size_t n = run; n >= 1; --n) {
                        // "%d5" against "125": all three digits leave nothing for the 5, two
                        // digits leave "5", which matches, so *first becomes 12. Later numbers get
                        // a null pointer, so only the first one is reported.
                        if (from(q + 1, s + n, nullptr)) {
                            if (first) *first = std::strtol(std::string(s, n).c_str(), nullptr, 10);
                            return true;
                        }
                    }
                    // Also reached when there is no digit at all: a %d needs at least one.
                    return false;
                }
            }
            if (*p != *s) return false;
            ++p;
            ++s;
        }
        // The pattern is used up; the name must be too, so a matching beginning is not enough.
        return *s == 0;
    }

    const char* p0_;
    const char* s0_;
    std::size_t names_;
    std::vector<bool> failed_;
};

bool matchPattern(const char* p, const char* s, long* first) {
    return PatternMatch(p, s).run(first);
}

std::string selectedText(const std::string& text, long n) {
    // Letters count from 1 and digits from 0: 1 gives A, 26 gives Z, 0 gives the digit 0. Numbers
    // outside the range are written out, so 27 stays "27" for a letter and 10 stays "10" for a
    // digit.
    auto pick = [&](char base, int count) {
        if (n >= (base == '0' ? 0 : 1) && n < count + (base == '0' ? 0 : 1))
            return std::string(1, static_cast<char>(base + n - (base == '0' ? 0 : 1)));
        return std::to_string(n);
    };
    std::string out = text;
    const std::pair<const char*, std::string> keys[] = {
        {"{upper}", pick('A', 26)}, {"{lower}", pick('a', 26)}, {"{digit}", pick('0', 10)}};
    for (const auto& [key, value] : keys) {
        // The search resumes behind the inserted value, so inserted text is not scanned again for
        // the same key.
        for (std::size_t at = out.find(key); at != std::string::npos; at = out.find(key, at + value.size()))
            out.replace(at, std::strlen(key), value);
    }
    return out;
}

bool parseSize(const nlohmann::json& j, Size& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    float w = j[0].get<float>(), h = j[1].get<float>();
    // Written as !(w > 0) so that NaN is refused along with zero and negative sizes. out is set
    // only when both numbers pass.
    if (!(w > 0) || !(h > 0) || w > 8192 || h > 8192) return false;
    out = Size(w, h);
    return true;
}

bool parseColor(const nlohmann::json& j, Color4B& out) {
    if (!j.is_string()) return false;
    std::string s = j.get<std::string>();
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    // All characters are checked before std::stoi, which would throw on a pair without digits and
    // accept signs or spaces. "#ff000080" gives 255, 0, 0, 128; without the last pair alpha is
    // 255.
    for (std::size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    auto byte = [&](std::size_t i) {
        return static_cast<std::uint8_t>(std::stoi(s.substr(i, 2), nullptr, 16));
    };
    out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : std::uint8_t(255)};
    return true;
}

// A bare array such as [64, 32] is short for a look with only a size. Fields that are absent keep
// what the caller put in out, and after false out may be partly filled, so the caller must drop
// it.
bool parseLook(const nlohmann::json& j, PlaceholderLook& out) {
    if (j.is_array()) return parseSize(j, out.size);
    if (!j.is_object()) return false;
    if (j.contains("size") && !parseSize(j["size"], out.size)) return false;
    if (j.contains("color")) {
        Color4B c;
        if (!parseColor(j["color"], c)) return false;
        out.color = c;
    }
    if (j.contains("background")) {
        Color4B c;
        if (!parseColor(j["background"], c)) return false;
        out.background = c;
    }
    if (j.contains("text")) {
        if (!j["text"].is_string()) return false;
        out.text = j["text"].get<std::string>();
    }
    if (j.contains("turn")) {
        if (!j["turn"].is_number()) return false;
        float turn = j["turn"].get<float>();
        if (!std::isfinite(turn)) return false;
        out.turn = turn;
    }
    return true;
}

}  // namespace

bool PlaceholderManifest::load(const std::string& path) {
    // Clearing first means that a missing or malformed file leaves no entries and the 64 x 64
    // size, not the contents of an earlier load.
    clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::instance().write("assets", "placeholder manifest " + path + " not found");
        return false;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    // The false turns exceptions off; a syntax error comes back as a discarded value, tested
    // below.
    nlohmann::json doc = nlohmann::json::parse(buf.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::instance().write("assets", "placeholder manifest " + path + " is malformed, ignored");
        return false;
    }
    bool ok = true;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        PlaceholderLook look;
        look.size = defaultSize_;
        // Only the size of this entry is used; its colours and text are dropped. If it is
        // malformed, defaultSize_ keeps its value, because look is a copy.
        if (it.key() == "_default") {
            if (parseLook(it.value(), look)) {
                defaultSize_ = look.size;
                continue;
            }
        } else if (parseLook(it.value(), look)) {
            set(it.key(), std::move(look));
            continue;
        }
        // A bad entry is logged and skipped while the rest still load, so false can also mean that
        // the manifest was partly read.
        Log::instance().write("assets", "placeholder manifest " + path + ": bad entry \"" + it.key() + "\"");
        ok = false;
    }
    return ok;
}

void PlaceholderManifest::clear() {
    exact_.clear();
    patterns_.clear();
    defaultSize_ = Size(64, 64);
}

void PlaceholderManifest::set(const std::string& nameOrPattern, PlaceholderLook look) {
    (isPattern(nameOrPattern) ? patterns_ : exact_)[nameOrPattern] = std::move(look);
}

PlaceholderLook PlaceholderManifest::lookup(const std::string& name) const {
    // An exact name beats every pattern, and its text is returned as written, with no {upper},
    // {lower} or {digit} replaced.
    if (auto it = exact_.find(name); it != exact_.end()) return it->second;
    const PlaceholderLook* best = nullptr;
    std::size_t bestLength = 0;
    long bestNumber = 0;
    for (const auto& [pattern, look] : patterns_) {
        long number = 0;
        // The longest matching pattern wins: for "a_12.png", "a_1%d.png" beats "a_%d.png", and the
        // number is then 2, not 12. The length is compared first, which saves matching shorter
        // patterns; at equal length the one met first stays.
        if (pattern.size() >= bestLength && matchPattern(pattern.c_str(), name.c_str(), &number)) {
            if (best && pattern.size() == bestLength) continue;
            best = &look;
            bestLength = pattern.size();
            bestNumber = number;
        }
    }
    if (!best) return PlaceholderLook{defaultSize_, std::nullopt, {}};
    // A copy, because the text is filled in for this one name while the stored look keeps its keys
    // for the next.
    PlaceholderLook out = *best;
    out.text = selectedText(out.text, bestNumber);
    return out;
}

// ---------------------------------------------------------------- placeholder pictures

namespace {

void setColor(cairo_t* cr, Color4B c, double darken = 1.0) {
    // darken scales the colour only; alpha stays as given.
    cairo_set_source_rgba(cr, c.r / 255.0 * darken, c.g / 255.0 * darken, c.b / 255.0 * darken, c.a / 255.0);
}

// Draws text centred in the box, scaled down until it fits.
void drawCentredText(cairo_t* cr, const std::string& text, double w, double h, double size, bool bold) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* fd = pango_font_description_from_string(bold ? "Sans Bold" : "Sans");
    pango_font_description_set_absolute_size(fd, std::max(1.0, size) * PANGO_SCALE);
    pango_layout_set_font_description(layout, fd);
    pango_layout_set_text(layout, text.c_str(), -1);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    // Centre the ink, not the logical box: a lone capital's logical box is far wider than it.
    PangoRectangle box = ink.width > 0 && ink.height > 0 ? ink : logical;
    double fit = 1.0;
    // Never enlarged, and at most 90% of the box on either side: text 200 wide in a box 100 wide
    // is scaled by 90 / 200 = 0.45.
    if (box.width > 0 && box.height > 0) fit = std::min({1.0, w * 0.9 / box.width, h * 0.9 / box.height});
    cairo_save(cr);
    // cairo applies these to the text in reverse order: the box's corner moves to the origin, the
    // text is scaled there, and the result is moved to the middle.
    cairo_translate(cr, (w - box.width * fit) / 2, (h - box.height * fit) / 2);
    cairo_scale(cr, fit, fit);
    cairo_translate(cr, -box.x, -box.y);
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    pango_font_description_free(fd);
    g_object_unref(layout);
}

cairo_surface_t* paintPlaceholder(const std::string& name, const PlaceholderLook& look, int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    const Color4B neutral{214, 214, 208, 255};
    const bool hasText = !look.text.empty();
    Color4B ink = look.color.value_or(Color4B{90, 90, 90, 255});
    // The look's colour means ink when there is text and fill when there is none. Without a
    // background, text gets a light fill, and a look with neither text nor colour gets the neutral
    // grey.
    Color4B fill = look.background.value_or(hasText ? Color4B{246, 246, 242, 255} : look.color.value_or(neutral));

    // A clear look without text stays clear: a hit box or a frame's opening must not show a name.
    if (!hasText && fill.a == 0) {
        // A new ARGB32 surface is already fully transparent, so there is nothing to paint.
        cairo_destroy(cr);
        cairo_surface_flush(s);
        return s;
    }
    setColor(cr, fill);
    cairo_paint(cr);
    setColor(cr, hasText ? ink : fill, 0.6);
    cairo_set_line_width(cr, 2);
    // The line is 2 wide and centred on its path, so a path 1 pixel inside covers the outer 2
    // pixels. The max() keeps tiny pictures from getting a negative width, here and in the clip
    // below.
    cairo_rectangle(cr, 1, 1, std::max(0, w - 2), std::max(0, h - 2));
    cairo_stroke(cr);

    // The name, small, clipped to the inside of the border.
    cairo_save(cr);
    cairo_rectangle(cr, 2, 2, std::max(0, w - 4), std::max(0, h - 4));
    cairo_clip(cr);
    {
        PangoLayout* layout = pango_cairo_create_layout(cr);
        PangoFontDescription* fd = pango_font_description_from_string("Sans");
        pango_font_description_set_absolute_size(fd, 10 * PANGO_SCALE);
        pango_layout_set_font_description(layout, fd);
        // Pango takes a negative width as no width at all, so narrow pictures get at least 1
        // pixel. Wrapping at any character lets a long file name without spaces still break.
        pango_layout_set_width(layout, std::max(1, w - 6) * PANGO_SCALE);
        pango_layout_set_wrap(layout, PANGO_WRAP_CHAR);
        pango_layout_set_text(layout, name.c_str(), -1);
        cairo_set_source_rgba(cr, 0.2, 0.2, 0.2, 0.85);
        cairo_move_to(cr, 3, 3);
        pango_cairo_show_layout(cr, layout);
        pango_font_description_free(fd);
        g_object_unref(layout);
    }
    if (hasText) {
        setColor(cr, ink);
        if (look.turn != 0) {
            // Turns about the middle of the picture: the centre moves to the origin, the turn is
            // applied in radians, and the centre moves back. With y pointing down, a positive turn
            // is clockwise.
            cairo_translate(cr, w / 2.0, h / 2.0);
            cairo_rotate(cr, look.turn * M_PI / 180.0);
            cairo_translate(cr, -w / 2.0, -h / 2.0);
        }
        // Starts at three quarters of the height and shrinks to fit the box. The clip set for the
        // name still holds, so the text stays inside the border.
        drawCentredText(cr, look.text, w, h, h * 0.75, true);
    }
    cairo_restore(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

}  // namespace

// Painted when first drawn: a scene keeps many pictures parked off screen (every letter of a
// row), and a missing one would otherwise cost its full size in pixels.
TexturePtr makePlaceholderTexture(const std::string& name, const PlaceholderLook& look) {
    // Rounded, then kept between 1 and the largest side: a size of 0.3 rounds to 0 and becomes 1.
    int w = std::clamp(static_cast<int>(std::lround(look.size.width)), 1, kMaxTextureSide);
    int h = std::clamp(static_cast<int>(std::lround(look.size.height)), 1, kMaxTextureSide);
    // The function captures copies, because it runs later, when the caller's name and look may be
    // gone.
    return std::make_shared<Texture>(
        w, h, [name, look, w, h] { return paintPlaceholder(name, look, w, h); }, name, true);
}

// ---------------------------------------------------------------- texture cache

namespace {

// Canonical, so that one file named two ways (relative, absolute) is not read again.
std::string manifestPath() {
    // The current assets folder comes first; the folder fixed at build time serves when it has no
    // manifest.
    std::string own = Files::instance().assetsDir() + "/placeholders.json";
    if (!Files::exists(own)) own = std::string(ABC_ASSETS_DIR) + "/placeholders.json";
    std::error_code ec;
    std::string canonical = std::filesystem::weakly_canonical(own, ec).string();
    // If the path cannot be resolved, the plain one still serves for loading.
    return ec ? own : canonical;
}

// The manifest file the cache read last; re-read when the assets folder changes.
std::string& loadedManifest() {
    static std::string path;
    return path;
}

}  // namespace

TextureCache& TextureCache::instance() {
    static TextureCache* cache = [] {
        // Allocated and not deleted, so the cache stays usable while other static objects are
        // destroyed at exit. The manifest is read once, on first use.
        auto* c = new TextureCache;
        loadedManifest() = manifestPath();
        c->placeholders_.load(loadedManifest());
        return c;
    }();
    return *cache;
}

TexturePtr TextureCache::add(const std::string& name) {
    // Placeholders are stored here as well, so a picture file that appears later is not picked up
    // until its entry is removed.
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    std::string path = Files::instance().assetPath(name);
    if (cairo_surface_t* s = loadPngSurface(path)) {
        auto tex = std::make_shared<Texture>(s, name);
        cache_[name] = tex;
        return tex;
    }
    // Checked only when a picture is missing, the one case that needs the manifest. load() clears
    // the old entries first, while placeholders already in the cache keep their earlier look.
    if (std::string m = manifestPath(); m != loadedManifest()) {
        loadedManifest() = m;
        placeholders_.load(m);
    }
    Log::instance().once("missing-picture:" + name, "assets", "missing picture " + name);
    auto tex = makePlaceholderTexture(name, placeholders_.lookup(name));
    cache_[name] = tex;
    return tex;
}

TexturePtr TextureCache::find(const std::string& name) const {
    auto it = cache_.find(name);
    // Only looks: unlike add(), it neither loads a file nor makes a placeholder.
    return it == cache_.end() ? nullptr : it->second;
}

void TextureCache::put(const std::string& name, TexturePtr t) {
    // Replaces an entry of the same name; whoever holds the old texture keeps it.
    cache_[name] = std::move(t);
}

void TextureCache::remove(const std::string& name) {
    cache_.erase(name);
}

void TextureCache::removeUnused() {
    // A count of 1 means that the cache is the only holder, so dropping the entry frees the
    // picture.
    std::erase_if(cache_, [](const auto& e) { return e.second.use_count() == 1; });
}

void TextureCache::clear() {
    // Textures still held elsewhere live on, but the next add() of such a name makes a second,
    // separate one.
    cache_.clear();
}

}  // namespace engine
