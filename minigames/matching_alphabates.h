// The memory card game pairing upper-case with lower-case letters.
#pragma once

#include <string>
#include <vector>

#include "app/scene_frame.h"
#include "engine/sprite.h"
#include "screens/setting_panel.h"

class Matching_Alphabates : public Screen<Matching_Alphabates>, public SettingPanelOwner {
  public:
    bool init() override;
    std::string typeName() const override { return "Matching_Alphabates"; }

    int activityNumber() const override { return 9; }
    std::vector<engine::Node*> nodesHiddenForShare() const override { return {previousButton}; }

    // Parked; nothing brings it on screen.
    engine::Sprite* previousButton = nullptr;
};
