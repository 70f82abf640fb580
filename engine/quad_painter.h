// Draws many small transformed, tinted pictures straight into a canvas's pixels (particles,
// skeleton parts). A cairo paint costs tens of microseconds each; this costs about the pixels.
#pragma once

#include <cstdint>

#include "engine/canvas.h"

namespace engine {

// Multipliers of a picture's premultiplied channels: colour times alpha, each in [0, 1].
struct Tint {
    float r = 1, g = 1, b = 1, a = 1;
};

class QuadPainter {
  public:
    // Flushes the canvas's target; every draw writes into it directly.
    explicit QuadPainter(Canvas& canvas);
    // Hands the touched pixels back to cairo and to the canvas's dirty box.
    ~QuadPainter();
    QuadPainter(const QuadPainter&) = delete;
    QuadPainter& operator=(const QuadPainter&) = delete;

    // Draws src (image pixels, y down) through toNode: image pixels of the source rectangle,
    // origin at its top left, into the canvas's current node space. Bilinear, with soft edges.
    void draw(const Texture& tex, const Rect& src, const Affine& toNode, Tint tint, BlendMode mode);
    // The same, with the transform already into surface pixels.
    void drawDevice(const Texture& tex, const Rect& src, const Affine& toDevice, Tint tint, BlendMode mode);

  private:
    Canvas& canvas_;
    std::uint32_t* pixels_ = nullptr;
    int stride_ = 0, width_ = 0, height_ = 0;
    int x0_, y0_, x1_, y1_;  // touched box
    const Texture* lastTexture_ = nullptr;
};

}  // namespace engine
