// Guided tracing of the digit on the tracing core: the scene's policy, its tables as the core
// reads them, the guide toys' offer and the hooks that the digits add (painted points, the 0's
// pause, the late fades of 8 and 9, the 10's pen jump, the completion towards the reward step).
#include "app/design_space.h"
#include "app/globals.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/log.h"
#include "tracing/character/character_scene_impl.h"
#include "tracing/core/tracing_scene_impl.h"
#include "tracing/numbers/numbers.h"
#include "tracing/numbers/numbers_tables.h"

using namespace engine;

template class tracing::TracingScene<phase3_Numbers, kNumberScene.room>;
template class tracing::CharacterScene<phase3_Numbers, kNumberScene>;

const tracing::TracingPolicy& phase3_Numbers::tracingPolicy() {
    static constexpr tracing::TracingPolicy kPolicy{
        .checkpointScaleX = 1.6f,
        .checkpointScaleY = 1.4,
        .checkpointOpacity = std::nullopt,
        .toyPicture = "phase3_animal%d.png",
        .lastToyExists = false,
        // Only a fully faded-in pen toy can be taken.
        .grabAbove = 254,
        .dragScale = 1.2,
        .dragScaleOnPathOnly = false,
        .advanceShiftsLongPhone = true,
        .releaseRescalesPen = false,
        .releaseRestartsOnce = true,
        .resetCancelsShows = false,
        .restartTouchPause = 0,
        .restartLog = nullptr,  // restarted() writes the scene's lines
        .restartByTexture = false,
        .strokeEndHidesPen = false,
        .strokeEndTouchBack = 1.5f,
        .strokeEndShowDelay = 0.8f,
        .completionHidesPen = false,
        .completionOnce = false,
        .countIsLastCheckpoint = true,
        .toyZ = 14,
        .penToyZ = 15,
        .rerunKeepsToys = true,
        .grabSound = nullptr,
        .grabLog = nullptr,
        .restartPausesTouch = false,
        .lostPenBackOnCheckpoint = true,
    };
    return kPolicy;
}

const tracing::DigitTables& phase3_Numbers::digitTables() const {
    return tracing::digitTables(character_);
}

void phase3_Numbers::animal_create() {
    penGrabFlag = true;
    TracingScene::animal_create();
}

void phase3_Numbers::strokeEnded(const tracing::StrokeRow&) {
    if (const auto& pen = digitTables().extras.strokeEndPen)
        if (Sprite* toy = penToy()) toy->setPosition(design(pen->x, pen->y));
}

void phase3_Numbers::restarted(const tracing::RestartRow* row) {
    paintedCount = 0;
    log("-----Reset Alll-----");
    if (const char* line = digitTables().extras.resetLog) log("%s", line);
    scheduleRestartShow(row);
}

void phase3_Numbers::brushStamped(Vec2 at) {
    paintedPoints.push_back(at);
    ++paintedCount;
}

void phase3_Numbers::progressTested() {
    const auto& late = digitTables().extras.lateFade;
    if (late && progressIndex == late->progress) fadeToyIn(late->toy, late->delay, late->duration);
}

void phase3_Numbers::advanced() {
    const tracing::DigitExtras& extras = digitTables().extras;
    if (!extras.pauseAt || progressIndex != *extras.pauseAt) return;
    // Like a stroke end: the next painted stamp on the same checkpoint completes the digit.
    progressIndex = extras.pauseProgress;
    setTouchEnabled(false);
    dragging = 0;
    scheduleOnce(&phase3_Numbers::set_touch, tracingPolicy().strokeEndTouchBack);
    scheduleOnce(&phase3_Numbers::next_animal_show, tracingPolicy().strokeEndShowDelay);
}

void phase3_Numbers::completionReached() {
    // A later brush pass of the same move may meet the completion again: one pulse, one reward.
    if (isScheduled(&phase3_Numbers::completeAlphabet)) return;
    render_done_scale();
    scheduleOnce(&phase3_Numbers::completeAlphabet, 1.0);
}
