// The touch-began routing of the lower-case scene: the pen grab, the trace-again and show-again
// buttons, the previous and next character buttons, then the tap phase.
#include "tracing/lower/lower.h"

using namespace engine;

void Phase2::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
    // The back button stays parked, so no touch meets it.
    if (!grabPen() && !againButtonTaps()) tapCharacterButtons();
    tapPhaseTouch();
}
