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
#include "tracing/letters/letter_members.h"
#include "tracing/letters/letter_scene.h"
#include "tracing/lower/lower_tables.h"

// The lower-case scene's set-up, in its order; its own steps are Phase2::ownSetUp's.
namespace lower_set_up {
using enum tracing::SetUpStep;
inline constexpr tracing::SetUpStep LetterFlags = Own1;      // the letter's flags cleared
inline constexpr tracing::SetUpStep InstrumentParts = Own2;  // the vase and xylophone parts
inline constexpr tracing::SetUpStep WordBanner = Own3;       // the word banner, off screen
inline constexpr tracing::SetUpStep WideBrush = Own4;        // a wider brush for b, i and j
inline constexpr tracing::SetUpStep LetterSteps = Own5;      // startLetterSteps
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
    .room = tracing::kLowerRoom,
    .recipe = lower_set_up::kRecipe,
};

class Phase2 : public tracing::CharacterScene<Phase2, kLowerScene>, public tracing::letters::LetterMembers {
  public:
    std::string typeName() const override { return "Phase2"; }
    // The set-up steps of its own (lower_set_up).
    void ownSetUp(tracing::SetUpStep step);

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;

    // --- strokes: the toy show of the stroke the progress index (or a restart) chooses ---
    void next_animal_show(float dt = 0);

    // --- presentation and the hand-over from the demonstration to guided tracing ---
    void first_time_color_letter_show(float dt = 0);
    // The demonstration: the letter's row on the pointer arrow and the eraser brush, ending in the
    // reward step after a show-again tap or with guided tracing off, else in the hand-over.
    void create_hint(float dt = 0);

    // The letter's sound and the black letter.
    void voice_over(float dt = 0);
    void letter_show(float dt = 0);

    // --- letter animals: the runs at scene start and on a replay, ending in the intro cut ---
    void Animation_create(float dt = 0);
    void custom_animation_create(float dt = 0);
    void notebook_method(float dt = 0);
    void x_animation_method(float dt = 0);
    void intro_cut();
    static const tracing::AnimalPolicy& animalPolicy();
    // The letter animal's node (skeleton, big toy or parts layer), or nullptr before it exists.
    engine::Node* letterAnimalNode() const;

    // --- reward: the reward step, its second half 0.5 s in, and the two replays ---
    void Img_random_pos(float dt = 0);
    void animation_call_after_rend(float dt = 0);
    void color_small_letter_touch(float dt = 0);
    void grey_small_letter_touch(float dt = 0);

    // --- what the tracing core asks of the scene ---
    static const tracing::TracingPolicy& tracingPolicy();
    const tracing::CharacterTables& characterTables() const;
    void cancelShows();
    void strokeEnded(const tracing::StrokeRow& row);
    void restarted(const tracing::RestartRow* row);

    // Where the black, grey and colour letters stand.
    engine::Vec2 letterCentre() const;

    // Members of this scene beside the letter scenes' shared ones.
    // The stroke a restart brought back, which the following toy show shows (0: none).
    int restartedStroke = 0;

  private:
    // The buttons of the touch-began handler after the pen grab; the tap-phase block.
    void againButtonTap(engine::Sprite* button, std::uint8_t& flag, void (Phase2::*step)(float));
    void tapPhaseTouch();
};
