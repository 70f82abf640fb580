// The tracing objects of the digit, built from its tables: guide-toy count, checkpoints and guide
// toys.
#include "app/globals.h"
#include "engine/log.h"
#include "tracing/numbers/digit_tables.h"
#include "tracing/numbers/phase3_numbers.h"

using namespace engine;

namespace {

constexpr float kParked = 10000.0f;

Vec2 design(Vec2 p) {
    return {p.x * POSX(), p.y * POSY()};
}

}  // namespace

Rect phase3_Numbers::checkpointBox(int i) const {
    if (i < 1 || i > checkpointCount || i >= static_cast<int>(checkpoints.size()) || !checkpoints[i])
        return {};
    return checkpoints[i]->boundingBox();
}

void phase3_Numbers::animal_run() {
    toyCount = tracing::digitToyTable(digit_).count;
}

void phase3_Numbers::dumy_create() {
    checkpointCount = tracing::digitTables(digit_).lastCheckpoint;
    dumy_set_position();
    for (int i = 1; i <= checkpointCount; ++i) {
        auto s = Sprite::create("dummy_Drawing_Brush.png");
        checkpoints[i] = s.get();
        s->setScaleY(1.4f * POSY());
        s->setScaleX(1.6f * POSX());
        s->setPosition(checkpointPositions[i]);
        addChild(s, 500);
        s->setVisible(false);
    }
}

void phase3_Numbers::dumy_set_position() {
    currentCheckpoint = 1;
    const tracing::CheckpointTable& table = tracing::digitCheckpointTable(digit_);
    for (int i = 1; i < table.count; ++i) checkpointPositions[i] = design(table.position(i));
}

void phase3_Numbers::animal_create() {
    penGrabFlag = true;
    const tracing::ToyTable& table = tracing::digitToyTable(digit_);
    if (!tapPhaseFlag) {
        for (int i = 1; i < toyCount; ++i) {
            auto s = Sprite::create(format("phase3_animal%d.png", digit_));
            s->setScale(POSX(), POSY());
            s->setPosition(kParked, kParked);
            s->setOpacity(0);
            addChild(s, 14);
            toys[i] = s.get();
        }
        if (toys[1]) toys[1]->setZOrder(15);
    } else {
        // After trace-again: the same toys, hidden and back on their points.
        for (int i = 1; i < toyCount; ++i) {
            toys[i]->setOpacity(0);
            toys[i]->setPosition(kParked, kParked);
        }
    }
    for (int i = 1; i < toyCount && i - 1 < static_cast<int>(table.points.size()); ++i)
        toys[i]->setPosition(design(table.points[i - 1]));
}
