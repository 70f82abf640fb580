/*
 * Resets the start-up state, shows a single picture and schedules the only step, which opens
 * MainScreen.
 */
#include "screens/splash_screen.h"

#include "app/demo_class.h"
#include "app/globals.h"
#include "engine/sprite.h"

bool Splash_Screen::init() {
    if (!SceneFrame::init()) return false;
    isMainScreen = false;
    demoClass::ZYTPromotion_HideMoreButton();
    demoClass::ZYTPromotion_ShowHomeScreenPopup(false);
    setTouchEnabled(true);
    auto picture = engine::Sprite::create("Default~ipad 2.png");
    // 512 and 384 are half of 1024 and 768, so the picture is centred on a layout of that size.
    picture->setPosition(512 * POSX(), 384 * POSY());
    picture->setScale(POSX(), POSY());
    addChild(picture);
    scheduleOnce(&Splash_Screen::RunMyScene, 0.5);
    return true;
}

void Splash_Screen::RunMyScene(float) {
    replaceWithNamed("MainScreen");
}
