#include "engine/render_texture.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <typeinfo>

#include "engine/log.h"
#include "engine/platform.h"

namespace engine {

namespace {

constexpr int kMaxWidth = 4096, kMaxHeight = 3072;
// The store grows in steps of this many pixels, so that a stroke does not reallocate at every stamp.
constexpr int kStep = 64;
// Pixels around a sprite's box that its drawing may still touch (rounding to whole pixels).
constexpr int kMargin = 2;

std::vector<RenderTexture*>& activeStack() {
    static std::vector<RenderTexture*> stack;
    return stack;
}

std::string savePath(const std::string& name) {
    return !name.empty() && name[0] == '/' ? name : Files::instance().writablePath(name);
}

// Not ours to remove, but no save gets through it.
void directoryInTheWay(const std::string& path, const std::string& temporary) {
    Log::instance().once("save-blocked:" + temporary, "draw",
                         "cannot save pictures as " + path + " while " + temporary + " is a directory");
}

struct WorldBox {
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    bool empty() const { return !(x1 > x0) || !(y1 > y0); }
};

// Widens box by what visiting n draws, in world units. False when n or a node under it draws
// anything but a plain sprite: its box is not known here.
bool addDrawnBox(const Node& n, const Affine& parentToWorld, WorldBox& box) {
    if (!n.isVisible()) return true;
    const Affine t = parentToWorld.concat(n.nodeToParentTransform());
    const std::type_info& type = typeid(n);
    if (type == typeid(Sprite)) {
        const auto& s = static_cast<const Sprite&>(n);
        if (s.texture()) {
            const Size size = s.textureRect().size;
            const double xs[4] = {0, size.width, 0, size.width}, ys[4] = {0, 0, size.height, size.height};
            for (int i = 0; i < 4; ++i) {
                const double x = t.a * xs[i] + t.c * ys[i] + t.tx, y = t.b * xs[i] + t.d * ys[i] + t.ty;
                if (!std::isfinite(x) || !std::isfinite(y)) return false;
                box.x0 = std::min(box.x0, x), box.x1 = std::max(box.x1, x);
                box.y0 = std::min(box.y0, y), box.y1 = std::max(box.y1, y);
            }
        }
    } else if (type != typeid(Node) && type != typeid(Layer) && type != typeid(Scene)) {
        return false;
    }
    for (const auto& c : n.children())
        if (!addDrawnBox(*c, t, box)) return false;
    return true;
}

// `from`'s pixels into the top-left corner of `to`, replacing what was there.
void copyIntoCorner(cairo_surface_t* to, const Texture& from) {
    cairo_t* cr = cairo_create(to);
    cairo_set_source_surface(cr, from.surface(), 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(cr, 0, 0, from.width(), from.height());
    cairo_fill(cr);
    cairo_destroy(cr);
}

}  // namespace

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture() {
    auto& stack = activeStack();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
}

Ptr<RenderTexture> RenderTexture::create(int width, int height) {
    int w = std::clamp(width, 1, kMaxWidth), h = std::clamp(height, 1, kMaxHeight);
    if (w != width || h != height)
        Log::instance().write("draw",
                              format("render texture %d x %d clamped to %d x %d", width, height, w, h));
    auto rt = std::make_shared<RenderTexture>();
    if (!rt->init()) return nullptr;
    rt->width_ = w, rt->height_ = h;
    rt->sprite_ = Sprite::createWithTexture(rt->texture());
    rt->addChild(rt->sprite_);
    return rt;
}

const TexturePtr& RenderTexture::texture() const {
    if (storeIsWhole()) return store_;
    if (!picture_) {
        // The store's pixels in the top-left corner of a transparent picture.
        auto paint = [store = store_, w = width_, h = height_] {
            cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
            if (store && cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
                copyIntoCorner(s, *store);
                cairo_surface_flush(s);
            }
            return s;
        };
        picture_ = std::make_shared<Texture>(width_, height_, paint, "render_texture");
        // Drawn like the texture it stands for, which has always been drawn on.
        picture_->touch();
    }
    return picture_;
}

void RenderTexture::changed() {
    picture_.reset();
    if (!sprite_) return;
    // The sprite keeps its rectangle: only the picture behind it is new.
    const Rect rect = sprite_->textureRect();
    sprite_->setTexture(texture());
    sprite_->setTextureRect(rect);
}

void RenderTexture::reserve(int right, int bottom) {
    right = std::min(right, width_), bottom = std::min(bottom, height_);
    if (right <= 0 || bottom <= 0) return;
    if (store_ && right <= storeW_ && bottom <= storeH_) return;
    right = std::min((std::max(right, storeW_) + kStep - 1) / kStep * kStep, width_);
    bottom = std::min((std::max(bottom, storeH_) + kStep - 1) / kStep * kStep, height_);

    auto grown = Texture::createEmpty(right, bottom, "render_texture");
    grown->touch();
    // The picture's transform as it is: a store at another corner would shift where cairo
    // samples a scaled picture by fractions of a pixel.
    auto canvas = std::make_unique<Canvas>(grown, Affine{1, 0, 0, -1, 0, double(height_)});
    if (store_) {
        copyIntoCorner(grown->surface(), *store_);
        canvas->markDirty(canvas_->dirtyBox());
    }
    store_ = std::move(grown);
    storeW_ = right, storeH_ = bottom;
    canvas_ = std::move(canvas);
    paintsSeen_ = 0;
    changed();
}

Rect RenderTexture::boundingBox() const {
    if (!sprite_) return Rect(position_.x, position_.y, 0, 0);
    return nodeToParentTransform().applyRect(sprite_->boundingBox());
}

void RenderTexture::begin() {
    activeStack().push_back(this);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    clear(r, g, b, a);
    begin();
}

void RenderTexture::end() {
    auto& stack = activeStack();
    if (stack.empty() || stack.back() != this) {
        Log::instance().write("draw", "render texture end() without its begin()");
        auto it = std::find(stack.rbegin(), stack.rend(), this);
        if (it == stack.rend()) return;
        stack.erase(std::next(it).base());
    } else {
        stack.pop_back();
    }
    if (!store_) return;
    if (!canvas_->dirtyBox().empty()) empty_ = false;
    store_->touch();
    // Only drawing changes the picture (a frame that shows it must be drawn again).
    if (canvas_->paints() != paintsSeen_) {
        paintsSeen_ = canvas_->paints();
        markChanged();
        changed();
    }
}

void RenderTexture::clear(float r, float g, float b, float a) {
    const bool wasEmpty = empty_;
    if (a > 0) {
        reserveAll();
        canvas_->clear(Color4F{r, g, b, a});
        empty_ = canvas_->dirtyBox().empty();
        store_->touch();
    } else {
        // Transparent all over: nothing left to keep.
        store_.reset();
        canvas_.reset();
        storeW_ = storeH_ = 0;
        paintsSeen_ = 0;
        empty_ = true;
    }
    // A transparent picture cleared again looks the same: no frame needs drawing for it.
    if (!wasEmpty || !empty_) {
        markChanged();
        changed();
    }
}

Canvas* RenderTexture::activeCanvas() {
    auto& stack = activeStack();
    if (stack.empty()) return nullptr;
    stack.back()->reserveAll();
    return stack.back()->canvas_.get();
}

Canvas* RenderTexture::activeCanvasFor(const Node& node) {
    auto& stack = activeStack();
    if (stack.empty()) return nullptr;
    RenderTexture* rt = stack.back();
    WorldBox box;
    const Affine parentToWorld = node.parent() ? node.parent()->nodeToWorldTransform() : Affine();
    if (!addDrawnBox(node, parentToWorld, box)) {
        rt->reserveAll();
    } else if (!box.empty() && box.x1 > -kMargin && box.x0 < rt->width_ + kMargin && box.y1 > -kMargin &&
               box.y0 < rt->height_ + kMargin) {
        // World (x, y) is picture pixel (x, h - y): the store reaches right and down to the box.
        rt->reserve(static_cast<int>(std::ceil(box.x1)) + kMargin,
                    rt->height_ - static_cast<int>(std::floor(box.y0)) + kMargin);
    }
    // Nothing to draw, or all of it outside the picture: no pixel would change.
    return rt->canvas_.get();
}

int RenderTexture::pixelWidth() const {
    return width_;
}

int RenderTexture::pixelHeight() const {
    return height_;
}

bool RenderTexture::saveToFile(const std::string& name, int compression, int enlargement) const {
    std::string path = savePath(name);
    // Written beside the file and renamed over it, so a failed save leaves the previous file whole.
    std::string temporary = path + ".saving";
    if (Files::isDirectory(temporary)) {
        directoryInTheWay(path, temporary);
        return false;
    }
    if (texture()->savePng(temporary, compression, enlargement) &&
        std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    std::remove(temporary.c_str());
    Log::instance().write("draw", "could not save render texture to " + path);
    return false;
}

void RenderTexture::discardUnfinishedSave(const std::string& name) {
    const std::string path = savePath(name), temporary = path + ".saving";
    switch (Files::removeLeftover(temporary)) {
        case Files::Leftover::Directory:
            directoryInTheWay(path, temporary);
            break;
        case Files::Leftover::Removed:
            Log::instance().write("draw", "removed " + temporary + ", left by a save that did not finish");
            break;
        case Files::Leftover::None:
            break;
    }
}

void RenderTexture::visit(Canvas& canvas) {
    const Rect outer = canvas.takeShownBox();
    drawShown(canvas);
    const Rect mine = canvas.takeShownBox();
    canvas.addShownBox(unionOf(outer, mine));
    if (canvas.recordsShown()) {
        // The sprite is drawn here, not visited: it shows what this node shows.
        settleShown(mine);
        if (sprite_) sprite_->settleShown(mine);
    }
}

void RenderTexture::drawShown(Canvas& canvas) {
    if (!isVisible() || !sprite_ || !sprite_->isVisible()) return;
    // Only what was drawn since the last clear is composited: an idle full-screen texture
    // with a small stroke costs the stroke's box, an empty one nothing.
    if (empty_ || !canvas_) return;
    Rect dirty = canvas_->dirtyBox();
    if (dirty.empty()) return;
    const float w = float(width_), h = float(height_);
    Rect src = sprite_->textureRect();
    bool whole = src == Rect(0, 0, w, h);

    canvas.push(nodeToParentTransform(), displayedOpacity(), displayedColor());
    canvas.push(sprite_->nodeToParentTransform(), sprite_->displayedOpacity(), sprite_->displayedColor());
    if (whole) {
        // The dirty box sits at image (x, y) (y down), in the store as in the picture; in the
        // sprite's space (y up) its lower-left corner is at (x, h - y - height), mirrored by the flips.
        float x = sprite_->isFlipX() ? w - dirty.maxX() : dirty.minX();
        float y = sprite_->isFlipY() ? dirty.minY() : h - dirty.maxY();
        canvas.push(Affine{1, 0, 0, 1, x, y}, canvas.state().opacity, canvas.state().color);
        canvas.drawTexture(*store_, dirty, sprite_->blendFunc(), sprite_->isFlipX(), sprite_->isFlipY());
        canvas.pop();
    } else {
        sprite_->draw(canvas);
    }
    canvas.pop();
    canvas.pop();
}

}  // namespace engine
