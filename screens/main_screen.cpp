#include "screens/main_screen.h"

#include "app/demo_class.h"
#include "app/globals.h"
#include "app/google_analytics.h"
#include "app/languages.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/store.h"

bool MainScreen::init() {
    if (!SceneFrame::init()) return false;

    if (engine::store().getBool(keys::kIsLocalAppLanguage)) {
        LanguageID = engine::store().getInt(keys::kMyMultiLanguageID);
        engine::log("LanguageID IsLocalAppLanguage true %d", LanguageID);
    } else {
        LanguageID = languageNumberForDeviceIndex(currentDeviceLanguageIndex());
        engine::log("LanguageID IsLocalAppLanguage false %d", LanguageID);
    }
    demoClass::My_LanguageCodeIs(LanguageID);

    isMainScreen = true;
    GoogleAnalytics::sendScreen("AbcWimbrova_MainScreen");
    demoClass::ZYTPromotion_ShowMoreButton();
    if (islevelScreen) {
        islevelScreen = false;
        scheduleOnce(&MainScreen::displayCustomPop, 1.5);
    } else {
        demoClass::ZYTPromotion_ShowHomeScreenPopup(true);
    }
    setTouchEnabled(true);

    engine::Ptr<engine::Sprite> background;
    if (isIphone5) {
        setPositionX(positionX() + I5_Width);
        background = engine::Sprite::create("main_Bg_iphone.png");
    } else {
        background = engine::Sprite::create("Ipad.png");
        background->setScale(POSX(), POSY());
    }
    background->setPosition(512 * POSX(), 384 * POSY());
    addChild(background, -1);

    ScaleMyView_Init();
    schedule(&SceneFrame::ScaleMyView);
    guardBackKey();
    setTouchEnabled(true);
    return true;
}

void MainScreen::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    storeTouch(touches);
}

void MainScreen::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    storeTouch(touches);
}

void MainScreen::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    if (storeTouch(touches)) logTouchPoint();
}

void MainScreen::displayCustomPop(float) {
    demoClass::ZYTPromotion_ShowHomeScreenPopup(true);
}
