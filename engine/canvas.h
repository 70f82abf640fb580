// Software drawing with cairo: one canvas draws the window, the headless frames and the
// render textures. Coordinates handed to the canvas are in the current node's space.
#pragma once

#include <string>
#include <vector>

#include "engine/texture.h"
#include "engine/types.h"

typedef struct _cairo cairo_t;

namespace engine {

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
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The transform for the whole design space onto a surface of w x h pixels (y flipped).
    static Affine designToSurface(Size design, int w, int h);

    cairo_t* cairo() const { return cr_; }
    const TexturePtr& target() const { return target_; }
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
    TexturePtr target_;
    cairo_t* cr_;
    std::vector<DrawState> stack_;
    Rect dirty_;
};

// Maps a blend pair to what is drawn; unknown pairs are logged once and drawn over.
enum class BlendMode { Over, Add, Erase };
BlendMode blendMode(BlendFunc f);

}  // namespace engine
