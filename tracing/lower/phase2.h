// The lower-case tracing scene (a to z); the letter is Phase_2_Which_Level.
#pragma once

#include <string>
#include <vector>

#include "app/scene_frame.h"
#include "engine/sprite.h"
#include "screens/setting_panel.h"

class Phase2 : public Screen<Phase2>, public SettingPanelOwner {
  public:
    bool init() override;
    std::string typeName() const override { return "Phase2"; }

    int activityNumber() const override { return 2; }
    std::vector<engine::Node*> nodesHiddenForShare() const override { return {backButton}; }

    // Parked; nothing brings it on screen.
    engine::Sprite* backButton = nullptr;
};
