// The letter-animal runs both letter scenes play: the skeleton, big-toy and parts runs at scene
// start and on a replay in the tap phase, the xylophone pulses, and the intro cut that decides
// once per scene, from the three sub-activity switches, which presentation steps still run.
// The scene is a LetterAnimalScene (letter_concepts.h).
#pragma once

#include <type_traits>
#include <vector>

#include "app/design_space.h"
#include "app/scene_frame.h"
#include "effects/action_effects.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/skeleton.h"
#include "tracing/letters/letter_animals.h"
#include "tracing/letters/letter_concepts.h"

namespace tracing::letters {

// The three sub-activity switches of a scene; true: that sub-activity is off.
struct Switches {
    bool alphaOff = false;
    bool hintOff = false;
    bool animOff = false;
};

// The pending presentation steps of the intro dropped: the hint, the letter's voice (when
// `voiceOver`), the black letter and the first colour letter.
template <class S>
void cancelIntroSteps(S& s, bool voiceOver) {
    s.unschedule(&S::create_hint);
    if (voiceOver) s.unschedule(&S::voice_over);
    s.unschedule(&S::letter_show);
    s.unschedule(&S::first_time_color_letter_show);
}

namespace detail {

template <class S>
engine::FiniteActionPtr rewardCall(S& s) {
    return engine::CallFunc::create([&s] { s.Img_random_pos(); });
}

}  // namespace detail

// Animation_create: the skeleton letters.
template <LetterAnimalScene S>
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
template <LetterAnimalScene S>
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
template <LetterAnimalScene S>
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
template <LetterAnimalScene S>
void xylophonePulses(S& s) {
    static constexpr float kDelays[5] = {0, 0.5f, 0.8f, 1.4f, 2.1f};
    for (int i = 2; i <= 6; ++i)
        if (s.xyloParts[i]) CCActionEffects::CCEntryAction(s.xyloParts[i], 0.5f, kDelays[i - 2], GrowPulse);
}

// Where the intro cut leads; the switches give at most one way.
enum class IntroCut {
    None,                 // the presentation runs as the set-up scheduled it
    ToTracing,            // no animal, no letter: guided tracing at once
    DemoWithoutAnimal,    // no animal: the black letter and the demonstration at once
    ToReward,             // no letter, no demonstration: the reward step after the animal
    LetterWithoutAnimal,  // vase and xylophone without animal and demonstration: the black letter
};

// A skeleton or big toy without its animal gets the demonstration even with the hint off.
constexpr IntroCut introCutOf(AnimalKind kind, Switches sw) {
    const bool parts = kind == AnimalKind::Vase || kind == AnimalKind::Xylophone;
    if (sw.animOff && sw.alphaOff && !sw.hintOff) return IntroCut::ToTracing;
    if (sw.animOff && !sw.alphaOff && sw.hintOff && parts) return IntroCut::LetterWithoutAnimal;
    if (sw.animOff && !sw.alphaOff) return IntroCut::DemoWithoutAnimal;
    if (sw.alphaOff && sw.hintOff && !sw.animOff) return IntroCut::ToReward;
    return IntroCut::None;
}

namespace detail {

// What carries the reward call of the cut to the reward step.
enum class RewardBy {
    Carrier,   // an action on the animal (on the scene when there is none)
    EachPart,  // an action on every vase part, or one timer when the scene rewards once
    Timer,     // a timer of the scene
};

// Where the cut's outcomes differ by kind of animal.
struct CutRow {
    // The skeleton: taking it away stops every effect first, then its actions, and parks it.
    bool parksAnimal;
    // The vase and the xylophone: the cut hides their parts, not an animal node, and going
    // straight to tracing leaves the animal sound alone.
    bool parts;
    // Going straight to tracing also stops what the parts run (the xylophone's do).
    bool tracingStopsParts;
    // The early demonstration's log line.
    const char* demoLog;
    // The xylophone's early demonstration drops every timer scheduled so far and starts the
    // eraser's step again after.
    bool demoRestartsTimers;
    double rewardAfter;
    RewardBy rewardBy;
};

inline constexpr CutRow kCutRows[] = {
    /* Skeleton  */ {true, false, false, "nt so animation", false, 3.0, RewardBy::Carrier},
    /* BigToy    */ {false, false, false, "nt so animation", false, 3.2, RewardBy::Carrier},
    /* Vase      */ {false, true, false, "nt so animation of vas", false, 3.2, RewardBy::EachPart},
    /* Xylophone */ {false, true, true, "nt so animation single", true, 3.2, RewardBy::Timer},
};

static_assert(int(AnimalKind::Skeleton) == 0 && int(AnimalKind::BigToy) == 1 && int(AnimalKind::Vase) == 2 &&
                  int(AnimalKind::Xylophone) == 3,
              "the cut's rows are in the order of the animal kinds");

constexpr const CutRow& cutRow(AnimalKind kind) {
    return kCutRows[static_cast<int>(kind)];
}

// The vase's or the xylophone's parts out of sight, their actions stopped first when `stop`.
template <class S>
void hideParts(S& s, AnimalKind kind, bool stop) {
    auto hide = [stop](engine::Sprite* part) {
        if (!part) return;
        if (stop) part->stopAllActions();
        part->setOpacity(0);
    };
    if (kind == AnimalKind::Vase)
        for (int i = 1; i <= 3; ++i) hide(s.vaseParts[i]);
    else
        for (int i = 1; i <= 6; ++i) hide(s.xyloParts[i]);
}

// The animal's actions stopped; the skeleton also silences every effect first and is parked.
inline void stopAnimal(const CutRow& row, engine::Node* animal) {
    if (row.parksAnimal) engine::audio().stopAllEffects();
    if (!animal) return;
    animal->stopAllActions();
    if (row.parksAnimal) ::park(animal);
}

template <class S>
void stopAnimalSound(S& s) {
    engine::audio().stopEffect(s.lastEffectId);
}

// `step` after `delay`, as an action on `carrier`.
template <class S>
void later(S& s, engine::Node* carrier, double delay, std::type_identity_t<void (S::*)(float)> step) {
    using namespace engine;
    carrier->runAction(
        Sequence::create({DelayTime::create(delay), CallFunc::create([&s, step] { (s.*step)(0); })}));
}

template <class S>
void cutToTracing(S& s, const CutRow& row, AnimalKind kind, engine::Node* animal) {
    if (row.parts)
        hideParts(s, kind, row.tracingStopsParts);
    else
        stopAnimal(row, animal);
    s.introCutFlag = 1;
    cancelIntroSteps(s, true);
    if (!row.parts) {
        if (animal) animal->setOpacity(0);
        stopAnimalSound(s);
    }
    s.first_time_color_letter_show();
}

template <class S>
void cutToDemoWithoutAnimal(S& s, const CutRow& row, AnimalKind kind, engine::Node* animal,
                            engine::Node* carrier) {
    if (row.parksAnimal) stopAnimal(row, animal);
    // Everything scheduled so far goes; what the set-up schedules after this stays.
    if (row.demoRestartsTimers) s.unscheduleAllSelectors();
    s.unschedule(&S::create_hint);
    // The black letter now, not again when the set-up's turn comes.
    if (S::animalPolicy().earlyDemoDropsLetterShow) s.unschedule(&S::letter_show);
    s.introCutFlag = 1;
    stopAnimalSound(s);
    if (row.parts)
        hideParts(s, kind, false);
    else if (animal)
        animal->setOpacity(0);
    engine::log("%s", row.demoLog);
    s.scheduleOnce(&S::sound_flag_method, 0.1);
    if (row.parts) {
        // Without the drop, letter_show keeps the set-up's pending first schedule.
        s.scheduleOnce(&S::letter_show, 0.01);
        s.scheduleOnce(&S::create_hint, 0.01);
    } else {
        later(s, carrier, 0.001, &S::letter_show);
        later(s, carrier, 0.002, &S::create_hint);
    }
    if (row.demoRestartsTimers) s.schedule(&S::move_animation);
}

template <class S>
void cutToReward(S& s, const CutRow& row, engine::Node* carrier) {
    using namespace engine;
    cancelIntroSteps(s, false);
    stopAnimalSound(s);
    s.introCutFlag = 1;
    RewardBy by = row.rewardBy;
    if (by == RewardBy::EachPart && S::animalPolicy().partsRewardOnce) by = RewardBy::Timer;
    switch (by) {
        case RewardBy::Carrier:
            later(s, carrier, row.rewardAfter, &S::Img_random_pos);
            break;
        case RewardBy::EachPart:
            for (int i = 1; i <= 3; ++i)
                if (s.vaseParts[i])
                    s.vaseParts[i]->runAction(
                        Sequence::create({DelayTime::create(row.rewardAfter), rewardCall(s)}));
            break;
        case RewardBy::Timer:
            s.scheduleOnce(&S::Img_random_pos, row.rewardAfter);
            break;
    }
}

template <class S>
void cutToLetterWithoutAnimal(S& s, AnimalKind kind) {
    s.introCutFlag = 1;
    cancelIntroSteps(s, true);
    stopAnimalSound(s);
    hideParts(s, kind, false);
    s.letter_show();
    s.scheduleOnce(&S::create_hint, 0.1);
}

}  // namespace detail

// The tail of every animal run: at most once per scene, the switches decide which of the
// presentation steps the set-up scheduled still run.
template <LetterAnimalScene S>
void introCut(S& s, Switches sw) {
    if (s.introCutFlag) return;
    const AnimalKind kind = letterAnimal(s.character()).kind;
    const detail::CutRow& row = detail::cutRow(kind);
    engine::Node* animal = s.letterAnimalNode();
    // The steps that an absent animal would carry run on the scene itself.
    engine::Node* carrier = animal ? animal : static_cast<engine::Node*>(&s);
    switch (introCutOf(kind, sw)) {
        case IntroCut::ToTracing:
            detail::cutToTracing(s, row, kind, animal);
            break;
        case IntroCut::DemoWithoutAnimal:
            detail::cutToDemoWithoutAnimal(s, row, kind, animal, carrier);
            break;
        case IntroCut::ToReward:
            detail::cutToReward(s, row, carrier);
            break;
        case IntroCut::LetterWithoutAnimal:
            detail::cutToLetterWithoutAnimal(s, kind);
            break;
        case IntroCut::None:
            break;
    }
}

}  // namespace tracing::letters
