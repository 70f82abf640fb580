// Software drawing with cairo: one canvas draws the window, the headless frames and the
// render textures. Coordinates handed to the canvas are in the current node's space.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/texture.h"
#include "engine/types.h"

typedef struct _cairo cairo_t;

namespace engine {

// The smallest rectangle holding both (an empty one holds nothing).
Rect unionOf(const Rect& a, const Rect& b);

struct DrawState {
    Affine transform;       // node space -> surface pixels
    std::uint8_t opacity = 255;
    Color3B color{};
};

class Canvas {
public:
    // Draws onto target, taken as transparent until something is drawn or cleared; base maps
    // the design (or world) space into its pixels.
    Canvas(TexturePtr target, const Affine& base);
    // A canvas that only measures: it works out which pixels of a w x h target each drawing
    // would touch (paints(), dirtyBox()) and writes none.
    Canvas(int width, int height, const Affine& base);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Whether a picture drawn at the same scale twice in a row is drawn from a scaled copy (the
    // default; faster, and its edges may sit up to half a pixel from the direct drawing). Off, a
    // frame is the same picture however the frames before it were drawn (tests comparing frames).
    static void setScaledCopies(bool on);

    // The transform for the whole design space onto a surface of w x h pixels (y flipped).
    static Affine designToSurface(Size design, int w, int h);

    cairo_t* cairo() const { return cr_; }
    const TexturePtr& target() const { return target_; }
    bool measuring() const { return !target_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Drawings so far that touched at least one pixel of the target.
    std::uint64_t paints() const { return paints_; }
    // The pixel box that the drawings since the last call touch, or would touch without the clip
    // (the next one starts empty): a node's visit takes it around its own drawing.
    Rect takeShownBox() {
        Rect r = shown_;
        shown_ = Rect();
        return r;
    }
    void addShownBox(const Rect& r) { shown_ = unionOf(shown_, r); }
    // A canvas of a window frame: the nodes it draws remember the pixel box they showed on it,
    // so that a later frame draws only what changed.
    bool recordsShown() const { return recordsShown_; }
    void setRecordsShown(bool v) { recordsShown_ = v; }
    // Draws only inside these pixel boxes (whole pixels; empty: everywhere), clear() included.
    // What the drawings touch outside them still counts for paints() and the shown box.
    void setClip(const std::vector<Rect>& boxes);
    const std::vector<Rect>& clip() const { return clip_; }
    // Whether a pixel box meets the clip.
    bool meetsClip(int x0, int y0, int x1, int y1) const;
    const DrawState& state() const { return stack_.back(); }
    void push(const Affine& local, std::uint8_t opacity, Color3B color);
    void pop();

    void clear(Color4F c);
    // Draws a picture (its rectangle src in image pixels, y down) with its lower-left corner
    // at (0, 0) of the current space, size src.size, with opacity and blend.
    void drawTexture(const Texture& tex, const Rect& src, BlendFunc blend, bool flipX = false,
                     bool flipY = false);
    void fillRect(const Rect& r, Color4B c);
    // The pixel box of the window or texture touched since the last reset.
    Rect dirtyBox() const { return dirty_; }
    // Widens the dirty box by a pixel box written straight into the target (particles, skeletons).
    void markDirty(const Rect& px) {
        if (px.empty()) return;
        ++paints_;
        shown_ = unionOf(shown_, px);
        if (dirty_.empty()) {
            dirty_ = px;
            return;
        }
        float x0 = dirty_.minX() < px.minX() ? dirty_.minX() : px.minX();
        float y0 = dirty_.minY() < px.minY() ? dirty_.minY() : px.minY();
        float x1 = dirty_.maxX() > px.maxX() ? dirty_.maxX() : px.maxX();
        float y1 = dirty_.maxY() > px.maxY() ? dirty_.maxY() : px.maxY();
        dirty_ = Rect(x0, y0, x1 - x0, y1 - y0);
    }

private:
  // Runs a cairo drawing that reaches the pixel box, once under the identity transform, or
  // once for each box of the clip it meets, under that box.
  void inPieces(int x0, int y0, int x1, int y1, const std::function<void()>& paint);
  TexturePtr target_;
  cairo_t* cr_ = nullptr;
  int width_ = 0, height_ = 0;
  std::vector<DrawState> stack_;
  Rect dirty_;
  Rect shown_;
  std::vector<Rect> clip_;
  std::uint64_t paints_ = 0;
  bool recordsShown_ = false;
};

// Maps a blend pair to what is drawn; unknown pairs are logged once and drawn over.
enum class BlendMode { Over, Add, Erase };
BlendMode blendMode(BlendFunc f);

}  // namespace engine
