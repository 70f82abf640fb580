// The printable sheet's lines without a scene: the layout after every pick and removal, the
// lines-per-character table, the refills, the sort that carries the line pictures, mix and clear.
#include "minigames/sheet/sheet_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "engine/log.h"
#include "engine/platform.h"

namespace {

// What the line sprites show, kept up to date only through the model's notifications.
struct Pictures : SheetLines {
    // Begins with all lines empty, like a new model. As it changes only through the two callbacks,
    // a slot the model alters without telling its listener leaves a difference that the tests can
    // see.
    std::array<int, kSheetLines> shown;
    int swaps = 0;
    Pictures() { shown.fill(kEmptyLine); }
    void lineWritten(int line, int value) override { shown[line] = value; }
    void linesSwapped(int a, int b) override {
        std::swap(shown[a], shown[b]);
        // Counted so that the sort test can tell how many exchanges were made, not just where the
        // pictures ended up.
        ++swaps;
    }
};

// Lines each character gets with n picked.
constexpr int kLinesFor[13] = {0, 12, 6, 4, 3, 2, 2, 1, 1, 1, 1, 1, 1};

std::string describe(const std::array<int, kSheetLines>& s) {
    std::ostringstream o;
    for (int v : s) o << (v == kEmptyLine ? std::string("_") : std::to_string(v)) << ' ';
    return o.str();
}

// The layout the sheet keeps after every pick and removal: sorted by character, empty lines
// last, n characters on kLinesFor[n] adjacent lines each, and the pictures showing the slots.
::testing::AssertionResult laidOut(const SheetModel& m, const Pictures& p, const std::set<int>& picked) {
    const int n = m.Total_Alphabet_Selected;
    if (n != static_cast<int>(picked.size()))
        return ::testing::AssertionFailure() << "count " << n << ", picked " << picked.size();
    // Empty lines hold 100, above the highest character 37, so one ascending order puts the
    // characters first and the empty lines last.
    if (!std::is_sorted(m.slots.begin(), m.slots.end()))
        return ::testing::AssertionFailure() << "not sorted: " << describe(m.slots);
    std::map<int, int> lines;
    for (int v : m.slots) ++lines[v];
    // Only the number of lines is counted, since equal values are already known to be adjacent
    // once the slots are sorted.
    for (int id : picked)
        if (lines[id] != kLinesFor[n])
            return ::testing::AssertionFailure() << id << " on " << lines[id] << " lines, not "
                                                 << kLinesFor[n] << ": " << describe(m.slots);
    // Five characters on two lines each fill 10 of the 12 lines and leave 2 empty; seven on one
    // line each leave 5. With the picked characters counted above, the right number of empty lines
    // also rules out any character that was not picked.
    const int filled = n * kLinesFor[n];
    if (lines[kEmptyLine] != kSheetLines - filled)
        return ::testing::AssertionFailure()
               << "empty lines " << lines[kEmptyLine] << ": " << describe(m.slots);
    if (p.shown != m.slots)
        return ::testing::AssertionFailure()
               << "pictures " << describe(p.shown) << " slots " << describe(m.slots);
    return ::testing::AssertionSuccess();
}

// The sorted layout of a set of characters.
std::array<int, kSheetLines> layoutOf(const std::set<int>& ids) {
    // Builds the expectation independently of the model. The set yields its ids in ascending
    // order, so filling from the top gives a sorted layout, and an empty set leaves all lines
    // empty. It takes twelve ids at most, the end of kLinesFor.
    std::array<int, kSheetLines> s;
    s.fill(kEmptyLine);
    int k = 0;
    for (int id : ids)
        for (int i = 0; i < kLinesFor[ids.size()]; ++i) s[k++] = id;
    return s;
}

// Joins a model to its pictures and keeps the set of picked characters beside them, so a test can
// compare what the model holds with what it ought to hold.
class SheetModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Random::instance().seed(3);
        engine::Random::instance().clearHanded();
        engine::Log::instance().clear();
        m.lines = &pictures;
    }
    void TearDown() override { engine::Random::instance().clearHanded(); }
    // An empty sheet and empty lines, for the next case of a table.
    void startOver() {
        m = SheetModel();
        pictures = Pictures();
        // The new model no longer knows the pictures, so they have to be attached again before the
        // first pick.
        m.lines = &pictures;
        picked.clear();
    }
    void pickAll(const std::vector<int>& ids) {
        for (int id : ids) {
            // A failed assertion here leaves only this helper, and the test goes on with the ids
            // picked so far.
            ASSERT_TRUE(m.pick(id));
            picked.insert(id);
        }
    }
    SheetModel m;
    Pictures pictures;
    std::set<int> picked;
};

// Checks the layout after each step and not just at the end, so a fault that a later refill would
// cover up is still found, along with the step that caused it.
TEST_F(SheetModelTest, PickAndRemovalSequencesKeepTheLayoutAfterEveryStep) {
    struct Case {
        const char* name;
        std::vector<int> steps;  // +id picks, -id removes
    };
    // The sequences add and remove at the bottom, the middle and the top of the sorted lines, and
    // cross the counts where the lines per character change, such as from 6 to 7, where two lines
    // become one.
    const Case cases[] = {
        {"up to twelve in order", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"up to twelve from the top", {37, 30, 25, 20, 13, 12, 9, 8, 5, 3, 2, 1}},
        {"each new one below the rest then off again", {20, 10, 5, -10, 3, -20, -5, -3}},
        {"in and out at every count", {4, 9, -4, 17, 2, 33, -17, 6, 21, 8, 1, -33, 14, 30, 11, -1, 36, 5}},
        {"down from twelve, first and last alternately",
         {1,  5,   9,  13,  17, 21,  25,  29,  33,  35,  36,  37,
          -1, -37, -5, -36, -9, -35, -13, -33, -17, -29, -21, -25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        for (int step : c.steps) {
            if (step > 0) {
                ASSERT_TRUE(m.pick(step));
                picked.insert(step);
            } else {
                m.remove(-step);
                picked.erase(-step);
            }
            ASSERT_TRUE(laidOut(m, pictures, picked)) << "after " << step;
            // A removal also counts as the last selection: after -10 the model holds 10.
            EXPECT_EQ(m.LastAlphaBetSelected, step > 0 ? step : -step);
        }
    }
}

TEST_F(SheetModelTest, FirstPicksShareTheLinesLowerCharacterOnTop) {
    pickAll({9});
    EXPECT_EQ(m.slots, layoutOf({9}));
    pickAll({4});
    // Two characters share twelve lines as six each, and 4 goes above 9 although it was picked
    // later.
    std::array<int, kSheetLines> two{4, 4, 4, 4, 4, 4, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(m.slots, two);
    pickAll({12, 30, 1});
    EXPECT_EQ(m.slots[10], kEmptyLine) << "a fifth leaves the last two lines empty";
    EXPECT_EQ(m.slots[11], kEmptyLine);
    // The sixth character takes the two empty lines, so all twelve are filled again with two each.
    pickAll({2});
    EXPECT_EQ(m.slots, (std::array<int, kSheetLines>{1, 1, 2, 2, 4, 4, 9, 9, 12, 12, 30, 30}));
    // Seven do not fit on two lines each, so each drops to one and five lines become empty.
    pickAll({3});
    EXPECT_EQ(m.slots, (std::array<int, kSheetLines>{1, 2, 3, 4, 9, 12, 30, 100, 100, 100, 100, 100}));
}

TEST_F(SheetModelTest, LinesPerCharacterByCountBeforeThePick) {
    struct Row {
        int before;
        int lines;
        int groups;
    };
    const Row rows[] = {{0, 12, 1}, {1, 6, 2}, {2, 4, 3}, {3, 3, 4},   {4, 2, 5},   {5, 2, 6},  {6, 1, 6},
                        {7, 1, 7},  {8, 1, 8}, {9, 1, 9}, {10, 1, 10}, {11, 1, 11}, {12, 1, 12}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.before);
        SheetModel s;
        // The count is set by hand to the value before a pick, so the table can be tested without
        // the rest of pick. With 2 picked, the third gets 12 / 3 = 4 lines; a count of 12 still
        // gives 1.
        s.Total_Alphabet_Selected = r.before;
        s.LastAlphaBetSelected = 7;
        EXPECT_EQ(s.GetNoOfTimeAlphabetLine(), r.lines);
        // The number of groups is one more than the count up to 5, and equal to the count from 6
        // on.
        EXPECT_EQ(s.characterGroupCount, r.groups);
        // Only the first pick writes the lines here.
        EXPECT_EQ(s.slots, r.before == 0 ? layoutOf({7}) : layoutOf({}));
    }
}

// Every count, with the new character below, among and above the ones picked before.
TEST_F(SheetModelTest, PickRefillsTheLinesAtEveryCount) {
    for (int n = 1; n <= 12; ++n)
        for (int where : {0, 1, 2}) {
            SCOPED_TRACE("count " + std::to_string(n) + " new at " + std::to_string(where));
            startOver();
            std::vector<int> before;
            // Even ids from 10 upwards leave room for a new one below, between and above them; the
            // largest is 30.
            for (int i = 0; i < n - 1; ++i) before.push_back(10 + 2 * i);
            pickAll(before);
            // An odd id falls between the even ones: for n = 5 the earlier ids are 10, 12, 14 and
            // 16, and the new one is 11 + 2 * 2 = 15.
            const int id = where == 0 ? 1 : where == 1 ? 11 + 2 * ((n - 1) / 2) : 37;
            // With nothing picked before, there is no middle to insert into.
            if (where == 1 && n == 1) continue;
            pickAll({id});
            EXPECT_EQ(m.slots, layoutOf(picked)) << describe(m.slots);
            EXPECT_EQ(pictures.shown, m.slots);
            EXPECT_EQ(m.linesPerCharacter, kLinesFor[n]);
        }
}

TEST_F(SheetModelTest, RemovalRefillsTheLinesAtEveryCount) {
    for (int n = 0; n <= 11; ++n)
        for (int which : {0, 1, 2}) {
            SCOPED_TRACE("count after " + std::to_string(n) + " removing " + std::to_string(which));
            startOver();
            std::vector<int> ids;
            // Multiples of three stay within the 37 characters even for twelve of them, the last
            // being 36.
            for (int i = 0; i <= n; ++i) ids.push_back(3 + 3 * i);
            pickAll(ids);
            const int id = which == 0 ? ids.front() : which == 1 ? ids[ids.size() / 2] : ids.back();
            m.remove(id);
            picked.erase(id);
            EXPECT_EQ(m.slots, layoutOf(picked)) << describe(m.slots);
            EXPECT_EQ(pictures.shown, m.slots);
            EXPECT_EQ(m.Total_Alphabet_Selected, n);
            // The message carries the count after the removal, so the model has to lower it before
            // it logs.
            EXPECT_TRUE(engine::Log::instance().contains(
                engine::format("RemoveLineTexture Total_Alphabet_Selected%d ", n)));
        }
}

TEST_F(SheetModelTest, SortCarriesEachLinePictureWithItsSlot) {
    const std::array<int, kSheetLines> scrambled{30, 100, 4, 4, 37, 1, 100, 12, 30, 2, 1, 100};
    // Slots and pictures are filled directly with the same values, so SortArray starts from a
    // state in which they agree.
    for (int k = 0; k < kSheetLines; ++k) {
        m.slots[k] = scrambled[k];
        pictures.shown[k] = scrambled[k];
    }
    m.SortArray();
    auto sorted = scrambled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(m.slots, sorted);
    EXPECT_EQ(pictures.shown, sorted);
    // An inversion is a pair in the wrong order, and exchanging two neighbours that are out of
    // order removes exactly one. A sort that makes only such exchanges needs as many swaps as
    // there are inversions, here 34.
    int inversions = 0;
    for (int i = 0; i < kSheetLines; ++i)
        for (int j = i + 1; j < kSheetLines; ++j) inversions += scrambled[j] < scrambled[i];
    EXPECT_EQ(pictures.swaps, inversions) << "equal neighbours are never swapped";
}

TEST_F(SheetModelTest, MixDrawsTwelveDifferentCharactersInDrawOrder) {
    pickAll({3, 20});
    // below(37) takes the handed value modulo 37, and the id is one more: 2 -> 3.
    // 3 and 20 count while they stand on lines not yet redrawn, as does 5 once drawn, so those
    // draws are taken again; 3 comes back once its old lines are redrawn.
    engine::Random::instance().handNext({2, 19, 4, 4, 36, 0, 40, 2, 10, 11, 12, 2, 13, 14, 15, 16, 17});
    const auto drawn = m.mix();
    const std::array<int, kSheetLines> expected{5, 37, 1, 4, 11, 12, 13, 3, 14, 15, 16, 17};
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(m.slots, expected) << "mix leaves the lines unsorted";
    EXPECT_EQ(pictures.shown, expected);
    EXPECT_EQ(m.Total_Alphabet_Selected, 12);
    EXPECT_EQ(engine::Random::instance().handedLeft(), 1u);
    EXPECT_TRUE(engine::Log::instance().contains("randno37"));
    EXPECT_EQ(m.LastAlphaBetSelected, 20) << "mix leaves the last tap as it was";
    EXPECT_FALSE(m.pick(30)) << "the sheet is full";
    EXPECT_EQ(m.slots, expected);
}

// From the second run on the sheet is already full from the previous mix, so the draws also have
// to cope with twelve old characters.
TEST_F(SheetModelTest, MixFromTheSeededSourceGivesTwelveDifferentCharacters) {
    for (int run = 0; run < 50; ++run) {
        pickAll({});
        auto drawn = m.mix();
        std::set<int> ids(drawn.begin(), drawn.end());
        // A set drops repeated ids, so a size of 12 shows that all the drawn characters differ.
        EXPECT_EQ(ids.size(), 12u);
        EXPECT_GE(*ids.begin(), 1);
        EXPECT_LE(*ids.rbegin(), 37);
    }
}

TEST_F(SheetModelTest, ClearEmptiesEveryLine) {
    pickAll({5, 6, 7});
    m.clear();
    EXPECT_EQ(m.slots, layoutOf({}));
    EXPECT_EQ(pictures.shown, m.slots);
    EXPECT_EQ(m.Total_Alphabet_Selected, 0);
    EXPECT_EQ(m.LastAlphaBetSelected, -1);
    picked.clear();
    // A pick after clear gets all twelve lines again, which shows that the count went back to zero
    // along with the slots.
    pickAll({8});
    EXPECT_EQ(m.slots, layoutOf({8}));
}

// Random picks and removals, as a child would tap the palette, never break the layout.
TEST_F(SheetModelTest, RandomPicksAndRemovalsKeepTheLayout) {
    // A generator with a fixed seed, separate from the engine's random source, so a failing step
    // can be repeated.
    std::mt19937 gen(2024);
    for (int step = 0; step < 5000; ++step) {
        const int id = std::uniform_int_distribution<int>(1, kSheetCharacters)(gen);
        // A second tap on a picked character takes it off, so pick is called only with characters
        // that are not on the sheet, and a refusal can only mean that twelve are already there.
        if (picked.count(id)) {
            m.remove(id);
            picked.erase(id);
        } else if (!m.pick(id)) {
            ASSERT_EQ(picked.size(), 12u);
        } else {
            picked.insert(id);
        }
        ASSERT_TRUE(laidOut(m, pictures, picked)) << "step " << step;
    }
}

}  // namespace
