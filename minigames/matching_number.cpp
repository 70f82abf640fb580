/*
 * Sets up the number-card activity once the base init succeeds, handing setUpActivity its panel,
 * particle and two button slots by address; I5_Width has to be set before the call, since the
 * panel's x is 770 plus that shift.
 */
#include "minigames/matching_number.h"

#include "app/demo_class.h"
#include "app/globals.h"
#include "minigames/activity_scenes.h"

bool Matching_Number::init() {
    if (!SceneFrame::init()) return false;
    demoClass::ZYTPromotion_HideMoreButton();
    I5_Width = isIphone5 ? 44 : 0;
    setUpActivity(*this, {.screenName = "AbcWimbrova_Matching_Number",
                          .number = activityNumber(),
                          .panel = &matching_setting,
                          .panelAt = engine::Vec2(770.0f + I5_Width, 0),
                          .panelZ = 10000,
                          .particles = &Matching_Number_Particle,
                          .particlesZ = 1000,
                          .nextButton = &nextButton,
                          .parkedButton = &previousButton});
    return true;
}
