// The demonstration of the upper-case scene: the pointer arrow and the eraser brush run along
// the letter's row; its one-time skip with the letter and the animal off.
#include "app/design_space.h"
#include "app/globals.h"
#include "app/scene_frame.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "tracing/demonstration/demonstration.h"
#include "tracing/letters/animal_steps.h"
#include "tracing/upper/upper.h"
#include "tracing/upper/upper_demo_rows.h"

using namespace engine;

void phase1::create_hint(float) {
    audio().playEffect(format("aa sound%d.mp3", Which_level), false);
    scheduleOnce(&phase1::show_only_render_tex, 0);
    // Fixed now: a flag that changes while the brush runs does not change where it leads.
    const bool reward = showAgainFlag || hideHint1;
    auto endCall = [this, reward] {
        if (reward)
            Img_random_pos();
        else
            first_time_color_letter_show();
    };
    // A number outside the alphabet starts nothing at all.
    const tracing::DemoRow* row = tracing::upperDemoRow(Which_level);
    if (!row) return;
    const float px = POSX(), py = POSY();
    tracing::playDemoRowOrEnd(*row, pointerArrow, eraserBrush, endCall, px, py);
}

void phase1::show_only_render_tex(float) {
    if (!(hideAlpha1 && hideAnim1) || demoSkipFlag) return;
    demoSkipFlag = 1;
    tracing::letters::cancelIntroSteps(*this, false);
    if (showAgainFlag) {
        // A show-again replay skipped here leads to guided tracing from the first stroke, as a
        // trace-again would: with the show-again flag left set the hand-over would only fade the
        // letters and leave the toys parked, and nothing would ever switch tracing on again.
        showAgainFlag = 0;
        traceAgainFlag = 1;
        blackCharacters[character_]->runAction(FadeTo::create(0.5, 0));
        animal_create();
        currentCheckpoint = 1;
        dragging = 0;
        clearStrokes();
    }
    scheduleOnce(&phase1::first_animal_show, 0);
    pointerArrow->stopAllActions();
    park(pointerArrow);
    eraserBrush->stopAllActions();
    eraserBrush->runAction(Sequence::create(
        {DelayTime::create(0.5), CallFunc::create([this] { first_time_color_letter_show(); })}));
}
