/*
 * Builds the common frame of the chooser screens and turns a tap into one delayed scene change. A
 * derived screen calls buildFrame, adds its characters, then calls addButtons and finishSetup;
 * addButtons reads the frame that buildFrame stored. For a letter chooser, a touch goes to
 * tapButtons first and reaches the letters only when no button was hit. Either way acceptChoice
 * shuts off further input, and a timer later calls the action that the derived class supplies.
 */
#include "screens/chooser_screen.h"

#include "app/demo_class.h"
#include "app/design_space.h"
#include "app/globals.h"
#include "app/google_analytics.h"
#include "chrome/button_press.h"
#include "chrome/leave.h"
#include "chrome/stage.h"
#include "effects/particle_setup.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/platform.h"

using namespace engine;

// --- the shared frame ---

void ChooserScreen::buildFrame(const Frame& f) {
    // The frame is copied, because addButtons and tapButtons read its places and delays after this
    // call has returned.
    frame_ = f;
    demoClass::ZYTPromotion_HideMoreButton();
    if (f.stopEffects) audio().stopAllEffects();
    GoogleAnalytics::sendScreen(f.analytics);

    auto p = ParticleSetup::create();
    particles = p.get();
    // The helper is also published through the global when the frame names one; a null pointer
    // means this screen keeps it to itself.
    if (f.particleGlobal) *f.particleGlobal = particles;
    addChild(p, 10000);
    setTouchEnabled(true);

    background = addStageBackground(this, f.tabletBackground, f.phoneBackground,
                                    Vec2(My_ScreenSize.width / 2, My_ScreenSize.height / 2));
}

Ptr<Sprite> ChooserScreen::makeButton(const char* picture, Vec2 at) {
    auto b = Sprite::create(picture);
    b->setPosition(at);
    b->setScale(POSX(), POSY());
    // This replaces just the x scale set above: with POSX at 1.0 the button becomes 0.9 wide and
    // keeps its full height.
    if (isIphone5) b->setScaleX(0.9f * POSX());
    addChild(b, 10000);
    return b;
}

void ChooserScreen::addButtons() {
    homeButton = makeButton("main_Sett_menu.png", designAtWindowEdge(frame_.home.x, frame_.home.y)).get();
    // Settings and next belong at the right window edge: on a long phone the layer's shift is
    // undone for them, so they keep the screen place they have on every other window.
    settingsButton =
        makeButton("SettingScreen_setting.png", designAtWindowEdge(frame_.settings.x, frame_.settings.y))
            .get();
    // Next reuses the back arrow's picture, mirrored to point the other way.
    auto next = makeButton("Button_Back.png", designAtWindowEdge(980, 630));
    next->setFlipX(true);
    nextButton = next.get();
    // Without a previous button the pointer stays null, and tapButtons skips it.
    if (frame_.hasPrevious)
        previousButton = makeButton("Button_Back.png", Vec2(kParkedFarthest, kParkedFarthest)).get();
}

void ChooserScreen::finishSetup() {
    schedule(&SceneFrame::ScaleMyView);
    ScaleMyView_Init();
    guardBackKey();
}

void ChooserScreen::acceptChoice() {
    // Touch goes off before any action runs, and the pending KeybackEnable is cancelled, since it
    // would otherwise switch the back key on again during the wait.
    setTouchEnabled(false);
    setKeypadEnabled(false);
    unschedule(&SceneFrame::KeybackEnable);
}

ChooserScreen::Button ChooserScreen::tapButtons() {
    struct Candidate {
        Sprite* sprite;
        Button kind;
        float delay;
        const char* key;
    };
    // The order is the priority: where two boxes overlap, the earlier entry takes the tap.
    // Previous shares the delay of next.
    const Candidate order[] = {
        {settingsButton, Button::Settings, frame_.settingsDelay, "settings button"},
        {homeButton, Button::Home, frame_.homeDelay, "home button"},
        {nextButton, Button::Next, frame_.nextDelay, "next button"},
        {previousButton, Button::Previous, frame_.nextDelay, "previous button"},
    };
    for (const Candidate& c : order) {
        if (!c.sprite || !c.sprite->boundingBox().containsPoint(location)) continue;
        acceptChoice();
        pressNavButton(c.sprite, navButtonScaleX(), POSY());
        // The kind is copied because the callback runs after this function has returned, when the
        // candidate array no longer exists.
        Button kind = c.kind;
        scheduleOnce(
            c.key,
            [this, kind](float) {
                switch (kind) {
                    case Button::Settings:
                        settingsAction();
                        break;
                    case Button::Home:
                        homeAction();
                        break;
                    case Button::Next:
                        nextAction();
                        break;
                    case Button::Previous:
                        previousAction();
                        break;
                    case Button::None:
                        break;
                }
            },
            c.delay);
        // Any value but None tells the caller that the tap is used up.
        return kind;
    }
    return Button::None;
}

void ChooserScreen::goToNeighbour(const char* className) {
    leaveActivity(*this, className);
}

void ChooserScreen::onTouchesMoved(const std::vector<Touch*>& touches) {
    storeTouch(touches);
}

void ChooserScreen::onBackKey() {
    leaveActivity(*this, "SVL_LevelScreen");
}

// --- letter choosers ---

void LetterChooser::buildLetters(const Letters& l) {
    // Unlike the frame, the letter table is kept by address, so it must outlive the screen.
    letters_ = &l;
    const float px = POSX(), py = POSY();
    for (int i = 1; i <= 26; ++i) {
        auto tile = Sprite::create(format(l.tilePicture, i));
        auto picture = Sprite::create(format(l.companionPicture, i));
        // A temporary place far outside the window; the second loop gives the picture its real
        // one.
        picture->setPosition(10000, 10000);
        tile->setScale(px, py);
        picture->setScale(px, py);
        addChild(tile, 14);
        addChild(picture, 14);
        tiles[i] = tile.get();
        pictures[i] = picture.get();
    }
    for (int i = 1; i <= 26; ++i) {
        // Sprites count from 1 and the point tables from 0: letter 1 uses point 0 and letter 26
        // uses point 25.
        tiles[i]->setPosition(l.tilePoints[i - 1].x * px, l.tilePoints[i - 1].y * py);
        pictures[i]->setPosition(l.picturePoints[i - 1].x * px, l.picturePoints[i - 1].y * py);
    }
}

void LetterChooser::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
    // A button and a letter never both take one tap.
    if (tapButtons() != Button::None) return;

    const Letters& l = *letters_;
    const float px = POSX(), py = POSY();
    for (int i = 1; i <= 26; ++i) {
        // The letter counts as hit when the touch is inside either its tile or its companion
        // picture.
        if (!tiles[i]->boundingBox().containsPoint(location) &&
            !pictures[i]->boundingBox().containsPoint(location))
            continue;
        if (l.tapSound) audio().playEffect(l.tapSound);
        // Both sprites react whichever was touched. With a pulse of 1.2 they grow to 1.2 times the
        // design scale in 0.2 s and are back at it after 0.4 s.
        for (Sprite* s : {tiles[i], pictures[i]})
            s->runAction(Sequence::create(
                {ScaleTo::create(0.2, l.pulse * px, l.pulse * py), ScaleTo::create(0.2, px, py)}));
        acceptChoice();
        *l.chosen = i;
        log("%d value of i", i);
        log("%d which level", *l.chosen);
        if (particles) particles->ResetParticle(false, tiles[i]->position(), 0.002f);
        // The chosen letter is already in its global by now, so level_redirect can read it when
        // the delay is over.
        scheduleOnce(&LetterChooser::level_redirect, l.redirectDelay);
    }
}

void LetterChooser::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (storeTouch(touches)) logTouchPoint();
}
