// The memory card game pairing animals with numbers.
#pragma once

#include <string>
#include <vector>

#include "app/scene_frame.h"
#include "engine/sprite.h"
#include "screens/setting_panel.h"

class Matching_Number : public Screen<Matching_Number>, public SettingPanelOwner {
  public:
    bool init() override;
    std::string typeName() const override { return "Matching_Number"; }

    int activityNumber() const override { return 7; }
    std::vector<engine::Node*> nodesHiddenForShare() const override { return {nextButton, previousButton}; }

    engine::Sprite* nextButton = nullptr;
    // Parked; nothing brings it on screen.
    engine::Sprite* previousButton = nullptr;
};
