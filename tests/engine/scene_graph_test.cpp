/*
 * Checks how nodes in a scene tree are placed, ordered, drawn, tinted, started and destroyed.
 * Geometry tests build loose nodes and compare bounding boxes and coordinate conversions with
 * hand-worked numbers, while lifecycle tests hang nodes under a running scene and advance time by
 * hand with director().step(). The Director is global state shared by the tests, so the fixture
 * resets it on both sides of each one. Destruction and draw order are observed through Probe, a
 * node that reports into counters and logs owned by the test body.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/texture.h"

using namespace engine;

namespace {

class CoreSceneGraph : public ::testing::Test {
  protected:
    // Reset before as well as after, so a test starts from a fresh Director even if something else
    // in the process used it first.
    void SetUp() override { Director::reset(); }
    void TearDown() override { Director::reset(); }

    // A running scene to hang nodes under.
    Ptr<Scene> runScene() {
        auto s = Scene::create();
        director().runWithScene(s);
        return s;
    }
};

// Counts destructions, and records drawing into a shared log.
struct Probe : Node {
    // Both pointers are optional and borrowed. Null turns that kind of recording off; a non-null
    // one must outlive the probe, because the destructor writes through deaths_.
    explicit Probe(std::string n = {}, int* deaths = nullptr, std::vector<std::string>* drawn = nullptr)
        : name(std::move(n)), deaths_(deaths), drawn_(drawn) {}
    ~Probe() override {
        if (deaths_) ++*deaths_;
    }
    void draw(Canvas&) override {
        if (drawn_) drawn_->push_back(name);
    }
    std::string name;
    int* deaths_;
    std::vector<std::string>* drawn_;
};

// Compares the minimum corner and the size with an absolute tolerance, which absorbs the float
// rounding left by rotation and scaling.
void expectRectNear(const Rect& r, float x, float y, float w, float h, float tol = 1e-3f) {
    EXPECT_NEAR(r.minX(), x, tol);
    EXPECT_NEAR(r.minY(), y, tol);
    EXPECT_NEAR(r.size.width, w, tol);
    EXPECT_NEAR(r.size.height, h, tol);
}

}  // namespace

struct BoxCase {
    const char* name;
    Vec2 anchor;
    Size size;
    Vec2 pos;
    float sx, sy, rot;
    // In the parent's space, with positive width and height even when a scale is negative.
    Rect expected;
};

// The content rectangle is scaled, then rotated, about the anchor, which sits at the position. In
// "scaled about the anchor", 100x50 doubles to 200x100 with half on each side of (100, 100), so
// the corner is (0, 50). "turned and mirrored" pins the order: scaling y by 2 first gives a
// 100x100 square, while turning first would give 50x200.
TEST_F(CoreSceneGraph, BoundingBoxOfTransformedNodes) {
    // Half the diagonal of the 100x100 square, 50 times the square root of 2: how far its corners
    // reach from the centre after an eighth turn.
    const float h = 70.71068f;
    const BoxCase cases[] = {
        {"plain", {0, 0}, {100, 50}, {10, 20}, 1, 1, 0, {10, 20, 100, 50}},
        {"centred anchor", {0.5f, 0.5f}, {100, 50}, {100, 100}, 1, 1, 0, {50, 75, 100, 50}},
        {"scaled about the anchor", {0.5f, 0.5f}, {100, 50}, {100, 100}, 2, 2, 0, {0, 50, 200, 100}},
        {"mirrored in x", {0.5f, 0.5f}, {100, 50}, {100, 100}, -1, 1, 0, {50, 75, 100, 50}},
        {"negative scales, corner anchor", {0, 0}, {100, 50}, {100, 100}, -2, -1, 0, {-100, 50, 200, 50}},
        {"quarter turn about the centre", {0.5f, 0.5f}, {100, 50}, {100, 100}, 1, 1, 90, {75, 50, 50, 100}},
        // Clockwise on screen: the box swings below the x axis.
        {"quarter turn about the corner", {0, 0}, {100, 50}, {0, 0}, 1, 1, 90, {0, -100, 50, 100}},
        {"minus quarter turn", {0, 0}, {100, 50}, {0, 0}, 1, 1, -90, {-50, 0, 50, 100}},
        {"eighth turn", {0.5f, 0.5f}, {100, 100}, {0, 0}, 1, 1, 45, {-h, -h, 2 * h, 2 * h}},
        {"turned and mirrored", {0.5f, 0.5f}, {100, 50}, {100, 100}, -1, 2, 90, {50, 50, 100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto n = Node::create();
        n->setAnchorPoint(c.anchor);
        n->setContentSize(c.size);
        n->setPosition(c.pos);
        n->setScale(c.sx, c.sy);
        n->setRotation(c.rot);
        expectRectNear(n->boundingBox(), c.expected.minX(), c.expected.minY(), c.expected.size.width,
                       c.expected.size.height);
    }
}

TEST_F(CoreSceneGraph, ZeroScaleAndParkedBoxesMeetNothing) {
    auto n = Node::create();
    n->setAnchorPoint({0.5f, 0.5f});
    n->setContentSize({100, 50});
    n->setPosition({300, 300});
    const Rect screen(0, 0, 1024, 768);

    // Scale 0 shrinks the box to the single point (300, 300). Edges otherwise count as inside, so
    // emptiness has to win over the edge comparison for that very point to be refused.
    n->setScale(0);
    Rect zero = n->boundingBox();
    EXPECT_TRUE(zero.empty());
    EXPECT_FALSE(zero.containsPoint({300, 300}));
    EXPECT_FALSE(zero.intersectsRect(screen));
    EXPECT_FALSE(screen.intersectsRect(zero));

    n->setScale(0, 1);
    EXPECT_FALSE(n->boundingBox().containsPoint({300, 300}));

    // Parked far away: a box of the right size that touches nothing on screen.
    for (float far : {10000.0f, 1e7f, 1e8f}) {
        SCOPED_TRACE(far);
        n->setScale(1);
        n->setPosition({far, far});
        Rect b = n->boundingBox();
        EXPECT_FALSE(b.empty());
        // The wide tolerance is for float spacing. Near 1e8 neighbouring floats are 8 apart, so
        // edges 50 either side of the centre cannot be held exactly and the width may come out as
        // 96.
        EXPECT_NEAR(b.size.width, 100, 10);
        EXPECT_NEAR(b.size.height, 50, 10);
        EXPECT_FALSE(b.containsPoint({512, 384}));
        EXPECT_FALSE(b.intersectsRect(screen));
        EXPECT_TRUE(b.containsPoint({far, far}));
    }
}

TEST_F(CoreSceneGraph, EdgesCountForContainmentAndOverlap) {
    auto a = Node::create();
    a->setContentSize({10, 10});
    auto b = Node::create();
    b->setContentSize({10, 10});
    b->setPosition({10, 10});
    // The two boxes share nothing but the corner (10, 10).
    EXPECT_TRUE(a->boundingBox().intersectsRect(b->boundingBox()));
    EXPECT_TRUE(a->boundingBox().containsPoint({10, 10}));
    // Moving y back to 0 lines the boxes up vertically, so the 0.01 gap in x is all that separates
    // them.
    b->setPosition({10.01f, 0});
    EXPECT_FALSE(a->boundingBox().intersectsRect(b->boundingBox()));
}

TEST_F(CoreSceneGraph, LayersAndScenesPivotOnTheirCentreWithoutMoving) {
    auto layer = Layer::create();
    EXPECT_EQ(layer->contentSize(), Size(1024, 768));
    // For a layer the anchor is a pivot for scaling and does not shift it: the box below still
    // starts at (0, 0), where a plain Node with this anchor would start half its size lower and to
    // the left.
    EXPECT_EQ(layer->anchorPoint(), Vec2(0.5f, 0.5f));
    expectRectNear(layer->boundingBox(), 0, 0, 1024, 768);

    layer->setPosition({10, 20});
    layer->setScale(0.5f);
    // The centre stays at (10 + 512, 20 + 384) = (522, 404); taking off half the scaled size, 256
    // by 192, gives the corner (266, 212).
    expectRectNear(layer->boundingBox(), 10 + 256, 20 + 192, 512, 384);
    // The layer's own origin lands where the scaled box starts.
    Vec2 origin = layer->convertToWorldSpace({0, 0});
    EXPECT_NEAR(origin.x, 266, 1e-3);
    EXPECT_NEAR(origin.y, 212, 1e-3);

    // Unscaled, a moved layer shifts its children by exactly its position.
    layer->setScale(1);
    layer->setPosition({44, 0});
    auto child = Node::create();
    child->setPosition({100, 100});
    layer->addChild(child);
    Vec2 w = child->convertToWorldSpace({0, 0});
    EXPECT_NEAR(w.x, 144, 1e-4);
    EXPECT_NEAR(w.y, 100, 1e-4);

    auto scene = Scene::create();
    expectRectNear(scene->boundingBox(), 0, 0, 1024, 768);
}

TEST_F(CoreSceneGraph, NodeAndWorldConversionsRoundTrip) {
    auto parent = Node::create();
    parent->setPosition({100, 100});
    parent->setScale(2);
    auto child = Node::create();
    child->setPosition({10, 10});
    child->setContentSize({20, 20});
    parent->addChild(child);

    // The child's offset applies first, then the parent's scale and position: (5 + 10) * 2 + 100 =
    // 130 and (0 + 10) * 2 + 100 = 120.
    Vec2 w = child->convertToWorldSpace({5, 0});
    EXPECT_NEAR(w.x, 130, 1e-4);
    EXPECT_NEAR(w.y, 120, 1e-4);
    Vec2 back = child->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);

    child->setAnchorPoint({0.5f, 0.5f});
    // With the anchor at the centre, the node's position is its centre in the parent.
    Vec2 centreWorld = parent->convertToWorldSpace(child->position());
    // Plain node space measures from the content's corner, where this point is (10, 10). The AR
    // form measures from the anchor, so the same point is (0, 0).
    Vec2 ar = child->convertToNodeSpaceAR(centreWorld);
    EXPECT_NEAR(ar.x, 0, 1e-4);
    EXPECT_NEAR(ar.y, 0, 1e-4);

    // A turn combined with an uneven, mirroring scale makes the way back depend on inverting the
    // whole transform. Points go up to 1e4, hence the looser tolerance below.
    parent->setRotation(90);
    parent->setScale(-1.5f, 0.5f);
    for (Vec2 p : {Vec2(0, 0), Vec2(3, -7), Vec2(1e4f, 2e3f)}) {
        Vec2 rt = child->convertToNodeSpace(child->convertToWorldSpace(p));
        EXPECT_NEAR(rt.x, p.x, 1e-2);
        EXPECT_NEAR(rt.y, p.y, 1e-2);
    }

    Touch t;
    // The parent has been turned and rescaled since centreWorld was computed, so this is no longer
    // the child's centre, just a world point on which both routes must agree.
    t.location_ = centreWorld;
    Vec2 viaTouch = child->convertTouchToNodeSpace(&t);
    Vec2 direct = child->convertToNodeSpace(centreWorld);
    EXPECT_NEAR(viaTouch.x, direct.x, 1e-5);
    EXPECT_NEAR(viaTouch.y, direct.y, 1e-5);
}

TEST_F(CoreSceneGraph, ChildrenSortByZThenArrivalAndReorder) {
    auto parent = Node::create();
    auto make = [&](const char* name) { return std::make_shared<Probe>(name); };
    auto a = make("a"), b = make("b"), c = make("c"), d = make("d");
    parent->addChild(a, 1);
    parent->addChild(b, -1);
    parent->addChild(c, 1);
    parent->addChild(d, 0);
    auto names = [&] {
        std::string s;
        // The cast relies on each child of this parent having come from make().
        for (auto& n : parent->children()) s += static_cast<Probe*>(n.get())->name;
        return s;
    };
    // Ascending z, with a before c at z 1 because it was added first.
    EXPECT_EQ(names(), "bdac");

    // Re-ordering to the same z still counts as a new arrival.
    parent->reorderChild(a.get(), 1);
    EXPECT_EQ(names(), "bdca");
    // Changing z on an attached child re-sorts its parent too, and c lands after b at -1 as the
    // later arrival.
    c->setZOrder(-1);
    EXPECT_EQ(names(), "bcda");
    EXPECT_EQ(c->zOrder(), -1);

    // addChild without z keeps the child's own z and tag.
    auto e = make("e");
    e->setZOrder(5);
    e->setTag(0xFADEFADE);
    parent->addChild(e);
    EXPECT_EQ(names(), "bcdae");
    EXPECT_EQ(parent->getChildByTag(0xFADEFADE), e.get());
    auto f = make("f");
    f->setTag(3);
    // An explicit z and tag replace the child's own, so the tag 3 set above can no longer be
    // found.
    parent->addChild(f, -5, 9);
    EXPECT_EQ(f->tag(), 9);
    EXPECT_EQ(names(), "fbcdae");
    EXPECT_EQ(parent->getChildByTag(3), nullptr);
}

TEST_F(CoreSceneGraph, VisitDrawsNegativeZThenNodeThenRestAndSkipsHidden) {
    std::vector<std::string> drawn;
    auto root = std::make_shared<Probe>("root", nullptr, &drawn);
    auto behind = std::make_shared<Probe>("behind", nullptr, &drawn);
    auto front = std::make_shared<Probe>("front", nullptr, &drawn);
    auto zero = std::make_shared<Probe>("zero", nullptr, &drawn);
    auto hidden = std::make_shared<Probe>("hidden", nullptr, &drawn);
    auto underHidden = std::make_shared<Probe>("under-hidden", nullptr, &drawn);
    // Added out of z order, so the expected log cannot come from insertion order.
    root->addChild(front, 2);
    root->addChild(behind, -1);
    root->addChild(zero, 0);
    root->addChild(hidden, 1);
    // under-hidden keeps its own visible flag; it is skipped because the visit does not descend
    // into a hidden parent.
    hidden->addChild(underHidden);
    hidden->setVisible(false);

    // Probe::draw ignores the canvas, so a tiny target will do.
    Canvas canvas(Texture::createEmpty(8, 8), Affine());
    root->visit(canvas);
    EXPECT_EQ(drawn, (std::vector<std::string>{"behind", "root", "zero", "front"}));
}

TEST_F(CoreSceneGraph, DisplayedOpacityAndColourCascadeOnlyWhereEnabled) {
    auto grand = Node::create();
    auto parent = Node::create();
    auto child = Node::create();
    grand->addChild(parent);
    parent->addChild(child);
    grand->setOpacity(128);
    parent->setOpacity(128);
    child->setOpacity(255);
    grand->setColor({255, 0, 128});

    EXPECT_EQ(child->displayedOpacity(), 255);
    grand->setCascadeOpacityEnabled(true);
    grand->setCascadeColorEnabled(true);
    // The parent does not cascade: the grandparent's value stops at it.
    EXPECT_EQ(parent->displayedOpacity(), 64);
    EXPECT_EQ(child->displayedOpacity(), 255);
    EXPECT_EQ(parent->displayedColor(), (Color3B{255, 0, 128}));
    EXPECT_EQ(child->displayedColor(), (Color3B{255, 255, 255}));
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // The child takes the parent's displayed 64, not the 128 set on it, so the product runs down
    // from the grandparent.
    EXPECT_EQ(child->displayedOpacity(), 64);
    EXPECT_EQ(child->displayedColor(), (Color3B{255, 0, 128}));
}

TEST_F(CoreSceneGraph, AddingToARunningParentEntersTheWholeSubtree) {
    auto scene = runScene();
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    // parent is not under a running scene yet, so attaching to it starts nothing.
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(child->isRunning());
    auto late = Node::create();
    child->addChild(late);
    EXPECT_TRUE(late->isRunning());
    scene->removeChild(parent.get());
    EXPECT_FALSE(parent->isRunning());
    EXPECT_FALSE(late->isRunning());
    EXPECT_EQ(parent->parent(), nullptr);

    // A node already in a tree is not stolen by a second parent.
    auto other = Node::create();
    // child still hangs under parent, although parent itself has left the scene. The call leaves
    // both trees as they were; moving a node means removing it first.
    other->addChild(child);
    EXPECT_EQ(child->parent(), parent.get());
    EXPECT_EQ(other->childrenCount(), 0u);
}

TEST_F(CoreSceneGraph, RemoveWithCleanupStopsActionsAndTimersWithoutCleanupPausesThem) {
    auto scene = runScene();
    for (bool cleanup : {true, false}) {
        SCOPED_TRACE(cleanup);
        auto parent = Node::create();
        scene->addChild(parent);
        auto child = Node::create();
        auto grandchild = Node::create();
        child->addChild(grandchild);
        parent->addChild(child);
        int ticks = 0;
        // An action's first step is its time 0, so the first one-second step leaves the position
        // at 0 and the next one that counts moves it by 100 / 10 = 10.
        child->runAction(MoveBy::create(10, {100, 0}));
        grandchild->runAction(MoveBy::create(10, {100, 0}));
        grandchild->schedule("tick", [&](float) { ++ticks; });
        director().step(1.0);
        EXPECT_EQ(ticks, 1);

        // The local pointers keep child and grandchild alive after the removal, so their state can
        // be read and child can be added back.
        parent->removeChild(child.get(), cleanup);
        EXPECT_EQ(child->numberOfRunningActions(), cleanup ? 0u : 1u);
        EXPECT_EQ(grandchild->numberOfRunningActions(), cleanup ? 0u : 1u);
        EXPECT_EQ(grandchild->isScheduled("tick"), !cleanup);

        // Out of the scene nothing ticks either way.
        Vec2 before = grandchild->position();
        director().step(1.0);
        EXPECT_EQ(ticks, 1);
        EXPECT_EQ(grandchild->position(), before);

        // Back in the scene, kept actions and timers carry on.
        parent->addChild(child);
        director().step(1.0);
        // A kept timer gains one tick for the one new frame; the frame spent outside the scene is
        // not made up for.
        EXPECT_EQ(ticks, cleanup ? 1 : 2);
        EXPECT_EQ(grandchild->position().x, cleanup ? before.x : before.x + 10);
    }
}

TEST_F(CoreSceneGraph, NodeRemovingItselfInsideItsOwnCallbackStaysAliveUntilItReturns) {
    auto scene = runScene();
    int deaths = 0;
    bool aliveDuringCallback = false;
    {
        // Created in an inner block so the local pointers are gone before the first step. The
        // scene's references then decide how long the nodes live.
        auto n = std::make_shared<Probe>("n", &deaths);
        scene->addChild(n);
        n->runAction(Sequence::create({DelayTime::create(0.5), RemoveSelf::create()}));
        auto timerNode = std::make_shared<Probe>("t", &deaths);
        scene->addChild(timerNode);
        // Captured raw on purpose: a shared pointer in the callback would keep the node alive by
        // itself and the check would prove nothing.
        Probe* raw = timerNode.get();
        timerNode->scheduleOnce(
            "leave",
            [raw, &deaths, &aliveDuringCallback](float) {
                raw->removeFromParent();
                // The other node leaves at 0.5 s, after this 0.25 s timer, so a count of 0 here
                // means the removal has not yet destroyed timerNode.
                aliveDuringCallback = deaths == 0 && raw->name == "t";
            },
            0.25);
    }
    for (int i = 0; i < 60; ++i) director().step(1.0 / 60);
    EXPECT_TRUE(aliveDuringCallback);
    // Whatever kept the nodes alive during their callbacks must have let go again by now.
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(scene->childrenCount(), 0u);
}

TEST_F(CoreSceneGraph, RemoveAllChildrenAndRemoveByTag) {
    auto scene = runScene();
    int deaths = 0;
    // Passing temporaries leaves the scene as sole owner, so a removal shows in deaths at once.
    // The children share z 0 and get the tags 0, 1 and 2.
    for (int i = 0; i < 3; ++i) scene->addChild(std::make_shared<Probe>("p", &deaths), 0, i);
    scene->removeChildByTag(1);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(scene->getChildByTag(1), nullptr);
    ASSERT_NE(scene->getChildByTag(2), nullptr);
    scene->removeAllChildren();
    EXPECT_EQ(deaths, 3);
    EXPECT_EQ(scene->childrenCount(), 0u);
}

namespace {

// Counts stop() calls and still runs the base stop. Its 5 s duration is not reached in the test,
// so the stop counted there comes from the node's destruction.
struct StopCounting : IntervalAction {
    explicit StopCounting(int* stops) : IntervalAction(5), stops_(stops) {}
    void stop() override {
        ++*stops_;
        IntervalAction::stop();
    }
    int* stops_;
};

}  // namespace

TEST_F(CoreSceneGraph, DestroyingANodeStopsItsActionsAndDropsItsTimers) {
    int stops = 0;
    Node* raw = nullptr;
    {
        auto n = Node::create();
        // Kept as a lookup key for the counts after the node is gone; the test does not
        // dereference it.
        raw = n.get();
        n->runAction(std::make_shared<StopCounting>(&stops));
        n->schedule("tick", [](float) {});
        // The timer is registered although the node was not put in a scene: being outside holds a
        // timer back but does not keep it off the list.
        EXPECT_EQ(director().scheduler().count(raw), 1u);
    }
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(director().scheduler().count(raw), 0u);
    EXPECT_EQ(director().actionManager().count(raw), 0u);
    // One more frame makes the scheduler and the action manager run with the node already
    // destroyed.
    director().step(1.0 / 60);
}
