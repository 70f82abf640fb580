/*
 * Fills the engine's shared scene registry with name and factory pairs, one for each scene class
 * included here. Each factory is a lambda without captures that calls the class's static scene(),
 * so the scene is built when a factory is called, not when it is put on the list. The factories
 * hold no state and depend on no earlier entry, so the order of the lines carries no meaning.
 * Registration has to come before the first lookup by name.
 */
#include "app/startup/scene_list.h"

#include "engine/platform.h"
#include "engine/registries.h"
#include "minigames/bubbles/phase4_bubble_blast.h"
#include "minigames/bubbles/phase5_count_view.h"
#include "minigames/memory/matching_alphabates.h"
#include "minigames/memory/matching_number.h"
#include "minigames/sheet/phase6_printer_view.h"
#include "minigames/song/phase8_music_view.h"
#include "screens/main_screen.h"
#include "screens/phase1_redirect.h"
#include "screens/phase1_setting_screen.h"
#include "screens/phase2_redirect.h"
#include "screens/phase2_setting_screen.h"
#include "screens/phase3_screen.h"
#include "screens/setting_screen.h"
#include "screens/splash_screen.h"
#include "screens/svl_level_screen.h"
#include "tracing/lower/lower.h"
#include "tracing/numbers/numbers.h"
#include "tracing/upper/upper.h"

void registerScenes() {
    auto& r = engine::SceneRegistry::instance();
    // The key is the class name letter for letter, mixed case included: "phase1_redirect" but
    // "Phase2_Redirect", "phase1" but "Phase2". Code that opens a scene by name has to use the
    // same spelling.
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
    r.add("Phase2", [] { return Phase2::scene(); });
    r.add("phase3_Numbers", [] { return phase3_Numbers::scene(); });
    r.add("Phase4_bubbleBlast", [] { return Phase4_bubbleBlast::scene(); });
    r.add("Phase5_countView", [] { return Phase5_countView::scene(); });
    r.add("Phase6_printerView", [] { return Phase6_printerView::scene(); });
    r.add("Matching_Number", [] { return Matching_Number::scene(); });
    r.add("Phase8_musicView", [] { return Phase8_musicView::scene(); });
    r.add("Matching_Alphabates", [] { return Matching_Alphabates::scene(); });
}
