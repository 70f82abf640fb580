// The lower-case tables: one row set per letter a to z, in the shape of the tracing core's tables.
#pragma once

#include "tracing/core/tables.h"

namespace tracing {

// The most checkpoints (m: 1 to 28) and guide toys (y: 15) of a letter, proved by the tables.
inline constexpr TableRoom kLowerRoom{29, 15};

// The lower-case letters 1 (a) to 26 (z). Any other number gets a's tables, so a stray letter
// number never reads outside them.
const CharacterTables& lowerLetterTables(int letter);

// The parts, each defined next to its data.
const StrokeTable& lowerStrokeTable(int letter);
const CheckpointTable& lowerCheckpointTable(int letter);
const ToyTable& lowerToyTable(int letter);

}  // namespace tracing
