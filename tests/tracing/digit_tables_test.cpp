// The digit tables: hand-checked values per digit against the designed rows, and the properties a
// slipped number or a shifted row would break.
#include <gtest/gtest.h>

#include <vector>

#include "tracing/numbers/numbers_tables.h"

using engine::Vec2;
using tracing::digitTables;
using tracing::DigitTables;
using tracing::FollowUp;

namespace {

// Expected values for one digit, filled by position. Checkpoints and toys are numbered from 1.
struct DigitCase {
    int digit;
    int last;       // last checkpoint
    // One more than the number of toy points stored: digit 0 has 9 here and 8 points.
    int toyCount;   // T
    // Otherwise the checkpoint that ends stroke 1. Digit 4 has 10, so its stroke 2 begins at 11.
    int strokeEnd;  // 0: one stroke
    // A one-stroke digit repeats its start in start2. So do 4 and 5, whose two strokes set out
    // from the same point; 10 alone has two different starts.
    Vec2 start1, start2;
    Vec2 checkpoint1, checkpointLast;
    Vec2 toy1, toyLast;
    // How many toys the first show brings in. Digit 4 has 5 of its 8 here and leaves 6, 7 and 8 to
    // the second stroke.
    int firstShowToys;
};

const DigitCase kDigits[] = {
    {0, 13, 9, 0, {514, 574}, {514, 574}, {509, 576}, {509, 571}, {514, 574}, {569, 548}, 8},
    {1, 12, 8, 0, {456, 546}, {456, 546}, {458, 540}, {533, 269}, {456, 546}, {533, 307}, 7},
    {2, 16, 8, 0, {439, 527}, {439, 527}, {433, 508}, {620, 344}, {439, 527}, {584, 336}, 7},
    {3, 17, 8, 0, {442, 559}, {442, 559}, {441, 556}, {426, 415}, {442, 559}, {434, 383}, 7},
    {4, 19, 9, 10, {548, 602}, {548, 602}, {510, 572}, {555, 280}, {548, 602}, {554, 311}, 5},
    {5, 15, 8, 12, {452, 578}, {452, 578}, {448, 581}, {610, 581}, {452, 578}, {575, 583}, 6},
    {6, 17, 7, 0, {559, 591}, {559, 591}, {575, 585}, {430, 464}, {559, 591}, {551, 467}, 6},
    {7, 11, 7, 0, {449, 580}, {449, 580}, {433, 583}, {434, 316}, {449, 580}, {436, 341}, 6},
    {8, 20, 10, 0, {509, 603}, {509, 603}, {508, 599}, {517, 591}, {509, 603}, {572, 545}, 9},
    {9, 17, 10, 0, {583, 512}, {583, 512}, {586, 530}, {430, 384}, {583, 512}, {583, 512}, 8},
    {10, 22, 14, 9, {361, 527}, {591, 577}, {360, 527}, {600, 562}, {361, 527}, {644, 541}, 5},
};

// Each digit runs as a test of its own, so a failed ASSERT stops that digit alone.
class DigitTable : public ::testing::TestWithParam<DigitCase> {};

}  // namespace

TEST_P(DigitTable, CountsStrokesPointsAndToys) {
    const DigitCase& c = GetParam();
    const DigitTables& t = digitTables(c.digit);
    // A stray digit falls back to the table of 0, so the table's own number proves that the right
    // one came back.
    EXPECT_EQ(t.digit, c.digit);
    EXPECT_EQ(t.lastCheckpoint, c.last);
    // The count runs one past the stored positions: digit 0 has a count of 14 and 13 positions.
    EXPECT_EQ(t.checkpoints.count, c.last + 1);
    EXPECT_EQ(static_cast<int>(t.checkpoints.positions.size()), c.last);
    EXPECT_EQ(t.checkpoints.position(1), c.checkpoint1);
    EXPECT_EQ(t.checkpoints.position(c.last), c.checkpointLast);
    // Asking for the number just past the end yields a default Vec2 instead of an element outside
    // the list.
    EXPECT_EQ(t.checkpoints.position(c.last + 1), Vec2());
    EXPECT_EQ(t.toys.count, c.toyCount);
    // Guards front and back below, which need a list that is not empty.
    ASSERT_EQ(static_cast<int>(t.toys.points.size()), c.toyCount - 1);
    EXPECT_EQ(t.toys.points.front(), c.toy1);
    EXPECT_EQ(t.toys.points.back(), c.toyLast);
    // The pen toy starts on stroke 1's start point.
    EXPECT_EQ(t.toys.points.front(), t.strokeStarts[0]);
    EXPECT_EQ(t.strokeStarts[0], c.start1);
    EXPECT_EQ(t.strokeStarts[1], c.start2);
    EXPECT_EQ(t.toys.firstShowToys, c.firstShowToys);

    // Strokes: ranges join without gaps, the last test completes at the last checkpoint.
    const auto& strokes = t.strokes.strokes;
    ASSERT_EQ(t.strokeCount, c.strokeEnd ? 2 : 1);
    // Together with the line above this makes strokes[1] valid exactly when strokeEnd is set, as
    // the branch below needs.
    ASSERT_EQ(static_cast<int>(strokes.size()), t.strokeCount);
    EXPECT_EQ(strokes.front().range.first, 1);
    EXPECT_EQ(strokes.back().range.last, c.last);
    // The test value is the checkpoint that finishes a stroke, and for the final stroke that is
    // the digit's last checkpoint.
    EXPECT_EQ(strokes.back().test, c.last);
    EXPECT_TRUE(strokes.back().completion);
    // Digits 4, 5 and 10. Their first stroke ends at its own checkpoint without completing the
    // digit: on 5 it tests 12 and the second stroke's range starts at 13.
    if (c.strokeEnd) {
        EXPECT_EQ(strokes[0].test, c.strokeEnd);
        EXPECT_FALSE(strokes[0].completion);
        EXPECT_EQ(strokes[1].range.first, c.strokeEnd + 1);
        EXPECT_EQ(strokes[1].texture, 2);
    }
    EXPECT_EQ(strokes[0].texture, 1);
    // Exact comparison works because 0.5 has an exact float form.
    EXPECT_EQ(t.strokes.followUpDelay, 0.5f);
    EXPECT_EQ(t.strokes.followUpOutsideRestarts, c.strokeEnd != 0);
}

// The suffix puts the digit in the test name. Names must be unique within the suite, so a digit
// can have just one row in kDigits.
INSTANTIATE_TEST_SUITE_P(Digits, DigitTable, ::testing::ValuesIn(kDigits),
                         [](const auto& info) { return "digit" + std::to_string(info.param.digit); });

TEST(DigitTables, HandPickedCheckpointsAndToys) {
    // Shared by both loops below; in the second one the checkpoint field holds a toy point.
    struct Pick {
        int digit, index;
        Vec2 checkpoint;
    };
    // The pairs 10 and 11 of digit 4, 12 and 13 of digit 5, and 9 and 10 of digit 10 lie on both
    // sides of the stroke change, where a shifted row would show.
    for (const Pick& p : std::vector<Pick>{{0, 7, {509, 355}},
                                           {1, 4, {557, 619}},
                                           {2, 12, {429, 345}},
                                           {3, 8, {475, 472}},
                                           {4, 10, {639, 406}},
                                           {4, 11, {552, 610}},
                                           {5, 12, {400, 394}},
                                           {5, 13, {493, 584}},
                                           {6, 11, {537, 335}},
                                           {7, 6, {549, 513}},
                                           {8, 16, {498, 473}},
                                           {9, 10, {540, 461}},
                                           {10, 9, {414, 310}},
                                           {10, 10, {587, 571}}})
        EXPECT_EQ(digitTables(p.digit).checkpoints.position(p.index), p.checkpoint)
            << p.digit << ":" << p.index;

    // Toy points are read straight from the vector, hence index - 1, while position() above takes
    // the number itself. Toy 6 of digit 10 sits on the start of its second stroke.
    for (const Pick& p : std::vector<Pick>{{0, 5, {516, 358}},
                                           {4, 6, {560, 517}},
                                           {5, 7, {575, 583}},
                                           {8, 3, {507, 483}},
                                           {8, 8, {507, 481}},
                                           {9, 9, {583, 512}},
                                           {10, 6, {591, 577}},
                                           {10, 10, {592, 357}}})
        EXPECT_EQ(digitTables(p.digit).toys.points[p.index - 1], p.checkpoint) << p.digit << ":" << p.index;

    // The last checkpoint of 0 lies 5 units below its first one.
    const auto& zero = digitTables(0).checkpoints;
    // Y grows upwards, so the lower point has the smaller y: 576 - 571 = 5.
    EXPECT_EQ(zero.position(1).y - zero.position(13).y, 5);
}

TEST(DigitTables, RestartRows) {
    struct Row {
        // restartIndex is stated apart from first because they can differ: stroke 2 of digit 4
        // covers checkpoints from 10 but restarts at 11.
        int digit, stroke, first, last, restartIndex;
        Vec2 start;
        std::vector<int> hidden;
        bool opacityOnly;
        FollowUp followUp;
    };
    // Rows of one digit must stand in the order its table stores them, since they are matched by
    // position. Only 0 has opacityOnly false, and the two-stroke digits follow up with NextShow
    // where the others use FirstShow.
    const std::vector<Row> rows = {
        {0, 1, 1, 11, 1, {514, 574}, {2, 3, 4, 5, 6, 7, 8}, false, FollowUp::FirstShow},
        {1, 1, 1, 11, 1, {456, 546}, {2, 3, 4, 5, 6, 7}, true, FollowUp::FirstShow},
        {2, 1, 1, 15, 1, {439, 527}, {2, 3, 4, 5, 6, 7}, true, FollowUp::FirstShow},
        {3, 1, 1, 15, 1, {442, 559}, {2, 3, 4, 5, 6, 7}, true, FollowUp::FirstShow},
        {4, 1, 1, 9, 1, {548, 602}, {2, 3, 4, 5}, true, FollowUp::NextShow},
        {4, 2, 10, 18, 11, {548, 602}, {6, 7, 8}, true, FollowUp::NextShow},
        {5, 1, 1, 12, 1, {452, 578}, {2, 3, 4, 5}, true, FollowUp::NextShow},
        {5, 2, 13, 15, 13, {452, 578}, {6, 7}, true, FollowUp::NextShow},
        {6, 1, 1, 15, 1, {559, 591}, {2, 3, 4, 5, 6}, true, FollowUp::FirstShow},
        {7, 1, 1, 11, 1, {449, 580}, {2, 3, 4, 5, 6}, true, FollowUp::FirstShow},
        {8, 1, 1, 20, 1, {509, 603}, {2, 3, 4, 5, 6, 7, 8, 9}, true, FollowUp::FirstShow},
        {9, 1, 1, 20, 1, {583, 512}, {2, 3, 4, 5, 6, 7, 8}, true, FollowUp::FirstShow},
        {10, 1, 1, 9, 1, {361, 527}, {2, 3, 4, 5}, true, FollowUp::NextShow},
        {10, 2, 10, 22, 10, {591, 577}, {6, 7, 8, 9, 10, 11, 12, 13}, true, FollowUp::NextShow},
    };
    // For each digit, the index of its next restart row not yet compared.
    std::vector<int> perDigit(11, 0);
    for (const Row& want : rows) {
        const auto& restarts = digitTables(want.digit).strokes.restarts;
        // Stops the test before the index below can run past the table's rows.
        ASSERT_LT(perDigit[want.digit], static_cast<int>(restarts.size())) << want.digit;
        // Reads the row and moves on in one step, so digit 4's first entry takes restarts[0] and
        // its second restarts[1].
        const tracing::RestartRow& r = restarts[perDigit[want.digit]++];
        SCOPED_TRACE(testing::Message() << want.digit << " stroke " << want.stroke);
        EXPECT_EQ(r.stroke, want.stroke);
        EXPECT_EQ(r.texture, want.stroke);
        EXPECT_EQ(r.range.first, want.first);
        EXPECT_EQ(r.range.last, want.last);
        EXPECT_EQ(r.restartIndex, want.restartIndex);
        EXPECT_EQ(r.startPoint, want.start);
        // Copied into a vector so that the contents can be compared, order included.
        EXPECT_EQ(std::vector<int>(r.hiddenToys.begin(), r.hiddenToys.end()), want.hidden);
        EXPECT_EQ(r.opacityOnly, want.opacityOnly);
        EXPECT_EQ(r.followUp, want.followUp);
    }
    // Catches rows in a table that the list above does not name, because the cursor then stops
    // short of the size.
    for (int d = 0; d <= 10; ++d)
        EXPECT_EQ(perDigit[d], static_cast<int>(digitTables(d).strokes.restarts.size())) << d;
}

TEST(DigitTables, ReleaseRows) {
    struct Row {
        int digit, stroke, first, last;
    };
    // Release ranges can be narrower than the restart ranges of the same stroke: stroke 2 of digit
    // 4 has 12 to 18 here and 10 to 18 there.
    const std::vector<Row> rows = {{0, 1, 1, 11}, {1, 1, 1, 10},  {2, 1, 1, 10}, {3, 1, 1, 10},
                                   {4, 1, 1, 9},  {4, 2, 12, 18}, {5, 1, 1, 12}, {5, 2, 14, 15},
                                   {6, 1, 1, 10}, {7, 1, 1, 11},  {8, 1, 1, 20}, {9, 1, 1, 17},
                                   {10, 1, 1, 9}, {10, 2, 10, 22}};
    std::vector<int> perDigit(11, 0);
    for (const Row& want : rows) {
        const DigitTables& t = digitTables(want.digit);
        ASSERT_LT(perDigit[want.digit], static_cast<int>(t.strokes.releases.size()));
        const tracing::ReleaseRow& r = t.strokes.releases[perDigit[want.digit]++];
        SCOPED_TRACE(testing::Message() << want.digit << " stroke " << want.stroke);
        EXPECT_EQ(r.stroke, want.stroke);
        EXPECT_EQ(r.texture, want.stroke);
        EXPECT_EQ(r.range.first, want.first);
        EXPECT_EQ(r.range.last, want.last);
        // A release restarts at its stroke's start point.
        EXPECT_EQ(r.point, t.strokeStarts[want.stroke - 1]);
    }
    for (int d = 0; d <= 10; ++d)
        EXPECT_EQ(perDigit[d], static_cast<int>(digitTables(d).strokes.releases.size()));
}

TEST(DigitTables, ToyShowSetsByProgress) {
    // (digit, progress index) -> toys of the next show on the ladder; none where the list is empty.
    struct Show {
        int digit, progress;
        std::vector<int> toys;
        // An empty optional is an expectation too: the row must then leave this value unset.
        std::optional<int> current;
        std::optional<Vec2> pen;
    };
    // Many entries probe the edges of a show's range. Digit 4 has none at 10, the second show at
    // 11 and 18, and none again at 19.
    const std::vector<Show> shows = {
        {0, 14, {1, 2, 3, 4, 5, 6, 7, 8}, {}, {}},
        {0, 0, {1, 2, 3, 4, 5, 6, 7, 8}, {}, {}},
        {3, 5, {1, 2, 3, 4, 5, 6, 7}, {}, {}},
        {8, 7, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, {}},
        {9, 3, {1, 2, 3, 4, 5, 6, 7, 8}, {}, {}},
        {4, 0, {}, {}, {}},
        {4, 5, {1, 2, 3, 4, 5}, {}, {}},
        {4, 10, {}, {}, {}},
        {4, 11, {6, 7, 8}, 11, Vec2{548, 602}},
        {4, 18, {6, 7, 8}, 11, Vec2{548, 602}},
        {4, 19, {}, {}, {}},
        {5, 10, {1, 2, 3, 4, 5, 6}, {}, {}},
        {5, 11, {}, {}, {}},
        {5, 13, {7}, 13, Vec2{452, 578}},
        {5, 16, {}, {}, {}},
        {10, 9, {1, 2, 3, 4, 5}, {}, {}},
        {10, 10, {6, 7, 8, 9, 10, 11, 12, 13}, 10, {}},
        {10, 23, {}, {}, {}},
    };
    // Delays go by place in the show, not by toy number: toy 6 of digit 4 comes first in its show
    // and gets 0.1. The list needs as many entries as the longest show, which is the nine toys of
    // digit 8.
    const float ladder[] = {0.1f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f};
    for (const Show& want : shows) {
        SCOPED_TRACE(testing::Message() << want.digit << " at " << want.progress);
        const tracing::ToyShowRow* row = tracing::toyShowFor(digitTables(want.digit).toys, want.progress);
        // No toys stated means that no row may be found, and the checks below would dereference
        // null.
        if (want.toys.empty()) {
            EXPECT_EQ(row, nullptr);
            continue;
        }
        ASSERT_NE(row, nullptr);
        std::vector<int> toys;
        for (int k = 0; k < row->markers.size(); ++k) {
            toys.push_back(row->markers.items[k].toy);
            EXPECT_FLOAT_EQ(row->markers.items[k].delay, ladder[k]);
        }
        EXPECT_EQ(toys, want.toys);
        // Current and pen are independent: digit 10 at progress 10 sets current to 10 but gives no
        // pen point.
        EXPECT_EQ(row->setsCurrent, want.current);
        EXPECT_EQ(row->penPoint, want.pen);
    }
    for (int d = 0; d <= 10; ++d) EXPECT_FLOAT_EQ(digitTables(d).toys.markerFadeDuration, 0.5f);
}

TEST(DigitTables, DigitOnlyRowsAndStrayDigits) {
    // The pause belongs to the last checkpoint, 13, and its progress value is one further, 14.
    EXPECT_EQ(digitTables(0).extras.pauseAt, 13);
    EXPECT_EQ(digitTables(0).extras.pauseProgress, 14);
    // Compares the characters; EXPECT_EQ on C strings would compare their addresses.
    EXPECT_STREQ(digitTables(0).extras.resetLog, "-----Reset 0-----");
    // The same point as the start of the second stroke of 10.
    EXPECT_EQ(digitTables(10).extras.strokeEndPen, Vec2(591, 577));
    // Checked first because the next lines read through lateFade.
    ASSERT_TRUE(digitTables(8).extras.lateFade);
    EXPECT_EQ(digitTables(8).extras.lateFade->progress, 7);
    EXPECT_EQ(digitTables(8).extras.lateFade->toy, 3);
    ASSERT_TRUE(digitTables(9).extras.lateFade);
    EXPECT_EQ(digitTables(9).extras.lateFade->progress, 10);
    EXPECT_EQ(digitTables(9).extras.lateFade->toy, 9);
    EXPECT_STREQ(digitTables(4).strokes.strokes[1].completionLog, "----Complete 4-----");
    for (int d : {1, 2, 3, 5, 6, 7})
        EXPECT_FALSE(digitTables(d).extras.pauseAt || digitTables(d).extras.strokeEndPen ||
                     digitTables(d).extras.lateFade)
            << d;
    // Comparing addresses shows that a stray digit gets the very table of 0, not a copy with equal
    // values.
    for (int bad : {-1, 11, 1000}) EXPECT_EQ(&digitTables(bad), &digitTables(0)) << bad;
}
