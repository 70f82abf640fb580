// The letter-bubble scene: its set-up and question cycle, the row launchers' patterns, the
// answer check, and a scripted player through thirty questions.
#include <algorithm>
#include <cmath>
#include <set>

#include "app/globals.h"
#include "engine/action.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "minigames/bubbles/phase4_bubble_blast.h"
#include "tests/minigames/bubble_fixture.h"

namespace {

using namespace engine;

constexpr Vec2 kMouth{702, 366};

class LetterBubbles : public BubbleFixture {
  protected:
    Phase4_bubbleBlast* openScene() { return p = open<Phase4_bubbleBlast>(); }

    // Steps until question n has started; its start time.
    double untilQuestion(int n) {
        EXPECT_TRUE(stepUntil([&] { return p->questionNumber >= n; }, 30)) << n;
        return now();
    }
    void untilAsking() {
        ASSERT_TRUE(stepUntil([&] { return p->inputOpen; }, 30));
    }
    std::vector<Sprite*> targets() const {
        std::vector<Sprite*> out;
        for (Sprite* b : p->bubbleList())
            if (b->tag() == p->targetLetter && b->opacity() == 255 && b->scale() > 0) out.push_back(b);
        return out;
    }
    Sprite* decoy() const {
        for (Sprite* b : p->bubbleList())
            if (b->tag() == 0 && b->scale() > 0) return b;
        return nullptr;
    }
    void popAllTargets() {
        for (Sprite* b : targets()) tapNode(b);
    }

    Phase4_bubbleBlast* p = nullptr;
};

TEST_F(LetterBubbles, SetUpAndQuestionCycleRunAsOneTimeline) {
    openScene();
    EXPECT_EQ(sharing_time_hidebutton, 4);
    EXPECT_TRUE(std::any_of(analytics->screens.begin(), analytics->screens.end(),
                            [](const auto& s) { return s.name == "AbcWimbrova_Phase4_bubbleBlast"; }));
    EXPECT_EQ(effectTimes("Curtain open.mp3").size(), 1u);
    EXPECT_FALSE(p->cannon->isVisible());
    EXPECT_FALSE(p->instructionLabel->isVisible());
    EXPECT_EQ(p->instructionLabel->string(), "Find the letter A (a)");
    EXPECT_FLOAT_EQ(p->cannon->rotation(), 20);
    for (Sprite* b : p->bubbleList()) {
        EXPECT_EQ(b->position(), kMouth);
        EXPECT_EQ(b->scale(), 0);
    }
    EXPECT_FALSE(p->isKeypadEnabled());

    // The curtain is up after 2.5 s and stays there.
    stepSeconds(2.6);
    EXPECT_NEAR(p->curtain->positionY(), 1200, 0.01);
    EXPECT_FALSE(p->cannon->isVisible());

    ASSERT_TRUE(stepUntil([&] { return p->cannon->isVisible(); }, 1));
    EXPECT_NEAR(now(), 3.0, kTol);
    EXPECT_TRUE(p->isKeypadEnabled());
    const double first = untilQuestion(1);
    EXPECT_NEAR(first, 3.7, kTol);
    EXPECT_EQ(p->rowCount, 1);
    EXPECT_FALSE(p->inputOpen);
    EXPECT_FALSE(p->instructionLabel->isVisible());
    const int letter = p->targetLetter;
    EXPECT_EQ(p->instructionLabel->string(),
              format("Find the letter %c (%c)", 'A' + letter - 1, 'a' + letter - 1));

    // The asking step, 2.5 s into a one-row question: the question's voice and the caption.
    EXPECT_TRUE(p->isScheduled(selectorKey(&SceneFrame::ScaleMyView)));
    untilAsking();
    EXPECT_NEAR(now(), first + 2.5, kTol);
    EXPECT_TRUE(p->instructionLabel->isVisible());
    stepFrames(1);
    EXPECT_EQ(effectTimes("FIND THE LETTER.mp3", first).size(), 1u);
    // Banner-room scaling ends with the first asking step.
    EXPECT_FALSE(p->isScheduled(selectorKey(&SceneFrame::ScaleMyView)));
    stepSeconds(1.1);
    const auto name = effectTimes(format("sndAlpha%d.mp3", letter), first);
    ASSERT_EQ(name.size(), 1u);
    EXPECT_NEAR(name[0], first + 3.5, kTol);

    // The next question comes 1.0 s after the last target.
    popAllTargets();
    const double popped = now();
    EXPECT_FALSE(p->inputOpen);
    const double second = untilQuestion(2);
    EXPECT_NEAR(second - popped, 1.0, kTol + kFrame);
}

TEST_F(LetterBubbles, RowCountsFollowTheQuestionNumberThenTheDraw) {
    openScene();
    // Questions 7 to 9 draw their row count: hand the draws 3, 1 and 2 rows.
    const int drawnRows[] = {3, 1, 2};
    std::vector<int> rows;
    for (int q = 1; q <= 9; ++q) {
        if (q >= 7) {
            stepUntil([&] { return p->isScheduled(&Phase4_bubbleBlast::generateQuestion); }, 30);
            Random::instance().handNext({5, drawnRows[q - 7] - 1});
        }
        untilQuestion(q);
        untilAsking();
        rows.push_back(p->rowCount);
        int shot = 0;
        for (Sprite* b : p->bubbleList()) shot += b->scale() > 0;
        EXPECT_EQ(shot, 2 * p->rowCount) << q;
        popAllTargets();
    }
    EXPECT_EQ(rows, (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 1, 2}));
}

TEST_F(LetterBubbles, DecoysNeverShowTheTargetAndALetterMayBeAskedTwice) {
    openScene();
    // Target Z twice; bubble 1's decoy draw is Z as well, so it shows the letter after: A.
    // Single-row pattern 2 puts the target on bubble 2.
    Random::instance().handNext({25, 1, 25, 1});
    untilQuestion(1);
    EXPECT_EQ(p->targetLetter, 26);
    EXPECT_EQ(p->bubbles[1]->displayName(), "phase4_alpha2_1.png");
    EXPECT_EQ(p->decoyLetters[1], 1);
    untilAsking();
    popAllTargets();
    stepUntil([&] { return p->isScheduled(&Phase4_bubbleBlast::generateQuestion); }, 5);
    Random::instance().handNext({25});
    untilQuestion(2);
    EXPECT_EQ(p->targetLetter, 26);

    // Forty questions: no bubble but a target ever shows the asked letter.
    for (int q = 2; q <= 40; ++q) {
        untilQuestion(q);
        untilAsking();
        for (Sprite* b : p->bubbleList()) {
            const bool shows = b->displayName().ends_with(format("_%d.png", p->targetLetter));
            EXPECT_EQ(shows, b->tag() == p->targetLetter) << q << " " << b->displayName();
        }
        popAllTargets();
    }
}

struct PatternCase {
    int rows;
    int pattern;
    const char* logLine;
    std::vector<int> order;        // bubbles in shot order
    std::vector<int> walls;        // by shot
    std::vector<int> slots;        // by shot
    std::vector<int> targets;      // bubbles
    std::vector<int> styles;       // by target
    std::vector<int> targetSlots;  // by target
};

struct LauncherCase {
    std::vector<double> shotTimes;
    int recoils;
    double recoilDelay;
    int soundRepeats;
    double shotSoundDelay, wallSoundDelay;
    double asking;
};

const LauncherCase kLauncherCases[4] = {
    {},
    {{0, 1}, 2, 0.4, 2, 0.35, 0.36, 2.5},
    {{1, 2, 3, 4}, 5, 0.6, 4, 0.6, 0.61, 6.0},
    {{1, 2, 3, 4, 5, 6}, 7, 0.6, 5, 0.8, 0.81, 7.5},
};

const Vec2 kSlots[4][7] = {
    {},
    {{}, {456, 470}, {464, 262}},
    {{}, {270, 458}, {275, 253}, {523, 453}, {533, 251}},
    {{}, {185, 473}, {193, 266}, {391, 467}, {398, 267}, {593, 462}, {602, 265}},
};
const Vec2 kWallTops[6] = {{}, {140, 607}, {350, 625}, {396, 625}, {280, 625}, {480, 598}};
const Vec2 kWallBottoms[6] = {{}, {140, 203}, {350, 204}, {416, 204}, {280, 204}, {480, 204}};

const PatternCase kPatterns[] = {
    {1, 1, "Single Row seq1", {1, 2}, {1, 1}, {1, 2}, {1}, {1}, {1}},
    {1, 2, "Single Row seq2", {1, 2}, {1, 1}, {1, 2}, {2}, {2}, {2}},
    {2, 1, "Double Row seq1", {2, 1, 3, 4}, {1, 1, 2, 2}, {2, 1, 4, 3}, {1, 2}, {2, 2}, {1, 2}},
    {2, 2, "Double Row seq2", {1, 3, 4, 2}, {1, 1, 2, 2}, {2, 1, 4, 3}, {1, 3, 4}, {1, 1, 2}, {2, 1, 4}},
    {2, 3, "Double Row seq3", {3, 4, 2, 1}, {1, 1, 3, 3}, {2, 1, 4, 3}, {2, 4}, {1, 1}, {4, 1}},
    {2, 4, "Double Row seq4", {4, 2, 1, 3}, {1, 1, 3, 3}, {2, 1, 4, 3}, {1, 2, 3}, {2, 1, 2}, {4, 1, 3}},
    {3,
     1,
     "triple Row seq1",
     {2, 1, 3, 4, 6, 5},
     {1, 1, 4, 4, 5, 5},
     {2, 1, 4, 3, 6, 5},
     {1, 2, 6},
     {2, 2, 2},
     {1, 2, 6}},
    {3,
     2,
     "triple Row seq2",
     {1, 3, 5, 6, 2, 4},
     {1, 1, 4, 4, 5, 5},
     {2, 1, 4, 3, 6, 5},
     {2, 3, 5},
     {2, 2, 1},
     {6, 1, 4}},
    {3,
     3,
     "triple Row seq3",
     {3, 4, 5, 6, 2, 1},
     {1, 1, 4, 4, 5, 5},
     {2, 1, 4, 3, 6, 5},
     {1, 6},
     {1, 1},
     {5, 3}},
    {3,
     4,
     "triple Row seq4",
     {1, 2, 5, 6, 3, 4},
     {1, 1, 4, 4, 5, 5},
     {2, 1, 4, 3, 6, 5},
     {2, 3},
     {2, 1},
     {1, 6}},
    {3,
     5,
     "triple Row seq5",
     {4, 2, 5, 1, 6, 3},
     {1, 1, 4, 4, 5, 5},
     {2, 1, 4, 3, 6, 5},
     {3, 4, 6},
     {1, 2, 1},
     {5, 2, 6}},
    {3,
     6,
     "triple Row seq6",
     {4, 2, 5, 6, 1, 3},
     {1, 1, 4, 4, 5, 5},
     {2, 1, 4, 3, 6, 5},
     {2, 3, 4},
     {2, 1, 2},
     {1, 5, 2}},
};

// How often a node leaves its rest point by more than `away` units.
int excursions(const std::vector<Vec2>& path, Vec2 rest, float away) {
    int n = 0;
    bool out = false;
    for (Vec2 at : path) {
        const bool now = (at - rest).length() > away;
        if (now && !out) ++n;
        out = now;
    }
    return n;
}

TEST_F(LetterBubbles, TheTwelvePatternsShootLandAndMarkTheirTargets) {
    for (const PatternCase& c : kPatterns) {
        SCOPED_TRACE(c.logLine);
        const LauncherCase& l = kLauncherCases[c.rows];
        Log::instance().clear();
        openScene();
        // Questions 1, 4 and 7 have one, two and drawn rows; the draws: letter M, rows, pattern.
        p->questionNumber = c.rows == 1 ? 0 : c.rows == 2 ? 3 : 6;
        if (c.rows == 3)
            Random::instance().handNext({12, 2, c.pattern - 1 + 6});
        else
            Random::instance().handNext({12, c.pattern - 1 + 4 * c.rows});
        const std::size_t callsBefore = audio().calls().size();
        const double start = untilQuestion(p->questionNumber + 1);
        ASSERT_EQ(p->rowCount, c.rows);
        EXPECT_EQ(p->pattern(), c.pattern);
        EXPECT_EQ(p->targetLetter, 13);
        EXPECT_TRUE(logged(c.logLine));
        EXPECT_EQ(p->targetCount, static_cast<int>(c.targets.size()));

        // Every frame up to the asking step: where the bubbles, the cannon and the wheels are.
        const Vec2 cannonRest = p->cannon->position(), wheel1Rest = p->wheel1->position();
        std::vector<std::array<Vec2, 7>> at;
        std::vector<std::array<float, 7>> scale;
        std::vector<double> times;
        std::vector<Vec2> cannonPath, wheelPath;
        while (!p->inputOpen && now() < start + l.asking + 0.5) {
            stepAndRecord(p->bubbles, start, at, scale, times);
            cannonPath.push_back(p->cannon->position());
            wheelPath.push_back(p->wheel1->position());
        }
        ASSERT_TRUE(p->inputOpen);
        EXPECT_NEAR(now() - start, l.asking, kTol);
        stepFrames(1);
        EXPECT_EQ(effectTimes("FIND THE LETTER.mp3", start).size(), 1u);

        // Shots: when each bubble leaves the mouth, and the order that gives.
        std::vector<std::pair<double, int>> leaves;
        for (int i = 1; i <= 6; ++i) {
            auto f = std::find_if(scale.begin(), scale.end(), [i](const auto& s) { return s[i] > 0; });
            if (f != scale.end()) leaves.push_back({times[f - scale.begin()], i});
        }
        std::sort(leaves.begin(), leaves.end());
        ASSERT_EQ(leaves.size(), c.order.size());
        for (std::size_t k = 0; k < leaves.size(); ++k) {
            EXPECT_EQ(leaves[k].second, c.order[k]) << "shot " << k + 1;
            EXPECT_NEAR(leaves[k].first, l.shotTimes[k], kTol) << "shot " << k + 1;
        }

        // Each flight: the wall's top after 0.3 s, its bottom after 0.5 s, the slot after 0.7 s
        // (give or take the bob's two units).
        auto nearestAt = [&](int bubble, double t, Vec2 point) {
            float best = 1e9f;
            for (std::size_t f = 0; f < times.size(); ++f)
                if (std::abs(times[f] - t) <= kTol) best = std::min(best, (at[f][bubble] - point).length());
            return best;
        };
        for (std::size_t k = 0; k < c.order.size(); ++k) {
            const int b = c.order[k];
            const double t = l.shotTimes[k];
            EXPECT_LT(nearestAt(b, t + 0.3, kWallTops[c.walls[k]]), 3) << "shot " << k + 1;
            EXPECT_LT(nearestAt(b, t + 0.5, kWallBottoms[c.walls[k]]), 3) << "shot " << k + 1;
            EXPECT_LT(nearestAt(b, t + 0.7, kSlots[c.rows][c.slots[k]]), 3) << "shot " << k + 1;
            EXPECT_LT((p->bubbles[b]->position() - kSlots[c.rows][c.slots[k]]).length(), 3)
                << "shot " << k + 1;
            EXPECT_FLOAT_EQ(p->bubbles[b]->scale(), 1);
        }
        for (int i = 1; i <= 6; ++i) {
            if (std::find(c.order.begin(), c.order.end(), i) != c.order.end()) continue;
            EXPECT_EQ(p->bubbles[i]->scale(), 0) << i;
            EXPECT_LT((p->bubbles[i]->position() - kMouth).length(), 3) << i;
        }

        // Targets: letter M in the pattern's style, tagged, on the listed slots.
        for (int i = 1; i <= 6; ++i) {
            auto t = std::find(c.targets.begin(), c.targets.end(), i);
            if (t == c.targets.end()) {
                EXPECT_EQ(p->bubbles[i]->tag(), 0) << i;
                continue;
            }
            const std::size_t k = t - c.targets.begin();
            EXPECT_EQ(p->bubbles[i]->tag(), 13) << i;
            EXPECT_EQ(p->bubbles[i]->displayName(), format("phase4_alpha%d_13.png", c.styles[k])) << i;
            EXPECT_LT((p->bubbles[i]->position() - kSlots[c.rows][c.targetSlots[k]]).length(), 3) << i;
        }

        // Recoils and sounds repeat by the launcher's own counts.
        EXPECT_EQ(excursions(cannonPath, cannonRest, 8), l.recoils);
        EXPECT_EQ(excursions(wheelPath, wheel1Rest, 3), l.recoils);
        auto soundTimes = [&](const char* file) {
            std::vector<double> out;
            std::size_t stops = 0;
            const auto& calls = audio().calls();
            for (std::size_t i = callsBefore; i < calls.size(); ++i) {
                if (calls[i].op == "effect" && calls[i].file == file) {
                    out.push_back(calls[i].t - t0 - start);
                    for (std::size_t j = i + 1; j < calls.size(); ++j)
                        if (calls[j].op == "stop" && calls[j].id == calls[i].id) {
                            EXPECT_NEAR(calls[j].t - calls[i].t, 0.5, kTol) << file;
                            ++stops;
                            break;
                        }
                }
            }
            EXPECT_EQ(stops, out.size()) << file;
            return out;
        };
        const auto shots = soundTimes("top sound.mp3");
        const auto walls = soundTimes("bubble touch wall.mp3");
        ASSERT_EQ(static_cast<int>(shots.size()), l.soundRepeats);
        ASSERT_EQ(static_cast<int>(walls.size()), l.soundRepeats);
        for (int k = 0; k < l.soundRepeats; ++k) {
            EXPECT_NEAR(shots[k], l.shotSoundDelay + k * (l.shotSoundDelay + 0.5), kTol) << k;
            EXPECT_NEAR(walls[k], l.wallSoundDelay + k * (l.wallSoundDelay + 0.5), kTol) << k;
        }
    }
}

TEST_F(LetterBubbles, TapsJudgeOnlyLiveShotBubblesWhileTheQuestionAsks) {
    openScene();
    // Single-row pattern 1: bubble 1 (upper slot) is the target, bubble 2 a decoy.
    Random::instance().handNext({0, 0});
    const double start = untilQuestion(1);
    const auto splats = [&] { return effectTimes("bubble splate.mp3").size(); };

    // At the mouth nothing has a box; in flight nothing is judged.
    tapDesign(kMouth);
    ASSERT_TRUE(stepUntil([&] { return p->bubbles[1]->scale() == 1; }, 2));
    tapNode(p->bubbles[1]);
    tapNode(p->bubbles[2]);
    EXPECT_EQ(splats(), 0u);
    EXPECT_EQ(p->missCount, 0);
    EXPECT_EQ(p->bubbles[1]->opacity(), 255);

    untilAsking();
    tapDesign(kMouth);  // unshot bubbles 3 to 6 wait there at scale 0
    EXPECT_EQ(splats(), 0u);

    // A miss: the splash, a wobble to 1.1 and back; the bubble stays live.
    tapNode(p->bubbles[2]);
    EXPECT_EQ(p->missCount, 1);
    EXPECT_EQ(splats(), 1u);
    stepFrames(5);
    EXPECT_GT(p->bubbles[2]->scale(), 1.02f);
    stepSeconds(0.3);
    EXPECT_FLOAT_EQ(p->bubbles[2]->scale(), 1);
    EXPECT_EQ(p->bubbles[2]->opacity(), 255);

    // The hit: the letter's voice and the splash, the burst frames, then scale 0.
    audio().reset();
    tapNode(p->bubbles[1]);
    EXPECT_EQ(p->bubbles[1]->opacity(), 254);
    EXPECT_EQ(effectTimes(format("sndAlpha%d.mp3", p->targetLetter)).size(), 1u);
    EXPECT_EQ(splats(), 1u);
    EXPECT_FALSE(p->inputOpen);
    stepFrames(8);
    EXPECT_EQ(p->bubbles[1]->displayName(), "phase4_bubbleAnim2.png");
    // Bursting or gone, it is not judged again, in any frame of its burst; and the question is
    // over for the decoy too.
    tapNode(p->bubbles[2]);
    tapEveryFrame(p->bubbles[1], 24);
    EXPECT_EQ(splats(), 1u);
    EXPECT_EQ(p->bubbles[1]->scale(), 0);
    EXPECT_EQ(p->bubbles[1]->opacity(), 255);
    EXPECT_EQ(p->missCount, 1);
    EXPECT_TRUE(voicesPlayed(start).empty());
}

TEST_F(LetterBubbles, OneTouchJudgesEveryBubbleUnderItEvenOnTheNextButton) {
    openScene();
    // Two-row pattern 2: bubbles 1, 3 and 4 are targets.
    untilQuestion(1);
    p->questionNumber = 3;
    stepUntil([&] { return p->bubbles[1]->scale() == 1 && p->bubbles[2]->scale() == 1; }, 3);
    untilAsking();
    popAllTargets();
    Random::instance().handNext({4, 1});
    untilQuestion(4);
    ASSERT_EQ(p->pattern(), 2);
    untilAsking();

    // A target and a decoy stacked: one touch pops the one and counts the other as a miss.
    p->bubbles[2]->stopAllActions();
    p->bubbles[2]->setPosition(p->bubbles[1]->position());
    tapNode(p->bubbles[1]);
    EXPECT_EQ(p->bubbles[1]->opacity(), 254);
    EXPECT_EQ(p->hitCount, 1);
    EXPECT_EQ(p->missCount, 1);

    // A target under the next button is popped by the tap that leaves the scene.
    p->bubbles[3]->stopAllActions();
    p->bubbles[3]->setPosition(p->nextButton->position());
    tapNode(p->nextButton);
    EXPECT_EQ(p->bubbles[3]->opacity(), 254);
    EXPECT_EQ(p->hitCount, 2);
    EXPECT_FALSE(p->isTouchEnabled());
    stepSeconds(0.35);
    EXPECT_NE(director().runningTransition(), nullptr);
    EXPECT_EQ(sceneName(), "Phase5_countView");
}

TEST_F(LetterBubbles, AScriptedPlayerPopsThirtyQuestionsThroughEveryRowCount) {
    openScene();
    std::set<int> rows;
    int popped = 0;
    for (int q = 1; q <= 30; ++q) {
        untilQuestion(q);
        untilAsking();
        rows.insert(p->rowCount);
        const auto t = targets();
        EXPECT_EQ(static_cast<int>(t.size()), p->targetCount) << q;
        popped += static_cast<int>(t.size());
        popAllTargets();
        EXPECT_FALSE(p->inputOpen) << q;
    }
    untilQuestion(31);
    EXPECT_EQ(rows, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(p->missCount, 0);
    EXPECT_EQ(static_cast<int>(effectTimes("bubble splate.mp3").size()), popped);
}

}  // namespace
