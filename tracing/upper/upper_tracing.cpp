// The upper-case scene on the tracing core, the character scene and the letter layer: its
// policy.
#include "app/globals.h"
#include "effects/particle_setup.h"
#include "engine/director.h"
#include "tracing/character/character_scene_impl.h"
#include "tracing/core/tracing_scene_impl.h"
#include "tracing/letters/letter_scene_impl.h"
#include "tracing/upper/upper.h"
#include "tracing/upper/upper_tables.h"

using namespace engine;

// Explicitly instantiates the three scene templates for phase1, so the member bodies from the
// _impl.h headers are compiled here, and supplies the constant policy table that sets this scene's
// variations on the shared tracing code.
template class tracing::TracingScene<phase1, kUpperScene.room>;
template class tracing::CharacterScene<phase1, kUpperScene>;
template class tracing::letters::LetterScene<phase1, kUpperScene>;

const tracing::TracingPolicy& phase1::tracingPolicy() {
    // Constant-initialized, so no call pays for setup. Designated initializers must keep the order
    // in which TracingPolicy declares its fields. The std::nullopt opacity means no value, which
    // is distinct from 0.
    static constexpr tracing::TracingPolicy kPolicy{
        .checkpointScaleX = 1.6f,
        .checkpointScaleY = 1.4,
        .checkpointOpacity = std::nullopt,
        .toyPicture = "smalll_toy%d.png",
        .lastToyExists = false,
        .grabAbove = 200,
        .dragScale = 1.2,
        .dragScaleOnPathOnly = false,
        .advanceShiftsLongPhone = false,
        .releaseRescalesPen = true,
        .releaseRestartsOnce = false,
        .resetCancelsShows = true,
        .restartTouchPause = 0.2f,
        .restartLog = "%d ckpoint vn reset",
        .restartByTexture = true,
        .strokeEndHidesPen = true,
        .strokeEndTouchBack = 1.5f,
        .strokeEndShowDelay = 0.8f,
        .completionHidesPen = false,
        .completionOnce = false,
    };
    // The static outlives each call, so the returned reference stays valid.
    return kPolicy;
}
