// The lower-case tracing scene: one letter, a to z, chosen by Phase_2_Which_Level. The set-up
// builds the pictures, the stroke textures, the checkpoints and the guide toys; the tracing core
// drags the pen toy from checkpoint to checkpoint and paints the strokes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/sprite.h"
#include "tracing/character/character_scene.h"
#include "tracing/letters/letter_animals.h"
#include "tracing/letters/letter_scene.h"
#include "tracing/lower/lower_tables.h"

// The lower-case scene's set-up, in its order; the letter steps are the letter layer's, its own
// step is Phase2::sceneSetUp's.
namespace lower_set_up {
using enum tracing::SetUpStep;
using namespace tracing::letters::letter_steps;
inline constexpr tracing::SetUpStep WideBrush = kSceneSteps;  // a wider brush for b, i and j
inline constexpr tracing::SetUpStep kRecipe[] = {
    WatchBackFlag, Analytics,   HideMoreButton, StopEffects,      ActivityNumber, Character,
    Particles,     Menu,        TracingState,   TouchOn,          LetterFlags,    Background,
    Panel,         PictureRows, BackButton,     InstrumentParts,  Eraser,         WordBanner,
    PaintBrush,    WideBrush,   Cover,          CharacterButtons, PaintCover,     Switches,
    LetterSteps,   Arrow,       BannerRoom,     BackKeyGuard,     CornerMenu,
};
inline constexpr tracing::RowPictures kRows[] = {
    {"phase_2_B_black_letter", 14, false, tracing::CharacterRow::Black},
    {"phase_2_main", 3, false, tracing::CharacterRow::Colour},
    {"phase_2_small_color_", 50, false, tracing::CharacterRow::ShowAgain},
    {"phase_2_small_greay_", 50, false, tracing::CharacterRow::TraceAgain},
    {"phase_2_grey_letter", 14, true, tracing::CharacterRow::Grey},
};
}  // namespace lower_set_up

inline constexpr tracing::CharacterRecord kLowerScene{
    .chosen = &Phase_2_Which_Level,
    .first = tracing::letters::kFirstLetter,
    .last = tracing::letters::kLastLetter,
    .rangeLog = "Phase2: letter %d out of range, showing the first",
    .screen = "AbcWimbrova_Phase2",
    .activity = 2,
    .particles = &phase2_Particle,
    .menu = &p2_setting,
    .menuAt = tracing::MenuPlace::RightEdge,
    .backgroundPad = "Phase2_i-pad_bg.png",
    .backgroundPhone = "Phase2_i-phone5_bg.png",
    .backgroundAt = tracing::BackgroundAt::DesignCentre,
    .switches = {"hideAnim2", "hideHint2", "hideAlpha2", &hideAnim2, &hideHint2, &hideAlpha2, false},
    .panelAt = {508, 412},
    .panelScale = 1,
    .rows = lower_set_up::kRows,
    .colourPlace = &tracing::letters::letterPlace,
    .backButtonZ = 10000,
    .eraserZ = -3,
    .arrow = {"pd_work_todo_arrow_m.png", {-200, 384}, false, 10000},
    .paintBrushZ = -10,
    .strokeTextureCount = 4,
    .buttons = {"phase_2_white_letter_", {109, 99}, {920, 99}, 14},
    .chooser = "Phase2_Redirect",
    .backButtonLeaves = tracing::BackButtonLeaves::RoundFade,
    .backKeyLog = "Marvessa Keyback on phase1 activeeeee",
    .backKeyWaitsForTouchedBack = true,
    .buttonTapStopsEffects = false,
    .buttonPulseUniform = false,
    .touchLog = tracing::TouchLog::OnRelease,
    .tables = &tracing::lowerLetterTables,
    .room = tracing::kLowerRoom,
    .recipe = lower_set_up::kRecipe,
};

class Phase2 : public tracing::letters::LetterScene<Phase2, kLowerScene> {
  public:
    std::string typeName() const override { return "Phase2"; }
    // Its own set-up step (lower_set_up::WideBrush).
    void sceneSetUp(tracing::SetUpStep step);

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;

    // --- strokes: the toy show of the stroke the progress index (or a restart) chooses ---
    void next_animal_show(float dt = 0);
    // The hand-over to guided tracing brings the first stroke's toys.
    static constexpr auto kFirstShow = &Phase2::next_animal_show;

    // The demonstration: the letter's row on the pointer arrow and the eraser brush, ending in the
    // reward step after a show-again tap or with guided tracing off, else in the hand-over.
    void create_hint(float dt = 0);

    // --- letter animals and reward (the steps: tracing::letters::LetterScene) ---
    static const tracing::AnimalPolicy& animalPolicy();
    static const tracing::RewardPolicy& rewardPolicy();

    // --- what the tracing core asks of the scene ---
    static const tracing::TracingPolicy& tracingPolicy();
    void strokeEnded(const tracing::StrokeRow& row);
    // The show after a restart brings the restarted stroke.
    void restarted(const tracing::RestartRow* row);

    // Members of this scene beside the letter scenes' shared ones.
    // The stroke a restart brought back, which the following toy show shows (0: none).
    int restartedStroke = 0;

  private:
    // The tap-phase block of the touch-began handler.
    void tapPhaseTouch();
};
