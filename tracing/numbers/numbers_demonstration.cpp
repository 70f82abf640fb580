// The demonstration of the digit (its rows are in numbers_demo_rows.cpp) and the hand-over to
// guided tracing in its first and tap-phase forms.
#include "app/design_space.h"
#include "app/globals.h"
#include "effects/sound_action.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "tracing/demonstration/demonstration.h"
#include "tracing/numbers/numbers.h"
#include "tracing/numbers/numbers_demo_rows.h"

using namespace engine;

// Plays the demonstration of the current digit, then leads on to the reward step or to the fades
// that come before the first animal show. The demo row supplies the path, and control passes on
// through the callback given to playDemoRow, so a digit without a row stops after the sound and
// the set-up. The hand-over splits on tapPhaseFlag: the first form runs the whole pulse, while the
// tap-phase form brings back sprites the reward step parked and may skip the pulse.
void phase3_Numbers::create_hint(float) {
    setTouchEnabled(true);
    audio().playEffect(format("sndNumber%d.mp3", character_), false);
    const float px = POSX(), py = POSY();
    const tracing::DemoRow* row = tracing::digitDemoRow(character_);
    auto points =
        tracing::demoPoints(row ? tracing::rowPath(*row) : std::vector<tracing::PathPoint>{}, px, py);
    eraserBrush->setScale(POSXY(2.4f));
    pointerArrow->stopAllActions();
    log("%d", character_);
    if (tapPhaseFlag) parkRewardSprites();
    if (!row) return;
    // Fixed now: a switch changed while the brush runs does not change where it leads.
    const bool reward = hideHint;
    auto endCall = [this, reward] {
        if (reward)
            completeAlphabet();
        else
            first_time_color_letter_show();
    };
    tracing::playDemoRow(*row, pointerArrow, eraserBrush, points, endCall, px, py);
}

void phase3_Numbers::first_time_color_letter_show(float) {
    unschedule(&phase3_Numbers::startView);
    setTouchEnabled(true);
    runAction(Sequence::create(
        {DelayTime::create(2.5), CCSoundAction::create(format("sndNumber%d.mp3", character_), 1.0f)}));
    eraserBrush->setPosition(kParked, kParked);
    unschedule(&phase3_Numbers::create_hint);
    if (tapPhaseFlag) {
        tapPhaseColorLetterShow();
        return;
    }
    colourLetterPulse();
    blackCharacters[character_]->runAction(FadeTo::create(0.5, 0));
    greyCharacters[character_]->runAction(Sequence::create(
        {DelayTime::create(2.3), MoveTo::create(0, design(507, 467)), FadeTo::create(1.0, 255)}));
    // The grey digit fades in from 2.3 s to 3.3 s, so the show starts 0.2 s before that fade is
    // done.
    scheduleOnce(&phase3_Numbers::first_animal_show, 3.1);
}

void phase3_Numbers::colourLetterPulse() {
    // The steps take 1.9 s in all (0.5 + 0.5 + 0.2 + 0.2 + 0.5) and leave the sprite at opacity 0
    // with its scale back to normal.
    colourCharacters[character_]->runAction(Sequence::create({
        FadeTo::create(0.5, 210),
        FadeTo::create(0.5, 255),
        ScaleTo::create(0.2, POSXY(1.1f)),
        ScaleTo::create(0.2, POSX(), POSY()),
        FadeTo::create(0.5, 0),
    }));
}

void phase3_Numbers::tapPhaseColorLetterShow() {
    parkRewardSprites();
    blackCharacters[character_]->setPosition(design(507, 467));
    colourCharacters[character_]->setPosition(design(507, 467));
    blackCharacters[character_]->runAction(FadeTo::create(0.5, 0));
    if (traceAgainFlag) {
        // Used up here, so that a later pass takes the pulse again unless tapPhaseTouch sets the
        // flag anew.
        traceAgainFlag = false;
        greyCharacters[character_]->runAction(
            Sequence::create({MoveTo::create(0, design(507, 467)), FadeTo::create(1.0, 255)}));
        // tapPhaseTouch has already set the coloured digit to opacity 0, so there is no pulse to
        // wait for: only the 1 s grey fade comes before the show.
        scheduleOnce(&phase3_Numbers::first_animal_show, 1.1);
    } else {
        colourLetterPulse();
        scheduleOnce(&phase3_Numbers::first_animal_show, 3.1);
    }
}
