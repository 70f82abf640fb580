// The letter-animal runs both letter scenes play: the skeleton, big-toy and parts runs at scene
// start and on a replay in the tap phase, the xylophone pulses, and the intro cut that decides
// once per scene, from the three sub-activity switches, which presentation steps still run.
//
// S is the scene class. Besides the tracing core's members it provides, as plain members:
//   static const AnimalPolicy& animalPolicy();
//   engine::Node* letterAnimalNode() const;  // skeleton, big toy or parts layer (may be null)
//   animalSkeleton, bigToy, vaseParts[1..3], xyloParts[1..6], tapPhaseFlag, introCutFlag
//   the steps create_hint, voice_over, letter_show, first_time_color_letter_show,
//   move_animation and Img_random_pos.
#pragma once

#include <vector>

#include "app/design_space.h"
#include "app/scene_frame.h"
#include "effects/action_effects.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/skeleton.h"
#include "tracing/letters/letter_animals.h"
#include "tracing/letters/letter_scene.h"

namespace tracing::letters {

// The three sub-activity switches of a scene; true: that sub-activity is off.
struct Switches {
    bool alphaOff = false;
    bool hintOff = false;
    bool animOff = false;
};

namespace detail {

template <class S>
engine::FiniteActionPtr rewardCall(S& s) {
    return engine::CallFunc::create([&s] { s.Img_random_pos(); });
}

// The pending presentation steps the cut drops (with or without the letter's voice).
template <class S>
void cancelIntroSteps(S& s, bool voiceOver) {
    s.unschedule(&S::create_hint);
    if (voiceOver) s.unschedule(&S::voice_over);
    s.unschedule(&S::letter_show);
    s.unschedule(&S::first_time_color_letter_show);
}

}  // namespace detail

// Animation_create: the skeleton letters.
template <class S>
void skeletonRun(S& s) {
    using namespace engine;
    const LetterAnimal& a = letterAnimal(s.character());
    if (a.kind != AnimalKind::Skeleton) return;
    if (!s.tapPhaseFlag && !s.animalSkeleton) {
        auto skeleton = SkeletonAnimation::create(a.skeletonJson(), a.skeletonAtlas(), 1.0f);
        skeleton->setToSetupPose();
        skeleton->setTimeScale(1.0f);
        s.addChild(skeleton, 50);
        s.animalSkeleton = skeleton.get();
    }
    SkeletonAnimation* skeleton = s.animalSkeleton;
    if (!skeleton) return;
    skeleton->setScale(POSX(), POSY());

    if (a.motion.kind == StartMotion::MoveAfter)
        skeleton->runAction(
            Sequence::create({DelayTime::create(a.motion.delay),
                              MoveTo::create(a.motion.duration, ::design(a.motion.target))}));
    else
        skeleton->runAction(Sequence::create({DelayTime::create(a.motion.delay), FadeTo::create(0, 0)}));
    if (a.soundCut) s.scheduleOnce(&S::sound_flag_method, *a.soundCut);
    s.lastEffectId = audio().playEffect(animalSound(s.character()), true);

    if (s.tapPhaseFlag) {
        skeleton->setOpacity(255);
        skeleton->runAction(Sequence::create({DelayTime::create(3.2), detail::rewardCall(s)}));
    }

    s.intro_cut();

    const AnimationQueue queue = animationQueue(a.queue, S::animalPolicy().tapQueueTaps);
    if (queue.current.name) {
        skeleton->setAnimation(queue.current.name, queue.current.loop);
        for (const QueueEntry& e : queue.queued) skeleton->addAnimation(e.name, e.loop, 0);
    }
    skeleton->setScale(a.scale * POSX(), a.scale * POSY());
    skeleton->setPosition(::design(a.start));
}

// custom_animation_create: the big-toy letters.
template <class S>
void bigToyRun(S& s) {
    using namespace engine;
    const LetterAnimal& a = letterAnimal(s.character());
    if (a.kind != AnimalKind::BigToy) return;
    if (!s.tapPhaseFlag && !s.bigToy) {
        auto toy = Sprite::create(a.file);
        toy->setAnchorPoint(a.anchor);
        s.addChild(toy, 50);
        s.bigToy = toy.get();
    }
    Sprite* toy = s.bigToy;
    if (!toy) return;
    // An idle left by an earlier reward step would fight the motion for scale and rotation.
    toy->stopActionByTag(kAnimalIdleTag);
    toy->setRotation(0);
    toy->setScale(a.scale * POSX(), a.scale * POSY());
    toy->setPosition(::design(a.start));

    const Motion& m = a.motion;
    FiniteActionPtr motion;
    switch (m.kind) {
        case StartMotion::MoveNow:
            motion = MoveTo::create(m.duration, ::design(m.target));
            break;
        case StartMotion::Jumps:
            motion = JumpBy::create(m.duration, {0, 0}, m.amount, m.count);
            break;
        case StartMotion::Pulses:
            motion = Repeat::create(
                Sequence::create({ScaleTo::create(m.duration, m.amount * POSX(), m.amount * POSY()),
                                  ScaleTo::create(m.duration, POSX(), POSY())}),
                m.count);
            break;
        case StartMotion::Rocks:
            motion = Repeat::create(Sequence::create({RotateTo::create(m.duration, -m.amount),
                                                      RotateTo::create(m.duration, m.amount)}),
                                    m.count);
            break;
        default:
            motion = DelayTime::create(m.delay);
            break;
    }
    toy->runAction(Sequence::create({motion, FadeTo::create(0, 0)}));
    if (a.soundCut) {
        s.lastEffectId = audio().playEffect(animalSound(s.character()), true);
        s.scheduleOnce(&S::sound_flag_method, *a.soundCut);
    }

    if (s.tapPhaseFlag) toy->runAction(Sequence::create({DelayTime::create(3.2), detail::rewardCall(s)}));

    s.intro_cut();
}

// notebook_method: the vase and the xylophone; nothing for other letters.
template <class S>
void partsRun(S& s) {
    using namespace engine;
    const AnimalKind kind = letterAnimal(s.character()).kind;
    if (kind != AnimalKind::Vase && kind != AnimalKind::Xylophone) return;
    const bool rewardOnce = S::animalPolicy().partsRewardOnce;
    auto partRun = [&s, rewardOnce](Sprite* part) {
        std::vector<FiniteActionPtr> steps{DelayTime::create(2.8), FadeTo::create(0, 0)};
        if (s.tapPhaseFlag && !rewardOnce) steps.push_back(detail::rewardCall(s));
        part->runAction(Sequence::create(steps));
    };
    if (kind == AnimalKind::Vase) {
        for (int i = 1; i <= 3; ++i) {
            Sprite* part = s.vaseParts[i];
            if (!part) continue;
            part->setOpacity(255);
            partRun(part);
        }
        for (int i = 2; i <= 3; ++i) {
            if (!s.vaseParts[i]) continue;
            s.vaseParts[i]->stopActionByTag(kAnimalIdleTag);
            s.vaseParts[i]->runAction(
                Repeat::create(Sequence::create({RotateTo::create(2.0, -5), RotateTo::create(2.0, 5)}), 2));
        }
    } else {
        for (int i = 1; i <= 6; ++i) {
            Sprite* part = s.xyloParts[i];
            if (!part) continue;
            part->setOpacity(255);
            part->stopAllActions();
            partRun(part);
        }
        static constexpr float kPulses[5][2] = {
            {0.4f, 0}, {0.5f, 0.1f}, {0.6f, 0.2f}, {0.7f, 0.3f}, {0.8f, 0.4f}};
        for (int i = 2; i <= 6; ++i)
            if (s.xyloParts[i])
                CCActionEffects::CCEntryAction(s.xyloParts[i], kPulses[i - 2][0], kPulses[i - 2][1],
                                               GrowPulse);
    }
    if (s.tapPhaseFlag && rewardOnce) s.scheduleOnce(&S::Img_random_pos, 2.8);
    s.intro_cut();
}

// x_animation_method: one pass of grow pulses along xylophone parts 2 to 6.
template <class S>
void xylophonePulses(S& s) {
    static constexpr float kDelays[5] = {0, 0.5f, 0.8f, 1.4f, 2.1f};
    for (int i = 2; i <= 6; ++i)
        if (s.xyloParts[i]) CCActionEffects::CCEntryAction(s.xyloParts[i], 0.5f, kDelays[i - 2], GrowPulse);
}

// The tail of every animal run: at most once per scene, the switches decide which of the
// presentation steps the set-up scheduled still run.
template <class S>
void introCut(S& s, Switches sw) {
    using namespace engine;
    if (s.introCutFlag) return;
    const bool alphaOff = sw.alphaOff, hintOff = sw.hintOff, animOff = sw.animOff;
    const AnimalPolicy& policy = S::animalPolicy();
    Node* animal = s.letterAnimalNode();
    // The steps that an absent animal would carry run on the scene itself.
    Node* carrier = animal ? animal : static_cast<Node*>(&s);
    auto stopAnimalSound = [&s] { audio().stopEffect(s.lastEffectId); };
    auto later = [&s, carrier](double delay, void (S::*step)(float)) {
        carrier->runAction(
            Sequence::create({DelayTime::create(delay), CallFunc::create([&s, step] { (s.*step)(0); })}));
    };
    // An early demonstration: the black letter now, not again when the set-up's turn comes.
    auto dropPendingLetterShow = [&s, &policy] {
        if (policy.earlyDemoDropsLetterShow) s.unschedule(&S::letter_show);
    };

    switch (letterAnimal(s.character()).kind) {
        case AnimalKind::Skeleton:
        case AnimalKind::BigToy: {
            const bool skeleton = letterAnimal(s.character()).kind == AnimalKind::Skeleton;
            if (animOff && alphaOff && !hintOff) {
                if (skeleton) audio().stopAllEffects();
                if (animal) {
                    animal->stopAllActions();
                    if (skeleton) ::park(animal);
                }
                s.introCutFlag = 1;
                s.unschedule(&S::create_hint);
                s.unschedule(&S::voice_over);
                s.unschedule(&S::letter_show);
                if (animal) animal->setOpacity(0);
                stopAnimalSound();
                s.unschedule(&S::first_time_color_letter_show);
                s.first_time_color_letter_show();
            } else if (animOff && !alphaOff) {
                if (skeleton) {
                    audio().stopAllEffects();
                    if (animal) {
                        animal->stopAllActions();
                        ::park(animal);
                    }
                }
                s.unschedule(&S::create_hint);
                dropPendingLetterShow();
                s.introCutFlag = 1;
                stopAnimalSound();
                if (animal) animal->setOpacity(0);
                log("nt so animation");
                s.scheduleOnce(&S::sound_flag_method, 0.1);
                later(0.001, &S::letter_show);
                later(0.002, &S::create_hint);
            } else if (alphaOff && hintOff && !animOff) {
                detail::cancelIntroSteps(s, false);
                stopAnimalSound();
                s.introCutFlag = 1;
                later(skeleton ? 3.0 : 3.2, &S::Img_random_pos);
            }
            break;
        }
        case AnimalKind::Vase: {
            auto hideParts = [&s] {
                for (int i = 1; i <= 3; ++i)
                    if (s.vaseParts[i]) s.vaseParts[i]->setOpacity(0);
            };
            if (animOff && alphaOff && !hintOff) {
                hideParts();
                s.introCutFlag = 1;
                detail::cancelIntroSteps(s, true);
                s.first_time_color_letter_show();
            } else if (alphaOff && hintOff && !animOff) {
                detail::cancelIntroSteps(s, false);
                stopAnimalSound();
                s.introCutFlag = 1;
                if (policy.partsRewardOnce) {
                    s.scheduleOnce(&S::Img_random_pos, 3.2);
                } else {
                    for (int i = 1; i <= 3; ++i)
                        if (s.vaseParts[i])
                            s.vaseParts[i]->runAction(
                                Sequence::create({DelayTime::create(3.2), detail::rewardCall(s)}));
                }
            } else if (animOff && hintOff && !alphaOff) {
                s.introCutFlag = 1;
                detail::cancelIntroSteps(s, true);
                stopAnimalSound();
                hideParts();
                s.scheduleOnce(&S::create_hint, 0.1);
                s.letter_show();
            } else if (animOff && !alphaOff && !hintOff) {
                s.unschedule(&S::create_hint);
                dropPendingLetterShow();
                s.introCutFlag = 1;
                stopAnimalSound();
                log("nt so animation of vas");
                hideParts();
                s.scheduleOnce(&S::sound_flag_method, 0.1);
                // Without the drop, letter_show keeps the set-up's pending first schedule.
                s.scheduleOnce(&S::letter_show, 0.01);
                s.scheduleOnce(&S::create_hint, 0.01);
            }
            break;
        }
        case AnimalKind::Xylophone: {
            auto hideParts = [&s](bool stop) {
                for (int i = 1; i <= 6; ++i) {
                    if (!s.xyloParts[i]) continue;
                    if (stop) s.xyloParts[i]->stopAllActions();
                    s.xyloParts[i]->setOpacity(0);
                }
            };
            if (animOff && alphaOff && !hintOff) {
                hideParts(true);
                s.introCutFlag = 1;
                detail::cancelIntroSteps(s, true);
                s.first_time_color_letter_show();
            } else if (animOff && !alphaOff && !hintOff) {
                // Everything scheduled so far goes; what the set-up schedules after this stays.
                s.unscheduleAllSelectors();
                s.unschedule(&S::create_hint);
                s.introCutFlag = 1;
                stopAnimalSound();
                log("nt so animation single");
                hideParts(false);
                s.scheduleOnce(&S::sound_flag_method, 0.1);
                s.scheduleOnce(&S::letter_show, 0.01);
                s.scheduleOnce(&S::create_hint, 0.01);
                s.schedule(&S::move_animation);
            } else if (alphaOff && hintOff && !animOff) {
                detail::cancelIntroSteps(s, false);
                stopAnimalSound();
                s.introCutFlag = 1;
                s.scheduleOnce(&S::Img_random_pos, 3.2);
            } else if (animOff && hintOff && !alphaOff) {
                s.introCutFlag = 1;
                detail::cancelIntroSteps(s, true);
                hideParts(false);
                stopAnimalSound();
                s.letter_show();
                s.scheduleOnce(&S::create_hint, 0.1);
            }
            break;
        }
    }
}

}  // namespace tracing::letters
