// The lower-case scene's demonstration and its hand-over to guided tracing.
#include "app/globals.h"
#include "engine/action.h"
#include "tracing/lower/lower_demo.h"
#include "tracing/lower/phase2.h"

using namespace engine;

void Phase2::first_time_color_letter_show(float) {
    eraserBrush->setPosition(10000, 10000);
    unschedule(&Phase2::create_hint);
    if (!traceAgainFlag) {
        colourLetters[letter_]->runAction(Sequence::create({
            FadeTo::create(0.5, 210),
            FadeTo::create(0.5, 255),
            ScaleTo::create(0.2, 1.02f * POSX(), 1.02f * POSY()),
            ScaleTo::create(0.2, POSX(), POSY()),
            FadeTo::create(0.5, 0),
        }));
        blackLetters[letter_]->runAction(FadeTo::create(0.5, 0));
    }
    if (showAgainFlag) return;
    // Guided tracing starts again: the letter can be completed once more.
    rearmCompletion();
    Sprite* grey = greyLetters[letter_];
    if (traceAgainFlag) {
        grey->runAction(Sequence::create(
            {DelayTime::create(0.03), MoveTo::create(0, letterCentre()), FadeTo::create(1.0, 255)}));
        scheduleOnce(&Phase2::next_animal_show, 1.1);
        return;
    }
    currentCheckpoint = 1;
    dragging = 0;
    grey->runAction(Sequence::create(
        {DelayTime::create(2.3), MoveTo::create(0, letterCentre()), FadeTo::create(1.0, 255)}));
    scheduleOnce(&Phase2::next_animal_show, 3.1);
    traceAgainFlag = 0;
}

void Phase2::create_hint(float) {
    tracing::playLowerDemo(pointerArrow, eraserBrush, showAgainFlag != 0, hideHint2, letter_,
                           [this] { first_time_color_letter_show(); }, [this] { Img_random_pos(); });
}
