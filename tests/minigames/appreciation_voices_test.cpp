/*
 * Checks how a tap count becomes a spoken comment: the table from index to sound file, the rules
 * that say which counts are due, and the player that joins them. A due count takes one random
 * draw, which picks an index in the rule's range; the index waits in pendingVoice for a tenth of a
 * second and is then played. lastVoiceId keeps the sound that the next voice cuts. Hand-fed draws
 * and stepped frames make the results exact.
 */
#include "minigames/bubbles/appreciation_voices.h"

#include <string>

#include "engine/platform.h"
#include "tests/effects/effects_fixture.h"

namespace {

using namespace engine;

TEST(AppreciationVoiceTable, SeventeenFilesByIndexAndNothingElse) {
    // The leading null makes the array 1-based like the indices, so expected[13] is "A AW.mp3".
    // The space before some dots is part of the file name and is compared too.
    const char* expected[] = {nullptr,          "AMAZING .mp3",    "AWESOME .mp3",  "CONGRATULATIONS.mp3",
                              "FANTASTIC.mp3",  "KEEP GOING .mp3", "LOVELY .mp3",   "MIND BLOWING .mp3",
                              "NICE WORK .mp3", "SUPERB .mp3",     "TOO GOOD .mp3", "VERY NICE .mp3",
                              "WELL DONE .mp3", "A AW.mp3",        "NO.mp3",        "THAT'S WRONG .mp3",
                              "TRY AGAIN .mp3", "WRONG .mp3"};
    for (int i = 1; i <= 17; ++i) {
        ASSERT_NE(appreciationVoiceFile(i), nullptr) << i;
        EXPECT_STREQ(appreciationVoiceFile(i), expected[i]) << i;
    }
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, and a
    // braced list of mixed types would not compile here.
    for (int i : {0, -1, 18, 1000, -2147483647 - 1}) EXPECT_EQ(appreciationVoiceFile(i), nullptr) << i;
}

TEST(AppreciationVoiceRules, WhichCountsBringAVoice) {
    struct Case {
        const char* name;
        VoiceRule rule;
        std::vector<int> due;  // of the counts 1 to 12
    };
    const Case cases[] = {
        {"every second", kPraiseEverySecond, {2, 4, 6, 8, 10, 12}},
        {"every fourth", kWrongEveryFourth, {4, 8, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> due;
        for (int n = 1; n <= 12; ++n)
            if (voiceDue(c.rule, n)) due.push_back(n);
        EXPECT_EQ(due, c.due);
        // Zero and -4 leave no remainder by 2 or by 4, so a bare remainder check would call them
        // due.
        EXPECT_FALSE(voiceDue(c.rule, 0));
        EXPECT_FALSE(voiceDue(c.rule, -4));
    }
}

class AppreciationPlayer : public EffectsFixture {
  protected:
    static std::vector<std::string> voicesPlayed() {
        std::vector<std::string> out;
        for (auto& c : audioCalls("effect")) out.push_back(c.file);
        return out;
    }
    AppreciationVoicePlayer player;
};

TEST_F(AppreciationPlayer, CountsDrawTheirVoiceFromTheRulesRange) {
    struct Case {
        VoiceRule rule;
        // The index is the range's first plus the draw modulo its size: for praise 11 gives 1 + 11
        // = 12, for wrong answers 2 gives 13 + 2 = 15.
        int handed;  // the next random(count)
        const char* file;
    };
    const Case cases[] = {
        {kPraiseEverySecond, 0, "AMAZING .mp3"},     {kPraiseEverySecond, 11, "WELL DONE .mp3"},
        {kPraiseEverySecond, 12, "AMAZING .mp3"},  // random(12) of a handed 12 is 0
        {kWrongEverySecond, 0, "A AW.mp3"},          {kWrongEverySecond, 4, "WRONG .mp3"},
        {kWrongEveryFourth, 2, "THAT'S WRONG .mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        audio().reset();
        Random::instance().clearHanded();
        Random::instance().handNext({c.handed});
        // A count that is not due draws nothing.
        EXPECT_FALSE(player.count(*layer, c.rule, c.rule.every - 1));
        EXPECT_EQ(Random::instance().handedLeft(), 1u);
        EXPECT_TRUE(player.count(*layer, c.rule, c.rule.every));
        EXPECT_EQ(Random::instance().handedLeft(), 0u);
        stepSeconds(0.2);
        EXPECT_EQ(voicesPlayed(), std::vector<std::string>{c.file});
    }
}

TEST_F(AppreciationPlayer, PlaysATenthOfASecondLaterTheLatestChoiceOnce) {
    player.choose(*layer, 3);
    stepSeconds(0.05);
    player.choose(*layer, 15);  // the pending call keeps its time
    EXPECT_TRUE(voicesPlayed().empty());
    EXPECT_EQ(player.pendingVoice, 15);
    // Three frames before the second choice and three after it make 0.1 s; had that choice
    // restarted the delay, nothing would have played yet.
    stepFrames(3);  // 0.1 s after the first choice
    EXPECT_EQ(voicesPlayed(), std::vector<std::string>{"THAT'S WRONG .mp3"});
    EXPECT_EQ(player.pendingVoice, 0);
    EXPECT_EQ(player.lastVoiceId, audioCalls("effect").back().id);
    EXPECT_FALSE(audioCalls("effect").back().loop);
    stepSeconds(1.0);
    EXPECT_EQ(voicesPlayed().size(), 1u);
}

TEST_F(AppreciationPlayer, ANewVoiceCutsOnlyThePreviousOne) {
    const std::uint32_t other = audio().playEffect("voice.mp3");
    player.choose(*layer, 1);
    stepSeconds(0.2);
    const std::uint32_t first = player.lastVoiceId;
    ASSERT_NE(first, 0u);
    EXPECT_FALSE(stopped(other));  // the first voice stops nothing audible

    player.choose(*layer, 12);
    stepSeconds(0.2);
    EXPECT_TRUE(stopped(first));
    EXPECT_FALSE(stopped(other));
    EXPECT_EQ(voicesPlayed().back(), "WELL DONE .mp3");
}

TEST_F(AppreciationPlayer, AnIndexOutsideTheTableOnlyCutsThePreviousVoice) {
    player.choose(*layer, 17);
    stepSeconds(0.2);
    const std::uint32_t previous = player.lastVoiceId;
    for (int index : {0, 18, -3}) {
        SCOPED_TRACE(index);
        const std::size_t played = voicesPlayed().size();
        // The delayed step still runs for such an index: it stops the previous voice, starts none
        // and leaves lastVoiceId as it was, so the later rounds see the same id.
        player.choose(*layer, index);
        stepSeconds(0.2);
        EXPECT_EQ(voicesPlayed().size(), played);
        EXPECT_TRUE(stopped(previous));
        EXPECT_EQ(player.lastVoiceId, previous);
    }
}

TEST_F(AppreciationPlayer, CancellingTheScenesCallsDropsAPendingVoice) {
    player.choose(*layer, 5);
    layer->unscheduleAllSelectors();
    stepSeconds(0.5);
    EXPECT_TRUE(voicesPlayed().empty());
    // Cancelling on the layer drops the call, but nothing resets pendingVoice: a value above 0
    // does not prove that a call is still due.
    EXPECT_EQ(player.pendingVoice, 5);
}

}  // namespace
