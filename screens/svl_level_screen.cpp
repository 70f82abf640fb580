/*
 * Shows nine tiles that fly in from the left and opens the activity behind the one touched. init
 * builds everything but holds input back: touches start after 2 s, the back key and the language
 * button after 3 s. A touch goes from storeTouch through the tile boxes to openTile, which shuts
 * off input before it starts the scene change. The language popup lies on top of this screen, so
 * the back key closes it first and leaves the screen only when none is open.
 */
#include "screens/svl_level_screen.h"

#include "app/demo_class.h"
#include "app/globals.h"
#include "app/google_analytics.h"
#include "chrome/stage.h"
#include "effects/particle_setup.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "screens/language_popup.h"

using namespace engine;

namespace {

// Place 0 is filler, so that the index equals the tile number used in the picture names and in
// kTargets. Tiles 1 to 9 form three rows of three.
constexpr Vec2 kTiles[10] = {{0, 0},     {250, 540}, {515, 540}, {780, 540}, {250, 375},
                             {515, 375}, {780, 375}, {250, 190}, {515, 190}, {780, 190}};

constexpr const char* kTargets[10] = {"",
                                      "phase1_redirect",
                                      "Phase2_Redirect",
                                      "phase3_screen",
                                      "Phase4_bubbleBlast",
                                      "Phase5_countView",
                                      "Phase6_printerView",
                                      "Matching_Number",
                                      "Phase8_musicView",
                                      "Matching_Alphabates"};

// Lasts 1.0 s and ends at 0 degrees, so repeated runs leave no tilt behind.
Ptr<IntervalAction> wobble() {
    return Sequence::create(
        {RotateTo::create(0.25, -10), RotateTo::create(0.5, 10), RotateTo::create(0.25, 0)});
}

// Two rounds of 0.4 + 0.1 + 0.4 s make 1.8 s. It ends on the normal scale, so repeats don't let
// the picture grow.
Ptr<IntervalAction> doublePulse() {
    float s = POSXY();
    return Repeat::create(
        Sequence::create({ScaleTo::create(0.4, 1.1f * s), DelayTime::create(0.1), ScaleTo::create(0.4, s)}),
        2);
}

// Jump in place, wobble and pulse together: 1.8 s.
Ptr<IntervalAction> hop(float height, int jumps) {
    // A spawn lasts as long as its longest part, here the pulse; the jump and the wobble are over
    // after 1.0 s. The zero offset brings the jump back to where it began.
    return Spawn::create({JumpBy::create(1.0, Vec2(0, 0), height, jumps), wobble(), doublePulse()});
}

}  // namespace

// Does no range check, unlike tileTarget; i must be 0 to 9.
Vec2 SVL_LevelScreen::tilePoint(int i) {
    return kTiles[i];
}

// Depends on the column only: tile 1 gives (3 - 0) * 0.5 = 1.5 s, tile 2 gives 1.0 s and tile 3
// gives 0.5 s. The right column therefore leaves first and the left one last.
float SVL_LevelScreen::flyInDelay(int i) {
    return (3 - ((i + 2) % 3)) * 0.5f;
}

const char* SVL_LevelScreen::tileTarget(int i) {
    return (i >= 1 && i <= 9) ? kTargets[i] : "";
}

bool SVL_LevelScreen::init() {
    if (!SceneFrame::init()) return false;

    touchedBack = false;
    demoClass::ZYTPromotion_HideMoreButton();
    demoClass::ZYTPromotion_ShowHomeScreenPopup(false);
    GoogleAnalytics::sendScreen("AbcWimbrova_SVL_LevelScreen");

    isMainScreen = false;
    islevelScreen = true;
    sharing_time_hidebutton = 0;

    audio().stopBackgroundMusic();
    audio().playBackgroundMusic("LEVEL SCREEN .mp3", true);

    scheduleOnce(&SVL_LevelScreen::touchEnable, 2.0);

    const float px = POSX(), py = POSY(), s = POSXY();
    background = addStageBackground(this, "SVL_BgIpad.png", "SVL_BgIphone5.png",
                                    Vec2(My_ScreenSize.width / 2, My_ScreenSize.height / 2));

    auto particles = ParticleSetup::create();
    parti_lvl = particles.get();
    addChild(particles, 10000);

    auto home = MenuItemImage::create("Button_home.png", "", [this](MenuItem* m) { BackToMain(m); });
    home->setScale(s);
    auto hm = Menu::create({home});
    // I5_Width pushes this button to the left and the language button to the right, so a larger
    // value spreads them apart.
    hm->setPosition((45 - I5_Width) * px, 720 * py);
    addChild(hm, 499);
    homeItem = home.get();
    homeMenu = hm.get();

    auto lang = MenuItemImage::create("multiLangauge.png", "", [this](MenuItem* m) { openMulti(m); });
    lang->setScale(s);
    auto lm = Menu::create({lang});
    lm->setPosition((850 + I5_Width) * px, 720 * py);
    addChild(lm, 499);
    // Stays off until KeybackEnable switches it on together with the back key.
    lm->setEnabled(false);
    languageItem = lang.get();
    languageMenu = lm.get();

    // Each round is a 5.0 s pause and a 1.8 s hop, so the buttons hop every 6.8 s.
    for (MenuItem* item : {static_cast<MenuItem*>(languageItem), static_cast<MenuItem*>(homeItem)})
        item->runAction(RepeatForever::create(Sequence::create({DelayTime::create(5.0), hop(10 * px, 2)})));

    for (int i = 1; i <= 9; ++i) {
        auto tile = Sprite::create(format("SVL_Lvl%d.png", i));
        tile->setScale(s);
        Vec2 at(kTiles[i].x * px, kTiles[i].y * py);
        // Starts 900 units to the left of its place. Even the right column then begins at 780 -
        // 900 = -120, beyond the left edge.
        tile->setPosition(at.x - 900 * px, at.y);
        addChild(tile, 0);
        tiles[i] = tile.get();

        float d = flyInDelay(i);
        // Flight and hop share the delay d, so the tile jumps while it travels. The slowest column
        // lands at 1.5 + 1.0 = 2.5 s, before the back key comes on.
        tile->runAction(Sequence::create({DelayTime::create(d), MoveTo::create(1.0, at)}));
        tile->runAction(Sequence::create({DelayTime::create(d), hop(100 * px, 3)}));
        // The extra i seconds stagger the idle hops: tile 1 first hops at 1 + 7 = 8 s, tile 9 at
        // 16 s, and each repeats every 8.8 s.
        tile->runAction(Sequence::create(
            {DelayTime::create(i),
             Repeat::create(Sequence::create({DelayTime::create(7.0), hop(20 * px, 2)}), 99999999)}));
    }

    schedule(&SceneFrame::ScaleMyView);
    ScaleMyView_Init();
    setKeypadEnabled(false);
    scheduleOnce(&SVL_LevelScreen::KeybackEnable, 3.0);
    return true;
}

void SVL_LevelScreen::touchEnable(float) {
    demoClass::ShowFullScreenAd();
    demoClass::ZYTPromotion_ShowMoreButton();
    setTouchEnabled(true);
}

// Must not run once a scene change has begun, as it would switch the back key on again; openTile
// unschedules it for that reason.
void SVL_LevelScreen::KeybackEnable(float) {
    if (languageMenu) languageMenu->setEnabled(true);
    setKeypadEnabled(true);
}

void SVL_LevelScreen::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
    for (int i = 1; i <= 9; ++i) {
        if (tiles[i] && tiles[i]->boundingBox().containsPoint(location)) openTile(i);
    }
}

void SVL_LevelScreen::openTile(int i) {
    // The choice is made: neither a second tile nor the back key may start another change,
    // not even once the 3.0 s guard would have switched the key on.
    setKeypadEnabled(false);
    unschedule(&SVL_LevelScreen::KeybackEnable);
    setTouchEnabled(false);

    Sprite* tile = tiles[i];
    if (auto* p = parti_lvl.get()) p->ResetParticle(false, tile->position(), 1e-7f);
    const float px = POSX(), s = POSXY();
    // The jump and the pulse take 0.5 s and the wobble 0.4 s, so the whole reaction lasts 0.5 s.
    // It ends upright and at normal scale.
    tile->runAction(Sequence::create(
        {DelayTime::create(0),
         Spawn::create({JumpBy::create(0.5, Vec2(0, 0), 15 * px, 2),
                        Sequence::create({RotateTo::create(0.1, -40), RotateTo::create(0.2, 40),
                                          RotateTo::create(0.1, 0)}),
                        Sequence::create({ScaleTo::create(0.2, 1.1f * s), DelayTime::create(0.1),
                                          ScaleTo::create(0.2, s)})})}));

    // Tiles 7 and 9 lead to the two matching games. They share the Number_MemoryGame_Done counter
    // but have separate flags, and both are reset before the scene change is requested.
    if (i == 7) {
        Memory_number_object_manage = false;
        Number_MemoryGame_Done = 0;
    } else if (i == 9) {
        Number_MemoryGame_Done = 0;
        Memory_lower_upper_manage = false;
    }
    // None outside 1 to 9.
    replaceWithRoundFade([i]() -> Ptr<Scene> {
        // The tile number is captured by value, so this can run after openTile has returned. An
        // empty name yields a null scene.
        const char* name = tileTarget(i);
        return *name ? sceneNamed(name) : nullptr;
    });
}

void SVL_LevelScreen::onTouchesMoved(const std::vector<Touch*>& touches) {
    storeTouch(touches);
}

void SVL_LevelScreen::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (storeTouch(touches)) logTouchPoint();
}

void SVL_LevelScreen::BackToMain(MenuItem*) {
    // Switched off first, so that the back key can't start a second change during the fade.
    setKeypadEnabled(false);
    audio().playEffect("Other button.mp3");
    replaceWithRoundFade("MainScreen");
}

void SVL_LevelScreen::openMulti(MenuItem*) {
    demoClass::ZYTPromotion_HideMoreButton();
    OpenMultilanguage = true;
    audio().playEffect("Other button.mp3");
    auto popup = LanguageSelection::create();
    if (!popup) return;
    // Remembered so that onBackKey can find the popup and remove it.
    multi = popup.get();
    popup->setPosition((0 - I5_Width) * POSX(), 0);
    addChild(popup, 10000);
}

void SVL_LevelScreen::onBackKey() {
    // With the popup open, the key only closes it and stays enabled, so the next press leaves the
    // screen.
    if (OpenMultilanguage) {
        OpenMultilanguage = false;
        isMultiLanguagePopupOpen = false;
        // The popup may be gone or detached by now, so it is removed only while it is still a
        // child of this screen.
        if (LanguageSelection* popup = multi.get(); popup && popup->parent() == this) removeChild(popup);
        multi = nullptr;
        demoClass::ZYTPromotion_ShowMoreButton();
        return;
    }
    setKeypadEnabled(false);
    audio().stopAllEffects();
    replaceWithRoundFade("MainScreen");
}
