// Definitions of the tracing mechanism; a scene's own source file includes this once and
// instantiates the mechanism for its class (template class tracing::TracingScene<S, room>;).
#pragma once

#include <algorithm>

#include "app/design_space.h"
#include "app/globals.h"
#include "effects/particle_setup.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "tracing/core/tracing_scene.h"

namespace tracing {

// Scheduled by strokeTests and reset, which turn touch off, so that input comes back after their
// pause; the time argument is ignored.
template <class S, TableRoom R>
void TracingScene<S, R>::set_touch(float) {
    this->setTouchEnabled(true);
}

template <class S, TableRoom R>
int TracingScene<S, R>::lastCheckpoint() const {
    // dumy_create has already taken one off the count under this flag, so both branches give the
    // table's count less one: a table count of 12 is stored as 11 or as 12, and the answer is 11
    // either way.
    return S::tracingPolicy().countIsLastCheckpoint ? checkpointCount : checkpointCount - 1;
}

// An index outside the range gets an empty box instead of an array read. traceStep relies on this
// when it asks for the checkpoint after the last one.
template <class S, TableRoom R>
engine::Rect TracingScene<S, R>::checkpointBox(int i) const {
    if (i < 1 || i > lastCheckpoint() || !checkpoints[i]) return {};
    return checkpoints[i]->boundingBox();
}

// A checkpoint in no stroke range gives 0, which traceStep takes as no texture to open.
template <class S, TableRoom R>
int TracingScene<S, R>::textureOfCheckpoint(int checkpoint) const {
    const StrokeRow* row = strokeHolding(strokeTable(), checkpoint);
    return row ? row->texture : 0;
}

template <class S, TableRoom R>
void TracingScene<S, R>::clearStrokeTexture(int texture) {
    // Number 0 or a texture that was not made is passed over, so callers can hand on a row's
    // texture number unchecked.
    if (texture >= 1 && texture <= 4 && strokeTextures[texture]) strokeTextures[texture]->clear(0, 0, 0, 0);
}

template <class S, TableRoom R>
void TracingScene<S, R>::hideMarker(int toy, bool opacityOnly) {
    if (toy < 1 || !toys[toy]) return;
    // A fade from fadeToyIn may still be waiting out its delay and would bring the toy back. With
    // opacityOnly it is left running, so the toy can reappear.
    if (!opacityOnly) toys[toy]->stopAllActions();
    toys[toy]->setOpacity(0);
}

template <class S, TableRoom R>
void TracingScene<S, R>::fadeToyIn(int toy, float delay, float duration) {
    if (toy < 1 || !toys[toy]) return;
    toys[toy]->runAction(
        engine::Sequence::create({engine::DelayTime::create(delay), engine::FadeTo::create(duration, 255)}));
}

// ------------------------------------------------------------------------------ checkpoints

template <class S, TableRoom R>
void TracingScene<S, R>::dumy_create() {
    const TracingPolicy& policy = S::tracingPolicy();
    checkpointCount = self().characterTables().checkpoints.count - (policy.countIsLastCheckpoint ? 1 : 0);
    // The positions have to be filled before the loop below reads them. This also puts the current
    // checkpoint back to 1.
    dumy_set_position();
    for (int i = 1; i <= lastCheckpoint(); ++i) {
        auto s = engine::Sprite::create("dummy_Drawing_Brush.png");
        checkpoints[i] = s.get();
        s->setScaleY(static_cast<float>(POSY() * policy.checkpointScaleY));
        s->setScaleX(static_cast<float>(POSX() * policy.checkpointScaleX));
        s->setPosition(checkpointPositions[i]);
        if (policy.checkpointOpacity) s->setOpacity(static_cast<std::uint8_t>(*policy.checkpointOpacity));
        this->addChild(s, 500);
        // The hidden sprites serve as hit boxes, read through checkpointBox. The array holds plain
        // pointers, so they are good for as long as the scene keeps these children.
        s->setVisible(false);
    }
}

template <class S, TableRoom R>
void TracingScene<S, R>::dumy_set_position() {
    currentCheckpoint = 1;
    const CheckpointTable& table = self().characterTables().checkpoints;
    // Slot 0 stays unused because checkpoints are numbered from 1; the table's count is one more
    // than the last number.
    for (int i = 1; i < table.count; ++i) checkpointPositions[i] = ::design(table.position(i));
}

// ------------------------------------------------------------------------------ guide toys

template <class S, TableRoom R>
void TracingScene<S, R>::animal_run() {
    toyCount = self().characterTables().toys.count;
}

template <class S, TableRoom R>
void TracingScene<S, R>::animal_create() {
    const TracingPolicy& policy = S::tracingPolicy();
    const ToyTable& table = self().characterTables().toys;
    // Without lastToyExists, toyCount is one past the last toy. animal_run has to come first,
    // since with toyCount still 0 the loop creates nothing.
    const int last = policy.lastToyExists ? toyCount : toyCount - 1;
    for (int i = 1; i <= last; ++i) {
        // A kept toy is hidden and parked like a new one, then placed again by the code after the
        // loop.
        if (policy.rerunKeepsToys && toys[i]) {
            toys[i]->setOpacity(0);
            ::park(toys[i]);
            continue;
        }
        // Trace-again builds a fresh set; the old toys are parked and invisible by then.
        if (toys[i]) toys[i]->removeFromParent();
        auto s = engine::Sprite::create(engine::format(policy.toyPicture, character_));
        s->setScale(POSX(), POSY());
        ::park(s.get());
        s->setOpacity(0);
        this->addChild(s, i == 1 ? policy.penToyZ : policy.toyZ);
        toys[i] = s.get();
    }
    // Placed rows take precedence over the plain point list. A toy that no row names stays parked,
    // and a row naming a toy beyond the last is skipped.
    if (!table.placed.empty()) {
        for (const PlacedToy& t : table.placed)
            if (t.toy >= 1 && t.toy <= last) toys[t.toy]->setPosition(::design(t.at));
        return;
    }
    // The point list starts at 0 and toys at 1, so points[0] places the pen toy. Surplus toys stay
    // parked and surplus points go unused.
    for (int i = 1; i <= last && i - 1 < static_cast<int>(table.points.size()); ++i)
        toys[i]->setPosition(::design(table.points[i - 1]));
}

template <class S, TableRoom R>
void TracingScene<S, R>::applyShowRow(const ToyShowRow& row, float fade) {
    if (row.log) engine::log("%s", row.log);
    if (row.setsCurrent) currentCheckpoint = *row.setsCurrent;
    // A marker's own fade wins, then the row's, then the caller's: with neither of the first two
    // set and 0.5 passed in, the marker fades over 0.5 seconds.
    const float rowFade = row.fade.value_or(fade);
    if (engine::Sprite* pen = penToy()) {
        if (row.penPoint) {
            // With a point given, the pen toy jumps there and turns opaque at once, without the
            // fade used below.
            pen->setPosition(::design(*row.penPoint));
            if (row.penOpaque) pen->setOpacity(255);
        } else if (row.penOpaque) {
            // No point: the pen toy stays where it is and fades in like a marker.
            fadeToyIn(1, row.penFadeDelay, rowFade);
        }
    }
    for (const ToyFade& f : row.markers) fadeToyIn(f.toy, f.delay, f.fade.value_or(rowFade));
}

// ------------------------------------------------------------------------------ tracing

template <class S, TableRoom R>
bool TracingScene<S, R>::grabPen() {
    // The opacity limit keeps a pen toy that is hidden or still fading in from being grabbed; an
    // opacity equal to grabAbove is still refused.
    engine::Sprite* pen = penToy();
    if (!pen || !pen->boundingBox().containsPoint(this->location) ||
        pen->opacity() <= S::tracingPolicy().grabAbove)
        return false;
    if (const char* sound = S::tracingPolicy().grabSound) engine::audio().playEffect(sound, false);
    dragging = 1;
    if (const char* line = S::tracingPolicy().grabLog) engine::log("%s", line);
    return true;
}

template <class S, TableRoom R>
void TracingScene<S, R>::sound_flag_method(float) {
    traceSoundGate = 1;
    engine::audio().stopEffect(lastEffectId);
}

// Moves the pen toy, hides the guide toys it meets, then stamps paint along the way from q to p,
// testing for stroke end and advance at each stamp.
template <class S, TableRoom R>
PenReport TracingScene<S, R>::traceStep(engine::Vec2 p, engine::Vec2 q) {
    const TracingPolicy& policy = S::tracingPolicy();
    engine::Sprite* pen = penToy();
    if (!pen) return PenReport::None;
    // The mean of the two screen scales times the policy's factor: 1.0 and 0.5 with a factor of
    // 1.2 give 0.9.
    const float drag = static_cast<float>((POSX() + POSY()) * 0.5 * policy.dragScale);
    PenReport report = PenReport::OnPath;
    // The box is still where the last step left the pen toy, so a step is judged by the old pen
    // position and not by the new touch point.
    if (pen->boundingBox().intersectsRect(checkpointBox(currentCheckpoint))) {
        pen->setPosition(this->location);
        if (policy.dragScaleOnPathOnly) pen->setScale(drag);
    } else {
        report = PenReport::LeftPath;
        // The step goes on after the restart, so the code below works with the checkpoint that
        // reset has just chosen.
        reset();
    }
    if (!policy.dragScaleOnPathOnly) pen->setScale(drag);
    const engine::Rect penBox = pen->boundingBox();
    // Counting from 2 leaves the pen toy itself out. Stopping the actions keeps a pending fade
    // from showing a toy again.
    for (int i = 2; i < toyCount; ++i) {
        if (toys[i] && penBox.intersectsRect(toys[i]->boundingBox())) {
            toys[i]->stopAllActions();
            toys[i]->setOpacity(0);
        }
    }

    // The stroke texture of the current checkpoint is open while the brush stamps.
    int open = textureOfCheckpoint(currentCheckpoint);
    if (open) strokeTextures[open]->begin();

    const float d = p.distance(q);
    // A move of one unit or less paints nothing and runs no stroke tests.
    if (d > 1) {
        const float shift = policy.advanceShiftsLongPhone ? static_cast<float>(I5_Height) : 0.0f;
        const int n = static_cast<int>(d);
        // The passes run from near q to exactly p. With d = 4.5, n is 4 and f takes 0.67, 0.44,
        // 0.22 and 0, so q itself is not stamped.
        for (int i = n - 1; i >= 0; --i) {
            const float f = static_cast<float>(i) / d;
            const engine::Vec2 stamp = p + (q - p) * f;
            // The brush goes to the touch point for the hit test and to the stamp point for
            // painting, so each pass of a step tests the same place.
            paintBrush->setPosition(this->location);
            const engine::Rect b = paintBrush->boundingBox();
            const engine::Rect hit(b.midX(), b.midY(), 5 * POSX(), 5 * POSY());
            if (hit.intersectsRect(checkpointBox(currentCheckpoint))) {
                // The closed gate keeps further passes from starting the sound again until the
                // step scheduled here for half a second later reopens it.
                if (traceSoundGate == 1) {
                    traceSoundGate = 0;
                    lastEffectId = engine::audio().playEffect("number trace.mp3", false);
                    // A scene may name the gate's reopening step itself.
                    if constexpr (NamesSoundReset<S>)
                        this->scheduleOnce(S::kSoundResetStep, 0.5);
                    else
                        this->scheduleOnce(&TracingScene::sound_flag_method, 0.5);
                }
                paintBrush->setPosition(stamp);
                paintBrush->visit();
                if constexpr (StampsBrush<S>) self().brushStamped(stamp);
                engine::log("%d======================", currentCheckpoint);
                progressIndex = currentCheckpoint;
            }
            // Runs even when the brush missed, because progress set by an advance in an earlier
            // pass, or at the end of the previous step, still has to be tested.
            strokeTests();
            if constexpr (TestsProgress<S>) self().progressTested();
            // One pass advances by one checkpoint at most. As the touch point is fixed during a
            // step, several advances need boxes that all contain it.
            if (checkpointBox(currentCheckpoint + 1).containsPoint(this->location)) {
                ++currentCheckpoint;
                // Advancing into another stroke paints into that stroke's texture, so that
                // clearing one stroke never leaves paint of it behind in another.
                if (int next = textureOfCheckpoint(currentCheckpoint); next != open) {
                    if (open) strokeTextures[open]->end();
                    open = next;
                    if (open) strokeTextures[open]->begin();
                }
                paintBrush->setPosition(stamp - engine::Vec2(0, shift));
                paintBrush->visit();
                progressIndex = currentCheckpoint;
                if constexpr (ReportsAdvance<S>) self().advanced();
            }
        }
    }
    // Closes whichever texture is open now, which may differ from the one opened before the loop.
    if (open) strokeTextures[open]->end();
    return report;
}

template <class S, TableRoom R>
void TracingScene<S, R>::strokeTests() {
    const TracingPolicy& policy = S::tracingPolicy();
    const StrokeTable& table = strokeTable();
    const StrokeRow* row = strokeTestedAt(table, progressIndex);
    if (!row) return;
    // Moving past the test keeps the same stroke from ending again on the next pass. A test at 7
    // leaves 8, which restartRow reads as an ended stroke.
    progressIndex = row->test + 1;
    // Painting the last checkpoint again keeps the progress past it, without a second completion.
    if (row->completion && policy.completionOnce && completionRan) return;
    // After an ordinary stroke set_touch is always scheduled to undo this; after the completion
    // only when the table gives a time for it.
    this->setTouchEnabled(false);
    if (!row->completion) {
        dragging = 0;
        this->scheduleOnce(&TracingScene::set_touch, policy.strokeEndTouchBack);
        if (policy.strokeEndHidesPen)
            if (engine::Sprite* pen = penToy()) pen->setOpacity(0);
        if constexpr (EndsStroke<S>) self().strokeEnded(*row);
        this->scheduleOnce(&S::next_animal_show, policy.strokeEndShowDelay);
        // Set after strokeEnded, so that hook still sees the checkpoint the stroke ended on.
        if (row->setsCurrent) currentCheckpoint = *row->setsCurrent;
        return;
    }
    completionRan = 1;
    if (table.completionClearsDragging) dragging = 0;
    if (table.completionTouchBack) this->scheduleOnce(&TracingScene::set_touch, *table.completionTouchBack);
    if (row->completionLog) engine::log("%s", row->completionLog);
    if (policy.completionHidesPen)
        if (engine::Sprite* pen = penToy()) pen->setVisible(false);
    if (table.completionBurst)
        if (ParticleSetup* burst = self().particles())
            burst->ResetParticle(false, ::design({512, 384}), 0.001f);
    if constexpr (OwnsCompletion<S>) {
        self().completionReached();
    } else {
        // The pulse lasts twice 0.2 + 0.2, or 0.8 seconds, so it is over before the reward step at
        // 1.3 seconds.
        this->scheduleOnce(&TracingScene::render_done_scale, 0.005);
        this->scheduleOnce(&S::Img_random_pos, 1.3);
    }
}

template <class S, TableRoom R>
PenReport TracingScene<S, R>::releaseStep() {
    const TracingPolicy& policy = S::tracingPolicy();
    // reset and the end of a stroke clear dragging, so a finger lifted after either of them
    // changes nothing here.
    if (dragging != 1) return PenReport::Released;
    engine::Sprite* pen = penToy();
    if (!pen) return PenReport::Released;
    if (policy.releaseRescalesPen) pen->setScale(POSX(), POSY());
    dragging = 0;
    for (const ReleaseRow& r : strokeTable().releases) {
        // Tested anew for each row, since a restart by an earlier row may have moved both the pen
        // toy and the current checkpoint. A pen toy still on its checkpoint keeps the stroke.
        if (pen->boundingBox().intersectsRect(checkpointBox(currentCheckpoint))) continue;
        if (!r.range.holds(currentCheckpoint)) continue;
        // reset comes after this, so a start point in the restart row overrides the release row's
        // point.
        if (r.point) pen->setPosition(::design(*r.point));
        clearStrokeTexture(r.texture);
        reset();
        if (policy.releaseRestartsOnce) break;
    }
    return PenReport::Released;
}

template <class S, TableRoom R>
const RestartRow* TracingScene<S, R>::restartRow() const {
    const StrokeTable& table = strokeTable();
    if (const RestartRow* row = restartHolding(table, currentCheckpoint)) return row;
    // The fallback looks up the stroke holding the checkpoint and takes that stroke's restart row;
    // it does not apply from the last checkpoint on.
    if (!S::tracingPolicy().restartByTexture || currentCheckpoint >= lastCheckpoint()) return nullptr;
    const StrokeRow* stroke = strokeHolding(table, currentCheckpoint);
    // An ended stroke stays: a toy show may leave the current checkpoint on its last one while
    // the pen toy waits at the next stroke's start.
    if (!stroke || progressIndex > stroke->test) return nullptr;
    return restartOfStroke(table, stroke->stroke);
}

template <class S, TableRoom R>
void TracingScene<S, R>::reset() {
    const TracingPolicy& policy = S::tracingPolicy();
    // A show still pending from before would otherwise run as well as the one this restart
    // schedules.
    if (policy.resetCancelsShows) {
        if constexpr (HasFirstShow<S>) this->unschedule(&S::first_animal_show);
        this->unschedule(&S::next_animal_show);
    }
    dragging = 0;
    // Kept because currentCheckpoint is overwritten below, while the range check needs the
    // checkpoint the stroke was lost on. restartRow also has to be asked before that change.
    const int lostAt = currentCheckpoint;
    const RestartRow* row = restartRow();
    if (row) {
        if (row->startPoint)
            if (engine::Sprite* pen = penToy()) pen->setPosition(::design(*row->startPoint));
        clearStrokeTexture(row->texture);
        // For example, a stroke lost at 9 with a restart range of 1 to 7 and restart index 1 has
        // its progress lowered from 9 to 1; lost at 5, it keeps its progress.
        currentCheckpoint = row->restartIndex;
        // Restarted from outside its restart range (its last checkpoints): the stroke test of the
        // checkpoint it was lost on has not run yet and must not end the stroke just cleared.
        if (!row->range.holds(lostAt)) progressIndex = std::min(progressIndex, row->restartIndex);
        for (int toy : row->hiddenToys) hideMarker(toy, row->opacityOnly);
    } else if (policy.lostPenBackOnCheckpoint && currentCheckpoint >= 1 &&
               currentCheckpoint <= lastCheckpoint()) {
        // No restart row applies here, so the paint and the current checkpoint stay and just the
        // pen toy goes back.
        if (engine::Sprite* pen = penToy()) pen->setPosition(checkpointPositions[currentCheckpoint]);
    }
    if constexpr (OwnsRestartShow<S>)
        self().restarted(row);
    else
        scheduleRestartShow(row);
    if (policy.restartLog) engine::log(policy.restartLog, currentCheckpoint);
    if (!policy.restartPausesTouch) return;
    this->setTouchEnabled(false);
    this->scheduleOnce(&TracingScene::set_touch, policy.restartTouchPause);
}

// A null row schedules nothing unless the table asks for a follow-up outside the restart ranges.
template <class S, TableRoom R>
void TracingScene<S, R>::scheduleRestartShow(const RestartRow* row) {
    const StrokeTable& table = strokeTable();
    const double delay = table.followUpDelay;
    if (row && row->followUp == FollowUp::FirstShow) {
        // Scenes whose first stroke comes in by next_animal_show have no first show.
        if constexpr (HasFirstShow<S>) this->scheduleOnce(&S::first_animal_show, delay);
    } else if (row || table.followUpOutsideRestarts)
        this->scheduleOnce(&S::next_animal_show, delay);
}

// ------------------------------------------------------------------------------ completion

template <class S, TableRoom R>
void TracingScene<S, R>::render_done_scale(float) {
    using namespace engine;
    if (Sprite* pen = penToy()) pen->setOpacity(0);
    if (Sprite* grey = self().tracedCharacter())
        grey->runAction(Repeat::create(Sequence::create({ScaleTo::create(0.2, 1.1f * POSX(), 1.1f * POSY()),
                                                         ScaleTo::create(0.2, POSX(), POSY())}),
                                       2));
    // The textures pulse in time with the character, but around a scale of 1.0 where the character
    // returns to the screen scales.
    for (int i = 1; i <= 4; ++i)
        if (strokeTextures[i])
            strokeTextures[i]->runAction(Repeat::create(
                Sequence::create({ScaleTo::create(0.2, 1.1f), ScaleTo::create(0.2, 1.0f)}), 2));
}

}  // namespace tracing
