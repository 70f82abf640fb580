/*
 * Builds the scene pieces that a character tracing screen shares: pictures per character, previous
 * and next buttons, brushes, back button, panel and cover textures. The builders create a node,
 * scale it by the POSX and POSY factors, add it to the given scene and hand back a plain pointer
 * for later use. The remaining helpers keep a character number in range, store the three display
 * switches, draw nodes into a cover and show or hide the setting panel as the pen reports come in.
 */
#include "tracing/character/character_parts.h"

#include "app/design_space.h"
#include "app/globals.h"
#include "app/scene_frame.h"
#include "chrome/setting_panel.h"
#include "engine/log.h"
#include "engine/store.h"

using namespace engine;

namespace tracing {

// Corrects the caller's variable itself, not just the result: with a range of 1 to 26, a chosen 0
// or 27 is logged and becomes 1.
int characterInRange(int& chosen, int first, int last, const char* log) {
    if (chosen < first || chosen > last) {
        engine::log(log, chosen);
        chosen = first;
    }
    return chosen;
}

// Wraps at both ends: in 1 to 26, character 1 gets {26, 2} and character 26 gets {25, 1}.
Neighbours characterNeighbours(int character, int first, int last) {
    return {character == first ? last : character - 1, character == last ? first : character + 1};
}

namespace {

void addPicture(Node* scene, const PictureRow& row, int character) {
    auto s = Sprite::create(format("%s%d.png", row.stem, character));
    if (row.clear) s->setOpacity(0);
    // Indexed by the character number itself, so the row's array needs last + 1 slots.
    row.into[static_cast<std::size_t>(character)] = s.get();
    s->setScale(row.scale * POSX(), row.scale * POSY());
    park(s.get());
    scene->addChild(s, row.z);
}

}  // namespace

void addPictureRows(Node* scene, std::span<const PictureRow> rows, int first, int last, RowOrder order) {
    if (order == RowOrder::RowByRow) {
        for (const PictureRow& row : rows)
            for (int c = first; c <= last; ++c) addPicture(scene, row, c);
        return;
    }
    // For rows a and b and characters 1 and 2 this adds a1, b1, a2, b2, where RowByRow adds a1,
    // a2, b1, b2.
    for (int c = first; c <= last; ++c)
        for (const PictureRow& row : rows) addPicture(scene, row, c);
}

CharacterButtons addCharacterButtons(Node* scene, Neighbours around, const ButtonRow& row) {
    auto button = [&](int target, Vec2 at) {
        auto s = Sprite::create(format("%s%d.png", row.stem, target));
        // The tag carries the character number the button leads to.
        s->setTag(target);
        s->setScale(POSX(), POSY());
        s->setPosition(design(at.x, at.y));
        scene->addChild(s, row.z);
        return s.get();
    };
    CharacterButtons out;
    out.prev = button(around.before, row.prevAt);
    out.next = button(around.after, row.nextAt);
    return out;
}

void writeSwitches(const SwitchSet& s) {
    const std::pair<const char*, bool*> all[3] = {
        {s.animKey, s.anim}, {s.hintKey, s.hint}, {s.alphaKey, s.alpha}};
    // With readBack, each switch ends up holding what the store returns after the flush; the other
    // path leaves the flags alone and does not flush here.
    if (s.readBack) {
        for (const auto& [key, value] : all) {
            store().setBool(key, *value);
            store().flush();
            *value = store().getBool(key);
        }
        return;
    }
    for (const auto& [key, value] : all) store().setBool(key, *value);
    log("----hideAnim %d", *s.anim ? 1 : 0);
    log("----hideHint %d", *s.hint ? 1 : 0);
    log("----hideAlpha %d", *s.alpha ? 1 : 0);
}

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
    // Used as given, without design(), so the caller must pass a converted position.
    pnl->setPosition(at);
    pnl->setScale(scale * POSX(), scale * POSY());
    scene->addChild(pnl, 0);
    return pnl.get();
}

// Stroke textures fill slots 1 to count, so the array needs count + 1 entries and slot 0 stays
// untouched.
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
    // Visited in list order, so later nodes are drawn over earlier ones.
    for (Node* n : nodes) n->visit();
    cover->end();
}

void reactToPen(SettingPanel* menu, PenReport report) {
    if (!menu) return;
    switch (report) {
        case PenReport::OnPath:
            menu->HideSettingPanel();
            break;
        case PenReport::LeftPath:
        case PenReport::Released:
            menu->ShowSettingPanel();
            break;
        case PenReport::None:
            break;
    }
}

}  // namespace tracing
