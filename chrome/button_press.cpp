/*
 * Plays the click and runs a two-leg scale action on the pressed button, with the shorter calls
 * filling in the arguments of the longer ones.
 */
#include "chrome/button_press.h"

#include "app/globals.h"
#include "app/scene_frame.h"
#include "engine/action.h"
#include "engine/audio.h"

float navButtonScaleX() {
    return isIphone5 ? 0.9f * POSX() : POSX();
}

void pulseButton(engine::Node* button, float restX, float restY, float up, double leg) {
    pulseButton(button, restX, restY, up, up, leg);
}

void pulseButton(engine::Node* button, float restX, float restY, float upX, float upY, double leg) {
    using namespace engine;
    // The rest scale is passed in, not read from the button, so a second press in mid-pulse still
    // heads back to the proper size.
    button->runAction(Sequence::create({ScaleTo::create(leg, upX, upY), ScaleTo::create(leg, restX, restY)}));
}

void pressNavButton(engine::Node* button, float restX, float restY) {
    engine::audio().playEffect("Other button.mp3", false);
    pulseButton(button, restX, restY);
}

void pressBackButton(engine::Layer& scene, engine::Node* back) {
    scene.setTouchEnabled(false);
    pressNavButton(back, navButtonScaleX(), POSY());
}
