// Per-digit tracing tables of the number scene, 0 to 10, in the shape the letter scenes use:
// strokes with their restart and release rows, checkpoint positions, guide toys and the rows of
// the two toy shows. What only the digits have (the 0's pause, the 10's pen jump at its stroke
// end, the late fades of 8 and 9) sits in DigitExtras.
#pragma once

#include <array>
#include <climits>
#include <optional>
#include <span>

#include "tracing/core/tables.h"

namespace tracing {

// The most checkpoints (1 to 22) and guide toys (14) of a digit, proved by the tables.
inline constexpr TableRoom kDigitRoom{23, 14};

// The digits' toy-show ladder: the k-th toy of a set starts its fade after the k-th delay.
inline constexpr std::array<float, 9> kDigitShowDelays{0.1f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f};
inline constexpr float kDigitShowFade = 0.5f;

// Progress span of a one-stroke digit's next show: it takes its set whatever the progress index.
inline constexpr Range kAnyProgress{INT_MIN, INT_MAX};

// A marker toy that fades in again once the progress index reaches a value.
struct LateFade {
    int progress = 0;
    int toy = 0;
    float delay = 0.25f;
    float duration = 0.5f;
};

struct DigitExtras {
    // Entering this checkpoint pauses like a stroke end; the next painted stamp there completes.
    std::optional<int> pauseAt;
    int pauseProgress = 0;  // the progress index the pause leaves
    // Where the pen toy goes when stroke 1 ends.
    std::optional<engine::Vec2> strokeEndPen;
    std::optional<LateFade> lateFade;
    const char* resetLog = nullptr;  // written by `reset` after the common line
};

struct DigitTables {
    int digit = 0;
    int lastCheckpoint = 0;                    // checkpoints 1 .. lastCheckpoint
    std::array<engine::Vec2, 2> strokeStarts;  // strokes 1 and 2 (one-stroke digits: the same)
    int strokeCount = 1;
    const StrokeTable& strokes;
    const CheckpointTable& checkpoints;  // count = lastCheckpoint + 1
    const ToyTable& toys;
    const DigitExtras& extras;
    CharacterTables character;  // the same tables as the tracing core reads them
};

// The digits 0 to 10. Any other value gets 0's tables.
const DigitTables& digitTables(int digit);
// Their tables as the tracing core reads them.
const CharacterTables& digitCharacterTables(int digit);

// The parts, each defined next to its data.
const CheckpointTable& digitCheckpointTable(int digit);
const ToyTable& digitToyTable(int digit);

}  // namespace tracing
