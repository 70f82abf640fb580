// The alphabet song.
#pragma once

#include <string>
#include <vector>

#include "app/scene_frame.h"
#include "engine/sprite.h"
#include "screens/setting_panel.h"

// Presents the song to the shared activity code as number 8. init lets setUpActivity fill the two
// button pointers, and nodesHiddenForShare returns whatever they hold at the time of the call.
class Phase8_musicView : public Screen<Phase8_musicView>, public SettingPanelOwner {
  public:
    bool init() override;
    std::string typeName() const override { return "Phase8_musicView"; }

    int activityNumber() const override { return 8; }
    std::vector<engine::Node*> nodesHiddenForShare() const override { return {nextButton, previousButton}; }

    engine::Sprite* nextButton = nullptr;
    // Parked; nothing brings it on screen.
    engine::Sprite* previousButton = nullptr;
};
