// The pieces the character scenes build and run alike over the tracing core.
#pragma once

#include "tracing/core/tracing_scene.h"

class SettingPanel;

namespace tracing {

// The pop-up menu's answer to where the pen went, after the core's step: hidden while the pen
// is on the path, shown again once it leaves it or the finger comes up.
void reactToPen(SettingPanel* menu, PenReport report);

}  // namespace tracing
