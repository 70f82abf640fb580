// The upper-case scene's own part of the set-up and its touch-began routing.
#include "tracing/upper/upper.h"

using namespace engine;

void phase1::sceneSetUp(tracing::SetUpStep step) {
    if (step == upper_set_up::LetterFlags) demoSkipFlag = 0;
}

void phase1::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
    partsTouchPoint = partsLayer->convertToNodeSpace(convertToWorldSpace(location));

    pressBackIfTouched();
    // The pen grab takes the touch before the buttons.
    if (!grabPen() && !again_button_taps()) tapCharacterButtons();
    tap_phase_touch();
}
