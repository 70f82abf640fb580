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
#include "tracing/character/character_parts.h"
#include "tracing/letters/letter_parts.h"
#include "tracing/letters/letter_scene.h"

using namespace engine;

bool phase1::init() {
    if (!SceneFrame::init()) return false;
    schedule(&phase1::check_keyPad);

    demoClass::ZYTPromotion_HideMoreButton();
    audio().stopAllEffects();
    sharing_time_hidebutton = 1;
    GoogleAnalytics::sendScreen("AbcWimbrova_phase1");

    // A corrupt letter number would index past every per-letter table.
    character_ = tracing::characterInRange(*kUpperScene.chosen, kUpperScene.first, kUpperScene.last,
                                           kUpperScene.rangeLog);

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

    background = tracing::addBackground(this, "p1_i-pad_bkg.png", "p1_i-phone5_bkg.png",
                                        Vec2(My_ScreenSize.width / 2, My_ScreenSize.height / 2));
    tracing::writeSwitches({"hideAnim1", "hideHint1", "hideAlpha1", &hideAnim1, &hideHint1, &hideAlpha1});
    panel = tracing::addPanel(this, design(508, 412), 1);
    tracing::addPictureRows(this,
                            {{"B_black_letter", 14, 1, false, blackCharacters},
                             {"B_p1_main", 3, 1, false, colourCharacters},
                             {"s_main", 50, 1, false, showAgainButtons},
                             {"s_gray_letter", 50, 1, false, traceAgainButtons},
                             {"B_grey_letter", 14, 1, true, greyCharacters}},
                            tracing::letters::kFirstLetter, tracing::letters::kLastLetter);
    colourCharacters[character_]->setPosition(letterCentre());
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
    const auto buttons =
        tracing::addCharacterButtons(this,
                                     tracing::characterNeighbours(character_, tracing::letters::kFirstLetter,
                                                                  tracing::letters::kLastLetter),
                                     {"w_letter", {109, 99}, {920, 99}, 14});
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

void phase1::voice_over(float) {
    audio().playEffect(format("sound%d.mp3", character_), false);
}

void phase1::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
    partsTouchPoint = partsLayer->convertToNodeSpace(convertToWorldSpace(location));

    pressBackIfTouched();
    // The pen grab takes the touch before the buttons.
    if (!grabPen() && !again_button_taps()) tapCharacterButtons();
    tap_phase_touch();
}
