// The lower-case scene's presentation of its letter: the letter's sound and the black letter.
#include "app/globals.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "tracing/lower/phase2.h"

using namespace engine;

void Phase2::voice_over(float) {
    audio().playEffect(format("sound%d.mp3", character_), false);
}

void Phase2::letter_show(float) {
    Sprite* black = blackCharacters[character_];
    black->setOpacity(255);
    black->setPosition(letterCentre());
}
