/*
 * Starts the motions of a big toy, vase or xylophone at its reward target, tagging the endless
 * ones so a later reward step can stop them.
 */
#include "tracing/letters/reward_steps.h"

using namespace engine;

namespace tracing::letters {

void runBigToyIdle(Sprite* toy, BigToyIdle idle) {
    ActionPtr run;
    if (idle == BigToyIdle::Rock) {
        run = RepeatForever::create(Sequence::create({RotateTo::create(0.2, 5), RotateTo::create(0.2, -5),
                                                      RotateTo::create(0.2, 0), DelayTime::create(3.0)}));
    } else {
        // Starting at the rest scale keeps the first pulse equal to the later ones, each 2.4 s
        // long.
        toy->setScale(0.8f * POSX(), 0.8f * POSY());
        run = RepeatForever::create(
            Sequence::create({ScaleTo::create(0.2, 0.85f * POSX(), 0.85f * POSY()),
                              ScaleTo::create(0.2, 0.8f * POSX(), 0.8f * POSY()), DelayTime::create(2.0)}));
    }
    // No earlier idle is stopped here; arriveAtTarget does that before calling.
    run->setTag(kAnimalIdleTag);
    toy->runAction(run);
}

void showVaseParts(const std::array<Sprite*, 4>& parts) {
    for (int i = 1; i <= 3; ++i) {
        if (!parts[i]) continue;
        parts[i]->runAction(Sequence::create({DelayTime::create(1.5), FadeTo::create(0, 255)}));
        // Part 1 only fades in; parts 2 and 3 drop their old sway first, so repeated rewards don't
        // stack them.
        if (i < 2) continue;
        parts[i]->stopActionByTag(kAnimalIdleTag);
        ActionPtr sway =
            RepeatForever::create(Sequence::create({RotateTo::create(2.0, -5), RotateTo::create(2.0, 3)}));
        sway->setTag(kAnimalIdleTag);
        parts[i]->runAction(sway);
    }
}

void showXylophoneParts(const std::array<Sprite*, 7>& parts) {
    for (int i = 1; i <= 6; ++i)
        if (parts[i]) parts[i]->runAction(Sequence::create({DelayTime::create(1.5), FadeTo::create(0, 255)}));
}

}  // namespace tracing::letters
