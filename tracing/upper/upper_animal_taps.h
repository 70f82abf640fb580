// What a tap on the letter animal in the upper-case scene's tap phase does: how long it waits for
// the replay run and for touch to come back, when the parts layer goes home, and whether a part
// must be opaque to be hit.
#pragma once

#include "tracing/letters/animal_tap.h"

namespace tracing {

constexpr AnimalTap upperAnimalTap(AnimalKind kind) {
    switch (kind) {
        case AnimalKind::Skeleton:
            return {0.5f, 3.5f};
        case AnimalKind::BigToy:
            return {1.0f, 3.5f};
        case AnimalKind::Vase:
            return {0.7f, 2.5f, 1.0f, true};
        case AnimalKind::Xylophone:
            break;
    }
    return {1.0f, 2.5f, 1.0f, false};
}

}  // namespace tracing
