// What the two letter scenes (upper and lower case) share beyond the tracing core: the letter
// number they accept, where the letter stands and the neighbours the character buttons lead to.
#pragma once

#include "engine/types.h"

namespace tracing::letters {

// The letters a scene shows, A to Z.
inline constexpr int kFirstLetter = 1;
inline constexpr int kLastLetter = 26;

// The letter a scene opens for a chosen number: 1 to 26 as it is; anything else (a corrupt
// global) is logged and written back as 1, so no table is read outside its rows.
int letterInRange(int& chosen, const char* scene);

// Design point of the black, grey and colour letters: the first two letters stand lower.
engine::Vec2 letterPlace(int letter);

// The letters the previous and next character buttons lead to, wrapping around.
struct Neighbours {
    int before = 26;
    int after = 2;
};
Neighbours neighbours(int letter);

}  // namespace tracing::letters
