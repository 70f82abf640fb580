// The demonstration of the upper-case scene: the pointer arrow and the eraser brush run along
// the letter's row.
#include "app/globals.h"
#include "app/scene_frame.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "tracing/demonstration/demonstration.h"
#include "tracing/upper/upper.h"
#include "tracing/upper/upper_demo_rows.h"

using namespace engine;

void phase1::create_hint(float) {
    audio().playEffect(format("aa sound%d.mp3", Which_level), false);
    scheduleOnce(&phase1::show_only_render_tex, 0);
    // Fixed now: a flag that changes while the brush runs does not change where it leads.
    const bool reward = showAgainFlag || hideHint1;
    auto endCall = [this, reward] {
        if (reward)
            Img_random_pos();
        else
            first_time_color_letter_show();
    };
    // A number outside the alphabet starts nothing at all.
    const tracing::DemoRow* row = tracing::upperDemoRow(Which_level);
    if (!row) return;
    const float px = POSX(), py = POSY();
    tracing::playDemoRowOrEnd(*row, pointerArrow, eraserBrush, endCall, px, py);
}
