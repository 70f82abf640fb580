// The lower-case scene's own set-up step.
#include "tracing/lower/lower.h"

#include "app/globals.h"

using namespace engine;

void Phase2::sceneSetUp(tracing::SetUpStep step) {
    if (step == lower_set_up::WideBrush && (character_ == 2 || character_ == 9 || character_ == 10))
        paintBrush->setScale(POSX() * 1.85f);
}
