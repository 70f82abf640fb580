// The toy show of the lower-case scene: the stroke the progress index (or a restart) chooses
// (checkpoints and toys are built by the tracing core).
#include "app/globals.h"
#include "app/scene_frame.h"
#include "chrome/setting_panel.h"
#include "engine/action.h"
#include "engine/log.h"
#include "tracing/lower/lower.h"

using namespace engine;

void Phase2::next_animal_show(float) {
    openFirstShow();
    if (Sprite* pen = penToy()) pen->runAction(ScaleTo::create(0.3, POSXY(1.1f)));
    const tracing::ToyTable& table = characterTables().toys;
    const tracing::ToyShowRow* row = restartedStroke ? tracing::toyShowOfStroke(table, restartedStroke)
                                                     : tracing::toyShowFor(table, progressIndex);
    restartedStroke = 0;
    if (!row) return;
    applyShowRow(*row, table.markerFadeDuration);
}
