// What a tap on the letter animal in the upper-case scene's tap phase waits for: the replay run
// of the animal and touch coming back on.
#pragma once

#include "tracing/letters/letter_animals.h"

namespace tracing {

struct AnimalTap {
    float replayDelay = 0;
    float touchPause = 0;
};

constexpr AnimalTap upperAnimalTap(AnimalKind kind) {
    switch (kind) {
        case AnimalKind::Skeleton:
            return {0.5f, 3.5f};
        case AnimalKind::BigToy:
            return {1.0f, 3.5f};
        case AnimalKind::Vase:
            return {0.7f, 2.5f};
        case AnimalKind::Xylophone:
            break;
    }
    return {1.0f, 2.5f};
}

}  // namespace tracing
