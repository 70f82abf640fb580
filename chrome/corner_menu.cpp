/*
 * Wraps one image item in a menu of its own and returns raw pointers to both, which are good only
 * while the activity keeps that menu.
 */
#include "chrome/corner_menu.h"

#include "app/design_space.h"

CornerMenu addCornerMenu(engine::Node* activity, float scale, engine::MenuCallback onTap) {
    using namespace engine;
    auto button = MenuItemImage::create("main_Sett_menu.png", "main_Sett_menu.png", std::move(onTap));
    button->setScale(scale);
    button->setTag(1001);
    auto menu = Menu::create({button});
    menu->setPosition(design(45, 720));
    activity->addChild(menu, 100);
    return {button.get(), menu.get()};
}
