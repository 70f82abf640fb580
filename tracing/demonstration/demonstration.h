// The demonstration mechanism: a pointer arrow and an invisible eraser brush run along a row's
// path; every frame the brush is stamped into the reveal texture, which uncovers the colour
// character beneath along its strokes. Scenes keep the sprites and call these pieces.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/action.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "tracing/demonstration/demo_row.h"

namespace tracing {

// Room of a demonstration's point array; every row has fewer points.
inline constexpr std::size_t kDemoPointRoom = 500;

// A new point array with the path's points as scene points (posx * x, posy * y).
engine::Ptr<engine::PointArray> demoPoints(const std::vector<PathPoint>& path, float posx, float posy);

// The steps as one action: a single step alone, several as a sequence; nullptr when empty.
engine::FiniteActionPtr scheduleAction(std::span<const ScheduleStep> steps);

// Plays the row on the two sprites, all in this call: the brush's scale (when the row sets it),
// the arrow made visible (when the row says so), the arrow's path move then hide, its rotation
// schedule, and the brush's path move then the end call. Stops nothing that already runs.
// An empty point array starts nothing.
void playDemoRow(const DemoRow& row, engine::Sprite* arrow, engine::Sprite* brush,
                 engine::Ptr<engine::PointArray> points, std::function<void()> endCall, float posx,
                 float posy);

// Plays the row's built path as playDemoRow does. A row whose path could not be built (logged when
// it was built) makes the end call at once instead, so that the scene goes on as after a
// demonstration and never waits for an end call that would not come.
void playDemoRowOrEnd(const DemoRow& row, engine::Sprite* arrow, engine::Sprite* brush,
                      std::function<void()> endCall, float posx, float posy);

// Most stamps of one erase step. A squeezed layer asks for more (about 1 / its y scale); 16
// covers every squeeze down to a y scale of 1/15, and a tiny one no longer stalls the frame.
inline constexpr int kMaxErasePasses = 16;

// The erase step of one frame: stamps the brush into the texture at its present position, once
// per whole unit (rounded up) of the vector (1, 1) as seen in the layer's own space, at most
// kMaxErasePasses times. `scratch` holds the two sample points.
void eraseStep(engine::RenderTexture* texture, engine::Sprite* brush, const engine::Node* layer,
               std::array<engine::Vec2, 2>& scratch);

}  // namespace tracing
