#include "tracing/character/character_parts.h"

#include "chrome/setting_panel.h"

namespace tracing {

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
