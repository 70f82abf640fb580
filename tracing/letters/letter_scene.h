// What the two letter scenes (upper and lower case) share beyond the tracing core: the letters
// they show and where the letter stands.
#pragma once

#include "engine/types.h"

namespace tracing::letters {

// The letters a scene shows, A to Z.
inline constexpr int kFirstLetter = 1;
inline constexpr int kLastLetter = 26;

// Design point of the black, grey and colour letters: the first two letters stand lower.
engine::Vec2 letterPlace(int letter);

}  // namespace tracing::letters
