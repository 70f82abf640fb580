#include "tracing/letters/letter_scene.h"

#include "engine/log.h"

namespace tracing::letters {

int letterInRange(int& chosen, const char* scene) {
    if (chosen < kFirstLetter || chosen > kLastLetter) {
        engine::log("%s: letter %d out of range, showing the first", scene, chosen);
        chosen = kFirstLetter;
    }
    return chosen;
}

engine::Vec2 letterPlace(int letter) {
    return letter <= 2 ? engine::Vec2(512, 370) : engine::Vec2(512, 384);
}

Neighbours neighbours(int letter) {
    return {letter == kFirstLetter ? kLastLetter : letter - 1,
            letter == kLastLetter ? kFirstLetter : letter + 1};
}

}  // namespace tracing::letters
