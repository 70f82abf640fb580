// Definitions of the character scene's shell; a scene's own source file includes this once and
// instantiates it for its class (template class tracing::CharacterScene<S, record>;).
#pragma once

#include "app/demo_class.h"
#include "app/design_space.h"
#include "app/globals.h"
#include "app/google_analytics.h"
#include "chrome/button_press.h"
#include "chrome/corner_menu.h"
#include "chrome/leave.h"
#include "chrome/stage.h"
#include "effects/particle_setup.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "tracing/character/character_parts.h"
#include "tracing/character/character_scene.h"
#include "tracing/demonstration/demonstration.h"

namespace tracing {

// Steps run only once the frame's own init has succeeded. Later steps use what earlier ones
// stored, so a recipe must keep that order: Character before PictureRows and CharacterButtons,
// which work from `character_`, and Background, Panel and Cover before PaintCover, which draws
// through their pointers.
template <class S, const CharacterRecord& R>
bool CharacterScene<S, R>::init() {
    if (!SceneFrame::init()) return false;
    for (SetUpStep step : R.recipe) setUp(step);
    return true;
}

// Nodes are created through a local handle and kept in members or globals as raw pointers, so
// those pointers count on the scene holding the node as its child.
template <class S, const CharacterRecord& R>
void CharacterScene<S, R>::setUp(SetUpStep step) {
    using namespace engine;
    switch (step) {
        case SetUpStep::WatchBackFlag:
            this->schedule(&CharacterScene::check_keyPad);
            break;
        case SetUpStep::HideMoreButton:
            demoClass::ZYTPromotion_HideMoreButton();
            break;
        case SetUpStep::StopEffects:
            audio().stopAllEffects();
            break;
        case SetUpStep::ActivityNumber:
            sharing_time_hidebutton = R.activity;
            break;
        case SetUpStep::Analytics:
            GoogleAnalytics::sendScreen(R.screen);
            break;
        case SetUpStep::Character:
            // A corrupt global would index past every per-character table and row.
            this->character_ = characterInRange(*R.chosen, R.first, R.last, R.rangeLog);
            break;
        // Checkpoints count from 1, so tracing starts there. With `dragging` at 0, onTouchesMoved
        // stores the touch but traces nothing.
        case SetUpStep::TracingState:
            this->dragging = 0;
            this->currentCheckpoint = 1;
            this->checkpointCount = 0;
            this->traceSoundGate = 1;
            break;
        case SetUpStep::TouchOn:
            this->setTouchEnabled(true);
            break;
        case SetUpStep::Particles: {
            auto particles = ParticleSetup::create();
            *R.particles = particles.get();
            this->addChild(particles, 10000);
            break;
        }
        // The two right-edge places differ in whether I5_Width is scaled. With POSX 2 and I5_Width
        // 50, RightEdge gives 770 * 2 + 50 = 1590, while RightEdgeDesign gives (770 + 50) * 2 =
        // 1640.
        case SetUpStep::Menu: {
            Vec2 at(kParkedFar, kParkedFar);
            if (R.menuAt == MenuPlace::RightEdge) at = Vec2(770 * POSX() + I5_Width, 0);
            if (R.menuAt == MenuPlace::RightEdgeDesign)
                at = Vec2((770.0f + I5_Width) * POSX(), 0.0f * POSY());
            SettingPanel::addAt(this, *R.menu, at, 200000);
            break;
        }
        case SetUpStep::Background:
            background = addStageBackground(this, R.backgroundPad, R.backgroundPhone,
                                            R.backgroundAt == BackgroundAt::ScreenCentre
                                                ? Vec2(My_ScreenSize.width / 2, My_ScreenSize.height / 2)
                                                : design(512, 384));
            break;
        case SetUpStep::Switches:
            writeSwitches(R.switches);
            break;
        case SetUpStep::Panel:
            panel = addPanel(this, design(R.panelAt), R.panelScale);
            break;
        // The record's rows are copied into a fixed array, whose size the constructor's
        // static_assert guards, and only the first n are passed on. Each carries the member array
        // its sprites go into; that array has R.last + 1 slots, so a character number is its own
        // index. The colour character can be placed only afterwards, since its slot is null until
        // the rows are built.
        case SetUpStep::PictureRows: {
            std::array<PictureRow, kMostRows> rows{};
            std::size_t n = 0;
            for (const RowPictures& r : R.rows) rows[n++] = {r.stem, r.z, 1, r.clear, row(r.row)};
            addPictureRows(this, std::span<const PictureRow>(rows.data(), n), R.first, R.last);
            // A record's place function, read as a value: a scene without one parks the colour row.
            if (auto* place = R.colourPlace)
                colourCharacters[this->character_]->setPosition(design(place(this->character_)));
            break;
        }
        case SetUpStep::BackButton:
            backButton = addBackButton(this, R.backButtonZ);
            break;
        case SetUpStep::Eraser:
            eraserBrush = addEraserBrush(this, R.eraserZ);
            break;
        case SetUpStep::Arrow: {
            auto arrow = Sprite::create(R.arrow.picture);
            if (R.arrow.parked)
                park(arrow.get());
            else
                arrow->setPosition(design(R.arrow.at));
            arrow->setScale(POSX(), POSY());
            this->addChild(arrow, R.arrow.z);
            pointerArrow = arrow.get();
            break;
        }
        case SetUpStep::PaintBrush:
            this->paintBrush = addPaintBrush(this, R.paintBrushZ);
            break;
        case SetUpStep::Cover:
            revealTexture = addCoverTextures(this, this->strokeTextures.data(), R.strokeTextureCount);
            break;
        // The background goes first so that the panel lies over it, as on screen. The cover then
        // looks like the scene behind it while hiding the colour character.
        case SetUpStep::PaintCover:
            paintCover(revealTexture, {background, panel});
            break;
        case SetUpStep::CharacterButtons: {
            const auto buttons =
                addCharacterButtons(this, characterNeighbours(this->character_, R.first, R.last), R.buttons);
            prevButton = buttons.prev;
            nextButton = buttons.next;
            break;
        }
        case SetUpStep::BannerRoom:
            this->ScaleMyView_Init();
            this->schedule(&SceneFrame::ScaleMyView);
            break;
        case SetUpStep::BackKeyGuard:
            this->guardBackKey();
            break;
        case SetUpStep::CornerMenu: {
            const auto corner =
                addCornerMenu(this, POSXY(), [this](MenuItem* sender) { method_level(sender); });
            cornerMenuButton = corner.button;
            cornerMenu = corner.menu;
            break;
        }
        // Besides Own1 to Own6, a step added to the enum without a case here also ends up in the
        // scene's ownSetUp, with no warning from the switch.
        default:
            self().ownSetUp(step);
            break;
    }
}

// Returns the member array itself, not a copy, so the sprites made for a row land directly in the
// scene. Black stands after the switch, which gives every path a return value.
template <class S, const CharacterRecord& R>
typename CharacterScene<S, R>::CharacterSprites& CharacterScene<S, R>::row(CharacterRow r) {
    switch (r) {
        case CharacterRow::Colour:
            return colourCharacters;
        case CharacterRow::Grey:
            return greyCharacters;
        case CharacterRow::TraceAgain:
            return traceAgainButtons;
        case CharacterRow::ShowAgain:
            return showAgainButtons;
        case CharacterRow::Black:
            break;
    }
    return blackCharacters;
}

// Runs every frame when the recipe has WatchBackFlag. It only switches the keypad off; nothing
// here switches it on again.
template <class S, const CharacterRecord& R>
void CharacterScene<S, R>::check_keyPad(float) {
    if (touchedBack) this->setKeypadEnabled(false);
}

template <class S, const CharacterRecord& R>
void CharacterScene<S, R>::method_level(engine::MenuItem*) {
    leaveActivity(*this, "SVL_LevelScreen", true);
}

template <class S, const CharacterRecord& R>
void CharacterScene<S, R>::DigitLevelScreen(float) {
    if (R.backButtonLeaves == BackButtonLeaves::RoundFade)
        replaceWithRoundFade(R.chooser);
    else
        replaceWithNamed(R.chooser);
}

// The new scene's Character step reads `*R.chosen`, so the choice must be written before this
// runs; characterButtonTap does so a second earlier.
template <class S, const CharacterRecord& R>
void CharacterScene<S, R>::NextNumber(float) {
    engine::director().changeScene(&S::scene);
}

// The touched-back test comes first, so an ignored key press neither logs nor leaves. The log text
// goes through "%s", so a percent sign in it is not read as a format.
template <class S, const CharacterRecord& R>
void CharacterScene<S, R>::onBackKey() {
    if (R.backKeyWaitsForTouchedBack && touchedBack) return;
    if (R.backKeyLog) engine::log("%s", R.backKeyLog);
    leaveActivity(*this, R.chooser);
}

// Needs the Cover and Eraser steps to have run, as it works on the nodes they made.
template <class S, const CharacterRecord& R>
void CharacterScene<S, R>::move_animation(float) {
    eraseStep(revealTexture, eraserBrush, this, eraserPoints);
}

// The order matters. Effects are stopped before the tap sound, or that sound would be cut too. All
// timers are cancelled before NextNumber is scheduled, or it would be cancelled with them. Touch
// goes off so that a second tap cannot change the choice during the one-second wait. The button's
// tag is the character it leads to.
template <class S, const CharacterRecord& R>
void CharacterScene<S, R>::characterButtonTap(engine::Sprite* button) {
    if (R.buttonTapStopsEffects) engine::audio().stopAllEffects();
    if constexpr (LeavesTapPhase<S>) self().leaveTapPhase();
    this->unscheduleAllSelectors();
    this->setTouchEnabled(false);
    engine::audio().playEffect("tap button.mp3", false);
    *R.chosen = static_cast<int>(button->tag());
    if (R.buttonPulseUniform)
        pulseButton(button, POSXY(1.0f), POSXY(1.0f));
    else
        pulseButton(button, POSX(), POSY());
    this->scheduleOnce(&CharacterScene::NextNumber, 1.0);
}

// Tests `location` as it stands, so the current touch must be stored first. The previous button is
// tried before the next one and the first hit ends the search, so one touch never starts two
// changes. Both buttons must already exist.
template <class S, const CharacterRecord& R>
bool CharacterScene<S, R>::tapCharacterButtons() {
    for (engine::Sprite* button : {prevButton, nextButton}) {
        if (!button->boundingBox().containsPoint(this->location)) continue;
        characterButtonTap(button);
        return true;
    }
    return false;
}

// A miss changes nothing and returns false, so the caller can go on to test other targets. On a
// hit the chooser opens one second later, leaving time for the press to show.
template <class S, const CharacterRecord& R>
bool CharacterScene<S, R>::pressBackIfTouched() {
    if (!backButton->boundingBox().containsPoint(this->location)) return false;
    pressBackButton(*this, backButton);
    this->scheduleOnce(&CharacterScene::DigitLevelScreen, 1.0);
    return true;
}

// The touch is stored even when nothing is being dragged; only the tracing depends on `dragging`.
template <class S, const CharacterRecord& R>
void CharacterScene<S, R>::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (!this->storeTouch(touches)) return;
    if (R.touchLog == TouchLog::OnMove) this->logTouchPoint();
    if (this->dragging != 1) return;
    const engine::Touch* t = touches.front();
    // The previous point is taken from view to GL to layer coordinates, so that it can be compared
    // with `location` when the step follows the pen from one to the other.
    const engine::Vec2 q =
        this->convertToNodeSpace(engine::director().convertToGL(t->previousLocationInView()));
    reactToPen(menu(), this->traceStep(this->location, q));
}

// Unlike the move handler, this does not test `dragging`: releaseStep runs for every stored
// release, and the menu then reacts to its report.
template <class S, const CharacterRecord& R>
void CharacterScene<S, R>::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    if (!this->storeTouch(touches)) return;
    if (R.touchLog == TouchLog::OnRelease) this->logTouchPoint();
    reactToPen(menu(), this->releaseStep());
}

}  // namespace tracing
