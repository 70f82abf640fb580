// The activities' scene() factories by class name (engine::SceneRegistry), and the set-up steps
// every activity shares.
#pragma once

#include "app/scene_frame.h"
#include "engine/sprite.h"

class ParticleSetup;
class SettingPanel;

void registerActivityScenes();

// What one activity's set-up differs in; the order of the steps is the same for all.
struct ActivityParts {
    const char* screenName = "";     // sent to analytics
    int number = 0;                  // the value of sharing_time_hidebutton
    SettingPanel** panel = nullptr;  // the global that keeps the pop-up menu
    engine::Vec2 panelAt;
    int panelZ = 200000;
    int panelLayout = 1;
    ParticleSetup** particles = nullptr;  // none when null
    int particlesZ = 10000;
    engine::Sprite** nextButton = nullptr;  // none when null
    engine::Sprite** parkedButton = nullptr;
};

// Sends the screen, sets the activity number, adds the pop-up menu, the particle layer, the
// flipped next button (top right) and the parked back button, then applies the banner room and
// follows it every frame.
void setUpActivity(SceneFrame& activity, const ActivityParts& parts);
