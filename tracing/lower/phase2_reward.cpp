// The reward step of the lower-case scene and what follows it: the word banner, the centre
// burst once per scene, the traced letter and its aids cleared away, the again buttons flying in
// from a random side, the letter animal at its target, and the show-again and trace-again
// replays.
#include "app/design_space.h"
#include "app/globals.h"
#include "app/scene_frame.h"
#include "effects/action_effects.h"
#include "effects/particle_setup.h"
#include "effects/sound_action.h"
#include "engine/action.h"
#include "engine/platform.h"
#include "engine/skeleton.h"
#include "screens/setting_panel.h"
#include "tracing/letters/letter_animals.h"
#include "tracing/lower/phase2.h"

using namespace engine;
using tracing::AnimalKind;
using tracing::letterAnimal;

namespace {

// Entry delays of the trace-again and show-again buttons by side.
constexpr float kEntryDelays[2][2] = {{1.0f, 1.0f}, {1.2f, 1.0f}};

}  // namespace

void Phase2::Img_random_pos(float) {
    const tracing::LetterAnimal& a = letterAnimal(letter_);

    if (p2_setting) p2_setting->ShowSettingPanel();
    wordBanner->runAction(EaseElasticIn::create(MoveTo::create(0.5, design({517, 677})), 0.3f));

    if (!rewardBurstFlag) {
        rewardBurstFlag = 1;
        if (phase2_Particle) phase2_Particle->ResetParticle(true, design({512, 384}), 0.9f);
    }

    showAgainFlag = 0;
    traceAgainFlag = 0;
    tapPhaseFlag = 1;
    progressIndex = 0;

    colourLetters[letter_]->runAction(FadeTo::create(0, 0));
    switch (a.kind) {
        case AnimalKind::BigToy:
            if (bigToy) {
                park(bigToy);
                bigToy->setOpacity(255);
            }
            break;
        case AnimalKind::Vase:
        case AnimalKind::Xylophone:
            park(partsLayer);
            break;
        case AnimalKind::Skeleton:
            if (animalSkeleton) {
                park(animalSkeleton);
                animalSkeleton->setOpacity(255);
            }
            break;
    }
    park(eraserBrush);
    blackLetters[letter_]->runAction(FadeTo::create(0, 0));
    dragging = 0;
    for (int i = 1; i <= 4; ++i) clearStrokeTexture(i);
    park(greyLetters[letter_]);
    for (int i = 1; i < toyCount; ++i) park(toys[i]);

    entrySide = 1 + static_cast<int>(Random::instance().next() & 1);
    const tracing::RewardSpots& spots = tracing::rewardSpots(entrySide);
    rewardPoints[0] = design(spots.traceAgain);
    rewardPoints[1] = design(spots.showAgain);
    const Vec2 target = design(a.targets[entrySide - 1]);
    if (a.kind == AnimalKind::Vase || a.kind == AnimalKind::Xylophone)
        partsLayer->setPosition(target);
    else
        rewardPoints[2] = target;

    Sprite* traceAgain = traceAgainButtons[letter_];
    Sprite* showAgain = showAgainButtons[letter_];
    traceAgain->stopAllActions();
    showAgain->stopAllActions();
    traceAgain->setPosition(rewardPoints[0]);
    showAgain->setPosition(rewardPoints[1]);
    const float* delays = kEntryDelays[entrySide - 1];
    CCActionEffects::CCEntryAction(traceAgain, 1.0f, delays[0], spots.traceAgainEntry);
    CCActionEffects::CCEntryAction(showAgain, 1.0f, delays[1], spots.showAgainEntry);

    const char* kEntrySound = "character & alphabet entry.mp3";
    runAction(
        Sequence::create({DelayTime::create(spots.entrySoundsAfter), CCSoundAction::create(kEntrySound, 0.3f),
                          DelayTime::create(0.2), CCSoundAction::create(kEntrySound, 0.3f),
                          DelayTime::create(0.2), CCSoundAction::create(kEntrySound, 0.3f)}));

    scheduleOnce(&Phase2::animation_call_after_rend, 0.5);
    setTouchEnabled(false);

    // The squash starts from the design scale: a reward step after a replay may find a button
    // mid-squash, and squashing from there would shrink it with every replay.
    auto squash = [](Sprite* button, double rest) {
        const float sx = POSX(), sy = POSY();
        button->setScale(sx, sy);
        button->runAction(RepeatForever::create(
            Sequence::create({DelayTime::create(rest), ScaleTo::create(0.5, sx - 0.3f, sy - 0.5f),
                              ScaleTo::create(0.5, sx, sy)})));
    };
    squash(traceAgain, 5.0);
    squash(showAgain, 6.5);
}

void Phase2::animation_call_after_rend(float) {
    const tracing::LetterAnimal& a = letterAnimal(letter_);
    scheduleOnce(&Phase2::set_touch, 4.5);

    const Vec2 target = rewardPoints[2];
    switch (a.kind) {
        case AnimalKind::BigToy: {
            if (!bigToy) break;
            // A start motion still running would carry the toy off or fade it; the idle of an
            // earlier reward step would pile up beside the new one.
            bigToy->stopAllActions();
            bigToy->runAction(MoveTo::create(2.5, target));
            bigToy->setOpacity(255);
            ActionPtr idle;
            if (a.idle == tracing::BigToyIdle::Rock) {
                idle = RepeatForever::create(
                    Sequence::create({RotateTo::create(0.2, 5), RotateTo::create(0.2, -5),
                                      RotateTo::create(0.2, 0), DelayTime::create(3.0)}));
            } else {
                bigToy->setScale(0.8f * POSX(), 0.8f * POSY());
                idle = RepeatForever::create(Sequence::create(
                    {ScaleTo::create(0.2, 0.85f * POSX(), 0.85f * POSY()),
                     ScaleTo::create(0.2, 0.8f * POSX(), 0.8f * POSY()), DelayTime::create(2.0)}));
            }
            idle->setTag(tracing::kAnimalIdleTag);
            bigToy->runAction(idle);
            break;
        }
        case AnimalKind::Skeleton:
            if (!animalSkeleton) break;
            // A start or replay motion still running would carry it away from the reward screen.
            animalSkeleton->stopAllActions();
            animalSkeleton->setPosition(target);
            animalSkeleton->setOpacity(255);
            if (a.rewardScale) animalSkeleton->setScale(*a.rewardScale * POSX(), *a.rewardScale * POSY());
            break;
        case AnimalKind::Vase:
            for (int i = 1; i <= 3; ++i) {
                if (!vaseParts[i]) continue;
                vaseParts[i]->runAction(Sequence::create({DelayTime::create(1.5), FadeTo::create(0, 255)}));
                if (i < 2) continue;
                vaseParts[i]->stopActionByTag(tracing::kAnimalIdleTag);
                ActionPtr sway = RepeatForever::create(
                    Sequence::create({RotateTo::create(2.0, -5), RotateTo::create(2.0, 3)}));
                sway->setTag(tracing::kAnimalIdleTag);
                vaseParts[i]->runAction(sway);
            }
            break;
        case AnimalKind::Xylophone:
            for (int i = 1; i <= 6; ++i)
                if (xyloParts[i])
                    xyloParts[i]->runAction(
                        Sequence::create({DelayTime::create(1.5), FadeTo::create(0, 255)}));
            schedule(&Phase2::x_animation_method, 4.0);
            break;
    }
}

void Phase2::color_small_letter_touch(float) {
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
    scheduleOnce(&Phase2::set_touch, 2.0);
    park(letterAnimalNode());
    scheduleOnce(&Phase2::letter_show, 0.1);
    scheduleOnce(&Phase2::create_hint, 0.3);
}

void Phase2::grey_small_letter_touch(float) {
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
