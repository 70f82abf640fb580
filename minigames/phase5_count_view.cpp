/*
 * Builds the counting game's screen through setUpActivity, which gets the addresses of the button
 * fields and, for this activity, the global particle reference as well. If the base init fails,
 * none of this runs.
 */
#include "minigames/phase5_count_view.h"

#include "app/demo_class.h"
#include "app/globals.h"
#include "minigames/activity_scenes.h"

bool Phase5_countView::init() {
    if (!SceneFrame::init()) return false;
    demoClass::ZYTPromotion_HideMoreButton();
    setUpActivity(*this, {.screenName = "AbcWimbrova_Phase5_countView",
                          .number = activityNumber(),
                          .panel = &p5_setting,
                          .panelAt = engine::Vec2(770.0f + I5_Width, 0),
                          .particles = &PtrclCountView,
                          .nextButton = &nextButton,
                          .parkedButton = &previousButton});
    return true;
}
