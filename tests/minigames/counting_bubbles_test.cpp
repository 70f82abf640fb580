// The counting-bubble scene: waves and lanes, target sets, question keys and voices, the
// repeated question, the score panel, the solve and its celebration, the girl and the blower,
// and a scripted player through ten questions.
#include <algorithm>
#include <cmath>

#include "app/globals.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/platform.h"
#include "engine/skeleton.h"
#include "minigames/bubbles/phase5_count_view.h"
#include "tests/minigames/bubble_fixture.h"

namespace {

using namespace engine;

constexpr Vec2 kWand{184, 290};
const Vec2 kLanes[4] = {{}, {391, 191}, {387, 358}, {380, 527}};

class CountingBubbles : public BubbleFixture {
  protected:
    Phase5_countView* openScene() { return p = open<Phase5_countView>(); }

    // The draws of the next new question: target count, mode, value, the 27 decoys (all 10
    // unless given) and the target set.
    static void handQuestion(int count, int mode, int value, int set, std::vector<int> decoys = {}) {
        std::vector<int> v{count - 5, mode - 1, value - 1};
        decoys.resize(27, 9);
        v.insert(v.end(), decoys.begin(), decoys.end());
        v.push_back(set - 1);
        Random::instance().handNext(v);
    }
    // The draws of a repeated question: decoys (all 10) and the target set.
    static void handRepeat(int set) {
        std::vector<int> v(27, 9);
        v.push_back(set - 1);
        Random::instance().handNext(v);
    }
    // Steps until a cycle starts; its start time.
    double untilCycle() {
        EXPECT_TRUE(stepUntil([&] { return p->isScheduled(&Phase5_countView::checkBlast); }, 30));
        return now();
    }
    // A live target bubble in full view, if one is.
    Sprite* targetInView() const {
        for (Sprite* b : p->bubbleList())
            if (b->tag() == p->targetValue && b->opacity() == 255 && b->scale() > 0.99f &&
                b->positionX() > 60 && b->positionX() < 900)
                return b;
        return nullptr;
    }
    Sprite* decoyInView() const {
        for (Sprite* b : p->bubbleList())
            if (b->tag() == 0 && b->opacity() == 255 && b->scale() > 0.99f && b->positionX() > 60 &&
                b->positionX() < 900)
                return b;
        return nullptr;
    }
    // Pops n targets as they come into view; false when the cycle ends first.
    bool popTargets(int n) {
        for (int i = 0; i < n; ++i) {
            if (!stepUntil([&] { return targetInView() != nullptr; }, 20)) return false;
            tapNode(targetInView());
        }
        return true;
    }
    bool allHome() const {
        return std::all_of(p->bubbleList().begin(), p->bubbleList().end(),
                           [](Sprite* b) { return b->scale() == 0 && b->position() == kWand; });
    }

    Phase5_countView* p = nullptr;
};

TEST_F(CountingBubbles, NineWavesEnterTheirLanesDriftAwayAndBobByTheTable) {
    openScene();
    const double start = untilCycle();
    EXPECT_NEAR(start, 4.0, kTol);
    const float bobDelays[9][3] = {{0, 0.1f, 0.15f}, {0.1f, 0, 0.15f}, {0.15f, 0.1f, 0},
                                   {0.1f, 0, 0.15f}, {0, 0.1f, 0.15f}, {0.1f, 0, 0.15f},
                                   {0, 0.1f, 0.15f}, {0.15f, 0.1f, 0}, {0, 0.1f, 0.15f}};

    std::vector<std::array<Vec2, 28>> at;
    std::vector<std::array<float, 28>> scale;
    std::vector<double> times;
    while (now() < start + 20.9) stepAndRecord(p->bubbles, start, at, scale, times);
    auto frameAt = [&](double t) {
        return static_cast<std::size_t>(std::lower_bound(times.begin(), times.end(), t - 1e-9) -
                                        times.begin());
    };
    for (int n = 1; n <= 27; ++n) {
        const int wave = (n - 1) / 3, lane = (n - 1) % 3 + 1;
        SCOPED_TRACE(::testing::Message() << "bubble " << n << " wave " << wave << " lane " << lane);
        const double entry = 2 * wave + 0.2 * lane;
        std::size_t f = 0;
        while (f < times.size() && scale[f][n] == 0) ++f;
        ASSERT_LT(f, times.size());
        EXPECT_NEAR(times[f], entry, kTol);
        // The bob starts at the wand, still unseen.
        std::size_t b = 0;
        while (b < times.size() && std::abs(at[b][n].y - kWand.y) < 0.01f) ++b;
        EXPECT_NEAR(times[b], bobDelays[wave][lane - 1], kTol);
        // In its lane at the end of the entry, give or take the bob's height, the bob's steps of
        // 5 during the entry and, in lane 3, the drift's first tenth of a second.
        const std::size_t in = frameAt(entry + 0.5 + kFrame);
        EXPECT_NEAR(scale[in][n], 1, 1e-4);
        EXPECT_NEAR(at[in][n].y, kLanes[lane].y, 10.5f);
        EXPECT_GE(at[in][n].x, kLanes[lane].x - 0.5f);
        EXPECT_LE(at[in][n].x, kLanes[lane].x + 30);
        // Off the right edge when the six-second drift ends.
        if (2 * wave + 7.0 < 20.9) {
            const std::size_t out = frameAt(2 * wave + 7.0 + kFrame);
            EXPECT_GE(at[out][n].x, 1384 - 0.5f);
            EXPECT_LE(at[out][n].x, 1384 + 5.0f * static_cast<float>(std::ceil(times[out] / 0.7) + 1));
        }
    }
    // The cycle ends after 21 s; the question is asked again.
    EXPECT_TRUE(stepUntil([&] { return logged("-----Schedule again------"); }, 0.2));
    EXPECT_NEAR(now() - start, 21.0, kTol);
}

TEST_F(CountingBubbles, EachTargetSetCarriesTheTargetOnItsNineBubbles) {
    const std::vector<int> sets[3] = {{1, 5, 9, 12, 14, 16, 20, 23, 25},
                                      {2, 6, 7, 11, 13, 16, 21, 22, 26},
                                      {3, 4, 8, 10, 15, 16, 21, 22, 27}};
    for (int set = 1; set <= 3; ++set) {
        SCOPED_TRACE(set);
        openScene();
        // Value 4 of mode 2; bubble 1's decoy draw is the target value and shows 5 instead,
        // bubble 2's shows 10.
        std::vector<int> decoys(27, 6);
        decoys[0] = 3;
        decoys[1] = 9;
        handQuestion(7, 2, 4, set, decoys);
        stepUntil([&] { return p->targetValue != 0; }, 4);
        EXPECT_EQ(p->targetSet(), set);
        for (int n = 1; n <= 27; ++n) {
            const bool target =
                std::find(sets[set - 1].begin(), sets[set - 1].end(), n) != sets[set - 1].end();
            EXPECT_EQ(p->bubbles[n]->tag(), target ? 4 : 0) << n;
            if (target)
                EXPECT_EQ(p->bubbles[n]->displayName(), "phase5_number2_4.png") << n;
            else
                EXPECT_NE(p->bubbles[n]->displayName(), "phase5_number2_4.png") << n;
        }
        if (set != 1) EXPECT_EQ(p->bubbles[1]->displayName(), "phase5_number2_5.png");
        if (set != 2) EXPECT_EQ(p->bubbles[2]->displayName(), "phase5_number2_10.png");
        EXPECT_EQ(p->bubbles[16]->tag(), 4);
    }
}

TEST_F(CountingBubbles, QuestionsAskTheirEighteenKeysWithTheirVoices) {
    openScene();
    stepUntil([&] { return p->targetValue != 0; }, 4);
    stepFrames(2);  // the first question's voice starts
    EXPECT_EQ(p->targetCaption->string(), "TARGET");
    for (int mode = 1; mode <= 2; ++mode) {
        for (int value = 1; value <= 9; ++value) {
            SCOPED_TRACE(::testing::Message() << "mode " << mode << " value " << value);
            audio().reset();
            handQuestion(5 + value % 5, mode, value, 1);
            const double asked = now();
            p->genRndmQue();
            EXPECT_EQ(p->questionMode, mode);
            EXPECT_EQ(p->targetValue, value);
            EXPECT_EQ(p->targetCount, 5 + value % 5);
            EXPECT_EQ(p->bigCountLabel->string(), std::to_string(5 + value % 5));
            // Without the localised texts a key stands for its text.
            const std::string key = mode == 1    ? format("Find The number %d", value)
                                    : value == 1 ? "Tap on the bubble that has 1 animal"
                                                 : format("Tap on the bubble that has %d animals", value);
            EXPECT_EQ(p->questionKey(), key);
            EXPECT_EQ(p->questionLabel->string(), key);
            stepSeconds(1.1);
            if (mode == 1) {
                const auto find = effectTimes("FIND THE NUMBER.mp3", asked);
                const auto number = effectTimes(format("sndNumber%d.mp3", value), asked);
                ASSERT_EQ(find.size(), 1u);
                ASSERT_EQ(number.size(), 1u);
                EXPECT_NEAR(number[0] - find[0], 1.0, kTol);
            } else {
                EXPECT_EQ(effectTimes(format("countAnimSnd%d.mp3", value), asked).size(), 1u);
                EXPECT_TRUE(effectTimes("FIND THE NUMBER.mp3", asked).empty());
            }
        }
    }
}

TEST_F(CountingBubbles, AnUnsolvedCycleRepeatsTheQuestionWithItsFindsStillCounting) {
    openScene();
    handQuestion(9, 1, 3, 2);
    const double start = untilCycle();
    EXPECT_TRUE(p->bigCountLabel->isVisible());
    EXPECT_EQ(p->bigCountLabel->string(), "9");
    EXPECT_FALSE(p->foundLabel->isVisible());
    ASSERT_TRUE(popTargets(2));
    // After the first find: found, separator and total instead of the big count.
    EXPECT_FALSE(p->bigCountLabel->isVisible());
    EXPECT_TRUE(p->foundLabel->isVisible());
    EXPECT_TRUE(p->separatorLabel->isVisible());
    EXPECT_TRUE(p->totalLabel->isVisible());
    EXPECT_EQ(p->foundLabel->string(), "2");
    EXPECT_EQ(p->separatorLabel->string(), "|");
    EXPECT_EQ(p->totalLabel->string(), "9");
    const std::string text = p->questionLabel->string();

    handRepeat(3);
    ASSERT_TRUE(stepUntil([&] { return p->repeatFlag; }, 21));
    const double repeated = now();
    EXPECT_NEAR(repeated - start, 21.0, kTol);
    EXPECT_TRUE(logged("-----Schedule again------"));
    EXPECT_TRUE(allHome());
    EXPECT_EQ(p->targetSet(), 3);
    EXPECT_EQ(p->questionMode, 1);
    EXPECT_EQ(p->targetValue, 3);
    EXPECT_EQ(p->targetCount, 9);
    EXPECT_EQ(p->hitCount, 2);
    EXPECT_EQ(p->questionLabel->string(), text);
    EXPECT_EQ(p->foundLabel->string(), "2");
    // The next cycle starts at once, and no question voice is played.
    ASSERT_TRUE(stepUntil([&] { return p->isScheduled(&Phase5_countView::checkBlast); }, 0.1));
    stepSeconds(1.5);
    EXPECT_TRUE(effectTimes("FIND THE NUMBER.mp3", repeated).empty());
    EXPECT_TRUE(effectTimes("sndNumber3.mp3", repeated).empty());

    // The finds of the earlier cycle count: seven more solve the question.
    ASSERT_TRUE(popTargets(7));
    EXPECT_EQ(p->hitCount, 0);
    EXPECT_FALSE(p->repeatFlag);
    EXPECT_TRUE(p->isScheduled(&Phase5_countView::displayScore));
}

TEST_F(CountingBubbles, OnlyShownBubblesAreJudgedAndABurstingOneOnlyOnce) {
    openScene();
    handQuestion(9, 1, 6, 1);
    untilCycle();
    // The bubbles still waiting at the wand have scale 0 and no box.
    tapDesign(kWand);
    EXPECT_EQ(p->missCount, 0);
    EXPECT_TRUE(effectTimes("bubble splate.mp3").empty());
    ASSERT_TRUE(stepUntil([&] { return targetInView() != nullptr; }, 5));
    Sprite* b = targetInView();
    tapNode(b);
    EXPECT_EQ(b->opacity(), 254);
    tapEveryFrame(b, 30);
    EXPECT_EQ(p->hitCount, 1);
    EXPECT_EQ(b->scale(), 0);
    EXPECT_EQ(b->opacity(), 255);
    EXPECT_EQ(effectTimes("bubble splate.mp3").size(), 1u);
}

TEST_F(CountingBubbles, ASolveSendsTheBubblesHomeCelebratesAndAsksANewQuestion) {
    openScene();
    handQuestion(5, 2, 7, 1);
    untilCycle();
    EXPECT_TRUE(p->isScheduled(selectorKey(&SceneFrame::ScaleMyView)));
    ASSERT_TRUE(popTargets(5));
    const double solved = now();
    EXPECT_TRUE(allHome());
    EXPECT_EQ(p->hitCount, 0);
    EXPECT_FALSE(p->repeatFlag);
    for (bool pending :
         {p->isScheduled(&Phase5_countView::checkBlast), p->isScheduled(&Phase5_countView::sndBubbleOut),
          p->isScheduled(selectorKey(&SceneFrame::ScaleMyView))})
        EXPECT_FALSE(pending);

    ASSERT_TRUE(stepUntil([&] { return p->girl->currentAnimation() == "BUBULE_end"; }, 1.2));
    EXPECT_NEAR(now() - solved, 1.0, kTol);
    ASSERT_TRUE(stepUntil([&] { return p->questionLabel->string().empty(); }, 1.2));
    EXPECT_NEAR(now() - solved, 2.0, kTol);
    EXPECT_EQ(p->blower->position(), Vec2(10000, 10000));
    EXPECT_TRUE(p->targetCaption->isVisible());
    stepSeconds(0.6);
    EXPECT_EQ(effectTimes("particle.mp3", solved).size(), 1u);
    stepSeconds(1.7);  // 4.3 s after the solve: grown and on its way down
    EXPECT_NEAR(p->scorePanel->scale(), 1.3f, 1e-4);
    EXPECT_LT(p->scorePanel->positionY(), -150);
    stepSeconds(1.0);  // 5.3 s: back at the origin, shrunk away
    EXPECT_EQ(p->scorePanel->position(), Vec2(0, 0));
    EXPECT_EQ(p->scorePanel->scale(), 0);

    handQuestion(8, 1, 2, 2);
    ASSERT_TRUE(stepUntil([&] { return p->targetCount == 8; }, 1));
    EXPECT_NEAR(now() - solved, 6.0, kTol);
    EXPECT_EQ(p->scorePanel->scale(), 1);
    EXPECT_TRUE(p->bigCountLabel->isVisible());
    EXPECT_EQ(p->bigCountLabel->string(), "8");
    EXPECT_FALSE(p->foundLabel->isVisible());
    EXPECT_EQ(p->questionLabel->string(), "Find The number 2");
    stepFrames(2);
    EXPECT_EQ(effectTimes("FIND THE NUMBER.mp3", solved).size(), 1u);
    // The blower goes back to the wand with the next cycle's first restart.
    const double next = untilCycle();
    ASSERT_TRUE(stepUntil([&] { return p->blower->position() != Vec2(10000, 10000); }, 3));
    EXPECT_NEAR(now() - next, 1.8, kTol);
}

TEST_F(CountingBubbles, TheGirlBlowsAndTheBlowerPausesNineTimesThenHides) {
    openScene();
    EXPECT_FALSE(p->girl->isVisible());
    EXPECT_EQ(p->girl->currentAnimation(), "idle");
    EXPECT_FALSE(p->blower->isActive());
    stepUntil([&] { return p->girl->isVisible(); }, 4);
    EXPECT_NEAR(now(), 3.0, kTol);
    const double start = untilCycle();
    EXPECT_TRUE(p->blower->isActive());
    ASSERT_TRUE(stepUntil([&] { return p->girl->currentAnimation() == "buble_start"; }, 1.2));
    EXPECT_NEAR(now() - start, 1.0, kTol);

    // Nine pauses of 0.8 s, at 1, 3, ..., 17 s, each ending with the bubble sound.
    std::vector<double> stops, restarts;
    bool paused = false;
    while (now() < start + 20.5) {
        stepFrames(1);
        const bool pausedNow = p->isScheduled(&Phase5_countView::Stop_Particle);
        if (pausedNow && !paused) {
            stops.push_back(now() - start);
            EXPECT_FALSE(p->blower->isActive());
        }
        if (!pausedNow && paused) {
            restarts.push_back(now() - start);
            EXPECT_TRUE(p->blower->isActive());
            EXPECT_EQ(p->blower->position(), Vec2(150, 330));
        }
        paused = pausedNow;
    }
    ASSERT_EQ(stops.size(), 9u);
    ASSERT_EQ(restarts.size(), 9u);
    const auto sounds = effectTimes("bubble sound.mp3", start - kFrame);
    ASSERT_EQ(sounds.size(), 10u);
    EXPECT_NEAR(sounds[0], start, kTol);
    for (int k = 0; k < 9; ++k) {
        EXPECT_NEAR(stops[k], 1 + 2 * k, kTol) << k;
        EXPECT_NEAR(restarts[k], 1.8 + 2 * k, kTol) << k;
        EXPECT_NEAR(sounds[k + 1] - start, 1.8 + 2 * k, kTol) << k;
    }
    // Hidden from 18 s to 22 s, over the start of the repeated cycle.
    stepSeconds(1.4);
    EXPECT_FALSE(p->blower->isVisible());
    stepSeconds(0.3);
    EXPECT_TRUE(p->blower->isVisible());
}

TEST_F(CountingBubbles, AnIdlePlayerHearsNothingNewAsTheQuestionRepeatsEachCycle) {
    openScene();
    handQuestion(6, 2, 5, 1);
    untilCycle();
    const double asked = now();
    auto repeats = [] {
        std::size_t n = 0;
        for (const auto& l : Log::instance().lines())
            n += l.find("-----Schedule again------") != std::string::npos;
        return n;
    };
    for (std::size_t cycle = 1; cycle <= 3; ++cycle) {
        const double from = now();
        ASSERT_TRUE(stepUntil([&] { return repeats() == cycle; }, 21.2));
        EXPECT_NEAR(now() - from, 21.0, kTol);
        EXPECT_TRUE(p->repeatFlag);
        EXPECT_EQ(p->targetValue, 5);
        EXPECT_EQ(p->questionMode, 2);
        EXPECT_EQ(p->targetCount, 6);
    }
    EXPECT_EQ(effectTimes("countAnimSnd5.mp3", asked - 1.5).size(), 1u);
    EXPECT_TRUE(voicesPlayed().empty());
}

TEST_F(CountingBubbles, AScriptedPlayerSolvesTenQuestions) {
    openScene();
    int solved = 0;
    while (solved < 10 && now() < 400) {
        if (Sprite* b = targetInView()) {
            const int before = p->hitCount;
            tapNode(b);
            if (p->hitCount == 0 && before > 0) ++solved;
        } else {
            stepFrames(1);
        }
    }
    EXPECT_EQ(solved, 10);
    EXPECT_EQ(p->missCount, 0);
    stepSeconds(2.6);
    EXPECT_EQ(effectTimes("particle.mp3").size(), 10u);
}

}  // namespace
