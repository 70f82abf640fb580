// Canned animations: entries from and exits to the screen edges, pulses, flips, a jump, a
// shake and a wobble, for sprites, menu items and menus.
#pragma once

#include "engine/menu.h"
#include "engine/node.h"
#include "engine/sprite.h"

enum ActionEffects {
    EntryFromTop = 0,
    EntryFromBottom = 1,
    EntryFromLeft = 2,
    EntryFromRight = 3,
    ExitToTop = 4,
    ExitToBottom = 5,
    ExitToLeft = 6,
    ExitToRight = 7,
    ShrinkPulse = 8,
    GrowPulse = 9,
    FlipHorizontal = 10,
    FlipVertical = 11,
    JumpInPlace = 12,
    ShakeInPlace = 13,
    JellyWobble = 14,
};

class CCActionEffects {
  public:
    // Runs the effect on the node at once; the node's position is read now. Values above 14
    // do nothing.
    static void CCEntryAction(engine::Node* node, float duration, float delay, ActionEffects effect);
    static void CCEntryAction(engine::Node* node, float duration, ActionEffects effect) {
        CCEntryAction(node, duration, 0, effect);
    }
    static void CCEntryAction(engine::Node* node, ActionEffects effect) { CCEntryAction(node, 0, 0, effect); }

    static void CCEntryAction(engine::Sprite* sprite, float duration, float delay, ActionEffects effect) {
        CCEntryAction(static_cast<engine::Node*>(sprite), duration, delay, effect);
    }
    static void CCEntryAction(engine::Sprite* sprite, float duration, ActionEffects effect) {
        CCEntryAction(static_cast<engine::Node*>(sprite), duration, 0, effect);
    }
    static void CCEntryAction(engine::Sprite* sprite, ActionEffects effect) {
        CCEntryAction(static_cast<engine::Node*>(sprite), 0, 0, effect);
    }

    static void CCEntryAction(engine::MenuItem* item, float duration, float delay, ActionEffects effect) {
        CCEntryAction(static_cast<engine::Node*>(item), duration, delay, effect);
    }
    static void CCEntryAction(engine::MenuItem* item, float duration, ActionEffects effect) {
        CCEntryAction(static_cast<engine::Node*>(item), duration, 0, effect);
    }
    static void CCEntryAction(engine::MenuItem* item, ActionEffects effect) {
        CCEntryAction(static_cast<engine::Node*>(item), 0, 0, effect);
    }

    static void CCEntryAction(engine::Menu* menu, float duration, float delay, ActionEffects effect) {
        CCEntryAction(static_cast<engine::Node*>(menu), duration, delay, effect);
    }
    static void CCEntryAction(engine::Menu* menu, float duration, ActionEffects effect) {
        CCEntryAction(static_cast<engine::Node*>(menu), duration, 0, effect);
    }
    static void CCEntryAction(engine::Menu* menu, ActionEffects effect) {
        CCEntryAction(static_cast<engine::Node*>(menu), 0, 0, effect);
    }
};

// Jelly squashes on a sprite.
class MyEffect {
  public:
    // After the delay: squash, stretch, a hop in place, and settle at 0.8.
    static void BouncingJelly(engine::Node* sprite, float t, float delay);
    // Wobble back to the design scale; t2 is accepted and unused.
    static void ShakingJelly(engine::Node* sprite, float t, float t2);
};
