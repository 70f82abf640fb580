// The lower-case scene's set-up.
#include "tracing/lower/phase2.h"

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
#include "tracing/character/character_parts.h"
#include "tracing/letters/letter_parts.h"
#include "tracing/letters/letter_scene.h"

using namespace engine;

Vec2 Phase2::letterCentre() const {
    const Vec2 p = tracing::letters::letterPlace(character_);
    return design(p.x, p.y);
}

bool Phase2::init() {
    if (!SceneFrame::init()) return false;
    schedule(&Phase2::check_keyPad);

    GoogleAnalytics::sendScreen("AbcWimbrova_Phase2");
    demoClass::ZYTPromotion_HideMoreButton();
    audio().stopAllEffects();
    sharing_time_hidebutton = 2;

    character_ = tracing::characterInRange(*kLowerScene.chosen, kLowerScene.first, kLowerScene.last,
                                           kLowerScene.rangeLog);

    auto particles = ParticleSetup::create();
    phase2_Particle = particles.get();
    addChild(particles, 10000);

    auto settings = SettingPanel::create();
    p2_setting = settings.get();
    settings->setPosition(770 * POSX() + I5_Width, 0);
    addChild(settings, 200000);
    settings->Hide_Buttons();

    dragging = 0;
    currentCheckpoint = 1;
    checkpointCount = 0;
    traceSoundGate = 1;
    setTouchEnabled(true);
    letterSoundFlag = 1;
    rewardBurstFlag = traceAgainFlag = showAgainFlag = tapPhaseFlag = 0;

    background =
        tracing::addBackground(this, "Phase2_i-pad_bg.png", "Phase2_i-phone5_bg.png", design(512, 384));
    panel = tracing::addPanel(this, design(508, 412), 1);
    tracing::addPictureRows(this,
                            {{"phase_2_B_black_letter", 14, 1, false, blackCharacters},
                             {"phase_2_main", 3, 1, false, colourCharacters},
                             {"phase_2_small_color_", 50, 1, false, showAgainButtons},
                             {"phase_2_small_greay_", 50, 1, false, traceAgainButtons},
                             {"phase_2_grey_letter", 14, 1, true, greyCharacters}},
                            tracing::letters::kFirstLetter, tracing::letters::kLastLetter);
    colourCharacters[character_]->setPosition(letterCentre());
    backButton = tracing::addBackButton(this, 10000);
    partsLayer = tracing::letters::addInstrumentParts(this, character_, vaseParts, xyloParts);
    eraserBrush = tracing::addEraserBrush(this, -3);
    const auto word = tracing::letters::addWordBanner(this, character_);
    wordBanner = word.banner;
    wordLabel = word.word;

    paintBrush = tracing::addPaintBrush(this, -10);
    if (character_ == 2 || character_ == 9 || character_ == 10) paintBrush->setScale(POSX() * 1.85f);
    revealTexture = tracing::addCoverTextures(this, strokeTextures.data(), 4);
    const auto buttons =
        tracing::addCharacterButtons(this,
                                     tracing::characterNeighbours(character_, tracing::letters::kFirstLetter,
                                                                  tracing::letters::kLastLetter),
                                     {"phase_2_white_letter_", {109, 99}, {920, 99}, 14});
    prevButton = buttons.prev;
    nextButton = buttons.next;
    tracing::paintCover(revealTexture, {background, panel});
    tracing::writeSwitches({"hideAnim2", "hideHint2", "hideAlpha2", &hideAnim2, &hideHint2, &hideAlpha2});
    tracing::letters::startLetterSteps(*this, hideAlpha2);

    auto arrow = Sprite::create("pd_work_todo_arrow_m.png");
    arrow->setPosition(design(-200, 384));
    arrow->setScale(POSX(), POSY());
    addChild(arrow, 10000);
    pointerArrow = arrow.get();

    ScaleMyView_Init();
    schedule(&SceneFrame::ScaleMyView);
    guardBackKey();
    const auto corner = addCornerMenu(this, POSXY(), [this](MenuItem* sender) { method_level(sender); });
    cornerMenuButton = corner.button;
    cornerMenu = corner.menu;
    return true;
}
