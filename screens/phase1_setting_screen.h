// The upper-case activity's settings.
#pragma once

#include "screens/activity_settings.h"

class phase1_setting_screen : public ActivitySettingsLayer {
  public:
    static engine::Ptr<phase1_setting_screen> create() { return engine::create<phase1_setting_screen>(); }
    static engine::Ptr<engine::Scene> scene();
    bool init() override;
    std::string typeName() const override { return "phase1_setting_screen"; }
    void displayaTozScreen(float dt = 0);

  protected:
    void openChooser() override { displayaTozScreen(); }
};
