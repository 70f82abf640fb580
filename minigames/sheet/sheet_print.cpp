#include "minigames/sheet/sheet_print.h"

#include <utility>

#include "app/demo_class.h"
#include "app/globals.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/texture.h"

namespace sheet_print {

engine::Ptr<engine::RenderTexture> renderScreen(engine::Node& layer) {
    const int w = static_cast<int>(My_ScreenSize.width), h = static_cast<int>(My_ScreenSize.height);
    auto screen = engine::RenderTexture::create(w, h);
    screen->setPosition(w / 2.0f, h / 2.0f);
    screen->begin();
    layer.visit();
    screen->end();
    return screen;
}

engine::Ptr<engine::RenderTexture> enlarge(const engine::RenderTexture& screen) {
    const int w = screen.pixelWidth(), h = screen.pixelHeight();
    auto large = engine::RenderTexture::create(kEnlargement * w, kEnlargement * h);
    large->setAnchorPoint(engine::Vec2(0, 0));
    large->setPosition(0, 0);
    // A sprite of its own, outside any tree: the screen texture's sprite would carry the
    // texture's position into the drawing. Render textures are stored the right way up, so
    // no flip either.
    // Each screen pixel becomes a block of pixels, as the screen showed it.
    screen.texture()->setSmooth(false);
    auto picture = engine::Sprite::createWithTexture(screen.texture());
    picture->setAnchorPoint(engine::Vec2(0, 0));
    picture->setPosition(0, 0);
    picture->setScale(static_cast<float>(large->pixelWidth()) / w,
                      static_cast<float>(large->pixelHeight()) / h);
    large->begin();
    picture->visit();
    large->end();
    return large;
}

bool print(engine::Node& layer, const std::vector<engine::Node*>& leftOut) {
    std::vector<std::pair<engine::Node*, bool>> hidden;
    for (engine::Node* n : leftOut) {
        if (!n) continue;
        hidden.emplace_back(n, n->isVisible());
        n->setVisible(false);
    }

    // Room for the two pictures; the large one holds sixteen screens.
    engine::TextureCache::instance().clear();
    auto screen = renderScreen(layer);
    screen->saveToFile(kFileName);
    engine::TextureCache::instance().clear();
    auto large = enlarge(*screen);
    const bool saved = large->saveToFile(kFileName);

    if (saved)
        demoClass::printImage();
    else
        // The host would print a missing or stale sheet.
        engine::log("Print Capture Failed");

    for (auto& [n, wasVisible] : hidden) n->setVisible(wasVisible);
    return saved;
}

}  // namespace sheet_print
