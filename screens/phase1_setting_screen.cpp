/*
 * Gives the shared settings layer its table of upper-case flags, then leads back to
 * phase1_redirect when openChooser is called.
 */
#include "screens/phase1_setting_screen.h"

#include "app/globals.h"

using namespace engine;

namespace {
// Four flags are listed twice, first as addresses and then as strings in the same order.
// Reordering one list alone would pair a flag with another flag's name.
const ActivitySettingsLayer::Switches kUpperSwitches = {"AbcWimbrova_phase1_setting_screen",
                                                        true,
                                                        &hideAlpha1,
                                                        &hideAnim1,
                                                        &hideHint1,
                                                        &tapSetting1,
                                                        "hideAlpha1",
                                                        "hideAnim1",
                                                        "hideHint1",
                                                        "tapSetting1",
                                                        true};
}  // namespace

// Stops before build if the base fails, so the switches are not added to a half-made scene.
bool phase1_setting_screen::init() {
    if (!SceneFrame::init()) return false;
    build(kUpperSwitches);
    return true;
}

void phase1_setting_screen::displayaTozScreen(float) {
    replaceWithRoundFade("phase1_redirect");
}
