// The headless scripts that QA plays on the bubble games must keep up with the scenes' own
// timelines: each is played here with its seed and judged by what the scene counted.
#include <memory>
#include <sstream>

#include "engine/log.h"
#include "engine/platform.h"
#include "hosts/headless_player.h"
#include "minigames/bubbles/phase4_bubble_blast.h"
#include "minigames/bubbles/phase5_count_view.h"
#include "tests/minigames/bubble_fixture.h"

namespace {

using namespace engine;

class BubbleScripts : public BubbleFixture {
  protected:
    // Runs a script from a fresh director and a fixed seed, both set before the player is built,
    // so that the scene draws the same questions each time. The shot and dump commands are
    // skipped, since the tests judge only counts, sounds and log lines.
    void play(const std::string& name) {
        std::string text;
        ASSERT_TRUE(Files::readFile(ABC_SOURCE_DIR "/tests/scripts/" + name, text));
        Director::reset();
        Random::instance().seed(2412);
        player = std::make_unique<hosts::HeadlessPlayer>(1024, 768);
        std::ostringstream out;
        for (const hosts::ScriptCommand& c : hosts::parseScript(text))
            if (c.name != "shot" && c.name != "dump") player->execute(c, out);
    }
    static std::size_t lines(const std::string& text) {
        std::size_t n = 0;
        for (const auto& l : Log::instance().lines()) n += l.find(text) != std::string::npos;
        return n;
    }

    std::unique_ptr<hosts::HeadlessPlayer> player;
};

TEST_F(BubbleScripts, ThirtyLetterQuestionsArePoppedThroughEveryRowCount) {
    play("letter_bubbles_30.txt");
    auto* p = runningAs<Phase4_bubbleBlast>();
    ASSERT_NE(p, nullptr);
    // With thirty questions popped, the scene has already moved on to the thirty-first.
    EXPECT_EQ(p->questionNumber, 31);
    EXPECT_EQ(p->missCount, 0);
    EXPECT_GE(lines("Single Row seq"), 1u);
    EXPECT_GE(lines("Double Row seq"), 1u);
    EXPECT_GE(lines("triple Row seq"), 1u);
}

TEST_F(BubbleScripts, TenCountingQuestionsAreSolved) {
    play("counting_bubbles_10.txt");
    auto* p = runningAs<Phase5_countView>();
    ASSERT_NE(p, nullptr);
    // play() does not go through open(), which is what sets t0, so the far negative start takes in
    // every time in the log. A solve plays this sound once, hence ten.
    EXPECT_EQ(effectTimes("particle.mp3", -1e9).size(), 10u);
    EXPECT_EQ(p->missCount, 0);
    EXPECT_EQ(lines("-----Schedule again------"), 0u);
}

TEST_F(BubbleScripts, AnIdleCountingRunHearsItsQuestionRepeatedEachCycle) {
    play("counting_idle.txt");
    auto* p = runningAs<Phase5_countView>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(lines("-----Schedule again------"), 3u);
    EXPECT_TRUE(p->repeatFlag);
    // The seed decides the kind of question. One kind is voiced by the first file and the other by
    // the second, so a sum of 1 means that it was voiced once and not again in the three repeats.
    EXPECT_EQ(effectTimes("FIND THE NUMBER.mp3", -1e9).size() +
                  effectTimes(format("countAnimSnd%d.mp3", p->targetValue), -1e9).size(),
              1u);
}

}  // namespace
