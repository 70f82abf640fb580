// The number chooser: the numbers 0 to 10 with their animals on a panel. A number is taken
// when the finger is lifted from it and opens phase3_Numbers without a transition.
#pragma once

#include "screens/chooser_screen.h"

class phase3_screen : public Screen<phase3_screen, ChooserScreen> {
  public:
    bool init() override;
    std::string typeName() const override { return "phase3_screen"; }
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    void OpenDigitDrawView(float dt = 0);
    void redirectLevel(float dt = 0);
    void displaySettingScreen(float dt = 0);
    void NextScene(float dt = 0);
    void PreviousScene(float dt = 0);

    static const engine::Vec2 kNumberPoints[11];
    static const engine::Vec2 kAnimalPoints[11];

    engine::Sprite* panel = nullptr;
    // 0 to 10.
    std::array<engine::Sprite*, 12> animals{};
    std::array<engine::Sprite*, 12> numbers{};

  protected:
    void homeAction() override;
    void settingsAction() override;
    void nextAction() override;
    void previousAction() override;

  private:
    bool hits(int k) const;
};
