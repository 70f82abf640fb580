/*
 * Sets up the printer activity: it resets two number-memory globals, then has setUpActivity make
 * the panel, placed left of the screen's origin, and the two buttons.
 */
#include "minigames/phase6_printer_view.h"

#include <iterator>

#include "app/demo_class.h"
#include "app/globals.h"
#include "minigames/activity_scenes.h"

bool Phase6_printerView::init() {
    if (!SceneFrame::init()) return false;
    demoClass::ZYTPromotion_HideMoreButton();
    Memory_number_object_manage = false;
    Number_MemoryGame_Done = 0;
    setUpActivity(*this, {.screenName = "AbcWimbrova_Phase6_printerView",
                          .number = activityNumber(),
                          .panel = &p6_setting,
                          .panelAt = engine::Vec2(-150.0f - I5_Width, 10),
                          .panelLayout = 0,
                          .nextButton = &nextButton,
                          .parkedButton = &previousButton});
    return true;
}

// The list holds nine nodes: the seven sheet buttons in array order, then next and previous.
std::vector<engine::Node*> Phase6_printerView::nodesHiddenForShare() const {
    std::vector<engine::Node*> nodes(std::begin(sheetButtons), std::end(sheetButtons));
    nodes.push_back(nextButton);
    nodes.push_back(previousButton);
    return nodes;
}
