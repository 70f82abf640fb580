// The settings button in the top left corner of every activity; it leads to the activity chooser.
#pragma once

#include "engine/menu.h"

struct CornerMenu {
    engine::MenuItemImage* button = nullptr;
    engine::Menu* menu = nullptr;
};

// Adds the button (scaled, tag 1001) in a menu at z 100; it calls onTap when touched.
CornerMenu addCornerMenu(engine::Node* activity, float scale, engine::MenuCallback onTap);
