#include "tracing/lower/lower_demonstration.h"

#include "app/scene_frame.h"
#include "engine/action.h"
#include "tracing/demonstration/demonstration.h"
#include "tracing/lower/lower_demo_rows.h"

namespace tracing {

const DemoRow* lowerDemoRow(int letter) {
    if (letter < 1 || letter > 26) return nullptr;
    return letter <= 13 ? &kLowerRowsAToM[letter - 1] : &kLowerRowsNToZ[letter - 14];
}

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
