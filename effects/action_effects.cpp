/*
 * Builds short action sequences for a node and starts them at once with runAction().
 * CCEntryAction() chooses the sequence by effect: entries place the node one screen away and bring
 * it back, exits carry it one screen out, and the rest play around its position or scale. The
 * position and the POSX(), POSY() and POSXY() factors are read when the call is made, so the
 * sequences hold fixed end values. A null node is ignored.
 */
#include "effects/action_effects.h"

#include "app/globals.h"
#include "app/scene_frame.h"
#include "engine/action.h"

using namespace engine;

namespace {

// The wait is the first step of the sequence itself, so stopping the node's actions also cancels
// an effect that has not begun to show.
Ptr<IntervalAction> afterDelay(float delay, Ptr<IntervalAction> a) {
    return Sequence::create({DelayTime::create(delay), std::move(a)});
}

Ptr<IntervalAction> afterDelay(float delay, Ptr<IntervalAction> a, Ptr<IntervalAction> b) {
    return Sequence::create({DelayTime::create(delay), std::move(a), std::move(b)});
}

}  // namespace

void CCActionEffects::CCEntryAction(Node* node, float duration, float delay, ActionEffects effect) {
    if (!node) return;
    const float W = My_ScreenSize.width, H = My_ScreenSize.height;
    const float px = POSX(), py = POSY(), s = POSXY();
    // A copy, taken before the entry cases move the node, since it is their end point. Starting an
    // entry while an earlier one is still moving the node makes the position of that moment the
    // new end point.
    const Vec2 at = node->position();
    const float x = at.x, y = at.y;

    switch (effect) {
        case EntryFromTop:
            // The node leaves before the delay begins, so it waits off its place. With H = 768 and
            // y = 100 it stands at 868, then travels back to 100.
            node->setPosition(x, y + H);
            node->runAction(afterDelay(delay, EaseBackOut::create(MoveTo::create(duration, at))));
            break;
        case EntryFromBottom:
            node->setPosition(x, y - H);
            node->runAction(afterDelay(delay, EaseBackOut::create(MoveTo::create(duration, at))));
            break;
        case EntryFromLeft:
            node->setPosition(x - W, y);
            node->runAction(afterDelay(delay, EaseBackOut::create(MoveTo::create(duration, at))));
            break;
        case EntryFromRight:
            node->setPosition(x + W, y);
            // This entry bounces at its end point, while the other three overshoot it and come
            // back.
            node->runAction(afterDelay(delay, EaseBounceOut::create(MoveTo::create(duration, at))));
            break;
        case ExitToTop:
            // EaseBackIn first draws back a little, then leaves. The node stays at the far
            // position; nothing here hides or removes it.
            node->runAction(afterDelay(delay, EaseBackIn::create(MoveTo::create(duration, Vec2(x, y + H)))));
            break;
        case ExitToBottom:
            node->runAction(afterDelay(delay, EaseBackIn::create(MoveTo::create(duration, Vec2(x, y - H)))));
            break;
        case ExitToLeft:
            node->runAction(afterDelay(delay, EaseBackIn::create(MoveTo::create(duration, Vec2(x - W, y)))));
            break;
        case ExitToRight:
            node->runAction(afterDelay(delay, EaseBackIn::create(MoveTo::create(duration, Vec2(x + W, y)))));
            break;
        case ShrinkPulse:
            // Each of the two steps lasts the full duration, so the pulse takes the delay plus
            // twice the duration. It ends at s on both axes, whatever the scale was before.
            node->runAction(
                afterDelay(delay, ScaleTo::create(duration, 0.8f * s), ScaleTo::create(duration, s)));
            break;
        case GrowPulse:
            node->runAction(
                afterDelay(delay, ScaleTo::create(duration, 1.1f * s), ScaleTo::create(duration, s)));
            break;
        case FlipHorizontal:
            // Going from px to -px passes through zero width, which looks like a turn; the second
            // step turns it back.
            node->runAction(
                afterDelay(delay, ScaleTo::create(duration, -px, py), ScaleTo::create(duration, px, py)));
            break;
        case FlipVertical:
            node->runAction(
                afterDelay(delay, ScaleTo::create(duration, px, -py), ScaleTo::create(duration, px, py)));
            break;
        case JumpInPlace:
            // With no displacement, only the arc remains: up 40 * py at half time and back to the
            // same spot.
            node->runAction(afterDelay(delay, JumpBy::create(duration, Vec2(0, 0), 40 * py, 1)));
            break;
        case ShakeInPlace: {
            // Shakes about where the node stands now; whatever it was doing stops first.
            node->stopAllActions();
            // Each pair is an offset from the starting position, not from the previous pair, and
            // the final {0, 0} puts the node back. Sixteen steps of 0.03 s last 0.48 s.
            static constexpr float kOffsets[16][2] = {{3, 3},  {0, -4}, {-5, 0}, {3, 3},  {3, 3}, {0, -5},
                                                      {-5, 0}, {3, 3},  {0, -4}, {-5, 0}, {3, 3}, {3, 3},
                                                      {0, -4}, {-5, 0}, {3, 3},  {0, 0}};
            std::vector<FiniteActionPtr> steps{DelayTime::create(delay)};
            for (const auto& d : kOffsets)
                steps.push_back(MoveTo::create(0.03, Vec2(x + d[0] * px, y + d[1] * py)));
            node->runAction(Sequence::create(std::move(steps)));
            break;
        }
        case JellyWobble:
            node->runAction(Sequence::create({
                ScaleTo::create(duration, 1.2f * s, s),
                ScaleTo::create(duration, s, 1.2f * s),
                ScaleTo::create(duration, 1.2f * s, s),
                ScaleTo::create(duration, s, 1.2f * s),
                ScaleTo::create(duration, s),
            }));
            break;
        default:
            break;
    }
}

// The four steps after the delay take t each, and the node keeps the reduced scale afterwards.
void MyEffect::BouncingJelly(Node* sprite, float t, float delay) {
    if (!sprite) return;
    const float px = POSX(), py = POSY();
    sprite->runAction(Sequence::create({
        DelayTime::create(delay),
        ScaleTo::create(t, 1.2f * px, 0.9f * py),
        ScaleTo::create(t, 0.85f * px, py),
        JumpBy::create(t, Vec2(0, 0), 25 * py, 1),
        ScaleTo::create(t, 0.8f * px, 0.8f * py),
    }));
}

// Every step scales from where the one before ended; five steps of t end at px, py.
void MyEffect::ShakingJelly(Node* sprite, float t, float /*t2*/) {
    if (!sprite) return;
    const float px = POSX(), py = POSY();
    sprite->runAction(Sequence::create({
        ScaleTo::create(t, 1.2f * px, 1.2f * py),
        ScaleTo::create(t, px, 1.2f * py),
        ScaleTo::create(t, 1.2f * px, py),
        ScaleTo::create(t, px, 1.2f * py),
        ScaleTo::create(t, px, py),
    }));
}
