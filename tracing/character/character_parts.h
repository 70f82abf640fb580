// The pieces every character scene builds or runs the same way over the tracing core. Each set-up
// piece adds its nodes to the scene at the z order given and returns them, so the scene keeps its
// own build order.
#pragma once

#include <initializer_list>
#include <span>

#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "tracing/character/character_record.h"
#include "tracing/core/tracing_scene.h"

class SettingPanel;

namespace tracing {

// The character a scene opens for a chosen number: first to last as it is; anything else (a
// corrupt global) is logged with `log` (one %d, the number) and written back as `first`, so no
// table is read outside its rows.
int characterInRange(int& chosen, int first, int last, const char* log);

// The characters the previous and next character buttons lead to, wrapping around.
struct Neighbours {
    int before = 0;
    int after = 0;
};
Neighbours characterNeighbours(int character, int first, int last);

// One parked picture per character ("<stem><character>.png"), kept in `into` by character.
struct PictureRow {
    const char* stem = "";
    int z = 0;
    float scale = 1;     // times (POSX, POSY)
    bool clear = false;  // opacity 0
    std::span<engine::Sprite*> into;
};
// Row by row, or every row's picture of one character before the next character's.
enum class RowOrder { RowByRow, CharacterByCharacter };
void addPictureRows(engine::Node* scene, std::span<const PictureRow> rows, int first, int last,
                    RowOrder order = RowOrder::RowByRow);
inline void addPictureRows(engine::Node* scene, std::initializer_list<PictureRow> rows, int first, int last,
                           RowOrder order = RowOrder::RowByRow) {
    addPictureRows(scene, std::span<const PictureRow>(rows.begin(), rows.size()), first, last, order);
}

// The previous and next character buttons, tagged with the characters they lead to.
struct CharacterButtons {
    engine::Sprite* prev = nullptr;
    engine::Sprite* next = nullptr;
};
CharacterButtons addCharacterButtons(engine::Node* scene, Neighbours around, const ButtonRow& row);

// The three switches go to the store: either all three and their log lines ("----hideAnim 1"),
// or each one flushed and read back, as the settings screen would read it.
void writeSwitches(const SwitchSet& switches);

// The eraser brush of the demonstration, waiting left of the screen.
engine::Sprite* addEraserBrush(engine::Node* scene, int z);
// The brush that paints the child's strokes, at its resting place.
engine::Sprite* addPaintBrush(engine::Node* scene, int z);
// The back button, parked until the scene brings it on screen.
engine::Sprite* addBackButton(engine::Node* scene, int z);
// The panel behind the character.
engine::Sprite* addPanel(engine::Node* scene, engine::Vec2 at, float scale);

// The cover over the colour character and the stroke textures 1 .. count, each spanning the
// whole design space on every device, so the cover hides the character wherever it stands.
engine::RenderTexture* addCoverTextures(engine::Node* scene, engine::RenderTexture** strokes, int count);
// Paints the nodes onto the cover, in order.
void paintCover(engine::RenderTexture* cover, std::initializer_list<engine::Node*> nodes);

// The pop-up menu's answer to where the pen went, after the core's step: hidden while the pen
// is on the path, shown again once it leaves it or the finger comes up.
void reactToPen(SettingPanel* menu, PenReport report);

}  // namespace tracing
