// The application: start-up, background and foreground.
#pragma once

#include "engine/platform.h"

class AppDelegate : public engine::Application {
  public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // A later renderer call: nothing of the game is rebuilt.
    void contextRecreated() override;
};

// Long-phone flags for a window of (w, h) pixels: sets isIphone5 and I5_Width or I5_Height
// for the exact sizes of the long phones, leaves them alone otherwise.
void detectLongPhone(float w, float h);

// The twelve sub-activity switches: written as defaults on the first run, else loaded.
void restoreSwitches();

// LanguageID at start-up: the saved choice, else the raw device-language index.
int startLanguage();
