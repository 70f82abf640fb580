// An image of its own size at a position in the scene. Between begin() and end(), visit()
// draws nodes into it: a world point (x, y) lands on texture pixel (x, y) counted from the
// texture's lower-left corner, whatever the texture's own position.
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
    // The canvas of the current begin(), or nullptr.
    static Canvas* activeCanvas();

    // The sprite that shows the texture in the scene (blend, opacity, flips go here).
    Sprite* getSprite() const { return sprite_.get(); }
    const TexturePtr& texture() const { return texture_; }
    int pixelWidth() const;
    int pixelHeight() const;
    // Writes a PNG with alpha; a relative name goes into the writable directory. The file is
    // replaced only once the new picture is complete. Returns false (and logs) when the file
    // cannot be written. compression: the deflate level (see Texture::savePng); the default
    // favours speed, as screens are mostly flat colour.
    static constexpr int kDefaultCompression = 1;
    bool saveToFile(const std::string& name, int compression = kDefaultCompression) const;
    // Empty and untouched textures cost nothing to draw.
    bool isEmpty() const { return empty_; }

    // The box of the picture it shows, centred on its position.
    Rect boundingBox() const override;
    void visit(Canvas& canvas) override;
    std::string typeName() const override { return "render_texture"; }

private:
    void drawShown(Canvas& canvas);
    TexturePtr texture_;
    Ptr<Sprite> sprite_;
    std::unique_ptr<Canvas> canvas_;
    bool empty_ = true;
    // The canvas's paint count at the last end(): drawing since then changes the picture.
    std::uint64_t paintsSeen_ = 0;
};

}  // namespace engine
