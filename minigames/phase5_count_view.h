// The counting-bubble game.
#pragma once

#include <string>
#include <vector>

#include "app/scene_frame.h"
#include "engine/sprite.h"
#include "screens/setting_panel.h"

// Presents the counting game to the shared activity code as number 5. Both button fields start
// null and are passed by address to setUpActivity in init, so the share list must be asked for
// afterwards.
class Phase5_countView : public Screen<Phase5_countView>, public SettingPanelOwner {
  public:
    bool init() override;
    std::string typeName() const override { return "Phase5_countView"; }

    int activityNumber() const override { return 5; }
    std::vector<engine::Node*> nodesHiddenForShare() const override { return {nextButton, previousButton}; }

    engine::Sprite* nextButton = nullptr;
    // Parked; nothing brings it on screen.
    engine::Sprite* previousButton = nullptr;
};
