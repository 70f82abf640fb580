// The number scene (0 to 10); the number is Which_Number.
#pragma once

#include <string>
#include <vector>

#include "app/scene_frame.h"
#include "engine/sprite.h"
#include "screens/setting_panel.h"

class phase3_Numbers : public Screen<phase3_Numbers>, public SettingPanelOwner {
  public:
    bool init() override;
    std::string typeName() const override { return "phase3_Numbers"; }

    int activityNumber() const override { return 3; }
    std::vector<engine::Node*> nodesHiddenForShare() const override { return {backButton}; }

    // Parked; nothing brings it on screen.
    engine::Sprite* backButton = nullptr;
};
