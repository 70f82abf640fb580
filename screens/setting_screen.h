// The number activity's settings.
#pragma once

#include "screens/activity_settings.h"

// Ties the shared settings layer to the number activity; the openChooser hook forwards to the step
// that changes the scene.
class SettingScreen : public Screen<SettingScreen, ActivitySettingsLayer> {
  public:
    bool init() override;
    std::string typeName() const override { return "SettingScreen"; }
    void displayNumberScreen(float dt = 0);

  protected:
    void openChooser() override { displayNumberScreen(); }
};
