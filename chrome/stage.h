// The pictures an activity's stage is made of: the tablet art scaled to the design, or the long
// phone's own art unscaled.
#pragma once

#include "engine/sprite.h"

engine::Sprite* addStagePicture(engine::Node* activity, const char* ipad, const char* phone, engine::Vec2 at,
                                int z);
// The activity's background: on a long phone the activity first moves right by I5_Width, then
// the stage picture goes in at z.
engine::Sprite* addStageBackground(engine::Node* activity, const char* ipad, const char* phone,
                                   engine::Vec2 at, int z = 0);
