// The counting-bubble game: a girl blows 27 bubbles that float across the stage in nine waves,
// each showing a number or a group of animals; the child pops as many matching bubbles as the
// question asks for, and a score panel counts the finds.
#pragma once

#include <array>
#include <span>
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
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine

class Phase5_countView : public Screen<Phase5_countView, ActivityFrame>, public SettingPanelOwner {
  public:
    bool init() override;
    std::string typeName() const override { return "Phase5_countView"; }

    int activityNumber() const override { return 5; }
    std::vector<engine::Node*> nodesHiddenForShare() const override { return {nextButton, previousButton}; }

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // --- questions and cycles ---
    void StartView(float dt = 0);
    void genRndmQue(float dt = 0);
    void changeBubbleTexture();
    void displayRndmNumbers();
    void MoveBubblesAction(float dt = 0);
    void jokerAnim(float dt = 0);
    void jokerAnimEnd(float dt = 0);
    void sndBubbleOut(float dt = 0);
    void Stop_Particle(float dt = 0);
    void checkBlast(float dt = 0);
    void displayScore(float dt = 0);

    // --- leaving ---
    void NextScene(float dt = 0);
    void PreviousScene(float dt = 0);

    // The bubbles, 1 .. 27.
    std::span<engine::Sprite* const> bubbleList() const {
        return {bubbles.data() + 1, bubble::kCountingBubbles};
    }
    // The target set of the running cycle, 1 to 3.
    int targetSet() const { return targetSet_; }
    // The question text's key before its lookup.
    std::string questionKey() const;

    // Members of the scene, in the order the set-up builds them.
    engine::Sprite* nextButton = nullptr;
    // Parked; nothing brings it on screen.
    engine::Sprite* previousButton = nullptr;
    engine::Sprite* backBackground = nullptr;
    engine::Sprite* frontBackground = nullptr;
    std::array<engine::Sprite*, bubble::kCountingBubbles + 1> bubbles{};
    std::array<engine::Vec2, 30> lanePoints{};
    engine::MenuItemImage* cornerMenuItem = nullptr;
    engine::Menu* cornerMenu = nullptr;
    bool repeatFlag = false;
    std::array<int, bubble::kCountingBubbles + 1> decoyValues{};
    int targetValue = 0;
    int questionMode = 0;
    int hitCount = 0;
    // The pending voice index and the last voice id.
    AppreciationVoicePlayer voices;
    int missCount = 0;
    int savedMode = 0;
    int savedValue = 0;
    int savedTargetCount = 0;
    int targetCount = 0;
    engine::Label* questionLabel = nullptr;
    engine::Label* targetCaption = nullptr;
    engine::Label* bigCountLabel = nullptr;
    engine::Label* foundLabel = nullptr;
    engine::Label* separatorLabel = nullptr;
    engine::Label* totalLabel = nullptr;
    engine::Sprite* curtain = nullptr;
    engine::ParticleSystem* blower = nullptr;
    engine::Layer* scorePanel = nullptr;
    engine::SkeletonAnimation* girl = nullptr;

  private:
    void sendBubblesHome();
    void find(engine::Sprite* bubble);
    void miss(engine::Sprite* bubble);

    int targetSet_ = 0;
    bubble::PendingLeave leaving_;
};
