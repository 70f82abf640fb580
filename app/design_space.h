// The design space every screen lays itself out in (1024 x 768 units, converted with POSX and
// POSY), and parking: nodes not in use wait at raw positions far outside every touch and every
// picture instead of being hidden or removed; hit tests rely on that. Parking positions are
// never multiplied by POSX and POSY.
#pragma once

#include "app/globals.h"
#include "app/scene_frame.h"
#include "engine/node.h"
#include "engine/types.h"

// A design point in the layer's units.
inline engine::Vec2 design(float x, float y) {
    return {x * POSX(), y * POSY()};
}
inline engine::Vec2 design(engine::Vec2 p) {
    return design(p.x, p.y);
}

// A design point at the window's edge in a layer that a long phone shifts right by I5_Width: the
// shift undone, the node keeps the screen place it has on every other window.
inline engine::Vec2 designAtWindowEdge(float x, float y) {
    return design(x - static_cast<float>(I5_Width), y);
}

// The three parking places the screens use, nearest first: the tracing scenes' toys, letters
// and buttons; the title's settings items; the activities' pop-up menu and parked buttons.
inline constexpr float kParked = 10000.0f;
inline constexpr float kParkedFar = 1e7f;
inline constexpr float kParkedFarthest = 1e8f;

inline void park(engine::Node* n, float at = kParked) {
    if (n) n->setPosition(at, at);
}

// At or beyond the nearest parking place on either axis: no design point lies there.
inline bool isParked(const engine::Node* n) {
    return n && (n->positionX() >= kParked || n->positionY() >= kParked);
}
