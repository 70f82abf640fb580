/*
 * Checks timed and instant actions, the wrappers that combine them, and their clones and reverses,
 * by stepping them by hand and reading the node they change. An action is first bound to a node
 * with startWithTarget, then fed time through step, which turns it into a progress value for
 * update; stop ends it early. Most step sizes are binary fractions such as 0.125, so a boundary is
 * hit exactly and time left over after it can be checked by its effect. A recording step stands in
 * where the calls made by a wrapper matter more than the node. The last group runs actions through
 * the director's frame loop, whose first frame counts as time 0, unlike a first step by hand.
 */
#include "engine/action.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/sprite.h"
#include "engine/texture.h"

using namespace engine;

namespace {

// A float on purpose of the rounding tests: added up as a double, sixty of these are not exactly
// one second.
constexpr float kFrame = 1.0f / 60;

// Starts the action on the node and steps it by dt, frames times.
void runFor(Action& a, Node* node, float dt, int frames) {
    // Binds the action anew on each call and never stops it, so a caller can go on stepping the
    // same action afterwards.
    a.startWithTarget(node);
    for (int i = 0; i < frames; ++i) a.step(dt);
}

// An interval step that records what its owner does to it.
class Recorder : public IntervalAction {
  public:
    explicit Recorder(double d) : IntervalAction(d) {}
    void startWithTarget(Node* target) override {
        // The base class runs first, so the step is bound and counts as running as for a real
        // action; the counter only adds a record.
        IntervalAction::startWithTarget(target);
        ++starts;
    }
    void stop() override {
        // Counts the calls that reach the step, not the changes of state, so a wrapper that passes
        // on a second stop shows up as 2.
        IntervalAction::stop();
        ++stops;
    }
    // Keeps the progress it is given instead of touching the node: 0.25 for a quarter of the
    // duration, 1 at the end.
    void update(float t) override { updates.push_back(t); }
    // A copy takes the duration alone and starts with zero counts and no updates.
    ActionPtr clone() const override { return std::make_shared<Recorder>(duration_); }

    int starts = 0, stops = 0;
    std::vector<float> updates;
};

// The visible state of a node, taken by value so that it can be compared after the node has
// changed.
struct Snapshot {
    Vec2 pos;
    float sx, sy, rotation;
    int opacity;
    Color3B color;
    bool visible;
    // Compares member by member and floats exactly, so it suits two nodes that went through the
    // same arithmetic, not values that are merely close.
    bool operator==(const Snapshot&) const = default;
};

Snapshot snap(const Node& n) {
    return {n.position(), n.scaleX(), n.scaleY(), n.rotation(), n.opacity(), n.color(), n.isVisible()};
}

}  // namespace

// --- single interval actions: value half way and at the end ---

struct IntervalCase {
    // Names the row in the trace of a failed check.
    const char* name;
    std::function<Ptr<IntervalAction>()> make;
    // Runs before the action starts, since relative actions and "to" actions take their starting
    // value from the node at that moment.
    std::function<void(Node&)> setup;
    std::function<float(const Node&)> read;
    // What read returns after half the duration and after all of it.
    float mid, end;
};

TEST(ActionIntervalValues, HalfWayAndEnd) {
    auto x = [](const Node& n) { return n.positionX(); };
    auto y = [](const Node& n) { return n.positionY(); };
    auto at = [](float px, float py) { return [=](Node& n) { n.setPosition(px, py); }; };
    auto none = [](Node&) {};
    // The rows are worked out from the start value set up beside them. The one-hop jump starts at
    // y = 10 and is at its top half way, 10 + 40 = 50, then back at 10. With two hops the half-way
    // point is the landing between them, so y is just half of 50. FadeIn gives 128 from a start of
    // 40: it runs from 0 whatever the node had, and 127.5 is rounded up.
    const std::vector<IntervalCase> cases = {
        {"MoveBy x", [] { return MoveBy::create(1, Vec2(100, -50)); }, at(10, 10), x, 60, 110},
        {"MoveBy y", [] { return MoveBy::create(1, Vec2(100, -50)); }, at(10, 10), y, -15, -40},
        {"MoveTo x", [] { return MoveTo::create(1, Vec2(100, 200)); }, at(20, 0), x, 60, 100},
        {"MoveTo y", [] { return MoveTo::create(1, Vec2(100, 200)); }, at(20, 0), y, 100, 200},
        {"JumpBy hop", [] { return JumpBy::create(1, Vec2(100, 0), 40, 1); }, at(0, 10), y, 50, 10},
        {"JumpBy x", [] { return JumpBy::create(1, Vec2(100, 0), 40, 1); }, at(0, 10), x, 50, 100},
        {"JumpTo two hops", [] { return JumpTo::create(1, Vec2(200, 50), 10, 2); }, at(0, 0), y, 25, 50},
        {"ScaleTo", [] { return ScaleTo::create(1, 2); }, none, [](const Node& n) { return n.scaleX(); },
         1.5f, 2},
        {"ScaleTo y", [] { return ScaleTo::create(1, 3, -1); }, none,
         [](const Node& n) { return n.scaleY(); }, 0, -1},
        {"ScaleBy", [] { return ScaleBy::create(1, 3); }, [](Node& n) { n.setScale(2); },
         [](const Node& n) { return n.scaleY(); }, 4, 6},
        {"RotateTo", [] { return RotateTo::create(1, 90); }, none, [](const Node& n) { return n.rotation(); },
         45, 90},
        {"RotateBy", [] { return RotateBy::create(1, -30); }, [](Node& n) { n.setRotation(10); },
         [](const Node& n) { return n.rotation(); }, -5, -20},
        {"FadeIn", [] { return FadeIn::create(1); }, [](Node& n) { n.setOpacity(40); },
         [](const Node& n) { return float(n.opacity()); }, 128, 255},
        {"FadeOut", [] { return FadeOut::create(1); }, none, [](const Node& n) { return float(n.opacity()); },
         128, 0},
        {"FadeTo", [] { return FadeTo::create(1, 55); }, [](Node& n) { n.setOpacity(155); },
         [](const Node& n) { return float(n.opacity()); }, 105, 55},
        {"TintTo", [] { return TintTo::create(1, 0, 100, 255); }, none,
         [](const Node& n) { return float(n.color().r); }, 128, 0},
        {"TintBy", [] { return TintBy::create(1, -100, 0, 50); },
         [](Node& n) {
             // Red goes from 200 to 150 and then 100, which stays inside the range of a channel.
             n.setColor({200, 200, 200});
         },
         [](const Node& n) { return float(n.color().r); }, 150, 100},
        {"TintBy clamps", [] { return TintBy::create(1, -100, 0, 100); },
         [](Node& n) {
             // Blue would reach 200 + 100 = 300 and is held at 255; half way it is 250 and not yet
             // limited.
             n.setColor({200, 200, 200});
         },
         [](const Node& n) { return float(n.color().b); }, 250, 255},
        {"DelayTime", [] { return DelayTime::create(1); }, at(7, 8), x, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto node = Node::create();
        c.setup(*node);
        auto a = c.make();
        a->startWithTarget(node.get());
        // The rows all last 1 s, and 0.5f has no rounding error, so two of these steps end the
        // action exactly.
        a->step(0.5f);
        EXPECT_NEAR(c.read(*node), c.mid, 1e-4);
        EXPECT_FALSE(a->isDone());
        a->step(0.5f);
        EXPECT_NEAR(c.read(*node), c.end, 1e-4);
        EXPECT_TRUE(a->isDone());
    }
}

TEST(ActionIntervalValues, ZeroDurationEndsAtItsFirstStep) {
    auto node = Node::create();
    auto a = RotateTo::create(0, 45);
    a->startWithTarget(node.get());
    // Having no duration does not make an action done at its start; it needs one step to put its
    // end state on the node.
    EXPECT_FALSE(a->isDone());
    a->step(kFrame);
    EXPECT_FLOAT_EQ(node->rotation(), 45);
    EXPECT_TRUE(a->isDone());

    // Even a frame of no length counts as the step.
    auto b = ScaleTo::create(0, 3);
    b->startWithTarget(node.get());
    b->step(0);
    EXPECT_FLOAT_EQ(node->scale(), 3);
    EXPECT_TRUE(b->isDone());
}

TEST(ActionIntervalValues, BlinkTogglesAndRestoresVisibility) {
    auto node = Node::create();
    auto a = Blink::create(1, 2);
    a->startWithTarget(node.get());
    std::vector<bool> seen;
    // The samples fall at 0.125, 0.25 and so on up to 1. Those at 0.25 and 0.75 sit exactly on the
    // half of a blink and still count as hidden, 0.5 is already the start of the second blink, and
    // 1 shows the visibility the node had before.
    for (int i = 0; i < 8; ++i) {
        a->step(0.125f);
        seen.push_back(node->isVisible());
    }
    // Each blink of 0.5 s: hidden for its first half, shown for the second; visible at the end.
    EXPECT_EQ(seen, (std::vector<bool>{false, false, true, false, false, false, true, true}));

    node->setVisible(false);
    auto b = Blink::create(1, 3);
    b->startWithTarget(node.get());
    // Three blinks last a third of a second each, so 0.3 s is in the shown half of the first one.
    b->step(0.3f);
    EXPECT_TRUE(node->isVisible());
    // An early stop puts back the state found at the start, here hidden, even though the blink had
    // just shown the node.
    b->stop();
    EXPECT_FALSE(node->isVisible());
}

struct RotateCase {
    // The end is the raw angle left on the node, so a turn from 350 to 10 ends at 370 and not at
    // 10.
    float from, to, end;
};

TEST(ActionRotateTo, TurnsTheShortWayFromTheReducedAngle) {
    // The held angle first loses its whole turns, then a difference beyond 180 either way is moved
    // by 360, once. From 350 to 10 the difference is -340, which becomes +20 and ends at 370. From
    // 0 to 1977.2 one turn comes off and 1617.2 is left, still more than four turns.
    const std::vector<RotateCase> cases = {
        {350, 10, 370},          // across 0 clockwise
        {10, 350, -10},          // across 0 anticlockwise
        {-190, 25.7f, -334.3f},  // 215.7 brought back to -144.3
        {1.14f, 331.99f, -28.01f},
        {750, 30, 30},          // whole turns come off the held angle
        {-400, -30, -30},       // ... with its sign kept
        {120, -60, -60},        // a difference of exactly -180 stays
        {-60, 120, 120},        // ... and of +180
        {30, 540, 180},         // 510 brought back once to 150
        {0, 1977.2f, 1617.2f},  // the target itself is never reduced
        {30, 30, 30},           // no difference: a pause
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        auto node = Node::create();
        node->setRotation(c.from);
        // 0.001 s is shorter than a frame, so a single step brings the turn to its end.
        runFor(*RotateTo::create(0.001, c.to), node.get(), kFrame, 1);
        EXPECT_NEAR(node->rotation(), c.end, 1e-3);
    }

    auto node = Node::create();
    node->setRotation(350);
    auto a = RotateTo::create(1, 10);
    // Half of the 20 degree turn from 350, which passes through 360 without jumping back to 0.
    runFor(*a, node.get(), 0.5f, 1);
    EXPECT_NEAR(node->rotation(), 360, 1e-4);
}

// --- sequences ---

TEST(ActionSequence, EndsOnTheFrameTheSummedTimeIsReached) {
    // Twelve turns of 0.001 s with waits between them, then a call: the schedule of a pointer.
    const std::vector<double> waits = {1.5, 0.2, 0.2, 0.2, 0.2, 0.2, 0.3, 0.7, 0.2, 0.1, 0.4};
    std::vector<FiniteActionPtr> steps;
    double total = 0;
    for (int i = 0; i < 12; ++i) {
        steps.push_back(RotateTo::create(0.001, 10.0f * (i + 1)));
        // Summed in the order of the steps, the total comes to 0.012 + 4.2 = 4.212 s. At 60 frames
        // a second that is 252.72 frames, so the call is due on frame 253.
        total += 0.001;
        if (i < 11) {
            steps.push_back(DelayTime::create(waits[i]));
            total += waits[i];
        }
    }
    int calledAt = -1;
    int frame = 0;
    // Takes the frame counter by reference and so records the frame being stepped when the call
    // runs.
    steps.push_back(CallFunc::create([&] { calledAt = frame; }));
    auto seq = Sequence::create(steps);
    EXPECT_DOUBLE_EQ(seq->duration(), total);

    auto node = Node::create();
    seq->startWithTarget(node.get());
    double sum = 0;
    int expected = -1;
    // The limit of 1000 frames turns a sequence that never ends into a failed check instead of a
    // hang.
    while (frame < 1000 && !seq->isDone()) {
        ++frame;
        sum += kFrame;
        // The expected frame is found from the summed time alone, with a slack of 1e-9 s for
        // rounding, and not from anything the sequence reports.
        if (expected < 0 && sum >= total - 1e-9) expected = frame;
        seq->step(kFrame);
        // As long as the call has not come, the time must still be short of the total; this
        // catches a call that is late by even one frame.
        if (calledAt < 0) {
            EXPECT_LT(sum, total - 1e-9) << "frame " << frame;
        }
    }
    EXPECT_EQ(calledAt, expected);
    EXPECT_EQ(frame, expected);
    EXPECT_NEAR(node->rotation(), 120, 1e-4);
}

TEST(ActionSequence, StepsEndWithinRoundingOfTheirTime) {
    // Sixty float frames fall just short of a time written in decimals: still one second.
    double sixty = 0;
    for (int i = 0; i < 60; ++i) sixty += kFrame;
    // 3e-10 s more than sixty frames add up to: a strict comparison would end the delay one frame
    // later, on frame 61.
    const double second = sixty + 3e-10;
    std::vector<int> calls;
    int frame = 0;
    // The second delay starts where the first should have ended, so the shortfall doubles to 6e-10
    // s by frame 120 and must still be forgiven.
    auto seq =
        Sequence::create({DelayTime::create(second), CallFunc::create([&] { calls.push_back(frame); }),
                          DelayTime::create(second), CallFunc::create([&] { calls.push_back(frame); })});
    // The same delay outside a sequence has to end on the same frame.
    auto alone = DelayTime::create(second);
    auto node = Node::create();
    seq->startWithTarget(node.get());
    alone->startWithTarget(node.get());
    int aloneDone = -1;
    for (frame = 1; frame <= 130; ++frame) {
        seq->step(kFrame);
        alone->step(kFrame);
        if (aloneDone < 0 && alone->isDone()) aloneDone = frame;
    }
    EXPECT_EQ(calls, (std::vector<int>{60, 120}));
    EXPECT_EQ(aloneDone, 60);
}

TEST(ActionSequence, EachStepStartsWhenItsTurnComesWithTheLeftOverTime) {
    auto node = Node::create();
    auto seq = Sequence::create({MoveBy::create(0.5, Vec2(10, 0)), MoveTo::create(0.5, Vec2(10, 100))});
    seq->startWithTarget(node.get());
    node->setPosition(0, 0);
    // Crosses the end of the first move at 0.5 s. The 0.25 s left over go to the second move and
    // are half of its length, hence y = 50.
    seq->step(0.75f);
    // The first move got its end state before the second began from there.
    EXPECT_FLOAT_EQ(node->positionX(), 10);
    EXPECT_FLOAT_EQ(node->positionY(), 50);

    // The move-to reads the node when it starts, not when the sequence does.
    auto other = Node::create();
    auto seq2 = Sequence::create({DelayTime::create(0.25), MoveTo::create(0.5, Vec2(100, 0))});
    seq2->startWithTarget(other.get());
    seq2->step(0.125f);
    // The sequence is still in its delay here. The move begins at 0.25 s from x = 50, so half of
    // the way to 100 is 75; a start taken from the beginning of the sequence would have given 50.
    other->setPosition(50, 0);
    seq2->step(0.375f);  // half of the move
    EXPECT_FLOAT_EQ(other->positionX(), 75);
}

TEST(ActionSequence, ZeroLengthStepsAllRunInOneFrame) {
    auto node = Node::create();
    node->setVisible(false);
    std::vector<std::string> order;
    // The second callback looks at the rotation to show that a step without length has put its end
    // state on the node before the next step runs.
    auto seq = Sequence::create({
        CallFunc::create([&] { order.push_back("a"); }),
        DelayTime::create(0),
        RotateTo::create(0, 90),
        CallFuncN::create([&](Node* n) { order.push_back(n->rotation() == 90 ? "b after turn" : "b"); }),
        Show::create(),
        Place::create(Vec2(5, 6)),
        CallFunc::create([&] { order.push_back("c"); }),
    });
    EXPECT_DOUBLE_EQ(seq->duration(), 0);
    seq->startWithTarget(node.get());
    // One step is enough for the whole list, though no time is used up by it.
    seq->step(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b after turn", "c"}));
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->position(), Vec2(5, 6));
    EXPECT_TRUE(seq->isDone());
}

TEST(ActionSequence, StepsStartAndStopOnceEach) {
    auto node = Node::create();
    auto first = std::make_shared<Recorder>(0.25);
    auto second = std::make_shared<Recorder>(0.5);
    auto seq = Sequence::create({first, second});
    seq->startWithTarget(node.get());
    EXPECT_EQ(first->starts, 0);  // nothing starts before the first step
    // The first step ends at 0.25 s. The remaining 0.125 s are a quarter of the second step's 0.5
    // s.
    seq->step(0.375f);
    EXPECT_EQ(first->starts, 1);
    EXPECT_EQ(first->stops, 1);
    // A step overtaken inside one frame still gets its final update of 1 before it is stopped.
    EXPECT_FLOAT_EQ(first->updates.back(), 1);
    EXPECT_EQ(second->starts, 1);
    EXPECT_FLOAT_EQ(second->updates.back(), 0.25f);
    seq->step(0.375f);
    EXPECT_FLOAT_EQ(second->updates.back(), 1);
    EXPECT_EQ(second->stops, 1);
    EXPECT_EQ(first->starts, 1);
    // The first step got its single update in the frame that passed it, and nothing once the
    // second had taken over.
    EXPECT_EQ(first->updates.size(), 1u);
}

// Stopping any wrapper reaches the step running inside it, and only that one.
TEST(ActionStop, ReachesTheRunningChildOfEveryComposite) {
    struct Case {
        const char* name;
        // Takes the step that should be running when the stop comes and one that may come after
        // it; wrappers that hold one child ignore the second.
        std::function<ActionPtr(Ptr<Recorder>, Ptr<Recorder>)> wrap;
    };
    const std::vector<Case> cases = {
        {"sequence",
         [](auto r, auto later) {
             // The 0.1 s delay is over when the 0.25 s step below is made, so r is running and
             // later still waits.
             return Sequence::create({DelayTime::create(0.1), r, later});
         }},
        {"spawn",
         [](auto r, auto) {
             return Spawn::create({r, DelayTime::create(2)});
         }},
        {"repeat", [](auto r, auto) { return Repeat::create(r, 3); }},
        {"repeat forever", [](auto r, auto) { return RepeatForever::create(r); }},
        {"speed", [](auto r, auto) { return Speed::create(r, 2); }},
        {"ease", [](auto r, auto) { return EaseSineInOut::create(r); }},
        {"ease of sequence of repeat",
         [](auto r, auto later) {
             // A rate of 1 leaves the time as it is, so the 0.25 s step lands inside the first
             // repeat just as without the ease.
             return EaseIn::create(Sequence::create({DelayTime::create(0.1), Repeat::create(r, 2), later}),
                                   1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto node = Node::create();
        auto r = std::make_shared<Recorder>(1);
        auto later = std::make_shared<Recorder>(1);
        auto a = c.wrap(r, later);
        a->startWithTarget(node.get());
        a->step(0.25f);
        // Without this, a wrapper that never started its child would pass the checks on stopping.
        ASSERT_TRUE(r->isRunning());
        a->stop();
        EXPECT_FALSE(a->isRunning());
        EXPECT_FALSE(r->isRunning());
        EXPECT_EQ(r->stops, 1);
        EXPECT_EQ(later->starts, 0);
        EXPECT_EQ(later->stops, 0);
        // A second stop on the wrapper has to end there; passing it on would raise the child's
        // count to 2.
        a->stop();
        EXPECT_EQ(r->stops, 1);
    }
}

// --- moves that stack; splines ---

TEST(ActionMoves, MoveToAndJumpByStack) {
    auto node = Node::create();
    auto fly = MoveTo::create(1, Vec2(100, 0));
    auto hop = JumpBy::create(1, Vec2(0, 50), 20, 1);
    fly->startWithTarget(node.get());
    hop->startWithTarget(node.get());
    for (int i = 0; i < 2; ++i) {
        // Both actions write the same position in turn, so each has to add its own change to what
        // it finds. Setting an absolute place would wipe out the other's part.
        fly->step(0.25f);
        hop->step(0.25f);
    }
    EXPECT_FLOAT_EQ(node->positionX(), 50);
    EXPECT_FLOAT_EQ(node->positionY(), 45);  // half the rise plus the top of the hop
    for (int i = 0; i < 2; ++i) {
        fly->step(0.25f);
        hop->step(0.25f);
    }
    // The hop is over and its height is back to 0, which leaves the full rise of 50 beside the
    // full move of 100.
    EXPECT_FLOAT_EQ(node->positionX(), 100);
    EXPECT_FLOAT_EQ(node->positionY(), 50);

    // A move started while another runs also lands where both say.
    auto n2 = Node::create();
    auto right = MoveBy::create(1, Vec2(60, 0));
    right->startWithTarget(n2.get());
    right->step(0.5f);
    // Starts with the node at (30, 0), half way along the first move. The rest of that move adds
    // 30 to x and this one adds 30 to y, which gives (60, 30).
    auto up = MoveBy::create(0.5, Vec2(0, 30));
    up->startWithTarget(n2.get());
    right->step(0.5f);
    up->step(0.5f);
    EXPECT_EQ(n2->position(), Vec2(60, 30));
}

TEST(ActionSpline, PassesPointKAtItsShareOfTheTime) {
    // Segments of very different lengths still take equal time.
    const std::vector<Vec2> pts = {{0, 0}, {10, 0}, {10, 30}, {210, 30}, {210, 31}};
    for (float tension : {0.0f, 0.5f}) {
        SCOPED_TRACE(tension);
        auto arr = PointArray::create(pts.size());
        for (Vec2 p : pts) arr->addControlPoint(p);
        auto node = Node::create();
        // Far from the first point, to show that the spline does not start from where the node is:
        // a step of 0 already puts it on the first point.
        node->setPosition(-500, -500);
        auto a = CardinalSplineTo::create(2, arr, tension);
        a->startWithTarget(node.get());
        a->step(0);
        EXPECT_EQ(node->position(), pts[0]);
        for (std::size_t k = 1; k < pts.size(); ++k) {
            for (int i = 0; i < 4; ++i) a->step(0.125f);  // 0.5 s per segment
            EXPECT_NEAR(node->positionX(), pts[k].x, 1e-4) << "point " << k;
            EXPECT_NEAR(node->positionY(), pts[k].y, 1e-4) << "point " << k;
        }
        EXPECT_TRUE(a->isDone());
    }

    // In a segment the curve is shaped by its neighbours, with the end points standing in.
    Vec2 mid = cardinalSplineAt(pts[0], pts[0], pts[1], pts[2], 0, 0.5f);
    EXPECT_NEAR(mid.x, 5, 1e-4);
    EXPECT_NEAR(mid.y, -1.875, 1e-4);
    auto arr = PointArray::create();
    for (Vec2 p : pts) arr->addControlPoint(p);
    auto node = Node::create();
    // Five points make four segments of 1 s, so 0.5 s is the middle of the first.
    runFor(*CatmullRomTo::create(4, arr), node.get(), 0.5f, 1);
    // The Catmull-Rom action is held against a tension of 0.5, not the 0 used just above.
    Vec2 expected = cardinalSplineAt(pts[0], pts[0], pts[1], pts[2], 0.5f, 0.5f);
    EXPECT_NEAR(node->positionX(), expected.x, 1e-4);
    EXPECT_NEAR(node->positionY(), expected.y, 1e-4);
}

TEST(ActionSpline, ShortPointArrays) {
    auto one = PointArray::create(1);
    one->addControlPoint(Vec2(7, 9));
    auto node = Node::create();
    // With a single point there is no curve, and the node is on that point after a quarter of the
    // time.
    runFor(*CardinalSplineTo::create(1, one, 0), node.get(), 0.25f, 1);
    EXPECT_EQ(node->position(), Vec2(7, 9));

    node->setPosition(1, 2);
    // An array without points leaves the node alone for the whole second.
    runFor(*CardinalSplineTo::create(1, PointArray::create(), 0), node.get(), 0.25f, 4);
    EXPECT_EQ(node->position(), Vec2(1, 2));

    auto arr = PointArray::create();
    arr->addControlPoint({1, 1});
    arr->addControlPoint({3, 3});
    arr->insertControlPoint({2, 2}, 1);
    // An index beyond the end appends the point.
    arr->insertControlPoint({4, 4}, 99);
    EXPECT_EQ(arr->points(), (std::vector<Vec2>{{1, 1}, {2, 2}, {3, 3}, {4, 4}}));
    // Reading outside the range gives the nearest end point, so -3 is the first and 10 the last.
    EXPECT_EQ(arr->controlPointAtIndex(-3), Vec2(1, 1));
    EXPECT_EQ(arr->controlPointAtIndex(10), Vec2(4, 4));
    arr->removeControlPointAtIndex(0);
    // Removing outside the range does nothing: of the four points, just the first is gone.
    arr->removeControlPointAtIndex(50);
    EXPECT_EQ(arr->count(), 3u);
}

// --- repeats and speed ---

TEST(ActionRepeat, CarriesLeftOverTimeIntoTheNextCycle) {
    auto node = Node::create();
    auto move = MoveBy::create(0.125, Vec2(8, 0));
    auto rep = Repeat::create(move, 3);
    EXPECT_DOUBLE_EQ(rep->duration(), 0.375);
    rep->startWithTarget(node.get());
    // The first cycle ends at x = 8, and the 0.0625 s left over bring half of the next move, 4
    // more.
    rep->step(0.1875f);  // one and a half cycles
    EXPECT_FLOAT_EQ(node->positionX(), 12);
    rep->step(0.1875f);
    EXPECT_FLOAT_EQ(node->positionX(), 24);
    EXPECT_TRUE(rep->isDone());

    auto r = std::make_shared<Recorder>(0.25);
    auto rep2 = Repeat::create(r, 4);
    // Three steps of 0.375 s make 1.125 s, a little more than the four cycles need. No step lines
    // up with a cycle of 0.25 s until the third one, yet starts and stops must still pair up.
    runFor(*rep2, node.get(), 0.375f, 3);
    EXPECT_EQ(r->starts, 4);
    EXPECT_EQ(r->stops, 4);
    EXPECT_FLOAT_EQ(r->updates.back(), 1);

    int calls = 0;
    // A child without length has all its runs in the one frame, since there is no time to spread
    // them over.
    runFor(*Repeat::create(CallFunc::create([&] { ++calls; }), 3), node.get(), kFrame, 1);
    EXPECT_EQ(calls, 3);
}

TEST(ActionRepeat, ForeverCarriesLeftOverTimeAndNeverEnds) {
    auto node = Node::create();
    int calls = 0;
    auto forever = RepeatForever::create(
        Sequence::create({DelayTime::create(0.125), CallFunc::create([&] { ++calls; })}));
    forever->startWithTarget(node.get());
    forever->step(0.625f);  // five cycles in one frame
    EXPECT_EQ(calls, 5);
    // Half a cycle must not call again; the second half completes the sixth.
    forever->step(0.0625f);
    EXPECT_EQ(calls, 5);
    forever->step(0.0625f);
    EXPECT_EQ(calls, 6);
    EXPECT_FALSE(forever->isDone());

    auto moving = RepeatForever::create(MoveBy::create(0.25, Vec2(10, 0)));
    // Two steps of 0.375 s are 0.75 s, three whole cycles of 10 units, although the first step
    // ends in the middle of a cycle.
    runFor(*moving, node.get(), 0.375f, 2);
    EXPECT_FLOAT_EQ(node->positionX(), 30);

    // A cycle of no length runs once a frame instead of spinning.
    int zero = 0;
    auto empty = RepeatForever::create(Sequence::create({CallFunc::create([&] { ++zero; })}));
    // No time is used up by a run, so carrying on until the frame's time is gone would never end;
    // the count must equal the frames.
    runFor(*empty, node.get(), kFrame, 3);
    EXPECT_EQ(zero, 3);
}

TEST(ActionSpeed, ScalesTheInnerTime) {
    for (float speed : {0.5f, 2.0f}) {
        SCOPED_TRACE(speed);
        auto node = Node::create();
        auto a = Speed::create(MoveBy::create(1, Vec2(100, 0)), speed);
        a->startWithTarget(node.get());
        a->step(0.25f);
        EXPECT_FLOAT_EQ(node->positionX(), 25 * speed);
        // Starts at 1 for the step made above.
        int frames = 1;
        while (!a->isDone() && frames < 100) {
            a->step(0.25f);
            ++frames;
        }
        // The move needs 4 steps of 0.25 s at normal speed: 8 at half speed and 2 at double speed.
        EXPECT_EQ(frames, static_cast<int>(4 / speed));
        EXPECT_FLOAT_EQ(node->positionX(), 100);
    }
}

TEST(ActionSpawn, RunsTogetherAndLastsAsLongAsTheLongest) {
    auto node = Node::create();
    // Ends before the others, to show that a finished child gets its final update and its stop
    // while the spawn goes on.
    auto shortStep = std::make_shared<Recorder>(0.25);
    auto spawn = Spawn::create({MoveBy::create(1, Vec2(100, 0)), shortStep, RotateBy::create(0.5, 90)});
    EXPECT_DOUBLE_EQ(spawn->duration(), 1);
    spawn->startWithTarget(node.get());
    // 0.375 s is 37.5 of the 100 units, and three quarters of the 0.5 s turn: 67.5 of 90 degrees.
    spawn->step(0.375f);
    EXPECT_FLOAT_EQ(node->positionX(), 37.5f);
    EXPECT_FLOAT_EQ(node->rotation(), 67.5f);
    EXPECT_EQ(shortStep->stops, 1);
    EXPECT_FLOAT_EQ(shortStep->updates.back(), 1);
    spawn->step(0.625f);
    EXPECT_FLOAT_EQ(node->positionX(), 100);
    EXPECT_FLOAT_EQ(node->rotation(), 90);
    EXPECT_TRUE(spawn->isDone());
}

// --- easing wrappers ---

TEST(ActionEase, WrapsASequenceAndMayLeaveTheRange) {
    auto node = Node::create();
    auto eased = EaseIn::create(
        Sequence::create({MoveBy::create(1, Vec2(100, 0)), MoveBy::create(1, Vec2(0, 100))}), 2);
    runFor(*eased, node.get(), 1.0f, 1);  // eased 0.25 of 2 s: half the first move
    EXPECT_FLOAT_EQ(node->positionX(), 50);
    EXPECT_FLOAT_EQ(node->positionY(), 0);
    eased->step(1.0f);
    EXPECT_EQ(node->position(), Vec2(100, 100));

    auto backIn = Node::create();
    // This curve first goes below 0, so the move has to accept negative progress and go backwards
    // for a while.
    auto a = EaseBackIn::create(MoveBy::create(1, Vec2(100, 0)));
    runFor(*a, backIn.get(), 0.25f, 1);
    EXPECT_LT(backIn->positionX(), 0);
    // The last step ends at exactly 1, so the swing leaves nothing behind in the final position.
    for (int i = 0; i < 3; ++i) a->step(0.25f);
    EXPECT_FLOAT_EQ(backIn->positionX(), 100);

    // Beyond the end, the last step of a sequence follows the overshoot.
    auto out = Node::create();
    auto b = EaseBackOut::create(
        Sequence::create({MoveBy::create(1, Vec2(0, 10)), MoveBy::create(1, Vec2(100, 0))}));
    // Three quarters of the 2 s, where the curve is above 1.
    runFor(*b, out.get(), 1.5f, 1);
    EXPECT_GT(out->positionX(), 100);
    // The finished first move must not take part in the overshoot and stays at its 10.
    EXPECT_FLOAT_EQ(out->positionY(), 10);
    // At the end the overshoot is taken back and both moves are exactly complete.
    b->step(0.5f);
    EXPECT_EQ(out->position(), Vec2(100, 10));
}

// --- instants ---

TEST(ActionInstant, EachActsOnceWhenReached) {
    auto parent = Node::create();
    auto node = Node::create();
    parent->addChild(node);
    Node* called = nullptr;
    int calls = 0;
    // The delay in the middle splits the list: place and hide act in the first step, the rest when
    // 0.5 s are reached.
    auto seq = Sequence::create({
        Place::create(Vec2(3, 4)), Hide::create(), DelayTime::create(0.5), ToggleVisibility::create(),
        CallFunc::create([&] { ++calls; }), CallFuncN::create([&](Node* n) { called = n; }),
        FlipX::create(true),  // not a sprite: nothing happens
    });
    seq->startWithTarget(node.get());
    seq->step(0.25f);
    EXPECT_EQ(node->position(), Vec2(3, 4));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(calls, 0);
    seq->step(0.25f);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(called, node.get());

    auto once = CallFunc::create([&] { ++calls; });
    once->startWithTarget(node.get());
    // Calling update directly shows that progress below 1 does not set off an instant action.
    once->update(0.5f);
    EXPECT_EQ(calls, 1);
    once->step(kFrame);
    // Reaching 1 again after the step has run the callback must not run it a second time.
    once->update(1);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(once->isDone());
}

TEST(ActionInstant, RemoveSelfDetachesTheTarget) {
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    bool after = false;
    // The target is detached in the middle of the list, and the steps after it still have to run.
    auto seq = Sequence::create({RemoveSelf::create(), CallFunc::create([&] { after = true; })});
    seq->startWithTarget(child.get());
    // The local pointer keeps the child alive after its parent lets go of it, so its state can be
    // read below.
    seq->step(kFrame);
    EXPECT_EQ(parent->childrenCount(), 0u);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_TRUE(after);
}

TEST(ActionInstant, FlipsAndAnimatesSprites) {
    // Made without a texture, since a flip needs none and the animation below brings its own.
    auto sprite = std::make_shared<Sprite>();
    runFor(*FlipX::create(true), sprite.get(), kFrame, 1);
    runFor(*FlipY::create(true), sprite.get(), kFrame, 1);
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_TRUE(sprite->isFlipY());
    // The reverse of an instant flip has the opposite value, so undoing false gives true.
    runFor(*FlipX::create(false)->reverse(), sprite.get(), kFrame, 1);
    EXPECT_TRUE(sprite->isFlipX());

    // Three pictures of 0.25 s, shown twice: 1.5 s in all.
    auto anim = Animation::create({"action_test_a.png", "action_test_b.png", "action_test_c.png"}, 0.25f, 2);
    auto a = Animate::create(anim);
    EXPECT_DOUBLE_EQ(a->duration(), 1.5);
    a->startWithTarget(sprite.get());
    std::vector<std::string> shown;
    // Samples every 0.125 s. A picture changes exactly on its boundary, so the sample at 0.25 s is
    // already the second one and the sample at 0.75 s is the first again.
    for (int i = 0; i < 6; ++i) {
        a->step(0.125f);
        shown.push_back(sprite->texture() ? sprite->texture()->name() : "");
    }
    EXPECT_EQ(shown[0], "action_test_a.png");
    EXPECT_EQ(shown[1], "action_test_b.png");
    EXPECT_EQ(shown[5], "action_test_a.png");  // second loop
    for (int i = 0; i < 6; ++i) a->step(0.125f);
    // At the very end the last picture stays; wrapping round would show the first one again.
    EXPECT_EQ(sprite->texture()->name(), "action_test_c.png");
    EXPECT_TRUE(a->isDone());

    auto node = Node::create();
    runFor(*Animate::create(anim), node.get(), 0.5f, 3);  // not a sprite: nothing to show
}

// --- clone and reverse ---

TEST(ActionClone, KeepsKindAndParameters) {
    // Each row is a function rather than an action, so that it is built when its turn comes and no
    // state is shared between rows.
    const std::vector<std::function<ActionPtr()>> makers = {
        [] { return MoveBy::create(1, Vec2(30, -20)); },
        [] { return JumpTo::create(1, Vec2(30, 40), 15, 3); },
        [] { return ScaleBy::create(1, 2, 0.5f); },
        [] { return RotateTo::create(1, 300); },
        [] { return TintTo::create(1, 10, 20, 30); },
        [] { return FadeTo::create(1, 20); },
        [] { return Blink::create(1, 3); },
        [] {
            auto p = PointArray::create();
            p->addControlPoint({0, 0});
            p->addControlPoint({40, 10});
            p->addControlPoint({40, 90});
            return CardinalSplineTo::create(1, p, 0.2f);
        },
        [] {
            return Sequence::create(
                {MoveBy::create(0.5, Vec2(5, 5)), Hide::create(), RotateBy::create(0.5, 45)});
        },
        [] {
            return Spawn::create({FadeOut::create(0.5), ScaleTo::create(1, 3)});
        },
        [] {
            return Repeat::create(Sequence::create({ToggleVisibility::create(), DelayTime::create(0.2)}), 4);
        },
        [] { return EaseElasticOut::create(MoveBy::create(1, Vec2(100, 0)), 0.4f); },
        [] { return Speed::create(RotateBy::create(2, 90), 2); },
    };
    for (std::size_t i = 0; i < makers.size(); ++i) {
        SCOPED_TRACE(i);
        auto original = makers[i]();
        auto copy = original->clone();
        ASSERT_NE(copy, original);
        auto a = Node::create();
        auto b = Node::create();
        original->startWithTarget(a.get());
        // Both are started before either is stepped, on nodes of their own, so a copy that shared
        // state with its original would disturb it.
        copy->startWithTarget(b.get());
        // The rows last 1 s at most; 70 frames also cover their end and a few frames after it.
        for (int f = 0; f < 70; ++f) {
            original->step(kFrame);
            copy->step(kFrame);
            // Exact equality is fair here because both sides go through the same arithmetic; a
            // changed parameter shows on the first frame it matters.
            ASSERT_EQ(snap(*a), snap(*b)) << "frame " << f;
        }
    }
}

TEST(ActionReverse, UndoesWhereThatMakesSense) {
    struct Case {
        const char* name;
        std::function<ActionPtr()> make;
    };
    // The rows change the node by relative amounts, so a reverse can be worked out from the
    // parameters alone: scaling by 2 and 4 is undone by 0.5 and 0.25.
    const std::vector<Case> cases = {
        {"move by", [] { return MoveBy::create(1, Vec2(30, -20)); }},
        {"jump by", [] { return JumpBy::create(1, Vec2(30, -20), 10, 2); }},
        {"scale by", [] { return ScaleBy::create(1, 2, 4); }},
        {"rotate by", [] { return RotateBy::create(1, 75); }},
        {"tint by", [] { return TintBy::create(1, -50, 20, -10); }},
        {"sequence",
         [] {
             return Sequence::create({MoveBy::create(0.5, Vec2(10, 0)), RotateBy::create(0.5, 30)});
         }},
        {"spawn",
         [] {
             return Spawn::create({MoveBy::create(0.5, Vec2(10, 0)), ScaleBy::create(1, 2)});
         }},
        {"repeat", [] { return Repeat::create(MoveBy::create(0.25, Vec2(0, 8)), 3); }},
        {"ease", [] { return EaseSineIn::create(MoveBy::create(1, Vec2(40, 0))); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto node = Node::create();
        node->setPosition(100, 100);
        node->setScale(1.5f);
        // Middle values leave room both ways. The tint takes the channels to 50, 120 and 90; one
        // that hit 0 or 255 would lose part of its change and could not be brought back.
        node->setColor({100, 100, 100});
        Snapshot before = snap(*node);
        auto forward = c.make();
        runFor(*forward, node.get(), 0.25f, 4);
        // Guards against a row that does nothing, which would pass the comparison below without
        // testing anything.
        ASSERT_FALSE(snap(*node) == before);
        // The reverse is taken from an action that has already run and started on the node as it
        // was left.
        runFor(*forward->reverse(), node.get(), 0.25f, 4);
        Snapshot after = snap(*node);
        EXPECT_NEAR(after.pos.x, before.pos.x, 1e-3);
        EXPECT_NEAR(after.pos.y, before.pos.y, 1e-3);
        EXPECT_NEAR(after.sx, before.sx, 1e-5);
        EXPECT_NEAR(after.sy, before.sy, 1e-5);
        EXPECT_NEAR(after.rotation, before.rotation, 1e-4);
        EXPECT_EQ(after.color, before.color);
    }

    // The reversed sequence runs its reversed steps in the opposite order.
    auto node = Node::create();
    auto rev = Sequence::create({MoveBy::create(1, Vec2(10, 0)), MoveBy::create(1, Vec2(0, 10))})->reverse();
    // One of the two seconds: the move that was last has been undone, the other has not begun.
    runFor(*rev, node.get(), 1.0f, 1);
    EXPECT_EQ(node->position(), Vec2(0, -10));
    // An eased reverse uses the mirrored curve: sine-in backwards is sine-out.
    auto n2 = Node::create();
    runFor(*EaseSineIn::create(MoveBy::create(1, Vec2(100, 0)))->reverse(), n2.get(), 0.5f, 1);
    // The mirrored curve gives about -70.7 half way; keeping sine-in would give about -29.3.
    EXPECT_NEAR(n2->positionX(), -100 * std::sin(M_PI / 4), 1e-3);
}

// --- through the director's frame loop ---

class ActionOnStage : public ::testing::Test {
  protected:
    void SetUp() override {
        // The director is global, so it is reset before and after each test to keep a scene or
        // running actions from reaching the next one.
        Director::reset();
        scene = Scene::create();
        director().runWithScene(scene);
    }
    void TearDown() override { Director::reset(); }
    Ptr<Scene> scene;
};

TEST_F(ActionOnStage, StoppingANodesActionsReachesTheRunningStep) {
    auto node = Node::create();
    scene->addChild(node);
    auto r = std::make_shared<Recorder>(1);
    node->runAction(Sequence::create({DelayTime::create(0.1), Repeat::create(r, 2)}));
    // 30 frames are 0.5 s: past the 0.1 s delay and still within the first run of the 1 s
    // recorder.
    for (int i = 0; i < 30; ++i) director().step(1.0 / 60);
    ASSERT_TRUE(r->isRunning());
    node->stopAllActions();
    EXPECT_FALSE(r->isRunning());
    // The stop passes from the sequence through the repeat to the recorder, and just once.
    EXPECT_EQ(r->stops, 1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionOnStage, RemoveSelfAtTheEndOfASequence) {
    auto node = Node::create();
    scene->addChild(node);
    // Good only while the scene holds the node; it is not used after the loop, by which time the
    // node has left the scene.
    Node* raw = node.get();
    node.reset();  // the scene is the only owner now
    int calls = 0;
    raw->runAction(Sequence::create(
        {MoveBy::create(0.05, Vec2(10, 0)), CallFunc::create([&] { ++calls; }), RemoveSelf::create()}));
    // The 0.05 s move is over after a few frames; the others let the director go on after the node
    // has removed itself during its own action.
    for (int i = 0; i < 10; ++i) director().step(1.0 / 60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->childrenCount(), 0u);
}

TEST_F(ActionOnStage, CallOnTheFrameTheDurationIsReached) {
    auto node = Node::create();
    scene->addChild(node);
    int frame = 0, calledAt = -1;
    node->runAction(Sequence::create(
        {RotateTo::create(0.001, 30), DelayTime::create(0.5), CallFunc::create([&] { calledAt = frame; })}));
    // The captured variable is itself the loop counter, so the callback stores the number of the
    // frame being stepped.
    for (frame = 1; frame <= 60; ++frame) director().step(1.0 / 60);
    // The first frame is the action's time 0; 0.501 s is reached 31 frames later.
    EXPECT_EQ(calledAt, 32);
    EXPECT_FLOAT_EQ(node->rotation(), 30);
}
