// The way from the dispatch into guided tracing: the demonstration's opening (its rows come with
// the next steps), the per-frame erase step, the hand-over to the first toy show, and the steps
// the next issue fills.
#include "app/globals.h"
#include "effects/sound_action.h"
#include "engine/action.h"
#include "engine/log.h"
#include "tracing/demonstration/demonstration.h"
#include "tracing/numbers/phase3_numbers.h"

using namespace engine;

namespace {

constexpr float kParked = 10000.0f;

Vec2 design(float x, float y) {
    return {x * POSX(), y * POSY()};
}

}  // namespace

void phase3_Numbers::create_hint(float) {
    // Until the digits' demonstration rows land, the demonstration ends as soon as it starts.
    if (hideHint)
        completeAlphabet();
    else
        first_time_color_letter_show();
}

void phase3_Numbers::move_animation(float) {
    tracing::eraseStep(revealTexture, eraserBrush, this, eraserPoints);
}

void phase3_Numbers::first_time_color_letter_show(float) {
    unschedule(&phase3_Numbers::startView);
    setTouchEnabled(true);
    runAction(Sequence::create(
        {DelayTime::create(2.5), CCSoundAction::create(format("sndNumber%d.mp3", letter_), 1.0f)}));
    eraserBrush->setPosition(kParked, kParked);
    unschedule(&phase3_Numbers::create_hint);
    if (tapPhaseFlag) {
        tapPhaseColorLetterShow();
        return;
    }
    colourLetters[letter_]->runAction(Sequence::create({
        FadeTo::create(0.5, 210),
        FadeTo::create(0.5, 255),
        ScaleTo::create(0.2, POSXY(1.1f)),
        ScaleTo::create(0.2, POSX(), POSY()),
        FadeTo::create(0.5, 0),
    }));
    blackLetters[letter_]->runAction(FadeTo::create(0.5, 0));
    greyLetters[letter_]->runAction(Sequence::create(
        {DelayTime::create(2.3), MoveTo::create(0, design(507, 467)), FadeTo::create(1.0, 255)}));
    scheduleOnce(&phase3_Numbers::first_animal_show, 3.1);
}

// ------------------------------------------------------------ filled by the next issue

void phase3_Numbers::buildCountingAnimals() {}

void phase3_Numbers::tapPhaseColorLetterShow() {}

void phase3_Numbers::ColorNumberRestart(float) {}

void phase3_Numbers::completeAlphabet(float) {}

void phase3_Numbers::idealEffects(float) {}

void phase3_Numbers::tapPhaseTouch() {}
