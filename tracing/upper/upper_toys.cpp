// The two toy shows of the upper-case scene (checkpoints and toys are built by the tracing core).
#include "app/globals.h"
#include "engine/action.h"
#include "engine/log.h"
#include "tracing/upper/upper.h"
#include "tracing/upper/upper_tables.h"

using namespace engine;

void phase1::first_animal_show(float) {
    openFirstShow();
    scheduleOnce(&phase1::set_touch, 1.5);
    const int n = tracing::upperToyTable(character_).firstShowToys;
    for (int i = 1; i <= n && i <= static_cast<int>(tracing::kFirstShowDelays.size()); ++i)
        fadeToyIn(i, tracing::kFirstShowDelays[i - 1], tracing::kFirstShowFade);
}

void phase1::next_animal_show(float) {
    if (auto* p = menu()) p->ShowSettingPanel();
    Sprite* pen = penToy();
    if (pen) pen->setScale(POSX(), POSY());
    const tracing::ToyTable& table = tracing::upperToyTable(character_);
    const tracing::ToyShowRow* row = tracing::toyShowFor(table, progressIndex);
    if (!row) {
        // After a trace-again the progress index still lies past the last stroke; a restart of
        // the first stroke then shows the first stroke again.
        if (progressIndex >= checkpointCount && !table.shows.empty()) row = &table.shows.front();
        if (!row) return;
    }
    if (!row->entry) return;
    applyShowRow(*row, table.markerFadeDuration);
}
