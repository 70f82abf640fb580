#include "engine/render_texture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/log.h"
#include "engine/platform.h"

namespace engine {

namespace {

constexpr int kMaxWidth = 4096, kMaxHeight = 3072;

std::vector<Canvas*>& activeStack() {
    static std::vector<Canvas*> stack;
    return stack;
}

}  // namespace

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture() {
    auto& stack = activeStack();
    stack.erase(std::remove(stack.begin(), stack.end(), canvas_.get()), stack.end());
}

Ptr<RenderTexture> RenderTexture::create(int width, int height) {
    int w = std::clamp(width, 1, kMaxWidth), h = std::clamp(height, 1, kMaxHeight);
    if (w != width || h != height)
        Log::instance().write("draw",
                              format("render texture %d x %d clamped to %d x %d", width, height, w, h));
    auto rt = std::make_shared<RenderTexture>();
    if (!rt->init()) return nullptr;
    rt->texture_ = Texture::createEmpty(w, h, "render_texture");
    rt->sprite_ = Sprite::createWithTexture(rt->texture_);
    rt->addChild(rt->sprite_);
    // World (x, y) -> pixel (x, h - y): the image is stored the right way up.
    rt->canvas_ = std::make_unique<Canvas>(rt->texture_, Affine{1, 0, 0, -1, 0, double(h)});
    return rt;
}

Rect RenderTexture::boundingBox() const {
    if (!sprite_) return Rect(position_.x, position_.y, 0, 0);
    return nodeToParentTransform().applyRect(sprite_->boundingBox());
}

void RenderTexture::begin() {
    if (canvas_) activeStack().push_back(canvas_.get());
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    clear(r, g, b, a);
    begin();
}

void RenderTexture::end() {
    if (!canvas_) return;
    auto& stack = activeStack();
    if (stack.empty() || stack.back() != canvas_.get()) {
        Log::instance().write("draw", "render texture end() without its begin()");
        auto it = std::find(stack.rbegin(), stack.rend(), canvas_.get());
        if (it == stack.rend()) return;
        stack.erase(std::next(it).base());
    } else {
        stack.pop_back();
    }
    if (!canvas_->dirtyBox().empty()) empty_ = false;
    texture_->touch();
    if (canvas_->paints() != paintsSeen_) {
        paintsSeen_ = canvas_->paints();
        markChanged();
    }
}

void RenderTexture::clear(float r, float g, float b, float a) {
    if (!canvas_) return;
    const bool wasEmpty = empty_;
    canvas_->clear(Color4F{r, g, b, a});
    empty_ = canvas_->dirtyBox().empty();
    texture_->touch();
    if (!wasEmpty || !empty_) markChanged();
}

Canvas* RenderTexture::activeCanvas() {
    auto& stack = activeStack();
    return stack.empty() ? nullptr : stack.back();
}

int RenderTexture::pixelWidth() const {
    return texture_ ? texture_->width() : 0;
}

int RenderTexture::pixelHeight() const {
    return texture_ ? texture_->height() : 0;
}

bool RenderTexture::saveToFile(const std::string& name, int compression) const {
    if (!texture_) return false;
    std::string path = !name.empty() && name[0] == '/' ? name : Files::instance().writablePath(name);
    // Written beside the file and renamed over it, so a failed save leaves the previous file whole.
    std::string temporary = path + ".saving";
    if (texture_->savePng(temporary, compression) && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    std::remove(temporary.c_str());
    Log::instance().write("draw", "could not save render texture to " + path);
    return false;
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
    if (!isVisible() || !sprite_ || !sprite_->isVisible() || !texture_) return;
    // Only what was drawn since the last clear is composited: an idle full-screen texture
    // with a small stroke costs the stroke's box, an empty one nothing.
    if (empty_ || !canvas_) return;
    Rect dirty = canvas_->dirtyBox();
    if (dirty.empty()) return;
    const float w = float(texture_->width()), h = float(texture_->height());
    Rect src = sprite_->textureRect();
    bool whole = src == Rect(0, 0, w, h);

    canvas.push(nodeToParentTransform(), displayedOpacity(), displayedColor());
    canvas.push(sprite_->nodeToParentTransform(), sprite_->displayedOpacity(), sprite_->displayedColor());
    if (whole) {
        // The dirty box sits at image (x, y) (y down); in the sprite's space (y up) its
        // lower-left corner is at (x, h - y - height), mirrored by the flips.
        float x = sprite_->isFlipX() ? w - dirty.maxX() : dirty.minX();
        float y = sprite_->isFlipY() ? dirty.minY() : h - dirty.maxY();
        canvas.push(Affine{1, 0, 0, 1, x, y}, canvas.state().opacity, canvas.state().color);
        canvas.drawTexture(*texture_, dirty, sprite_->blendFunc(), sprite_->isFlipX(), sprite_->isFlipY());
        canvas.pop();
    } else {
        sprite_->draw(canvas);
    }
    canvas.pop();
    canvas.pop();
}

}  // namespace engine
