// What the three tracing scenes do alike, each case run on every scene.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "tests/tracing/numbers_fixture.h"
#include "tests/tracing/phase1_fixture.h"
#include "tests/tracing/phase2_fixture.h"

namespace {

// A character outside the scene's range opens the scene's first one and says so in the log.
struct OutOfRangeRow {
    std::vector<int> bad;
    int first;
    int checkpoints;
    std::optional<int> toys;  // none: not checked
    int prev, next;           // the character buttons' tags
    const char* log;          // "%d": the character asked for
};

// What differs between the scenes for these cases.
template <class F>
struct Traits;
template <>
struct Traits<UpperSceneFixture> {
    static constexpr bool* hintOff = &hideHint1;
    static constexpr const char* chooser = "phase1_redirect";
    static constexpr const char* screen = "AbcWimbrova_phase1";
    static engine::NodeRef<SettingPanel>& panel() { return p1_setting; }
    static inline const OutOfRangeRow outOfRange{
        {0, 27, -3, 1000}, 1, 23, 12, 26, 2, "phase1: letter %d out of range, showing the first"};
};
template <>
struct Traits<LowerSceneFixture> {
    static constexpr bool* hintOff = &hideHint2;
    static constexpr const char* chooser = "Phase2_Redirect";
    static constexpr const char* screen = "AbcWimbrova_Phase2";
    static engine::NodeRef<SettingPanel>& panel() { return p2_setting; }
    static inline const OutOfRangeRow outOfRange{
        {0, 27, -3, 1000}, 1, 23, 14, 26, 2, "Phase2: letter %d out of range, showing the first"};
};
template <>
struct Traits<NumberSceneFixture> {
    static constexpr bool* hintOff = &hideHint;
    static constexpr const char* chooser = "phase3_screen";
    static constexpr const char* screen = "AbcWimbrova_phase3_Numbers";
    static engine::NodeRef<SettingPanel>& panel() { return p3_setting; }
    static inline const OutOfRangeRow outOfRange{
        {-1, 11, 1000}, 0, 13, std::nullopt, 10, 1, "phase3_Numbers: number %d out of range, showing 0"};
};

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

// With the hint off, a character button's tap and then the back key within the second before the
// new character's scene: the back key's fade wins, the new scene is never built, and the panel's
// global keeps naming the old scene's panel while that scene runs on under the fade, then empties.
TYPED_TEST(TracingScenes, NextOrPreviousThenBackLeavesForTheChooserAndNoGlobalDangles) {
    using T = Traits<TypeParam>;
    for (bool next : {true, false}) {
        for (double delay : {0.0, 0.2, 0.5, 0.8, 0.95}) {
            SCOPED_TRACE((next ? "next, back after " : "previous, back after ") + std::to_string(delay));
            *T::hintOff = true;
            auto* p = this->open(5);
            this->stepSeconds(7);
            SettingPanel* panel = T::panel().get();
            ASSERT_NE(panel, nullptr);
            ASSERT_TRUE(p->isKeypadEnabled());
            this->analytics->screens.clear();

            this->tapDesign((next ? p->nextButton : p->prevButton)->position());
            this->stepSeconds(delay);
            engine::director().dispatchBackKey();
            ASSERT_NE(engine::director().runningTransition(), nullptr);
            this->stepSeconds(0.5);
            EXPECT_EQ(T::panel().get(), panel);
            // The old scene goes on under the fade, far past its demonstration's end.
            this->stepSeconds(8);

            EXPECT_EQ(this->sceneName(), T::chooser);
            EXPECT_EQ(T::panel().get(), nullptr);
            for (const auto& s : this->analytics->screens) EXPECT_NE(s.name, T::screen);
        }
    }
}

TYPED_TEST(TracingScenes, CharacterOutOfRangeOpensTheFirstAndSaysSo) {
    const OutOfRangeRow& r = Traits<TypeParam>::outOfRange;
    int& chosen = *ChosenCharacter<typename TypeParam::Scene>::global;
    for (int bad : r.bad) {
        SCOPED_TRACE(bad);
        engine::Log::instance().clear();
        auto* p = this->open(bad);
        EXPECT_EQ(p->character(), r.first);
        EXPECT_EQ(chosen, r.first);
        EXPECT_EQ(p->checkpointCount, r.checkpoints);
        if (r.toys) EXPECT_EQ(p->toyCount, *r.toys);
        EXPECT_EQ(p->prevButton->tag(), r.prev);
        EXPECT_EQ(p->nextButton->tag(), r.next);
        EXPECT_TRUE(engine::Log::instance().hasLine(engine::format(r.log, bad)));
        // The scene keeps its character, whatever the global says later.
        chosen = 7;
        EXPECT_EQ(p->character(), r.first);
    }
}

}  // namespace
