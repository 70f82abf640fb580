// The number scene's set-up, the dispatch after the counting animals and the touch routing.
#include "tracing/numbers/phase3_numbers.h"

#include "app/design_space.h"
#include "app/globals.h"
#include "app/google_analytics.h"
#include "chrome/button_press.h"
#include "chrome/corner_menu.h"
#include "chrome/leave.h"
#include "chrome/stage.h"
#include "effects/particle_setup.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/skeleton.h"
#include "tracing/character/character_parts.h"

using namespace engine;

// Builds the scene in dependency order: the digit is put into range first, then flags, pictures
// and textures are made, and only then does animAnimals start the flow. Returning false early
// leaves nothing of this class scheduled or created.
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
    character_ = tracing::characterInRange(*kNumberScene.chosen, kNumberScene.first, kNumberScene.last,
                                           kNumberScene.rangeLog);

    // With this flag false, animAnimals below arms the 5 second timer for startView, and touches
    // are not routed to tapPhaseTouch.
    tapPhaseFlag = false;
    dragging = 0;
    paintedCount = 0;
    // Checkpoints count from 1, so 1 is the start of the path and not the second entry.
    currentCheckpoint = 1;
    penGrabFlag = false;
    traceAgainFlag = false;
    traceSoundGate = 1;

    background = tracing::addBackground(this, "phase3_Back-ipad.png", "phase3_Back-iphone.png",
                                        Vec2(My_ScreenSize.width / 2, My_ScreenSize.height / 2));
    front = addStagePicture(this, "phase3_Front-ipad.png", "phase3_Front-iphone.png", design(512, 80), 0);

    tracing::writeSwitches({"hideAnim", "hideHint", "hideAlpha", &hideAnim, &hideHint, &hideAlpha, true});

    panel = tracing::addPanel(this, design(509, 484), 0.8f);
    backButton = tracing::addBackButton(this, 10000);

    tracing::addPictureRows(this,
                            {{"phase3_blackNumber", 14, 1, false, blackCharacters},
                             {"phase3_colorNumber", 3, 1, false, colourCharacters},
                             {"phase3_greyNumber", 14, 1, true, greyCharacters}},
                            0, 10);

    eraserBrush = tracing::addEraserBrush(this, -1);

    auto arrow = Sprite::create("pd_work_todo_arrow_d.png");
    arrow->setScale(POSX(), POSY());
    park(arrow.get());
    addChild(arrow, 16);
    pointerArrow = arrow.get();

    paintBrush = tracing::addPaintBrush(this, -1);
    revealTexture = tracing::addCoverTextures(this, strokeTextures.data(), 2);
    // brushStamped appends one point for each stamp; the reserve spares the first 10000 of them a
    // reallocation in the middle of a drag.
    paintedPoints.reserve(10000);

    // Has to follow the pictures and revealTexture: when hideAnim is set, this call runs startView
    // at once, which moves revealTexture and may place the black and colour pictures.
    animAnimals();
    animal_run();
    dumy_create();
    // Sets penGrabFlag to true again after the reset above, so the pen toy is on offer from here
    // on.
    animal_create();

    tracing::paintCover(revealTexture, {background, front, panel});

    tracing::addPictureRows(this,
                            {{"phase3_greyDigit", 200, 1.2f, false, traceAgainButtons},
                             {"phase3_colorDigit", 200, 1.2f, false, showAgainButtons},
                             {"phase3_obj", 200, 0.8f, false, digitObjects}},
                            0, 10, tracing::RowOrder::CharacterByCharacter);

    const auto buttons = tracing::addCharacterButtons(this, tracing::characterNeighbours(character_, 0, 10),
                                                      {"phase3_PannelDigit", {185, 235}, {837, 233}, 200});
    prevButton = buttons.prev;
    nextButton = buttons.next;

    schedule(&SceneFrame::ScaleMyView);
    ScaleMyView_Init();
    guardBackKey();

    const auto corner = addCornerMenu(this, POSXY(), [this](MenuItem* sender) { method_level(sender); });
    cornerMenuButton = corner.button;
    cornerMenu = corner.menu;
    return true;
}

// Two ways lead to startView: the 5 second timer, or a direct call when hideAnim is set and the
// dispatch is still pending. The direct call leaves the timer armed; first_time_color_letter_show
// unschedules it.
void phase3_Numbers::animAnimals() {
    setTouchEnabled(true);
    if (!tapPhaseFlag) scheduleOnce(&phase3_Numbers::startView, 5.0);
    buildCountingAnimals();
    if (hideAnim && dispatchPending) {
        dispatchPending = false;
        startView();
    }
}

// Entries that were never built are null and are skipped. The 7 keeps its objects in an array of
// its own.
void phase3_Numbers::hideCountingAnimals() {
    auto hide = [](Node* n) {
        if (n) n->setVisible(false);
    };
    if (character_ == 7) {
        for (Sprite* s : sevenObjects) hide(s);
        return;
    }
    // Digit 0 uses two entries, any other digit as many as its value: 4 hides entries 0 to 3, and
    // 10 hides 0 to 9, within the 13 available.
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
        // The tiny delay hands the step to the scheduler, so it does not run inside init when
        // startView was called from there.
        scheduleOnce(&phase3_Numbers::completeAlphabet, 0.001);
    } else if (hideAlpha) {
        log("Animation and Alphabet");
        scheduleOnce(&phase3_Numbers::first_time_color_letter_show, 0.1);
    } else {
        if (hideHint) log("Alphabet and Trace");
        // The same point to which first_time_color_letter_show moves the grey picture, so the
        // three lie on top of each other.
        blackCharacters[character_]->setPosition(design(507, 467));
        colourCharacters[character_]->setPosition(design(507, 467));
        scheduleOnce(&phase3_Numbers::create_hint, 0.1);
    }
    schedule(&phase3_Numbers::move_animation);
}

// Taking the pen does not end the routing: the buttons are still tested for the same touch. The
// tests stop at the first hit, so tapPhaseTouch runs only when neither the back button nor a
// character button took the touch.
void phase3_Numbers::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
    penGrab();
    if (!pressBackIfTouched() && !tapCharacterButtons() && tapPhaseFlag) tapPhaseTouch();
}
