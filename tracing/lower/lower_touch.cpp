// The touch-began routing of the lower-case scene: the pen grab, the trace-again and show-again
// buttons, the previous and next character buttons, then the tap phase.
#include "tracing/lower/lower.h"

using namespace engine;

void Phase2::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
    // The back button stays parked, so no touch meets it.
    if (!grabPen()) {
        Sprite* traceAgain = traceAgainButtons[character_];
        Sprite* showAgain = showAgainButtons[character_];
        if (!traceAgainFlag && traceAgain->boundingBox().containsPoint(location))
            againButtonTap(traceAgain, traceAgainFlag, &Phase2::grey_small_letter_touch);
        else if (!showAgainFlag && showAgain->boundingBox().containsPoint(location))
            againButtonTap(showAgain, showAgainFlag, &Phase2::color_small_letter_touch);
        else
            tapCharacterButtons();
    }
    tapPhaseTouch();
}
