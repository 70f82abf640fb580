/*
 * Builds the brushes, back button, panel and textures of a tracing scene, sized by the device
 * factors POSX and POSY. Each builder hands its node to the scene and returns a raw pointer, which
 * stays valid only while the scene holds the node. paintCover comes last, once the cover and the
 * nodes to be drawn exist.
 */
#include "tracing/core/scene_parts.h"

#include "app/design_space.h"
#include "app/globals.h"
#include "app/scene_frame.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/menu.h"

using namespace engine;

namespace tracing {

// The erase blend makes the brush remove what it is drawn over instead of adding colour.
Sprite* addEraserBrush(Node* scene, int z) {
    auto eraser = Sprite::create("dummy_Drawing_Brush.png");
    eraser->setPosition(design(-100, 384));
    eraser->setBlendFunc(kBlendErase);
    eraser->setScale(POSXY(2.4f));
    scene->addChild(eraser, z);
    return eraser.get();
}

Sprite* addPaintBrush(Node* scene, int z) {
    auto brush = Sprite::create("dummy_Drawing_Brush.png");
    brush->setScale(POSXY(1.45f));
    brush->setPosition(design(502, 701));
    scene->addChild(brush, z);
    return brush.get();
}

// When isIphone5 is set only the width shrinks: with POSX and POSY at 1 the scale is (0.9, 1).
Sprite* addBackButton(Node* scene, int z) {
    auto back = Sprite::create("Button_Back.png");
    park(back.get(), kParkedFarthest);
    back->setScale(isIphone5 ? 0.9f * POSX() : POSX(), POSY());
    scene->addChild(back, z);
    return back.get();
}

Sprite* addPanel(Node* scene, Vec2 at, float scale) {
    auto pnl = Sprite::create("p1_Panel.png");
    pnl->setPosition(at);
    pnl->setScale(scale * POSX(), scale * POSY());
    scene->addChild(pnl, 0);
    return pnl.get();
}

// Sizes are cut to whole pixels: POSX 1.3 gives 1331, not 1331.2. Strokes lie at z 14, above the
// cover at 13. Slot 0 of `strokes` is left untouched, so the array needs count + 1 entries.
RenderTexture* addCoverTextures(Node* scene, RenderTexture** strokes, int count) {
    const int texW = static_cast<int>(1024 * POSX());
    const int texH = static_cast<int>(768 * POSY());
    auto reveal = RenderTexture::create(texW, texH);
    reveal->setPosition(design(512, 384));
    scene->addChild(reveal, 13);
    for (int i = 1; i <= count; ++i) {
        auto tex = RenderTexture::create(texW, texH);
        tex->setPosition(design(512, 384));
        scene->addChild(tex, 14);
        strokes[i] = tex.get();
    }
    return reveal.get();
}

// Drawing must stay between begin and end to land in the texture. Later nodes cover earlier ones,
// and none may be null.
void paintCover(RenderTexture* cover, std::initializer_list<Node*> nodes) {
    cover->begin();
    for (Node* n : nodes) n->visit();
    cover->end();
}

}  // namespace tracing
