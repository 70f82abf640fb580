/*
 * Plays rounds of both card game variants through simulated touches and follows them from the draw
 * of values and the shuffle to picks, compares and leaving by each control. Chance is steered by
 * queueing numbers in the shared Random, so they must be handed over before the step that draws
 * them; time is steered by stepping frames. A pick happens when the finger goes down, the compare
 * when it lifts with two cards open. Opening a round resets the director, audio and log, so sound
 * and line counts cover that round. Faces are indexed by card and covers by slot, so a picked pair
 * of indices usually differs.
 */
#include <algorithm>
#include <set>

#include "app/startup/scene_list.h"
#include "effects/particle_setup.h"
#include "tests/minigames/memory_fixture.h"

namespace {

using namespace engine;

// otherPair works modulo three pairs, so it needs a round of at least six cards: card 3 gives (1 +
// 1) % 3 * 2 = 4, and card 4 wraps round to 0. In a four-card round card 2 would give card 4,
// which is not laid out.
class MemoryPlay : public MemoryFixture {
  protected:
    // The first card of another pair than card i's.
    static int otherPair(int i) { return (i / 2 + 1) % 3 * 2; }
    // Goes up to cardCount(), not cardsMade(), because a first visit can make more cards than it
    // lays out. Being a set, it compares with the face positions whatever order the shuffle chose.
    std::set<std::pair<float, float>> slotsOf(const MemoryGame* g) const {
        std::set<std::pair<float, float>> out;
        for (int i = 0; i < g->cardCount(); ++i) out.insert({g->slotX[i], g->slotY[i]});
        return out;
    }
};

// Feeds the draw awkward number streams and checks that it still ends with ten different values
// inside the variant's own range.
TEST_F(MemoryPlay, DrawGivesTenDistinctValuesWhateverComes) {
    struct Case {
        const char* name;
        std::vector<int> handed;
    };
    const Case cases[] = {
        {"all alike", std::vector<int>(60, 3)},
        {"two repeating", {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}},
        {"already distinct", {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {"negative and large", {-5, 1000, -5, 1000, 25, 26, 52, 9, 19, 29}},
    };
    for (const MemoryVariantCase& v : kMemoryVariants) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(v.name) + " " + c.name);
            // Random is shared, so numbers an earlier case did not use up would be drawn ahead of
            // this case's own.
            Random::instance().clearHanded();
            Random::instance().handNext(c.handed);
            MemoryGame* g = openRound(v, 18, 6);
            std::set<int> values(g->valueDraw.begin(), g->valueDraw.end());
            // The set drops duplicates, so a size of 10 proves that no two of the ten entries are
            // equal.
            EXPECT_EQ(values.size(), 10u);
            for (int value : values) {
                EXPECT_GE(value, v.variant->firstValue);
                EXPECT_LT(value, v.variant->firstValue + v.variant->valueRange);
            }
            // Two neighbouring cards share one value: cards 16 and 17 both take valueDraw[8].
            // Eighteen cards therefore use nine of the ten values.
            for (int i = 0; i < 18; ++i) EXPECT_EQ(g->cardValues[i], g->valueDraw[i / 2]) << i;
        }
    }
    // Leaves no queued numbers behind for the next code that draws from the shared stream.
    Random::instance().clearHanded();
}

TEST_F(MemoryPlay, ARepeatedValueIsDrawnAgainUntilItDiffers) {
    // The last entry repeats the one before it twice, then gets a value of its own.
    Random::instance().handNext({0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 9, 4});
    // Ten values are drawn even though four cards need only two of them.
    MemoryGame* g = openRound(kMemoryVariants[1], 4);
    EXPECT_EQ(g->valueDraw, (std::array<int, 10>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Entries 0 to 8 take nine numbers and the last entry takes 8, 8 and 9, twelve in all. The 4
    // stays queued, which shows that drawing stops as soon as the value differs.
    EXPECT_EQ(Random::instance().handedLeft(), 1u);
    Random::instance().clearHanded();

    Random::instance().handNext({0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 9});
    g = openRound(kMemoryVariants[0], 4);
    // The letters start at 1, so each number handed over comes out one higher: 0 gives 1, and the
    // final 9 gives 10.
    EXPECT_EQ(g->valueDraw, (std::array<int, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // One line for each of the two rejected eights. Opening the round cleared the log, so the
    // numbers round above adds nothing here.
    EXPECT_EQ(logCount("Uniq_Number => "), 2u);
    EXPECT_EQ(logCount("Uniq_Number[9]====10"), 1u);
}

TEST_F(MemoryPlay, ShufflePutsOneFaceOnEverySlotInTheOrderDrawn) {
    MemoryGame* g = openRound(kMemoryVariants[1], 4);
    // The shuffle's numbers are queued only after the opening, whose value draw reads the same
    // stream, and before the shuffle runs at 2.2 s. The 0.3 s step below carries the clock past
    // it.
    stepSeconds(2.0);
    // Face 2 first, a repeat that changes nothing, then 0, 3 (twice) and 1.
    Random::instance().handNext({2, 2, 0, 3, 3, 1});
    stepSeconds(0.3);
    EXPECT_EQ(Random::instance().handedLeft(), 0u);
    // Slots are filled in order and a face already placed is drawn again: 2 goes to slot 0, the
    // second 2 is dropped, 0 goes to slot 1, 3 to slot 2, the second 3 is dropped, and 1 goes to
    // slot 3.
    const int faceOfSlot[4] = {2, 0, 3, 1};
    for (int slot = 0; slot < 4; ++slot) {
        const int f = faceOfSlot[slot];
        EXPECT_EQ(g->cardFaces[f]->position(), Vec2(g->slotX[slot], g->slotY[slot])) << slot;
        EXPECT_EQ(g->faceHitBoxes[f]->position(), g->cardFaces[f]->position()) << slot;
        // The shuffle moves faces, not covers, so a cover's hit box keeps the index of its slot
        // while a face's hit box follows its face.
        EXPECT_EQ(g->coverHitBoxes[slot]->position(), g->covers[slot]->position()) << slot;
        EXPECT_TRUE(g->used[f]);
    }
    EXPECT_EQ(g->placedCount, 4);
    EXPECT_EQ(logCount("Card Random Assign Comp."), 1u);

    // Whatever the stream gives, every slot ends with one face.
    for (const CardGridRow& row : kCardGrid) {
        SCOPED_TRACE(row.cards);
        g = openShuffled(kMemoryVariants[0], row.cards);
        std::set<std::pair<float, float>> faces;
        for (int i = 0; i < row.cards; ++i)
            faces.insert({g->cardFaces[i]->positionX(), g->cardFaces[i]->positionY()});
        EXPECT_EQ(faces, slotsOf(g));
        // As many different points as cards means that no two faces share a slot; together with
        // the equality above, no slot is left empty.
        EXPECT_EQ(faces.size(), static_cast<std::size_t>(row.cards));
        EXPECT_EQ(logCount("Card Random Assign Comp."), 1u);
    }
}

// Follows picks and selectionAllowed through one full mismatch, including the wait of a second
// before the next pick is accepted.
TEST_F(MemoryPlay, PickingCycleFromReadyThroughTwoOpenToWaitingAndBack) {
    for (const MemoryVariantCase& v : kMemoryVariants) {
        SCOPED_TRACE(v.name);
        MemoryGame* g = openShuffled(v, 6);
        const int a = 0, b = otherPair(0);
        struct Step {
            const char* name;
            std::function<void()> act;
            int picks;
            bool selection;
        };
        // The steps build on one another in a single round, so their order matters. The second
        // card is split into down and up because the state with two picks exists only until the
        // lift, which compares them and sets picks back to 0 while selection stays off. The two
        // waits add up to 1.05 s, just past the one-second lock.
        const Step steps[] = {
            {"ready", [] {}, 0, true},
            {"one open", [&] { tapCard(g, a); }, 1, true},
            {"two open", [&] { down(face(g, b)); }, 2, false},
            {"waiting", [&] { up(face(g, b)); }, 0, false},
            {"still waiting", [&] { stepSeconds(0.9); }, 0, false},
            {"ready again", [&] { stepSeconds(0.15); }, 0, true},
        };
        for (const Step& s : steps) {
            s.act();
            EXPECT_EQ(g->picks, s.picks) << s.name;
            EXPECT_EQ(g->selectionAllowed, s.selection) << s.name;
        }
        // The compare resets the count but not the recorded picks, so they can still be read here.
        // With b = 2 the second tag is 1001 + 2 / 2 = 1002.
        EXPECT_EQ(g->firstPick[0], a);
        EXPECT_EQ(g->secondPick[0], b);
        EXPECT_EQ(g->firstTag, 1001);
        EXPECT_EQ(g->secondTag, 1001 + b / 2);
    }
}

TEST_F(MemoryPlay, APickPlaysTheTapSoundsAndTheCardsVoice) {
    for (const MemoryVariantCase& v : kMemoryVariants) {
        SCOPED_TRACE(v.name);
        MemoryGame* g = openShuffled(v, 6);
        const std::size_t before = effectCount();
        down(face(g, 3));
        // Five hat taps, one button tap and the card's voice make seven. They are counted before
        // the lift, which may add the praise.
        EXPECT_EQ(effectCount() - before, 7u);
        up(face(g, 3));
        EXPECT_EQ(effectTimes("hat tap button.mp3").size(), 5u);
        EXPECT_EQ(effectTimes("tap button.mp3").size(), 1u);
        const std::string voice = format(v.variant->pickVoice, g->cardValues[3] + v.variant->pickVoiceOffset);
        ASSERT_EQ(effectTimes(voice).size(), 1u);
        EXPECT_EQ(effectTimes(voice)[0], effectTimes("tap button.mp3")[0]);
        EXPECT_TRUE(g->openFlags[3]);
        EXPECT_EQ(logCount(format("ItemIndex => %d", g->cardValues[3])), 1u);
        // The numbers game praises the first lift of a round after a pick, once.
        EXPECT_EQ(effectTimes("Good Job.mp3").size(), v.variant->goodJobOncePerRound ? 1u : 0u);
        // Card 4 belongs to another pair, so this lift ends in a mismatch. It must not repeat the
        // praise the numbers game gave at the first lift.
        tapCard(g, otherPair(3));
        EXPECT_EQ(effectTimes("Good Job.mp3").size(), v.variant->goodJobOncePerRound ? 1u : 0u);
    }
}

// Each case puts a round in a state where one condition blocks the pick, then checks that the tap
// changes no sound count, pick count or open flag.
TEST_F(MemoryPlay, TapsThatDoNothingAndPlayNothing) {
    struct Case {
        const char* name;
        int cards;
        // Brings the round to the state; returns the point to tap.
        std::function<Vec2(MemoryGame*)> prepare;
        bool firstVisit = false;
        double openAt = 2.3;
    };
    const Case cases[] = {
        {"the open card again", 6,
         [this](MemoryGame* g) {
             tapCard(g, 0);
             return face(g, 0);
         }},
        {"within a second after a compare", 6,
         [this](MemoryGame* g) {
             // Cards 0 and 2 are of different pairs. Card 4 is closed and otherwise free to pick,
             // so only the lock after the compare, still on at 0.9 s, can refuse it.
             tapCard(g, 0);
             tapCard(g, 2);
             stepSeconds(0.9);
             return face(g, 4);
         }},
        {"a matched slot", 6,
         [this](MemoryGame* g) {
             // Cards 0 and 1 are a pair. Waiting 1.1 s lets the one-second lock end, so the
             // refusal comes from the matched slot itself and not from the lock.
             tapCard(g, 0);
             tapCard(g, 1);
             stepSeconds(1.1);
             return face(g, 1);
         }},
        {"before the shuffle", 6, [](MemoryGame* g) { return g->covers[0]->position(); }, false, 2.1},
        {"beside the cards", 6, [](MemoryGame*) { return Vec2(512, 100); }},
        {"a card beyond the round's count", 4,
         [](MemoryGame* g) {
             // The first round made 18 cards; card 5 is brought under the finger all the same.
             g->faceHitBoxes[5]->setPosition(512, 100);
             // A pick records both a face and a cover, so both hit boxes are brought to the point;
             // moving one alone would not test the limit on the card count.
             g->coverHitBoxes[5]->setPosition(512, 100);
             return Vec2(512, 100);
         },
         true, 5.1},
    };
    for (const MemoryVariantCase& v : kMemoryVariants) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(v.name) + ": " + c.name);
            MemoryGame* g = c.firstVisit ? openFirstVisit(v) : openRound(v, c.cards);
            stepSeconds(c.openAt);
            // At 2.1 s the numbers game still has touch off, so without this the case before the
            // shuffle would pass without reaching the pick code.
            g->setTouchEnabled(true);  // the numbers game takes no touch before its time at all
            const Vec2 p = c.prepare(g);
            // Taken after prepare, whose own taps play sounds and open cards. The later checks
            // must see only what the last tap does.
            const std::size_t sounds = effectCount();
            const int picks = g->picks;
            const auto open = g->openFlags;
            tap(p);
            EXPECT_EQ(effectCount(), sounds);
            EXPECT_EQ(g->picks, picks);
            EXPECT_EQ(g->openFlags, open);
        }
    }
}

// Uses a second finger because lifting the first would compare the two open cards and end the
// state being tested.
TEST_F(MemoryPlay, AThirdCardWhileTwoAreOpenIsIgnored) {
    MemoryGame* g = openShuffled(kMemoryVariants[0], 6);
    tapCard(g, 0);
    down(face(g, 2));
    const std::size_t sounds = effectCount();
    director().dispatchTouch(TouchPhase::Began, 2, window(face(g, 4)));
    stepFrames(1);
    EXPECT_EQ(effectCount(), sounds);
    EXPECT_FALSE(g->openFlags[4]);
    EXPECT_EQ(g->picks, 2);
}

// Checks the opening at three moments after the touch: about 0.15 s, 0.35 s and 0.65 s. Only the
// 18-card layout shrinks the cover before the face widens.
TEST_F(MemoryPlay, OpeningStepsWithEighteenAndWithFewerCards) {
    for (int cards : {18, 10, 6}) {
        SCOPED_TRACE(cards);
        MemoryGame* g = openShuffled(kMemoryVariants[1], cards);
        const float k = g->cardScale();
        const int f = 0;
        // The cover lying on face 0's slot.
        int c = -1;
        // The shuffle separates face and cover indices, so the cover is found by position. Exact
        // equality works because both hit boxes are laid on the same slot coordinates.
        for (int i = 0; i < cards; ++i)
            if (g->coverHitBoxes[i]->position() == g->faceHitBoxes[f]->position()) c = i;
        ASSERT_GE(c, 0);
        down(face(g, f));
        EXPECT_EQ(g->firstPick[1], c);
        stepSeconds(0.15);
        // With 18 cards the cover shrinks to nothing first; otherwise it stands still.
        if (cards == 18) {
            EXPECT_GT(g->covers[c]->scaleX(), 0.0f);
            EXPECT_LT(g->covers[c]->scaleX(), k);
        } else {
            EXPECT_FLOAT_EQ(g->covers[c]->scaleX(), k);
        }
        EXPECT_FLOAT_EQ(g->cardFaces[f]->scaleX(), 0);
        stepSeconds(0.2);
        EXPECT_FALSE(g->covers[c]->isVisible());
        EXPECT_FLOAT_EQ(g->covers[c]->scaleX(), cards == 18 ? 0.0f : k);
        EXPECT_TRUE(g->cardFaces[f]->isVisible());
        stepSeconds(0.3);
        EXPECT_FLOAT_EQ(g->cardFaces[f]->scaleX(), k);
        // A closed face has width 0 but height 1, so opening must bring the height to the card
        // scale as well as the width.
        EXPECT_FLOAT_EQ(g->cardFaces[f]->scaleY(), k);
        up(face(g, f));
    }
}

TEST_F(MemoryPlay, AMatchSparklesBurstsAtBothFacesAndClosesItsSlots) {
    for (const MemoryVariantCase& v : kMemoryVariants) {
        SCOPED_TRACE(v.name);
        MemoryGame* g = openShuffled(v, 6);
        tapCard(g, 2);
        down(face(g, 3));
        const double lift = director().time();
        up(face(g, 3));  // the second face is still opening
        // The times equal the lift exactly, because the sounds start while the touch is being
        // handled, before up() steps its frame. The burst sound plays twice, once for each face.
        EXPECT_EQ(effectTimes("sparkle.mp3"), std::vector<double>{lift});
        EXPECT_EQ(effectTimes("particle 1.mp3"), (std::vector<double>{lift, lift}));
        EXPECT_EQ(g->pairsFound, 1);
        auto made = bursts(g, "ToolCompleteParticle.plist");
        ASSERT_EQ(made.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(made[i]->position(), g->cardFaces[2 + i]->position());
            EXPECT_EQ(made[i]->zOrder(), 100);
            EXPECT_FLOAT_EQ(made[i]->scaleX(), 0.6f);
        }
        stepSeconds(0.15);
        for (int f : {2, 3}) {
            EXPECT_EQ(g->faceHitBoxes[f]->scale(), 0) << f;
            EXPECT_EQ(g->coverHitBoxes[g->firstPick[1]]->scale(), 0);
            EXPECT_EQ(g->coverHitBoxes[g->secondPick[1]]->scale(), 0);
            // A matched face keeps its open flag, unlike a mismatched one, whose flag is cleared
            // at the lift.
            EXPECT_TRUE(g->openFlags[f]);
        }
        // The hit boxes are gone within 0.15 s, but the pictures take longer to vanish. By now,
        // over 1.5 s after the lift, faces and covers have shrunk to nothing and picking is
        // allowed again.
        stepSeconds(1.4);
        for (Sprite* s :
             {g->cardFaces[2], g->cardFaces[3], g->covers[g->firstPick[1]], g->covers[g->secondPick[1]]})
            EXPECT_EQ(s->scale(), 0);
        EXPECT_TRUE(g->selectionAllowed);
        EXPECT_EQ(bursts(g, "ToolCompleteParticle.plist").size(), 2u);  // they stay
    }
}

TEST_F(MemoryPlay, AMismatchTurnsBothCardsBackAndMayBringAWrongVoice) {
    for (int cards : {18, 6}) {
        SCOPED_TRACE(cards);
        MemoryGame* g = openShuffled(kMemoryVariants[0], cards);
        const float k = g->cardScale();
        tapCard(g, 0);
        // Waits here and after the second touch let both cards finish opening, so that the turn
        // back starts from full-size faces.
        stepSeconds(0.5);
        down(face(g, 2));
        stepSeconds(0.5);
        const int c1 = g->firstPick[1], c2 = g->secondPick[1];
        if (cards == 18) ASSERT_FLOAT_EQ(g->covers[c1]->scaleX(), 0);
        // Number 4 selects a wrong voice that has a sound; a number with a silent entry would
        // leave nothing to time below.
        Random::instance().handNext({4});
        const double lift = director().time();
        up(face(g, 2));
        // With 18 cards every cover is full size again at once, the two picked ones hidden.
        for (int i = 0; i < cards; ++i) EXPECT_FLOAT_EQ(g->covers[i]->scaleX(), k) << i;
        EXPECT_FALSE(g->covers[c1]->isVisible());
        // The flags are cleared at the lift, well before the faces turn back, so they cannot be
        // used to tell whether a face is still showing.
        EXPECT_FALSE(g->openFlags[0] || g->openFlags[2]);
        stepSeconds(0.25);
        EXPECT_EQ(effectTimes("THAT'S WRONG .mp3").size(), 1u);
        EXPECT_NEAR(effectTimes("THAT'S WRONG .mp3")[0] - lift, 0.2, 1.5 * kFrame);
        // The waits are cumulative from the lift: 1.3 s with the faces still full, 1.5 s with them
        // narrowing, 1.6 s with them closed and hidden, and 1.85 s with the covers back. Each also
        // includes the frame stepped by up().
        stepSeconds(1.3 - 0.25);
        EXPECT_NEAR(g->cardFaces[0]->scaleX(), k, 1e-4);  // not yet turning
        stepSeconds(0.2);
        EXPECT_LT(g->cardFaces[0]->scaleX(), k);
        EXPECT_FALSE(g->covers[c2]->isVisible());
        stepSeconds(0.1);  // 1.6 s after the lift
        for (int f : {0, 2}) {
            EXPECT_FLOAT_EQ(g->cardFaces[f]->scaleX(), 0) << f;
            EXPECT_FALSE(g->cardFaces[f]->isVisible()) << f;
        }
        stepSeconds(0.25);
        for (int c : {c1, c2}) {
            EXPECT_TRUE(g->covers[c]->isVisible()) << c;
            EXPECT_FLOAT_EQ(g->covers[c]->scaleX(), k) << c;
        }
        EXPECT_EQ(effectTimes("sparkle.mp3").size(), 0u);
    }
}

// Calls the two voice methods directly with each number they can draw. Null entries in the wrong
// table are draws that play nothing, six of the twelve.
TEST_F(MemoryPlay, VoicesOverEveryValueOfTheirDraw) {
    const char* praise[10] = {"FANTASTIC.mp3",  "AMAZING .mp3",   "AWESOME .mp3", "CONGRATULATIONS.mp3",
                              "LOVELY .mp3",    "NICE WORK .mp3", "SUPERB .mp3",  "TOO GOOD .mp3",
                              "VERY NICE .mp3", "WELL DONE .mp3"};
    const char* wrong[12] = {"A AW.mp3", nullptr,    "NO.mp3",         nullptr, "THAT'S WRONG .mp3",
                             nullptr,    nullptr,    "TRY AGAIN .mp3", nullptr, "WRONG .mp3",
                             nullptr,    "wrong.mp3"};
    MemoryGame* g = openShuffled(kMemoryVariants[1], 4);
    for (int r = 0; r < 10; ++r) {
        SCOPED_TRACE(r);
        audio().reset();
        g->praiseGate = 1;
        // The second number differs from the first, for example 8 then 1, and both must be used
        // up. This shows that the silent call still draws, so the gate blocks only the sound.
        Random::instance().handNext({r, (r + 3) % 10});
        g->Right_Appreciation();
        // A second call inside the gate's second draws and stays silent.
        g->Right_Appreciation();
        EXPECT_EQ(Random::instance().handedLeft(), 0u);
        ASSERT_EQ(audioCalls("effect").size(), 1u);
        EXPECT_EQ(audioCalls("effect")[0].file, praise[r]);
        EXPECT_TRUE(audioCalls("stop").empty() && audioCalls("stop-all").empty());
        EXPECT_EQ(g->praiseGate, 0);
        // The gate reopens after a second; stepping past it also keeps a pending reopening from
        // reaching into the next turn of the loop.
        stepSeconds(1.05);
        EXPECT_EQ(g->praiseGate, 1);
    }
    for (int r = 0; r < 12; ++r) {
        SCOPED_TRACE(r);
        audio().reset();
        Random::instance().handNext({r});
        g->Wrong_Appreciation();
        const auto played = audioCalls("effect");
        ASSERT_EQ(played.size(), wrong[r] ? 1u : 0u);
        if (wrong[r]) EXPECT_EQ(played[0].file, wrong[r]);
    }
}

// Presses each control in a fresh round, then checks when the scene changes, where it leads, and
// what happens to the back key and a playing sound.
TEST_F(MemoryPlay, NavigationOfBothVariants) {
    registerScenes();
    enum Control { Previous, Next, Corner, BackKey, BackButton };
    struct Case {
        const MemoryVariantCase& v;
        Control control;
        const char* target;  // nullptr: nothing happens
        double after;        // seconds from the press to the scene change
        bool backKeyOff;
        bool effectsStopped;
    };
    const MemoryVariantCase& letters = kMemoryVariants[0];
    const MemoryVariantCase& numbers = kMemoryVariants[1];
    const Case cases[] = {
        {letters, Previous, "Phase8_musicView", 0.3, false, true},
        {numbers, Previous, "Phase6_printerView", 0.3, true, true},
        {numbers, Next, "Phase8_musicView", 0.3, true, true},
        {letters, Corner, "SVL_LevelScreen", 0, true, true},
        {numbers, Corner, "SVL_LevelScreen", 0, true, true},
        {letters, BackKey, "SVL_LevelScreen", 0, true, true},
        {numbers, BackKey, "SVL_LevelScreen", 0, true, true},
        {letters, BackButton, "SVL_LevelScreen", 1.6, false, true},
        {numbers, BackButton, "SVL_LevelScreen", 1.6, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.v.name) + " " + std::to_string(c.control));
        MemoryGame* g = openShuffled(c.v, 6);
        stepSeconds(1.0);  // past the back-key guard
        ASSERT_TRUE(g->isKeypadEnabled());
        // Set after the opening, which writes 1 to the counter, so that a 5 found later proves the
        // way out left it alone.
        Number_MemoryGame_Done = 5;
        const std::uint32_t playing = audio().playEffect("voice.mp3");
        const double pressed = director().time();
        switch (c.control) {
            case Previous:
                // The button is parked off the screen, so it is moved to a point that a touch can
                // reach.
                g->previousButton->setPosition(300, 100);
                tap(Vec2(300, 100));
                break;
            case Next:
                tap(Vec2(974, 620));
                break;
            case Corner:
                tap(Vec2(45, 720));
                break;
            case BackKey:
                director().dispatchBackKey();
                stepFrames(1);
                break;
            case BackButton:
                g->backButton->setPosition(300, 100);
                tap(Vec2(300, 100));
                // The flag was set when the round opened. It is cleared by the press itself, well
                // before the scene changes at 1.6 s, so the next visit gets its intro again.
                EXPECT_FALSE(*c.v.variant->introShown);
                break;
        }
        if (c.control == Previous || c.control == Next) {
            // Touch goes off with the press, so no further tap can act during the 0.3 s before the
            // scene changes.
            EXPECT_FALSE(g->isTouchEnabled());
            EXPECT_EQ(effectTimes("Other button.mp3").size(), 1u);
        }
        while (!director().runningTransition() && director().time() < pressed + 3) stepFrames(1);
        // The wait above gives up 3 s after the press, so a control that does nothing fails at the
        // assertion below instead of looping for ever.
        TransitionScene* t = director().runningTransition();
        ASSERT_NE(t, nullptr);
        // The press itself steps one or two frames before the wait begins, so even an immediate
        // change is seen slightly late; three frames cover that.
        EXPECT_NEAR(director().time() - pressed, c.after, 3 * kFrame);
        EXPECT_EQ(t->transitionName(), "CCTransitionRoundFade");
        EXPECT_DOUBLE_EQ(t->duration(), 1.0);
        EXPECT_EQ(t->inScene()->children().front()->typeName(), c.target);
        EXPECT_EQ(g->isKeypadEnabled(), !c.backKeyOff);
        EXPECT_EQ(!audio().isEffectPlaying(playing), c.effectsStopped);
        // Leaving keeps the counters (the song and the sheet reset them in their own set-ups).
        if (std::string(c.target) == "SVL_LevelScreen") EXPECT_EQ(Number_MemoryGame_Done, 5);
    }
    // Only the letters game stops the sounds on its way back to the chooser.
    for (const MemoryVariantCase& v : kMemoryVariants) {
        SCOPED_TRACE(v.name);
        MemoryGame* g = openShuffled(v, 6);
        const std::uint32_t playing = audio().playEffect("voice.mp3");
        // Every control in the table stops the sounds in both variants, so the difference between
        // them shows only when this method is called directly.
        g->Back_To_Level();
        EXPECT_EQ(audio().isEffectPlaying(playing), !v.variant->stopsEffectsOnBackToLevel);
        ASSERT_NE(director().runningTransition(), nullptr);
    }
    // The letters game has no next button: a tap there is a tap beside the cards.
    MemoryGame* g = openShuffled(letters, 6);
    tap(Vec2(974, 620));
    // A next button would change the scene 0.3 s after the tap, so a full second without a
    // transition shows that nothing was pressed.
    stepSeconds(1.0);
    EXPECT_EQ(director().runningTransition(), nullptr);
    EXPECT_EQ(game(), g);
}

}  // namespace
