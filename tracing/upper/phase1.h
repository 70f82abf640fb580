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
#include "tracing/letters/letter_members.h"
#include "tracing/letters/letter_scene.h"
#include "tracing/upper/letter_tables.h"

// The upper-case scene's set-up, in its order; its own steps are phase1::ownSetUp's.
namespace upper_set_up {
using enum tracing::SetUpStep;
inline constexpr tracing::SetUpStep LetterFlags = Own1;      // the letter's flags cleared
inline constexpr tracing::SetUpStep InstrumentParts = Own2;  // the vase and xylophone parts
inline constexpr tracing::SetUpStep WordBanner = Own3;       // the word banner, off screen
inline constexpr tracing::SetUpStep LetterSteps = Own4;      // startLetterSteps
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
    .room = tracing::kUpperRoom,
    .recipe = upper_set_up::kRecipe,
};

class phase1 : public tracing::CharacterScene<phase1, kUpperScene>, public tracing::letters::LetterMembers {
  public:
    std::string typeName() const override { return "phase1"; }
    // The set-up steps of its own (upper_set_up).
    void ownSetUp(tracing::SetUpStep step);

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;

    // --- set-up ---
    void voice_over(float dt = 0);

    // --- guide toys (checkpoints, toys and the tracing engine: tracing::TracingScene) ---
    void first_animal_show(float dt = 0);
    void next_animal_show(float dt = 0);

    // --- what the tracing core asks of the scene ---
    static const tracing::TracingPolicy& tracingPolicy();
    const tracing::CharacterTables& characterTables() const;
    void cancelShows();
    void strokeEnded(const tracing::StrokeRow& row);
    void restarted(const tracing::RestartRow* row);

    // --- demonstration, sub-activity flow, letter animals, reward ---
    // Demonstration: the letter's row on the pointer arrow and the eraser brush.
    void create_hint(float dt = 0);
    // Sub-activity flow.
    void letter_show(float dt = 0);
    void first_time_color_letter_show(float dt = 0);
    void show_only_render_tex(float dt = 0);
    // The show-again and trace-again replays, 0.9 s after their taps.
    void color_small_letter_touch(float dt = 0);
    void grey_small_letter_touch(float dt = 0);
    // The tail of the letter animal's start: at most once per scene, the switches decide which
    // sub-activity comes next.
    void intro_cut();
    // Where the black, colour and grey letters are shown.
    engine::Vec2 letterCentre() const;
    // The letter animal's node (skeleton, big toy or parts layer), or nullptr before it exists.
    engine::Node* letterAnimalNode() const;
    // Letter animals.
    void Animation_create(float dt = 0);
    void custom_animation_create(float dt = 0);
    void notebook_method(float dt = 0);
    // Grow pulses along the xylophone, every 4.0 s once the reward step has placed it.
    void x_animation_method(float dt = 0);
    static constexpr engine::Tag kAnimalIdleTag = tracing::kAnimalIdleTag;
    static const tracing::AnimalPolicy& animalPolicy();
    // Reward: the reward step that opens the tap phase (the completion pulse is the core's).
    void Img_random_pos(float dt = 0);
    // The reward step's second half, 0.5 s in: the letter animal arrives at its target.
    void animation_call_after_rend(float dt = 0);
    // Taps of the reward phase: the trace-again and show-again buttons (true when one took the
    // touch) and the tap-phase step.
    bool again_button_taps();
    void tap_phase_touch();

    // Members of this scene beside the letter scenes' shared ones.
    std::uint8_t demoSkipFlag = 0;
    engine::Vec2 partsTouchPoint;
};
