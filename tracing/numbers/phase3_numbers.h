// The number scene: one digit, 0 to 10, chosen by Which_Number. After the counting animals the
// dispatch leads, as the number activity's switches say, into the demonstration, guided tracing
// of the digit with the pen toy, or the reward step.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/scene_frame.h"
#include "chrome/setting_panel.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "tracing/core/tracing_scene.h"
#include "tracing/numbers/digit_tables.h"

namespace engine {
class Menu;
class MenuItem;
class MenuItemImage;
class SkeletonAnimation;
}  // namespace engine

class ParticleSetup;

class phase3_Numbers : public tracing::TracingScene<phase3_Numbers, tracing::kDigitRoom>,
                       public SettingPanelOwner {
  public:
    bool init() override;
    std::string typeName() const override { return "phase3_Numbers"; }

    int activityNumber() const override { return 3; }
    std::vector<engine::Node*> nodesHiddenForShare() const override { return {backButton}; }

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onBackKey() override;

    // --- set-up, dispatch and navigation ---
    void startView(float dt = 0);
    void NextNumber(float dt = 0);
    void DigitLevelScreen(float dt = 0);
    void method_level(engine::MenuItem* sender = nullptr);
    void check_keyPad(float dt = 0);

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
    const tracing::CharacterTables& characterTables() const;
    const tracing::DigitTables& digitTables() const;
    ParticleSetup* particles() const;
    engine::Sprite* tracedCharacter() const { return greyCharacters[character_]; }
    // Toy shows stay pending through a restart.
    void cancelShows() {}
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
    void move_animation(float dt = 0);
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

    // Members, in the order the set-up builds them.
    int rewardLayout = 0;
    engine::MenuItemImage* cornerMenuButton = nullptr;
    engine::Menu* cornerMenu = nullptr;
    bool tapPhaseFlag = false;
    bool penGrabFlag = false;
    bool traceAgainFlag = false;
    bool dispatchPending = false;
    engine::Sprite* background = nullptr;
    engine::Sprite* front = nullptr;
    engine::Sprite* panel = nullptr;
    std::array<engine::Sprite*, 11> blackCharacters{};
    std::array<engine::Sprite*, 11> colourCharacters{};
    std::array<engine::Sprite*, 11> greyCharacters{};
    engine::Sprite* eraserBrush = nullptr;
    engine::Sprite* backButton = nullptr;
    std::array<engine::Sprite*, 11> traceAgainButtons{};
    std::array<engine::Sprite*, 11> showAgainButtons{};
    std::array<engine::Sprite*, 11> digitObjects{};
    std::array<std::array<engine::Vec2, 5>, 4> rewardPositions{};
    engine::Sprite* prevButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* pointerArrow = nullptr;
    engine::RenderTexture* revealTexture = nullptr;
    // (The stroke textures are the tracing core's strokeTextures[1] and [2].)
    // Every painted brush position; room for 10000 made at set-up.
    std::vector<engine::Vec2> paintedPoints;
    std::array<engine::Vec2, 2> eraserPoints{};
    int paintedCount = 0;
    engine::Vec2 penGrabPoint;
    std::array<engine::SkeletonAnimation*, 13> countingAnimals{};
    std::array<engine::Sprite*, 7> sevenObjects{};

  private:
    void characterButtonTap(engine::Sprite* button);
    void hideCountingAnimals();
    // Counting animal 0, or the first object of 7.
    engine::Node* firstCountingAnimal() const;
    // The show-again and trace-again buttons, the digit object and the first counting animal.
    void parkRewardSprites();
    void colourLetterPulse();
    void againButtonTap(engine::Sprite* button);
};
