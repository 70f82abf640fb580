// The splash: one picture for half a second, then the title screen.
#pragma once

#include "app/scene_frame.h"

class Splash_Screen : public Screen<Splash_Screen> {
  public:
    bool init() override;
    void RunMyScene(float dt);
    std::string typeName() const override { return "Splash_Screen"; }
};
