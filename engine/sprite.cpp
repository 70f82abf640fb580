/*
 * Puts pictures and text on a canvas as nodes. A Sprite shares a texture and shows one rectangle
 * of it, and its content size follows that rectangle. A Label renders its string through Pango
 * into a texture of its own, then draws that like a picture. The text colour is baked into the
 * pixels, so drawing under another canvas colour renders the label again.
 */
#include "engine/sprite.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "engine/canvas.h"

namespace engine {

// ---------------------------------------------------------------- Sprite

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Ptr<Sprite> Sprite::create(const std::string& picture) {
    return createWithTexture(TextureCache::instance().add(picture));
}

Ptr<Sprite> Sprite::createWithTexture(TexturePtr tex) {
    auto s = std::make_shared<Sprite>();
    if (!s->init()) return nullptr;
    // The result is ignored: a null texture still gives a sprite, with an empty rectangle and
    // nothing drawn.
    s->initWithTexture(std::move(tex));
    return s;
}

Ptr<Sprite> Sprite::createWithTexture(TexturePtr tex, const Rect& rect) {
    auto s = createWithTexture(std::move(tex));
    // Must come after the texture is set, because setTexture() resets the rectangle to the whole
    // picture.
    if (s) s->setTextureRect(rect);
    return s;
}

bool Sprite::initWithTexture(TexturePtr tex) {
    setTexture(std::move(tex));
    return texture_ != nullptr;
}

void Sprite::setTexture(TexturePtr tex) {
    // Compare before the move below, which leaves tex empty.
    if (tex != texture_) markChanged();
    texture_ = std::move(tex);
    setTextureRect(texture_ ? Rect(0, 0, texture_->size().width, texture_->size().height) : Rect());
}

void Sprite::setTexture(const std::string& picture) {
    setTexture(TextureCache::instance().add(picture));
}

void Sprite::setTextureRect(const Rect& r) {
    if (r != rect_) markChanged();
    rect_ = r;
    setContentSize(r.size);
}

void Sprite::draw(Canvas& canvas) {
    if (texture_) canvas.drawTexture(*texture_, rect_, blend_, flipX_, flipY_);
}

std::string Sprite::displayName() const {
    return texture_ ? texture_->name() : std::string();
}

// ---------------------------------------------------------------- Label

namespace {

// "fonts/Comic Book.ttf" -> "Comic Book": game fonts may be named by their file.
std::string familyOf(const std::string& font) {
    std::string f = font;
    if (auto slash = f.find_last_of('/'); slash != std::string::npos) f = f.substr(slash + 1);
    // Only a known font extension is cut, in either case: "Arial.TTF" gives "Arial", while
    // "My.Font" keeps its dot. A bare "fonts/" leaves nothing and falls back to Sans.
    if (auto dot = f.find_last_of('.'); dot != std::string::npos) {
        std::string ext = f.substr(dot);
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext == ".ttf" || ext == ".otf" || ext == ".ttc") f = f.substr(0, dot);
    }
    return f.empty() ? std::string("Sans") : f;
}

}  // namespace

Label::Label() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Label::~Label() = default;

Ptr<Label> Label::create(const std::string& text, const std::string& font, float size, Size dimensions,
                         TextAlign align) {
    auto l = std::make_shared<Label>();
    if (!l->init()) return nullptr;
    l->text_ = text;
    l->font_ = font;
    l->size_ = size;
    l->dimensions_ = dimensions;
    l->align_ = align;
    l->layout();
    return l;
}

void Label::setString(const std::string& text) {
    // With no rendered texture, as after an empty string, even the same text goes through layout
    // again.
    if (text == text_ && rendered_) return;
    text_ = text;
    relayout();
}

void Label::setFontSize(float s) {
    if (s == size_ && rendered_) return;
    size_ = s;
    relayout();
}

void Label::setDimensions(Size d) {
    dimensions_ = d;
    relayout();
}

void Label::setAlignment(TextAlign a) {
    align_ = a;
    relayout();
}

void Label::layout() {
    // One 1x1 surface shared by all labels, used just for measuring: the real surface can't be
    // made until the text's size is known.
    static cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* measure = cairo_create(scratch);
    PangoLayout* layout = pango_cairo_create_layout(measure);
    PangoFontDescription* fd = pango_font_description_from_string(familyOf(font_).c_str());
    double px = size_ > 0 ? size_ : 12;
    // Absolute size means pixels rather than points, in Pango units: 20 becomes 20 * 1024 = 20480.
    pango_font_description_set_absolute_size(fd, px * PANGO_SCALE);
    pango_layout_set_font_description(layout, fd);
    const bool boxed = dimensions_.width > 0;
    if (boxed) {
        pango_layout_set_width(layout, static_cast<int>(dimensions_.width * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_alignment(layout, align_ == TextAlign::Left    ? PANGO_ALIGN_LEFT
                                       : align_ == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                    : PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout, text_.c_str(), -1);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);

    // A box keeps its width, and a height of 0 grows to fit the text: 200x0 with text 37 high
    // gives 200x37. With a fixed height, text that runs past it is cut off by the texture's edge.
    Size content = boxed ? Size(dimensions_.width, dimensions_.height > 0 ? dimensions_.height
                                                                          : float(logical.y + logical.height))
                         : Size(float(logical.width), float(logical.height));
    content = Size(std::ceil(content.width), std::ceil(content.height));
    setContentSize(content);

    rendered_.reset();
    int w = static_cast<int>(content.width), h = static_cast<int>(content.height);
    // Empty text leaves rendered_ null, so draw() shows nothing, though the content size is
    // already set.
    if (w >= 1 && h >= 1 && !text_.empty()) {
        rendered_ = Texture::createEmpty(std::min(w, 4096), std::min(h, 4096), text_);
        cairo_t* cr = cairo_create(rendered_->surface());
        cairo_set_source_rgb(cr, renderedColor_.r / 255.0, renderedColor_.g / 255.0,
                             renderedColor_.b / 255.0);
        // Unboxed text is shifted so its logical corner lands on 0,0. Boxed text must not be: 80
        // wide centred in 200 has logical.x 60, and subtracting that would undo the centring.
        cairo_move_to(cr, boxed ? 0 : -logical.x, boxed ? 0 : -logical.y);
        pango_cairo_update_layout(cr, layout);
        pango_cairo_show_layout(cr, layout);
        cairo_destroy(cr);
        // Cairo may hold back drawing, so flush before the pixels are read elsewhere.
        cairo_surface_flush(rendered_->surface());
    }
    pango_font_description_free(fd);
    g_object_unref(layout);
    cairo_destroy(measure);
}

void Label::draw(Canvas& canvas) {
    // A colour that changes every frame costs a full layout and a new texture every frame.
    if (canvas.state().color != renderedColor_) {
        renderedColor_ = canvas.state().color;
        layout();
    }
    if (rendered_)
        canvas.drawTexture(*rendered_, Rect(0, 0, float(rendered_->width()), float(rendered_->height())),
                           kBlendPremultiplied);
}

}  // namespace engine
