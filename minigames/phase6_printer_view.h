// The printable sheet of up to twelve chosen characters.
#pragma once

#include <string>
#include <vector>

#include "app/scene_frame.h"
#include "engine/sprite.h"
#include "screens/setting_panel.h"

class Phase6_printerView : public Screen<Phase6_printerView>, public SettingPanelOwner {
  public:
    bool init() override;
    std::string typeName() const override { return "Phase6_printerView"; }

    int activityNumber() const override { return 6; }
    std::vector<engine::Node*> nodesHiddenForShare() const override;
    // The parked previous button slides with the menu.
    engine::Node* nodeSlidWithPanel() const override { return previousButton; }

    engine::Sprite* nextButton = nullptr;
    // Parked; nothing brings it on screen.
    engine::Sprite* previousButton = nullptr;
    // The sheet's own buttons: "phase6_abc.png", "phase6_mix.png", "phase6_frame.png",
    // "phase6_delet.png", "phase6_print.png", "Button_Next.png", "Button_Previous.png".
    engine::Node* sheetButtons[7] = {};
};
