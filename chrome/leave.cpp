/*
 * Silences all effects before playing the click, since the reverse order would cut the click off.
 */
#include "chrome/leave.h"

#include "engine/audio.h"

void leaveActivity(engine::Layer& activity, const char* className, bool click) {
    activity.setKeypadEnabled(false);
    engine::audio().stopAllEffects();
    if (click) engine::audio().playEffect("Other button.mp3", false);
    replaceWithRoundFade(className);
}
