// The upper-case tracing scene: one letter, A to Z, chosen by Which_level. The set-up builds
// the pictures, the stroke textures, the checkpoints and the guide toys; the tracing engine
// drags the pen toy from checkpoint to checkpoint and paints the strokes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/scene_frame.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "screens/setting_panel.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class MenuItemImage;
class SkeletonAnimation;
}  // namespace engine

class phase1 : public Screen<phase1>, public SettingPanelOwner {
  public:
    bool init() override;
    std::string typeName() const override { return "phase1"; }

    int activityNumber() const override { return 1; }
    std::vector<engine::Node*> nodesHiddenForShare() const override { return {backButton}; }

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onBackKey() override;

    // --- set-up and navigation ---
    void set_touch(float dt = 0);
    void check_keyPad(float dt = 0);
    void voice_over(float dt = 0);
    void method_level(engine::MenuItem* sender = nullptr);
    void DigitLevelScreen(float dt = 0);
    void NextNumber(float dt = 0);

    // --- checkpoints ---
    void dumy_create();
    void dumy_set_position();

    // --- guide toys ---
    void animal_run();
    void animal_create();
    void first_animal_show(float dt = 0);
    void next_animal_show(float dt = 0);

    // --- tracing engine ---
    void reset();
    void sound_flag_method(float dt = 0);

    // --- demonstration, sub-activity flow, letter animals, reward ---
    // Demonstration: the letter's row on the pointer arrow and the eraser brush; the erase step.
    void create_hint(float dt = 0);
    void move_animation(float dt = 0);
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
    // Tag of the repeating idle of a big toy or a vase part, so that a new one replaces it.
    static constexpr engine::Tag kAnimalIdleTag = 0x1d1e;
    // Reward: the pulse at the completion, then the reward step that opens the tap phase.
    void render_done_scale(float dt = 0);
    void Img_random_pos(float dt = 0);
    // The reward step's second half, 0.5 s in: the letter animal arrives at its target.
    void animation_call_after_rend(float dt = 0);
    // Taps of the reward phase: the trace-again and show-again buttons (true when one took the
    // touch) and the tap-phase step.
    bool again_button_taps();
    void tap_phase_touch();

    // --- what the engine reads, for tests and the later steps ---
    int letter() const { return letter_; }
    // The stroke texture 1 to 4 whose stroke range holds the checkpoint, or 0.
    int textureOfCheckpoint(int checkpoint) const;
    // The checkpoint's hit box; empty when the letter has no such checkpoint.
    engine::Rect checkpointBox(int i) const;
    engine::Sprite* penToy() const { return toys[1]; }

    // Members of the scene, in the order the set-up builds them.
    engine::Sprite* background = nullptr;
    engine::Sprite* panel = nullptr;
    std::array<engine::Sprite*, 30> blackLetters{};
    std::array<engine::Sprite*, 30> greyLetters{};
    std::array<engine::Sprite*, 30> colourLetters{};
    std::array<engine::Sprite*, 30> traceAgainButtons{};
    std::array<engine::Sprite*, 30> showAgainButtons{};
    // 1 .. toyCount - 1; toy 1 is the pen toy.
    std::array<engine::Sprite*, 30> toys{};
    engine::MenuItemImage* cornerMenuButton = nullptr;
    engine::Menu* cornerMenu = nullptr;
    std::array<engine::Vec2, 2> eraserPoints{};
    engine::RenderTexture* revealTexture = nullptr;
    engine::Sprite* eraserBrush = nullptr;
    engine::Sprite* pointerArrow = nullptr;
    engine::Sprite* wordBanner = nullptr;
    engine::Label* wordLabel = nullptr;
    std::uint8_t traceAgainFlag = 0;
    std::uint8_t showAgainFlag = 0;
    std::uint8_t tapPhaseFlag = 0;
    engine::Layer* partsLayer = nullptr;
    int entrySide = 0;
    std::uint8_t introCutFlag = 0;
    std::uint8_t demoSkipFlag = 0;
    std::array<engine::Vec2, 3> rewardPoints{};
    engine::Vec2 partsTouchPoint;
    engine::SkeletonAnimation* animalSkeleton = nullptr;
    engine::Sprite* prevButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    int traceSoundGate = 1;
    std::uint32_t lastEffectId = 0;
    std::uint8_t letterSoundFlag = 0;
    std::uint8_t rewardBurstFlag = 0;
    // 1 .. 4.
    std::array<engine::RenderTexture*, 5> strokeTextures{};
    engine::Sprite* bigToy = nullptr;
    std::array<engine::Sprite*, 4> vaseParts{};
    std::array<engine::Sprite*, 7> xyloParts{};
    int dragging = 0;
    int currentCheckpoint = 1;
    engine::Sprite* paintBrush = nullptr;
    engine::Sprite* backButton = nullptr;
    std::array<engine::Sprite*, 200> checkpoints{};
    std::array<engine::Vec2, 500> checkpointPositions{};
    int checkpointCount = 0;
    int progressIndex = 0;
    int toyCount = 0;

  private:
    // One touch-moved step for a touch now at p (layer space) that came from q.
    void traceStep(engine::Vec2 p, engine::Vec2 q);
    // The stroke tests of the letter on the progress index.
    void strokeTests();
    void clearStrokeTexture(int texture);
    void hideMarker(int toy, bool opacityOnly);
    // Fades a toy in after the delay.
    void fadeToyIn(int toy, float delay, float duration);
    void pulseButton(engine::Sprite* button);
    void characterButtonTap(engine::Sprite* button);
    void addParked(engine::Ptr<engine::Sprite> sprite, int z);

    // The letter this scene shows (Which_level at set-up, put into 1 .. 26).
    int letter_ = 1;
};
