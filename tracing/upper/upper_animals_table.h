// What a tap on the letter animal in the upper-case scene's tap phase does: a vase part is hit
// only while opaque.
#pragma once

#include "tracing/letters/animal_tap.h"

namespace tracing {

inline constexpr AnimalTaps kUpperAnimalTaps{
    .skeleton = {0.5f, 3.5f},
    .bigToy = {1.0f, 3.5f},
    .vase = {0.7f, 2.5f, 1.0f, true},
    .xylophone = {1.0f, 2.5f, 1.0f, false},
};

constexpr const AnimalTap& upperAnimalTap(AnimalKind kind) {
    return kUpperAnimalTaps.of(kind);
}

}  // namespace tracing
