// The activity chooser: nine tiles that fly in and open the activities, a home button back to
// the title screen and a language button.
#pragma once

#include <array>

#include "app/scene_frame.h"
#include "engine/menu.h"
#include "engine/sprite.h"

class SVL_LevelScreen : public Screen<SVL_LevelScreen> {
  public:
    bool init() override;

    void touchEnable(float dt = 0);
    // Hides the frame's version: the language menu comes on with the back key.
    void KeybackEnable(float dt = 0);
    void BackToMain(engine::MenuItem* sender = nullptr);
    void openMulti(engine::MenuItem* sender = nullptr);

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onBackKey() override;
    std::string typeName() const override { return "SVL_LevelScreen"; }

    // Design point of tile i (1 to 9).
    static engine::Vec2 tilePoint(int i);
    // Seconds tile i waits before it flies in.
    static float flyInDelay(int i);
    // The class name of the scene tile i opens.
    static const char* tileTarget(int i);

    engine::Sprite* background = nullptr;
    engine::MenuItemImage* homeItem = nullptr;
    engine::Menu* homeMenu = nullptr;
    engine::MenuItemImage* languageItem = nullptr;
    engine::Menu* languageMenu = nullptr;
    // 1 to 9; 0 unused.
    std::array<engine::Sprite*, 10> tiles{};

  private:
    void openTile(int i);
};
