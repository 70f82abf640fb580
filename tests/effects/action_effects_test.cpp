/*
 * Plays the canned node animations frame by frame and measures where they start, how far they
 * swing and where they end. One table describes the effects for a node at a fixed place; a second
 * builds a sprite, a menu item or a menu and plays an effect through that type's own overload, and
 * the main test runs every pair of the two. Further tests cover the short call forms, values past
 * the last effect, an effect that interrupts a move, and the jelly animations.
 */
#include "effects/action_effects.h"

#include <functional>
#include <limits>

#include "engine/action.h"
#include "engine/menu.h"
#include "tests/effects/effects_fixture.h"

namespace {

using namespace engine;
using CannedAnimation = EffectsFixture;

enum class Watch { None, X, Y, ScaleX, ScaleY };
enum class Extreme { Min, Max };

// Positions follow from the node at (512, 300) and one screen's width or height: from the top 300
// + 768 = 1068, from the left 512 - 1024 = -512.
struct EffectCase {
    ActionEffects effect;
    float duration, delay;
    Vec2 immediate;  // where the node is right after the call
    Vec2 end;
    float endScaleX, endScaleY;
    // Not simply delay plus duration: a pulse takes 0.5 + 2 x 0.2 = 0.9, ShakeInPlace is given 5
    // seconds but is over 0.48 after the delay, and JellyWobble skips the delay and lasts five
    // times its 0.1.
    double total;  // seconds until it is over
    Watch watch;   // the value whose extreme tells overshoot or not
    Extreme extreme;
    float bound;  // Min: the lowest value seen must be below (or, for `atLeast`, not below) this
    // Set for EntryFromRight alone, whose lowest x must not fall below 511.99; the other entries
    // must pass their target by more than 1.
    bool atLeast;
};

// A node at (512, 300), scale 1; screen 1024 x 768.
const EffectCase kCases[] = {
    // Entries overshoot the place they return to, except from the right, which bounces short of it.
    {EntryFromTop, 1.0f, 0.5f, {512, 1068}, {512, 300}, 1, 1, 1.5, Watch::Y, Extreme::Min, 299, false},
    {EntryFromBottom, 1.0f, 0.5f, {512, -468}, {512, 300}, 1, 1, 1.5, Watch::Y, Extreme::Max, 301, false},
    {EntryFromLeft, 1.0f, 0.5f, {-512, 300}, {512, 300}, 1, 1, 1.5, Watch::X, Extreme::Max, 513, false},
    {EntryFromRight, 1.0f, 0.5f, {1536, 300}, {512, 300}, 1, 1, 1.5, Watch::X, Extreme::Min, 511.99f, true},
    // Exits first pull back, then leave one screen away.
    {ExitToTop, 1.0f, 0.5f, {512, 300}, {512, 1068}, 1, 1, 1.5, Watch::Y, Extreme::Min, 299, false},
    {ExitToBottom, 1.0f, 0.5f, {512, 300}, {512, -468}, 1, 1, 1.5, Watch::Y, Extreme::Max, 301, false},
    {ExitToLeft, 1.0f, 0.5f, {512, 300}, {-512, 300}, 1, 1, 1.5, Watch::X, Extreme::Max, 513, false},
    {ExitToRight, 1.0f, 0.5f, {512, 300}, {1536, 300}, 1, 1, 1.5, Watch::X, Extreme::Min, 511, false},
    // Emphasis: the extreme is the value reached mid-way.
    {ShrinkPulse, 0.2f, 0.5f, {512, 300}, {512, 300}, 1, 1, 0.9, Watch::ScaleX, Extreme::Min, 0.801f, false},
    {GrowPulse, 0.2f, 0.5f, {512, 300}, {512, 300}, 1, 1, 0.9, Watch::ScaleX, Extreme::Max, 1.099f, false},
    {FlipHorizontal,
     0.2f,
     0.5f,
     {512, 300},
     {512, 300},
     1,
     1,
     0.9,
     Watch::ScaleX,
     Extreme::Min,
     -0.999f,
     false},
    {FlipVertical,
     0.2f,
     0.5f,
     {512, 300},
     {512, 300},
     1,
     1,
     0.9,
     Watch::ScaleY,
     Extreme::Min,
     -0.999f,
     false},
    {JumpInPlace, 0.5f, 0.5f, {512, 300}, {512, 300}, 1, 1, 1.0, Watch::Y, Extreme::Max, 339, false},
    {ShakeInPlace, 5.0f, 0.5f, {512, 300}, {512, 300}, 1, 1, 0.98, Watch::X, Extreme::Max, 514.99f, false},
    // No delay: the wobble starts at once whatever delay is passed.
    {JellyWobble, 0.1f, 0.5f, {512, 300}, {512, 300}, 1, 1, 0.5, Watch::ScaleX, Extreme::Max, 1.199f, false},
};

float watched(const Node* n, Watch w) {
    switch (w) {
        case Watch::X:
            return n->positionX();
        case Watch::Y:
            return n->positionY();
        case Watch::ScaleX:
            return n->scaleX();
        case Watch::ScaleY:
            return n->scaleY();
        default:
            return 0;
    }
}

struct NodeKind {
    const char* name;
    // The layer owns the node once it is added, which keeps the plain pointer valid after the
    // local owner is gone.
    std::function<Node*(Layer*)> make;
    // Casts back to the type that make built, since the static type picks the overload; the two
    // functions of a row must agree.
    std::function<void(Node*, const EffectCase&)> run;
};

const NodeKind kKinds[] = {
    {"sprite",
     [](Layer* l) {
         auto s = Sprite::create("effects_probe.png");
         l->addChild(s);
         return static_cast<Node*>(s.get());
     },
     [](Node* n, const EffectCase& c) {
         CCActionEffects::CCEntryAction(static_cast<Sprite*>(n), c.duration, c.delay, c.effect);
     }},
    {"menu item",
     [](Layer* l) {
         auto item = MenuItemImage::create("effects_probe.png", "effects_probe.png", nullptr);
         auto menu = Menu::create({item});
         menu->setPosition(0, 0);
         l->addChild(menu);
         return static_cast<Node*>(item.get());
     },
     [](Node* n, const EffectCase& c) {
         CCActionEffects::CCEntryAction(static_cast<MenuItem*>(n), c.duration, c.delay, c.effect);
     }},
    {"menu",
     [](Layer* l) {
         auto menu = Menu::create();
         l->addChild(menu);
         return static_cast<Node*>(menu.get());
     },
     [](Node* n, const EffectCase& c) {
         CCActionEffects::CCEntryAction(static_cast<Menu*>(n), c.duration, c.delay, c.effect);
     }},
};

TEST_F(CannedAnimation, EveryEffectOnEveryNodeKindStartsEndsAndOvershootsAsTabled) {
    for (const NodeKind& kind : kKinds) {
        for (const EffectCase& c : kCases) {
            SCOPED_TRACE(std::string(kind.name) + " effect " + std::to_string(c.effect));
            Node* n = kind.make(layer.get());
            n->setPosition(512, 300);
            kind.run(n, c);
            // Checked before a frame is stepped: an entry moves the node to its start within the
            // call, so it does not show at its target during the delay.
            EXPECT_FLOAT_EQ(n->positionX(), c.immediate.x);
            EXPECT_FLOAT_EQ(n->positionY(), c.immediate.y);

            // With these opposite extremes the first frame replaces both. numeric_limits::min()
            // would not do for the highest, being the smallest positive float, while x can be
            // negative.
            float lowest = std::numeric_limits<float>::max(), highest = -lowest;
            const bool waits = c.effect != JellyWobble;
            // Three frames beyond the end, so 1.5 s gives 93, and rounding cannot leave an action
            // running.
            int frames = static_cast<int>(std::lround(c.total * 60)) + 3;
            for (int f = 1; f <= frames; ++f) {
                stepFrames(1);
                if (f == 2 && !waits) {
                    EXPECT_NE(n->scaleX(), 1.0f);  // no delay: moving from the second frame
                }
                // A delay of 0.5 s is 30 frames; the node is checked to rest during frames 1 to
                // 28, which leaves a margin before the start.
                if (waits && f < std::lround(c.delay * 60) - 1) {
                    EXPECT_FLOAT_EQ(n->positionX(), c.immediate.x) << f;
                    EXPECT_FLOAT_EQ(n->positionY(), c.immediate.y) << f;
                    EXPECT_FLOAT_EQ(n->scaleX(), 1) << f;
                    EXPECT_FLOAT_EQ(n->scaleY(), 1) << f;
                }
                float v = watched(n, c.watch);
                lowest = std::min(lowest, v);
                highest = std::max(highest, v);
            }
            EXPECT_NEAR(n->positionX(), c.end.x, 0.01);
            EXPECT_NEAR(n->positionY(), c.end.y, 0.01);
            EXPECT_NEAR(n->scaleX(), c.endScaleX, 1e-4);
            EXPECT_NEAR(n->scaleY(), c.endScaleY, 1e-4);
            EXPECT_EQ(n->numberOfRunningActions(), 0u);
            if (c.extreme == Extreme::Min) {
                if (c.atLeast)
                    EXPECT_GE(lowest, c.bound);
                else
                    EXPECT_LT(lowest, c.bound);
            } else {
                EXPECT_GT(highest, c.bound);
            }
            // Drops the node, so n must not be used past here; the next case builds a new one.
            n->removeFromParent();
        }
    }
}

TEST_F(CannedAnimation, ShortFormsUseNoDelayAndValuesPast14DoNothing) {
    auto sprite = addSprite({512, 300});
    CCActionEffects::CCEntryAction(sprite.get(), 0.5f, EntryFromTop);
    EXPECT_FLOAT_EQ(sprite->positionY(), 1068);
    stepFrames(1);
    EXPECT_FLOAT_EQ(sprite->positionY(), 1068);  // its first frame shows the start
    stepFrames(1);
    EXPECT_LT(sprite->positionY(), 1068);
    stepSeconds(0.55);
    EXPECT_NEAR(sprite->positionY(), 300, 0.01);

    // Zero duration: in place in the first frame.
    CCActionEffects::CCEntryAction(sprite.get(), ExitToLeft);
    stepFrames(2);
    EXPECT_NEAR(sprite->positionX(), -512, 0.01);

    // 15 is the first value past the last effect, 14: the call leaves both position and actions
    // alone.
    for (int value : {15, 16, 200}) {
        sprite->setPosition(100, 100);
        CCActionEffects::CCEntryAction(sprite.get(), 1.0f, 0.0f, static_cast<ActionEffects>(value));
        EXPECT_EQ(sprite->numberOfRunningActions(), 0u) << value;
        EXPECT_EQ(sprite->position(), Vec2(100, 100)) << value;
    }
}

TEST_F(CannedAnimation, ShakeStopsAMoveAndShakesAboutWhereItStopped) {
    auto sprite = addSprite({100, 100});
    sprite->runAction(MoveBy::create(1.0, Vec2(200, 0)));
    stepSeconds(0.5);
    const Vec2 stoppedAt = sprite->position();
    // The move has to be well under way, near half of its 200, or stopping it would prove nothing.
    ASSERT_GT(stoppedAt.x, 150);
    CCActionEffects::CCEntryAction(sprite.get(), 1.0f, ShakeInPlace);
    // One action and not two: the move was stopped, not joined. The node must then settle where it
    // was caught, not at 300, where the move would have ended.
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
    stepFrames(2);
    EXPECT_NE(sprite->position(), stoppedAt);
    EXPECT_LE(sprite->position().distance(stoppedAt), 6.0f);
    stepSeconds(0.5);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    EXPECT_NEAR(sprite->positionX(), stoppedAt.x, 0.01);
    EXPECT_NEAR(sprite->positionY(), stoppedAt.y, 0.01);
}

TEST_F(CannedAnimation, JellyEffectsEndAtTheirScales) {
    auto bouncing = addSprite({300, 200});
    MyEffect::BouncingJelly(bouncing.get(), 0.1f, 0.2f);
    float highest = 0;
    stepSeconds(0.15);
    // 0.15 s is past the first time given, 0.1, but short of the second, 0.2, which is the wait.
    EXPECT_FLOAT_EQ(bouncing->scaleX(), 1);  // still waiting
    for (int f = 0; f < 30; ++f) {
        stepFrames(1);
        highest = std::max(highest, bouncing->positionY());
    }
    // The peak is 225, but a frame need not land on it, so the limit is lower.
    EXPECT_GT(highest, 220);  // the hop, 25 high
    EXPECT_NEAR(bouncing->scaleX(), 0.8, 1e-4);
    EXPECT_NEAR(bouncing->scaleY(), 0.8, 1e-4);
    EXPECT_NEAR(bouncing->positionY(), 200, 0.01);

    auto shaking = addSprite({300, 200});
    // Starting at 0.5 shows that the peak of 1.2 and the end of 1 are fixed scales; multiplied by
    // the start they would be 0.6 and 0.5.
    shaking->setScale(0.5f);
    MyEffect::ShakingJelly(shaking.get(), 0.1f, 0.1f);
    float widest = 0;
    for (int f = 0; f < 33; ++f) {
        stepFrames(1);
        widest = std::max(widest, shaking->scaleX());
    }
    EXPECT_NEAR(widest, 1.2, 0.01);
    EXPECT_NEAR(shaking->scaleX(), 1, 1e-4);
    EXPECT_NEAR(shaking->scaleY(), 1, 1e-4);
}

}  // namespace
