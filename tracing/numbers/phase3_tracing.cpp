// Guided tracing of the digit: the pen grab, the scene's own steps around the tracing core
// (completion pulse, trace-sound reset) and the handlers that hand the touches to the core.
#include "app/globals.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "tracing/numbers/digit_tables.h"
#include "tracing/numbers/phase3_numbers.h"

using namespace engine;

void phase3_Numbers::penGrab() {
    Sprite* pen = penToy();
    if (!penGrabFlag || !pen || !pen->boundingBox().containsPoint(location) || pen->opacity() != 255) return;
    dragging = 1;
    penGrabPoint = pen->position();
}

void phase3_Numbers::render_done_scale(float) {
    if (Sprite* pen = penToy()) pen->setOpacity(0);
    auto pulse = [](float x, float y, float bx, float by) {
        return Repeat::create(Sequence::create({ScaleTo::create(0.2, x, y), ScaleTo::create(0.2, bx, by)}),
                              2);
    };
    greyLetters[digit_]->runAction(pulse(1.1f * POSX(), 1.1f * POSY(), POSX(), POSY()));
    for (int i = 1; i <= 2; ++i) strokeTextures[i]->runAction(pulse(1.1f, 1.1f, 1.0f, 1.0f));
}

void phase3_Numbers::sndReset(float) {
    traceSoundGate = 1;
    audio().stopEffect(lastEffectId);
}

void phase3_Numbers::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
}

void phase3_Numbers::onTouchesEnded(const std::vector<Touch*>& touches) {
    storeTouch(touches);
    p3_setting->ShowSettingPanel();
}

void phase3_Numbers::reset() {}
void phase3_Numbers::first_animal_show(float) {}
void phase3_Numbers::next_animal_show(float) {}
