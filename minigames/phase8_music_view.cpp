/*
 * Sets up the song's screen. Before the shared setUpActivity call it resets three globals of the
 * memory games, so a visit here clears their state, provided the base init succeeded.
 */
#include "minigames/phase8_music_view.h"

#include "app/demo_class.h"
#include "app/globals.h"
#include "minigames/activity_scenes.h"

bool Phase8_musicView::init() {
    if (!SceneFrame::init()) return false;
    demoClass::ZYTPromotion_HideMoreButton();
    Memory_number_object_manage = false;
    Memory_lower_upper_manage = false;
    Number_MemoryGame_Done = 0;
    setUpActivity(*this, {.screenName = "AbcWimbrova_Phase8_musicView",
                          .number = activityNumber(),
                          .panel = &music_setting,
                          .panelAt = engine::Vec2(700.0f + I5_Width, 0),
                          .nextButton = &nextButton,
                          .parkedButton = &previousButton});
    return true;
}
