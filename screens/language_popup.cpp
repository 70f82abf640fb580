/*
 * Lays out the language buttons, the close button and the backdrop as separate menus that share
 * one tap handler, which tells them apart by tag. A language tap stores the choice, moves the
 * pop-up far away and replaces the scene with a new main screen; a close tap just clears the open
 * flags and moves the pop-up away. The flags are shared with the main screen, whose back key looks
 * at OpenMultilanguage to decide whether a pop-up has to be closed first.
 */
#include "screens/language_popup.h"

#include "app/demo_class.h"
#include "app/globals.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/store.h"

namespace {
// Both tables are read by language number: rows of four at heights 594 and 393, then three at 201.
// Number 5, for example, is second in the middle row, at (440, 393).
constexpr float kLanguageX[11] = {269, 440, 605, 765, 269, 440, 605, 765, 269, 440, 605};
constexpr float kLanguageY[11] = {594, 594, 594, 594, 393, 393, 393, 393, 201, 201, 201};
}  // namespace

// The index must lie between 0 and 10. The result is in the 1024 by 768 design space, without the
// window factors.
engine::Vec2 LanguageSelection::languagePosition(int i) {
    return {kLanguageX[i], kLanguageY[i]};
}

bool LanguageSelection::init() {
    if (!SceneFrame::init()) return false;
    isMultiLanguagePopupOpen = true;
    demoClass::ZYTPromotion_HideMoreButton();
    demoClass::ZYTPromotion_ShowHomeScreenPopup(false);
    setTouchEnabled(true);

    window_ = engine::director().winSize();
    // The pop-up works out its own stretch from the window: 2048 by 1536 gives 2.0 for both
    // factors.
    xFactor_ = window_.width / 1024.0f;
    yFactor_ = window_.height / 768.0f;
    auto onTap = [this](engine::MenuItem* item) { Button_TouchMethod(item); };

    auto background = engine::MenuItemImage::create("Complete_PopupBg.png", "Complete_PopupBg.png", onTap);
    background->setScale(xFactor_, yFactor_);
    background->setTag(kBackgroundTag);
    background->setEnabled(true);
    auto box = engine::Sprite::create("PopUp_Box.png");
    // The box is a child of the backdrop, so it is centred in the backdrop's own unscaled size and
    // inherits its stretch.
    engine::Size bgSize = background->contentSize();
    box->setPosition(bgSize.width / 2, bgSize.height / 2);
    box->setRotation(90);
    background->addChild(box);
    auto backgroundMenu = engine::Menu::create({background});
    backgroundMenu->setPosition(512 * xFactor_, 384 * yFactor_);
    addChild(backgroundMenu);
    background_ = background.get();
    backgroundMenu_ = backgroundMenu.get();

    auto close = engine::MenuItemImage::create("PopUp_Close.png", "PopUp_Close.png", onTap);
    // The mean of both factors keeps the button's proportions: factors 1.0 and 1.2 give a uniform
    // 1.1.
    close->setScale((xFactor_ + yFactor_) / 2);
    close->setTag(kCloseTag);
    auto closeMenu = engine::Menu::create({close});
    closeMenu->setPosition((isIphone5 ? 860 : 880) * xFactor_, 691 * yFactor_);
    addChild(closeMenu);
    close_ = close.get();
    closeMenu_ = closeMenu.get();

    for (int i = 0; i < 11; ++i) {
        auto name = engine::format("Language_%d.png", i);
        auto item = engine::MenuItemImage::create(name, name, onTap);
        item->setScale(0.6f * (xFactor_ + yFactor_) / 2);
        // The tag doubles as the language number, so picture, position and stored choice all hang
        // on the same i.
        item->setTag(i);
        auto menu = engine::Menu::create({item});
        menu->setPosition(kLanguageX[i] * xFactor_, kLanguageY[i] * yFactor_);
        addChild(menu);
        languages_[i] = item.get();
        languageMenus_[i] = menu.get();
    }
    return true;
}

void LanguageSelection::Button_TouchMethod(engine::MenuItem* item) {
    engine::Tag tag = item->tag();
    if (tag == kCloseTag) {
        OpenMultilanguage = false;
        demoClass::ZYTPromotion_ShowMoreButton();
        isMultiLanguagePopupOpen = false;
        engine::audio().playEffect("Other button.mp3");
        if (isMainScreen) demoClass::ZYTPromotion_ShowHomeScreenPopup(true);
        // The pop-up is moved out of reach but stays a child of its parent.
        setPosition(kParked);
    } else if (tag >= 0 && tag <= 10) {
        isMultiLanguagePopupOpen = false;
        OpenMultilanguage = false;
        engine::audio().playEffect("Other button.mp3");
        LanguageID = static_cast<int>(tag);
        // These two keys belong together: MainScreen::init takes the stored number only when the
        // flag is true, and otherwise goes by the device language. Both must be written before the
        // scene is replaced below, because the new main screen reads them while it is set up.
        engine::store().setBool(keys::kIsLocalAppLanguage, true);
        engine::store().flush();
        engine::store().setInt(keys::kMyMultiLanguageID, LanguageID);
        engine::store().flush();
        setPosition(kParked);
        demoClass::ZYTPromotion_ShowMoreButton();
        if (isMainScreen) demoClass::ZYTPromotion_ShowHomeScreenPopup(true);
        demoClass::My_LanguageCodeIs(LanguageID);
        replaceWithNamed("MainScreen");
    }
    // The background (1000) takes the tap and does nothing.
}

void LanguageSelection::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    storeTouch(touches);
}

void LanguageSelection::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    storeTouch(touches);
}

void LanguageSelection::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    storeTouch(touches);
}
