// The feedback of a pressed button, the same on every screen: a pulse up to 1.1 times and back,
// with the button click where the button leads somewhere.
#pragma once

#include "app/scene_frame.h"
#include "engine/node.h"

// The navigation buttons' width scale: a little narrower on a long phone.
float navButtonScaleX();

// Up to the up scale (1.1 times the design scale) in one leg (0.1 s), then back to the rest scale
// in another.
void pulseButton(engine::Node* button, float restX, float restY, float up = POSXY(1.1f), double leg = 0.1);
// The same with an up scale of its own on each axis.
void pulseButton(engine::Node* button, float restX, float restY, float upX, float upY, double leg);
// "Other button.mp3", then the pulse.
void pressNavButton(engine::Node* button, float restX, float restY);
// A back button's press: touches off, the click, and the pulse back to the navigation scale.
void pressBackButton(engine::Layer& scene, engine::Node* back);
