// The title screen's settings panel: a toggle in the upper left corner that flies music,
// effects and share out to its right, and the screenshot share.
#include "app/demo_class.h"
#include "app/design_space.h"
#include "app/globals.h"
#include "chrome/screenshot.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/store.h"
#include "screens/main_screen.h"

using namespace engine;

namespace {

// Where the closed panel stacks its items, in the menu's space; the menu sits 270 higher.
constexpr Vec2 kStack{55, 400};
// The menu's y offset adds to each item's own, so the closed panel stands at design y 400 + 270 =
// 670, before scaling by POSY().
constexpr float kMenuRise = 270;
// Space between neighbouring items of the open panel, added to their scaled width without a factor
// of its own.
constexpr float kGap = 15;

// Reads the flag at the moment of the call, so a handler must flip isBackground_SoundOn before it
// asks for the new picture.
const char* musicPicture() {
    return isBackground_SoundOn ? "main_Sett_soundon.png" : "main_Sett_soundof.png";
}
const char* effectsPicture() {
    return isEffect_SoundOn ? "Mic_On.png" : "Mic_off.png";
}

// Replaces the normal and the selected image together; changing one alone would show the old state
// while the item is pressed, or after it.
void setPictures(MenuItemImage* item, const char* picture) {
    item->setNormalImage(Sprite::create(picture));
    item->setSelectedImage(Sprite::create(picture));
}

}  // namespace

// Maps a tag to its slot in panelItems_, whose order create_SettingPanel() fixes. An unknown tag
// gives nullptr, which the callers here dereference unchecked, so they must pass one of the five
// tags.
MenuItemImage* MainScreen::panelItem(int tag) const {
    switch (tag) {
        case kToggle:
            return panelItems_[0];
        case kMusic:
            return panelItems_[1];
        case kEffects:
            return panelItems_[2];
        case kShare:
            return panelItems_[3];
        case kFifth:
            return panelItems_[4];
        default:
            return nullptr;
    }
}

// Builds the panel closed: toggle, music, effects and share lie on one point, and only the toggle
// can be tapped. titleLayer_ must exist already, as the menu becomes its child.
void MainScreen::create_SettingPanel() {
    const float s = POSXY();
    // One handler serves the five items and tells them apart by tag, so the tags must be set
    // before a tap can arrive.
    auto onTap = [this](MenuItem* item) { ActionOnSettingPanel(item); };
    auto toggle = MenuItemImage::create("main_Sett_setting.png", "main_Sett_setting.png", onTap);
    auto music = MenuItemImage::create(musicPicture(), musicPicture(), onTap);
    auto effects = MenuItemImage::create(effectsPicture(), effectsPicture(), onTap);
    auto share = MenuItemImage::create("main_Sett_share.png", "main_Sett_share.png", onTap);
    auto fifth = MenuItemImage::create("Setting_5_1.png", "", onTap);
    toggle->setTag(kToggle);
    music->setTag(kMusic);
    effects->setTag(kEffects);
    share->setTag(kShare);
    fifth->setTag(kFifth);
    for (auto* it : {toggle.get(), music.get(), effects.get(), share.get()})
        it->setPosition(kStack.x * POSX(), kStack.y * POSY());
    // The fifth item is kept out of the stack and stays disabled: the enable, show and fly loops
    // below leave its tag out.
    park(fifth.get(), kParkedFar);

    // The toggle comes last so that it is drawn over the stacked items.
    auto menu = Menu::create({music, effects, share, fifth, toggle});
    menu->setPosition(0, 0);
    titleLayer_->addChild(menu, 10);
    menu->setPosition(0, kMenuRise * POSY());
    panelMenu_ = menu.get();
    // Plain pointers; the items live as long as the menu in the title layer holds them. The order
    // must match the indices in panelItem().
    panelItems_ = {toggle.get(), music.get(), effects.get(), share.get(), fifth.get()};

    setPictures(music.get(), musicPicture());
    setPictures(effects.get(), effectsPicture());

    // While stacked, these items share the toggle's place and must not compete with it for a tap.
    for (auto* it : {music.get(), effects.get(), share.get(), fifth.get()}) it->setEnabled(false);
    panelOpen_ = 0;
    for (auto* it : panelItems_) it->setScale(s);
}

// Ends the waiting time that follows opening the panel (1 second) or sharing (2 seconds). The
// unused float is there for the scheduler.
void MainScreen::EnabledPanel(float) {
    setKeypadEnabled(true);
    for (int tag : {kMusic, kEffects, kShare}) panelItem(tag)->setEnabled(true);
}

// Puts the back key and the three items to sleep. The toggle stays awake, so the panel can be
// closed even while its items are still flying.
void MainScreen::DisabledPanel() {
    setKeypadEnabled(false);
    for (int tag : {kMusic, kEffects, kShare}) panelItem(tag)->setEnabled(false);
}

void MainScreen::ShowSettingPanel() {
    for (int tag : {kToggle, kMusic, kEffects, kShare}) panelItem(tag)->setVisible(true);
}

void MainScreen::HideSettingPanel() {
    for (int tag : {kToggle, kMusic, kEffects, kShare}) panelItem(tag)->setVisible(false);
}

// Cuts off the previous click first, so quick taps don't pile up sounds; lastClick_ holds the id
// this needs.
void MainScreen::playClick() {
    audio().stopEffect(lastClick_);
    lastClick_ = audio().playEffect("Other button.mp3");
}

// Handles a tap on any panel item. While the language pop-up is open the whole panel ignores taps,
// the toggle included.
void MainScreen::ActionOnSettingPanel(MenuItem* item) {
    if (!item || isMultiLanguagePopupOpen) return;
    const float s = POSXY();
    static constexpr int kFlying[3] = {kMusic, kEffects, kShare};

    switch (item->tag()) {
        case kToggle: {
            if (panelOpen_ == 0) {
                playClick();
                panelOpen_ = 1;
                DisabledPanel();
                // Drops a wake-up that may still be pending, so the items wake one full second
                // after this tap, when their flight ends.
                unschedule(&MainScreen::EnabledPanel);
                scheduleOnce(&MainScreen::EnabledPanel, 1.0);
                // The targets are measured from the toggle, which doesn't move itself.
                const Vec2 at = panelItem(kToggle)->position();
                for (int i = 1; i <= 3; ++i) {
                    MenuItem* m = panelItem(kFlying[i - 1]);
                    // A closing flight may still be running and would pull the item back to the
                    // stack.
                    m->stopAllActions();
                    for (int tag : {kToggle, kMusic, kEffects, kShare}) panelItem(tag)->setScale(s);
                    // Read after the scale is set, as the step depends on the scaled width. An
                    // item 60 wide would give steps of 75: the three land 75, 150 and 225 to the
                    // right of the toggle. Each uses its own width, so even spacing needs equal
                    // widths.
                    const float w = m->boundingBox().size.width;
                    m->runAction(EaseBackOut::create(MoveTo::create(1.0, Vec2(at.x + (w + kGap) * i, at.y))));
                }
            } else {
                // Without this, a wake-up still pending from opening or sharing would enable the
                // items after they are back under the toggle.
                unschedule(&MainScreen::EnabledPanel);
                playClick();
                panelOpen_ = 0;
                for (int tag : kFlying) {
                    MenuItem* m = panelItem(tag);
                    m->stopAllActions();
                    m->setScale(s);
                    m->setEnabled(false);
                    m->runAction(MoveTo::create(1.0, Vec2(kStack.x * POSX(), kStack.y * POSY())));
                }
                // The cancelled EnabledPanel would have woken the back key; unless the screen's
                // own back-key guard is still pending, it wakes now.
                if (!isScheduled(&SceneFrame::KeybackEnable)) setKeypadEnabled(true);
            }
            break;
        }
        // Music is silenced through its volume and not stopped, so switching it on again needs no
        // restart of the track.
        case kMusic:
            playClick();
            if (!isBackground_SoundOn) {
                isBackground_SoundOn = true;
                audio().setBackgroundMusicVolume(1.0f);
            } else {
                isBackground_SoundOn = false;
                audio().setBackgroundMusicVolume(0.0f);
            }
            setPictures(panelItem(kMusic), musicPicture());
            break;
        // Unlike the music branch, this one also writes the choice to the store, as 0 or 1, and
        // flushes it at once.
        case kEffects:
            playClick();
            if (isEffect_SoundOn) {
                isEffect_SoundOn = false;
                audio().setEffectsVolume(0.0f);
                store().setInt(keys::kSoundUI, 0);
                store().flush();
            } else {
                isEffect_SoundOn = true;
                audio().setEffectsVolume(1.0f);
                store().setInt(keys::kSoundUI, 1);
                store().flush();
            }
            setPictures(panelItem(kEffects), effectsPicture());
            break;
        // Items and back key sleep for two seconds, which keeps a second tap from starting another
        // share. Closing the panel meanwhile cancels that timer.
        case kShare:
            DisabledPanel();
            scheduleOnce(&MainScreen::EnabledPanel, 2.0);
            audio().playEffect("Other button.mp3");
            shareScreenshot();
            break;
        default:
            break;
    }
}

// Saves the screen without the panel, then opens the share sheet only if the picture was saved.
void MainScreen::shareScreenshot() {
    // All in one frame, so the hidden items are never seen missing.
    ScreenCapture capture({512 * POSX(), 384 * POSY()});
    HideSettingPanel();
    const bool saved = capture.save(this);  // this layer holds the title layer and everything else on screen
    if (saved) log("Image Captured Successfully");
    // Runs before the result is looked at, so a failed capture doesn't leave the panel hidden.
    ShowSettingPanel();
    if (saved) {
        demoClass::Open_Share_Sheet();
    } else {
        // The host would share a missing or stale picture.
        log("Image Capture Failed");
    }
}
