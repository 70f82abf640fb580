// The lower-case activity's settings.
#pragma once

#include "screens/activity_settings.h"

class phase2_setting_screen : public ActivitySettingsLayer {
  public:
    static engine::Ptr<phase2_setting_screen> create() { return engine::create<phase2_setting_screen>(); }
    static engine::Ptr<engine::Scene> scene();
    bool init() override;
    std::string typeName() const override { return "phase2_setting_screen"; }
    void displayAToZScreen(float dt = 0);

  protected:
    void openChooser() override { displayAToZScreen(); }
};
