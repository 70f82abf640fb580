// The touch-began routing of the number scene: the pen grab, the back button, the character
// buttons, then the tap phase.
#include "tracing/numbers/numbers.h"

using namespace engine;

void phase3_Numbers::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
    penGrab();
    if (!pressBackIfTouched() && !tapCharacterButtons() && tapPhaseFlag) tapPhaseTouch();
}

void phase3_Numbers::penGrab() {
    if (!penGrabFlag) return;
    if (grabPen()) penGrabPoint = penToy()->position();
}
