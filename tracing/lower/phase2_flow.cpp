// The lower-case scene's demonstration.
#include "app/globals.h"
#include "tracing/lower/lower.h"
#include "tracing/lower/lower_demonstration.h"

using namespace engine;

// The demonstration is handed two ways to go on, as callbacks: the colour letter show or the
// reward step Img_random_pos.
void Phase2::create_hint(float) {
    tracing::playLowerDemo(
        pointerArrow, eraserBrush, showAgainFlag != 0, hideHint2, character_,
        [this] { first_time_color_letter_show(); }, [this] { Img_random_pos(); });
}
