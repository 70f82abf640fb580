// The set-up pieces the two letter scenes build alike; the pictures' file names are the scene's.
#pragma once

#include <array>

#include "app/design_space.h"
#include "app/globals.h"
#include "engine/action.h"
#include "engine/sprite.h"
#include "tracing/letters/letter_concepts.h"
#include "tracing/letters/letter_members.h"

namespace tracing::letters {

// The layer of the vase and xylophone parts, clear; the running letter's own parts at their places.
void addInstrumentParts(engine::Node* scene, int letter, LetterMembers& into);

// The word banner, off screen, with the letter's word.
void addWordBanner(engine::Node* scene, int letter, LetterMembers& into);

// The steps a letter scene starts with: the demonstration or the colour letter, the checkpoints,
// the guide toys and the letter animal's start.
template <LetterSetUpScene S>
void startLetterSteps(S& s, bool hideAlpha);

// The hand-over from the demonstration to guided tracing: the colour letter pulses and fades
// with the black one (not on a trace-again replay); then, unless a show-again replay runs, the
// grey letter comes in and `firstShow` brings the first stroke's toys, sooner on a trace-again
// replay, whose flag stays set until the next reward step.
template <LetterSetUpScene S>
void handOverToTracing(S& s, void (S::*firstShow)(float));

}  // namespace tracing::letters

#include "tracing/letters/letter_animals.h"
#include "tracing/letters/letter_scene.h"

template <tracing::letters::LetterSetUpScene S>
void tracing::letters::startLetterSteps(S& s, bool hideAlpha) {
    s.schedule(&S::move_animation);
    s.scheduleOnce(&S::voice_over, 1.0);
    if (!hideAlpha) {
        s.scheduleOnce(&S::create_hint, 4.0);
        s.scheduleOnce(&S::letter_show, 3.8);
    } else {
        s.scheduleOnce(&S::first_time_color_letter_show, 4.0);
    }

    s.animal_run();
    s.dumy_create();
    s.animal_create();

    switch (letterAnimal(s.character()).kind) {
        case AnimalKind::BigToy:
            s.custom_animation_create();
            break;
        case AnimalKind::Vase:
        case AnimalKind::Xylophone:
            s.notebook_method();
            break;
        case AnimalKind::Skeleton:
            s.scheduleOnce(&S::Animation_create, 0.01);
            break;
    }
}

template <tracing::letters::LetterSetUpScene S>
void tracing::letters::handOverToTracing(S& s, void (S::*firstShow)(float)) {
    using namespace engine;
    park(s.eraserBrush);
    s.unschedule(&S::create_hint);
    if (!s.traceAgainFlag) {
        s.colourCharacters[s.character()]->runAction(Sequence::create({
            FadeTo::create(0.5, 210),
            FadeTo::create(0.5, 255),
            ScaleTo::create(0.2, 1.02f * POSX(), 1.02f * POSY()),
            ScaleTo::create(0.2, POSX(), POSY()),
            FadeTo::create(0.5, 0),
        }));
        s.blackCharacters[s.character()]->runAction(FadeTo::create(0.5, 0));
    }
    if (s.showAgainFlag) return;
    // Guided tracing starts again: the letter can be completed once more.
    s.rearmCompletion();
    const bool replay = s.traceAgainFlag != 0;
    if (!replay) {
        s.currentCheckpoint = 1;
        s.dragging = 0;
    }
    s.greyCharacters[s.character()]->runAction(
        Sequence::create({DelayTime::create(replay ? 0.03 : 2.3), MoveTo::create(0, s.letterCentre()),
                          FadeTo::create(1.0, 255)}));
    s.scheduleOnce(firstShow, replay ? 1.1 : 3.1);
    if (!replay) s.traceAgainFlag = 0;
}
