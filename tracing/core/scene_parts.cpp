#include "tracing/core/scene_parts.h"

#include "app/design_space.h"
#include "app/globals.h"
#include "app/scene_frame.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/menu.h"

using namespace engine;

namespace tracing {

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

void paintCover(RenderTexture* cover, std::initializer_list<Node*> nodes) {
    cover->begin();
    for (Node* n : nodes) n->visit();
    cover->end();
}

void leaveScene(Layer* scene, const std::function<Ptr<Scene>()>& target, bool click) {
    scene->setKeypadEnabled(false);
    audio().stopAllEffects();
    if (click) audio().playEffect("Other button.mp3", false);
    replaceWithRoundFade(target);
}

void pressBackButton(Layer* scene, Sprite* back) {
    scene->setTouchEnabled(false);
    audio().playEffect("Other button.mp3", false);
    back->runAction(Sequence::create({ScaleTo::create(0.1, POSXY(1.1f)),
                                      ScaleTo::create(0.1, isIphone5 ? 0.9f * POSX() : POSX(), POSY())}));
}

CornerMenu addCornerMenu(Node* scene, std::function<void(MenuItem*)> onTap) {
    auto item = MenuItemImage::create("main_Sett_menu.png", "main_Sett_menu.png", std::move(onTap));
    item->setScale(POSXY());
    item->setTag(1001);
    auto menu = Menu::create({item});
    menu->setPosition(design(45, 720));
    scene->addChild(menu, 100);
    return {item.get(), menu.get()};
}

}  // namespace tracing
