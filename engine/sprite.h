// Nodes that show something: sprites (pictures) and labels (text).
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

class Sprite : public Node {
public:
    Sprite();
    // From the texture cache; a missing picture gives its placeholder.
    static Ptr<Sprite> create(const std::string& picture);
    static Ptr<Sprite> createWithTexture(TexturePtr tex);
    static Ptr<Sprite> createWithTexture(TexturePtr tex, const Rect& rect);
    bool initWithTexture(TexturePtr tex);

    void setTexture(TexturePtr tex);  // also resets the rectangle and content size
    void setTexture(const std::string& picture);
    const TexturePtr& texture() const { return texture_; }
    void setTextureRect(const Rect& r);
    Rect textureRect() const { return rect_; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setFlipX(bool f) {
        if (f == flipX_) return;
        flipX_ = f;
        markChanged();
    }
    void setFlipY(bool f) {
        if (f == flipY_) return;
        flipY_ = f;
        markChanged();
    }
    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc b) {
        if (b == blend_) return;
        blend_ = b;
        markChanged();
    }

    void draw(Canvas& canvas) override;
    std::string typeName() const override { return "sprite"; }
    std::string displayName() const override;

protected:
    TexturePtr texture_;
    Rect rect_;
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_ = kBlendPremultiplied;
};

enum class TextAlign { Left, Center, Right };

// Text in a named font through pango; fontconfig falls back for scripts the font lacks.
class Label : public Node {
public:
    Label();
    ~Label() override;
    static Ptr<Label> create(const std::string& text, const std::string& font, float size,
                             Size dimensions = {}, TextAlign align = TextAlign::Center);
    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    void setFontSize(float s);
    float fontSize() const { return size_; }
    const std::string& fontName() const { return font_; }
    void setDimensions(Size d);
    void setAlignment(TextAlign a);

    void draw(Canvas& canvas) override;
    std::string typeName() const override { return "label"; }
    std::string displayName() const override { return text_; }

private:
    void layout();
    // layout() for a new text or look: the label shows something else.
    void relayout() {
        layout();
        markChanged();
    }
    std::string text_, font_;
    float size_ = 12;
    Size dimensions_;
    TextAlign align_ = TextAlign::Center;
    TexturePtr rendered_;
    Color3B renderedColor_{};  // the text is drawn in the node's displayed colour
};

}  // namespace engine
