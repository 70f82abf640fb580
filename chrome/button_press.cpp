#include "chrome/button_press.h"

#include "app/globals.h"
#include "app/scene_frame.h"
#include "engine/action.h"
#include "engine/audio.h"

float navButtonScaleX() {
    return isIphone5 ? 0.9f * POSX() : POSX();
}

void pulseButton(engine::Node* button, float restX, float restY, float up, double leg) {
    using namespace engine;
    button->runAction(Sequence::create({ScaleTo::create(leg, up), ScaleTo::create(leg, restX, restY)}));
}

void pressNavButton(engine::Node* button, float restX, float restY) {
    engine::audio().playEffect("Other button.mp3", false);
    pulseButton(button, restX, restY);
}

void pressBackButton(engine::Layer& scene, engine::Node* back) {
    scene.setTouchEnabled(false);
    pressNavButton(back, navButtonScaleX(), POSY());
}
