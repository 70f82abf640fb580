/*
 * Steps the director by hand and checks what a frame runs and how one scene gives way to another.
 * Probe scenes and transitions count their life-cycle calls and destructions by name in a shared
 * tally, which the tests compare before, during and after a change. Much rests on ownership: a
 * test drops its own references so that the director, or a transition inside it, holds the last
 * one, and a destruction then shows when the engine let go. The director is process-wide, so the
 * fixture resets it before and after each test.
 */
#include "engine/director.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/action.h"
#include "engine/canvas.h"
#include "engine/log.h"
#include "engine/node_ref.h"
#include "engine/sprite.h"
#include "engine/texture.h"

using namespace engine;

namespace {

// 1/60 has no exact binary form, so 60 steps need not add up to exactly one second. Tests that
// wait for a timed end therefore run some frames more than the duration asks for.
constexpr double kFrame = 1.0 / 60;

// Life-cycle calls and destructions of scenes, by name.
struct Events {
    // Reading a name that was not counted yet gives 0, because operator[] inserts a zero. Scenes
    // with the same name share one count.
    std::map<std::string, int> deaths, enters, exits, finishes, cleanups;
    std::vector<std::string> drawn;
};

// Each life-cycle override calls the base class first, so the engine's own work is done before the
// call is counted. The tally is held by plain pointer and written even from the destructor, so it
// must outlive the scene.
struct ProbeScene : Scene {
    ProbeScene(std::string n, Events* e) : name(std::move(n)), ev(e) {}
    ~ProbeScene() override { ++ev->deaths[name]; }
    void onEnter() override {
        Scene::onEnter();
        ++ev->enters[name];
    }
    void onExit() override {
        Scene::onExit();
        ++ev->exits[name];
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        ++ev->finishes[name];
    }
    void cleanup() override {
        Scene::cleanup();
        ++ev->cleanups[name];
    }
    void draw(Canvas&) override { ev->drawn.push_back(name); }
    std::string name;
    Events* ev;
};

// All transitions count under the one name "transition", so a test with two of them expects a
// total of 2.
struct ProbeTransition : TransitionScene {
    explicit ProbeTransition(Events* e) : ev(e) {}
    ~ProbeTransition() override { ++ev->deaths["transition"]; }
    Events* ev;
};

// A transition that ends itself from an action of its own, as the game's fades do.
Ptr<ProbeTransition> makeTransition(Events* ev, double duration, Ptr<Scene> in) {
    auto t = std::make_shared<ProbeTransition>(ev);
    EXPECT_TRUE(t->initWithDuration(duration, std::move(in)));
    // The action belongs to the transition, so its callback holds a plain pointer; a shared one
    // would make the transition own itself and never be destroyed.
    ProbeTransition* raw = t.get();
    t->runAction(Sequence::create({DelayTime::create(duration), CallFunc::create([raw] { raw->finish(); })}));
    return t;
}

class CoreDirector : public ::testing::Test {
  protected:
    // Drops scenes, timers and queued callbacks that an earlier test may have left in the shared
    // director.
    void SetUp() override {
        Director::reset();
        Log::instance().clear();
    }
    // Has to run while ev is still alive: scenes released here write their destruction into it,
    // and fixture members are destroyed only after TearDown.
    void TearDown() override { Director::reset(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) director().step(kFrame);
    }
    Ptr<ProbeScene> scene(const std::string& name) { return std::make_shared<ProbeScene>(name, &ev); }

    Events ev;
};

}  // namespace

TEST_F(CoreDirector, FrameRunsQueuedCallbacksThenActionsThenTimers) {
    auto s = scene("s");
    director().runWithScene(s);
    std::vector<std::string> log;
    // The three are registered in the reverse of the order expected, so the result cannot come
    // from the order of adding.
    s->schedule("timer", [&](float) { log.push_back("timer"); });
    s->runAction(
        Sequence::create({DelayTime::create(0), CallFunc::create([&] { log.push_back("action"); })}));
    director().post([&] { log.push_back("queued"); });
    director().step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"queued", "action", "timer"}));

    // Posted during a frame: the next frame.
    log.clear();
    // The repeating timer is still active, so the first step logs "timer" while this one posts.
    // The second step runs the queue before the timers, which gives "later" and then "timer".
    s->scheduleOnce(
        "post", [&](float) { director().post([&] { log.push_back("later"); }); }, 0);
    director().step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"timer"}));
    director().step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"timer", "later", "timer"}));
}

TEST_F(CoreDirector, VirtualClockSumsInDoubleAndStopsWithTheLoop) {
    for (int i = 0; i < 36000; ++i) director().step(kFrame);
    // 36000 steps of 1/60 make 600 seconds. A float near 600 can only move in steps of about
    // 0.00006, so this tolerance holds only if the sum is kept in double.
    EXPECT_NEAR(director().time(), 600.0, 1e-9);
    EXPECT_EQ(director().frame(), 36000u);
    director().stopAnimation();
    // Posted after the stop: the step that follows must leave the frame count alone even with work
    // in the queue.
    director().post([] {});
    director().step(kFrame);
    EXPECT_EQ(director().frame(), 36000u);
    EXPECT_FALSE(director().isAnimating());
}

TEST_F(CoreDirector, PostedCallbacksFromOtherThreadsRunInOrderOnTheNextFrame) {
    std::vector<int> got;
    std::thread producer([&] {
        // i is copied because the callback runs after the loop has moved on. got needs no lock:
        // the producer only queues, and the callbacks that write to it run later, on the thread
        // that steps.
        for (int i = 0; i < 1000; ++i) director().post([&got, i] { got.push_back(i); });
    });
    // Joining first makes sure that all 1000 callbacks are queued before the one step that must
    // run them.
    producer.join();
    EXPECT_TRUE(got.empty());
    director().step(kFrame);
    ASSERT_EQ(got.size(), 1000u);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(got[i], i);
}

TEST_F(CoreDirector, ResetDropsScenesAndRestoresDefaults) {
    auto s = scene("s");
    director().runWithScene(s);
    s->schedule("t", [](float) {});
    director().notifications().addObserver("n", [](const std::string&) {});
    // The values set from here on all differ from the defaults, so a setting that the reset forgot
    // would show below.
    director().setWindowSize({300, 200});
    director().setDesignSize({100, 100});
    director().setAnimationInterval(0.5);
    director().stopAnimation();
    // Fails the test if it is ever run; the step at the end gives it the chance to run, had the
    // queue survived.
    director().post([] { FAIL() << "queue not cleared"; });
    // Without this the test itself would keep the scene alive and the count below would stay 0.
    s.reset();
    Director::reset();
    EXPECT_EQ(ev.deaths["s"], 1);
    EXPECT_EQ(director().runningScene(), nullptr);
    EXPECT_EQ(director().windowSize(), Size(1024, 768));
    EXPECT_EQ(director().designSize(), Size(1024, 768));
    EXPECT_DOUBLE_EQ(director().animationInterval(), 1.0 / 60);
    EXPECT_TRUE(director().isAnimating());
    EXPECT_EQ(director().time(), 0);
    EXPECT_EQ(director().frame(), 0u);
    director().step(kFrame);
}

TEST_F(CoreDirector, ReplaceWithoutTransitionExitsCleansAndReleasesTheOldScene) {
    auto a = scene("a");
    director().runWithScene(a);
    EXPECT_EQ(ev.enters["a"], 1);
    // With no transition to wait for, entering and finishing the entry both happen inside the
    // call.
    EXPECT_EQ(ev.finishes["a"], 1);
    int ticks = 0;
    a->schedule("t", [&](float) { ++ticks; });
    // Kept to ask the scheduler about the old scene after it is gone; the test does not read
    // through it.
    ProbeScene* rawA = a.get();
    a.reset();

    auto b = scene("b");
    // Called between frames, so the old scene is released before the call returns, as the counts
    // right below require.
    director().replaceScene(b);
    EXPECT_EQ(ev.exits["a"], 1);
    EXPECT_EQ(ev.cleanups["a"], 1);
    EXPECT_EQ(ev.deaths["a"], 1);
    EXPECT_EQ(director().runningScene(), b.get());
    EXPECT_TRUE(b->isRunning());
    EXPECT_EQ(ev.finishes["b"], 1);
    EXPECT_EQ(director().scheduler().count(rawA), 0u);
    frames(2);
    // No frame ran while a was in charge, so a single tick would mean that its timer outlived it.
    EXPECT_EQ(ticks, 0);
}

TEST_F(CoreDirector, ReplaceFromInsideACallbackOfTheOldSceneReleasesItAfterTheFrame) {
    auto a = scene("a");
    director().runWithScene(a);
    auto child = Node::create();
    a->addChild(child);
    // Starts at -1 so that a callback that never ran is not mistaken for one that saw no deaths.
    int deathsSeenInCallback = -1;
    Node* raw = child.get();
    child->scheduleOnce(
        "go",
        [&, raw](float) {
            // The running callback belongs to a child of the scene being replaced. Releasing that
            // scene here would destroy the child in the middle of its own callback, so the release
            // waits for the end of the frame.
            director().replaceScene(scene("b"));
            deathsSeenInCallback = ev.deaths["a"];
            raw->setPosition({1, 1});  // still a valid node here
        },
        0);
    // With these two references gone, the scene lives on only through the engine, and the counts
    // show when the engine drops it.
    a.reset();
    child.reset();
    director().step(kFrame);
    EXPECT_EQ(deathsSeenInCallback, 0);
    EXPECT_EQ(ev.deaths["a"], 1);
    EXPECT_EQ(ev.exits["a"], 1);
}

TEST_F(CoreDirector, TransitionRunsBothScenesThenHandsOverOnce) {
    auto a = scene("a");
    director().runWithScene(a);
    int outTicks = 0, inTicks = 0;
    a->schedule("t", [&](float) { ++outTicks; });
    auto b = scene("b");
    // Scheduled before b has entered, yet it is expected to tick from the first frame of the
    // transition.
    b->schedule("t", [&](float) { ++inTicks; });
    auto t = makeTransition(&ev, 1.0, b);
    TransitionScene* rawT = t.get();
    ProbeScene* rawB = b.get();
    a.reset();
    b.reset();

    director().replaceScene(t);
    t.reset();
    EXPECT_TRUE(director().isTransitionRunning());
    EXPECT_EQ(director().runningTransition(), rawT);
    EXPECT_EQ(ev.enters["b"], 1);
    // While the transition runs, both scenes are entered: the outgoing one has not exited and the
    // incoming one has not been told that its entry is finished.
    EXPECT_EQ(ev.exits["a"], 0);
    EXPECT_EQ(ev.finishes["b"], 0);
    EXPECT_EQ(rawT->inScene(), rawB);
    ASSERT_NE(rawT->outScene(), nullptr);
    EXPECT_EQ(static_cast<ProbeScene*>(rawT->outScene())->name, "a");

    frames(30);
    EXPECT_EQ(outTicks, 30);
    EXPECT_EQ(inTicks, 30);

    frames(40);
    EXPECT_FALSE(director().isTransitionRunning());
    EXPECT_EQ(director().runningScene(), rawB);
    EXPECT_TRUE(rawB->isRunning());
    EXPECT_EQ(ev.enters["b"], 1);
    EXPECT_EQ(ev.finishes["b"], 1);
    EXPECT_EQ(ev.exits["a"], 1);
    EXPECT_EQ(ev.deaths["a"], 1);
    EXPECT_EQ(ev.deaths["transition"], 1);
    EXPECT_EQ(ev.deaths["b"], 0);
    // 70 frames have run. The outgoing scene may tick only up to the hand-over, about frame 60 or
    // 61, while the incoming one ticks through all 70 without a gap.
    EXPECT_LE(outTicks, 61);
    EXPECT_EQ(inTicks, 70);

    // Dropping everything releases the rest once.
    Director::reset();
    EXPECT_EQ(ev.deaths["b"], 1);
    EXPECT_EQ(ev.deaths["a"], 1);
}

TEST_F(CoreDirector, ReplaceDuringATransitionIsIgnoredAndNothingIsReleasedTwice) {
    auto a = scene("a");
    director().runWithScene(a);
    a.reset();
    director().replaceScene(makeTransition(&ev, 1.0, scene("b")));
    frames(10);

    // Both a plain replace and another transition are ignored.
    director().replaceScene(scene("c"));
    director().replaceScene(makeTransition(&ev, 1.0, scene("d")));
    EXPECT_TRUE(Log::instance().contains("replaceScene ignored: a transition is running"));
    EXPECT_EQ(ev.enters["c"], 0);
    EXPECT_EQ(ev.enters["d"], 0);
    // The refused scenes were temporaries and the director kept no reference, so they are gone
    // when the calls return.
    EXPECT_EQ(ev.deaths["c"], 1);
    EXPECT_EQ(ev.deaths["d"], 1);
    EXPECT_EQ(ev.deaths["transition"], 1);  // the ignored one

    // 10 + 60 frames go past the one second of the transition that was let through, so its
    // hand-over happens in here.
    frames(60);
    ASSERT_NE(director().runningScene(), nullptr);
    EXPECT_EQ(static_cast<ProbeScene*>(director().runningScene())->name, "b");
    EXPECT_EQ(ev.deaths["a"], 1);
    EXPECT_EQ(ev.deaths["transition"], 2);
    EXPECT_EQ(ev.exits["a"], 1);
    EXPECT_EQ(ev.cleanups["a"], 1);

    // After the hand-over a new replace works again.
    director().replaceScene(scene("e"));
    EXPECT_EQ(static_cast<ProbeScene*>(director().runningScene())->name, "e");
    EXPECT_EQ(ev.deaths["b"], 1);
    Director::reset();
    // The sum over the whole test: each scene died once, and two transitions were made, one
    // refused and one run.
    for (auto& [name, n] : ev.deaths) EXPECT_EQ(n, name == "transition" ? 2 : 1) << name;
}

// What a scene's set-up leaves in a process-wide handle, as the game's globals hold its panels.
NodeRef<Node> gChildOfLastBuilt;

TEST_F(CoreDirector, AChangeRefusedDuringATransitionBuildsNothingAndNoHandleOutlivesItsScene) {
    int built = 0;
    // Counts its runs and points the global handle at the new child, so a build that should not
    // have happened is seen in both.
    auto build = [&](const std::string& name) {
        ++built;
        auto s = scene(name);
        auto child = Node::create();
        gChildOfLastBuilt = child.get();
        s->addChild(child);
        return s;
    };
    director().runWithScene(build("a"));
    Node* childOfA = gChildOfLastBuilt.get();
    ASSERT_NE(childOfA, nullptr);
    // changeScene takes a function that makes the scene and calls it only if the change is
    // accepted, whereas replaceScene takes a scene already built.
    director().changeScene([&] { return makeTransition(&ev, 1.0, build("b")); });
    ASSERT_EQ(built, 2);
    frames(10);

    // Refused: the set-up never runs, so the handle still names b's child.
    Node* childOfB = gChildOfLastBuilt.get();
    director().changeScene([&] { return build("c"); });
    EXPECT_EQ(built, 2);
    EXPECT_EQ(ev.deaths["c"], 0);
    EXPECT_TRUE(Log::instance().contains("replaceScene ignored: a transition is running"));
    EXPECT_EQ(gChildOfLastBuilt.get(), childOfB);

    // A scene built and thrown away by a refused eager replace leaves its handle empty.
    director().replaceScene(build("d"));
    EXPECT_EQ(ev.deaths["d"], 1);
    EXPECT_EQ(gChildOfLastBuilt.get(), nullptr);
    EXPECT_FALSE(gChildOfLastBuilt);

    // Once the fade ends, the outgoing scene goes and so does what named into it.
    NodeRef<Node> intoA = childOfA;
    EXPECT_EQ(intoA.get(), childOfA);
    frames(60);
    EXPECT_EQ(ev.deaths["a"], 1);
    EXPECT_EQ(intoA.get(), nullptr);
    director().changeScene([&] { return build("e"); });
    // Built were a, b, d and e; c was refused before its build.
    EXPECT_EQ(built, 4);
    EXPECT_EQ(static_cast<ProbeScene*>(director().runningScene())->name, "e");
    gChildOfLastBuilt = nullptr;
}

TEST_F(CoreDirector, TransitionFinishedOutsideAFrameHandsOverAtOnce) {
    auto a = scene("a");
    director().runWithScene(a);
    a.reset();
    auto t = std::make_shared<ProbeTransition>(&ev);
    ASSERT_TRUE(t->initWithDuration(1.0, scene("b")));
    director().replaceScene(t);
    // No frame is being stepped, so there is nothing to wait for and the hand-over happens inside
    // the call. The second call must change nothing, or the old scene would be counted twice.
    t->finish();
    t->finish();
    EXPECT_FALSE(director().isTransitionRunning());
    EXPECT_EQ(ev.deaths["a"], 1);
    EXPECT_EQ(ev.finishes["b"], 1);
    // The test still holds the transition after the hand-over, so its destruction can be counted
    // only from here on.
    t.reset();
    EXPECT_EQ(ev.deaths["transition"], 1);
    EXPECT_EQ(ev.deaths["b"], 0);
}

TEST_F(CoreDirector, TransitionDrawsOutThenInThenItsOwnChildren) {
    auto a = scene("a");
    director().runWithScene(a);
    auto t = std::make_shared<ProbeTransition>(&ev);
    ASSERT_TRUE(t->initWithDuration(1.0, scene("b")));
    auto cover = std::make_shared<ProbeScene>("cover", &ev);  // any drawing node will do
    t->addChild(cover, 2);
    director().replaceScene(t);

    // Only the order of the draw calls is compared, so a small empty target is enough.
    Canvas canvas(Texture::createEmpty(8, 8), Affine());
    director().render(canvas);
    EXPECT_EQ(ev.drawn, (std::vector<std::string>{"a", "b", "cover"}));
    ev.drawn.clear();
    // Takes the outgoing scene out of the drawing although the transition is still running and the
    // scene is still alive.
    t->hideOutShowIn();
    director().render(canvas);
    EXPECT_EQ(ev.drawn, (std::vector<std::string>{"b", "cover"}));
}

TEST_F(CoreDirector, WindowPixelsMapOntoTheDesignSpace) {
    struct Case {
        Size window;
        Vec2 px, design;
    };
    // Window pixels count down from the top and design points count up from the bottom. For a 2048
    // x 1536 window, pixel (1024, 768) halves to (512, 384) and flips to y = 768 - 384 = 384.
    const Case cases[] = {
        {{1024, 768}, {0, 0}, {0, 768}},         {{1024, 768}, {1024, 768}, {1024, 0}},
        {{2048, 1536}, {1024, 768}, {512, 384}}, {{512, 384}, {512, 0}, {1024, 768}},
        {{1280, 720}, {640, 360}, {512, 384}},
    };
    for (const auto& c : cases) {
        director().setWindowSize(c.window);
        Vec2 d = director().windowToDesign(c.px);
        EXPECT_NEAR(d.x, c.design.x, 1e-3);
        EXPECT_NEAR(d.y, c.design.y, 1e-3);
    }
    // These two only flip y within the design height and do not scale: the window is still 1280 x
    // 720 from the last case, yet x stays 10.
    EXPECT_EQ(director().convertToGL({10, 0}), Vec2(10, 768));
    EXPECT_EQ(director().convertToUI({10, 768}), Vec2(10, 0));
}

TEST_F(CoreDirector, NotificationsReachObserversInOrderOfAdding) {
    auto& nc = director().notifications();
    std::vector<std::string> log;
    int owner = 0;
    int second = 0;
    nc.addObserver("go", [&](const std::string& n) { log.push_back("1:" + n); });
    // The returned id is for removing this one observer; the address of owner is a tag for
    // removing all that share it.
    second = nc.addObserver(
        "go", [&](const std::string&) { log.push_back("2"); }, &owner);
    nc.addObserver("other", [&](const std::string&) { log.push_back("other"); });
    nc.addObserver("go", [&](const std::string&) {
        log.push_back("3");
        // Added during a post: not called by it.
        nc.addObserver("go", [&](const std::string&) { log.push_back("late"); });
    });
    nc.post("go");
    EXPECT_EQ(log, (std::vector<std::string>{"1:go", "2", "3"}));

    log.clear();
    nc.removeObserver(second);
    // "late" was added during the first post and is called now. This post adds another one, which
    // again has to wait for its turn.
    nc.post("go");
    EXPECT_EQ(log, (std::vector<std::string>{"1:go", "3", "late"}));

    // An observer removed by an earlier one in the same post is skipped.
    log.clear();
    nc.clear();
    int victim = 0;
    // Removes the next observer through the shared tag while the post is still going through its
    // observers, so the post must check that each one is still there before it calls it.
    nc.addObserver("x", [&](const std::string&) { nc.removeAllObservers(&owner); });
    victim = nc.addObserver(
        "x", [&](const std::string&) { log.push_back("victim"); }, &owner);
    nc.post("x");
    EXPECT_TRUE(log.empty());
    (void)victim;
}

TEST_F(CoreDirector, TransitionFinishedFromItsOwnChildsActionLetsThatActionComplete) {
    auto a = scene("a");
    director().runWithScene(a);
    a.reset();
    auto t = std::make_shared<ProbeTransition>(&ev);
    ASSERT_TRUE(t->initWithDuration(0.5, scene("b")));
    auto cover = Node::create();
    t->addChild(cover, 2);
    TransitionScene* raw = t.get();
    std::vector<std::string> log;
    // The hand-over waits for the end of the frame: the steps after finish() still run on a
    // live, running node.
    cover->runAction(Sequence::create(
        {DelayTime::create(0.5), CallFunc::create([raw] { raw->finish(); }), CallFuncN::create([&](Node* n) {
             log.push_back(n && n->isRunning() ? "after:running" : "after:gone");
         })}));
    director().replaceScene(t);
    t.reset();
    for (int i = 0; i < 40; ++i) director().step(kFrame);
    // Exactly one entry: the last step ran, ran once, and found its node still running.
    EXPECT_EQ(log, (std::vector<std::string>{"after:running"}));
    EXPECT_FALSE(director().isTransitionRunning());
    EXPECT_EQ(ev.deaths["transition"], 1);
}

// A scene change drops from the texture cache the pictures that only the released scene showed;
// those of the incoming scene and those held elsewhere stay. Alike whether the old scene goes at
// once, at the end of the frame that replaced it, or at the end of a transition.
TEST_F(CoreDirector, SceneChangeDropsThePicturesOnlyTheReleasedSceneUsed) {
    enum class Way { AtOnce, FromACallback, ThroughATransition };
    for (Way way : {Way::AtOnce, Way::FromACallback, Way::ThroughATransition}) {
        SCOPED_TRACE(static_cast<int>(way));
        // The three ways share one test, so each turn starts by dropping the scene that the turn
        // before left running. The tally is not cleared, which is why the deaths are compared with
        // a count taken beforehand.
        Director::reset();
        auto& cache = TextureCache::instance();
        cache.clear();
        for (const char* name : {"only_a.png", "both.png", "held_elsewhere.png"})
            cache.put(name, Texture::createEmpty(2, 2, name));
        auto a = scene("a");
        a->addChild(Sprite::createWithTexture(cache.find("only_a.png")));
        a->addChild(Sprite::createWithTexture(cache.find("both.png")));
        // This reference belongs to no scene and must be enough to keep the picture in the cache.
        TexturePtr kept = cache.find("held_elsewhere.png");
        director().runWithScene(a);
        // The director now holds the scene, so the pointer stays good for scheduling the callback
        // below until that scene is replaced.
        Scene* rawA = a.get();
        a.reset();
        const int deaths = ev.deaths["a"];
        auto b = scene("b");
        b->addChild(Sprite::createWithTexture(cache.find("both.png")));
        if (way == Way::AtOnce) {
            director().replaceScene(b);
        } else if (way == Way::FromACallback) {
            // The callback refers to the local b, so the frame that runs it has to come before the
            // end of this turn.
            rawA->scheduleOnce(
                "go", [&](float) { director().replaceScene(b); }, 0);
            frames(1);
        } else {
            director().replaceScene(makeTransition(&ev, 0.5, b));
            // 20 frames are about 0.33 of the 0.5 seconds, so the old scene is still on show; 40
            // are about 0.67, past the hand-over.
            frames(20);
            EXPECT_NE(cache.find("only_a.png"), nullptr) << "the outgoing scene still shows";
            frames(20);
            ASSERT_FALSE(director().isTransitionRunning());
        }
        EXPECT_EQ(ev.deaths["a"], deaths + 1);
        EXPECT_EQ(cache.find("only_a.png"), nullptr);
        EXPECT_NE(cache.find("both.png"), nullptr);
        // Compares the pointer itself, so a picture dropped and loaded again under the same name
        // would not pass.
        EXPECT_EQ(cache.find("held_elsewhere.png"), kept);
    }
    // The cache is process-wide too; the pictures made here must not be found by later tests.
    TextureCache::instance().clear();
}
