// The demonstration of the lower-case scene: the pointer arrow shown again, then the letter's
// row on the arrow and the eraser brush.
#include "tracing/lower/lower_demonstration.h"

#include "app/globals.h"
#include "app/scene_frame.h"
#include "engine/action.h"
#include "tracing/demonstration/demonstration.h"
#include "tracing/lower/lower.h"
#include "tracing/lower/lower_demo_rows.h"

namespace tracing {

void playLowerDemo(engine::Sprite* arrow, engine::Sprite* brush, bool showAgain, bool hideHint, int letter,
                   std::function<void()> handOver, std::function<void()> reward) {
    if (!arrow || !brush) return;
    // As an action, so that a replay shows the arrow on the path's first point, not where the
    // last demonstration left it.
    arrow->runAction(engine::Show::create());
    const DemoRow* row = lowerDemoRow(letter);
    if (!row) return;
    const bool toReward = showAgain || hideHint;
    const float px = POSX(), py = POSY();
    // The point array is shared by the two path moves and goes with them.
    playDemoRow(*row, arrow, brush, demoPoints(rowPath(*row), px, py),
                toReward ? std::move(reward) : std::move(handOver), px, py);
}

}  // namespace tracing

void Phase2::create_hint(float) {
    tracing::playLowerDemo(
        pointerArrow, eraserBrush, showAgainFlag != 0, hideHint2, character_,
        [this] { first_time_color_letter_show(); }, [this] { Img_random_pos(); });
}
