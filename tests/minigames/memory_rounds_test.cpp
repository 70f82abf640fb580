#include <sstream>

#include "effects/particle_setup.h"
#include "engine/platform.h"
#include "hosts/headless_player.h"
#include "tests/hosts/test_script.h"
#include "tests/minigames/memory_fixture.h"

namespace {

using namespace engine;

class MemoryRounds : public MemoryFixture {};

// A child who never misses plays 13 rounds of a visit from the activity chooser.
TEST_F(MemoryRounds, AScriptedPlayerWinsThirteenRoundsInARow) {
    const int expectedCards[13] = {4, 6, 8, 10, 12, 14, 18, 14, 12, 10, 8, 6, 4};
    for (const MemoryVariantCase& v : kMemoryVariants) {
        SCOPED_TRACE(v.name);
        *v.variant->cardCount = 18;  // as after start-up
        MemoryGame* g = openFirstVisit(v);
        for (int round = 1; round <= 13; ++round) {
            SCOPED_TRACE(round);
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->typeName(), v.variant->className);
            EXPECT_EQ(g->cardCount(), expectedCards[round - 1]);
            const double start = director().time();
            stepSeconds(round == 1 ? 5.1 : 2.3);
            ASSERT_TRUE(g->isTouchEnabled());
            const std::size_t goodJobs = effectTimes("Good Job.mp3").size();
            const std::size_t perfects = effectTimes("perfect.mp3").size();
            const double lift = winRound(g);

            // The end of the round.
            EXPECT_EQ(g->pairsFound, g->cardCount() / 2);
            EXPECT_EQ(effectTimes("perfect.mp3").size(), perfects + 1);
            EXPECT_EQ(effectTimes("perfect.mp3").back(), lift);
            EXPECT_EQ(effectTimes("Good Job.mp3").size(),
                      goodJobs + (v.variant->goodJobOncePerRound ? 1 : 0));
            EXPECT_FALSE(g->isTouchEnabled());
            EXPECT_FALSE(g->isKeypadEnabled());
            const int counter = round % 12;
            EXPECT_EQ(Number_MemoryGame_Done, counter);
            EXPECT_EQ(*v.variant->cardCount, counter == 0 ? 4 : roundSizeCycle[counter]);

            const std::size_t effectsBefore = audioCalls("effect").size();
            stepSeconds(1.25);
            // The praise voice at 1.2 s: one of the ten.
            bool praised = false;
            const auto played = audioCalls("effect");
            for (std::size_t i = effectsBefore; i < played.size(); ++i) {
                const auto& call = played[i];
                if (std::abs(call.t - lift - 1.2) < 1.5 * kFrame) praised = true;
            }
            EXPECT_TRUE(praised);
            // At 1.5 s the phase-complete burst cuts every sound.
            stepSeconds(0.3);
            ParticleSetup* helper = v.variant->particles->get();
            ASSERT_NE(helper, nullptr);
            EXPECT_EQ(bursts(helper, "PhaseCompleteParticle.plist").size(), 1u);
            ASSERT_FALSE(audioCalls("stop-all").empty());
            EXPECT_NEAR(audioCalls("stop-all").back().t - lift, 1.5, 1.5 * kFrame);
            for (const auto& p : audio().playing()) EXPECT_EQ(p.file, "particle.mp3");

            // The next round of the same class, without a transition, 3.0 s after the last lift.
            while (game() == g && director().time() < lift + 4) {
                stepFrames(1);
                EXPECT_EQ(director().runningTransition(), nullptr);
            }
            EXPECT_NEAR(director().time() - lift, 3.0, 2 * kFrame);
            (void)start;
            g = game();
        }
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->cardCount(), 6);  // round 14
        EXPECT_TRUE(*v.variant->introShown);
    }
}

// A script can set the card-count global to anything; the set-up never makes more than 18 cards
// and a round always has the cards it lays out.
TEST_F(MemoryRounds, ACorruptCardCountStaysInsideTheCardTables) {
    struct Case {
        int global;
        int counter;
        int made;
        int laidOut;  // 0: none, every cover parked
    };
    const Case cases[] = {
        {30, 0, 18, 4}, {-7, 0, 4, 4}, {2, 0, 4, 4}, {26, 3, 18, 0}, {-1, 3, 0, 0}, {5, 3, 5, 0},
    };
    for (const MemoryVariantCase& v : kMemoryVariants) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(v.name) + " " + std::to_string(c.global) + " after " +
                         std::to_string(c.counter));
            *v.variant->introShown = true;
            Number_MemoryGame_Done = c.counter;
            *v.variant->cardCount = c.global;
            MemoryGame* g = open(v);
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->cardsMade(), c.made);
            EXPECT_EQ(g->pairsInRound, c.laidOut / 2);
            for (int i = c.made; i < kCardRoom; ++i) EXPECT_EQ(g->covers[i], nullptr) << i;
            stepSeconds(2.3);
            for (int i = 0; i < c.made; ++i)
                if (i >= c.laidOut) EXPECT_EQ(g->covers[i]->position(), Vec2(10000, 10000)) << i;
            // Taps over the whole stage find no card that is not laid out.
            for (float x = 100; x < 1000; x += 60)
                for (float y = 200; y < 600; y += 60) tap(Vec2(x, y));
            if (c.laidOut) winRound(g);
            SUCCEED();
        }
    }
}

TEST_F(MemoryRounds, ACounterOutsideTheCycleEndsAsTheTwelfthRound) {
    for (const MemoryVariantCase& v : kMemoryVariants) {
        for (int counter : {-5, 12, 40, 2147483647}) {
            SCOPED_TRACE(std::string(v.name) + " " + std::to_string(counter));
            MemoryGame* g = openRound(v, 6, counter);
            stepSeconds(2.3);
            winRound(g);
            EXPECT_EQ(Number_MemoryGame_Done, 0);
            EXPECT_EQ(*v.variant->cardCount, 4);
            stepSeconds(3.1);
            ASSERT_NE(game(), nullptr);
            EXPECT_NE(game(), g);
            EXPECT_EQ(game()->cardCount(), 4);
        }
    }
}

// The headless script: 13 rounds of each game won with the seeded faces' places, then round 14
// of the letters game with two cards open.
TEST_F(MemoryRounds, HeadlessScriptWinsThirteenRoundsOfEachGame) {
    TestScript script;
    Random::instance().seed(2026);
    ASSERT_TRUE(script.play("memory_13_rounds.txt"));
    MemoryGame* g = game();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->typeName(), "Matching_Alphabates");
    EXPECT_EQ(g->cardCount(), 6);
    EXPECT_EQ(Number_MemoryGame_Done, 1);
    EXPECT_EQ(LevelNo_memory, 6);
    EXPECT_EQ(Number_LevelNo_memory, 6);
    EXPECT_EQ(effectTimes("perfect.mp3").size(), 26u);
    EXPECT_EQ(effectTimes("Good Job.mp3").size(), 13u);
    EXPECT_EQ(g->picks, 0);  // the two open cards were compared at the lift
    EXPECT_TRUE(Memory_lower_upper_manage && Memory_number_object_manage);
}

}  // namespace
