/*
 * Builds five menu items stacked on one point, then flies four of them out from the toggle and
 * back. Every tap arrives in ActionOnSettingPanel, which picks the handler by the item's tag, and
 * open decides which way the next toggle tap goes. The sound switches live in the globals
 * isBackground_SoundOn and isEffect_SoundOn, so a new panel starts with pictures that match them.
 * What belongs to the activity is reached through owner(), which answers only while
 * sharing_time_hidebutton equals the parent's activityNumber(). Delayed steps, such as enabling
 * the items again, run as scheduled callbacks.
 */
#include "chrome/setting_panel.h"

#include "app/demo_class.h"
#include "app/design_space.h"
#include "app/globals.h"
#include "app/google_analytics.h"
#include "chrome/screenshot.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/platform.h"

using namespace engine;

namespace {

// In design units: where all five items start, where closing sends the four back to, and the x of
// the column layout.
constexpr Vec2 kStackPoint{199, 711};

Ptr<Sprite> picture(const char* name) {
    return Sprite::create(name);
}

const char* musicPicture() {
    return isBackground_SoundOn ? "main_Sett_soundon.png" : "main_Sett_soundof.png";
}
const char* effectsPicture() {
    return isEffect_SoundOn ? "Mic_On.png" : "Mic_off.png";
}

}  // namespace

bool SettingPanel::init() {
    if (!SceneFrame::init()) return false;

    shareAllowed = true;
    GoogleAnalytics::sendScreen("AbcWimbrova_SettingPanel");
    setTouchEnabled(true);
    layout = 1;

    static const char* const kPictures[5] = {"main_Sett_setting.png", "main_Sett_menu.png",
                                             "main_Sett_soundon.png", "Mic_On.png", "main_Sett_share.png"};
    std::vector<MenuItemPtr> made;
    for (int i = 0; i < 5; ++i) {
        auto it = MenuItemImage::create(kPictures[i], kPictures[i],
                                        [this](MenuItem* sender) { ActionOnSettingPanel(sender); });
        it->setScale(POSXY());
        // The tags run on from kToggle in the order of kPictures, which is what lets item() turn a
        // tag into an index.
        it->setTag(kToggle + i);
        it->setPosition(kStackPoint.x * POSX(), kStackPoint.y * POSY());
        // Comes after setScale, which would otherwise overwrite the narrower width.
        if (isIphone5) it->setScaleX(0.95f * POSX());
        items_[i] = it.get();
        made.push_back(it);
    }

    // The toggle comes last so that it is drawn over the stacked items.
    auto m = Menu::create({made[1], made[2], made[3], made[4], made[0]});
    m->setPosition(0, 0);
    addChild(m);
    menu_ = m.get();

    // kPictures holds the sound-on art, so both states of the two switches are replaced here to
    // match the current globals.
    item(kMusic)->setNormalImage(picture(musicPicture()));
    item(kMusic)->setSelectedImage(picture(musicPicture()));
    item(kEffects)->setNormalImage(picture(effectsPicture()));
    item(kEffects)->setSelectedImage(picture(effectsPicture()));

    // A closed panel keeps the four stacked items from taking touches; only the toggle answers.
    DisabledPanel();
    open = 0;
    return true;
}

SettingPanel* SettingPanel::addAt(Node* activity, NodeRef<SettingPanel>& global, Vec2 at, int z, int layout) {
    auto panel = create();
    // Written before the null check, so a failed create() leaves the global null and not pointing
    // at an earlier panel.
    global = panel.get();
    if (!panel) return nullptr;
    panel->setPosition(at);
    activity->addChild(panel, z);
    // init() sets layout to 1, so the caller's value has to be written after create().
    panel->layout = layout;
    panel->Hide_Buttons();
    return panel.get();
}

SettingPanel* SettingPanel::addTo(Node* activity, NodeRef<SettingPanel>& global, Vec2 at, int z, int layout) {
    return addAt(activity, global, Vec2(at.x * POSX(), at.y * POSY()), z, layout);
}

// Tag 1002 gives items_[2]; a tag outside 1000 to 1004 gives null.
MenuItemImage* SettingPanel::item(int tag) const {
    if (tag < kToggle || tag > kShare) return nullptr;
    return items_[tag - kToggle];
}

void SettingPanel::Hide_Buttons() {
    for (auto* it : items_) park(it, kParkedFarthest);
}

void SettingPanel::ShowSettingPanel() {
    for (auto* it : items_) it->setVisible(true);
}

void SettingPanel::HideSettingPanel() {
    for (auto* it : items_) it->setVisible(false);
}

void SettingPanel::EnabledPanel(float) {
    for (int tag = kBack; tag <= kShare; ++tag) item(tag)->setEnabled(true);
}

void SettingPanel::DisabledPanel() {
    for (int tag = kBack; tag <= kShare; ++tag) item(tag)->setEnabled(false);
}

// The last leg goes to a fixed rest scale, not to the scale found at the start, so repeated taps
// cannot make the item drift in size.
void SettingPanel::Jelly_Effect(MenuItem* it) {
    const float s = POSXY();
    if (isIphone5) {
        it->runAction(
            Sequence::create({ScaleTo::create(0.1, 1.15f * s, s), ScaleTo::create(0.1, s, 1.15f * s),
                              ScaleTo::create(0.1, 0.95f * POSX(), POSY())}));
    } else {
        it->runAction(Sequence::create({ScaleTo::create(0.1, 1.1f * s, 0.9f * s),
                                        ScaleTo::create(0.1, 0.9f * s, 1.1f * s), ScaleTo::create(0.1, s)}));
    }
}

void SettingPanel::playButtonSound() {
    // Ends the previous click first, so quick taps do not pile up sounds.
    audio().stopEffect(buttonSound);
    buttonSound = audio().playEffect("Other button.mp3", false);
}

SettingPanelOwner* SettingPanel::owner() const {
    // Only the activity that the running number names; anything else hides nothing.
    auto* o = dynamic_cast<SettingPanelOwner*>(parent());
    if (!o || o->activityNumber() != sharing_time_hidebutton) return nullptr;
    return o;
}

Node* SettingPanel::slideNode() const {
    if (sharing_time_hidebutton != 6) return nullptr;
    SettingPanelOwner* o = owner();
    return o ? o->nodeSlidWithPanel() : nullptr;
}

void SettingPanel::ActionOnSettingPanel(MenuItem* it) {
    if (!it) return;
    switch (it->tag()) {
        case kToggle:
            toggle(it);
            break;
        case kBack:
            Jelly_Effect(it);
            // Keeps a second tap on these items from starting another action during the half
            // second before the scene changes.
            DisabledPanel();
            touchedBack = true;
            // Must come before the click, which it would otherwise silence too.
            audio().stopAllEffects();
            audio().playEffect("Other button.mp3", false);
            // The jelly lasts 0.3 s, so it is over before the scene changes.
            scheduleOnce(&SettingPanel::LevelScreen, 0.5);
            break;
        case kMusic:
            switchMusic(it);
            break;
        case kEffects:
            switchEffects(it);
            break;
        case kShare:
            share(it);
            break;
        default:
            break;
    }
}

void SettingPanel::toggle(MenuItem* toggleItem) {
    const float s = POSXY();
    auto squash = [&] {
        toggleItem->runAction(Sequence::create(
            {ScaleTo::create(0.1, 1.1f * s, s), ScaleTo::create(0.1, s, 1.1f * s), ScaleTo::create(0.1, s)}));
    };
    // The row and the column are both measured from where the toggle stands now, since the
    // activity may have moved it.
    const Vec2 at = toggleItem->position();

    if (open == 0) {
        squash();
        playButtonSound();
        open = 1;
        DisabledPanel();
        unschedule(&SettingPanel::EnabledPanel);
        // The flight below takes 1 s, so the items accept touches only once they have arrived; in
        // the row they wait a second longer.
        scheduleOnce(&SettingPanel::EnabledPanel, layout == 0 ? 1.0 : 2.0);
        if (Node* n = slideNode()) {
            n->stopAllActions();
            n->runAction(
                EaseBackOut::create(MoveTo::create(1.6, Vec2((48 - I5_Width) * POSX(), 240 * POSY()))));
        }
        for (int i = 1; i <= 4; ++i) {
            MenuItem* m = item(kToggle + i);
            m->stopAllActions();
            // With the toggle at x 900 and items 80 wide, the row lands at 820, 740, 660 and 580.
            // With the toggle at y 700 and items 80 high, the column steps by 88 to 612, 524, 436
            // and 348.
            Vec2 to = layout == 0
                          ? Vec2(kStackPoint.x * POSX(), at.y - i * 1.1f * m->boundingBox().size.height)
                          : Vec2(at.x - i * m->boundingBox().size.width, at.y);
            m->runAction(EaseBackOut::create(MoveTo::create(1.0, to)));
        }
    } else {
        if (Node* n = slideNode()) {
            // Moves add up, so a slide still running from the opening must end first.
            n->stopAllActions();
            n->runAction(
                EaseBackOut::create(MoveTo::create(1.6, Vec2((45 - I5_Width) * POSX(), 637 * POSY()))));
        }
        squash();
        // An enabling still pending from a recent opening would otherwise make the stacked items
        // touchable after the close.
        unschedule(&SettingPanel::EnabledPanel);
        playButtonSound();
        open = 0;
        for (int i = 1; i <= 4; ++i) {
            MenuItem* m = item(kToggle + i);
            // A flight out that is still running would pull against the move back.
            m->stopAllActions();
            m->setEnabled(false);
            m->runAction(MoveTo::create(1.0, Vec2(kStackPoint.x * POSX(), kStackPoint.y * POSY())));
        }
    }
}

void SettingPanel::switchMusic(MenuItem* musicItem) {
    Jelly_Effect(musicItem);
    playButtonSound();
    isBackground_SoundOn = !isBackground_SoundOn;
    // The music is muted, not stopped, so switching it on again needs no new play call.
    audio().setBackgroundMusicVolume(isBackground_SoundOn ? 1.0f : 0.0f);
    item(kMusic)->setNormalImage(picture(musicPicture()));
}

void SettingPanel::switchEffects(MenuItem* effectsItem) {
    Jelly_Effect(effectsItem);
    playButtonSound();
    isEffect_SoundOn = !isEffect_SoundOn;
    audio().setEffectsVolume(isEffect_SoundOn ? 1.0f : 0.0f);
    item(kEffects)->setNormalImage(picture(effectsPicture()));
}

void SettingPanel::share(MenuItem* shareItem) {
    // Taps within 3 s of an accepted share do nothing at all, not even the click, until shareOpen
    // lifts the block.
    if (!shareAllowed) return;
    shareAllowed = false;
    scheduleOnce(&SettingPanel::shareOpen, 3.0);

    Jelly_Effect(shareItem);
    playButtonSound();
    log("Marvessa After Btn Action");

    // The activity's own buttons stay out of the picture; each gets back the visibility it had.
    std::vector<std::pair<Node*, bool>> hidden;
    // Without a matching owner the list stays empty and the picture is taken with the activity's
    // buttons in it.
    if (SettingPanelOwner* o = owner()) {
        for (Node* n : o->nodesHiddenForShare()) {
            if (!n) continue;
            hidden.emplace_back(n, n->isVisible());
            n->setVisible(false);
        }
    }

    ScreenCapture capture({My_ScreenSize.width / 2, My_ScreenSize.height / 2});

    HideSettingPanel();
    log("Marvessa After HideSettingPanel");

    // The activity is drawn at full size: the banner squeeze is undone for the capture.
    const bool saved = capture.save(parent() ? parent() : this, true, this);

    ShowSettingPanel();
    log("Marvessa After ShowSettingPanel");
    if (saved) {
        demoClass::Open_Share_Sheet();
        log("Marvessa After demoClass::Open_Share_Sheet");
    } else {
        // Nothing to share: the host would be handed a missing or stale picture.
        log("Image Capture Failed");
    }

    // Runs after a failed capture as well, so the activity gets its buttons back either way.
    for (auto& [n, wasVisible] : hidden) n->setVisible(wasVisible);
}

void SettingPanel::LevelScreen(float) {
    // The chooser is looked up by name so that the menu does not depend on its screen.
    replaceWithRoundFade("SVL_LevelScreen");
}

void SettingPanel::shareOpen(float) {
    shareAllowed = true;
}
