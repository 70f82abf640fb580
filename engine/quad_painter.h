// Draws many small transformed, tinted pictures straight into a canvas's pixels (particles,
// skeleton parts). A cairo paint costs tens of microseconds each; this costs about the pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/canvas.h"

namespace engine {

// Multipliers of a picture's premultiplied channels: colour times alpha, each in [0, 1].
struct Tint {
    float r = 1, g = 1, b = 1, a = 1;
};

// A picture (or a rectangle of one) made ready for the painter: a transparent one-pixel border,
// so sampling needs no bounds checks, and successive halvings, so small drawings do not alias.
class QuadImage {
  public:
    // src in image pixels, y down.
    QuadImage(const Texture& tex, const Rect& src);
    // Shared, made once per picture, rectangle and picture version.
    static std::shared_ptr<const QuadImage> of(const TexturePtr& tex, const Rect& src);
    int width() const { return levels_.empty() ? 0 : levels_[0].w; }
    int height() const { return levels_.empty() ? 0 : levels_[0].h; }

    struct Level {
        std::vector<std::uint32_t> px;  // (w + 2) x (h + 2), border included
        int w = 0, h = 0;
    };
    const std::vector<Level>& levels() const { return levels_; }

  private:
    std::vector<Level> levels_;
};

class QuadPainter {
  public:
    // Flushes the canvas's target; every draw writes into it directly.
    explicit QuadPainter(Canvas& canvas);
    // Hands the touched pixels back to cairo and to the canvas's dirty box.
    ~QuadPainter();
    QuadPainter(const QuadPainter&) = delete;
    QuadPainter& operator=(const QuadPainter&) = delete;

    // Draws the picture through toDevice: its pixels (origin at its top left, y down) into
    // surface pixels. Bilinear, with soft edges, times the canvas's current opacity.
    void draw(const QuadImage& image, const Affine& toDevice, Tint tint, BlendMode mode);

  private:
    Canvas& canvas_;
    std::uint32_t* pixels_ = nullptr;
    int stride_ = 0, width_ = 0, height_ = 0;
    int x0_, y0_, x1_, y1_;  // touched box
};

}  // namespace engine
