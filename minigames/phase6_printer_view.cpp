#include "minigames/phase6_printer_view.h"

#include <iterator>

#include "app/demo_class.h"
#include "app/globals.h"
#include "app/google_analytics.h"

bool Phase6_printerView::init() {
    if (!SceneFrame::init()) return false;
    demoClass::ZYTPromotion_HideMoreButton();
    Memory_number_object_manage = false;
    Number_MemoryGame_Done = 0;
    GoogleAnalytics::sendScreen("AbcWimbrova_Phase6_printerView");

    sharing_time_hidebutton = 6;
    SettingPanel::addTo(this, p6_setting, engine::Vec2(-150.0f - I5_Width, 10), 200000, 0);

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

std::vector<engine::Node*> Phase6_printerView::nodesHiddenForShare() const {
    std::vector<engine::Node*> nodes(std::begin(sheetButtons), std::end(sheetButtons));
    nodes.push_back(nextButton);
    nodes.push_back(previousButton);
    return nodes;
}
