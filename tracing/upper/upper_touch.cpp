// The touch-began routing of the upper-case scene: the back button, the pen grab, the again
// buttons, the character buttons, then the tap phase.
#include "tracing/upper/upper.h"

using namespace engine;

void phase1::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
    partsTouchPoint = partsLayer->convertToNodeSpace(convertToWorldSpace(location));

    pressBackIfTouched();
    // The pen grab takes the touch before the buttons.
    if (!grabPen() && !again_button_taps()) tapCharacterButtons();
    tap_phase_touch();
}
