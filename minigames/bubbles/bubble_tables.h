// Constant data of the two bubble games: where the letter bubbles fly and land, which of them
// carry the asked letter, and how the counting bubbles float in waves along their lanes.
#pragma once

#include <array>

#include "engine/types.h"

namespace bubble {

// ---------------------------------------------------------------- letter bubbles

inline constexpr int kLetterBubbles = 6;
inline constexpr engine::Vec2 kCannonMouth{702, 366};

// Landing slots by row count (1 to 3), used from index 1.
extern const std::array<std::array<engine::Vec2, 7>, 4> kLandingSlots;

// Each flight touches a wall at its top point, then at its bottom point, then turns to its slot.
struct Wall {
    engine::Vec2 top;
    engine::Vec2 bottom;
};
// Walls 1 to 5, used from index 1.
extern const std::array<Wall, 6> kWalls;

struct Shot {
    float delay;  // after the launcher starts
    int wall;     // 0: the pattern's side wall
    int slot;
};

struct Target {
    int bubble;
    int style;  // 1 = "phase4_alpha1_%d.png", 2 = "phase4_alpha2_%d.png"
};

struct Pattern {
    const char* name;                       // written to the debug log
    std::array<int, kLetterBubbles> order;  // bubble of shot k at index k - 1
    std::array<Target, 3> targets;
    int targetCount;
    int sideWall;  // for the shots whose wall is 0
};

// The sounds and recoils repeat by their own counts, whatever the number of shots.
struct Launcher {
    int rows;
    int shots;
    std::array<Shot, kLetterBubbles> schedule;
    int recoilRepeats;
    float recoilDelay;
    int shotSoundRepeats;
    float shotSoundDelay;
    int wallSoundRepeats;
    float wallSoundDelay;
    float touchOnAfter;
    int patternCount;
    const Pattern* patterns;
};

// singleRow, doubleRow and tripleRow, used from index 1 by row count.
extern const std::array<Launcher, 4> kLaunchers;

inline constexpr float kShotSoundLength = 0.5f;
inline constexpr engine::Vec2 kCannonRecoil{-15, 5};
inline constexpr engine::Vec2 kWheelRecoil{-5, 3};

// ---------------------------------------------------------------- counting bubbles

inline constexpr int kCountingBubbles = 27;
inline constexpr int kWaves = 9;
inline constexpr int kLanes = 3;
inline constexpr engine::Vec2 kWandPoint{184, 290};
// Lanes 1 to 3, used from index 1.
extern const std::array<engine::Vec2, 4> kLanePoints;
// Where the drift ends: the wand's x plus 1200, on the lane's y.
inline constexpr float kDriftEndX = 1384;
inline constexpr float kWaveInterval = 2.0f;
inline constexpr float kDriftDelay = 1.0f;
// Entry delay of lanes 1 to 3 within a wave.
extern const std::array<float, 3> kLaneEntryDelays;
// Bob delays by wave, lanes 1 to 3.
extern const std::array<std::array<float, 3>, kWaves> kBobDelays;

// Bubbles (1 to 27) that carry the target picture; one set per cycle.
extern const std::array<std::array<int, 9>, 3> kTargetSets;

inline int waveOf(int bubble) {
    return (bubble - 1) / kLanes;
}
inline int laneOf(int bubble) {
    return (bubble - 1) % kLanes + 1;
}

}  // namespace bubble
