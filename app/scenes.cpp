/*
 * Fills the scene registry with screen factories keyed by class name, then lets the activities add
 * theirs. sceneNamed() and the scene changes by name look the strings up there, so a string
 * changed on one side fails at run time, not at compile time.
 */
#include "app/scenes.h"

#include "engine/platform.h"
#include "engine/registries.h"
#include "minigames/activity_scenes.h"
#include "screens/main_screen.h"
#include "screens/phase1_redirect.h"
#include "screens/phase1_setting_screen.h"
#include "screens/phase2_redirect.h"
#include "screens/phase2_setting_screen.h"
#include "screens/phase3_screen.h"
#include "screens/setting_screen.h"
#include "screens/splash_screen.h"
#include "screens/svl_level_screen.h"
#include "tracing/upper/phase1.h"

void registerScenes() {
    auto& r = engine::SceneRegistry::instance();
    // The lambda delays the work: a scene is built when it is asked for, not at registration.
    r.add("Splash_Screen", [] { return Splash_Screen::scene(); });
    r.add("MainScreen", [] { return MainScreen::scene(); });
    r.add("SVL_LevelScreen", [] { return SVL_LevelScreen::scene(); });
    r.add("phase1_redirect", [] { return phase1_redirect::scene(); });
    r.add("Phase2_Redirect", [] { return Phase2_Redirect::scene(); });
    r.add("phase3_screen", [] { return phase3_screen::scene(); });
    r.add("phase1_setting_screen", [] { return phase1_setting_screen::scene(); });
    r.add("phase2_setting_screen", [] { return phase2_setting_screen::scene(); });
    r.add("SettingScreen", [] { return SettingScreen::scene(); });
    r.add("phase1", [] { return phase1::scene(); });
    registerActivityScenes();
}
