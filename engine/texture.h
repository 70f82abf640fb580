// Pictures in memory: premultiplied 32-bit cairo image surfaces, the texture cache and the
// placeholder pictures that stand in for missing assets.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/types.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// The largest picture side read from a file or a particle file, and of a placeholder: a PNG
// of a few kilobytes can claim gigabytes, so larger ones are refused from their header,
// before any decoding. No picture of the game comes near it.
inline constexpr int kMaxTextureSide = 4096;

// Width and height from the header of a PNG (its first 24 bytes); false when the bytes do not
// start one.
bool pngHeaderSize(const unsigned char* bytes, std::size_t size, long& width, long& height);

class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Takes ownership of the surface (must be CAIRO_FORMAT_ARGB32).
    Texture(cairo_surface_t* surface, std::string name, bool placeholder = false);
    // A picture of width x height whose pixels paint() makes (an ARGB32 surface of that size)
    // when something first needs them: a picture that is never drawn costs no pixels.
    Texture(int width, int height, std::function<cairo_surface_t*()> paint, std::string name,
            bool placeholder = false);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Transparent picture of the given pixel size.
    static std::shared_ptr<Texture> createEmpty(int width, int height, std::string name = {});
    // nullptr when the file is missing, not a PNG, or larger than kMaxTextureSide a side.
    static std::shared_ptr<Texture> loadPng(const std::string& path);

    cairo_surface_t* surface() const {
        if (paint_) paintNow();
        return surface_;
    }
    // False while the pixels of a picture painted when first needed are not made yet.
    bool hasPixels() const { return !paint_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return Size(float(width_), float(height_)); }
    const std::string& name() const { return name_; }
    bool isPlaceholder() const { return placeholder_; }
    // Premultiplied ARGB of one pixel, (0, 0) at the top left of the image.
    Color4B pixel(int x, int y) const;
    // compression: the deflate level, 0 (none) to 9 (smallest); -1 the library's default.
    // enlargement: each pixel written as a block of that many pixels a side, as a picture that is
    // not smooth is enlarged; an enlarged picture may be at most kMaxTextureSide a side.
    bool savePng(const std::string& path, int compression = -1, int enlargement = 1) const;
    // Bumped whenever the pixels change (render textures).
    unsigned version() const { return version_; }
    void touch() { ++version_; }
    // A picture that is not smooth is scaled by repeating its pixels, never blended between
    // them: a screen enlarged for print keeps its pixels as they were.
    bool isSmooth() const { return smooth_; }
    void setSmooth(bool s) { smooth_ = s; }

private:
    void paintNow() const;

    mutable cairo_surface_t* surface_;
    mutable std::function<cairo_surface_t*()> paint_;
    int width_, height_;
    std::string name_;
    bool placeholder_;
    unsigned version_ = 0;
    bool smooth_ = true;
};
using TexturePtr = std::shared_ptr<Texture>;

// What a placeholder shows: its size, and optionally a colour and a large text.
struct PlaceholderLook {
    Size size{64, 64};
    std::optional<Color4B> color;
    std::string text;
    // Behind the text; "#00000000" for a letter that must let what lies beneath show through.
    std::optional<Color4B> background;
    // Degrees, clockwise like a node's rotation, by which the text is turned about the centre: a
    // mark that must point along a direction the picture is drawn for.
    float turn = 0;
};

// Picture name or printf-style pattern ("B_p1_main%d.png") -> placeholder look, read from
// placeholders.json. In a text, {upper}, {lower} and {digit} stand for the character that the
// pattern's number selects (1 = A or a; digits from 0).
class PlaceholderManifest {
public:
    // Replaces the entries with those of the file; a missing or malformed file is logged
    // and leaves the manifest empty. Returns false on error.
    bool load(const std::string& path);
    void clear();
    void set(const std::string& nameOrPattern, PlaceholderLook look);
    // Exact names first, then patterns (the longest pattern that matches).
    PlaceholderLook lookup(const std::string& name) const;
    Size defaultSize() const { return defaultSize_; }
    void setDefaultSize(Size s) { defaultSize_ = s; }

private:
  std::map<std::string, PlaceholderLook> exact_;
  std::map<std::string, PlaceholderLook> patterns_;
  Size defaultSize_{64, 64};
};

// Draws the labelled placeholder picture for a missing asset.
TexturePtr makePlaceholderTexture(const std::string& name, const PlaceholderLook& look);

// Pictures by asset name; loads from the assets folder, or makes a placeholder (logged once).
class TextureCache {
public:
    static TextureCache& instance();
    TexturePtr add(const std::string& name);
    // nullptr when not cached.
    TexturePtr find(const std::string& name) const;
    void put(const std::string& name, TexturePtr t);
    void remove(const std::string& name);
    // Drops the pictures that nothing but the cache holds.
    void removeUnused();
    void clear();
    PlaceholderManifest& placeholders() { return placeholders_; }

private:
    std::map<std::string, TexturePtr> cache_;
    PlaceholderManifest placeholders_;
};

}  // namespace engine
