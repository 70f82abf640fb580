#include "app/scenes.h"

#include "engine/platform.h"
#include "minigames/activity_scenes.h"
#include "screens/main_screen.h"
#include "screens/splash_screen.h"

void registerScenes() {
    auto& r = engine::SceneRegistry::instance();
    r.add("Splash_Screen", [] { return Splash_Screen::scene(); });
    r.add("MainScreen", [] { return MainScreen::scene(); });
    registerActivityScenes();
}
