/*
 * Feeds window touches and back-key presses to the director and checks who receives them: layers,
 * or the menu item that claims the touch first. The fixture runs a scene with one recording layer,
 * and layers and item callbacks append to the same log, so comparing the whole log proves the
 * order of delivery and also that nobody else was called. Most positions are design points with y
 * up, which the helpers turn into window pixels with y down. The last tests call menu items and
 * menus directly, without touches, to check images, toggling and alignment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/menu.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

// Records every touch set it gets as "<phase><id>@x,y".
struct RecordingLayer : Layer {
    // The log is borrowed, not owned, so it must outlive the layer.
    explicit RecordingLayer(std::string n, std::vector<std::string>* out) : name(std::move(n)), log(out) {}
    void record(const char* phase, const std::vector<Touch*>& ts) {
        for (Touch* t : ts)
            log->push_back(name + ":" + phase + std::to_string(t->id()) + "@" +
                           std::to_string(static_cast<int>(t->location().x)) + "," +
                           std::to_string(static_cast<int>(t->location().y)));
        // Checked on every delivery: a layer gets one call per touch, never several touches in one
        // set.
        EXPECT_EQ(ts.size(), 1u);
    }
    void onTouchesBegan(const std::vector<Touch*>& ts) override { record("b", ts); }
    void onTouchesMoved(const std::vector<Touch*>& ts) override { record("m", ts); }
    void onTouchesEnded(const std::vector<Touch*>& ts) override { record("e", ts); }
    void onBackKey() override {
        log->push_back(name + ":back");
        // Runs last, because the handler may replace the scene that holds this layer.
        if (onBack) onBack();
    }
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> onBack;
};

class CoreInput : public ::testing::Test {
  protected:
    // Also called again in the middle of a test, once per case, so it has to rebuild everything:
    // director, log, scene and layer.
    void SetUp() override {
        Director::reset();
        log.clear();
        scene = Scene::create();
        // The scene is running before the layer is added, so the layer is live at once and tests
        // can send touches without stepping a frame.
        director().runWithScene(scene);
        layer = std::make_shared<RecordingLayer>("layer", &log);
        layer->setTouchEnabled(true);
        scene->addChild(layer);
    }
    void TearDown() override { Director::reset(); }

    // Design point -> window pixels for the default 1024 x 768 window.
    static Vec2 px(Vec2 d) { return {d.x, 768 - d.y}; }
    // Takes design points and is right only for the default window size: {10, 10} is sent as pixel
    // (10, 758). A test that resizes the window must call dispatchTouch itself.
    void touch(TouchPhase p, Vec2 at, int id = 0) { director().dispatchTouch(p, id, px(at)); }
    void tap(Vec2 at, int id = 0) {
        touch(TouchPhase::Began, at, id);
        touch(TouchPhase::Ended, at, id);
    }

    // A menu at the origin holding one 100 x 100 item centred on `at`.
    Ptr<Menu> menuWithItem(Vec2 at, const std::string& name, Node* parent, int z = 0) {
        // The name is captured by value because the callback runs long after this helper has
        // returned.
        auto item = MenuItem::create([this, name](MenuItem*) { log.push_back("activate:" + name); });
        item->setContentSize({100, 100});
        item->setPosition(at);
        auto menu = Menu::create({item});
        // A new menu sits at the centre of the design area, (512, 384). Moving it to the origin
        // makes item positions equal to scene positions when the parent is at the origin too.
        menu->setPosition({0, 0});
        parent->addChild(menu, z);
        return menu;
    }
    // The menu must have a child and its first one must be a MenuItem, since neither is checked.
    // The menu keeps ownership.
    MenuItem* firstItem(Menu* m) { return static_cast<MenuItem*>(m->children().front().get()); }

    // Declared before the scene and the layer, so it is destroyed after them.
    std::vector<std::string> log;
    Ptr<Scene> scene;
    Ptr<RecordingLayer> layer;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(CoreInput, TouchesReachLayersInDesignSpaceWithPreviousLocations) {
    // Twice the design size, so pixels are halved and then y is flipped: (200, 100) becomes (100,
    // 50) in view coordinates and (100, 718) in design space.
    director().setWindowSize({2048, 1536});
    Touch* seen = nullptr;
    struct Grab : Layer {
        Touch** out;
        explicit Grab(Touch** o) : out(o) {}
        void onTouchesMoved(const std::vector<Touch*>& ts) override { *out = ts[0]; }
    };
    auto grab = std::make_shared<Grab>(&seen);
    grab->setTouchEnabled(true);
    scene->addChild(grab);

    director().dispatchTouch(TouchPhase::Began, 3, {200, 100});
    director().dispatchTouch(TouchPhase::Moved, 3, {400, 300});
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->id(), 3);
    EXPECT_EQ(seen->location(), Vec2(200, 618));
    EXPECT_EQ(seen->previousLocation(), Vec2(100, 718));
    EXPECT_EQ(seen->startLocation(), Vec2(100, 718));
    EXPECT_EQ(seen->locationInView(), Vec2(200, 150));
    EXPECT_EQ(seen->previousLocationInView(), Vec2(100, 50));
    // Sent only after the checks on the stored pointer, so the test doesn't depend on the Touch
    // living past its end.
    director().dispatchTouch(TouchPhase::Ended, 3, {400, 300});
    EXPECT_EQ(log, (Log{"layer:b3@100,718", "layer:m3@200,618", "layer:e3@200,618"}));
}

TEST_F(CoreInput, LayersGetTouchesInDrawingOrderAndOneSetPerTouch) {
    auto back = std::make_shared<RecordingLayer>("back", &log);
    back->setTouchEnabled(true);
    // Added after the fixture's layer but at a lower z, so it must come first in the log: the z
    // order decides here, not the order of adding.
    scene->addChild(back, -1);
    auto off = std::make_shared<RecordingLayer>("off", &log);
    // In the running scene but with touches never enabled, so it must leave no entry.
    scene->addChild(off, 5);
    auto outside = std::make_shared<RecordingLayer>("outside", &log);
    outside->setTouchEnabled(true);  // never entered: gets nothing

    touch(TouchPhase::Began, {10, 10}, 0);
    // The second finger goes down while the first is still held. Each touch visits both layers
    // before the next one is handled.
    touch(TouchPhase::Began, {20, 20}, 1);
    touch(TouchPhase::Ended, {20, 20}, 1);
    EXPECT_EQ(log, (Log{"back:b0@10,10", "layer:b0@10,10", "back:b1@20,20", "layer:b1@20,20", "back:e1@20,20",
                        "layer:e1@20,20"}));
}

TEST_F(CoreInput, MovesAndEndReachALayerWhoseTouchWasOffAtTheBeginning) {
    layer->setTouchEnabled(false);
    touch(TouchPhase::Began, {10, 10});
    EXPECT_TRUE(log.empty());
    layer->setTouchEnabled(true);
    // Enabling is looked at when a touch is delivered, so a layer can get a move or an end without
    // the matching begin.
    touch(TouchPhase::Moved, {30, 10});
    touch(TouchPhase::Ended, {40, 10});
    EXPECT_EQ(log, (Log{"layer:m0@30,10", "layer:e0@40,10"}));
}

TEST_F(CoreInput, TopmostMenuClaimsTheTouchAndSwallowsIt) {
    auto low = menuWithItem({200, 200}, "low", scene.get(), 1);
    auto high = menuWithItem({220, 220}, "high", scene.get(), 2);
    // Drawn later inside the same parent counts as on top too.
    auto sameZ = menuWithItem({600, 200}, "first", scene.get(), 3);
    auto sameZLater = menuWithItem({620, 220}, "second", scene.get(), 3);

    // The items cover 150..250 and 170..270 on both axes, so this point lies in both and only the
    // z order picks the winner.
    touch(TouchPhase::Began, {210, 210});
    EXPECT_TRUE(firstItem(high.get())->isSelected());
    EXPECT_FALSE(firstItem(low.get())->isSelected());
    touch(TouchPhase::Moved, {215, 215});
    touch(TouchPhase::Ended, {215, 215});
    // Also inside both items of the second pair, which share z 3, so the menu added later wins.
    tap({610, 210});
    EXPECT_EQ(log, (Log{"activate:high", "activate:second"}));

    // Outside every item: nothing claims, the layer gets it.
    log.clear();
    tap({900, 700});
    EXPECT_EQ(log, (Log{"layer:b0@900,700", "layer:e0@900,700"}));
}

TEST_F(CoreInput, TopmostItemInsideOneMenuWins) {
    auto menu = menuWithItem({200, 200}, "under", scene.get());
    auto over = MenuItem::create([this](MenuItem*) { log.push_back("activate:over"); });
    over->setContentSize({100, 100});
    over->setPosition({210, 210});
    menu->addChild(over);
    // Lies in both items (150..250 and 160..260), and the one added later is on top.
    tap({205, 205});
    EXPECT_EQ(log, (Log{"activate:over"}));
}

TEST_F(CoreInput, ParkedDisabledOrHiddenItemsClaimNothing) {
    struct Case {
        const char* name;
        std::function<void(Menu*, MenuItem*, Node*)> spoil;
    };
    // Each case breaks one condition for claiming. The far positions also strain float arithmetic:
    // near 1e8 neighbouring floats are 8 apart, so a hit test there is coarse. A scale of 0 has no
    // inverse to map the point back into the item with.
    const Case cases[] = {
        {"item parked far away",
         [](Menu*, MenuItem* i, Node*) {
             i->setPosition({1e8f, 1e8f});
         }},
        {"item parked at 10000",
         [](Menu*, MenuItem* i, Node*) {
             i->setPosition({10000, 10000});
         }},
        {"menu parked far away",
         [](Menu* m, MenuItem*, Node*) {
             m->setPosition({1e7f, 1e7f});
         }},
        {"item disabled", [](Menu*, MenuItem* i, Node*) { i->setEnabled(false); }},
        {"item hidden", [](Menu*, MenuItem* i, Node*) { i->setVisible(false); }},
        {"item at scale 0", [](Menu*, MenuItem* i, Node*) { i->setScale(0); }},
        {"menu hidden", [](Menu* m, MenuItem*, Node*) { m->setVisible(false); }},
        {"menu disabled", [](Menu* m, MenuItem*, Node*) { m->setEnabled(false); }},
        {"menu's parent hidden", [](Menu*, MenuItem*, Node* p) { p->setVisible(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from a fresh director, scene and log, so one spoiled menu can't affect
        // the next.
        SetUp();
        auto holder = Node::create();
        scene->addChild(holder, 10);
        auto menu = menuWithItem({200, 200}, "x", holder.get());
        c.spoil(menu.get(), firstItem(menu.get()), holder.get());
        tap({200, 200});
        // The tap reaching the layer is the proof that no item claimed it. An empty log would mean
        // that it was swallowed.
        EXPECT_EQ(log, (Log{"layer:b0@200,200", "layer:e0@200,200"}));
    }
}

TEST_F(CoreInput, ItemActivatesOnlyWhenTheTouchEndsOnIt) {
    auto menu = menuWithItem({200, 200}, "x", scene.get());
    MenuItem* item = firstItem(menu.get());

    touch(TouchPhase::Began, {200, 200});
    EXPECT_TRUE(item->isSelected());
    // Well outside the item's 150..250 box: the highlight goes, but the menu keeps the touch, so
    // coming back to (210, 190) can select the item again.
    touch(TouchPhase::Moved, {500, 500});
    EXPECT_FALSE(item->isSelected());
    touch(TouchPhase::Ended, {500, 500});
    EXPECT_TRUE(log.empty()) << "a claimed touch never reaches the layer";

    touch(TouchPhase::Began, {200, 200});
    touch(TouchPhase::Moved, {500, 500});
    touch(TouchPhase::Moved, {210, 190});
    EXPECT_TRUE(item->isSelected());
    touch(TouchPhase::Ended, {210, 190});
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(log, (Log{"activate:x"}));

    // A cancelled touch activates nothing.
    log.clear();
    touch(TouchPhase::Began, {200, 200});
    // Cancelled right on the item, so it is the phase and not the position that prevents the
    // activation.
    touch(TouchPhase::Cancelled, {200, 200});
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(item->isSelected());
}

TEST_F(CoreInput, ItemRemovedWhileTrackedIsForgotten) {
    auto menu = menuWithItem({200, 200}, "x", scene.get());
    touch(TouchPhase::Began, {200, 200});
    // Takes the item out while the menu is still tracking the touch that selected it. The rest of
    // that touch must neither use the item nor fall through to the layer.
    menu->removeAllChildren();
    touch(TouchPhase::Moved, {205, 205});
    touch(TouchPhase::Ended, {205, 205});
    EXPECT_TRUE(log.empty());
    // The menu takes new touches again.
    auto item = MenuItem::create([this](MenuItem*) { log.push_back("activate:new"); });
    item->setContentSize({100, 100});
    item->setPosition({200, 200});
    menu->addChild(item);
    tap({200, 200});
    EXPECT_EQ(log, (Log{"activate:new"}));
}

TEST_F(CoreInput, MenuCallbackMayReplaceTheScene) {
    auto menu = menuWithItem({200, 200}, "x", scene.get());
    // Replaces the logging callback that menuWithItem installed.
    firstItem(menu.get())->setCallback([](MenuItem* self) {
        director().replaceScene(Scene::create());
        self->setVisible(false);  // the item is still alive here
    });
    Menu* rawMenu = menu.get();
    // The test gives up its own references, so replacing the scene inside the callback may release
    // the menu and its item. Holding on to them here would hide a lifetime problem.
    menu.reset();
    scene.reset();
    layer.reset();
    tap({200, 200});
    EXPECT_NE(director().runningScene(), nullptr);
    EXPECT_EQ(director().runningScene()->childrenCount(), 0u);
    (void)rawMenu;
}

TEST_F(CoreInput, NoTouchReachesAnySceneDuringATransition) {
    auto next = Scene::create();
    auto nextLayer = std::make_shared<RecordingLayer>("next", &log);
    nextLayer->setTouchEnabled(true);
    next->addChild(nextLayer);
    menuWithItem({200, 200}, "next-item", next.get());
    // Both scenes have an item at the same place, so the tap during the transition would show up
    // whichever scene received it.
    menuWithItem({200, 200}, "old-item", scene.get());

    // A touch that began before the transition loses its moves and end.
    touch(TouchPhase::Began, {600, 600}, 1);
    ASSERT_EQ(log.size(), 1u);
    log.clear();

    auto t = TransitionScene::create(1.0, next);
    TransitionScene* raw = t.get();
    // The transition doesn't end by itself, so an action on it calls finish() after a second. The
    // lambda holds a raw pointer because a shared one would make the transition own itself through
    // its action.
    t->runAction(Sequence::create({DelayTime::create(1.0), CallFunc::create([raw] { raw->finish(); })}));
    director().replaceScene(t);
    touch(TouchPhase::Moved, {610, 600}, 1);
    touch(TouchPhase::Ended, {610, 600}, 1);
    tap({200, 200});
    touch(TouchPhase::Began, {700, 700}, 2);  // still down when the transition ends
    // 70 frames are about 1.17 seconds, enough to pass the one-second delay and finish.
    for (int i = 0; i < 70; ++i) director().step(kFrame);
    ASSERT_FALSE(director().isTransitionRunning());
    // The new scene is running now, but this touch began during the transition, so its move and
    // end are dropped as well.
    touch(TouchPhase::Moved, {710, 700}, 2);
    touch(TouchPhase::Ended, {710, 700}, 2);
    EXPECT_TRUE(log.empty());

    // After the hand-over, touches flow again.
    tap({200, 200});
    tap({800, 100});
    EXPECT_EQ(log, (Log{"activate:next-item", "next:b0@800,100", "next:e0@800,100"}));
}

TEST_F(CoreInput, BackKeyGoesToKeypadLayersOnlyAndMayReplaceTheScene) {
    auto second = std::make_shared<RecordingLayer>("second", &log);
    second->setKeypadEnabled(true);
    scene->addChild(second);
    auto third = std::make_shared<RecordingLayer>("third", &log);
    third->setKeypadEnabled(true);
    scene->addChild(third);
    // The fixture's layer never enabled its keypad, so it is missing from the log.
    director().dispatchBackKey();
    EXPECT_EQ(log, (Log{"second:back", "third:back"}));

    // The first handler leaves the scene: the old scene's other layers are no longer running.
    log.clear();
    second->onBack = [] { director().replaceScene(Scene::create()); };
    // Leaves the director as the holder of the old scene, so the handler's replacement can release
    // it while the key is being dispatched.
    scene.reset();
    layer.reset();
    // The third layer still exists, held by this test, but its scene has been left before its turn
    // came.
    director().dispatchBackKey();
    EXPECT_EQ(log, (Log{"second:back"}));
    log.clear();
    director().dispatchBackKey();
    EXPECT_TRUE(log.empty());
}

TEST_F(CoreInput, MenuItemSpriteShowsOneImageForItsState) {
    // Different sizes tell which image the item took its own size from.
    auto img = [](float w, float h) {
        auto n = Node::create();
        n->setContentSize({w, h});
        return n;
    };
    auto normal = img(80, 40), selected = img(90, 50), disabled = img(70, 30);
    int calls = 0;
    auto item = MenuItemSprite::create(normal, selected, disabled, [&](MenuItem*) { ++calls; });
    EXPECT_EQ(item->contentSize(), Size(80, 40));
    // Joins the letters of all visible images, so two shown at once would read as "ns" and fail.
    auto shown = [&] {
        return std::string(normal->isVisible() ? "n" : "") + (selected->isVisible() ? "s" : "") +
               (disabled->isVisible() ? "d" : "");
    };
    EXPECT_EQ(shown(), "n");
    item->selected();
    EXPECT_EQ(shown(), "s");
    item->unselected();
    item->setEnabled(false);
    EXPECT_EQ(shown(), "d");
    // Called directly on a disabled item: the item itself must refuse, not just the menu's touch
    // handling.
    item->activate();
    EXPECT_EQ(calls, 0);
    item->setEnabled(true);
    item->activate();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shown(), "n");
    EXPECT_EQ(normal->anchorPoint(), Vec2(0, 0));

    // The same picture for both states stays visible when pressed.
    auto same = img(10, 10);
    auto twin = MenuItemSprite::create(same, same, nullptr);
    // One node plays both roles, so hiding the normal image after showing the selected one would
    // make it vanish. It must also be added as a child only once.
    twin->selected();
    EXPECT_TRUE(same->isVisible());
    EXPECT_EQ(twin->childrenCount(), 1u);
}

TEST_F(CoreInput, MenuItemToggleCyclesThenCalls) {
    auto a = MenuItem::create(nullptr);
    a->setContentSize({10, 10});
    auto b = MenuItem::create(nullptr);
    b->setContentSize({20, 20});
    std::vector<unsigned> seen;
    auto toggle = MenuItemToggle::create(
        [&](MenuItem* m) { seen.push_back(static_cast<MenuItemToggle*>(m)->selectedIndex()); }, {a, b});
    EXPECT_EQ(toggle->selectedItem(), a.get());
    EXPECT_EQ(toggle->childrenCount(), 1u);
    toggle->activate();
    toggle->activate();
    toggle->activate();
    EXPECT_EQ(seen, (std::vector<unsigned>{1, 0, 1}));
    EXPECT_EQ(toggle->selectedItem(), b.get());
    EXPECT_EQ(toggle->contentSize(), Size(20, 20));
    EXPECT_EQ(b->parent(), toggle.get());
    // Only the chosen item is a child of the toggle. The other is detached and the toggle takes
    // the size of the current one.
    EXPECT_EQ(a->parent(), nullptr);
    toggle->setSelectedIndex(0);
    // Selecting the toggle passes on to the item it currently shows.
    toggle->selected();
    EXPECT_TRUE(a->isSelected());
}

TEST_F(CoreInput, MenuAlignsItemsAroundItsOrigin) {
    std::vector<MenuItemPtr> items;
    for (float h : {10.0f, 20.0f, 30.0f}) {
        auto i = MenuItem::create(nullptr);
        i->setContentSize({h, h});
        items.push_back(i);
    }
    auto menu = Menu::create(items);
    EXPECT_EQ(menu->position(), Vec2(512, 384));
    menu->alignItemsVertically(5);
    // Total 70: centres at 30, 10, -20.
    EXPECT_EQ(items[0]->position(), Vec2(0, 30));
    EXPECT_EQ(items[1]->position(), Vec2(0, 10));
    EXPECT_EQ(items[2]->position(), Vec2(0, -20));
    // Replaces the vertical layout, so y returns to 0. The row runs from -35 to 35: the first
    // centre is -35 + 5 = -30 and the last is 35 - 15 = 20.
    menu->alignItemsHorizontally(5);
    EXPECT_EQ(items[0]->position(), Vec2(-30, 0));
    EXPECT_EQ(items[2]->position(), Vec2(20, 0));
}
