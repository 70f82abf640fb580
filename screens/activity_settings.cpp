/*
 * Shows three switches whose state lives outside the layer: build receives a table of pointers to
 * globals and store keys, and a tap flips the global, its stored copy and its cross together. A
 * true flag means switched off, so a visible cross and a true flag go together, and the count goes
 * up with each switch turned off. build has to run before touches arrive, since the handlers work
 * through switches_ and the sprites it sets. The back button and the back key both end in
 * openChooser, which the derived screen supplies.
 */
#include "screens/activity_settings.h"

#include "app/demo_class.h"
#include "app/design_space.h"
#include "app/globals.h"
#include "app/google_analytics.h"
#include "app/languages.h"
#include "chrome/button_press.h"
#include "chrome/stage.h"
#include "effects/action_effects.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/store.h"

using namespace engine;

void ActivitySettingsLayer::build(const Switches& s) {
    // The address is kept, not a copy, so the table must live at least as long as the layer.
    switches_ = &s;
    if (s.hidesPromotion) demoClass::ZYTPromotion_HideMoreButton();
    setTouchEnabled(true);
    GoogleAnalytics::sendScreen(s.analytics);

    const float px = POSX(), py = POSY();
    background = addStageBackground(this, "settingScreen_Bg.png", "settingScreen_Bg-iphone5.png",
                                    Vec2(My_ScreenSize.width / 2, My_ScreenSize.height / 2));

    auto label = Label::create(ZytMultiLanguageString(kTitleKey), "Myriad Pro", 30);
    label->setScale(px, py);
    addChild(label, 0);
    label->setPosition(513 * px, 632 * py);
    if (LanguageID != 10) label->setFontSize(22);
    title = label.get();

    auto sprite = [&](const char* picture, Vec2 at) {
        auto sp = Sprite::create(picture);
        sp->setScale(px, py);
        sp->setPosition(at);
        addChild(sp, 10000);
        return sp.get();
    };
    backButton = sprite("Button_Back.png", Vec2(kParkedFarthest, kParkedFarthest));
    hintSwitch = sprite("Setting_Hint.png", design(kHintPoint));
    animSwitch = sprite("Setting_Anim.png", design(kAnimPoint));
    alphaSwitch = sprite("Setting_Alpha.png", design(kAlphaPoint));
    hintCross = sprite("Setting_X.png", design(kHintPoint));
    animCross = sprite("Setting_X.png", design(kAnimPoint));
    alphaCross = sprite("Setting_X.png", design(kAlphaPoint));
    // All crosses start hidden; the flags decide further down which ones show.
    for (Sprite* cross : {hintCross, animCross, alphaCross}) cross->setVisible(false);

    // The globals win over the store here: whatever was saved under these keys is overwritten with
    // the present values when the screen opens.
    auto& st = store();
    st.setBool(s.animKey, *s.anim);
    st.setBool(s.hintKey, *s.hint);
    st.setBool(s.alphaKey, *s.alpha);
    st.setInt(s.countKey, *s.count);
    log("tapSetting Init %d", *s.count);

    if (*s.alpha) alphaCross->setVisible(true);
    if (*s.anim) animCross->setVisible(true);
    if (*s.hint) hintCross->setVisible(true);

    if (isIphone5) backButton->setScaleX(0.9f * px);

    schedule(&SceneFrame::ScaleMyView);
    ScaleMyView_Init();
    guardBackKey();
}

void ActivitySettingsLayer::tapSwitch(bool& flag, const char* key, Sprite* cross, bool jelly) {
    const Switches& s = *switches_;
    int& n = *s.count;
    // Turning a switch off is refused once the count has reached the limit. With a limit of 2, two
    // taps on different switches take n from 0 to 2 and a tap on the third only brings the
    // message, if a message box exists. Turning one back on is still possible then, because flag
    // is true and the last branch lowers n to 1. That branch needs n >= 1, so the count never
    // drops below zero here.
    if (n == kMostSwitchedOff && !flag) {
        if (auto& box = services().messageBox)
            box->show(ZytMultiLanguageString("Please Choose atleast 1 activity to play"),
                      ZytMultiLanguageString("Choose an activity"));
    } else if (!flag && n < kMostSwitchedOff) {
        audio().playEffect("tap button.mp3");
        n += 1;
        store().setInt(s.countKey, n);
        flag = true;
        store().setBool(key, flag);
        cross->setVisible(true);
        if (jelly) MyEffect::ShakingJelly(cross, 0.1f, 0.1f);
    } else if (flag && n >= 1) {
        audio().playEffect("tap button.mp3");
        n -= 1;
        store().setInt(s.countKey, n);
        flag = false;
        store().setBool(key, flag);
        cross->setVisible(false);
    }
    log("%d", n);
}

void ActivitySettingsLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
    const Switches& s = *switches_;
    auto hit = [this](Sprite* sp) { return sp->boundingBox().containsPoint(location); };
    if (hit(alphaSwitch)) {
        tapSwitch(*s.alpha, s.alphaKey, alphaCross, s.alphaJelly);
    } else if (hit(animSwitch)) {
        tapSwitch(*s.anim, s.animKey, animCross, true);
    } else if (hit(hintSwitch)) {
        tapSwitch(*s.hint, s.hintKey, hintCross, true);
    } else if (hit(backButton)) {
        pressBackButton(*this, backButton);
        // The chooser opens a second after the press, whereas the back key opens it at once.
        scheduleOnce(&ActivitySettingsLayer::backButtonAction, 1.0);
    }
}

void ActivitySettingsLayer::backButtonAction(float) {
    openChooser();
}

void ActivitySettingsLayer::onTouchesMoved(const std::vector<Touch*>& touches) {
    storeTouch(touches);
}

void ActivitySettingsLayer::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
    logTouchPoint();
    // tapSwitch has already stored the count on a change; this writes the current value again when
    // the touch ends.
    store().setInt(switches_->countKey, *switches_->count);
}

void ActivitySettingsLayer::onBackKey() {
    // The key is turned off first, so a second press cannot start another scene change.
    setKeypadEnabled(false);
    audio().stopAllEffects();
    openChooser();
}
