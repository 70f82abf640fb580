// The letter animals of the lower-case scene, on the runs both letter scenes share.
#include "app/globals.h"
#include "tracing/letters/animal_steps.h"
#include "tracing/lower/phase2.h"

using namespace engine;

const tracing::AnimalPolicy& Phase2::animalPolicy() {
    // Three Taps; a vase or xylophone run rewards once, and an early demonstration takes the
    // black letter with it.
    static const tracing::AnimalPolicy policy{3, true, true};
    return policy;
}

Node* Phase2::letterAnimalNode() const {
    switch (tracing::letterAnimal(character_).kind) {
        case tracing::AnimalKind::BigToy:
            return bigToy;
        case tracing::AnimalKind::Vase:
        case tracing::AnimalKind::Xylophone:
            return partsLayer;
        case tracing::AnimalKind::Skeleton:
            break;
    }
    return animalSkeleton;
}

void Phase2::Animation_create(float) {
    tracing::letters::skeletonRun(*this);
}

void Phase2::custom_animation_create(float) {
    tracing::letters::bigToyRun(*this);
}

void Phase2::notebook_method(float) {
    tracing::letters::partsRun(*this);
}

void Phase2::x_animation_method(float) {
    tracing::letters::xylophonePulses(*this);
}

void Phase2::intro_cut() {
    tracing::letters::introCut(*this, {hideAlpha2, hideHint2, hideAnim2});
}
