// The two toy shows of the number scene (checkpoints and toys are built by the tracing core).
#include "tracing/numbers/numbers.h"

using namespace engine;

void phase3_Numbers::first_animal_show(float) {
    if (auto* p = menu()) p->ShowSettingPanel();
    for (int i = 1; i < toyCount; ++i) toys[i]->stopAllActions();
    const tracing::ToyTable& table = characterTables().toys;
    if (const tracing::ToyShowRow* row = tracing::toyShowOfStroke(table, 1))
        applyShowRow(*row, table.markerFadeDuration);
}

void phase3_Numbers::next_animal_show(float) {
    if (auto* p = menu()) p->ShowSettingPanel();
    for (int i = 1; i < toyCount; ++i) toys[i]->stopAllActions();
    const tracing::ToyTable& table = characterTables().toys;
    if (const tracing::ToyShowRow* row = tracing::toyShowFor(table, progressIndex))
        applyShowRow(*row, table.markerFadeDuration);
}
