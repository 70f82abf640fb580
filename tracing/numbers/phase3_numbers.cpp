// The number scene's set-up, the dispatch after the counting animals, the touch routing, the
// previous and next character buttons, the corner menu button and the back key.
#include "tracing/numbers/phase3_numbers.h"

#include "app/design_space.h"
#include "app/globals.h"
#include "app/google_analytics.h"
#include "chrome/button_press.h"
#include "chrome/corner_menu.h"
#include "chrome/leave.h"
#include "effects/particle_setup.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/skeleton.h"
#include "engine/store.h"
#include "screens/phase3_screen.h"
#include "screens/svl_level_screen.h"
#include "tracing/core/scene_parts.h"

using namespace engine;

namespace {

// The switches go to the store and come back from it, as the settings screen would read them.
void roundTripSwitch(const char* key, bool& value) {
    store().setBool(key, value);
    store().flush();
    value = store().getBool(key);
}

}  // namespace

bool phase3_Numbers::init() {
    if (!SceneFrame::init()) return false;
    schedule(&phase3_Numbers::check_keyPad);
    GoogleAnalytics::sendScreen("AbcWimbrova_phase2_phase3_Numbers");
    setTouchEnabled(true);
    dispatchPending = true;
    sharing_time_hidebutton = 3;

    auto particles = ParticleSetup::create();
    PtrclNumber = particles.get();
    addChild(particles, 10000);
    SettingPanel::addTo(this, p3_setting, Vec2(770.0f + I5_Width, 0), 200000);
    audio().stopAllEffects();

    // A corrupt global must not index the eleven-entry lists.
    if (Which_Number < 0 || Which_Number > 10) {
        log("phase3_Numbers: number %d out of range, showing 0", Which_Number);
        Which_Number = 0;
    }
    character_ = Which_Number;

    tapPhaseFlag = false;
    dragging = 0;
    paintedCount = 0;
    currentCheckpoint = 1;
    penGrabFlag = false;
    traceAgainFlag = false;
    traceSoundGate = 1;

    const Vec2 centre(My_ScreenSize.width / 2, My_ScreenSize.height / 2);
    Ptr<Sprite> bkg, frontPicture;
    if (isIphone5) {
        bkg = Sprite::create("phase3_Back-iphone.png");
        frontPicture = Sprite::create("phase3_Front-iphone.png");
    } else {
        bkg = Sprite::create("phase3_Back-ipad.png");
        frontPicture = Sprite::create("phase3_Front-ipad.png");
        bkg->setScale(POSX(), POSY());
        frontPicture->setScale(POSX(), POSY());
    }
    bkg->setPosition(centre);
    frontPicture->setPosition(design(512, 80));
    addChild(bkg, 0);
    addChild(frontPicture, 0);
    background = bkg.get();
    front = frontPicture.get();
    if (isIphone5) setPositionX(positionX() + I5_Width);

    roundTripSwitch("hideAnim", hideAnim);
    roundTripSwitch("hideHint", hideHint);
    roundTripSwitch("hideAlpha", hideAlpha);

    panel = tracing::addPanel(this, design(509, 484), 0.8f);
    backButton = tracing::addBackButton(this, 10000);

    auto addParked = [this](const std::string& file, int z, float scale) {
        auto s = Sprite::create(file);
        s->setScale(scale * POSX(), scale * POSY());
        s->setPosition(kParked, kParked);
        addChild(s, z);
        return s.get();
    };
    for (int i = 0; i <= 10; ++i)
        blackCharacters[i] = addParked(format("phase3_blackNumber%d.png", i), 14, 1);
    for (int i = 0; i <= 10; ++i)
        colourCharacters[i] = addParked(format("phase3_colorNumber%d.png", i), 3, 1);
    for (int i = 0; i <= 10; ++i) {
        greyCharacters[i] = addParked(format("phase3_greyNumber%d.png", i), 14, 1);
        greyCharacters[i]->setOpacity(0);
    }

    eraserBrush = tracing::addEraserBrush(this, -1);

    pointerArrow = addParked("pd_work_todo_arrow_d.png", 16, 1);

    paintBrush = tracing::addPaintBrush(this, -1);
    revealTexture = tracing::addCoverTextures(this, strokeTextures.data(), 2);
    paintedPoints.reserve(10000);

    animAnimals();
    animal_run();
    dumy_create();
    animal_create();

    tracing::paintCover(revealTexture, {background, front, panel});

    for (int i = 0; i <= 10; ++i) {
        traceAgainButtons[i] = addParked(format("phase3_greyDigit%d.png", i), 200, 1.2f);
        showAgainButtons[i] = addParked(format("phase3_colorDigit%d.png", i), 200, 1.2f);
        digitObjects[i] = addParked(format("phase3_obj%d.png", i), 200, 0.8f);
    }

    const int before = character_ == 0 ? 10 : character_ - 1;
    const int after = character_ == 10 ? 0 : character_ + 1;
    auto characterButton = [this](int target, Vec2 at) {
        auto s = Sprite::create(format("phase3_PannelDigit%d.png", target));
        s->setTag(target);
        s->setScale(POSX(), POSY());
        s->setPosition(at);
        addChild(s, 200);
        return s.get();
    };
    prevButton = characterButton(before, design(185, 235));
    nextButton = characterButton(after, design(837, 233));

    schedule(&SceneFrame::ScaleMyView);
    ScaleMyView_Init();
    guardBackKey();

    const auto corner = addCornerMenu(this, POSXY(), [this](MenuItem* sender) { method_level(sender); });
    cornerMenuButton = corner.button;
    cornerMenu = corner.menu;
    return true;
}

void phase3_Numbers::animAnimals() {
    setTouchEnabled(true);
    if (!tapPhaseFlag) scheduleOnce(&phase3_Numbers::startView, 5.0);
    buildCountingAnimals();
    if (hideAnim && dispatchPending) {
        dispatchPending = false;
        startView();
    }
}

void phase3_Numbers::hideCountingAnimals() {
    auto hide = [](Node* n) {
        if (n) n->setVisible(false);
    };
    if (character_ == 7) {
        for (Sprite* s : sevenObjects) hide(s);
        return;
    }
    const int n = character_ == 0 ? 2 : character_;
    for (int i = 0; i < n; ++i) hide(countingAnimals[i]);
}

void phase3_Numbers::startView(float) {
    dispatchPending = true;
    audio().stopAllEffects();
    // Back where it stands on every window: a shift by I5_Width would uncover the digit.
    revealTexture->setPosition(design(512, 384));
    hideCountingAnimals();
    dispatchPending = false;
    if (hideHint && hideAlpha) {
        log("Only Animation");
        scheduleOnce(&phase3_Numbers::completeAlphabet, 0.001);
    } else if (hideAlpha) {
        log("Animation and Alphabet");
        scheduleOnce(&phase3_Numbers::first_time_color_letter_show, 0.1);
    } else {
        if (hideHint) log("Alphabet and Trace");
        blackCharacters[character_]->setPosition(design(507, 467));
        colourCharacters[character_]->setPosition(design(507, 467));
        scheduleOnce(&phase3_Numbers::create_hint, 0.1);
    }
    schedule(&phase3_Numbers::move_animation);
}

void phase3_Numbers::check_keyPad(float) {
    if (touchedBack) setKeypadEnabled(false);
}

void phase3_Numbers::NextNumber(float) {
    director().changeScene(&phase3_Numbers::scene);
}

void phase3_Numbers::DigitLevelScreen(float) {
    director().changeScene(&phase3_screen::scene);
}

void phase3_Numbers::method_level(MenuItem*) {
    leaveActivity(*this, &SVL_LevelScreen::scene, true);
}

void phase3_Numbers::onBackKey() {
    leaveActivity(*this, &phase3_screen::scene);
}

void phase3_Numbers::pulseButton(Sprite* button) {
    button->runAction(
        Sequence::create({ScaleTo::create(0.1, POSXY(1.1f)), ScaleTo::create(0.1, POSXY(1.0f))}));
}

void phase3_Numbers::characterButtonTap(Sprite* button) {
    unscheduleAllSelectors();
    setTouchEnabled(false);
    audio().playEffect("tap button.mp3", false);
    Which_Number = static_cast<int>(button->tag());
    pulseButton(button);
    scheduleOnce(&phase3_Numbers::NextNumber, 1.0);
}

void phase3_Numbers::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
    penGrab();
    if (backButton->boundingBox().containsPoint(location)) {
        pressBackButton(*this, backButton);
        scheduleOnce(&phase3_Numbers::DigitLevelScreen, 1.0);
    } else if (prevButton->boundingBox().containsPoint(location)) {
        characterButtonTap(prevButton);
    } else if (nextButton->boundingBox().containsPoint(location)) {
        characterButtonTap(nextButton);
    } else if (tapPhaseFlag) {
        tapPhaseTouch();
    }
}
