// The lower-case scene's demonstration and its hand-over to guided tracing.
#include "app/globals.h"
#include "engine/action.h"
#include "tracing/letters/letter_parts.h"
#include "tracing/lower/lower_demo.h"
#include "tracing/lower/phase2.h"

using namespace engine;

void Phase2::first_time_color_letter_show(float) {
    tracing::letters::handOverToTracing(*this, &Phase2::next_animal_show);
}

void Phase2::create_hint(float) {
    tracing::playLowerDemo(
        pointerArrow, eraserBrush, showAgainFlag != 0, hideHint2, character_,
        [this] { first_time_color_letter_show(); }, [this] { Img_random_pos(); });
}
