// The window's frame: the picture the scene is drawn into, of a bounded size, redrawn where it
// changed and stretched to the window when it is presented.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/texture.h"
#include "engine/types.h"

namespace hosts {

// The window's size capped at the design size on each axis. The pictures are made for the
// design space, so a larger frame adds cost and no detail; a smaller window draws at its own
// size and needs no stretch.
struct FrameSize {
    int width = 1, height = 1;
    bool operator==(const FrameSize&) const = default;
};
FrameSize frameSizeFor(int windowWidth, int windowHeight, engine::Size design);

// A pixel box [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long area() const { return empty() ? 0 : long(x1 - x0) * (y1 - y0); }
    bool operator==(const PixelBox&) const = default;
};

// The boxes to draw again in a frame of w x h pixels: whole pixels inside the frame, boxes
// merged while a merge adds few pixels (or while there are too many), and nothing (meaning the
// whole frame) once they cover most of it, where one whole pass costs less.
std::vector<PixelBox> mergeDamage(const std::vector<engine::Rect>& boxes, int w, int h);

// The window pixels that a box of the frame's pixels reaches when the frame (fw x fh) is
// stretched over the window (ww x wh): bilinear, so a pixel reaches one beyond its own.
PixelBox stretchedBox(const PixelBox& frameBox, int fw, int fh, int ww, int wh);

// Stretches a frame of fw x fh pixels over a window picture of ww x wh (no smaller), bilinear,
// with the edge pixels held beyond the border. Where the processor has SSSE3 it runs in two
// passes (across each frame row needed, then between two rows) with 6-bit weights, a third
// faster than pixman's one pass, and wider steps again where it has AVX2; elsewhere it is
// pixman's.
class FrameStretcher {
  public:
    FrameStretcher(int fw, int fh, int ww, int wh);
    // Only inside `within` (window pixels) when it is given.
    void stretch(const engine::Texture& from, const engine::Texture& to, const PixelBox* within = nullptr);

  private:
    struct Tap {
        int index;   // the first of the two frame pixels blended
        int weight;  // of the second, out of 64
    };
    int fw_, fh_, ww_, wh_;
    bool fast_;
    bool wide_ = false;  // AVX2 as well
    std::vector<Tap> down_;
    std::vector<int> columns_;          // per window column: the first frame pixel blended
    std::vector<std::int8_t> weights_;  // per window column: the two weights, for each channel
    std::vector<std::uint32_t> rowA_, rowB_;
};

// One stretch of the whole of `from` over the whole of `to`.
void stretchFrame(const engine::Texture& from, const engine::Texture& to);

}  // namespace hosts
