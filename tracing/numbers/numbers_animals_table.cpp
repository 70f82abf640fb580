/*
 * Supplies the number scene with fixed data for its counting animals and its reward step, looked
 * up by digit or by layout number. A digit's counting row drives buildCountingAnimals, and the
 * length of its position list decides how many animals appear. For the reward, the layout gives
 * the start points, delays and button places, while the digit's own row gives the target for that
 * layout. Points are design points, which the scene scales by POSX() and POSY(). The lookups
 * return references into constant tables, and a number out of range gets the first entry.
 */
#include "tracing/numbers/numbers_animals_table.h"

#include <array>

// Rows name only the fields they state; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tracing {

namespace {

using P = DesignPoint;

// Paired by index with kMeet0: the first leopard walks from x 645 to 567, the second from 404 to
// 486, so they stop 81 units apart.
constexpr P kAt0[] = {{645, 2}, {404, 2}};
constexpr P kMeet0[] = {{567, 2}, {486, 2}};
constexpr P kAt1[] = {{451, 13}};
constexpr P kAt2[] = {{629, 13}, {414, 13}};
constexpr P kAt3[] = {{627, 12}, {414, 13}, {208, 16}};
constexpr P kAt4[] = {{762, 13}, {567, 13}, {386, 13}, {206, 13}};
constexpr P kAt5[] = {{818, 13}, {662, 13}, {511, 13}, {361, 13}, {219, 13}};
constexpr P kAt6[] = {{818, 13}, {662, 13}, {511, 13}, {361, 13}, {219, 13}, {71, 13}};
// Seven points, as many as sevenObjects has places; the loop that fills that array does not check
// its bounds.
constexpr P kAt7[] = {{946, 108}, {802, 108}, {657, 108}, {509, 108}, {366, 108}, {224, 108}, {84, 108}};
constexpr P kAt8[] = {{926, 83}, {811, 85}, {691, 78}, {577, 76}, {466, 80}, {353, 81}, {247, 85}, {139, 88}};
constexpr P kAt9[] = {{861, 86}, {760, 86}, {658, 86}, {554, 86}, {456, 86},
                      {355, 86}, {259, 86}, {166, 86}, {71, 86}};
constexpr P kAt10[] = {{931, 57}, {839, 57}, {744, 57}, {648, 57}, {549, 57},
                       {456, 57}, {361, 57}, {277, 57}, {184, 57}, {95, 57}};

// Builds the row of an animal with three animations. Setting second is what makes
// buildCountingAnimals queue them instead of looping the first. The fields left out keep their
// defaults: z 50, no mirroring and no motion.
constexpr CountingAnimals queued(const char* file, const char* atlas, float scale, std::span<const P> at,
                                 const char* first, const char* third) {
    return {.kind = CountingKind::Skeleton,
            .file = file,
            .atlas = atlas,
            .scale = scale,
            .positions = at,
            .first = first,
            .second = "idle_EB",
            .third = third};
}

// The animation names are the skeleton files' own, spelling included.
const std::array<CountingAnimals, 11> kAnimals = {{
    {.kind = CountingKind::Skeleton,
     .file = "liopord.json",
     .atlas = "liopord.atlas",
     .scale = 0.5f,
     .mirrorSecond = true,
     .positions = kAt0,
     .first = "idle",
     .motion = CountingMotion::Meet,
     .meetTargets = kMeet0},
    queued("Kangaroo_300.json", "Kangaroo_300.atlas", 0.8f, kAt1, "Idle", "Tap"),
    queued("Giraffe.json", "Giraffe.atlas", 0.5f, kAt2, "idle", "Tap"),
    queued("cat.json", "cat.atlas", 0.8f, kAt3, "idle", "Tap"),
    queued("dragon.json", "dragon.atlas", 0.5f, kAt4, "idle", "Tab"),
    queued("Zebra.json", "Zebra.atlas", 0.3f, kAt5, "idel", "Tap"),
    queued("R-rooster.json", "R-rooster.atlas", 0.5f, kAt6, "idle", "Tap"),
    {.kind = CountingKind::Sprite,
     .file = "phase3_obj7.png",
     .scale = 0.35f,
     .z = 200,
     .positions = kAt7,
     .motion = CountingMotion::Wobble},
    queued("Quail.json", "Quail.atlas", 0.5f, kAt8, "idle", "Tap"),
    queued("snail.json", "snail.atlas", 0.3f, kAt9, "Idle", "Tap"),
    queued("Mouse.json", "Mouse.atlas", 0.15f, kAt10, "idel", "Tap"),
}};

// Indexed by digit, then by layout minus 1: digit 2 in layout 2 ends at (520, 360). The scale is
// separate from the counting scale, so the mouse of 10 grows from 0.15 to 0.3. Animation names
// have to match the skeleton files, hence "idel" for 5 and 10.
const std::array<RewardAnimal, 11> kRewardAnimals = {{
    {{{599, 380}, {475, 360}, {495, 480}}, 0.4f, "idle"},
    {{{599, 380}, {440, 360}, {445, 420}}, 0.7f, "Idle"},
    {{{640, 380}, {520, 360}, {525, 420}}, 0.4f, "idle"},
    {{{599, 380}, {405, 360}, {420, 450}}, 0.7f, "idle"},
    {{{599, 380}, {475, 360}, {495, 480}}, 0.7f, "idle"},
    {{{640, 380}, {500, 360}, {546, 420}}, 0.4f, "idel"},
    {{{599, 380}, {400, 360}, {409, 460}}, 0.7f, "idle"},
    {{{686, 510}, {500, 430}, {495, 480}}, 1.0f, nullptr},
    {{{599, 380}, {526, 410}, {510, 485}}, 1.0f, "idle"},
    {{{599, 380}, {380, 411}, {400, 480}}, 0.7f, "Idle"},
    {{{599, 380}, {500, 360}, {495, 440}}, 0.3f, "idel"},
}};

// Start points lie far outside the picture on one axis. In layout 1 the animal of 0 starts at
// (1599, 380) and has its target at (599, 380), straight to the left; in layout 3 it starts at
// height 1480 and comes down to 480. The sprite start serves the object of 7, the skeleton start
// the other digits.
const std::array<RewardLayout, 3> kLayouts = {{
    {.log = "----rndm 1",
     .soundBeforeLog = true,
     .showAgain = {335, 351},
     .showAgainDelay = 1.0f,
     .showAgainEntry = EntryFromBottom,
     .traceAgain = {327, 572},
     .traceAgainDelay = 1.0f,
     .traceAgainEntry = EntryFromTop,
     .skeletonStart = {1599, 380},
     .spriteStart = {1686, 510},
     .animalDelay = 0.5f},
    {.log = "----rndm 2",
     .soundThrice = true,
     .showAgain = {761, 471},
     .showAgainDelay = 2.5f,
     .showAgainEntry = EntryFromRight,
     .traceAgain = {254, 476},
     .traceAgainDelay = 1.0f,
     .traceAgainEntry = EntryFromRight,
     .skeletonStart = {1475, 360},
     .spriteStart = {1500, 430},
     .animalDelay = 1.0f},
    {.log = "----rndm 3",
     .showAgain = {748, 350},
     .showAgainDelay = 1.0f,
     .showAgainEntry = EntryFromRight,
     .traceAgain = {276, 351},
     .traceAgainDelay = 1.0f,
     .traceAgainEntry = EntryFromLeft,
     .skeletonStart = {495, 1480},
     .spriteStart = {495, 1480},
     .animalDelay = 0.5f},
}};

}  // namespace

// Digits outside 0 to 10 get the row of 0, so -1 and 11 both show the two leopards.
const CountingAnimals& countingAnimals(int digit) {
    return kAnimals[digit >= 0 && digit <= 10 ? digit : 0];
}

const RewardAnimal& rewardAnimal(int digit) {
    return kRewardAnimals[digit >= 0 && digit <= 10 ? digit : 0];
}

// Layouts count from 1 and the array from 0: layout 3 reads index 2, while 0 or 4 falls back to
// layout 1. The scene's rewardLayout member starts at 0, which therefore reads as layout 1.
const RewardLayout& rewardLayout(int layout) {
    return kLayouts[layout >= 1 && layout <= 3 ? layout - 1 : 0];
}

}  // namespace tracing
