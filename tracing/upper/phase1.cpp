// The upper-case scene's own set-up steps, its letter's voice and its touch-began routing.
#include "tracing/upper/phase1.h"

#include "app/globals.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "tracing/letters/letter_parts.h"

using namespace engine;

// Runs the scene's four own set-up steps, plays the letter's sound and offers a new touch to the
// pen, then the replay buttons, then the letter buttons, stopping at the first that takes it.
void phase1::ownSetUp(tracing::SetUpStep step) {
    switch (step) {
        case upper_set_up::LetterFlags:
            clearLetterFlags();
            // While this is set, show_only_render_tex returns at once, so clearing it here allows
            // one skip.
            demoSkipFlag = 0;
            break;
        case upper_set_up::InstrumentParts:
            tracing::letters::addInstrumentParts(this, character_, *this);
            break;
        case upper_set_up::WordBanner:
            tracing::letters::addWordBanner(this, character_, *this);
            break;
        case upper_set_up::LetterSteps:
            tracing::letters::startLetterSteps(*this, hideAlpha1);
            break;
        default:
            break;
    }
}

void phase1::voice_over(float) {
    audio().playEffect(format("sound%d.mp3", character_), false);
}

void phase1::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
    partsTouchPoint = partsLayer->convertToNodeSpace(convertToWorldSpace(location));

    pressBackIfTouched();
    // The pen grab takes the touch before the buttons.
    if (!grabPen() && !again_button_taps()) tapCharacterButtons();
    // Runs even when the pen or a replay button has taken the touch.
    tap_phase_touch();
}
