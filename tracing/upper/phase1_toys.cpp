// Checkpoints and guide toys of the letter.
#include "app/design_space.h"
#include "app/globals.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "tracing/upper/letter_tables.h"
#include "tracing/upper/phase1.h"

using namespace engine;

// Builds the letter's checkpoints and guide toys from its tables and fades the toys in stroke by
// stroke. The checkpoints are invisible sprites whose boxes the tracing engine tests. animal_run
// must set toyCount before animal_create, which loops up to it. first_animal_show then brings the
// first stroke's toys, and next_animal_show picks a later stroke's row by progressIndex, which
// tracing moves on. Checkpoints and toys both count from 1, and their counts are one past the last
// index.
void phase1::dumy_create() {
    checkpointCount = tracing::upperCheckpointTable(letter_).count;
    dumy_set_position();
    for (int i = 1; i < checkpointCount; ++i) {
        auto s = Sprite::create("dummy_Drawing_Brush.png");
        checkpoints[i] = s.get();
        s->setScaleY(static_cast<float>(POSY() * 1.4));
        s->setScaleX(static_cast<float>(POSX() * 1.6));
        s->setPosition(checkpointPositions[i]);
        addChild(s, 500);
        s->setVisible(false);
    }
}

// Puts tracing back at checkpoint 1 and turns the table's points into screen positions.
// dumy_create relies on these positions when it places the sprites.
void phase1::dumy_set_position() {
    currentCheckpoint = 1;
    const tracing::CheckpointTable& table = tracing::upperCheckpointTable(letter_);
    for (int i = 1; i < table.count; ++i) checkpointPositions[i] = design(table.position(i));
}

void phase1::animal_run() {
    toyCount = tracing::upperToyTable(letter_).count;
}

void phase1::animal_create() {
    const tracing::ToyTable& table = tracing::upperToyTable(letter_);
    for (int i = 1; i < toyCount; ++i) {
        // Trace-again builds a fresh set; the old toys are parked and invisible by then.
        if (toys[i]) toys[i]->removeFromParent();
        auto s = Sprite::create(format("smalll_toy%d.png", letter_));
        s->setScale(POSX(), POSY());
        // Each toy starts parked and transparent. The loop below places those that have a point,
        // toy 1 taking points[0]; a toy beyond the end of the list stays parked.
        park(s.get());
        s->setOpacity(0);
        addChild(s, 15);
        toys[i] = s.get();
    }
    for (int i = 1; i < toyCount && i - 1 < static_cast<int>(table.points.size()); ++i)
        toys[i]->setPosition(design(table.points[i - 1]));
}

// Toy numbers outside 1 to toyCount - 1 and empty slots are ignored, so a table row may name a toy
// the letter lacks.
void phase1::fadeToyIn(int toy, float delay, float duration) {
    if (toy < 1 || toy >= toyCount || !toys[toy]) return;
    toys[toy]->runAction(Sequence::create({DelayTime::create(delay), FadeTo::create(duration, 255)}));
}

void phase1::first_animal_show(float) {
    p1_setting->ShowSettingPanel();
    // Clearing the flag before playing keeps a restart of the first stroke from repeating the
    // letter's sound, until something sets the flag again.
    if (letterSoundFlag) {
        letterSoundFlag = 0;
        audio().playEffect(format("aa sound%d.mp3", letter_), false);
    }
    scheduleOnce(&phase1::set_touch, 1.5);
    const int n = tracing::upperToyTable(letter_).firstShowToys;
    for (int i = 1; i <= n && i <= static_cast<int>(tracing::kFirstShowDelays.size()); ++i)
        fadeToyIn(i, tracing::kFirstShowDelays[i - 1], tracing::kFirstShowFade);
}

void phase1::next_animal_show(float) {
    p1_setting->ShowSettingPanel();
    Sprite* pen = penToy();
    if (pen) pen->setScale(POSX(), POSY());
    const tracing::ToyTable& table = tracing::upperToyTable(letter_);
    const tracing::ToyShowRow* row = tracing::toyShowFor(table, progressIndex);
    if (!row) {
        // After a trace-again the progress index still lies past the last stroke; a restart of
        // the first stroke then shows the first stroke again.
        if (progressIndex >= checkpointCount && !table.shows.empty()) row = &table.shows.front();
        if (!row) return;
    }
    if (!row->entry) return;
    if (row->log) log("%s", row->log);
    if (row->setsCurrent) currentCheckpoint = *row->setsCurrent;
    if (pen) {
        // With a pen point the pen jumps there and is opaque at once; without one, toy 1 fades in
        // after the row's delay.
        if (row->penPoint) {
            pen->setPosition(design(*row->penPoint));
            pen->setOpacity(255);
        } else {
            fadeToyIn(1, row->penFadeDelay, table.markerFadeDuration);
        }
    }
    for (const tracing::ToyFade& f : row->markers) fadeToyIn(f.toy, f.delay, table.markerFadeDuration);
}
