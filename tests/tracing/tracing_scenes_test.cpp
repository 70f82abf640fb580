// What the three tracing scenes do alike, each case run on every scene.
#include <gtest/gtest.h>

#include "tests/tracing/numbers_fixture.h"
#include "tests/tracing/phase1_fixture.h"
#include "tests/tracing/phase2_fixture.h"

namespace {

template <class F>
class TracingScenes : public F {};

using Scenes = ::testing::Types<UpperSceneFixture, LowerSceneFixture, NumberSceneFixture>;
TYPED_TEST_SUITE(TracingScenes, Scenes);

TYPED_TEST(TracingScenes, CornerMenuLeadsToTheActivityChooser) {
    auto* p = this->open(4);
    this->tapDesign({45, 720});
    EXPECT_EQ(effectCount("Other button.mp3"), 1);
    EXPECT_FALSE(p->isKeypadEnabled());
    auto* t = engine::director().runningTransition();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->transitionName(), "CCTransitionRoundFade");
    this->stepSeconds(1.1);
    EXPECT_EQ(this->sceneName(), "SVL_LevelScreen");
}

}  // namespace
