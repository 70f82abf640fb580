/*
 * Picks one of two pictures by device and adds it to the activity, which then owns it; the
 * returned pointer is for access only.
 */
#include "chrome/stage.h"

#include "app/globals.h"
#include "app/scene_frame.h"

engine::Sprite* addStagePicture(engine::Node* activity, const char* ipad, const char* phone, engine::Vec2 at,
                                int z) {
    auto s = engine::Sprite::create(isIphone5 ? phone : ipad);
    if (!isIphone5) s->setScale(POSX(), POSY());
    s->setPosition(at);
    activity->addChild(s, z);
    return s.get();
}

engine::Sprite* addStageBackground(engine::Node* activity, const char* ipad, const char* phone,
                                   engine::Vec2 at, int z) {
    // The shift adds to the current x, so a second background on the same activity would move it
    // again. Children move along with it, the picture included.
    if (isIphone5) activity->setPositionX(activity->positionX() + I5_Width);
    return addStagePicture(activity, ipad, phone, at, z);
}
