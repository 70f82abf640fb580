// The counting animals of every digit and the three reward layouts: constant tables that the
// number scene reads when it shows the animals and when it lays out its reward.
#pragma once

#include <span>

#include "effects/action_effects.h"
#include "engine/types.h"

namespace tracing {

struct DesignPoint {
    float x = 0;
    float y = 0;
};

enum class CountingKind { Skeleton, Sprite };
// What the animals do beside their animations: the leopards of 0 walk together and vanish, the
// objects of 7 wobble.
enum class CountingMotion { None, Meet, Wobble };

struct CountingAnimals {
    CountingKind kind = CountingKind::Skeleton;
    // Skeleton file and atlas, or the sprite's picture (atlas null).
    const char* file = nullptr;
    const char* atlas = nullptr;
    float scale = 1;
    // The second animal faces the other way (x scale negated).
    bool mirrorSecond = false;
    int z = 50;
    std::span<const DesignPoint> positions;
    // Track 0: the first plays once, then the second once, then the third loops; with only a
    // first, it loops.
    const char* first = nullptr;
    const char* second = nullptr;
    const char* third = nullptr;
    CountingMotion motion = CountingMotion::None;
    // Meet: where each animal walks to.
    std::span<const DesignPoint> meetTargets;
};

const CountingAnimals& countingAnimals(int digit);

// The animal of the reward step: counting animal 0 of the digit.
struct RewardAnimal {
    // Target per layout 1 to 3 (index 0 to 2).
    DesignPoint targets[3];
    float scale = 1;
    // Looping on track 0; null for the sprite of 7.
    const char* animation = nullptr;
};

const RewardAnimal& rewardAnimal(int digit);

struct RewardLayout {
    const char* log = nullptr;
    // Layout 1 plays the entry sound before it logs; the others after.
    bool soundBeforeLog = false;
    // Three entry sounds on the scene, each after a delay, instead of one at once.
    bool soundThrice = false;
    DesignPoint showAgain;
    float showAgainDelay = 0;
    ActionEffects showAgainEntry = EntryFromTop;
    DesignPoint traceAgain;
    float traceAgainDelay = 0;
    ActionEffects traceAgainEntry = EntryFromTop;
    DesignPoint skeletonStart;
    DesignPoint spriteStart;
    float animalDelay = 0;
};

// Layout 1 to 3.
const RewardLayout& rewardLayout(int layout);

}  // namespace tracing
