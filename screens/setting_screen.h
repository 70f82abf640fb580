// The number activity's settings.
#pragma once

#include "screens/activity_settings.h"

class SettingScreen : public ActivitySettingsLayer {
  public:
    static engine::Ptr<SettingScreen> create() { return engine::create<SettingScreen>(); }
    static engine::Ptr<engine::Scene> scene();
    bool init() override;
    std::string typeName() const override { return "SettingScreen"; }
    void displayNumberScreen(float dt = 0);

  protected:
    void openChooser() override { displayNumberScreen(); }
};
