// The letter-bubble cannon game.
#pragma once

#include <string>
#include <vector>

#include "app/scene_frame.h"
#include "engine/sprite.h"
#include "screens/setting_panel.h"

// Describes the cannon game to the shared activity code as number 4. The two button pointers are
// null until init passes their addresses to setUpActivity, so nodesHiddenForShare is of use only
// after that.
class Phase4_bubbleBlast : public Screen<Phase4_bubbleBlast>, public SettingPanelOwner {
  public:
    bool init() override;
    std::string typeName() const override { return "Phase4_bubbleBlast"; }

    int activityNumber() const override { return 4; }
    std::vector<engine::Node*> nodesHiddenForShare() const override { return {nextButton, previousButton}; }

    engine::Sprite* nextButton = nullptr;
    // Parked; nothing brings it on screen.
    engine::Sprite* previousButton = nullptr;
};
