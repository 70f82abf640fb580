/*
 * Builds the cannon game's screen by handing its analytics name, activity number, panel and two
 * button fields to the shared setUpActivity. The base init comes first, and its failure ends the
 * set-up with false.
 */
#include "minigames/phase4_bubble_blast.h"

#include "app/demo_class.h"
#include "app/globals.h"
#include "minigames/activity_scenes.h"

bool Phase4_bubbleBlast::init() {
    if (!SceneFrame::init()) return false;
    demoClass::ZYTPromotion_HideMoreButton();
    setUpActivity(*this, {.screenName = "AbcWimbrova_Phase4_bubbleBlast",
                          .number = activityNumber(),
                          .panel = &p4_setting,
                          .panelAt = engine::Vec2(770.0f + I5_Width, 0),
                          .nextButton = &nextButton,
                          .parkedButton = &previousButton});
    return true;
}
