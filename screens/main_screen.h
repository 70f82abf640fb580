// The title screen. For now only what start-up and the language pop-up need: the language
// number, the host calls, the background, the banner room and the back-key guard; the title
// screen work completes it (scenery, characters, Play and language buttons, settings panel).
#pragma once

#include "app/scene_frame.h"

class MainScreen : public Screen<MainScreen> {
  public:
    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void displayCustomPop(float dt);
    std::string typeName() const override { return "MainScreen"; }
};
