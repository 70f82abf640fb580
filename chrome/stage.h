// The pictures an activity's stage is made of: the tablet art scaled to the design, or the long
// phone's own art unscaled.
#pragma once

#include "engine/sprite.h"

engine::Sprite* addStagePicture(engine::Node* activity, const char* ipad, const char* phone, engine::Vec2 at,
                                int z);
