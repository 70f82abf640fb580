// An image of its own size at a position in the scene. Between begin() and end(), visit()
// draws nodes into it: a world point (x, y) lands on texture pixel (x, y) counted from the
// texture's lower-left corner, whatever the texture's own position.
//
// Only the part that was drawn on holds pixels: the store runs from the picture's top-left
// corner to the farthest right and lowest point drawn, so an untouched texture costs nothing and
// a stroke in the upper left of the screen a part of it. The store grows as sprites are drawn
// further out (anything else drawn in takes the whole picture); a clear to transparent gives it back.
#pragma once

#include <memory>
#include <string>

#include "engine/canvas.h"
#include "engine/sprite.h"

namespace engine {

class RenderTexture : public Node {
public:
    RenderTexture();
    ~RenderTexture() override;
    // Up to 4096 x 3072 pixels; larger sizes are clamped and logged.
    static Ptr<RenderTexture> create(int width, int height);

    void begin();
    // Clears to the colour, then begins.
    void beginWithClear(float r, float g, float b, float a);
    void end();
    void clear(float r, float g, float b, float a);
    // The canvas of the current begin() with room for the whole picture, or nullptr.
    static Canvas* activeCanvas();
    // The canvas of the current begin() with room for what visiting the node draws, or nullptr.
    static Canvas* activeCanvasFor(const Node& node);

    // The sprite that shows the texture in the scene (blend, opacity, flips go here).
    Sprite* getSprite() const { return sprite_.get(); }
    // The whole picture; when only a part holds pixels, its pixels are made when first read.
    const TexturePtr& texture() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Writes a PNG with alpha; a relative name goes into the writable directory. The file is
    // replaced only once the new picture is complete. Returns false (and logs) when the file
    // cannot be written. compression: the deflate level (see Texture::savePng); the default
    // favours speed, as screens are mostly flat colour.
    static constexpr int kDefaultCompression = 1;
    // enlargement: see Texture::savePng.
    bool saveToFile(const std::string& name, int compression = kDefaultCompression,
                    int enlargement = 1) const;
    // For the start: removes the temporary file that a save of that name, killed half way, left
    // behind. A directory at that name stays, logged once, as saveToFile does.
    static void discardUnfinishedSave(const std::string& name);
    // Empty and untouched textures cost nothing to draw.
    bool isEmpty() const { return empty_; }
    // The part of the picture that holds pixels, in image pixels (y down); empty when none.
    Rect storedBox() const { return Rect(0, 0, float(storeW_), float(storeH_)); }

    // The box of the picture it shows, centred on its position.
    Rect boundingBox() const override;
    void visit(Canvas& canvas) override;
    std::string typeName() const override { return "render_texture"; }

private:
  void drawShown(Canvas& canvas);
  // Makes the store reach at least right x bottom pixels from the picture's top-left corner.
  void reserve(int right, int bottom);
  void reserveAll() { reserve(width_, height_); }
  bool storeIsWhole() const { return store_ && storeW_ == width_ && storeH_ == height_; }
  // After the pixels changed: the sprite shows them again.
  void changed();

  int width_ = 0, height_ = 0;
  // The pixels of the picture's top-left storeW_ x storeH_; none when nothing is drawn.
  TexturePtr store_;
  int storeW_ = 0, storeH_ = 0;
  // The whole picture made from the store, while only a part holds pixels.
  mutable TexturePtr picture_;
  Ptr<Sprite> sprite_;
  std::unique_ptr<Canvas> canvas_;
  bool empty_ = true;
  // The canvas's paint count at the last end(): drawing since then changes the picture.
  std::uint64_t paintsSeen_ = 0;
};

}  // namespace engine
