#include "tracing/upper/phase1.h"

#include "app/demo_class.h"
#include "app/design_space.h"
#include "app/globals.h"
#include "app/google_analytics.h"
#include "app/languages.h"
#include "chrome/button_press.h"
#include "chrome/corner_menu.h"
#include "chrome/leave.h"
#include "effects/particle_setup.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/platform.h"
#include "engine/store.h"
#include "tracing/core/scene_parts.h"
#include "tracing/letters/letter_parts.h"

using namespace engine;

bool phase1::init() {
    if (!SceneFrame::init()) return false;
    schedule(&phase1::check_keyPad);

    demoClass::ZYTPromotion_HideMoreButton();
    audio().stopAllEffects();
    sharing_time_hidebutton = 1;
    GoogleAnalytics::sendScreen("AbcWimbrova_phase1");

    // A corrupt letter number would index past every per-letter table.
    character_ = tracing::letters::letterInRange(Which_level, "phase1");

    dragging = 0;
    currentCheckpoint = 1;
    traceSoundGate = 1;
    setTouchEnabled(true);

    auto particles = ParticleSetup::create();
    part_call1 = particles.get();
    addChild(particles, 10000);

    auto settings = SettingPanel::create();
    p1_setting = settings.get();
    park(settings.get(), kParkedFar);
    addChild(settings, 200000);
    settings->Hide_Buttons();

    letterSoundFlag = 1;
    traceAgainFlag = showAgainFlag = tapPhaseFlag = rewardBurstFlag = introCutFlag = demoSkipFlag = 0;

    background = tracing::letters::addBackground(this, "p1_i-phone5_bkg.png", "p1_i-pad_bkg.png",
                                                 Vec2(My_ScreenSize.width / 2, My_ScreenSize.height / 2));
    tracing::letters::storeSwitches(1, hideAnim1, hideHint1, hideAlpha1);
    panel = tracing::addPanel(this, design(508, 412), 1);
    tracing::letters::addLetterPictures(
        this, {"B_black_letter", "B_p1_main", "s_main", "s_gray_letter", "B_grey_letter"},
        {blackCharacters, colourCharacters, showAgainButtons, traceAgainButtons, greyCharacters}, character_,
        letterCentre());
    backButton = tracing::addBackButton(this, 10);
    partsLayer = tracing::letters::addInstrumentParts(this, character_, vaseParts, xyloParts);
    eraserBrush = tracing::addEraserBrush(this, -1);

    auto arrow = Sprite::create("pd_work_todo_arrow_m.png");
    arrow->setPosition(design(-100, 384));
    arrow->setScale(POSX(), POSY());
    addChild(arrow, 100);
    pointerArrow = arrow.get();

    paintBrush = tracing::addPaintBrush(this, -1);
    revealTexture = tracing::addCoverTextures(this, strokeTextures.data(), 4);
    tracing::paintCover(revealTexture, {background, panel});
    const auto word = tracing::letters::addWordBanner(this, character_);
    wordBanner = word.banner;
    wordLabel = word.word;
    const auto buttons = tracing::letters::addCharacterButtons(this, character_, "w_letter");
    prevButton = buttons.prev;
    nextButton = buttons.next;
    tracing::letters::startLetterSteps(*this, hideAlpha1);

    ScaleMyView_Init();
    schedule(&SceneFrame::ScaleMyView);
    guardBackKey();
    const auto corner = addCornerMenu(this, POSXY(), [this](MenuItem* sender) { method_level(sender); });
    cornerMenuButton = corner.button;
    cornerMenu = corner.menu;
    return true;
}

void phase1::check_keyPad(float) {
    if (touchedBack) setKeypadEnabled(false);
}

void phase1::voice_over(float) {
    audio().playEffect(format("sound%d.mp3", character_), false);
}

void phase1::method_level(MenuItem*) {
    leaveActivity(*this, "SVL_LevelScreen", true);
}

void phase1::DigitLevelScreen(float) {
    replaceWithNamed("phase1_redirect");
}

void phase1::NextNumber(float) {
    director().changeScene(&phase1::scene);
}

void phase1::onBackKey() {
    if (touchedBack) return;
    log("Marvessa Keyback on phase1 activeeeee");
    leaveActivity(*this, "phase1_redirect");
}

void phase1::pulseButton(Sprite* button) {
    button->runAction(
        Sequence::create({ScaleTo::create(0.1, POSXY(1.1f)), ScaleTo::create(0.1, POSX(), POSY())}));
}

void phase1::characterButtonTap(Sprite* button) {
    audio().stopAllEffects();
    tapPhaseFlag = 0;
    unscheduleAllSelectors();
    setTouchEnabled(false);
    audio().playEffect("tap button.mp3", false);
    Which_level = static_cast<int>(button->tag());
    pulseButton(button);
    scheduleOnce(&phase1::NextNumber, 1.0);
}

void phase1::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
    partsTouchPoint = partsLayer->convertToNodeSpace(convertToWorldSpace(location));

    if (backButton->boundingBox().containsPoint(location)) {
        pressBackButton(*this, backButton);
        scheduleOnce(&phase1::DigitLevelScreen, 1.0);
    }

    // The pen grab takes the touch before the buttons.
    if (!grabPen() && !again_button_taps()) {
        if (prevButton->boundingBox().containsPoint(location))
            characterButtonTap(prevButton);
        else if (nextButton->boundingBox().containsPoint(location))
            characterButtonTap(nextButton);
    }
    tap_phase_touch();
}
