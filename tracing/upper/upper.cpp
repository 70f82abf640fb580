// The upper-case scene's own part of the set-up.
#include "tracing/upper/upper.h"

using namespace engine;

void phase1::sceneSetUp(tracing::SetUpStep step) {
    if (step == upper_set_up::LetterFlags) demoSkipFlag = 0;
}
