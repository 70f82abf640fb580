#include "minigames/phase4_bubble_blast.h"

#include "app/demo_class.h"
#include "app/globals.h"
#include "app/google_analytics.h"

bool Phase4_bubbleBlast::init() {
    if (!SceneFrame::init()) return false;
    demoClass::ZYTPromotion_HideMoreButton();
    GoogleAnalytics::sendScreen("AbcWimbrova_Phase4_bubbleBlast");

    sharing_time_hidebutton = 4;
    SettingPanel::addTo(this, p4_setting, engine::Vec2(770.0f + I5_Width, 0), 200000);

    auto next = engine::Sprite::create("Button_Back.png");
    next->setFlipX(true);
    next->setPosition((974.0f + I5_Width) * POSX(), 620 * POSY());
    addChild(next, 10000);
    nextButton = next.get();

    auto previous = engine::Sprite::create("Button_Back.png");
    previous->setPosition(1e8f, 1e8f);
    addChild(previous, 10000);
    previousButton = previous.get();

    ScaleMyView_Init();
    schedule(&SceneFrame::ScaleMyView);
    return true;
}
