// Leaving an activity: the back key off, every effect stopped, the button click when asked, then
// the round fade to the next scene.
#pragma once

#include "app/scene_frame.h"

// The next scene is made only once the effects are stopped: its set-up starts sounds of its own.
void leaveActivity(engine::Layer& activity, const char* className, bool click = false);
