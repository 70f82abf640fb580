/*
 * Maps a letter number to its design point: y 370 up to 2, 384 above.
 */
#include "tracing/letters/letter_scene.h"

namespace tracing::letters {

engine::Vec2 letterPlace(int letter) {
    return letter <= 2 ? engine::Vec2(512, 370) : engine::Vec2(512, 384);
}

}  // namespace tracing::letters
