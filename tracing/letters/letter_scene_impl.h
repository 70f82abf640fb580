// Definitions of the letter layer; a letter scene's own source file includes this once and
// instantiates it for its class (template class tracing::letters::LetterScene<S, record>;).
#pragma once

#include "app/design_space.h"
#include "app/globals.h"
#include "app/scene_frame.h"
#include "chrome/button_press.h"
#include "chrome/setting_panel.h"
#include "effects/particle_setup.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "tracing/letters/animal_steps.h"
#include "tracing/letters/letter_parts.h"
#include "tracing/letters/letter_scene.h"
#include "tracing/letters/reward_steps.h"

namespace tracing::letters {

template <class S, const CharacterRecord& R>
void LetterScene<S, R>::ownSetUp(SetUpStep step) {
    // Steps this layer doesn't own, such as kSceneSteps, take the default branch and do nothing
    // here.
    switch (step) {
        case letter_steps::LetterFlags:
            clearLetterFlags();
            break;
        case letter_steps::InstrumentParts:
            addInstrumentParts(this, this->character_, *this);
            break;
        case letter_steps::WordBanner:
            addWordBanner(this, this->character_, *this);
            break;
        case letter_steps::LetterSteps:
            startLetterSteps(self(), *R.switches.alpha);
            break;
        default:
            break;
    }
    // The scene's hook gets every step, including those handled above, so it can build on what the
    // layer has just made; without a sceneSetUp the call is compiled out.
    if constexpr (HasSceneSetUp<S>) self().sceneSetUp(step);
}

template <class S, const CharacterRecord& R>
void LetterScene<S, R>::voice_over(float) {
    engine::audio().playEffect(engine::format("sound%d.mp3", this->character_), false);
}

template <class S, const CharacterRecord& R>
void LetterScene<S, R>::letter_show(float) {
    // The reward step leaves this sprite at opacity 0, so a show-again replay relies on the
    // opacity being restored here.
    engine::Sprite* black = this->blackCharacters[this->character_];
    black->setOpacity(255);
    black->setPosition(letterCentre());
}

template <class S, const CharacterRecord& R>
void LetterScene<S, R>::first_time_color_letter_show(float) {
    // Besides being scheduled, this is called directly by replayTraceAgain, so it must work on a
    // scene that has already been through a reward step.
    handOverToTracing(self(), S::kFirstShow);
}

template <class S, const CharacterRecord& R>
void LetterScene<S, R>::openFirstShow() {
    if (auto* p = this->menu()) p->ShowSettingPanel();
    // The flag is used up by the first call; later calls only bring the menu back.
    if (letterSoundFlag) {
        letterSoundFlag = 0;
        engine::audio().playEffect(engine::format("aa sound%d.mp3", this->character_), false);
    }
}

template <class S, const CharacterRecord& R>
engine::Vec2 LetterScene<S, R>::letterCentre() const {
    const engine::Vec2 p = letterPlace(this->character_);
    return design(p.x, p.y);
}

template <class S, const CharacterRecord& R>
engine::Node* LetterScene<S, R>::letterAnimalNode() const {
    // The replays park whatever node this returns. Skeleton leaves the switch for the final
    // return, so an unlisted kind also yields animalSkeleton.
    switch (letterAnimal(this->character_).kind) {
        case AnimalKind::BigToy:
            return bigToy;
        case AnimalKind::Vase:
        case AnimalKind::Xylophone:
            return partsLayer;
        case AnimalKind::Skeleton:
            break;
    }
    return animalSkeleton;
}

template <class S, const CharacterRecord& R>
void LetterScene<S, R>::Animation_create(float) {
    skeletonRun(self());
}

template <class S, const CharacterRecord& R>
void LetterScene<S, R>::custom_animation_create(float) {
    bigToyRun(self());
}

template <class S, const CharacterRecord& R>
void LetterScene<S, R>::notebook_method(float) {
    partsRun(self());
}

template <class S, const CharacterRecord& R>
void LetterScene<S, R>::x_animation_method(float) {
    xylophonePulses(self());
}

template <class S, const CharacterRecord& R>
void LetterScene<S, R>::intro_cut() {
    // The record holds pointers to the switches, so their values are read at the moment of the
    // cut, in the order alpha, hint, anim.
    introCut(self(), {*R.switches.alpha, *R.switches.hint, *R.switches.anim});
}

template <class S, const CharacterRecord& R>
void LetterScene<S, R>::Img_random_pos(float) {
    using namespace engine;
    const RewardPolicy& policy = S::rewardPolicy();
    const LetterAnimal& a = letterAnimal(this->character_);
    const int c = this->character_;

    // Clearing the selectors must come before anything is scheduled in this step: placed later, it
    // would also drop move_animation, set_touch and the arrival below.
    if (policy.restartsSteps) {
        this->currentCheckpoint = 0;
        this->unscheduleAllSelectors();
        this->schedule(&S::move_animation);
        this->setTouchEnabled(true);
        this->scheduleOnce(&S::set_touch, 2.0);
    }

    if (auto* p = this->menu()) p->ShowSettingPanel();

    // A bannerAway from an earlier tap may still be waiting or moving; left running, it would
    // compete with this move for the banner's position.
    if (policy.bannerStopsFirst) wordBanner->stopAllActions();
    wordBanner->runAction(EaseElasticIn::create(MoveTo::create(0.5, design({517, 677}))));

    rewardBurstOnce(self());

    // Clearing both flags re-arms the buttons for againButtonTaps.
    showAgainFlag = 0;
    traceAgainFlag = 0;
    tapPhaseFlag = 1;
    if (policy.resetsProgress) this->progressIndex = 0;

    this->colourCharacters[c]->runAction(FadeTo::create(0, 0));
    // This must precede flyInAgainButtons, which puts partsLayer at its target for a vase or
    // xylophone; parking afterwards would undo that.
    parkAnimalShown(self(), a.kind);
    park(this->eraserBrush);
    if (policy.blackLetterFades)
        this->blackCharacters[c]->runAction(FadeTo::create(0, 0));
    else
        this->blackCharacters[c]->setOpacity(0);
    this->dragging = 0;
    this->clearStrokes();
    park(this->greyCharacters[c]);
    // Slot 0 is skipped and toyCount is one past the last toy: with toyCount 4, toys 1 to 3 are
    // parked.
    for (int i = 1; i < this->toyCount; ++i) park(this->toys[i]);
    if (policy.touchOnAtEntry) this->setTouchEnabled(true);

    // Draws the entry side and stores the target that arriveAtTarget reads 0.5 s later. It also
    // stops all actions on both buttons, so the endless squash has to start after it.
    flyInAgainButtons(self(), a, policy.entryDelays);

    this->scheduleOnce(&S::animation_call_after_rend, 0.5);
    // This overrides the touch enabled by restartsSteps above, leaving touch off until a scheduled
    // set_touch.
    if (!policy.touchOnAtEntry) this->setTouchEnabled(false);

    // The scale passed is the one each squash returns to: from 1 by 1 a button shrinks to 0.7 by
    // 0.5 and back.
    if (policy.squashFromUniform)
        squashAgainButtons(self(), POSXY(), POSXY());
    else
        squashAgainButtons(self(), POSX(), POSY());
}

template <class S, const CharacterRecord& R>
void LetterScene<S, R>::animation_call_after_rend(float) {
    arriveAtTarget(self());
}

template <class S, const CharacterRecord& R>
void LetterScene<S, R>::color_small_letter_touch(float) {
    replayShowAgain(self(), S::rewardPolicy().showAgainTouchPause);
}

template <class S, const CharacterRecord& R>
void LetterScene<S, R>::grey_small_letter_touch(float) {
    // The parts keep opacity 255 from the last reward. Hiding them lets the next showVaseParts
    // fade them in after its 1.5 s delay, instead of their showing as soon as the layer is placed.
    if (S::rewardPolicy().traceAgainHidesVase && letterAnimal(this->character_).kind == AnimalKind::Vase)
        for (int i = 1; i <= 3; ++i)
            if (vaseParts[i]) vaseParts[i]->setOpacity(0);
    replayTraceAgain(self());
}

template <class S, const CharacterRecord& R>
void LetterScene<S, R>::bannerAway(double delay) {
    using namespace engine;
    if (S::rewardPolicy().bannerStopsFirst) wordBanner->stopAllActions();
    // The delay sits inside the sequence, so the banner holds still first: with 0.9 it starts to
    // leave at 0.9 s and finishes at 1.4 s.
    wordBanner->runAction(Sequence::create(
        {DelayTime::create(delay), EaseElasticOut::create(MoveTo::create(0.5, design(517, 6770)))}));
}

template <class S, const CharacterRecord& R>
void LetterScene<S, R>::tapAgainButton(engine::Sprite* button, std::uint8_t& flag,
                                       void (LetterScene::*replay)(float)) {
    // The banner's delay equals the replay's, so both begin 0.9 s after the tap, leaving that time
    // for the button's pulse.
    bannerAway(0.9);
    pulseButton(button, POSX(), POSY());
    if (auto* p = this->particles()) p->ResetParticle(false, button->position(), 0.02f);
    engine::audio().playEffect("tap button.mp3", false);
    // The caller's own flag is set through the reference, so this button stays dead until
    // Img_random_pos clears it.
    flag = 1;
    this->scheduleOnce(replay, 0.9);
    this->setTouchEnabled(false);
    this->scheduleOnce(&S::set_touch, S::rewardPolicy().againTapTouchPause);
}

template <class S, const CharacterRecord& R>
bool LetterScene<S, R>::againButtonTaps() {
    engine::Sprite* traceAgain = this->traceAgainButtons[this->character_];
    engine::Sprite* showAgain = this->showAgainButtons[this->character_];
    // Trace-again is tested first and wins where the two boxes overlap. A null button is skipped,
    // and a spent one lets the touch go on to the next test.
    if (!traceAgainFlag && traceAgain && traceAgain->boundingBox().containsPoint(this->location)) {
        tapAgainButton(traceAgain, traceAgainFlag, &LetterScene::grey_small_letter_touch);
        return true;
    }
    if (!showAgainFlag && showAgain && showAgain->boundingBox().containsPoint(this->location)) {
        tapAgainButton(showAgain, showAgainFlag, &LetterScene::color_small_letter_touch);
        return true;
    }
    return false;
}

}  // namespace tracing::letters
