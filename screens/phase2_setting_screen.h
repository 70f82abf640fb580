// The lower-case activity's settings.
#pragma once

#include "screens/activity_settings.h"

// Ties the shared settings layer to the lower-case activity; the openChooser hook forwards to the
// step that changes the scene.
class phase2_setting_screen : public Screen<phase2_setting_screen, ActivitySettingsLayer> {
  public:
    bool init() override;
    std::string typeName() const override { return "phase2_setting_screen"; }
    void displayAToZScreen(float dt = 0);

  protected:
    void openChooser() override { displayAToZScreen(); }
};
