// The reward step of the lower-case scene and what follows it: the word banner, the centre
// burst once per scene, the traced letter and its aids cleared away, the again buttons flying in
// from a random side, the letter animal at its target, and the show-again and trace-again
// replays.
#include "app/design_space.h"
#include "app/globals.h"
#include "app/scene_frame.h"
#include "chrome/setting_panel.h"
#include "effects/action_effects.h"
#include "effects/particle_setup.h"
#include "effects/sound_action.h"
#include "engine/action.h"
#include "engine/platform.h"
#include "engine/skeleton.h"
#include "tracing/letters/letter_animals.h"
#include "tracing/letters/reward_steps.h"
#include "tracing/lower/phase2.h"

using namespace engine;
using tracing::letterAnimal;

namespace {

// Entry delays of the trace-again and show-again buttons by side.
constexpr tracing::letters::EntryDelays kEntryDelays = {{{1.0f, 1.0f}, {1.2f, 1.0f}}};

}  // namespace

void Phase2::Img_random_pos(float) {
    const tracing::LetterAnimal& a = letterAnimal(character_);

    if (auto* p = p2_setting.get()) p->ShowSettingPanel();
    wordBanner->runAction(EaseElasticIn::create(MoveTo::create(0.5, design({517, 677})), 0.3f));

    tracing::letters::rewardBurstOnce(*this);

    showAgainFlag = 0;
    traceAgainFlag = 0;
    tapPhaseFlag = 1;
    progressIndex = 0;

    colourCharacters[character_]->runAction(FadeTo::create(0, 0));
    tracing::letters::parkAnimalShown(*this, a.kind);
    park(eraserBrush);
    blackCharacters[character_]->runAction(FadeTo::create(0, 0));
    dragging = 0;
    clearStrokes();
    park(greyCharacters[character_]);
    for (int i = 1; i < toyCount; ++i) park(toys[i]);

    tracing::letters::flyInAgainButtons(*this, a, kEntryDelays);

    scheduleOnce(&Phase2::animation_call_after_rend, 0.5);
    setTouchEnabled(false);

    tracing::letters::squashAgainButtons(*this, POSX(), POSY());
}

void Phase2::animation_call_after_rend(float) {
    tracing::letters::arriveAtTarget(*this);
}

void Phase2::color_small_letter_touch(float) {
    tracing::letters::replayShowAgain(*this, 2.0);
}

void Phase2::grey_small_letter_touch(float) {
    tracing::letters::replayTraceAgain(*this);
}
