// One frame of update alone (no drawing): queued callbacks, actions and timers of a scene of
// 200 nodes. Target: at most 50 us per frame.
#include <benchmark/benchmark.h>

#include "engine/action.h"
#include "engine/director.h"

using namespace engine;

namespace {

// The scheduled lambdas keep a reference to counter, so the caller's variable has to outlive the
// scene. The 20 groups and their 9 leaves each make the 200 nodes; the scene and the layer come on
// top.
Ptr<Scene> buildScene(int& counter) {
    auto scene = Scene::create();
    auto layer = Layer::create();
    scene->addChild(layer);
    // 20 groups of 10: a realistic, shallow tree.
    for (int g = 0; g < 20; ++g) {
        auto group = Node::create();
        group->setPosition({50.0f * g, 40.0f * g});
        layer->addChild(group, g % 3);
        for (int i = 0; i < 9; ++i) {
            auto n = Node::create();
            n->setContentSize({64, 64});
            n->setPosition({10.0f * i, 5.0f * i});
            group->addChild(n, i % 4 - 1);
            // k numbers the leaves from 0 to 179, and the remainders below spread the work: 20
            // leaves rotate (the first of each group), 11 move, 8 scale, 9 count every frame and 6
            // count every half second. Leaf 0 gets all five.
            int k = g * 9 + i;
            if (k % 9 == 0) n->runAction(RepeatForever::create(RotateBy::create(2.0, 360)));
            if (k % 17 == 0) {
                n->runAction(RepeatForever::create(
                    Sequence::create({MoveBy::create(0.5, {30, 0}), MoveBy::create(0.5, {-30, 0})})));
            }
            if (k % 23 == 0)
                n->runAction(RepeatForever::create(Sequence::create(
                    {ScaleTo::create(0.3, 1.2f), ScaleTo::create(0.3, 1.0f), DelayTime::create(1.0)})));
            if (k % 20 == 0) n->schedule("frame", [&counter](float) { ++counter; });
            if (k % 31 == 0)
                n->schedule(
                    "slow", [&counter](float) { counter += 2; }, 0.5);
        }
    }
    return scene;
}

void BM_DirectorStep200Nodes(benchmark::State& state) {
    Director::reset();
    int counter = 0;
    director().runWithScene(buildScene(counter));
    // One simulated second runs untimed, so the first steps of the actions and timers stay out of
    // the measurement.
    for (int i = 0; i < 60; ++i) director().step(1.0 / 60);
    for (auto _ : state) {
        director().step(1.0 / 60);
        benchmark::DoNotOptimize(counter);
    }
    // Has to run while counter is still in scope, because the scene's timers write to it.
    Director::reset();
}
BENCHMARK(BM_DirectorStep200Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
