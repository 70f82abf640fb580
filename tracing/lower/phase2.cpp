// The lower-case scene's own set-up steps and where its letter stands.
#include "tracing/lower/phase2.h"

#include "app/design_space.h"
#include "app/globals.h"
#include "tracing/letters/letter_parts.h"
#include "tracing/letters/letter_scene.h"

using namespace engine;

// Worked out from character_ on each call, so it follows the letter without a stored copy.
Vec2 Phase2::letterCentre() const {
    const Vec2 p = tracing::letters::letterPlace(character_);
    return design(p.x, p.y);
}

// Runs once for each own step, in the order kRecipe gives, which also decides what already exists.
void Phase2::ownSetUp(tracing::SetUpStep step) {
    switch (step) {
        case lower_set_up::LetterFlags:
            clearLetterFlags();
            break;
        case lower_set_up::InstrumentParts:
            tracing::letters::addInstrumentParts(this, character_, *this);
            break;
        case lower_set_up::WordBanner:
            tracing::letters::addWordBanner(this, character_, *this);
            break;
        case lower_set_up::WideBrush:
            // Letters count from 1, so these are b, i and j. WideBrush follows PaintBrush in the
            // recipe because paintBrush must exist here.
            if (character_ == 2 || character_ == 9 || character_ == 10) paintBrush->setScale(POSX() * 1.85f);
            break;
        case lower_set_up::LetterSteps:
            tracing::letters::startLetterSteps(*this, hideAlpha2);
            break;
        default:
            break;
    }
}
