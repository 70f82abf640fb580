#include "minigames/phase8_music_view.h"

#include "app/demo_class.h"
#include "app/globals.h"
#include "app/google_analytics.h"

bool Phase8_musicView::init() {
    if (!SceneFrame::init()) return false;
    demoClass::ZYTPromotion_HideMoreButton();
    Memory_number_object_manage = false;
    Memory_lower_upper_manage = false;
    Number_MemoryGame_Done = 0;
    GoogleAnalytics::sendScreen("AbcWimbrova_Phase8_musicView");

    sharing_time_hidebutton = 8;
    SettingPanel::addTo(this, music_setting, engine::Vec2(700.0f + I5_Width, 0), 200000);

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
