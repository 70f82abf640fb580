// The set-up steps every activity shares.
#pragma once

#include "app/scene_frame.h"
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

// Sends the screen, sets the activity number, adds the pop-up menu, the particle layer, the
// flipped next button (top right) and the parked back button, then applies the banner room and
// follows it every frame.
void setUpActivity(SceneFrame& activity, const ActivityParts& parts);

// The navigation buttons' width scale: a little narrower on a long phone.
float navButtonScaleX();

// A picture of the stage, ipad or long-phone art; only the ipad art is scaled to the design.
engine::Sprite* addStagePicture(SceneFrame& activity, const char* ipad, const char* phone, engine::Vec2 at,
                                int z);

// The curtain's sound and its rise off the top, its two legs lasting rise and exit seconds.
void openCurtain(engine::Sprite* curtain, double rise, double exit);

// A navigation button's press: "Other button.mp3", a pulse to 1.1 times and back to its scale.
void pressNavButton(engine::Sprite* button, float scaleX, float scaleY);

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

// The settings button in the top left corner; it calls onTap when touched.
engine::Menu* addCornerMenu(SceneFrame& activity, float scale, engine::MenuCallback onTap,
                            engine::MenuItemImage** item = nullptr);

// Leaves for a scene registered by name: the back key off, every effect stopped, the button click
// when asked, then the round fade.
void leaveActivity(SceneFrame& activity, const char* className, bool click = false);
// The same for a scene this part of the game makes itself.
void leaveActivity(SceneFrame& activity, engine::Ptr<engine::Scene> (*makeNext)(), bool click = false);
