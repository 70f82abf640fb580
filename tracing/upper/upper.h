// The upper-case tracing scene: one letter, A to Z, chosen by Which_level. The set-up builds
// the pictures, the stroke textures, the checkpoints and the guide toys; the tracing engine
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
#include "tracing/upper/upper_tables.h"

// The upper-case scene's set-up, in its order; the letter steps are the letter layer's.
namespace upper_set_up {
using enum tracing::SetUpStep;
using namespace tracing::letters::letter_steps;
inline constexpr tracing::SetUpStep kRecipe[] = {
    WatchBackFlag, HideMoreButton, StopEffects,  ActivityNumber, Analytics,       Character,
    TracingState,  TouchOn,        Particles,    Menu,           LetterFlags,     Background,
    Switches,      Panel,          PictureRows,  BackButton,     InstrumentParts, Eraser,
    Arrow,         PaintBrush,     Cover,        PaintCover,     WordBanner,      CharacterButtons,
    LetterSteps,   BannerRoom,     BackKeyGuard, CornerMenu,
};
inline constexpr tracing::RowPictures kRows[] = {
    {"B_black_letter", 14, false, tracing::CharacterRow::Black},
    {"B_p1_main", 3, false, tracing::CharacterRow::Colour},
    {"s_main", 50, false, tracing::CharacterRow::ShowAgain},
    {"s_gray_letter", 50, false, tracing::CharacterRow::TraceAgain},
    {"B_grey_letter", 14, true, tracing::CharacterRow::Grey},
};
}  // namespace upper_set_up

inline constexpr tracing::CharacterRecord kUpperScene{
    .chosen = &Which_level,
    .first = tracing::letters::kFirstLetter,
    .last = tracing::letters::kLastLetter,
    .rangeLog = "phase1: letter %d out of range, showing the first",
    .screen = "AbcWimbrova_phase1",
    .activity = 1,
    .particles = &part_call1,
    .menu = &p1_setting,
    .menuAt = tracing::MenuPlace::ParkedFar,
    .backgroundPad = "p1_i-pad_bkg.png",
    .backgroundPhone = "p1_i-phone5_bkg.png",
    .backgroundAt = tracing::BackgroundAt::ScreenCentre,
    .switches = {"hideAnim1", "hideHint1", "hideAlpha1", &hideAnim1, &hideHint1, &hideAlpha1, false},
    .panelAt = {508, 412},
    .panelScale = 1,
    .rows = upper_set_up::kRows,
    .colourPlace = &tracing::letters::letterPlace,
    .backButtonZ = 10,
    .eraserZ = -1,
    .arrow = {"pd_work_todo_arrow_m.png", {-100, 384}, false, 100},
    .paintBrushZ = -1,
    .strokeTextureCount = 4,
    .buttons = {"w_letter", {109, 99}, {920, 99}, 14},
    .chooser = "phase1_redirect",
    .backButtonLeaves = tracing::BackButtonLeaves::Cut,
    .backKeyLog = "Marvessa Keyback on phase1 activeeeee",
    .backKeyWaitsForTouchedBack = true,
    .buttonTapStopsEffects = true,
    .buttonPulseUniform = false,
    .touchLog = tracing::TouchLog::OnMove,
    .tables = &tracing::upperLetterTables,
    .room = tracing::kUpperRoom,
    .recipe = upper_set_up::kRecipe,
};

class phase1 : public tracing::letters::LetterScene<phase1, kUpperScene> {
  public:
    std::string typeName() const override { return "phase1"; }
    // Its own part of the set-up: the demonstration's one-time skip cleared with the letter's flags.
    void sceneSetUp(tracing::SetUpStep step);

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;

    // --- guide toys (checkpoints, toys and the tracing engine: tracing::TracingScene) ---
    void first_animal_show(float dt = 0);
    void next_animal_show(float dt = 0);
    // The hand-over to guided tracing brings the first stroke's toys.
    static constexpr auto kFirstShow = &phase1::first_animal_show;

    // --- what the tracing core asks of the scene ---
    static const tracing::TracingPolicy& tracingPolicy();

    // --- demonstration, letter animals, reward (the rest: tracing::letters::LetterScene) ---
    // Demonstration: the letter's row on the pointer arrow and the eraser brush.
    void create_hint(float dt = 0);
    // The one-time skip of a demonstration with the letter and the animal off.
    void show_only_render_tex(float dt = 0);
    static const tracing::AnimalPolicy& animalPolicy();
    static const tracing::RewardPolicy& rewardPolicy();
    // Taps of the reward phase: the trace-again and show-again buttons (true when one took the
    // touch) and the tap-phase step.
    bool again_button_taps();
    void tap_phase_touch();

    // Members of this scene beside the letter scenes' shared ones.
    std::uint8_t demoSkipFlag = 0;
    engine::Vec2 partsTouchPoint;
};
