// The upper-case tables: one row set per letter A to Z, in the shape of the tracing core's tables.
#pragma once

#include "tracing/core/tables.h"

namespace tracing {

// The most checkpoints (W: 1 to 34) and guide toys (W: 18) of a letter, proved by the tables.
inline constexpr TableRoom kUpperRoom{35, 18};

// ---------------------------------------------------------------------------------------------
// One character.

// The upper-case letters 1 (A) to 26 (Z). Any other number gets A's tables, so a stray letter
// number never reads outside them.
const CharacterTables& upperLetterTables(int letter);

// The parts, each defined next to its data.
const StrokeTable& upperStrokeTable(int letter);
const CheckpointTable& upperCheckpointTable(int letter);
const ToyTable& upperToyTable(int letter);

}  // namespace tracing
