// What a tap on the letter animal in the lower-case scene's tap phase does: a vase part is hit at
// any opacity.
#pragma once

#include "tracing/letters/animal_tap.h"

namespace tracing {

inline constexpr AnimalTaps kLowerAnimalTaps{
    .skeleton = {0.5f, 3.5f},
    .bigToy = {1.0f, 3.5f},
    .vase = {0.7f, 3.7f, 0.7f, false},
    .xylophone = {1.0f, 1.0f, 1.0f, false},
};

constexpr const AnimalTap& lowerAnimalTap(AnimalKind kind) {
    return kLowerAnimalTaps.of(kind);
}

}  // namespace tracing
