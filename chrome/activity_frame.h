// The frame every mini-game wears: its set-up steps, the curtain, and the next and previous
// buttons that leave it.
#pragma once

#include "app/scene_frame.h"
#include "chrome/button_press.h"
#include "chrome/corner_menu.h"
#include "engine/menu.h"
#include "engine/node_ref.h"
#include "engine/sprite.h"

class ParticleSetup;
class SettingPanel;

// What one activity's set-up differs in; the order of the steps is the same for all.
struct ActivityParts {
    const char* screenName = "";                     // sent to analytics
    int number = 0;                                  // the value of sharing_time_hidebutton
    engine::NodeRef<SettingPanel>* panel = nullptr;  // the global that keeps the pop-up menu
    engine::Vec2 panelAt;
    int panelZ = 200000;
    int panelLayout = 1;
    engine::NodeRef<ParticleSetup>* particles = nullptr;  // none when null
    int particlesZ = 10000;
    engine::Sprite** nextButton = nullptr;  // none when null
    engine::Sprite** parkedButton = nullptr;
};

// The layer of an activity that goes back to the level screen by its corner menu's button (with
// the click) and by the back key.
class ActivityFrame : public SceneFrame {
  public:
    void onBackKey() override;
    void method_level(engine::MenuItem* sender = nullptr);
};

// Sends the screen, sets the activity number, adds the pop-up menu, the particle layer, the
// flipped next button (top right) and the parked back button, then applies the banner room and
// follows it every frame.
void setUpActivity(SceneFrame& activity, const ActivityParts& parts);

// The curtain's sound and its rise off the top, its two legs lasting rise and exit seconds.
void openCurtain(engine::Sprite* curtain, double rise, double exit);

// The scene's next button when the point is on it, else its previous button when the point is on
// that, else null.
template <class T>
engine::Sprite* navButtonAt(const T& scene, engine::Vec2 p) {
    if (scene.nextButton->boundingBox().containsPoint(p)) return scene.nextButton;
    if (scene.previousButton->boundingBox().containsPoint(p)) return scene.previousButton;
    return nullptr;
}

// A touch on the scene's next or previous button: touch off, the press, and its scene change
// 0.3 s later.
template <class T>
void pressToLeave(T& scene, engine::Sprite* button) {
    scene.setTouchEnabled(false);
    pressNavButton(button, navButtonScaleX(), POSY());
    scene.scheduleOnce(button == scene.nextButton ? &T::NextScene : &T::PreviousScene, 0.3);
}

// The scene's corner menu at the design scale, kept in its cornerMenu and cornerMenuItem; a touch
// calls the scene's method_level.
template <class T>
void addActivityCornerMenu(T& scene) {
    const CornerMenu corner =
        addCornerMenu(&scene, POSXY(), [&scene](engine::MenuItem* sender) { scene.method_level(sender); });
    scene.cornerMenu = corner.menu;
    scene.cornerMenuItem = corner.button;
}
