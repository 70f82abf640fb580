// What a tap on the letter animal in a letter scene's tap phase does; each scene has its own rows.
#pragma once

#include "tracing/letters/letter_animals.h"

namespace tracing {

struct AnimalTap {
    float replayDelay = 0;        // until the replay run starts
    float touchPause = 0;         // until touch comes back
    float partsHomeAfter = 1.0f;  // vase and xylophone: when the parts layer goes home
    bool opaqueOnly = false;      // a part is hit only while (nearly) opaque
};

// One row per kind of letter animal.
struct AnimalTaps {
    AnimalTap skeleton, bigToy, vase, xylophone;

    constexpr const AnimalTap& of(AnimalKind kind) const {
        switch (kind) {
            case AnimalKind::Skeleton:
                return skeleton;
            case AnimalKind::BigToy:
                return bigToy;
            case AnimalKind::Vase:
                return vase;
            case AnimalKind::Xylophone:
                break;
        }
        return xylophone;
    }
};

}  // namespace tracing
