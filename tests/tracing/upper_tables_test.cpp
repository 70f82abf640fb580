// The upper-case tracing tables: a few hand-checked values per letter, the rows whose quirks the
// tracing relies on, and properties that a slipped digit or a shifted row would break.
#include "tracing/upper/upper_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

using engine::Vec2;
using tracing::CharacterTables;
using tracing::FollowUp;
using tracing::upperLetterTables;

namespace {

struct LetterCase {
    char name;
    int checkpointCount;  // last checkpoint + 1
    int strokes;
    int toyCount;  // T
    int firstShowToys;
    Vec2 firstCheckpoint;
    Vec2 lastCheckpoint;
    const char* completionLog;
};

const LetterCase kLetters[] = {
    {'A', 23, 3, 12, 5, {508, 533}, {610, 299}, "a complete"},
    {'B', 30, 3, 12, 4, {394, 531}, {405, 202}, "level complete===b"},
    {'C', 19, 1, 9, 8, {651, 468}, {651, 330}, "level=complete=======c"},
    {'D', 23, 2, 10, 4, {387, 545}, {410, 220}, "d complete"},
    {'E', 23, 4, 11, 4, {405, 546}, {655, 222}, "e complete"},
    {'F', 18, 3, 9, 4, {415, 550}, {620, 393}, "f complete"},
    {'G', 23, 2, 10, 8, {653, 479}, {670, 365}, "g complete"},
    {'H', 24, 3, 11, 4, {388, 556}, {615, 393}, " h compl;ete"},
    {'I', 10, 1, 6, 5, {513, 555}, {512, 180}, " i complete"},
    {'J', 14, 1, 8, 7, {603, 553}, {417, 315}, " j complete"},
    {'K', 21, 3, 10, 4, {387, 554}, {644, 190}, "k complete"},
    {'L', 15, 2, 7, 4, {412, 553}, {650, 220}, "l complete"},
    {'M', 34, 4, 14, 4, {360, 550}, {663, 190}, "m complete"},
    {'N', 26, 3, 14, 5, {387, 553}, {641, 580}, "n complete"},
    {'O', 16, 1, 8, 7, {504, 505}, {510, 501}, "o complete"},
    {'P', 19, 2, 9, 4, {407, 551}, {440, 371}, "p complete"},
    {'Q', 29, 2, 14, 10, {489, 570}, {701, 184}, "q complete"},
    {'R', 26, 3, 11, 4, {390, 551}, {647, 192}, "r complete"},
    {'S', 20, 1, 10, 9, {615, 484}, {393, 320}, "s complete"},
    {'T', 15, 2, 7, 4, {509, 553}, {665, 552}, "t complete"},
    {'U', 20, 1, 10, 9, {390, 557}, {640, 570}, "u complete"},
    {'V', 19, 2, 10, 5, {380, 555}, {647, 570}, "v complete"},
    {'W', 35, 4, 18, 5, {307, 554}, {719, 570}, "w complete"},
    {'X', 21, 2, 13, 6, {407, 553}, {380, 210}, "x complete"},
    {'Y', 15, 3, 12, 4, {388, 553}, {511, 190}, "y complete"},
    {'Z', 20, 3, 11, 3, {400, 551}, {665, 220}, "z complete"},
};

const CharacterTables& letter(char c) {
    return upperLetterTables(c - 'A' + 1);
}

bool isOneOf(char c, const char* set) {
    return std::string(set).find(c) != std::string::npos;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Hand-checked values.

TEST(UpperTablesLetters, CountsEndsAndCompletionTextPerLetter) {
    for (int i = 0; i < 26; ++i) {
        const LetterCase& c = kLetters[i];
        SCOPED_TRACE(std::string(1, c.name));
        const CharacterTables& t = upperLetterTables(i + 1);
        EXPECT_EQ(t.letter, i + 1);
        EXPECT_EQ(t.name, c.name);
        EXPECT_EQ(t.checkpoints.count, c.checkpointCount);
        EXPECT_EQ(t.checkpoints.position(1), c.firstCheckpoint);
        EXPECT_EQ(t.checkpoints.position(c.checkpointCount - 1), c.lastCheckpoint);
        ASSERT_EQ(static_cast<int>(t.strokes.strokes.size()), c.strokes);
        EXPECT_EQ(t.toys.count, c.toyCount);
        EXPECT_EQ(t.toys.firstShowToys, c.firstShowToys);
        const tracing::StrokeRow& last = t.strokes.strokes.back();
        ASSERT_TRUE(last.completion);
        EXPECT_STREQ(last.completionLog, c.completionLog);
        EXPECT_EQ(t.strokes.completionBurst, !isOneOf(c.name, "SU"));
        EXPECT_FLOAT_EQ(t.strokes.followUpDelay, c.name <= 'M' ? 0.5f : 0.2f);
        EXPECT_EQ(t.strokes.followUpOutsideRestarts, !isOneOf(c.name, "ABCO"));
        EXPECT_FLOAT_EQ(t.toys.markerFadeDuration, c.name <= 'E' ? 0.2f : 0.5f);
    }
}

TEST(UpperTablesLetters, LetterNumbersOutsideTheAlphabetGetA) {
    for (int n : {0, -1, 27, 1000}) {
        const CharacterTables& t = upperLetterTables(n);
        EXPECT_EQ(t.name, 'A') << n;
        EXPECT_EQ(&t.strokes, &upperLetterTables(1).strokes);
        EXPECT_EQ(t.checkpoints.position(0), Vec2{});
    }
}

TEST(UpperTablesStrokes, QuirkyRowsAsDesigned) {
    // B: stroke 2 ends below its range's end; stroke 3 restarts at 21 with only opacity hidden.
    const auto& b = letter('B').strokes;
    EXPECT_EQ(b.strokes[1].range.first, 9);
    EXPECT_EQ(b.strokes[1].range.last, 19);
    EXPECT_EQ(b.strokes[1].test, 18);
    const auto& b3 = b.restarts[2];
    EXPECT_EQ(b3.range.first, 18);
    EXPECT_EQ(b3.range.last, 28);
    EXPECT_EQ(b3.restartIndex, 21);
    EXPECT_EQ(b3.startPoint, Vec2(500, 370));
    EXPECT_TRUE(b3.opacityOnly);
    EXPECT_EQ(std::vector<int>(b3.hiddenToys.begin(), b3.hiddenToys.end()), (std::vector<int>{10, 11}));
    EXPECT_EQ(b.releases[0].point, Vec2(400, 534));

    // R's stroke ends move the current checkpoint on; no other letter's do.
    for (int i = 1; i <= 26; ++i)
        for (const auto& s : upperLetterTables(i).strokes.strokes)
            if (upperLetterTables(i).name != 'R') {
                EXPECT_FALSE(s.setsCurrent.has_value());
            }
    const auto& r = letter('R').strokes.strokes;
    EXPECT_EQ(r[0].setsCurrent, 9);
    EXPECT_EQ(r[1].setsCurrent, 21);
    EXPECT_FALSE(r[2].setsCurrent.has_value());

    // A's third stroke: the restart leaves the pen toy, the release puts it at (400, 300).
    const auto& a = letter('A').strokes;
    EXPECT_FALSE(a.restarts[2].startPoint.has_value());
    EXPECT_EQ(a.releases[2].point, Vec2(400, 300));
    EXPECT_EQ(a.restarts[0].followUp, FollowUp::FirstShow);
    EXPECT_EQ(a.restarts[1].followUp, FollowUp::NextShow);

    // C's restart hides the pen toy too.
    const auto& c = letter('C').strokes.restarts[0];
    EXPECT_EQ(c.hiddenToys.size(), 8);
    EXPECT_EQ(c.hiddenToys.items[0], 1);

    // Release ranges reaching past the restart ranges.
    const auto& k2 = letter('K').strokes;
    EXPECT_EQ(k2.restarts[1].range.last, 12);
    EXPECT_EQ(k2.releases[1].range.last, 13);
    EXPECT_EQ(k2.releases[1].point, Vec2(606, 537));
    EXPECT_EQ(letter('M').strokes.releases[3].range.first, 24);
    EXPECT_EQ(letter('Z').strokes.releases[2].point, Vec2(413, 555));
    EXPECT_EQ(letter('Z').strokes.restarts[2].restartIndex, 13);
    EXPECT_EQ(letter('E').strokes.restarts[2].startPoint, Vec2(415, 391));
}

TEST(UpperTablesToys, HandCheckedPointsAndShows) {
    const auto& w = letter('W').toys;
    ASSERT_EQ(w.points.size(), 17u);
    EXPECT_EQ(w.points[0], Vec2(310, 553));
    EXPECT_EQ(w.points[16], Vec2(726, 557));
    EXPECT_EQ(letter('I').toys.points.back(), Vec2(511, 212));
    EXPECT_EQ(letter('Q').toys.points[10], Vec2(524, 305));

    // A's second stroke logs "123"; no other show logs.
    EXPECT_STREQ(letter('A').toys.shows[1].log, "123");
    EXPECT_EQ(letter('A').toys.shows[2].penPoint, Vec2(423, 298));

    // C, G, H, I, J, K and L fade the pen toy in on their first stroke.
    for (int i = 1; i <= 26; ++i) {
        const auto& t = upperLetterTables(i);
        const auto& first = t.toys.shows[0];
        if (!first.entry) continue;
        EXPECT_EQ(!first.penPoint.has_value(), isOneOf(t.name, "CGHIJKL")) << t.name;
        if (!first.penPoint) {
            EXPECT_FLOAT_EQ(first.penFadeDelay, 0.1f);
        }
    }

    // Y's second stroke fades toy 5 last; Z's third skips 0.9 s.
    const auto& y2 = letter('Y').toys.shows[1].markers;
    ASSERT_EQ(y2.size(), 4);
    EXPECT_EQ(y2.items[3].toy, 5);
    EXPECT_FLOAT_EQ(y2.items[3].delay, 1.8f);
    const auto& z3 = letter('Z').toys.shows[2].markers;
    ASSERT_EQ(z3.size(), 3);
    EXPECT_EQ(z3.items[2].toy, 10);
    EXPECT_FLOAT_EQ(z3.items[2].delay, 1.3f);
    EXPECT_FLOAT_EQ(letter('Q').toys.shows[0].markers.items[6].delay, 2.35f);

    EXPECT_EQ(letter('B').toys.shows[2].setsCurrent, 21);
    EXPECT_EQ(letter('K').toys.shows[1].setsCurrent, 10);
    EXPECT_EQ(letter('Z').toys.shows[2].setsCurrent, 14);
    EXPECT_FALSE(letter('F').toys.shows[1].setsCurrent.has_value());
}

TEST(UpperTablesLookups, FindTheRowsTheTracingAsksFor) {
    const auto& b = letter('B');
    EXPECT_EQ(tracing::strokeHolding(b.strokes, 19)->stroke, 2);
    EXPECT_EQ(tracing::strokeHolding(b.strokes, 20)->stroke, 3);
    EXPECT_EQ(tracing::strokeHolding(b.strokes, 30), nullptr);
    EXPECT_EQ(tracing::strokeTestedAt(b.strokes, 18)->stroke, 2);
    EXPECT_EQ(tracing::strokeTestedAt(b.strokes, 19), nullptr);
    EXPECT_EQ(tracing::restartHolding(b.strokes, 8), nullptr);
    EXPECT_EQ(tracing::restartHolding(b.strokes, 18)->stroke, 3);
    EXPECT_EQ(tracing::toyShowFor(b.toys, 19)->stroke, 3);
    EXPECT_FALSE(tracing::toyShowFor(b.toys, 0)->entry);
    EXPECT_EQ(tracing::toyShowFor(b.toys, 30), nullptr);
    EXPECT_EQ(tracing::restartHolding(letter('K').strokes, 13), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Properties over all letters.

TEST(UpperTablesConsistency, StrokesCoverTheCheckpointsAndTestInTheirRanges) {
    for (int i = 1; i <= 26; ++i) {
        const auto& t = upperLetterTables(i);
        SCOPED_TRACE(std::string(1, t.name));
        int next = 1;
        for (std::size_t k = 0; k < t.strokes.strokes.size(); ++k) {
            const auto& s = t.strokes.strokes[k];
            EXPECT_EQ(s.stroke, static_cast<int>(k) + 1);
            EXPECT_EQ(s.texture, s.stroke);
            EXPECT_EQ(s.range.first, next);
            EXPECT_LE(s.range.first, s.range.last);
            next = s.range.last + 1;
            EXPECT_TRUE(s.range.holds(s.test));
            // B's second stroke ends one below its range, on the middle bar.
            EXPECT_EQ(s.test, s.range.last - (t.name == 'B' && s.stroke == 2 ? 1 : 0));
            const bool last = k + 1 == t.strokes.strokes.size();
            EXPECT_EQ(s.completion, last);
            EXPECT_EQ(s.completionLog != nullptr, last);
        }
        EXPECT_EQ(next, t.checkpoints.count);
        EXPECT_LE(t.strokes.strokes.size(), 4u);  // four stroke textures
    }
}

TEST(UpperTablesConsistency, RestartAndReleaseRowsMatchTheirStrokes) {
    for (int i = 1; i <= 26; ++i) {
        const auto& t = upperLetterTables(i);
        SCOPED_TRACE(std::string(1, t.name));
        const auto& st = t.strokes;
        ASSERT_EQ(st.restarts.size(), st.strokes.size());
        ASSERT_EQ(st.releases.size(), st.strokes.size());
        for (std::size_t k = 0; k < st.strokes.size(); ++k) {
            const auto& s = st.strokes[k];
            const auto& r = st.restarts[k];
            const auto& q = st.releases[k];
            EXPECT_EQ(r.stroke, s.stroke);
            EXPECT_EQ(q.stroke, s.stroke);
            EXPECT_EQ(r.texture, s.texture);
            EXPECT_EQ(q.texture, s.texture);
            EXPECT_TRUE(q.point.has_value());
            // A restart returns to the stroke's first checkpoint, except these four rows: B3, K2 and
            // L2 skip one or two checkpoints, Z3 goes back to stroke 2's last one.
            const std::string id = t.name + std::to_string(s.stroke);
            const int expectIndex = id == "B3"   ? 21
                                    : id == "K2" ? 10
                                    : id == "L2" ? 11
                                    : id == "Z3" ? 13
                                                 : s.range.first;
            EXPECT_EQ(r.restartIndex, expectIndex) << id;
            // Restart and release ranges start no lower than the previous stroke's test (where the
            // current checkpoint rests after a stroke end) and end inside the letter.
            const int previousTest = k == 0 ? 1 : st.strokes[k - 1].test;
            EXPECT_GE(r.range.first, previousTest);
            EXPECT_GE(q.range.first, previousTest);
            EXPECT_LT(r.range.last, t.checkpoints.count);
            EXPECT_LT(q.range.last, t.checkpoints.count);
            // A restart hides its stroke's marker toys; these rows hide a different set (C1 the pen
            // toy too, H2 and Q2 the toy under the pen toy, B3 and Z3 one fewer, Z2 shifted by one).
            const auto& m = t.toys.markersByStroke[k];
            std::vector<int> markers;
            for (int toy = m.first; toy <= m.last; ++toy) markers.push_back(toy);
            const std::vector<int> hidden(r.hiddenToys.begin(), r.hiddenToys.end());
            const bool otherSet =
                id == "B3" || id == "C1" || id == "H2" || id == "Q2" || id == "Z2" || id == "Z3";
            EXPECT_EQ(hidden != markers, otherSet) << id;
            const bool starred = id == "A3" || id == "B3" || id == "D1" || id == "G2" || id == "R2" ||
                                 id == "W1" || id == "W3";
            EXPECT_EQ(r.opacityOnly, starred) << id;
            for (int toy : r.hiddenToys) {
                EXPECT_GE(toy, 1);
                EXPECT_LT(toy, t.toys.count);
            }
            EXPECT_EQ(r.followUp == FollowUp::FirstShow, isOneOf(t.name, "AB") && s.stroke == 1);
            EXPECT_EQ(r.startPoint.has_value(), !(t.name == 'A' && s.stroke == 3));
        }
        // At most one row answers any checkpoint, so table order never decides.
        for (int cp = 0; cp <= t.checkpoints.count; ++cp) {
            int restarts = 0, releases = 0;
            for (const auto& r : st.restarts) restarts += r.range.holds(cp);
            for (const auto& q : st.releases) releases += q.range.holds(cp);
            EXPECT_LE(restarts, 1) << cp;
            EXPECT_LE(releases, 1) << cp;
            // Only K 13 and M 24 are released without a restart.
            const bool releaseOnly = releases == 1 && restarts == 0;
            EXPECT_EQ(releaseOnly, (t.name == 'K' && cp == 13) || (t.name == 'M' && cp == 24)) << cp;
        }
    }
}

TEST(UpperTablesConsistency, CheckpointsLieInTheDrawingAreaAlongTheStrokes) {
    int most = 0;
    char mostName = 0;
    std::set<std::string> nearStarts;
    for (int i = 1; i <= 26; ++i) {
        const auto& t = upperLetterTables(i);
        SCOPED_TRACE(std::string(1, t.name));
        const auto& c = t.checkpoints;
        ASSERT_EQ(static_cast<int>(c.positions.size()), c.count - 1);
        EXPECT_EQ(c.position(0), Vec2{});
        EXPECT_EQ(c.position(c.count), Vec2{});
        for (Vec2 p : c.positions) {
            EXPECT_GE(p.x, 307);
            EXPECT_LE(p.x, 719);
            EXPECT_GE(p.y, 175);
            EXPECT_LE(p.y, 580);
        }
        if (c.count - 1 > most) most = c.count - 1, mostName = t.name;
        // Within a stroke, neighbours lie 7 to 87 units apart; a slipped digit jumps further.
        for (const auto& s : t.strokes.strokes) {
            for (int k = s.range.first; k < s.range.last; ++k) {
                float d = c.position(k).distance(c.position(k + 1));
                EXPECT_GE(d, 7.0f) << k;
                EXPECT_LE(d, 87.5f) << k;
            }
            if (s.stroke > 1) {
                float d = c.position(s.range.first - 1).distance(c.position(s.range.first));
                if (d < 71) {
                    nearStarts.insert(t.name + std::to_string(s.range.first));
                } else {
                    EXPECT_GE(d, 100.0f) << s.range.first;
                }
            }
        }
    }
    EXPECT_EQ(most, 34);
    EXPECT_EQ(mostName, 'W');
    EXPECT_EQ(nearStarts, (std::set<std::string>{"B20", "L10", "M17", "M25", "N18", "V10", "W10", "W18",
                                                 "W27", "Y11", "Z6", "Z14"}));
    // B's two bowls share the middle bar's positions.
    const auto& b = letter('B').checkpoints;
    EXPECT_EQ(b.position(16), b.position(21));
    EXPECT_EQ(b.position(17), b.position(20));
}

TEST(UpperTablesConsistency, ToysBelongToStrokesAndShowsFollowTheTests) {
    for (int i = 1; i <= 26; ++i) {
        const auto& t = upperLetterTables(i);
        SCOPED_TRACE(std::string(1, t.name));
        const auto& y = t.toys;
        const auto& strokes = t.strokes.strokes;
        ASSERT_EQ(static_cast<int>(y.points.size()), y.count - 1);
        EXPECT_LE(y.count - 1, 17);
        ASSERT_EQ(y.markersByStroke.size(), strokes.size());

        // Marker toys: 2 to T-1, in stroke order, each in at most one stroke; the leftovers are the
        // toys lying under a second stroke's start.
        std::set<int> used;
        int previous = 1;
        for (const auto& m : y.markersByStroke) {
            EXPECT_GE(m.first, 2);
            EXPECT_LE(m.last, y.count - 1);
            EXPECT_LE(m.first, m.last);
            EXPECT_GT(m.first, previous);
            previous = m.last;
            for (int toy = m.first; toy <= m.last; ++toy) used.insert(toy);
        }
        std::vector<int> unused;
        for (int toy = 2; toy < y.count; ++toy)
            if (!used.count(toy)) unused.push_back(toy);
        const std::vector<int> expectUnused = isOneOf(t.name, "HK") ? std::vector<int>{5}
                                              : t.name == 'Q'       ? std::vector<int>{11}
                                                                    : std::vector<int>{};
        EXPECT_EQ(unused, expectUnused);

        // The first show fades in the pen toy and the first stroke's markers.
        EXPECT_EQ(y.firstShowToys, y.markersByStroke[0].last);
        EXPECT_LE(y.firstShowToys, static_cast<int>(tracing::kFirstShowDelays.size()));
        // The pen toy starts on the first stroke's start point, except B and Y.
        if (!isOneOf(t.name, "BY")) {
            EXPECT_EQ(y.points[0], t.strokes.restarts[0].startPoint);
        }

        // Next show: one row per stroke, spans running from 0 along the stroke tests.
        ASSERT_EQ(y.shows.size(), strokes.size());
        int from = 0;
        for (std::size_t k = 0; k < strokes.size(); ++k) {
            const auto& s = y.shows[k];
            EXPECT_EQ(s.stroke, strokes[k].stroke);
            EXPECT_EQ(s.progress.first, from);
            EXPECT_EQ(s.progress.last, strokes[k].test);
            from = strokes[k].test + 1;
            EXPECT_EQ(s.entry, !(isOneOf(t.name, "AB") && k == 0));
            if (!s.entry) continue;
            const auto& m = y.markersByStroke[k];
            std::vector<int> toys;
            float lastDelay = 0;
            for (const auto& f : s.markers) {
                toys.push_back(f.toy);
                EXPECT_GT(f.delay, lastDelay);
                lastDelay = f.delay;
            }
            std::sort(toys.begin(), toys.end());
            std::vector<int> expect;
            for (int toy = m.first; toy <= m.last; ++toy) expect.push_back(toy);
            EXPECT_EQ(toys, expect) << "stroke " << s.stroke;
            // The show's current checkpoint is the stroke's first, but for B3 and K2 (as their
            // restart index); markers come in toy order, but for Y2 (toy 5 last).
            const std::string id = t.name + std::to_string(s.stroke);
            if (s.setsCurrent) {
                EXPECT_EQ(*s.setsCurrent, id == "B3" ? 21 : id == "K2" ? 10 : strokes[k].range.first) << id;
            }
            EXPECT_EQ(std::is_sorted(s.markers.begin(), s.markers.end(),
                                     [](const auto& a, const auto& b) { return a.toy < b.toy; }),
                      id != "Y2")
                << id;
            // Pen points agree with the restart's stroke start point except on these strokes.
            const bool differs =
                id == "A3" || id == "B2" || id == "G2" || id == "M2" || id == "Y1" || id == "Y3";
            if (s.penPoint) {
                EXPECT_EQ(*s.penPoint != t.strokes.restarts[k].startPoint, differs) << id;
            }
            if (!(t.name == 'A' && s.stroke == 2)) {
                EXPECT_EQ(s.log, nullptr);
            }
        }
    }
}

TEST(UpperTablesConsistency, ToysAndPenPointsSitOnTheirStrokes) {
    for (int i = 1; i <= 26; ++i) {
        const auto& t = upperLetterTables(i);
        SCOPED_TRACE(std::string(1, t.name));
        const auto& c = t.checkpoints;
        for (std::size_t k = 0; k < t.strokes.strokes.size(); ++k) {
            const auto& s = t.strokes.strokes[k];
            const std::string id = t.name + std::to_string(s.stroke);
            // Each marker toy lies within 40 units of a checkpoint of its own stroke.
            const auto& m = t.toys.markersByStroke[k];
            for (int toy = m.first; toy <= m.last; ++toy) {
                float nearest = 1e9f;
                for (int cp = s.range.first; cp <= s.range.last; ++cp)
                    nearest = std::min(nearest, t.toys.points[toy - 1].distance(c.position(cp)));
                EXPECT_LE(nearest, 40.0f) << id << " toy " << toy;
            }
            // The pen toy is put within 60 units of the stroke's first checkpoint, except by the
            // release rows of B2 and Z3, whose points belong to other strokes; `reset` moves the pen
            // toy on to the stroke start point right after.
            const Vec2 start = c.position(s.range.first);
            if (const auto& p = t.strokes.restarts[k].startPoint) {
                EXPECT_LE(p->distance(start), 60.0f) << id;
            }
            if (const auto& p = t.toys.shows[k].penPoint) {
                EXPECT_LE(p->distance(start), 60.0f) << id;
            }
            const float release = t.strokes.releases[k].point->distance(start);
            if (id == "B2" || id == "Z3") {
                EXPECT_GT(release, 150.0f) << id;
            } else {
                EXPECT_LE(release, 60.0f) << id;
            }
        }
    }
}
