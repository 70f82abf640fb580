// What the three tracing scenes do alike, each case run on every scene with the values of its own
// row (Traits).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "effects/particle_setup.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "tests/tracing/numbers_fixture.h"
#include "tests/tracing/paint_check.h"
#include "tests/tracing/phase1_fixture.h"
#include "tests/tracing/phase2_fixture.h"

using engine::Vec2;

namespace {

// The set-up builds the scene's pop-up menu and particle layer, under the scene's globals, and
// starts with touch on, the back key off and the tracing state at its start.
struct SetUpRow {
    int character;
    int sharing;         // sharing_time_hidebutton
    const char* screen;  // the first screen sent
    Vec2 menuAt;         // the pop-up menu's place at the design size
};

// A character outside the scene's range opens the scene's first one and says so in the log.
struct OutOfRangeRow {
    std::vector<int> bad;
    int first;
    int checkpoints;
    std::optional<int> toys;  // none: not checked
    int prev, next;           // the character buttons' tags
    const char* log;          // "%d": the character asked for
};

// The pen toy is grabbed only above the scene's opacity threshold; a grab plays and logs what the
// scene's policy says, or nothing at all.
struct GrabRow {
    int character;
    bool traceableFirst;    // the counting animals off and the pen toy offered before the touches
    int above;              // taken only above this opacity
    const char* grabLog;    // the grab's line; none: the touches log nothing
    const char* grabSound;  // none: the touches play nothing
};

// The back key does nothing before the set-up's 3 s are over, nor while another touch holds it
// (touchedBack); then it leads to the scene's chooser with a round fade.
struct BackKeyRow {
    int character;
    bool touchedBackFirst;  // touchedBack set at once: 3.2 s on the key is still off and does nothing
    bool onTheFrame;        // the key comes on exactly on frame 180 (else: it works after 3.0 s)
    bool touchedBackLater;  // touchedBack set once the key is on: it goes off on the next frame
    bool toTheHandler;      // the key then pressed at the scene's handler (else through the director)
};

// The character buttons show the neighbours, wrapping around the range; a tap chooses the
// neighbour, stops the scene and opens the neighbour's scene a second later.
enum class Tap { None, Previous, Next };
struct ButtonCase {
    int character, prev, next;
    std::vector<Tap> taps;  // a scene opened for each (None: only looked at)
};
struct ButtonsRow {
    const char* picture;  // "%d": the neighbour
    Vec2 prevAt, nextAt;
    double tapAfter;  // seconds after the set-up
    std::vector<ButtonCase> cases;
};

// A move of the held pen toy of at most one unit paints nothing; a longer one stamps the brush
// once per whole unit on the way; the first stamp plays the trace sound, whose gate reopens 0.5 s
// later. The pen toy follows the finger at its drag scale.
struct StampMove {
    Vec2 to;
    int stamps;  // stamps on checkpoint 1 since the grab
    int sounds;  // trace sounds since the grab
};
struct StampRow {
    int character;
    bool traceableFirst;  // the counting animals off
    Vec2 grabbedAt;
    float dragScale;
    std::vector<StampMove> moves;
    std::vector<Vec2> painted, unpainted;  // in the first stroke's texture after the moves
    Vec2 gateMove;                         // the move once the gate is open again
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
    static engine::NodeRef<ParticleSetup>& particles() { return part_call1; }
    static constexpr SetUpRow setUp{2, 1, "AbcWimbrova_phase1", {1e7f, 1e7f}};
    static inline const OutOfRangeRow outOfRange{
        {0, 27, -3, 1000}, 1, 23, 12, 26, 2, "phase1: letter %d out of range, showing the first"};
    static constexpr bool* animOff = &hideAnim1;
    static constexpr GrabRow grab{2, false, 200, "1", "tap button.mp3"};
    static constexpr const char* leaveLog = "Marvessa Keyback on phase1 activeeeee";
    static constexpr BackKeyRow backKey[] = {{5, true, false, false, true}, {4, false, false, false, false}};
    static inline const ButtonsRow buttons{"w_letter%d.png",
                                           {109, 99},
                                           {920, 99},
                                           0,
                                           {{1, 26, 2, {Tap::Next, Tap::Previous}},
                                            {26, 25, 1, {Tap::Next, Tap::Previous}},
                                            {13, 12, 14, {Tap::None}}}};
    static void beforeButtonTap(phase1*) {}
    static void expectButtonTapStopped(phase1* p) { EXPECT_FALSE(p->isScheduled(&phase1::voice_over)); }
    static constexpr int textures = 4;
    // 1.0 unit, then sqrt(2), then 40 units; nothing beyond the finger: the brush is 58 units wide.
    static inline const StampRow stamps{2,
                                        false,
                                        {387, 525},
                                        1.2f,
                                        {{{388, 525}, 0, 0}, {{389, 526}, 1, 1}, {{413, 558}, 41, 1}},
                                        {{389, 526}, {401, 542}, {413, 558}},
                                        {{413 + 27, 558 + 36}, {389 - 27, 526 - 36}},
                                        {410, 555}};
};
template <>
struct Traits<LowerSceneFixture> {
    static constexpr bool* hintOff = &hideHint2;
    static constexpr const char* chooser = "Phase2_Redirect";
    static constexpr const char* screen = "AbcWimbrova_Phase2";
    static engine::NodeRef<SettingPanel>& panel() { return p2_setting; }
    static engine::NodeRef<ParticleSetup>& particles() { return phase2_Particle; }
    static constexpr SetUpRow setUp{2, 2, "AbcWimbrova_Phase2", {770, 0}};
    static inline const OutOfRangeRow outOfRange{
        {0, 27, -3, 1000}, 1, 23, 14, 26, 2, "Phase2: letter %d out of range, showing the first"};
    static constexpr bool* animOff = &hideAnim2;
    static constexpr GrabRow grab{1, false, 150, "1", "tap button.mp3"};
    static constexpr const char* leaveLog = "Marvessa Keyback on phase1 activeeeee";
    static constexpr BackKeyRow backKey[] = {{4, false, false, true, true}};
    static inline const ButtonsRow buttons{"phase_2_white_letter_%d.png",
                                           {109, 99},
                                           {920, 99},
                                           0,
                                           {{1, 26, 2, {Tap::Previous, Tap::Next}},
                                            {26, 25, 1, {Tap::Next, Tap::Previous}},
                                            {13, 12, 14, {Tap::Previous}}}};
    // A tap in the tap phase leaves it, without the tap phase's banner move.
    static void beforeButtonTap(Phase2* p) { p->tapPhaseFlag = 1; }
    static void expectButtonTapStopped(Phase2* p) {
        EXPECT_EQ(p->tapPhaseFlag, 0);
        EXPECT_FALSE(p->isScheduled(&Phase2::voice_over));
        EXPECT_EQ(p->wordBanner->numberOfRunningActions(), 0u);
    }
    static constexpr int textures = 4;
    // 1.0 unit away from checkpoint 2, whose box begins at y 438; then sqrt(2), then 40 units.
    static inline const StampRow stamps{1,
                                        false,
                                        {405, 439},
                                        (1.0f + 1.0f) * 0.5f * 1.3f,
                                        {{{405, 438}, 0, 0}, {{404, 437}, 1, 1}, {{380, 405}, 41, 1}},
                                        {{404, 437}, {392, 421}, {380, 405}},
                                        {},
                                        {382, 407}};
};
template <>
struct Traits<NumberSceneFixture> {
    static constexpr bool* hintOff = &hideHint;
    static constexpr const char* chooser = "phase3_screen";
    static constexpr const char* screen = "AbcWimbrova_phase3_Numbers";
    static engine::NodeRef<SettingPanel>& panel() { return p3_setting; }
    static engine::NodeRef<ParticleSetup>& particles() { return PtrclNumber; }
    static constexpr SetUpRow setUp{4, 3, "AbcWimbrova_phase2_phase3_Numbers", {770, 0}};
    static inline const OutOfRangeRow outOfRange{
        {-1, 11, 1000}, 0, 13, std::nullopt, 10, 1, "phase3_Numbers: number %d out of range, showing 0"};
    static constexpr bool* animOff = &hideAnim;
    static constexpr GrabRow grab{2, true, 254, nullptr, nullptr};
    static constexpr const char* leaveLog = nullptr;
    static constexpr BackKeyRow backKey[] = {{5, false, true, true, false}};
    // Tapped during the counting animals.
    static inline const ButtonsRow buttons{"phase3_PannelDigit%d.png",
                                           {185, 235},
                                           {837, 233},
                                           1.0,
                                           {{0, 10, 1, {Tap::Previous, Tap::Next}},
                                            {4, 3, 5, {Tap::Previous, Tap::Next}},
                                            {10, 9, 0, {Tap::Previous, Tap::Next}}}};
    static void beforeButtonTap(phase3_Numbers*) {}
    // The pending dispatch goes with every other step.
    static void expectButtonTapStopped(phase3_Numbers* p) {
        EXPECT_FALSE(p->isScheduled(&phase3_Numbers::startView));
    }
    static constexpr int textures = 2;
    // Onto checkpoint 1 (16.3 units), moves of at most one unit there and back, then 5.5 units.
    static inline const StampRow stamps{7,
                                        true,
                                        {449, 580},
                                        1.2f,
                                        {{{433, 583}, 16, 1},
                                         {{434, 583}, 16, 1},
                                         {{433, 583}, 16, 1},
                                         {{433, 582}, 16, 1},
                                         {{433, 583}, 16, 1},
                                         {{433.6f, 583.6f}, 16, 1},
                                         {{433, 583}, 16, 1},
                                         {{438.5f, 583}, 21, 1}},
                                        {{438.5f, 583}},
                                        {},
                                        {433, 583}};
};

template <class F>
class TracingScenes : public F {
  protected:
    using S = typename F::Scene;

    // The back key did nothing: no leaving line, and the scene still runs (a frame later where
    // the scene writes no line).
    void expectBackKeyIgnored(S* p) {
        if (const char* line = Traits<F>::leaveLog)
            EXPECT_FALSE(engine::Log::instance().contains(line));
        else
            this->stepFrames(1);
        EXPECT_EQ(this->running(), p);
    }
    // Plays frames until `frame` frames have passed since the last open.
    void stepToFrame(int frame) { this->stepFrames(frame - static_cast<int>(std::lround(this->now() * 60))); }
};

using Scenes = ::testing::Types<UpperSceneFixture, LowerSceneFixture, NumberSceneFixture>;
TYPED_TEST_SUITE(TracingScenes, Scenes);

TYPED_TEST(TracingScenes, SetUpBuildsTheMenuAndTheParticlesAndStartsTracingState) {
    using T = Traits<TypeParam>;
    const SetUpRow& r = T::setUp;
    auto* p = this->open(r.character);
    EXPECT_EQ(p->character(), r.character);
    EXPECT_EQ(sharing_time_hidebutton, r.sharing);
    ASSERT_FALSE(this->analytics->screens.empty());
    EXPECT_EQ(this->analytics->screens.front().name, r.screen);
    ASSERT_NE(T::panel(), nullptr);
    ASSERT_NE(T::particles(), nullptr);
    EXPECT_EQ(T::panel().get()->parent(), p);
    EXPECT_EQ(T::particles().get()->parent(), p);
    EXPECT_EQ(T::panel().get()->zOrder(), 200000);
    EXPECT_EQ(T::panel().get()->position(), r.menuAt);
    EXPECT_EQ(T::particles().get()->zOrder(), 10000);
    EXPECT_TRUE(p->isScheduled(&TestFixture::S::check_keyPad));
    EXPECT_TRUE(p->isScheduled(&SceneFrame::ScaleMyView));
    EXPECT_TRUE(p->isTouchEnabled());
    EXPECT_FALSE(p->isKeypadEnabled());
    EXPECT_EQ(p->currentCheckpoint, 1);
    EXPECT_EQ(p->dragging, 0);
    EXPECT_EQ(p->traceSoundGate, 1);
}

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
    int& chosen = *TypeParam::Scene::record.chosen;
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

TYPED_TEST(TracingScenes, PenToyIsGrabbedOnlyAboveTheScenesOpacity) {
    using T = Traits<TypeParam>;
    using S = typename TypeParam::Scene;
    const GrabRow& r = T::grab;
    if (r.traceableFirst) *T::animOff = true;
    S* p = this->open(r.character);
    tracer::Tracer<S> t(p);
    if (r.traceableFirst) ASSERT_TRUE(t.waitTraceable());
    engine::audio().reset();
    engine::Log::instance().clear();
    struct Case {
        bool offered;
        int opacity;
        bool taken;
    };
    std::vector<Case> cases{{true, r.above, false}, {true, r.above + 1, true}};
    // A scene that offers the pen toy by a flag takes it only while offered.
    constexpr bool offers = requires {
        p->penGrabFlag;
    };
    if constexpr (offers) cases.push_back({false, 255, false});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.opacity << (c.offered ? " offered" : " not offered"));
        if constexpr (offers) p->penGrabFlag = c.offered;
        p->penToy()->setOpacity(static_cast<std::uint8_t>(c.opacity));
        const Vec2 pen = p->penToy()->position();
        tracer::down(pen);
        EXPECT_EQ(p->dragging, c.taken ? 1 : 0);
        if constexpr (requires { p->penGrabPoint; })
            if (c.taken) EXPECT_EQ(p->penGrabPoint, pen);
        if (c.taken && r.grabLog) EXPECT_EQ(countLines(r.grabLog), 1);
        if (c.taken && r.grabSound) EXPECT_EQ(effectCount(r.grabSound), 1);
        tracer::up(pen);
        p->dragging = 0;
    }
    if (!r.grabLog) EXPECT_TRUE(engine::Log::instance().lines().empty());
    if (!r.grabSound) EXPECT_TRUE(engine::audio().calls().empty());
}

TYPED_TEST(TracingScenes, BackKeyIsGuardedThenLeadsToTheChooser) {
    using T = Traits<TypeParam>;
    for (const BackKeyRow& r : T::backKey) {
        SCOPED_TRACE(r.character);
        touchedBack = false;
        engine::Log::instance().clear();
        auto* p = this->open(r.character);
        if (r.touchedBackFirst) {
            touchedBack = true;
            this->stepSeconds(3.2);
            EXPECT_FALSE(p->isKeypadEnabled());
            p->onBackKey();
            this->expectBackKeyIgnored(p);
            continue;
        }
        engine::director().dispatchBackKey();
        this->expectBackKeyIgnored(p);
        if (r.onTheFrame) {
            this->stepToFrame(179);
            EXPECT_FALSE(p->isKeypadEnabled());
            this->stepFrames(1);
            EXPECT_TRUE(p->isKeypadEnabled());
        } else {
            this->stepToFrame(180);
        }
        if (r.touchedBackLater) {
            touchedBack = true;
            this->stepFrames(1);
            EXPECT_FALSE(p->isKeypadEnabled());
            if (r.toTheHandler)
                p->onBackKey();
            else
                engine::director().dispatchBackKey();
            this->expectBackKeyIgnored(p);
            touchedBack = false;
            p->setKeypadEnabled(true);
        }
        engine::director().dispatchBackKey();
        if (const char* line = T::leaveLog) EXPECT_TRUE(engine::Log::instance().contains(line));
        EXPECT_FALSE(p->isKeypadEnabled());
        this->expectRoundFadeTo(T::chooser);
    }
}

TYPED_TEST(TracingScenes, CharacterButtonsWrapAndOpenTheirCharacterAfterOneSecond) {
    using T = Traits<TypeParam>;
    const ButtonsRow& r = T::buttons;
    for (const ButtonCase& c : r.cases) {
        for (Tap tap : c.taps) {
            SCOPED_TRACE(testing::Message() << c.character << " tap " << static_cast<int>(tap));
            engine::audio().reset();
            auto* p = this->open(c.character);
            EXPECT_EQ(p->prevButton->tag(), c.prev);
            EXPECT_EQ(p->nextButton->tag(), c.next);
            EXPECT_EQ(p->prevButton->displayName(), engine::format(r.picture, c.prev));
            EXPECT_EQ(p->nextButton->displayName(), engine::format(r.picture, c.next));
            EXPECT_EQ(p->prevButton->position(), r.prevAt);
            EXPECT_EQ(p->nextButton->position(), r.nextAt);
            if (tap == Tap::None) continue;
            const int target = tap == Tap::Previous ? c.prev : c.next;
            this->stepSeconds(r.tapAfter);
            T::beforeButtonTap(p);
            this->tapDesign(tap == Tap::Previous ? r.prevAt : r.nextAt);
            EXPECT_EQ(*TypeParam::Scene::record.chosen, target);
            EXPECT_FALSE(p->isTouchEnabled());
            EXPECT_FALSE(p->isScheduled(&TestFixture::S::check_keyPad));
            EXPECT_FALSE(p->isScheduled(&SceneFrame::ScaleMyView));
            T::expectButtonTapStopped(p);
            EXPECT_EQ(effectCount("tap button.mp3"), 1);
            this->expectNextSceneOn(p, target);
        }
    }
}

TYPED_TEST(TracingScenes, ShortMovesPaintNothingLongerOnesStampOncePerUnit) {
    using T = Traits<TypeParam>;
    using S = typename TypeParam::Scene;
    const StampRow& r = T::stamps;
    if (r.traceableFirst) *T::animOff = true;
    S* p = this->open(r.character);
    tracer::Tracer<S> t(p);
    ASSERT_TRUE(t.waitTraceable());
    ASSERT_TRUE(t.grab());
    ASSERT_EQ(t.finger, r.grabbedAt);
    engine::audio().reset();
    engine::Log::instance().clear();
    const std::string stamp = "1======================";
    for (const StampMove& m : r.moves) {
        SCOPED_TRACE(testing::Message() << "to " << m.to.x << ", " << m.to.y);
        tracer::move(m.to);
        EXPECT_EQ(countLines(stamp), m.stamps);
        EXPECT_EQ(effectCount("number trace.mp3"), m.sounds);
        EXPECT_EQ(p->traceSoundGate, m.sounds ? 0 : 1);
        EXPECT_EQ(p->strokeTextures[1]->isEmpty(), m.stamps == 0);
        if (m.stamps) EXPECT_EQ(p->progressIndex, 1);
        EXPECT_EQ(p->currentCheckpoint, 1);
        EXPECT_EQ(p->penToy()->position(), m.to);
        EXPECT_FLOAT_EQ(p->penToy()->scaleX(), r.dragScale);
    }
    engine::RenderTexture* tex = p->strokeTextures[1];
    for (Vec2 at : r.painted) EXPECT_GT(paintcheck::alphaAt(tex, at), 0) << at.x << ", " << at.y;
    for (Vec2 at : r.unpainted) EXPECT_EQ(paintcheck::alphaAt(tex, at), 0) << at.x << ", " << at.y;
    for (int k = 2; k <= T::textures; ++k) {
        ASSERT_NE(p->strokeTextures[k], nullptr) << k;
        EXPECT_TRUE(p->strokeTextures[k]->isEmpty()) << k;
    }

    this->expectTraceSoundGateReopens(p, r.gateMove);
}

}  // namespace
