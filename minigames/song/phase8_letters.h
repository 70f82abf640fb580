// The alphabet song's constant data: when each letter leaves the hat and how long it drifts,
// in both modes; where the letters go on either side; the pictures of their bursts.
#pragma once

#include <string>
#include <vector>

#include "engine/types.h"

inline constexpr int kSongLetters = 26;

struct SongLetterRow {
    bool upperRow;
    float songDelay, songDrift;  // song mode, seconds
    float tapDelay, tapDrift;    // tap-and-learn mode
};
// Letters 1..26 (A..Z) at index 0..25.
extern const SongLetterRow kSongLetterRows[kSongLetters];

// Where the letters travel for one direction (1 left to right, 2 right to left).
struct SongSide {
    engine::Vec2 start;  // where the letters wait, small, inside the hat
    engine::Vec2 upperRow, lowerRow;
    int drift;        // the x distance of the drift
    float threshold;  // song mode: a letter bursts once it is past this x
    engine::Vec2 hat;
    bool hatMirrored;
    bool pastThreshold(float x) const { return drift > 0 ? x > threshold : x < threshold; }
};
// Directions 1 and 2 at index 0 and 1.
extern const SongSide kSongSides[2];

// Styles 3 and 4 are balloons with strings, 1 and 2 bubbles.
inline bool isBalloonStyle(int style) {
    return style == 3 || style == 4;
}
// The burst pictures of a letter (1..26) in a style, shown 0.1 s each.
std::vector<std::string> burstFrames(int style, int letter);
