// The number scene's own set-up steps and the dispatch after the counting animals.
#include "tracing/numbers/numbers.h"

#include "app/design_space.h"
#include "app/globals.h"
#include "chrome/stage.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "tracing/character/character_parts.h"

using namespace engine;

// kRecipe fixes when each of these steps runs, and several rely on an earlier one. A step that is
// not one of the scene's own reaches default and does nothing here.
void phase3_Numbers::ownSetUp(tracing::SetUpStep step) {
    switch (step) {
        case number_set_up::DispatchPending:
            dispatchPending = true;
            break;
        case number_set_up::DigitFlags:
            // Has to be false before DigitSteps: buildCountingAnimals takes true for a replay and
            // would then create no animals.
            tapPhaseFlag = false;
            paintedCount = 0;
            penGrabFlag = false;
            traceAgainFlag = false;
            break;
        case number_set_up::FrontPicture:
            front =
                addStagePicture(this, "phase3_Front-ipad.png", "phase3_Front-iphone.png", design(512, 80), 0);
            break;
        case number_set_up::DigitSteps:
            paintedPoints.reserve(10000);
            // With hideAnim on, this call runs startView at once, so the digit pictures and
            // revealTexture have to exist by now, while the reward pictures may still come later.
            animAnimals();
            animal_run();
            dumy_create();
            animal_create();
            break;
        case number_set_up::CoverWithFront:
            // front is null until FrontPicture has run, so this step stands after it in the
            // recipe.
            tracing::paintCover(revealTexture, {background, front, panel});
            break;
        case number_set_up::RewardPictures:
            tracing::addPictureRows(this,
                                    {{"phase3_greyDigit", 200, 1.2f, false, traceAgainButtons},
                                     {"phase3_colorDigit", 200, 1.2f, false, showAgainButtons},
                                     {"phase3_obj", 200, 0.8f, false, digitObjects}},
                                    kNumberScene.first, kNumberScene.last,
                                    tracing::RowOrder::CharacterByCharacter);
            break;
        default:
            break;
    }
}

void phase3_Numbers::startView(float) {
    dispatchPending = true;
    audio().stopAllEffects();
    // Back where it stands on every window: a shift by I5_Width would uncover the digit.
    revealTexture->setPosition(design(512, 384));
    hideCountingAnimals();
    dispatchPending = false;
    // With hideHint and hideAlpha both set the scene goes to completeAlphabet, with hideAlpha
    // alone to the colour letter. With hideAlpha clear it goes to create_hint whatever hideHint
    // says; hideHint then only adds a log line.
    if (hideHint && hideAlpha) {
        log("Only Animation");
        scheduleOnce(&phase3_Numbers::completeAlphabet, 0.001);
    } else if (hideAlpha) {
        log("Animation and Alphabet");
        scheduleOnce(&phase3_Numbers::first_time_color_letter_show, 0.1);
    } else {
        if (hideHint) log("Alphabet and Trace");
        blackCharacters[character_]->setPosition(design(507, 467));
        colourCharacters[character_]->setPosition(design(507, 467));
        scheduleOnce(&phase3_Numbers::create_hint, 0.1);
    }
    schedule(&phase3_Numbers::move_animation);
}
