// The pieces every tracing scene builds the same way in its set-up. Each adds its node to the
// scene at the z order given and returns it, so the scene keeps its own build order.
#pragma once

#include <initializer_list>

#include "app/scene_frame.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"

namespace tracing {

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

}  // namespace tracing
