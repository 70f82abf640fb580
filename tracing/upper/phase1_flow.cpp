// The sub-activity flow of the upper-case scene: the black letter, the hand-over from the
// demonstration to guided tracing, the one-time skip of a demonstration, the intro cut at the
// end of the letter animal's start, and the show-again and trace-again replays.
#include "app/globals.h"
#include "app/scene_frame.h"
#include "effects/particle_setup.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/skeleton.h"
#include "tracing/letters/letter_scene.h"
#include "tracing/upper/phase1.h"

using namespace engine;
using tracing::letters::Animal;
using tracing::letters::animalOf;

namespace {

constexpr float kParked = 10000.0f;

Vec2 design(float x, float y) {
    return {x * POSX(), y * POSY()};
}

// Drops the intro's pending hint, letter and first colour letter (and the voice-over).
void cancelIntroSteps(phase1& p, bool voiceOver) {
    p.unschedule(&phase1::create_hint);
    if (voiceOver) p.unschedule(&phase1::voice_over);
    p.unschedule(&phase1::letter_show);
    p.unschedule(&phase1::first_time_color_letter_show);
}

void park(Node* n) {
    if (n) n->setPosition(kParked, kParked);
}

}  // namespace

Vec2 phase1::letterCentre() const {
    const Vec2 p = tracing::letters::letterPlace(letter_);
    return design(p.x, p.y);
}

Node* phase1::letterAnimalNode() const {
    switch (animalOf(letter_)) {
        case Animal::BigToy:
            return bigToy;
        case Animal::Vase:
        case Animal::Xylophone:
            return partsLayer;
        case Animal::Skeleton:
            break;
    }
    return animalSkeleton;
}

void phase1::letter_show(float) {
    Sprite* black = blackLetters[letter_];
    black->setOpacity(255);
    black->setPosition(letterCentre());
}

void phase1::first_time_color_letter_show(float) {
    park(eraserBrush);
    unschedule(&phase1::create_hint);
    if (!traceAgainFlag) {
        colourLetters[letter_]->runAction(Sequence::create({
            FadeTo::create(0.5, 210),
            FadeTo::create(0.5, 255),
            ScaleTo::create(0.2, 1.02f * POSX(), 1.02f * POSY()),
            ScaleTo::create(0.2, POSX(), POSY()),
            FadeTo::create(0.5, 0),
        }));
        blackLetters[letter_]->runAction(FadeTo::create(0.5, 0));
    }
    if (showAgainFlag) return;
    Sprite* grey = greyLetters[letter_];
    if (!traceAgainFlag) {
        currentCheckpoint = 1;
        dragging = 0;
        grey->runAction(Sequence::create(
            {DelayTime::create(2.3), MoveTo::create(0, letterCentre()), FadeTo::create(1.0, 255)}));
        scheduleOnce(&phase1::first_animal_show, 3.1);
        traceAgainFlag = 0;
    } else {
        // A trace-again replay: the flag stays set until the next reward step.
        grey->runAction(Sequence::create(
            {DelayTime::create(0.03), MoveTo::create(0, letterCentre()), FadeTo::create(1.0, 255)}));
        scheduleOnce(&phase1::first_animal_show, 1.1);
    }
}

void phase1::show_only_render_tex(float) {
    if (!(hideAlpha1 && hideAnim1) || demoSkipFlag) return;
    demoSkipFlag = 1;
    cancelIntroSteps(*this, false);
    if (showAgainFlag) {
        // A show-again replay skipped here leads to guided tracing from the first stroke, as a
        // trace-again would: with the show-again flag left set the hand-over would only fade the
        // letters and leave the toys parked, and nothing would ever switch tracing on again.
        showAgainFlag = 0;
        traceAgainFlag = 1;
        blackLetters[letter_]->runAction(FadeTo::create(0.5, 0));
        animal_create();
        currentCheckpoint = 1;
        dragging = 0;
        for (int i = 1; i <= 4; ++i) clearStrokeTexture(i);
    }
    scheduleOnce(&phase1::first_animal_show, 0);
    pointerArrow->stopAllActions();
    park(pointerArrow);
    eraserBrush->stopAllActions();
    eraserBrush->runAction(Sequence::create(
        {DelayTime::create(0.5), CallFunc::create([this] { first_time_color_letter_show(); })}));
}

void phase1::intro_cut() {
    if (introCutFlag) return;
    const bool alphaOff = hideAlpha1, hintOff = hideHint1, animOff = hideAnim1;
    Node* animal = letterAnimalNode();
    // The steps that an absent animal would carry run on the scene itself.
    Node* carrier = animal ? animal : this;
    auto stopAnimalSound = [this] { audio().stopEffect(lastEffectId); };
    auto later = [this, carrier](double delay, void (phase1::*step)(float)) {
        carrier->runAction(Sequence::create(
            {DelayTime::create(delay), CallFunc::create([this, step] { (this->*step)(0); })}));
    };

    switch (animalOf(letter_)) {
        case Animal::Skeleton:
        case Animal::BigToy: {
            const bool skeleton = animalOf(letter_) == Animal::Skeleton;
            if (animOff && alphaOff && !hintOff) {
                if (skeleton) audio().stopAllEffects();
                if (animal) {
                    animal->stopAllActions();
                    if (skeleton) park(animal);
                }
                introCutFlag = 1;
                unschedule(&phase1::create_hint);
                unschedule(&phase1::voice_over);
                unschedule(&phase1::letter_show);
                if (animal) animal->setOpacity(0);
                stopAnimalSound();
                unschedule(&phase1::first_time_color_letter_show);
                first_time_color_letter_show();
            } else if (animOff && !alphaOff) {
                if (skeleton) {
                    audio().stopAllEffects();
                    if (animal) {
                        animal->stopAllActions();
                        park(animal);
                    }
                }
                unschedule(&phase1::create_hint);
                introCutFlag = 1;
                stopAnimalSound();
                if (animal) animal->setOpacity(0);
                log("nt so animation");
                scheduleOnce(&phase1::sound_flag_method, 0.1);
                later(0.001, &phase1::letter_show);
                later(0.002, &phase1::create_hint);
            } else if (alphaOff && hintOff && !animOff) {
                cancelIntroSteps(*this, false);
                stopAnimalSound();
                introCutFlag = 1;
                later(skeleton ? 3.0 : 3.2, &phase1::Img_random_pos);
            }
            break;
        }
        case Animal::Vase: {
            auto hideParts = [this] {
                for (int i = 1; i <= 3; ++i)
                    if (vaseParts[i]) vaseParts[i]->setOpacity(0);
            };
            if (animOff && alphaOff && !hintOff) {
                hideParts();
                introCutFlag = 1;
                cancelIntroSteps(*this, true);
                first_time_color_letter_show();
            } else if (alphaOff && hintOff && !animOff) {
                cancelIntroSteps(*this, false);
                stopAnimalSound();
                introCutFlag = 1;
                for (int i = 1; i <= 3; ++i)
                    if (vaseParts[i])
                        vaseParts[i]->runAction(Sequence::create(
                            {DelayTime::create(3.2), CallFunc::create([this] { Img_random_pos(); })}));
            } else if (animOff && hintOff && !alphaOff) {
                introCutFlag = 1;
                cancelIntroSteps(*this, true);
                stopAnimalSound();
                hideParts();
                scheduleOnce(&phase1::create_hint, 0.1);
                letter_show();
            } else if (animOff && !alphaOff && !hintOff) {
                unschedule(&phase1::create_hint);
                introCutFlag = 1;
                stopAnimalSound();
                log("nt so animation of vas");
                hideParts();
                scheduleOnce(&phase1::sound_flag_method, 0.1);
                // letter_show is still pending from the set-up and keeps that first schedule.
                scheduleOnce(&phase1::letter_show, 0.01);
                scheduleOnce(&phase1::create_hint, 0.01);
            }
            break;
        }
        case Animal::Xylophone: {
            auto hideParts = [this](bool stop) {
                for (int i = 1; i <= 6; ++i) {
                    if (!xyloParts[i]) continue;
                    if (stop) xyloParts[i]->stopAllActions();
                    xyloParts[i]->setOpacity(0);
                }
            };
            if (animOff && alphaOff && !hintOff) {
                hideParts(true);
                introCutFlag = 1;
                cancelIntroSteps(*this, true);
                first_time_color_letter_show();
            } else if (animOff && !alphaOff && !hintOff) {
                // Everything scheduled so far goes; what the set-up schedules after this stays.
                unscheduleAllSelectors();
                unschedule(&phase1::create_hint);
                introCutFlag = 1;
                stopAnimalSound();
                log("nt so animation single");
                hideParts(false);
                scheduleOnce(&phase1::sound_flag_method, 0.1);
                scheduleOnce(&phase1::letter_show, 0.01);
                scheduleOnce(&phase1::create_hint, 0.01);
                schedule(&phase1::move_animation);
            } else if (alphaOff && hintOff && !animOff) {
                cancelIntroSteps(*this, false);
                stopAnimalSound();
                introCutFlag = 1;
                scheduleOnce(&phase1::Img_random_pos, 3.2);
            } else if (animOff && hintOff && !alphaOff) {
                introCutFlag = 1;
                cancelIntroSteps(*this, true);
                hideParts(false);
                stopAnimalSound();
                letter_show();
                scheduleOnce(&phase1::create_hint, 0.1);
            }
            break;
        }
    }
}

void phase1::color_small_letter_touch(float) {
    park(traceAgainButtons[letter_]);
    park(showAgainButtons[letter_]);
    colourLetters[letter_]->setOpacity(255);
    revealTexture->beginWithClear(0, 0, 0, 0);
    revealTexture->end();
    revealTexture->begin();
    background->visit();
    panel->visit();
    revealTexture->end();
    showAgainFlag = 1;
    setTouchEnabled(false);
    scheduleOnce(&phase1::set_touch, 1.5);
    park(letterAnimalNode());
    scheduleOnce(&phase1::letter_show, 0.1);
    scheduleOnce(&phase1::create_hint, 0.3);
}

void phase1::grey_small_letter_touch(float) {
    if (letter_ == 22)
        for (int i = 1; i <= 3; ++i)
            if (vaseParts[i]) vaseParts[i]->setOpacity(0);
    colourLetters[letter_]->setOpacity(0);
    park(traceAgainButtons[letter_]);
    park(showAgainButtons[letter_]);
    animal_create();
    first_time_color_letter_show();
    currentCheckpoint = 1;
    dragging = 0;
    for (int i = 1; i <= 4; ++i) clearStrokeTexture(i);
    park(letterAnimalNode());
}

bool phase1::again_button_taps() {
    auto bannerUp = [this] {
        wordBanner->stopAllActions();
        wordBanner->runAction(Sequence::create(
            {DelayTime::create(0.9), EaseElasticOut::create(MoveTo::create(0.5, design(517, 6770)))}));
    };
    auto tapped = [this](Sprite* button) {
        pulseButton(button);
        if (part_call1) part_call1->ResetParticle(false, button->position(), 0.02f);
        audio().playEffect("tap button.mp3", false);
    };
    Sprite* traceAgain = traceAgainButtons[letter_];
    Sprite* showAgain = showAgainButtons[letter_];
    if (!traceAgainFlag && traceAgain && traceAgain->boundingBox().containsPoint(location)) {
        tapped(traceAgain);
        bannerUp();
        traceAgainFlag = 1;
        scheduleOnce(&phase1::grey_small_letter_touch, 0.9);
        setTouchEnabled(false);
        scheduleOnce(&phase1::set_touch, 1.5);
        return true;
    }
    if (!showAgainFlag && showAgain && showAgain->boundingBox().containsPoint(location)) {
        bannerUp();
        tapped(showAgain);
        showAgainFlag = 1;
        scheduleOnce(&phase1::color_small_letter_touch, 0.9);
        setTouchEnabled(false);
        scheduleOnce(&phase1::set_touch, 1.5);
        return true;
    }
    return false;
}
