// The lower-case scene on the tracing core, the character scene and the letter layer: its
// policy and the core's hooks.
#include "app/globals.h"
#include "effects/particle_setup.h"
#include "engine/director.h"
#include "tracing/character/character_scene_impl.h"
#include "tracing/core/tracing_scene_impl.h"
#include "tracing/letters/letter_scene_impl.h"
#include "tracing/lower/lower.h"
#include "tracing/lower/lower_tables.h"

using namespace engine;

template class tracing::TracingScene<Phase2, kLowerScene.room>;
template class tracing::CharacterScene<Phase2, kLowerScene>;
template class tracing::letters::LetterScene<Phase2, kLowerScene>;

const tracing::TracingPolicy& Phase2::tracingPolicy() {
    static constexpr tracing::TracingPolicy kPolicy{
        .checkpointScaleX = 1.6f,
        .checkpointScaleY = 1.7,
        .checkpointOpacity = 130,
        .toyPicture = "phase_2_small_toy_%d.png",
        .lastToyExists = true,
        .grabAbove = 150,
        .dragScale = 1.3,
        .dragScaleOnPathOnly = true,
        .advanceShiftsLongPhone = true,
        .releaseRescalesPen = false,
        .releaseRestartsOnce = true,
        .resetCancelsShows = false,
        .restartTouchPause = 0.4f,
        .restartLog = "Check Point Value :-> %d ",
        .restartByTexture = true,
        .strokeEndHidesPen = false,
        .strokeEndTouchBack = 0.5f,
        .strokeEndShowDelay = 0.0f,
        .completionHidesPen = true,
        .completionOnce = true,
    };
    return kPolicy;
}

void Phase2::strokeEnded(const tracing::StrokeRow&) {
    restartedStroke = 0;
}

void Phase2::restarted(const tracing::RestartRow* row) {
    // The show that follows brings in the stroke that was restarted, also where the progress
    // index (still on the checkpoint before the restart) lies in another stroke's show range.
    if (row) restartedStroke = row->stroke;
    scheduleRestartShow(row);
}
