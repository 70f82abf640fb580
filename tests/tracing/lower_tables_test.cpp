// The lower-case tracing tables: a few hand-checked values per table, and the tables read against
// each other the way the tracing relies on them (strokes, restarts, releases and toy shows).
#include "tracing/lower/lower_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using engine::Vec2;
using tracing::CharacterTables;
using tracing::lowerLetterTables;

namespace {

const CharacterTables& letter(char c) {
    return lowerLetterTables(c - 'a' + 1);
}

// First checkpoint of stroke k: 1, or one above the previous stroke's end.
int firstOfStroke(const tracing::StrokeTable& s, int k) {
    return k == 1 ? 1 : s.strokes[k - 2].test + 1;
}

struct CountCase {
    char name;
    int checkpointCount;
    int toyCount;
    int strokes;
};

const CountCase kCounts[] = {
    {'a', 23, 14, 2}, {'b', 23, 14, 2}, {'c', 16, 10, 1}, {'d', 24, 14, 2}, {'e', 21, 13, 2},
    {'f', 17, 10, 2}, {'g', 26, 13, 2}, {'h', 21, 13, 2}, {'i', 10, 7, 2},  {'j', 13, 7, 2},
    {'k', 20, 10, 3}, {'l', 11, 6, 1},  {'m', 29, 14, 3}, {'n', 18, 10, 2}, {'o', 13, 8, 1},
    {'p', 23, 14, 2}, {'q', 23, 14, 2}, {'r', 12, 7, 2},  {'s', 17, 10, 1}, {'t', 16, 8, 2},
    {'u', 17, 10, 2}, {'v', 14, 8, 2},  {'w', 26, 14, 4}, {'x', 17, 13, 2}, {'y', 18, 15, 2},
    {'z', 18, 13, 3},
};

}  // namespace

TEST(LowerTables, CountsOfEveryLetter) {
    int points = 0;
    for (const CountCase& c : kCounts) {
        SCOPED_TRACE(std::string(1, c.name));
        const CharacterTables& t = letter(c.name);
        EXPECT_EQ(t.name, c.name);
        EXPECT_EQ(t.checkpoints.count, c.checkpointCount);
        EXPECT_EQ(static_cast<int>(t.checkpoints.positions.size()), c.checkpointCount - 1);
        EXPECT_EQ(t.toys.count, c.toyCount);
        EXPECT_EQ(static_cast<int>(t.strokes.strokes.size()), c.strokes);
        EXPECT_EQ(t.strokes.restarts.size(), t.strokes.strokes.size());
        EXPECT_EQ(t.toys.shows.size(), t.strokes.strokes.size());
        points += c.checkpointCount - 1;
    }
    EXPECT_EQ(points, 460);
}

TEST(LowerTables, HandPickedCheckpoints) {
    struct Case {
        char name;
        int index;
        Vec2 at;
    };
    for (Case c : {Case{'a', 1, {408, 440}}, Case{'a', 22, {590, 270}}, Case{'b', 22, {428, 247}},
                   Case{'e', 4, {640, 390}}, Case{'h', 11, {411, 155}}, Case{'i', 8, {510, 550}},
                   Case{'i', 9, {510, 540}}, Case{'j', 12, {548, 577}}, Case{'k', 16, {530, 331}},
                   Case{'m', 28, {696, 230}}, Case{'w', 1, {321, 516}}, Case{'w', 25, {703, 530}},
                   Case{'z', 17, {640, 264}}}) {
        EXPECT_EQ(letter(c.name).checkpoints.position(c.index), c.at) << c.name << " " << c.index;
    }
    // Outside the letter's numbering: (0, 0), like the scene's unused slots.
    EXPECT_EQ(letter('a').checkpoints.position(0), Vec2());
    EXPECT_EQ(letter('a').checkpoints.position(23), Vec2());
}

TEST(LowerTables, CheckpointsStayInTheLetterAreaAndNeverRepeatANeighbour) {
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const CountCase& c : kCounts) {
        const tracing::CheckpointTable& t = letter(c.name).checkpoints;
        for (int i = 1; i < t.count; ++i) {
            const Vec2 p = t.position(i);
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
            if (i > 1) EXPECT_FALSE(p == t.position(i - 1)) << c.name << " " << i;
        }
    }
    EXPECT_EQ(x0, 321);
    EXPECT_EQ(x1, 703);
    EXPECT_EQ(y0, 155);
    EXPECT_EQ(y1, 580);
}

TEST(LowerTables, HandPickedToysShowsAndCompletions) {
    const CharacterTables& a = letter('a');
    ASSERT_EQ(a.toys.placed.size(), 10u);
    EXPECT_EQ(a.toys.placed[0].toy, 1);
    EXPECT_EQ(a.toys.placed[0].at, Vec2(405, 439));
    EXPECT_EQ(a.toys.placed[6].toy, 8);  // toy 7 stays parked
    const tracing::ToyShowRow& a2 = a.toys.shows[1];
    EXPECT_EQ(a2.progress.first, 12);
    EXPECT_EQ(a2.progress.last, 21);
    EXPECT_EQ(a2.setsCurrent, 13);
    EXPECT_EQ(a2.penPoint, Vec2(554, 388));
    EXPECT_STREQ(a2.log, "123");
    EXPECT_EQ(a2.fade, 1.0f);
    EXPECT_FALSE(a.toys.shows[0].penPoint);  // the pen toy stays on toy 1's place

    // k's second stroke fades toy 6 before toy 5; p's toy 7 and u's pen toy fade faster.
    const tracing::ToyShowRow& k2 = letter('k').toys.shows[1];
    EXPECT_EQ(k2.markers.items[0].toy, 5);
    EXPECT_EQ(k2.markers.items[0].delay, 0.6f);
    EXPECT_EQ(k2.markers.items[1].delay, 0.3f);
    EXPECT_EQ(letter('p').toys.shows[1].markers.items[0].fade, 0.3f);
    EXPECT_EQ(letter('u').toys.shows[1].markers.items[0].toy, 1);
    EXPECT_EQ(letter('u').toys.shows[1].markers.items[0].fade, 0.3f);
    EXPECT_EQ(letter('q').toys.shows[1].fade, 0.3f);
    EXPECT_TRUE(letter('c').toys.shows[0].progress.holds(-5));
    EXPECT_TRUE(letter('c').toys.shows[0].progress.holds(99));

    // Completion lines exactly as written; a and b write none.
    struct Log {
        char name;
        const char* line;
    };
    for (Log l : {Log{'a', nullptr}, Log{'b', nullptr}, Log{'c', "level=complete=======c"},
                  Log{'h', " h compl;ete"}, Log{'i', "i  complete"}, Log{'j', "J complete"},
                  Log{'s', "S  Complete"}, Log{'z', "z  complete"}}) {
        const char* got = letter(l.name).strokes.strokes.back().completionLog;
        if (!l.line)
            EXPECT_EQ(got, nullptr) << l.name;
        else
            EXPECT_STREQ(got, l.line) << l.name;
    }
    // The completion's dragging flag and touch: d to g keep dragging; a and z wait 1.5 s; o and s
    // leave touch to the reward step.
    for (const CountCase& c : kCounts) {
        const tracing::StrokeTable& s = letter(c.name).strokes;
        EXPECT_EQ(s.completionClearsDragging, c.name < 'd' || c.name > 'g') << c.name;
        const std::optional<float> touch =
            c.name == 'o' || c.name == 's'
                ? std::nullopt
                : std::optional<float>(c.name == 'a' || c.name == 'z' ? 1.5f : 0.5f);
        EXPECT_EQ(s.completionTouchBack, touch) << c.name;
        EXPECT_EQ(s.followUpOutsideRestarts, c.name != 'c') << c.name;
    }
}

TEST(LowerTables, HandPickedRestartAndReleaseRows) {
    const tracing::RestartRow& a1 = letter('a').strokes.restarts[0];
    EXPECT_EQ(a1.range.first, 1);
    EXPECT_EQ(a1.range.last, 11);
    EXPECT_EQ(a1.startPoint, Vec2(405, 439));
    EXPECT_EQ(std::vector<int>(a1.hiddenToys.begin(), a1.hiddenToys.end()),
              (std::vector<int>{2, 3, 4, 5, 6}));
    const tracing::RestartRow& b1 = letter('b').strokes.restarts[0];
    EXPECT_EQ(b1.startPoint, Vec2(395, 555));  // not the stroke start of its toy show
    const tracing::RestartRow& i2 = letter('i').strokes.restarts[1];
    EXPECT_EQ(i2.range.first, 8);
    EXPECT_EQ(i2.range.last, 8);
    EXPECT_EQ(std::vector<int>(i2.hiddenToys.begin(), i2.hiddenToys.end()), (std::vector<int>{2, 3, 4, 5}));
    const tracing::RestartRow& e2 = letter('e').strokes.restarts[1];
    EXPECT_EQ(e2.range.first, 4);
    EXPECT_EQ(e2.restartIndex, 5);
    // h's second stroke: restart range 11-19, release range 11-18.
    EXPECT_EQ(letter('h').strokes.restarts[1].range.last, 19);
    EXPECT_EQ(letter('h').strokes.releases[1].range.last, 18);
    // e's first stroke ends on 4, outside its texture range 1-3.
    const tracing::StrokeRow& e1 = letter('e').strokes.strokes[0];
    EXPECT_EQ(e1.range.last, 3);
    EXPECT_EQ(e1.test, 4);
}

TEST(LowerTables, StrokesRestartsAndShowsAgreeForEveryLetter) {
    for (const CountCase& c : kCounts) {
        SCOPED_TRACE(std::string(1, c.name));
        const CharacterTables& t = letter(c.name);
        const tracing::StrokeTable& s = t.strokes;
        const int last = t.checkpoints.count - 1;
        // Stroke k paints texture k; the texture ranges run 1 to the last checkpoint without gaps.
        int next = 1;
        for (std::size_t k = 0; k < s.strokes.size(); ++k) {
            const tracing::StrokeRow& r = s.strokes[k];
            EXPECT_EQ(r.stroke, static_cast<int>(k) + 1);
            EXPECT_EQ(r.texture, r.stroke);
            EXPECT_EQ(r.range.first, next);
            next = r.range.last + 1;
            EXPECT_EQ(r.completion, k + 1 == s.strokes.size());
        }
        EXPECT_EQ(next, last + 1);
        EXPECT_EQ(s.strokes.back().test, last);

        for (std::size_t k = 0; k < s.restarts.size(); ++k) {
            const tracing::RestartRow& r = s.restarts[k];
            const tracing::ReleaseRow& rel = s.releases[k];
            EXPECT_EQ(r.stroke, static_cast<int>(k) + 1);
            EXPECT_EQ(r.texture, r.stroke);
            // Each restart index is its stroke's first checkpoint, inside its restart range.
            EXPECT_EQ(r.restartIndex, firstOfStroke(s, r.stroke)) << "stroke " << r.stroke;
            EXPECT_TRUE(r.range.holds(r.restartIndex)) << "stroke " << r.stroke;
            EXPECT_FALSE(r.range.holds(last));
            EXPECT_LE(rel.range.last, r.range.last);
            EXPECT_EQ(rel.range.first, r.range.first);
            if (k > 0) EXPECT_GT(r.range.first, s.restarts[k - 1].range.last);
            for (int toy : r.hiddenToys) {
                EXPECT_GE(toy, 2);
                EXPECT_LE(toy, t.toys.count);
            }
        }

        // Each later show's current checkpoint is one above a stroke end; show ranges never
        // overlap; toy T is never placed.
        for (std::size_t k = 0; k < t.toys.shows.size(); ++k) {
            const tracing::ToyShowRow& r = t.toys.shows[k];
            EXPECT_EQ(r.stroke, static_cast<int>(k) + 1);
            if (k == 0) {
                EXPECT_FALSE(r.setsCurrent);
                EXPECT_EQ(r.markers.items[0].toy, 1);  // the first stroke brings the pen toy in
            } else {
                ASSERT_TRUE(r.setsCurrent);
                EXPECT_EQ(*r.setsCurrent, s.strokes[k - 1].test + 1);
                EXPECT_GT(r.progress.first, t.toys.shows[k - 1].progress.last);
            }
        }
        for (const tracing::PlacedToy& p : t.toys.placed) {
            EXPECT_GE(p.toy, 1);
            EXPECT_LT(p.toy, t.toys.count);
        }
    }
}

TEST(LowerTables, ANumberOutsideTheAlphabetGetsTheTablesOfA) {
    for (int bad : {0, 27, -1}) EXPECT_EQ(&lowerLetterTables(bad), &lowerLetterTables(1)) << bad;
}
