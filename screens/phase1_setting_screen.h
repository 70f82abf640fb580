// The upper-case activity's settings.
#pragma once

#include "screens/activity_settings.h"

// Ties the shared settings layer to the upper-case activity; the openChooser hook forwards to the
// step that changes the scene.
class phase1_setting_screen : public Screen<phase1_setting_screen, ActivitySettingsLayer> {
  public:
    bool init() override;
    std::string typeName() const override { return "phase1_setting_screen"; }
    void displayaTozScreen(float dt = 0);

  protected:
    void openChooser() override { displayaTozScreen(); }
};
