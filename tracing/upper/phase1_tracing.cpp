// The tracing engine: pen grab (in the touch-began handler), the touch-moved step, the release
// and the restart of a stroke.
#include "app/design_space.h"
#include "app/globals.h"
#include "effects/particle_setup.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "tracing/upper/letter_tables.h"
#include "tracing/upper/phase1.h"

using namespace engine;

// Follows the finger along the checkpoints and paints the letter's strokes. onTouchesMoved hands
// each movement to traceStep, which stamps the brush, advances currentCheckpoint and copies it to
// progressIndex; strokeTests reads that index to find the end of a stroke and schedules either the
// next toys or the reward. Leaving the current checkpoint, or letting go away from it, goes
// through reset, which rewinds to the stroke's restart point. Tracing runs only while dragging is
// 1, and both a finished stroke and a reset clear it.
Rect phase1::checkpointBox(int i) const {
    if (i < 1 || i >= checkpointCount || i >= static_cast<int>(checkpoints.size()) || !checkpoints[i])
        return {};
    return checkpoints[i]->boundingBox();
}

// Returns 0 when no stroke holds the checkpoint; callers take 0 as no texture to open or clear.
int phase1::textureOfCheckpoint(int checkpoint) const {
    const tracing::StrokeRow* row = tracing::strokeHolding(tracing::upperStrokeTable(letter_), checkpoint);
    return row ? row->texture : 0;
}

void phase1::clearStrokeTexture(int texture) {
    if (texture >= 1 && texture <= 4 && strokeTextures[texture]) strokeTextures[texture]->clear(0, 0, 0, 0);
}

// Reopens the gate 0.5 s after traceStep played the trace sound and cuts that sound off, so
// continued tracing starts it again at most about twice a second.
void phase1::sound_flag_method(float) {
    traceSoundGate = 1;
    audio().stopEffect(lastEffectId);
}

void phase1::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
    logTouchPoint();
    if (dragging != 1) return;
    const Touch* t = touches.front();
    Vec2 p = touchPoint(t);
    Vec2 q = convertToNodeSpace(director().convertToGL(t->previousLocationInView()));
    traceStep(p, q);
}

void phase1::traceStep(Vec2 p, Vec2 q) {
    Sprite* pen = penToy();
    if (!pen) return;
    // The pen follows the finger only while its box still meets the current checkpoint's box; once
    // it has strayed, the stroke restarts.
    if (pen->boundingBox().intersectsRect(checkpointBox(currentCheckpoint))) {
        p1_setting->HideSettingPanel();
        pen->setPosition(location);
    } else {
        p1_setting->ShowSettingPanel();
        reset();
    }
    pen->setScale(POSXY(1.2f));
    const Rect penBox = pen->boundingBox();
    for (int i = 2; i < toyCount; ++i) {
        if (toys[i] && penBox.intersectsRect(toys[i]->boundingBox())) {
            // A toy may still be waiting for its delayed fade-in. Without stopping that action, it
            // would reappear after the pen had wiped it out.
            toys[i]->stopAllActions();
            toys[i]->setOpacity(0);
        }
    }

    // The stroke texture of the current checkpoint is open while the brush stamps.
    int open = textureOfCheckpoint(currentCheckpoint);
    if (open) strokeTextures[open]->begin();

    const float d = p.distance(q);
    if (d > 1) {
        const int n = static_cast<int>(d);
        // Fills the gap between two touch events with about one stamp per unit, from the old point
        // towards the new. With d = 3.5, n is 3 and f runs 0.57, 0.29, 0, so the last stamp lies
        // on p. A movement of 1 unit or less paints nothing.
        for (int i = n - 1; i >= 0; --i) {
            const float f = static_cast<float>(i) / d;
            const Vec2 stamp = p + (q - p) * f;
            // The brush goes to the finger for the hit test and is moved to the stamp point only
            // for painting, so the finger's place, not the stamp's, decides whether paint is laid.
            paintBrush->setPosition(location);
            const Rect b = paintBrush->boundingBox();
            const Rect hit(b.midX(), b.midY(), 5 * POSX(), 5 * POSY());
            if (hit.intersectsRect(checkpointBox(currentCheckpoint))) {
                if (traceSoundGate == 1) {
                    traceSoundGate = 0;
                    lastEffectId = audio().playEffect("number trace.mp3", false);
                    scheduleOnce(&phase1::sound_flag_method, 0.5);
                }
                paintBrush->setPosition(stamp);
                paintBrush->visit();
                log("%d======================", currentCheckpoint);
                progressIndex = currentCheckpoint;
            }
            strokeTests();
            // Only the very next checkpoint is looked at, so the checkpoints have to be passed in
            // order.
            if (checkpointBox(currentCheckpoint + 1).containsPoint(location)) {
                ++currentCheckpoint;
                // Advancing into another stroke paints into that stroke's texture, so that
                // clearing one stroke never leaves paint of it behind in another.
                if (int next = textureOfCheckpoint(currentCheckpoint); next != open) {
                    if (open) strokeTextures[open]->end();
                    open = next;
                    if (open) strokeTextures[open]->begin();
                }
                paintBrush->setPosition(stamp);
                paintBrush->visit();
                progressIndex = currentCheckpoint;
            }
        }
    }
    // Closes the texture that is open now, which may not be the one opened before the loop.
    if (open) strokeTextures[open]->end();
}

void phase1::strokeTests() {
    const tracing::StrokeTable& table = tracing::upperStrokeTable(letter_);
    const tracing::StrokeRow* row = tracing::strokeTestedAt(table, progressIndex);
    if (!row) return;
    progressIndex = row->test + 1;
    setTouchEnabled(false);
    dragging = 0;
    scheduleOnce(&phase1::set_touch, 1.5);
    if (!row->completion) {
        if (Sprite* pen = penToy()) pen->setOpacity(0);
        scheduleOnce(&phase1::next_animal_show, 0.8);
        if (row->setsCurrent) currentCheckpoint = *row->setsCurrent;
        return;
    }
    log("%s", row->completionLog ? row->completionLog : "");
    if (table.completionBurst) part_call1->ResetParticle(false, design({512, 384}), 0.001f);
    scheduleOnce(&phase1::render_done_scale, 0.005);
    // The reward comes at 1.3 s, before the set_touch scheduled above for 1.5 s. Img_random_pos
    // cancels that timer and switches touch on itself.
    scheduleOnce(&phase1::Img_random_pos, 1.3);
}

void phase1::onTouchesEnded(const std::vector<Touch*>& touches) {
    storeTouch(touches);
    p1_setting->ShowSettingPanel();
    if (dragging != 1) return;
    Sprite* pen = penToy();
    // traceStep enlarged the pen to 1.2. Shrinking it first means the overlap tests below use its
    // normal size.
    pen->setScale(POSX(), POSY());
    dragging = 0;
    for (const tracing::ReleaseRow& r : tracing::upperStrokeTable(letter_).releases) {
        // Letting go while the pen is still on the current checkpoint keeps the stroke and its
        // paint. Otherwise the matching row clears the texture and reset rewinds
        // currentCheckpoint, so rows after it are checked against the rewound value.
        if (pen->boundingBox().intersectsRect(checkpointBox(currentCheckpoint))) continue;
        if (!r.range.holds(currentCheckpoint)) continue;
        if (r.point) pen->setPosition(design(*r.point));
        clearStrokeTexture(r.texture);
        reset();
    }
}

void phase1::hideMarker(int toy, bool opacityOnly) {
    if (toy < 1 || toy >= toyCount || !toys[toy]) return;
    if (!opacityOnly) toys[toy]->stopAllActions();
    toys[toy]->setOpacity(0);
}

void phase1::reset() {
    // Cancels shows that are still waiting, so that an earlier one does not run beside the one
    // scheduled below.
    unschedule(&phase1::first_animal_show);
    unschedule(&phase1::next_animal_show);
    dragging = 0;
    const tracing::StrokeTable& table = tracing::upperStrokeTable(letter_);
    const double delay = table.followUpDelay;
    if (const tracing::RestartRow* row = tracing::restartHolding(table, currentCheckpoint)) {
        if (row->startPoint) penToy()->setPosition(design(*row->startPoint));
        clearStrokeTexture(row->texture);
        currentCheckpoint = row->restartIndex;
        for (int toy : row->hiddenToys) hideMarker(toy, row->opacityOnly);
        if (row->followUp == tracing::FollowUp::FirstShow)
            scheduleOnce(&phase1::first_animal_show, delay);
        else
            scheduleOnce(&phase1::next_animal_show, delay);
    } else if (table.followUpOutsideRestarts) {
        // No restart row holds this checkpoint: nothing is cleared or rewound, and the toys are
        // shown again only if the letter's table asks for it.
        scheduleOnce(&phase1::next_animal_show, delay);
    }
    log("%d ckpoint vn reset", currentCheckpoint);
    setTouchEnabled(false);
    scheduleOnce(&phase1::set_touch, 0.2);
}
