// The number scene: one digit, 0 to 10, chosen by Which_Number. After the counting animals the
// dispatch leads, as the number activity's switches say, into the demonstration, guided tracing
// of the digit with the pen toy, or the reward step.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/sprite.h"
#include "tracing/character/character_scene.h"
#include "tracing/numbers/numbers_animals_table.h"
#include "tracing/numbers/numbers_tables.h"

namespace engine {
class SkeletonAnimation;
}  // namespace engine

// The number scene's set-up, in its order; its own steps are phase3_Numbers::ownSetUp's.
namespace number_set_up {
using enum tracing::SetUpStep;
inline constexpr tracing::SetUpStep DispatchPending = Own1;  // the dispatch not yet run
inline constexpr tracing::SetUpStep DigitFlags = Own2;       // the digit's flags cleared
inline constexpr tracing::SetUpStep FrontPicture = Own3;     // the stage's front at the bottom
inline constexpr tracing::SetUpStep DigitSteps = Own4;       // counting animals, checkpoints, toys
inline constexpr tracing::SetUpStep CoverWithFront = Own5;   // the cover painted, the front too
inline constexpr tracing::SetUpStep RewardPictures = Own6;   // again buttons and objects, per digit
inline constexpr tracing::SetUpStep kRecipe[] = {
    WatchBackFlag, Analytics,      TouchOn,        DispatchPending,  ActivityNumber, Particles,    Menu,
    StopEffects,   Character,      TracingState,   DigitFlags,       Background,     FrontPicture, Switches,
    Panel,         BackButton,     PictureRows,    Eraser,           Arrow,          PaintBrush,   Cover,
    DigitSteps,    CoverWithFront, RewardPictures, CharacterButtons, BannerRoom,     BackKeyGuard, CornerMenu,
};
inline constexpr tracing::RowPictures kRows[] = {
    {"phase3_blackNumber", 14, false, tracing::CharacterRow::Black},
    {"phase3_colorNumber", 3, false, tracing::CharacterRow::Colour},
    {"phase3_greyNumber", 14, true, tracing::CharacterRow::Grey},
};
}  // namespace number_set_up

inline constexpr tracing::CharacterRecord kNumberScene{
    .chosen = &Which_Number,
    .first = 0,
    .last = 10,
    .rangeLog = "phase3_Numbers: number %d out of range, showing 0",
    .screen = "AbcWimbrova_phase2_phase3_Numbers",
    .activity = 3,
    .particles = &PtrclNumber,
    .menu = &p3_setting,
    .menuAt = tracing::MenuPlace::RightEdgeDesign,
    .backgroundPad = "phase3_Back-ipad.png",
    .backgroundPhone = "phase3_Back-iphone.png",
    .backgroundAt = tracing::BackgroundAt::ScreenCentre,
    .switches = {"hideAnim", "hideHint", "hideAlpha", &hideAnim, &hideHint, &hideAlpha, true},
    .panelAt = {509, 484},
    .panelScale = 0.8f,
    .rows = number_set_up::kRows,
    .colourPlace = nullptr,
    .backButtonZ = 10000,
    .eraserZ = -1,
    .arrow = {"pd_work_todo_arrow_d.png", {}, true, 16},
    .paintBrushZ = -1,
    .strokeTextureCount = 2,
    .buttons = {"phase3_PannelDigit", {185, 235}, {837, 233}, 200},
    .chooser = "phase3_screen",
    .backButtonLeaves = tracing::BackButtonLeaves::Cut,
    .backKeyLog = nullptr,
    .backKeyWaitsForTouchedBack = false,
    .buttonTapStopsEffects = false,
    .buttonPulseUniform = true,
    .touchLog = tracing::TouchLog::Never,
    .tables = &tracing::digitCharacterTables,
    .room = tracing::kDigitRoom,
    .recipe = number_set_up::kRecipe,
};

class phase3_Numbers : public tracing::CharacterScene<phase3_Numbers, kNumberScene> {
  public:
    std::string typeName() const override { return "phase3_Numbers"; }
    // The set-up steps of its own (number_set_up).
    void ownSetUp(tracing::SetUpStep step);

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;

    // --- set-up and dispatch ---
    void startView(float dt = 0);

    // --- counting animals: the part the dispatch needs ---
    void animAnimals();

    // --- per-digit tables (checkpoints and toys: tracing::TracingScene) ---
    // Offers the pen toy, then builds or re-places the guide toys.
    void animal_create();

    // --- guided tracing on the tracing core ---
    // First step of the touch-began handler: takes the pen toy when it is offered and opaque.
    void penGrab();
    void first_animal_show(float dt = 0);
    void next_animal_show(float dt = 0);
    // 0.5 s after the trace sound starts: the gate opens again and the sound is cut.
    void sndReset(float dt = 0) { sound_flag_method(dt); }
    static constexpr auto kSoundResetStep = &phase3_Numbers::sndReset;
    // What the tracing core asks of the scene.
    static const tracing::TracingPolicy& tracingPolicy();
    const tracing::DigitTables& digitTables() const;
    void strokeEnded(const tracing::StrokeRow& row);
    void restarted(const tracing::RestartRow* row);
    void brushStamped(engine::Vec2 at);
    // The late fades of 8 and 9.
    void progressTested();
    // The 0's pause on its last checkpoint.
    void advanced();
    void completionReached();
    // The digit has completed (its reward step is due or has run).
    bool tracingCompleted() const { return completionRan != 0; }

    // --- demonstration ---
    void create_hint(float dt = 0);
    void first_time_color_letter_show(float dt = 0);

    // --- counting animals, show-again, the reward step and its taps ---
    // The counting animals themselves and the counting voice.
    void buildCountingAnimals();
    // first_time_color_letter_show in the tap phase (after show-again or trace-again).
    void tapPhaseColorLetterShow();
    void ColorNumberRestart(float dt = 0);
    void completeAlphabet(float dt = 0);
    void idealEffects(float dt = 0);
    // Taps of the tap phase: show-again, trace-again and the first counting animal.
    void tapPhaseTouch();

    // The digit this scene shows for its whole life: the core's character_, Which_Number at set-up
    // put into 0 .. 10.
    int digit() const { return character_; }

    // Members of this scene beside the character scene's.
    int rewardLayout = 0;
    bool tapPhaseFlag = false;
    bool penGrabFlag = false;
    bool traceAgainFlag = false;
    bool dispatchPending = false;
    engine::Sprite* front = nullptr;
    CharacterSprites digitObjects{};
    std::array<std::array<engine::Vec2, 5>, 4> rewardPositions{};
    // (The stroke textures are the tracing core's strokeTextures[1] and [2].)
    // Every painted brush position; room for 10000 made at set-up.
    std::vector<engine::Vec2> paintedPoints;
    int paintedCount = 0;
    engine::Vec2 penGrabPoint;
    std::array<engine::SkeletonAnimation*, 13> countingAnimals{};
    std::array<engine::Sprite*, 7> sevenObjects{};

  private:
    void hideCountingAnimals();
    // Counting animal 0, or the first object of 7.
    engine::Node* firstCountingAnimal() const;
    // The show-again and trace-again buttons, the digit object and the first counting animal.
    void parkRewardSprites();
    void colourLetterPulse();
    void againButtonTap(engine::Sprite* button);
};

// A point of the number tables in the layer's units.
inline engine::Vec2 design(tracing::DesignPoint p) {
    return {p.x * POSX(), p.y * POSY()};
}
