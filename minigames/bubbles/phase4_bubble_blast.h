// The letter-bubble cannon game: the cannon shoots letter bubbles into one, two or three rows,
// a caption and a voice ask for a letter, and the child pops every bubble that shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/scene_frame.h"
#include "chrome/activity_frame.h"
#include "chrome/setting_panel.h"
#include "engine/sprite.h"
#include "minigames/bubbles/appreciation_voices.h"
#include "minigames/bubbles/bubble_play.h"
#include "minigames/bubbles/bubble_tables.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class MenuItemImage;
}  // namespace engine

class Phase4_bubbleBlast : public Screen<Phase4_bubbleBlast, ActivityFrame>, public SettingPanelOwner {
  public:
    bool init() override;
    std::string typeName() const override { return "Phase4_bubbleBlast"; }

    int activityNumber() const override { return 4; }
    std::vector<engine::Node*> nodesHiddenForShare() const override { return {nextButton, previousButton}; }

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // --- the question cycle ---
    void StartView(float dt = 0);
    void generateQuestion(float dt = 0);
    void changeBubbleTexture();
    void jumpBubbles(float dt = 0);
    void TouchON(float dt = 0);
    void shakeBubbles();

    // --- the row launchers ---
    void singleRow();
    void doubleRow();
    void tripleRow();

    // --- leaving ---
    void NextScene(float dt = 0);
    void PreviousScene(float dt = 0);

    // The bubbles, 1 .. 6.
    std::span<engine::Sprite* const> bubbleList() const { return {bubbles.data() + 1, 6}; }
    // The pattern the last launcher chose (1-based), for tests and the log.
    int pattern() const { return pattern_; }

    // Members of the scene, in the order the set-up builds them.
    engine::Sprite* nextButton = nullptr;
    // Parked; nothing brings it on screen.
    engine::Sprite* previousButton = nullptr;
    int targetLetter = 0;
    int rowCount = 0;
    int questionNumber = 0;
    engine::MenuItemImage* cornerMenuItem = nullptr;
    engine::Menu* cornerMenu = nullptr;
    engine::Sprite* backBackground = nullptr;
    engine::Sprite* frontBackground = nullptr;
    engine::Label* instructionLabel = nullptr;
    engine::Sprite* cannon = nullptr;
    engine::Sprite* cannonShadow = nullptr;
    std::array<engine::Sprite*, 7> bubbles{};
    engine::Sprite* wheel1 = nullptr;
    engine::Sprite* wheel2 = nullptr;
    engine::Sprite* curtain = nullptr;
    bool inputOpen = false;
    std::array<int, 7> decoyLetters{};
    int targetCount = 0;
    int hitCount = 0;
    // The pending voice index and the last voice id.
    AppreciationVoicePlayer voices;
    int missCount = 0;

  private:
    void launch(int rows);
    void hit(engine::Sprite* bubble);
    void miss(engine::Sprite* bubble);

    int pattern_ = 0;
    bubble::PendingLeave leaving_;
};
