// When the two bubble games comment a tap with a praise or a wrong-answer voice.
#include <functional>

#include "engine/platform.h"
#include "minigames/bubbles/phase4_bubble_blast.h"
#include "minigames/bubbles/phase5_count_view.h"
#include "tests/minigames/bubble_fixture.h"

namespace {

using namespace engine;

enum class Game { Letters, Counting };
enum class Heard { Nothing, Praise, Wrong };

// One visit to a game as a string of taps. heard has an entry for each T and D but none for |, so
// "DDD|D" goes with four.
struct VoiceCase {
    const char* name;
    Game game;
    int targets;               // in each question
    const char* script;        // T a target, D a decoy, | the rest of the question and the next one
    std::vector<Heard> heard;  // after each T or D
};

constexpr Heard o = Heard::Nothing, P = Heard::Praise, W = Heard::Wrong;

const VoiceCase kCases[] = {
    {"letters: every second pop of a question", Game::Letters, 3, "TTT|TT", {o, P, o, o, P}},
    {"letters: the pop that completes a question praises", Game::Letters, 2, "TT|T", {o, P, o}},
    {"letters: every fourth wrong tap of the visit", Game::Letters, 3, "DDDDDDDD", {o, o, o, W, o, o, o, W}},
    {"letters: wrong taps count across questions", Game::Letters, 3, "DDD|D", {o, o, o, W}},
    {"counting: every second find of a question", Game::Counting, 5, "TTTTT|TT", {o, P, o, P, o, o, P}},
    {"counting: the find that solves a question is silent", Game::Counting, 6, "TTTTTT", {o, P, o, P, o, o}},
    {"counting: every second wrong tap", Game::Counting, 6, "DDDD", {o, W, o, W}},
    {"counting: wrong taps count across questions", Game::Counting, 5, "D|D", {o, W}},
};

class BubbleVoices : public BubbleFixture {
  protected:
    // Opens the game at its first asking step, with questions of n targets.
    void openAt(Game game, int n) {
        if (game == Game::Letters) {
            letters = open<Phase4_bubbleBlast>();
            // Two-row questions: pattern 1 has two targets, pattern 2 three.
            letters->questionNumber = 3;
            Random::instance().handNext({4, n == 2 ? 0 : 1});
            ASSERT_TRUE(stepUntil([&] { return letters->inputOpen; }, 12));
            counting = nullptr;
        } else {
            counting = open<Phase5_countView>();
            // The scene draws its first question some time after opening, so the draws handed now
            // are the ones it takes.
            handCounting(n);
            letters = nullptr;
        }
    }
    void handCounting(int n) {
        // The draws in the order the scene takes them: count, mode, value, 27 decoys, target set.
        // Each is one below its value, the count five below: n = 6 gives 1, then 0 and 2 for mode
        // 1 and value 3, nines for decoys of 10 and 0 for set 1.
        std::vector<int> v{n - 5, 0, 2};
        v.resize(3 + 27, 9);
        v.push_back(0);
        Random::instance().handNext(v);
    }
    std::span<Sprite* const> bubbles() const {
        return letters ? letters->bubbleList() : counting->bubbleList();
    }
    int target() const { return letters ? letters->targetLetter : counting->targetValue; }
    // Passes over bubbles that a tap would not count, such as a bursting one, whose opacity is
    // below 255, or one not yet grown to full size.
    Sprite* find(bool wantTarget) const {
        for (Sprite* b : bubbles())
            if ((b->tag() == target()) == wantTarget && b->opacity() == 255 && b->scale() > 0.99f &&
                b->positionX() > 60 && b->positionX() < 900)
                return b;
        return nullptr;
    }
    bool tap(bool wantTarget) {
        if (!stepUntil([&] { return find(wantTarget) != nullptr; }, 20)) return false;
        tapNode(find(wantTarget));
        return true;
    }
    // Pops the rest of the question and waits for the next one to ask.
    void nextQuestion() {
        if (letters) {
            const int q = letters->questionNumber;
            letters->questionNumber = 3;  // the next question has two rows again
            Random::instance().handNext({4, kTargets == 2 ? 0 : 1});
            while (letters->inputOpen) ASSERT_TRUE(tap(true));
            letters->questionNumber = q;
            ASSERT_TRUE(stepUntil([&] { return letters->inputOpen; }, 12));
        } else {
            // hitCount is 0 before the first find as well as after a solve, so the pending
            // displayScore is needed to tell them apart. If the script has already solved the
            // question, nothing is popped.
            while (counting->hitCount != 0 || !counting->isScheduled(&Phase5_countView::displayScore)) {
                ASSERT_TRUE(tap(true));
                if (counting->isScheduled(&Phase5_countView::displayScore)) break;
            }
            // Handed only after the pops, because a find that brings a praise voice takes a random
            // draw of its own and would shift the question's.
            handCounting(kTargets);
            ASSERT_TRUE(stepUntil([&] { return counting->isScheduled(&Phase5_countView::checkBlast); }, 8));
        }
    }

    int kTargets = 0;
    Phase4_bubbleBlast* letters = nullptr;
    Phase5_countView* counting = nullptr;
};

TEST_F(BubbleVoices, EachGameChoosesByItsOwnCounts) {
    for (const VoiceCase& c : kCases) {
        SCOPED_TRACE(c.name);
        kTargets = c.targets;
        openAt(c.game, c.targets);
        std::size_t k = 0;
        for (const char* s = c.script; *s; ++s) {
            if (*s == '|') {
                nextQuestion();
                continue;
            }
            ASSERT_TRUE(tap(*s == 'T')) << k;
            // The window reaches back two frames. The previous tap's voice came a tenth of a
            // second after that tap, and 0.15 s were stepped before this one, so it lies about
            // three frames back and is not counted again.
            const double tapped = now() - 2 * kFrame;
            stepSeconds(0.15);
            const std::vector<int> voices = voicesPlayed(tapped);
            // Stops before heard is read past its end; the check after the loop catches a list
            // that is too long.
            ASSERT_LT(k, c.heard.size());
            switch (c.heard[k]) {
                case Heard::Nothing:
                    EXPECT_TRUE(voices.empty()) << k;
                    break;
                case Heard::Praise:
                    ASSERT_EQ(voices.size(), 1u) << k;
                    EXPECT_GE(voices[0], 1) << k;
                    EXPECT_LE(voices[0], 12) << k;
                    break;
                case Heard::Wrong:
                    ASSERT_EQ(voices.size(), 1u) << k;
                    EXPECT_GE(voices[0], 13) << k;
                    EXPECT_LE(voices[0], 17) << k;
                    break;
            }
            ++k;
        }
        EXPECT_EQ(k, c.heard.size());
    }
}

TEST_F(BubbleVoices, TwoChoicesWithinATenthOfASecondPlayTheLatestOnce) {
    kTargets = 6;
    openAt(Game::Counting, 6);
    // One decoy and one target bring both counters to 1, which is silent under an every-second
    // rule.
    ASSERT_TRUE(tap(false));
    ASSERT_TRUE(tap(true));
    stepSeconds(0.2);
    const double from = now();
    // Both counters reach 2 within two frames: a wrong-answer voice, then a praise voice.
    Random::instance().handNext({2, 5});
    ASSERT_TRUE(stepUntil([&] { return find(false) && find(true); }, 10));
    Sprite* decoy = find(false);
    Sprite* hit = find(true);
    // The order fixes who takes which draw: the decoy takes 2 for voice 13 + 2 = 15, the target 5
    // for voice 1 + 5 = 6. The second choice comes before the first has played, so only 6 is
    // heard.
    tapNode(decoy);
    tapNode(hit);
    EXPECT_EQ(counting->missCount, 2);
    EXPECT_EQ(counting->hitCount, 2);
    stepSeconds(0.2);
    EXPECT_EQ(voicesPlayed(from), std::vector<int>{6});
}

}  // namespace
