/*
 * Hands the lower-case flags to the shared settings layer, which builds the switches from them,
 * and returns to the lower-case chooser through openChooser.
 */
#include "screens/phase2_setting_screen.h"

#include "app/globals.h"

using namespace engine;

namespace {
// The Alpha cross of this screen comes without the jelly.
const ActivitySettingsLayer::Switches kLowerSwitches = {"AbcWimbrova_phase2_setting_screen",
                                                        false,
                                                        &hideAlpha2,
                                                        &hideAnim2,
                                                        &hideHint2,
                                                        &tapSetting2,
                                                        "hideAlpha2",
                                                        "hideAnim2",
                                                        "hideHint2",
                                                        "tapSetting2",
                                                        false};
}  // namespace

// The base scene has to exist before build adds to it; on failure init reports false and builds
// nothing.
bool phase2_setting_screen::init() {
    if (!SceneFrame::init()) return false;
    build(kLowerSwitches);
    return true;
}

// The name is a plain string that the compiler can't check; its capitals match what
// Phase2_Redirect::typeName returns.
void phase2_setting_screen::displayAToZScreen(float) {
    replaceWithRoundFade("Phase2_Redirect");
}
