/*
 * Hands the number activity's flags to the shared settings layer and leads back to phase3_screen
 * through openChooser.
 */
#include "screens/setting_screen.h"

#include "app/globals.h"

using namespace engine;

namespace {
// These flags carry no digit, unlike those of the two letter activities. The addresses and the
// strings follow the same order, so a flag keeps its own name.
const ActivitySettingsLayer::Switches kNumberSwitches = {"AbcWimbrova_SettingScreen",
                                                         false,
                                                         &hideAlpha,
                                                         &hideAnim,
                                                         &hideHint,
                                                         &tapSetting,
                                                         "hideAlpha",
                                                         "hideAnim",
                                                         "hideHint",
                                                         "tapSetting",
                                                         true};
}  // namespace

// Returns false before any switch is built if the base setup fails.
bool SettingScreen::init() {
    if (!SceneFrame::init()) return false;
    build(kNumberSwitches);
    return true;
}

void SettingScreen::displayNumberScreen(float) {
    replaceWithRoundFade("phase3_screen");
}
