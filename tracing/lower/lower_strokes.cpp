// Lower-case strokes of a to z: the texture and stroke test of each stroke, the completion of the
// last one (its log line exactly as written, whether the finger keeps dragging, when touch comes
// back), how `reset` restarts each stroke, and the release ranges. Each stroke paints into its own
// texture; e's first stroke ends on checkpoint 4, which its second texture already holds.
#include <array>

#include "tracing/lower/lower_tables.h"

namespace tracing {
namespace {

using P = engine::Vec2;
// Row of a stroke that more strokes follow, so it carries no completion and no log line. One
// number serves as both texture and stroke. The range holds the checkpoints that paint into this
// texture, and test is the checkpoint that ends the stroke. Here test is the last of the range,
// except in e.
constexpr StrokeRow strokeEnd(int stroke, Range range, int test) {
    return {stroke, stroke, range, test, false, nullptr, std::nullopt};
}
// Row of a letter's final stroke, used once per letter and as the last row of its table. A null
// log, as for a and b, stands for no log line. How touch and dragging behave afterwards is set per
// letter in kTables, not here.
constexpr StrokeRow completion(int stroke, Range range, int test, const char* log) {
    return {stroke, stroke, range, test, true, log, std::nullopt};
}
// Builds the row that `reset` uses for one stroke: for progress inside the range it goes back to
// checkpoint index with the pen at point. The hidden range is inclusive and is written out as
// single toy numbers, so {2, 6} gives 2, 3, 4, 5, 6 with a count of 5, and {6, 6} gives one toy. A
// range whose first is above its last would leave the list empty. The longest list used here has 7
// toys. The rows are built at compile time, so writing past the end of items would stop the build.
constexpr RestartRow restart(int stroke, Range range, int index, P point, Range hidden) {
    ToyList toys;
    for (int t = hidden.first; t <= hidden.last; ++t) toys.items[toys.count++] = t;
    return {stroke, stroke, range, index, point, toys, false, FollowUp::NextShow};
}
// A release off the path restarts through `reset`, which clears the texture and moves the pen.
constexpr ReleaseRow release(int stroke, Range range) {
    // The second field is 0 and the optional is empty for every row of a to z, so the rows differ
    // only in stroke and range.
    return {stroke, 0, range, std::nullopt};
}

// a
constexpr StrokeRow kStrokes_a[] = {
    strokeEnd(1, {1, 12}, 12),
    completion(2, {13, 22}, 22, nullptr),
};
// Progress 5 takes the first row: back to checkpoint 1 at (405, 439), with toys 2 to 6 hidden.
// Progress 12 already belongs to the second row, because checkpoint 12 ended stroke 1. It restarts
// at 13 and leaves the finished stroke alone. The ranges do not overlap, so a value matches one
// row at most.
constexpr RestartRow kRestarts_a[] = {
    restart(1, {1, 11}, 1, P{405, 439}, {2, 6}),
    restart(2, {12, 20}, 13, P{554, 388}, {8, 12}),
};
constexpr ReleaseRow kReleases_a[] = {
    release(1, {1, 11}),
    release(2, {12, 20}),
};

// b
constexpr StrokeRow kStrokes_b[] = {
    strokeEnd(1, {1, 10}, 10),
    completion(2, {11, 22}, 22, nullptr),
};
constexpr RestartRow kRestarts_b[] = {
    restart(1, {1, 9}, 1, P{395, 555}, {2, 5}),
    restart(2, {11, 21}, 11, P{445, 400}, {6, 12}),
};
constexpr ReleaseRow kReleases_b[] = {
    release(1, {1, 9}),
    release(2, {11, 21}),
};

// c
constexpr StrokeRow kStrokes_c[] = {
    completion(1, {1, 15}, 15, "level=complete=======c"),
};
// Toy 1 is in no letter's hidden list: the first row of each letter starts at toy 2, as here.
constexpr RestartRow kRestarts_c[] = {
    restart(1, {1, 14}, 1, P{626, 456}, {2, 8}),
};
// The range stops at 14 because checkpoint 15 completes the letter, after which there is no stroke
// left to restart.
constexpr ReleaseRow kReleases_c[] = {
    release(1, {1, 14}),
};

// d
constexpr StrokeRow kStrokes_d[] = {
    strokeEnd(1, {1, 13}, 13),
    completion(2, {14, 23}, 23, "d complete"),
};
constexpr RestartRow kRestarts_d[] = {
    restart(1, {1, 12}, 1, P{580, 425}, {2, 6}),
    restart(2, {13, 21}, 14, P{630, 570}, {7, 12}),
};
constexpr ReleaseRow kReleases_d[] = {
    release(1, {1, 12}),
    release(2, {13, 21}),
};

// e
constexpr StrokeRow kStrokes_e[] = {
    strokeEnd(1, {1, 3}, 4),
    completion(2, {4, 20}, 20, "e complete"),
};
// Checkpoint 4 is the test of stroke 1 although that stroke's own range ends at 3, so it has been
// passed once stroke 2 begins. Stroke 2 therefore restarts at 5, while its range still begins at 4
// to catch a release right after the change of texture.
constexpr RestartRow kRestarts_e[] = {
    restart(1, {1, 3}, 1, P{445, 390}, {2, 3}),
    restart(2, {4, 19}, 5, P{625, 395}, {4, 10}),
};
// Follows the restart ranges: 3 is still the first stroke, and 4 is already the second.
constexpr ReleaseRow kReleases_e[] = {
    release(1, {1, 3}),
    release(2, {4, 19}),
};

// f
constexpr StrokeRow kStrokes_f[] = {
    strokeEnd(1, {1, 12}, 12),
    completion(2, {13, 16}, 16, "f complete"),
};
constexpr RestartRow kRestarts_f[] = {
    restart(1, {1, 11}, 1, P{595, 570}, {2, 5}),
    restart(2, {12, 15}, 13, P{425, 460}, {6, 8}),
};
constexpr ReleaseRow kReleases_f[] = {
    release(1, {1, 11}),
    release(2, {12, 15}),
};

// g
constexpr StrokeRow kStrokes_g[] = {
    strokeEnd(1, {1, 12}, 12),
    completion(2, {13, 25}, 25, "g complete"),
};
constexpr RestartRow kRestarts_g[] = {
    restart(1, {1, 11}, 1, P{570, 570}, {2, 5}),
    restart(2, {12, 24}, 13, P{632, 580}, {6, 10}),
};
constexpr ReleaseRow kReleases_g[] = {
    release(1, {1, 11}),
    release(2, {12, 24}),
};

// h
constexpr StrokeRow kStrokes_h[] = {
    strokeEnd(1, {1, 11}, 11),
    completion(2, {12, 20}, 20, " h compl;ete"),
};
constexpr RestartRow kRestarts_h[] = {
    restart(1, {1, 10}, 1, P{415, 570}, {2, 5}),
    restart(2, {11, 19}, 12, P{465, 420}, {6, 10}),
};
constexpr ReleaseRow kReleases_h[] = {
    release(1, {1, 10}),
    release(2, {11, 18}),
};

// i
constexpr StrokeRow kStrokes_i[] = {
    strokeEnd(1, {1, 7}, 7),
    completion(2, {8, 9}, 9, "i  complete"),
};
constexpr RestartRow kRestarts_i[] = {
    restart(1, {1, 6}, 1, P{516, 460}, {2, 5}),
    restart(2, {8, 8}, 8, P{516, 565}, {2, 5}),
};
constexpr ReleaseRow kReleases_i[] = {
    release(1, {1, 6}),
    release(2, {8, 8}),
};

// j
constexpr StrokeRow kStrokes_j[] = {
    strokeEnd(1, {1, 10}, 10),
    completion(2, {11, 12}, 12, "J complete"),
};
// The dot is short: progress 10 or 11 goes back to checkpoint 11, and toy 6 is the only one
// hidden.
constexpr RestartRow kRestarts_j[] = {
    restart(1, {1, 9}, 1, P{547, 499}, {2, 5}),
    restart(2, {10, 11}, 11, P{555, 600}, {6, 6}),
};
constexpr ReleaseRow kReleases_j[] = {
    release(1, {1, 9}),
    release(2, {10, 11}),
};

// k
constexpr StrokeRow kStrokes_k[] = {
    strokeEnd(1, {1, 10}, 10),
    strokeEnd(2, {11, 15}, 15),
    completion(3, {16, 19}, 19, "k complete"),
};
// Three strokes, each restarting one checkpoint after the test of the stroke before: 10 leads to
// 11, and 15 leads to 16. A slip in the last stroke so costs only that stroke, and the first two
// keep their paint.
constexpr RestartRow kRestarts_k[] = {
    restart(1, {1, 9}, 1, P{422, 564}, {2, 4}),
    restart(2, {10, 14}, 11, P{590, 450}, {5, 8}),
    restart(3, {15, 18}, 16, P{530, 330}, {8, 9}),
};
// The ranges are the same as in kRestarts_k, so each release that goes through `reset` finds a
// restart row. Change the two tables together.
constexpr ReleaseRow kReleases_k[] = {
    release(1, {1, 9}),
    release(2, {10, 14}),
    release(3, {15, 18}),
};

// l
constexpr StrokeRow kStrokes_l[] = {
    completion(1, {1, 10}, 10, "l complete"),
};
// With a single stroke, a restart at any progress from 1 to 9 begins the whole letter again.
constexpr RestartRow kRestarts_l[] = {
    restart(1, {1, 9}, 1, P{517, 567}, {2, 5}),
};
constexpr ReleaseRow kReleases_l[] = {
    release(1, {1, 9}),
};

// m
constexpr StrokeRow kStrokes_m[] = {
    strokeEnd(1, {1, 8}, 8),
    strokeEnd(2, {9, 18}, 18),
    completion(3, {19, 28}, 28, "m complete"),
};
// The hidden lists join without a gap or an overlap, 2 to 4, 5 to 7 and 8 to 11, so a restart in
// one arch leaves the toys of the others as they are.
constexpr RestartRow kRestarts_m[] = {
    restart(1, {1, 7}, 1, P{328, 500}, {2, 4}),
    restart(2, {8, 17}, 9, P{390, 500}, {5, 7}),
    restart(3, {18, 27}, 19, P{560, 490}, {8, 11}),
};
constexpr ReleaseRow kReleases_m[] = {
    release(1, {1, 7}),
    release(2, {8, 17}),
    release(3, {18, 27}),
};

// n
constexpr StrokeRow kStrokes_n[] = {
    strokeEnd(1, {1, 8}, 8),
    completion(2, {9, 17}, 17, "n  complete"),
};
constexpr RestartRow kRestarts_n[] = {
    restart(1, {1, 7}, 1, P{410, 515}, {2, 5}),
    restart(2, {8, 16}, 9, P{460, 480}, {6, 9}),
};
constexpr ReleaseRow kReleases_n[] = {
    release(1, {1, 7}),
    release(2, {8, 16}),
};

// o
constexpr StrokeRow kStrokes_o[] = {
    completion(1, {1, 12}, 12, "o  complete"),
};
constexpr RestartRow kRestarts_o[] = {
    restart(1, {1, 11}, 1, P{501, 487}, {2, 7}),
};
constexpr ReleaseRow kReleases_o[] = {
    release(1, {1, 11}),
};

// p
constexpr StrokeRow kStrokes_p[] = {
    strokeEnd(1, {1, 10}, 10),
    completion(2, {11, 22}, 22, "p  complete"),
};
// Progress 10 to 21 restarts the bowl at checkpoint 11, at (450, 545). The stem in texture 1 is
// not touched.
constexpr RestartRow kRestarts_p[] = {
    restart(1, {1, 9}, 1, P{396, 570}, {2, 5}),
    restart(2, {10, 21}, 11, P{450, 545}, {6, 11}),
};
constexpr ReleaseRow kReleases_p[] = {
    release(1, {1, 9}),
    release(2, {10, 21}),
};

// q
constexpr StrokeRow kStrokes_q[] = {
    strokeEnd(1, {1, 12}, 12),
    completion(2, {13, 22}, 22, "q  complete"),
};
constexpr RestartRow kRestarts_q[] = {
    restart(1, {1, 11}, 1, P{567, 539}, {2, 7}),
    restart(2, {12, 21}, 13, P{625, 560}, {8, 12}),
};
constexpr ReleaseRow kReleases_q[] = {
    release(1, {1, 11}),
    release(2, {12, 21}),
};

// r
constexpr StrokeRow kStrokes_r[] = {
    strokeEnd(1, {1, 7}, 7),
    completion(2, {8, 11}, 11, "r  complete"),
};
constexpr RestartRow kRestarts_r[] = {
    restart(1, {1, 6}, 1, P{444, 507}, {2, 5}),
    restart(2, {7, 10}, 8, P{512, 486}, {6, 6}),
};
constexpr ReleaseRow kReleases_r[] = {
    release(1, {1, 6}),
    release(2, {7, 10}),
};

// s
constexpr StrokeRow kStrokes_s[] = {
    completion(1, {1, 16}, 16, "S  Complete"),
};
constexpr RestartRow kRestarts_s[] = {
    restart(1, {1, 15}, 1, P{597, 471}, {2, 8}),
};
constexpr ReleaseRow kReleases_s[] = {
    release(1, {1, 15}),
};

// t
constexpr StrokeRow kStrokes_t[] = {
    strokeEnd(1, {1, 11}, 11),
    completion(2, {12, 15}, 15, "t  complete"),
};
constexpr RestartRow kRestarts_t[] = {
    restart(1, {1, 10}, 1, P{497, 564}, {2, 5}),
    restart(2, {11, 14}, 12, P{457, 453}, {6, 7}),
};
constexpr ReleaseRow kReleases_t[] = {
    release(1, {1, 10}),
    release(2, {11, 14}),
};

// u
constexpr StrokeRow kStrokes_u[] = {
    strokeEnd(1, {1, 9}, 9),
    completion(2, {10, 16}, 16, "u  complete"),
};
constexpr RestartRow kRestarts_u[] = {
    restart(1, {1, 8}, 1, P{412, 510}, {2, 5}),
    restart(2, {9, 15}, 10, P{613, 509}, {6, 9}),
};
constexpr ReleaseRow kReleases_u[] = {
    release(1, {1, 8}),
    release(2, {9, 15}),
};

// v
constexpr StrokeRow kStrokes_v[] = {
    strokeEnd(1, {1, 7}, 7),
    completion(2, {8, 13}, 13, "v  complete"),
};
// The strokes here are separate from the pen lifts of the demonstration: v counts as two strokes
// for tracing, with a restart at the bottom, although its demonstration path has no lift.
constexpr RestartRow kRestarts_v[] = {
    restart(1, {1, 6}, 1, P{408, 509}, {2, 4}),
    restart(2, {7, 12}, 8, P{515, 261}, {5, 8}),
};
constexpr ReleaseRow kReleases_v[] = {
    release(1, {1, 6}),
    release(2, {7, 12}),
};

// w
constexpr StrokeRow kStrokes_w[] = {
    strokeEnd(1, {1, 7}, 7),
    strokeEnd(2, {8, 13}, 13),
    strokeEnd(3, {14, 19}, 19),
    completion(4, {20, 25}, 25, "w  complete"),
};
// Four strokes, the most of any letter here. The restarts at 8, 14 and 20 each follow the tests 7,
// 13 and 19, so progress 13 goes to checkpoint 14 at (513, 514) and hides toys 9 to 11.
constexpr RestartRow kRestarts_w[] = {
    restart(1, {1, 6}, 1, P{327, 512}, {2, 5}),
    restart(2, {7, 12}, 8, P{418, 257}, {6, 8}),
    restart(3, {13, 18}, 14, P{513, 514}, {9, 11}),
    restart(4, {19, 24}, 20, P{610, 259}, {12, 14}),
};
// The four ranges cover 1 to 24 without a gap. Checkpoint 25 is left out because it completes the
// letter.
constexpr ReleaseRow kReleases_w[] = {
    release(1, {1, 6}),
    release(2, {7, 12}),
    release(3, {13, 18}),
    release(4, {19, 24}),
};

// x
constexpr StrokeRow kStrokes_x[] = {
    strokeEnd(1, {1, 8}, 8),
    completion(2, {9, 16}, 16, "x  complete"),
};
constexpr RestartRow kRestarts_x[] = {
    restart(1, {1, 7}, 1, P{419, 514}, {2, 5}),
    restart(2, {8, 15}, 9, P{607, 515}, {6, 10}),
};
constexpr ReleaseRow kReleases_x[] = {
    release(1, {1, 7}),
    release(2, {8, 15}),
};

// y
constexpr StrokeRow kStrokes_y[] = {
    strokeEnd(1, {1, 6}, 6),
    completion(2, {7, 17}, 17, "y  complete"),
};
constexpr RestartRow kRestarts_y[] = {
    restart(1, {1, 5}, 1, P{411, 580}, {2, 5}),
    restart(2, {6, 16}, 7, P{632, 574}, {6, 12}),
};
constexpr ReleaseRow kReleases_y[] = {
    release(1, {1, 5}),
    release(2, {6, 16}),
};

// z
constexpr StrokeRow kStrokes_z[] = {
    strokeEnd(1, {1, 5}, 5),
    strokeEnd(2, {6, 12}, 12),
    completion(3, {13, 17}, 17, "z  complete"),
};
// The corners divide the letter into three strokes. Progress 5, the end of the top bar, restarts
// the diagonal at 6, and progress 12 restarts the bottom bar at 13.
constexpr RestartRow kRestarts_z[] = {
    restart(1, {1, 4}, 1, P{405, 522}, {2, 3}),
    restart(2, {5, 11}, 6, P{590, 510}, {5, 9}),
    restart(3, {12, 16}, 13, P{410, 280}, {10, 12}),
};
constexpr ReleaseRow kReleases_z[] = {
    release(1, {1, 4}),
    release(2, {5, 11}),
    release(3, {12, 16}),
};

// Per letter: `reset` outside every restart range still schedules the next toy show (not for c);
// the completion clears the dragging flag (not for d to g) and switches touch back on after
// 1.5 s (a, z), 0.5 s, or never (o, s: the reward step does).
constexpr std::array<StrokeTable, 26> kTables{{
    {kStrokes_a, kRestarts_a, kReleases_a, 0.0f, true, true, true, 1.5f},
    {kStrokes_b, kRestarts_b, kReleases_b, 0.0f, true, true, true, 0.5f},
    {kStrokes_c, kRestarts_c, kReleases_c, 0.0f, false, true, true, 0.5f},
    {kStrokes_d, kRestarts_d, kReleases_d, 0.0f, true, true, false, 0.5f},
    {kStrokes_e, kRestarts_e, kReleases_e, 0.0f, true, true, false, 0.5f},
    {kStrokes_f, kRestarts_f, kReleases_f, 0.0f, true, true, false, 0.5f},
    {kStrokes_g, kRestarts_g, kReleases_g, 0.0f, true, true, false, 0.5f},
    {kStrokes_h, kRestarts_h, kReleases_h, 0.0f, true, true, true, 0.5f},
    {kStrokes_i, kRestarts_i, kReleases_i, 0.0f, true, true, true, 0.5f},
    {kStrokes_j, kRestarts_j, kReleases_j, 0.0f, true, true, true, 0.5f},
    {kStrokes_k, kRestarts_k, kReleases_k, 0.0f, true, true, true, 0.5f},
    {kStrokes_l, kRestarts_l, kReleases_l, 0.0f, true, true, true, 0.5f},
    {kStrokes_m, kRestarts_m, kReleases_m, 0.0f, true, true, true, 0.5f},
    {kStrokes_n, kRestarts_n, kReleases_n, 0.0f, true, true, true, 0.5f},
    {kStrokes_o, kRestarts_o, kReleases_o, 0.0f, true, true, true, std::nullopt},
    {kStrokes_p, kRestarts_p, kReleases_p, 0.0f, true, true, true, 0.5f},
    {kStrokes_q, kRestarts_q, kReleases_q, 0.0f, true, true, true, 0.5f},
    {kStrokes_r, kRestarts_r, kReleases_r, 0.0f, true, true, true, 0.5f},
    {kStrokes_s, kRestarts_s, kReleases_s, 0.0f, true, true, true, std::nullopt},
    {kStrokes_t, kRestarts_t, kReleases_t, 0.0f, true, true, true, 0.5f},
    {kStrokes_u, kRestarts_u, kReleases_u, 0.0f, true, true, true, 0.5f},
    {kStrokes_v, kRestarts_v, kReleases_v, 0.0f, true, true, true, 0.5f},
    {kStrokes_w, kRestarts_w, kReleases_w, 0.0f, true, true, true, 0.5f},
    {kStrokes_x, kRestarts_x, kReleases_x, 0.0f, true, true, true, 0.5f},
    {kStrokes_y, kRestarts_y, kReleases_y, 0.0f, true, true, true, 0.5f},
    {kStrokes_z, kRestarts_z, kReleases_z, 0.0f, true, true, true, 1.5f},
}};
// Checks all 26 tables against the room of the lower-case scene while compiling, so a stroke row
// that does not fit stops the build and never reaches a running scene.
static_assert(strokesFit(kTables, kLowerRoom));

}  // namespace

// Returns a reference to a constant table that lasts for the whole program, so the caller may keep
// it. A number outside 1 to 26 gives the table of a, unlike playLowerDemo, which plays no row for
// such a number.
const StrokeTable& lowerStrokeTable(int letter) {
    // Both bounds are tested before the subtraction, so the index stays within 0 to 25: 1 gives 0,
    // 26 gives 25, and 0 or 27 falls back to 0.
    return kTables[letter >= 1 && letter <= 26 ? letter - 1 : 0];
}

// Brings the letter's strokes, checkpoints and toys together in one set. The three lookups are
// template arguments, so they are bound at compile time, and each must accept the same letter
// numbers.
const CharacterTables& lowerLetterTables(int letter) {
    return letterTablesOf<'a', lowerStrokeTable, lowerCheckpointTable, lowerToyTable>(letter);
}

}  // namespace tracing
