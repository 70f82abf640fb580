/*
 * Sets up the letter-card activity once the base init succeeds, by handing setUpActivity the
 * addresses of the slots it works with; I5_Width is set first because the panel position adds it,
 * giving x 814 on a long phone.
 */
#include "minigames/matching_alphabates.h"

#include "app/demo_class.h"
#include "app/globals.h"
#include "minigames/activity_scenes.h"

bool Matching_Alphabates::init() {
    if (!SceneFrame::init()) return false;
    demoClass::ZYTPromotion_HideMoreButton();
    I5_Width = isIphone5 ? 44 : 0;
    setUpActivity(*this, {.screenName = "AbcWimbrova_Matching_Alphabates",
                          .number = activityNumber(),
                          .panel = &m1_setting,
                          .panelAt = engine::Vec2(770.0f + I5_Width, 0),
                          .panelZ = 10000,
                          .particles = &Matching_Alphabates_Particle,
                          .particlesZ = 1000,
                          .parkedButton = &previousButton});
    return true;
}
