// What a tap on the letter animal in the lower-case scene's tap phase does. A vase part is hit at
// any opacity.
#pragma once

#include "tracing/letters/animal_tap.h"

namespace tracing {

constexpr AnimalTap lowerAnimalTap(AnimalKind kind) {
    switch (kind) {
        case AnimalKind::Skeleton:
            return {0.5f, 3.5f};
        case AnimalKind::BigToy:
            return {1.0f, 3.5f};
        case AnimalKind::Vase:
            return {0.7f, 3.7f, 0.7f, false};
        case AnimalKind::Xylophone:
            break;
    }
    return {1.0f, 1.0f, 1.0f, false};
}

}  // namespace tracing
