#include "tracing/lower/phase2.h"

#include "app/globals.h"
#include "engine/store.h"
#include "minigames/activity_scenes.h"

bool Phase2::init() {
    if (!SceneFrame::init()) return false;
    engine::store().setBool("hideAnim2", hideAnim2);
    engine::store().setBool("hideHint2", hideHint2);
    engine::store().setBool("hideAlpha2", hideAlpha2);
    setUpActivity(*this, {.screenName = "AbcWimbrova_Phase2",
                          .number = activityNumber(),
                          .panel = &p2_setting,
                          .panelAt = engine::Vec2(770.0f + I5_Width, 0),
                          .particles = &phase2_Particle,
                          .parkedButton = &backButton});
    return true;
}
