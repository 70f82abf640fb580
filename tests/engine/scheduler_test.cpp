/*
 * Checks when timers fire, in what order, and what happens when they are added or removed while
 * others run. The fixture puts one node under a running scene and frames() drives the global
 * Director in fixed 1/60 s steps, so delays translate into exact frame numbers: 0.5 s is frame 30.
 * Callbacks record frame numbers, names or elapsed time into locals, which the tests compare after
 * stepping. Several tests depend on the keep-first rule: scheduling a key that is still pending on
 * the same node changes nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/director.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

class CoreScheduler : public ::testing::Test {
  protected:
    // The scene must be running before the node's timers can advance, so it is started first and
    // the node added to it. One test calls this again by hand to restart the frame count.
    void SetUp() override {
        Director::reset();
        scene = Scene::create();
        director().runWithScene(scene);
        node = Node::create();
        scene->addChild(node);
    }
    void TearDown() override { Director::reset(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) director().step(kFrame);
    }

    Ptr<Scene> scene;
    Ptr<Node> node;
};

}  // namespace

TEST_F(CoreScheduler, OneShotFiresOnTheFirstFrameItsDelayHasPassed) {
    struct Case {
        double delay;
        std::uint64_t frame;
    };
    // 1/60 s frames summed in double reach whole delays within the tolerance, not a frame late.
    const Case cases[] = {{0, 1},    {kFrame, 1}, {0.01, 1},  {0.5, 30},
                          {1.0, 60}, {3.0, 180},  {3.8, 228}, {4.0, 240}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delay);
        // A fresh Director for each case puts the frame count back to 0, so firedAt can be
        // compared with the table directly.
        SetUp();
        std::uint64_t firedAt = 0;
        int calls = 0;
        float arg = 0;
        node->scheduleOnce(
            "once",
            [&](float dt) {
                ++calls;
                firedAt = director().frame();
                arg = dt;
            },
            c.delay);
        // Runs past the longest delay, 240 frames, so a timer that fired twice or late would be
        // noticed.
        frames(300);
        EXPECT_EQ(calls, 1);
        // frame() is the number of the frame in progress.
        EXPECT_EQ(firedAt, c.frame);
        // The argument is the time gathered since scheduling, not the requested delay: a 0.01 s
        // timer gets 1/60.
        EXPECT_NEAR(arg, c.frame * kFrame, 1e-5);
        EXPECT_FALSE(node->isScheduled("once"));
    }
}

TEST_F(CoreScheduler, SchedulingAPendingKeyKeepsTheFirstTimer) {
    std::vector<std::string> calls;
    node->scheduleOnce(
        "k", [&](float) { calls.push_back("first"); }, 1.0);
    frames(30);
    // Were this one accepted, it would fire 6 frames later, well before the first timer's frame
    // 60.
    node->scheduleOnce(
        "k", [&](float) { calls.push_back("second"); }, 0.1);
    frames(60);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});

    int slow = 0, fast = 0;
    node->schedule(
        "every", [&](float) { ++slow; }, 0.5);
    node->schedule(
        "every", [&](float) { ++fast; }, 0.1);
    frames(60);
    // One second holds two intervals of 0.5 s; the refused 0.1 s timer would have given about ten
    // calls.
    EXPECT_EQ(slow, 2);
    EXPECT_EQ(fast, 0);
}

TEST_F(CoreScheduler, OneShotMayRescheduleItselfFromItsCallback) {
    std::vector<std::uint64_t> at;
    // Captured by reference so the function can pass itself on. The key has to be free by the time
    // the callback runs, or keep-first would drop the new timer and the chain would end at frame
    // 30.
    std::function<void(float)> again = [&](float) {
        at.push_back(director().frame());
        if (at.size() < 3) node->scheduleOnce("chain", again, 0.5);
    };
    node->scheduleOnce("chain", again, 0.5);
    frames(200);
    EXPECT_EQ(at, (std::vector<std::uint64_t>{30, 60, 90}));
}

TEST_F(CoreScheduler, TimersScheduledDuringAFrameFirstRunInTheNext) {
    std::vector<std::string> log;
    node->scheduleOnce(
        "outer",
        [&](float) {
            log.push_back("outer@" + std::to_string(director().frame()));
            node->scheduleOnce(
                "zero", [&](float) { log.push_back("zero@" + std::to_string(director().frame())); }, 0);
            node->schedule("each",
                           [&](float) { log.push_back("each@" + std::to_string(director().frame())); });
        },
        0);
    frames(3);
    // Both inner timers are due at once, yet wait for frame 2, where they run in the order they
    // were scheduled. The one without an interval then runs again on frame 3.
    EXPECT_EQ(log, (std::vector<std::string>{"outer@1", "zero@2", "each@2", "each@3"}));
}

TEST_F(CoreScheduler, DueTimersFireInScheduleOrderAfterActions) {
    std::vector<std::string> log;
    auto other = Node::create();
    scene->addChild(other);
    // An action's first frame is its time 0, so a 0.5 s sequence ends on frame 31; the timers
    // are due on that frame too.
    const double due = 31 * kFrame;
    // Scheduled on the second node before the fixture's own, to show that the order runs across
    // nodes and is not grouped by node.
    other->scheduleOnce(
        "b", [&](float) { log.push_back("b"); }, due);
    node->scheduleOnce(
        "a", [&](float) { log.push_back("a"); }, due);
    node->schedule(
        "c", [&](float) { log.push_back("c"); }, due);
    node->runAction(
        Sequence::create({DelayTime::create(0.5), CallFunc::create([&] { log.push_back("action"); })}));
    frames(30);
    EXPECT_TRUE(log.empty());
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"action", "b", "a", "c"}));
}

TEST_F(CoreScheduler, IntervalTimersKeepTheirCadenceAndEveryFrameGetsDt) {
    int quarter = 0;
    float quarterArg = 0;
    std::vector<float> each;
    node->schedule(
        "q",
        [&](float dt) {
            ++quarter;
            quarterArg = dt;
        },
        0.25);
    node->schedule("f", [&](float dt) { each.push_back(dt); });
    frames(60);
    EXPECT_EQ(quarter, 4);
    // An interval timer is handed the time since its last call, not the length of the frame.
    EXPECT_NEAR(quarterArg, 0.25, 1e-5);
    ASSERT_EQ(each.size(), 60u);
    EXPECT_FLOAT_EQ(each[0], static_cast<float>(kFrame));

    // scheduleUpdate() calls the update() override each frame. Summing dt gives 30 / 60 = 0.5 s,
    // and the total must then stand still once it is unscheduled.
    struct Updater : Node {
        void update(float dt) override { total += dt; }
        double total = 0;
    };
    auto u = std::make_shared<Updater>();
    scene->addChild(u);
    u->scheduleUpdate();
    frames(30);
    EXPECT_NEAR(u->total, 0.5, 1e-5);
    u->unscheduleUpdate();
    frames(30);
    EXPECT_NEAR(u->total, 0.5, 1e-5);
}

TEST_F(CoreScheduler, MemberSelectorsAreKeyedByTheirFunction) {
    struct Owner : Node {
        void tick(float) { ++ticks; }
        void tock() { ++tocks; }
        int ticks = 0, tocks = 0;
    };
    auto o = std::make_shared<Owner>();
    scene->addChild(o);
    o->schedule(&Owner::tick);
    o->schedule(&Owner::tick, 10.0);  // kept: already scheduled
    // Another member function is another key, so this does not clash with tick. 0.1 s is 6 frames,
    // inside the 10 run below.
    o->scheduleOnce(&Owner::tock, 0.1);
    EXPECT_TRUE(o->isScheduled(&Owner::tick));
    frames(10);
    // Ten calls show the per-frame timer survived; a 10 s interval in its place would have given
    // none.
    EXPECT_EQ(o->ticks, 10);
    EXPECT_EQ(o->tocks, 1);
    o->unschedule(&Owner::tick);
    frames(5);
    EXPECT_EQ(o->ticks, 10);
}

TEST_F(CoreScheduler, TimersHoldStillWhileTheLoopIsStoppedTheNodeIsOutOrPaused) {
    int fired = 0;
    node->scheduleOnce(
        "t", [&](float) { ++fired; }, 0.5);
    // 20 frames now and 10 after the restart make up the 30 that 0.5 s needs. The 100 steps in
    // between count for neither the timer nor frame().
    frames(20);
    director().stopAnimation();
    frames(100);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(director().frame(), 20u);
    director().startAnimation();
    frames(9);
    EXPECT_EQ(fired, 0);
    frames(1);
    EXPECT_EQ(fired, 1);

    // A node outside the running scene accumulates nothing.
    auto outside = Node::create();
    int outsideFired = 0;
    outside->scheduleOnce(
        "t", [&](float) { ++outsideFired; }, 0.5);
    frames(100);
    EXPECT_EQ(outsideFired, 0);
    scene->addChild(outside);
    // The full 30 frames are still to come after entering, although 100 have gone by since
    // scheduling.
    frames(29);
    EXPECT_EQ(outsideFired, 0);
    frames(1);
    EXPECT_EQ(outsideFired, 1);

    // Pausing a node holds its own timers and actions, not its children's.
    auto child = Node::create();
    node->addChild(child);
    int own = 0, kids = 0;
    node->schedule("own", [&](float) { ++own; });
    child->schedule("kid", [&](float) { ++kids; });
    node->runAction(MoveBy::create(1, {60, 0}));
    node->pauseSchedulerAndActions();
    frames(10);
    EXPECT_EQ(own, 0);
    EXPECT_EQ(kids, 10);
    EXPECT_EQ(node->position().x, 0);
    node->resumeSchedulerAndActions();
    frames(11);  // the action's first frame is its time 0
    EXPECT_EQ(own, 11);
    // Of the 11 frames the first is time 0, leaving 10 / 60 s at 60 units a second, which is 10.
    EXPECT_NEAR(node->position().x, 10, 1e-3);
}

TEST_F(CoreScheduler, UnschedulingInsideACallbackIsSafe) {
    std::vector<std::string> log;
    node->schedule("a", [&](float) {
        log.push_back("a");
        node->unschedule("a");
        // b is due later in this same frame, so removing it must take effect at once and not on
        // the next frame.
        node->unschedule("b");
    });
    node->schedule("b", [&](float) { log.push_back("b"); });
    node->schedule("c", [&](float) {
        log.push_back("c");
        // Removes the timer being run as well, leaving nothing for the remaining two frames.
        node->unscheduleAllSelectors();
    });
    frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(director().scheduler().count(node.get()), 0u);
}

TEST_F(CoreScheduler, CallbackThatSchedulesManyTimersDoesNotDisturbItsOwnCall) {
    // The timer list grows (and moves) while the callback runs; its captured state must survive.
    std::vector<int> seen;
    // Copied into the callback and long enough to need heap storage in common string
    // implementations, so a captured copy lost during the call would show in its size.
    std::string payload(100, 'x');
    node->schedule("grow", [&, payload](float) {
        for (int i = 0; i < 200; ++i)
            node->scheduleOnce(
                "k" + std::to_string(i), [](float) {}, 10);
        seen.push_back(static_cast<int>(payload.size()));
    });
    // On the second frame the 200 keys are still pending, so nothing is added; that call shows the
    // timer itself survived the growth.
    frames(2);
    EXPECT_EQ(seen, (std::vector<int>{100, 100}));
}

TEST_F(CoreScheduler, CountedIntervalTimerRunsAfterItsFirstDelayThenRepeatPlusOneTimes) {
    // First call after 1.0 s, then every 2.0 s, repeat count 8: nine calls in all.
    std::vector<std::uint64_t> fired;
    // The arguments after the callback are interval, repeat count and first delay. The last call
    // falls at 1 + 8 * 2 = 17 s, so the 30 s run would also catch a tenth.
    node->schedule(
        "counted", [&](float) { fired.push_back(director().frame()); }, 2.0, 8, 1.0);
    frames(60 * 30);
    ASSERT_EQ(fired.size(), 9u);
    EXPECT_EQ(fired.front(), 60u) << "the first call comes once 1.0 s has passed";
    for (std::size_t i = 1; i < fired.size(); ++i) EXPECT_EQ(fired[i] - fired[i - 1], 120u);
    EXPECT_FALSE(node->isScheduled("counted")) << "gone after its last run";

    // Keep-first: scheduling it again while it runs keeps the running timer and its count.
    fired.clear();
    node->schedule(
        "counted", [&](float) { fired.push_back(director().frame()); }, 1.0, 1, 0.5);
    frames(20);
    // Comes at frame 20, before the first call due at 30. Its callback would push 0, which no real
    // frame number here equals, so a replaced timer would be recognised.
    node->schedule(
        "counted", [&](float) { fired.push_back(0); }, 0.1, 50, 0);
    frames(200);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_NE(fired[0], 0u);
    EXPECT_NE(fired[1], 0u);
}

TEST_F(CoreScheduler, CountedTimerMayScheduleItselfAgainFromItsLastRun) {
    int runs = 0;
    std::function<void(float)> again = [&](float) {
        // Reached in the last run of the first timer, whose key must already be free or keep-first
        // would refuse this call. The test on 2 is true once, so the chain ends at 2 + 3 = 5 runs.
        if (++runs == 2) node->schedule("self", again, 0.5, 2, 0.0);
    };
    node->schedule("self", again, 0.5, 1, 0.0);
    frames(60 * 5);
    EXPECT_EQ(runs, 5) << "two runs, then three of the timer it scheduled again";
}
