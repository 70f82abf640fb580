// The sub-activity flow of the upper-case scene beside the letter layer's: the one-time skip of a
// demonstration, and the taps on the trace-again and show-again buttons.
#include "app/design_space.h"
#include "app/globals.h"
#include "app/scene_frame.h"
#include "chrome/button_press.h"
#include "effects/particle_setup.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "tracing/letters/animal_steps.h"
#include "tracing/upper/upper.h"

using namespace engine;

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

bool phase1::again_button_taps() {
    auto bannerUp = [this] {
        wordBanner->stopAllActions();
        wordBanner->runAction(Sequence::create(
            {DelayTime::create(0.9), EaseElasticOut::create(MoveTo::create(0.5, design(517, 6770)))}));
    };
    auto tapped = [this](Sprite* button) {
        pulseButton(button, POSX(), POSY());
        if (auto* p = particles()) p->ResetParticle(false, button->position(), 0.02f);
        audio().playEffect("tap button.mp3", false);
    };
    Sprite* traceAgain = traceAgainButtons[character_];
    Sprite* showAgain = showAgainButtons[character_];
    if (!traceAgainFlag && traceAgain && traceAgain->boundingBox().containsPoint(location)) {
        tapped(traceAgain);
        bannerUp();
        traceAgainFlag = 1;
        scheduleOnce(&phase1::grey_small_letter_touch, 0.9);
        setTouchEnabled(false);
        scheduleOnce(&phase1::set_touch, 1.5);
        return true;
    }
    if (!showAgainFlag && showAgain && showAgain->boundingBox().containsPoint(location)) {
        bannerUp();
        tapped(showAgain);
        showAgainFlag = 1;
        scheduleOnce(&phase1::color_small_letter_touch, 0.9);
        setTouchEnabled(false);
        scheduleOnce(&phase1::set_touch, 1.5);
        return true;
    }
    return false;
}
