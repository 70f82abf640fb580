// The letter animals of the upper-case scene: the start run when the scene opens and the replay
// run after a tap in the tap phase, for the skeletons, the big toys and the vase and xylophone
// parts. Every run ends in the intro cut.
#include "app/design_space.h"
#include "app/globals.h"
#include "app/scene_frame.h"
#include "effects/action_effects.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/skeleton.h"
#include "tracing/upper/letter_animals.h"
#include "tracing/upper/phase1.h"

using namespace engine;
using tracing::letterAnimal;
using tracing::StartMotion;

namespace {

FiniteActionPtr rewardCall(phase1* scene) {
    return CallFunc::create([scene] { scene->Img_random_pos(); });
}

}  // namespace

void phase1::Animation_create(float) {
    const tracing::LetterAnimal& a = letterAnimal(letter_);
    if (a.kind != tracing::AnimalKind::Skeleton) return;
    if (!tapPhaseFlag && !animalSkeleton) {
        auto skeleton = SkeletonAnimation::create(a.skeletonJson(), a.skeletonAtlas(), 1.0f);
        skeleton->setToSetupPose();
        skeleton->setTimeScale(1.0f);
        addChild(skeleton, 50);
        animalSkeleton = skeleton.get();
    }
    SkeletonAnimation* skeleton = animalSkeleton;
    if (!skeleton) return;
    skeleton->setScale(POSX(), POSY());

    if (a.motion.kind == StartMotion::MoveAfter)
        skeleton->runAction(Sequence::create(
            {DelayTime::create(a.motion.delay), MoveTo::create(a.motion.duration, design(a.motion.target))}));
    else
        skeleton->runAction(Sequence::create({DelayTime::create(a.motion.delay), FadeTo::create(0, 0)}));
    if (a.soundCut) scheduleOnce(&phase1::sound_flag_method, *a.soundCut);
    lastEffectId = audio().playEffect(tracing::animalSound(letter_), true);

    if (tapPhaseFlag) {
        skeleton->setOpacity(255);
        skeleton->runAction(Sequence::create({DelayTime::create(3.2), rewardCall(this)}));
    }

    intro_cut();

    const tracing::AnimationQueue& queue = tracing::animationQueue(a.queue);
    if (queue.current.name) {
        skeleton->setAnimation(queue.current.name, queue.current.loop);
        for (const tracing::QueueEntry& e : queue.queued) skeleton->addAnimation(e.name, e.loop, 0);
    }
    skeleton->setScale(a.scale * POSX(), a.scale * POSY());
    skeleton->setPosition(design(a.start));
}

void phase1::custom_animation_create(float) {
    const tracing::LetterAnimal& a = letterAnimal(letter_);
    if (a.kind != tracing::AnimalKind::BigToy) return;
    if (!tapPhaseFlag && !bigToy) {
        auto toy = Sprite::create(a.file);
        toy->setAnchorPoint(a.anchor);
        addChild(toy, 50);
        bigToy = toy.get();
    }
    Sprite* toy = bigToy;
    if (!toy) return;
    // An idle left by an earlier reward step would fight the motion for scale and rotation.
    toy->stopActionByTag(kAnimalIdleTag);
    toy->setRotation(0);
    toy->setScale(a.scale * POSX(), a.scale * POSY());
    toy->setPosition(design(a.start));

    const tracing::Motion& m = a.motion;
    FiniteActionPtr motion;
    switch (m.kind) {
        case StartMotion::MoveNow:
            motion = MoveTo::create(m.duration, design(m.target));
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
        lastEffectId = audio().playEffect(tracing::animalSound(letter_), true);
        scheduleOnce(&phase1::sound_flag_method, *a.soundCut);
    }

    if (tapPhaseFlag) toy->runAction(Sequence::create({DelayTime::create(3.2), rewardCall(this)}));

    intro_cut();
}

void phase1::notebook_method(float) {
    if (letter_ == 22) {
        for (int i = 1; i <= 3; ++i) {
            Sprite* part = vaseParts[i];
            if (!part) continue;
            part->setOpacity(255);
            std::vector<FiniteActionPtr> steps{DelayTime::create(2.8), FadeTo::create(0, 0)};
            if (tapPhaseFlag) steps.push_back(rewardCall(this));
            part->runAction(Sequence::create(steps));
        }
        for (int i = 2; i <= 3; ++i) {
            if (!vaseParts[i]) continue;
            vaseParts[i]->stopActionByTag(kAnimalIdleTag);
            vaseParts[i]->runAction(
                Repeat::create(Sequence::create({RotateTo::create(2.0, -5), RotateTo::create(2.0, 5)}), 2));
        }
        intro_cut();
    } else if (letter_ == 24) {
        for (int i = 1; i <= 6; ++i) {
            Sprite* part = xyloParts[i];
            if (!part) continue;
            part->setOpacity(255);
            part->stopAllActions();
            std::vector<FiniteActionPtr> steps{DelayTime::create(2.8), FadeTo::create(0, 0)};
            if (tapPhaseFlag) steps.push_back(rewardCall(this));
            part->runAction(Sequence::create(steps));
        }
        static constexpr float kPulses[5][2] = {
            {0.4f, 0}, {0.5f, 0.1f}, {0.6f, 0.2f}, {0.7f, 0.3f}, {0.8f, 0.4f}};
        for (int i = 2; i <= 6; ++i)
            CCActionEffects::CCEntryAction(xyloParts[i], kPulses[i - 2][0], kPulses[i - 2][1], GrowPulse);
        intro_cut();
    }
}

void phase1::x_animation_method(float) {
    static constexpr float kDelays[5] = {0, 0.5f, 0.8f, 1.4f, 2.1f};
    for (int i = 2; i <= 6; ++i)
        CCActionEffects::CCEntryAction(xyloParts[i], 0.5f, kDelays[i - 2], GrowPulse);
}
