#include "tracing/numbers/phase3_numbers.h"

#include "app/globals.h"
#include "engine/store.h"
#include "minigames/activity_scenes.h"

bool phase3_Numbers::init() {
    if (!SceneFrame::init()) return false;
    engine::store().setBool("hideAnim", hideAnim);
    engine::store().setBool("hideHint", hideHint);
    engine::store().setBool("hideAlpha", hideAlpha);
    setUpActivity(*this, {.screenName = "AbcWimbrova_phase2_phase3_Numbers",
                          .number = activityNumber(),
                          .panel = &p3_setting,
                          .panelAt = engine::Vec2(770.0f + I5_Width, 0),
                          .particles = &PtrclNumber,
                          .parkedButton = &backButton});
    return true;
}
