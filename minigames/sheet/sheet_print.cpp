#include "minigames/sheet/sheet_print.h"

#include <utility>

#include "app/demo_class.h"
#include "app/globals.h"
#include "engine/log.h"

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

bool print(engine::Node& layer, const std::vector<engine::Node*>& leftOut) {
    std::vector<std::pair<engine::Node*, bool>> hidden;
    for (engine::Node* n : leftOut) {
        if (!n) continue;
        hidden.emplace_back(n, n->isVisible());
        n->setVisible(false);
    }

    auto screen = renderScreen(layer);
    screen->saveToFile(kFileName);
    // Each screen pixel becomes a block of pixels, as the screen showed it, written row by row:
    // the large picture (sixteen screens) is never held.
    const bool saved =
        screen->saveToFile(kFileName, engine::RenderTexture::kDefaultCompression, kEnlargement);

    if (saved)
        demoClass::printImage();
    else
        // The host would print a missing or stale sheet.
        engine::log("Print Capture Failed");

    for (auto& [n, wasVisible] : hidden) n->setVisible(wasVisible);
    return saved;
}

}  // namespace sheet_print
