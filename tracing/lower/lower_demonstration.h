// The demonstration of the lower-case scene: the pointer arrow is shown again, then the letter's
// row plays on the arrow and the eraser brush, and the brush's arrival hands back to the scene.
#pragma once

#include <functional>

#include "engine/sprite.h"

namespace tracing {

// Plays the demonstration of `letter` (1 = a ... 26 = z) on the two sprites, all in this call;
// everything after it is done by the actions it starts. The end call is fixed now: `reward` when
// `showAgain` or `hideHint` is set, otherwise `handOver`. Outside 1 to 26 the arrow is only shown:
// nothing moves and no end call follows. Stops nothing that already runs on the sprites, keeps
// nothing after the call, plays no sound and schedules nothing.
void playLowerDemo(engine::Sprite* arrow, engine::Sprite* brush, bool showAgain, bool hideHint, int letter,
                   std::function<void()> handOver, std::function<void()> reward);

}  // namespace tracing
