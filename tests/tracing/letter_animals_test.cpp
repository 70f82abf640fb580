// The letter-animal table: hand-checked rows of each kind and motion, the four animation queues,
// and properties over all letters that a shifted row or a slipped digit would break.
#include "tracing/letters/letter_animals.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tracing/upper/upper_animals_table.h"

using engine::Vec2;
using tracing::AnimalKind;
using tracing::animationQueue;
using tracing::BigToyIdle;
using tracing::letterAnimal;
using tracing::QueueGroup;
using tracing::StartMotion;

namespace {

// One expected row, matched to the table by the letter's name. The rows below fill it by position,
// so a field added or moved here must be added or moved in each of them too.
struct AnimalCase {
    char name;
    AnimalKind kind;
    // Null for V and X, which have no file of their own; the row test reads it as an empty string.
    const char* file;
    Vec2 start;
    float scale;
    StartMotion motion;
    float cut;  // 0: no sound
    QueueGroup queue;
    // side1 is held against targets[0] and side2 against targets[1], so the sides count from 1
    // while the array counts from 0.
    Vec2 side1, side2;
};

// One or two letters of every kind, motion and queue group, and the rows with odd numbers.
const AnimalCase kCases[] = {
    {'A',
     AnimalKind::BigToy,
     "big_toy1.png",
     {1500, 897},
     1.0f,
     StartMotion::MoveNow,
     3.1f,
     QueueGroup::None,
     {670, 350},
     {500, 250}},
    {'B',
     AnimalKind::BigToy,
     "big_toy2.png",
     {480, 400},
     1.0f,
     StartMotion::Jumps,
     2.8f,
     QueueGroup::None,
     {670, 350},
     {500, 300}},
    {'C',
     AnimalKind::Skeleton,
     "cat",
     {385, 250},
     1.0f,
     StartMotion::FadeAfter,
     3.1f,
     QueueGroup::Tap,
     {490, 250},
     {390, 250}},
    {'D',
     AnimalKind::Skeleton,
     "dragon",
     {500, 210},
     1.0f,
     StartMotion::MoveAfter,
     2.3f,
     QueueGroup::Tab,
     {600, 200},
     {420, 100}},
    {'F',
     AnimalKind::Skeleton,
     "Fox",
     {420, 250},
     1.0f,
     StartMotion::FadeAfter,
     3.1f,
     QueueGroup::Idle,
     {550, 300},
     {420, 330}},
    {'J',
     AnimalKind::Skeleton,
     "j",
     {520, 100},
     0.6f,
     StartMotion::FadeAfter,
     3.1f,
     QueueGroup::Tap,
     {650, 220},
     {490, 150}},
    {'K',
     AnimalKind::Skeleton,
     "Kangaroo_300",
     {420, 200},
     1.0f,
     StartMotion::FadeAfter,
     3.1f,
     QueueGroup::Idle,
     {590, 220},
     {400, 320}},
    {'M',
     AnimalKind::Skeleton,
     "Mouse",
     {490, 170},
     0.6f,
     StartMotion::FadeAfter,
     3.1f,
     QueueGroup::Idel,
     {590, 320},
     {500, 390}},
    {'N',
     AnimalKind::BigToy,
     "big_toy14.png",
     {511, 396},
     1.0f,
     StartMotion::Pulses,
     0,
     QueueGroup::None,
     {663, 395},
     {508, 464}},
    {'O',
     AnimalKind::Skeleton,
     "Ostrich",
     {250, 150},
     0.8f,
     StartMotion::FadeAfter,
     3.1f,
     QueueGroup::Tap,
     {450, 200},
     {350, 250}},
    {'Q',
     AnimalKind::Skeleton,
     "Quail",
     {500, 250},
     1.0f,
     StartMotion::MoveAfter,
     1.3f,
     QueueGroup::Tap,
     {590, 320},
     {520, 380}},
    {'R',
     AnimalKind::Skeleton,
     "R-rooster",
     {350, 250},
     1.0f,
     StartMotion::FadeAfter,
     3.1f,
     QueueGroup::Tap,
     {450, 220},
     {350, 250}},
    {'U',
     AnimalKind::BigToy,
     "big_toy21.png",
     {470, 210},
     1.0f,
     StartMotion::Rocks,
     0,
     QueueGroup::None,
     {650, 180},
     {520, 150}},
    {'V',
     AnimalKind::Vase,
     nullptr,
     {0, 0},
     1.0f,
     StartMotion::Parts,
     0,
     QueueGroup::None,
     {-20, 50},
     {-40, 130}},
    {'W',
     AnimalKind::Skeleton,
     "Fish",
     {500, 250},
     0.6f,
     StartMotion::FadeAfter,
     3.1f,
     QueueGroup::Tap,
     {590, 320},
     {490, 150}},
    {'X',
     AnimalKind::Xylophone,
     nullptr,
     {0, 0},
     1.0f,
     StartMotion::Parts,
     0,
     QueueGroup::None,
     {100, 30},
     {0, -150}},
    {'Y',
     AnimalKind::BigToy,
     "big_toy25.png",
     {550, 385},
     1.0f,
     StartMotion::Jumps,
     2.8f,
     QueueGroup::None,
     {690, 390},
     {550, 350}},
    {'Z',
     AnimalKind::Skeleton,
     "Zebra",
     {500, 150},
     0.7f,
     StartMotion::FadeAfter,
     3.1f,
     QueueGroup::Idel,
     {650, 150},
     {490, 150}},
};

// Building a std::string from a null pointer is undefined, so a missing file becomes "" here.
// Returning a string also makes EXPECT_EQ compare the text and not two addresses. Null and "" look
// the same after this, so a check that needs the difference has to read the field itself.
std::string fileOf(const tracing::LetterAnimal& a) {
    return a.file ? a.file : "";
}

}  // namespace

TEST(AnimalsTable, HandCheckedRows) {
    for (const AnimalCase& c : kCases) {
        SCOPED_TRACE(std::string(1, c.name));
        // Letters are numbered from 1: 'Q' - 'A' + 1 gives 17.
        const auto& a = letterAnimal(c.name - 'A' + 1);
        EXPECT_EQ(a.name, c.name);
        EXPECT_EQ(a.kind, c.kind);
        EXPECT_EQ(fileOf(a), c.file ? c.file : "");
        EXPECT_EQ(a.start, c.start);
        EXPECT_FLOAT_EQ(a.scale, c.scale);
        EXPECT_EQ(a.motion.kind, c.motion);
        // The expected side marks silence with 0, the table with an empty optional; this line ties
        // the two together, so N with cut 0 must hold no value at all.
        EXPECT_EQ(a.soundCut.has_value(), c.cut > 0);
        // A failed EXPECT does not end the test, so the presence is tested again before the
        // optional is dereferenced.
        if (c.cut > 0 && a.soundCut) EXPECT_FLOAT_EQ(*a.soundCut, c.cut);
        EXPECT_EQ(a.queue, c.queue);
        EXPECT_EQ(a.targets[0], c.side1);
        EXPECT_EQ(a.targets[1], c.side2);
    }
}

// The rows above pin only the kind of each motion; the numbers behind it are pinned here for the
// letters that do not simply fade. Moves are checked by delay, duration and target, repeated
// motions by count, amount and duration.
TEST(AnimalsTable, MotionsOfTheLettersThatMove) {
    const auto& a = letterAnimal(1).motion;
    EXPECT_FLOAT_EQ(a.delay, 0);
    EXPECT_FLOAT_EQ(a.duration, 3.0f);
    EXPECT_EQ(a.target, Vec2(-300, 0));

    const auto& b = letterAnimal(2).motion;
    EXPECT_EQ(b.count, 7);
    EXPECT_FLOAT_EQ(b.amount, 15);
    EXPECT_FLOAT_EQ(b.duration, 3.2f);
    const auto& y = letterAnimal(25).motion;
    EXPECT_EQ(y.count, 4);
    EXPECT_FLOAT_EQ(y.amount, 10);
    EXPECT_FLOAT_EQ(y.duration, 3.2f);

    const auto& d = letterAnimal(4).motion;
    EXPECT_FLOAT_EQ(d.delay, 2.5f);
    EXPECT_FLOAT_EQ(d.duration, 1.5f);
    EXPECT_EQ(d.target, Vec2(2000, 210));
    const auto& q = letterAnimal(17).motion;
    EXPECT_FLOAT_EQ(q.delay, 3.2f);
    EXPECT_FLOAT_EQ(q.duration, 1.5f);
    EXPECT_EQ(q.target, Vec2(-2000, 210));

    const auto& n = letterAnimal(14).motion;
    EXPECT_EQ(n.count, 3);
    // The scale of amount depends on the kind of motion: 1.02 for these pulses, but 15 and 10 for
    // the jumps of B and Y.
    EXPECT_FLOAT_EQ(n.amount, 1.02f);
    EXPECT_FLOAT_EQ(n.duration, 0.4f);
    const auto& u = letterAnimal(21);
    EXPECT_EQ(u.motion.count, 3);
    EXPECT_FLOAT_EQ(u.motion.amount, 10);
    EXPECT_FLOAT_EQ(u.motion.duration, 0.5f);
    EXPECT_EQ(u.anchor, Vec2(0.5f, 0));
    // Y is the counterpart to U: an anchor of (0.5, 0) given to all the big toys would pass the
    // line above and fail here.
    EXPECT_EQ(letterAnimal(25).anchor, Vec2(0.5f, 0.5f));
}

// Walks all the letters once, holds each row to the rules of its kind and collects the names by
// kind. The totals after the loop catch a letter that obeys the rules of the wrong kind.
TEST(AnimalsTable, KindsCoverTheAlphabetAsTheSetUpStartsThem) {
    std::set<char> bigToys, skeletons;
    for (int i = 1; i <= 26; ++i) {
        const auto& a = letterAnimal(i);
        SCOPED_TRACE(std::string(1, a.name));
        EXPECT_EQ(a.letter, i);
        // Letter 3 must be 'A' + 3 - 1 = 'C', so a row left out or doubled shows at the first
        // letter it displaces.
        EXPECT_EQ(a.name, 'A' + i - 1);
        switch (a.kind) {
            case AnimalKind::BigToy:
                bigToys.insert(a.name);
                // The number in the file name is the letter's own: N is letter 14 and uses
                // big_toy14.png.
                EXPECT_EQ(fileOf(a), "big_toy" + std::to_string(i) + ".png");
                EXPECT_NE(a.idle, BigToyIdle::None);
                EXPECT_EQ(a.queue, QueueGroup::None);
                EXPECT_FLOAT_EQ(tracing::upperAnimalTap(a.kind).replayDelay, 1.0f);
                EXPECT_FLOAT_EQ(a.scale, 1.0f);
                // Tests whether a reward scale is present, not how large it is.
                EXPECT_FALSE(a.rewardScale);
                break;
            case AnimalKind::Skeleton:
                skeletons.insert(a.name);
                EXPECT_FALSE(fileOf(a).empty());
                EXPECT_NE(a.queue, QueueGroup::None);
                // A skeleton must have a sound cut, since both branches below dereference it.
                EXPECT_TRUE(a.soundCut);
                EXPECT_EQ(a.idle, BigToyIdle::None);
                EXPECT_FLOAT_EQ(tracing::upperAnimalTap(a.kind).replayDelay, 0.5f);
                EXPECT_FLOAT_EQ(tracing::upperAnimalTap(a.kind).touchPause, 3.5f);
                // Every skeleton leaves the screen or fades out after its sound is cut.
                if (a.motion.kind == StartMotion::FadeAfter) {
                    // The fade starts 0.3 after the cut at 3.1, with the same pair of numbers for
                    // each fading skeleton.
                    EXPECT_FLOAT_EQ(a.motion.delay, 3.4f);
                    EXPECT_FLOAT_EQ(*a.soundCut, 3.1f);
                } else {
                    EXPECT_EQ(a.motion.kind, StartMotion::MoveAfter);
                    // Movers have their own times, so only the order is fixed: D cuts at 2.3 and
                    // leaves at 2.5, Q cuts at 1.3 and leaves at 3.2.
                    EXPECT_LT(*a.soundCut, a.motion.delay);
                }
                break;
            case AnimalKind::Vase:
            case AnimalKind::Xylophone:
                // Compared with null directly, because fileOf would let an empty name pass as
                // well.
                EXPECT_EQ(a.file, nullptr);
                EXPECT_FALSE(a.soundCut);
                EXPECT_FLOAT_EQ(tracing::upperAnimalTap(a.kind).touchPause, 2.5f);
                break;
        }
    }
    EXPECT_EQ(bigToys, (std::set<char>{'A', 'B', 'N', 'U', 'Y'}));
    // The 26 letters less five big toys, the vase and the xylophone leave 19.
    EXPECT_EQ(skeletons.size(), 19u);
    EXPECT_EQ(letterAnimal(22).kind, AnimalKind::Vase);
    EXPECT_EQ(letterAnimal(24).kind, AnimalKind::Xylophone);
    // The vase and the xylophone share a case in the switch but not their replay delay, so the
    // delays are checked apart from it.
    EXPECT_FLOAT_EQ(tracing::upperAnimalTap(letterAnimal(22).kind).replayDelay, 0.7f);
    EXPECT_FLOAT_EQ(tracing::upperAnimalTap(letterAnimal(24).kind).replayDelay, 1.0f);
    // N and U are the silent big toys.
    EXPECT_FALSE(letterAnimal(14).soundCut);
    EXPECT_FALSE(letterAnimal(21).soundCut);
    // Numbers just outside 1 to 26 fall back to the row of A at both ends.
    EXPECT_EQ(letterAnimal(0).name, 'A');
    EXPECT_EQ(letterAnimal(27).name, 'A');
}

TEST(AnimalsTable, SkeletonScalesAtStartAndAfterTheReward) {
    // The start scale differs from 1.0 exactly for these letters ...
    std::set<char> scaled, rescaled;
    for (int i = 1; i <= 26; ++i) {
        const auto& a = letterAnimal(i);
        // An exact comparison works here because 1.0 has an exact float value; a row that is even
        // slightly off counts as scaled.
        if (a.scale != 1.0f) scaled.insert(a.name);
        if (a.rewardScale) rescaled.insert(a.name);
    }
    EXPECT_EQ(scaled, (std::set<char>{'E', 'G', 'I', 'J', 'L', 'M', 'O', 'P', 'T', 'W', 'Z'}));
    // ... and the reward step rescales these.
    EXPECT_EQ(rescaled, (std::set<char>{'E', 'H', 'J', 'M', 'O', 'P', 'W'}));
    // The two sets overlap only in part. H starts at 1.0 and is scaled to 0.6 only at the reward,
    // W goes from 0.6 to 0.48 and J from 0.6 to 0.3, while G, I, L, T and Z have a start scale and
    // no reward scale.
    EXPECT_FLOAT_EQ(*letterAnimal(8).rewardScale, 0.6f);
    EXPECT_FLOAT_EQ(*letterAnimal(23).rewardScale, 0.48f);
    EXPECT_FLOAT_EQ(*letterAnimal(10).rewardScale, 0.3f);
    EXPECT_FLOAT_EQ(letterAnimal(7).scale, 0.8f);
    EXPECT_FLOAT_EQ(letterAnimal(26).scale, 0.7f);
    // Both names are the row's file with an ending added; capitals and hyphens stay as they are,
    // as R-rooster shows.
    EXPECT_EQ(letterAnimal(3).skeletonJson(), "cat.json");
    EXPECT_EQ(letterAnimal(3).skeletonAtlas(), "cat.atlas");
    EXPECT_EQ(letterAnimal(18).skeletonJson(), "R-rooster.json");
}

TEST(AnimalsTable, AnimationQueues) {
    // The upper-case scene plays five Taps in the Tap group, the lower-case scene three.
    struct Expect {
        QueueGroup group;
        // Sets the number of Tap entries in the Tap group only: 5 gives seven queued entries and 3
        // gives five. The Tab group queues four Tabs for either number.
        int taps;
        const char* current;
        bool currentLoops;
        // Name and loop flag in playing order. In each case the last entry is a looping "idle", so
        // the animal never runs out of animation.
        std::vector<std::pair<std::string, bool>> queued;
    };
    // The spellings "idle", "idel" and "Idle" are different names here and are compared letter by
    // letter, so evening them out would fail the test. The Idle group is also the one whose queued
    // Tap loops.
    const Expect cases[] = {
        {QueueGroup::Tab,
         5,
         "idle",
         false,
         {{"Tab", false}, {"Tab", false}, {"Tab", false}, {"Tab", false}, {"idle", true}}},
        {QueueGroup::Tap,
         5,
         "idle",
         false,
         {{"Tap", false},
          {"Tap", false},
          {"Tap", false},
          {"Tap", false},
          {"Tap", false},
          {"idle_EB", false},
          {"idle", true}}},
        {QueueGroup::Tap,
         3,
         "idle",
         false,
         {{"Tap", false}, {"Tap", false}, {"Tap", false}, {"idle_EB", false}, {"idle", true}}},
        {QueueGroup::Tab,
         3,
         "idle",
         false,
         {{"Tab", false}, {"Tab", false}, {"Tab", false}, {"Tab", false}, {"idle", true}}},
        {QueueGroup::Idel, 5, "idel", true, {{"Tap", false}, {"idel_EB", false}, {"idle", true}}},
        {QueueGroup::Idle, 3, "Idle", true, {{"Tap", true}, {"Idle_EB", false}, {"idle", true}}},
    };
    for (const Expect& e : cases) {
        SCOPED_TRACE(testing::Message() << e.current << " " << e.taps);
        const auto q = animationQueue(e.group, e.taps);
        ASSERT_NE(q.current.name, nullptr);
        EXPECT_STREQ(q.current.name, e.current);
        EXPECT_EQ(q.current.loop, e.currentLoops);
        std::vector<std::pair<std::string, bool>> got;
        // Copied into strings so that the vectors compare by text and order; the raw names would
        // compare by address.
        for (const auto& entry : q.queued) got.emplace_back(entry.name, entry.loop);
        EXPECT_EQ(got, e.queued);
    }
    // A group without animations answers with a null name and an empty queue, so a caller has to
    // test the name before using it.
    EXPECT_EQ(animationQueue(QueueGroup::None, 5).current.name, nullptr);
    EXPECT_TRUE(animationQueue(QueueGroup::None, 5).queued.empty());
    // D alone plays the Tab group; M and Z the idel group; F, K and S the Idle group.
    std::string tab, idel, idle;
    for (int i = 1; i <= 26; ++i) {
        const auto& a = letterAnimal(i);
        // Letters are appended in alphabetical order, so one string such as "MZ" shows both a
        // missing and an extra member.
        if (a.queue == QueueGroup::Tab) tab += a.name;
        if (a.queue == QueueGroup::Idel) idel += a.name;
        if (a.queue == QueueGroup::Idle) idle += a.name;
    }
    EXPECT_EQ(tab, "D");
    EXPECT_EQ(idel, "MZ");
    EXPECT_EQ(idle, "FKS");
}

TEST(AnimalsTable, SoundsAndButtonSpots) {
    // The letter's number goes in without padding; the first and the last letter cover one digit
    // and two.
    EXPECT_EQ(tracing::animalSound(1), "animal1_s1.mp3");
    EXPECT_EQ(tracing::animalSound(26), "animal1_s26.mp3");
    // Spot 1 stacks the buttons at x 275 and brings them in from opposite edges. Spot 2 sets them
    // side by side at nearly the same height, both entering from the right, and its entry sounds
    // wait 2.1 instead of 1.0.
    const auto& s1 = tracing::rewardSpots(1);
    EXPECT_EQ(s1.traceAgain, Vec2(275, 511));
    EXPECT_EQ(s1.showAgain, Vec2(275, 262));
    EXPECT_EQ(s1.traceAgainEntry, EntryFromBottom);
    EXPECT_EQ(s1.showAgainEntry, EntryFromTop);
    EXPECT_FLOAT_EQ(s1.entrySoundsAfter, 1.0f);
    const auto& s2 = tracing::rewardSpots(2);
    EXPECT_EQ(s2.traceAgain, Vec2(761, 471));
    EXPECT_EQ(s2.showAgain, Vec2(254, 476));
    EXPECT_EQ(s2.traceAgainEntry, EntryFromRight);
    EXPECT_EQ(s2.showAgainEntry, EntryFromRight);
    EXPECT_FLOAT_EQ(s2.entrySoundsAfter, 2.1f);
}
