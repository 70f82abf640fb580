// Upper-case strokes of A to Z: texture, range and test of each stroke, how `reset` restarts it
// and how a release off the path places the pen toy first. Rows as designed, quirks included: the
// restart and release rows of a stroke do not always agree on ranges and points.
#include <array>

#include "tracing/upper/upper_tables.h"

namespace tracing {
namespace {

using P = engine::Vec2;
// Builds the row of a stroke whose end does not complete the letter: the completion flag is false,
// there is no log text and the current checkpoint is left unset. `test` is passed apart from
// `range` because the two can differ. It equals the range's end in each row below except B's
// second, which ranges to 19 but tests 18.
constexpr StrokeRow strokeEnd(int stroke, int texture, Range range, int test) {
    return {stroke, texture, range, test, false, nullptr, std::nullopt};
}
// A stroke end that also makes `current` the current checkpoint.
constexpr StrokeRow strokeEndMovingOn(int stroke, int texture, Range range, int test, int current) {
    // The last field is what sets this row apart from `strokeEnd`. R uses it for its first two
    // strokes: the end of stroke 1 at 8 makes 9 current, which is where the range {9, 20} of
    // stroke 2 begins, and the end at 20 makes 21 current.
    return {stroke, texture, range, test, false, nullptr, current};
}
// Builds the row that finishes a letter, with the completion flag true and a log text. Each letter
// has exactly one, as its last row, so a letter of one stroke such as C has no other row. The
// ranges of a letter's rows start at 1 and follow each other without a gap; keep that when moving
// a stroke's end.
constexpr StrokeRow completion(int stroke, int texture, Range range, int test, const char* log) {
    return {stroke, texture, range, test, true, log, std::nullopt};
}
constexpr std::nullopt_t kInPlace = std::nullopt;  // the restart leaves the pen toy where it is
// Stopping comes first because a marker fade can still be waiting when the child restarts: toy 10
// of Q starts 3.0 s into its show. A fade that ran on would raise the opacity again after it was
// set to 0.
constexpr bool kStop = false;                      // stop the toys' actions, then opacity 0
constexpr bool kOpacity = true;                    // opacity 0 only
// Taken by the first strokes of A and B, whose show rows are made with `noEntry`.
// `next_animal_show` returns on such a row before it fades anything in, so `kNext` there would
// leave the restarted stroke without guide toys.
constexpr FollowUp kFirst = FollowUp::FirstShow;
constexpr FollowUp kNext = FollowUp::NextShow;

// A
constexpr StrokeRow kStrokesA[] = {
    strokeEnd(1, 1, {1, 9}, 9),
    strokeEnd(2, 2, {10, 17}, 17),
    completion(3, 3, {18, 22}, 22, "a complete"),
};
// Ranges run one below those of the strokes. At 9, the end of stroke 1, the restart already takes
// stroke 2 and goes to checkpoint 10; at 17 it takes stroke 3 and goes to 18. The last value, 22,
// lies in no row, and A's table then schedules no show.
constexpr RestartRow kRestartsA[] = {
    {1, 1, {1, 8}, 1, P{505, 534}, {2, 3, 4, 5}, kStop, kFirst},
    {2, 2, {9, 16}, 10, P{505, 534}, {6, 7, 8, 9}, kStop, kNext},
    {3, 3, {17, 21}, 18, kInPlace, {10, 11}, kOpacity, kNext},
};
// At 17 there is no release row, although the restart counts 17 to stroke 3. For stroke 3 the
// point {400, 300} stands, since the matching restart row leaves the pen toy in place.
constexpr ReleaseRow kReleasesA[] = {
    {1, 1, {1, 8}, P{505, 534}},
    {2, 2, {9, 16}, P{505, 534}},
    {3, 3, {18, 21}, P{400, 300}},
};

// B
constexpr StrokeRow kStrokesB[] = {
    strokeEnd(1, 1, {1, 8}, 8),
    strokeEnd(2, 2, {9, 19}, 18),
    completion(3, 3, {20, 29}, 29, "level complete===b"),
};
// Stroke 3 restarts at checkpoint 21, although its range begins at 20 and this row already matches
// from 18. B's row in the toy table sets 21 for the same stroke, so change both together.
constexpr RestartRow kRestartsB[] = {
    {1, 1, {1, 7}, 1, P{400, 525}, {2, 3, 4}, kStop, kFirst},
    {2, 2, {9, 17}, 9, P{400, 525}, {5, 6, 7, 8}, kStop, kNext},
    {3, 3, {18, 28}, 21, P{500, 370}, {10, 11}, kOpacity, kNext},
};
constexpr ReleaseRow kReleasesB[] = {
    {1, 1, {1, 7}, P{400, 534}},
    {2, 2, {9, 17}, P{500, 370}},
    {3, 3, {19, 28}, P{500, 370}},
};

// C
constexpr StrokeRow kStrokesC[] = {
    completion(1, 1, {1, 18}, 18, "level=complete=======c"),
};
// The list also names toy 1, which sits at the pen's start point {654, 482} and belongs to no
// marker range. C's show brings the pen toy back with a fade after 0.1 s instead of a jump.
constexpr RestartRow kRestartsC[] = {
    {1, 1, {1, 17}, 1, P{654, 482}, {1, 2, 3, 4, 5, 6, 7, 8}, kStop, kNext},
};
constexpr ReleaseRow kReleasesC[] = {
    {1, 1, {1, 16}, P{654, 460}},
};

// D
constexpr StrokeRow kStrokesD[] = {
    strokeEnd(1, 1, {1, 8}, 8),
    completion(2, 2, {9, 22}, 22, "d complete"),
};
// Rows stop at 20 while stroke 2 runs to 22, so 21 and 22 match nothing. D's table then still
// schedules the next show, and its show row {9, 22} covers both values.
constexpr RestartRow kRestartsD[] = {
    {1, 1, {1, 7}, 1, P{387, 532}, {2, 3, 4}, kOpacity, kNext},
    {2, 2, {9, 20}, 9, P{387, 532}, {5, 6, 7, 8, 9}, kStop, kNext},
};
constexpr ReleaseRow kReleasesD[] = {
    {1, 1, {1, 7}, P{387, 532}},
    {2, 2, {9, 20}, P{387, 532}},
};

// E
constexpr StrokeRow kStrokesE[] = {
    strokeEnd(1, 1, {1, 8}, 8),
    strokeEnd(2, 2, {9, 13}, 13),
    strokeEnd(3, 3, {14, 18}, 18),
    completion(4, 4, {19, 22}, 22, "e complete"),
};
// A value that ends one stroke can open the next row: 13 restarts stroke 3 at checkpoint 14, and
// 18 restarts stroke 4 at 19. The end of stroke 1 differs, as 8 is in no row, and so do 21 and 22.
constexpr RestartRow kRestartsE[] = {
    {1, 1, {1, 7}, 1, P{402, 537}, {2, 3, 4}, kStop, kNext},
    {2, 2, {9, 12}, 9, P{402, 537}, {5, 6}, kStop, kNext},
    {3, 3, {13, 17}, 14, P{415, 391}, {7, 8}, kStop, kNext},
    {4, 4, {18, 20}, 19, P{415, 224}, {9, 10}, kStop, kNext},
};
// Stroke 3 ends at 16 here but at 17 in the restart rows, and its x is 402 against 415 there.
constexpr ReleaseRow kReleasesE[] = {
    {1, 1, {1, 7}, P{402, 537}},
    {2, 2, {9, 12}, P{402, 537}},
    {3, 3, {13, 16}, P{402, 391}},
    {4, 4, {18, 20}, P{415, 224}},
};

// F
constexpr StrokeRow kStrokesF[] = {
    strokeEnd(1, 1, {1, 8}, 8),
    strokeEnd(2, 2, {9, 13}, 13),
    completion(3, 3, {14, 17}, 17, "f complete"),
};
// Unlike E, 8 has a row here: a restart at the end of stroke 1 moves on to stroke 2 at checkpoint
// 9.
constexpr RestartRow kRestartsF[] = {
    {1, 1, {1, 7}, 1, P{423, 541}, {2, 3, 4}, kStop, kNext},
    {2, 2, {8, 12}, 9, P{423, 541}, {5, 6}, kStop, kNext},
    {3, 3, {13, 16}, 14, P{423, 394}, {7, 8}, kStop, kNext},
};
constexpr ReleaseRow kReleasesF[] = {
    {1, 1, {1, 7}, P{423, 541}},
    {2, 2, {9, 12}, P{423, 541}},
    {3, 3, {14, 16}, P{423, 394}},
};

// G
constexpr StrokeRow kStrokesG[] = {
    strokeEnd(1, 1, {1, 19}, 19),
    completion(2, 2, {20, 22}, 22, "g complete"),
};
// The restart puts the pen toy of stroke 2 at {541, 373}. The show that follows 0.5 s later moves
// it to {541, 366}, so the point in the toy table is the one that lasts.
constexpr RestartRow kRestartsG[] = {
    {1, 1, {1, 18}, 1, P{646, 506}, {2, 3, 4, 5, 6, 7, 8}, kStop, kNext},
    {2, 2, {19, 21}, 20, P{541, 373}, {9}, kOpacity, kNext},
};
constexpr ReleaseRow kReleasesG[] = {
    {1, 1, {1, 18}, P{646, 506}},
    {2, 2, {19, 21}, P{541, 373}},
};

// H
constexpr StrokeRow kStrokesH[] = {
    strokeEnd(1, 1, {1, 9}, 9),
    strokeEnd(2, 2, {10, 18}, 18),
    completion(3, 3, {19, 23}, 23, " h compl;ete"),
};
// At 9 no row matches, and the scheduled show replays stroke 1, whose show row is {0, 9}. At 18
// the third row matches and restarts at 19. Toy 5 is hidden with stroke 2 although no marker range
// holds it.
constexpr RestartRow kRestartsH[] = {
    {1, 1, {1, 8}, 1, P{385, 542}, {2, 3, 4}, kStop, kNext},
    {2, 2, {10, 17}, 10, P{636, 546}, {5, 6, 7, 8}, kStop, kNext},
    {3, 3, {18, 22}, 19, P{401, 394}, {9, 10}, kStop, kNext},
};
constexpr ReleaseRow kReleasesH[] = {
    {1, 1, {1, 8}, P{385, 542}},
    {2, 2, {10, 17}, P{636, 546}},
    {3, 3, {19, 22}, P{401, 394}},
};

// I
constexpr StrokeRow kStrokesI[] = {
    completion(1, 1, {1, 9}, 9, " i complete"),
};
constexpr RestartRow kRestartsI[] = {
    {1, 1, {1, 8}, 1, P{516, 561}, {2, 3, 4, 5}, kStop, kNext},
};
constexpr ReleaseRow kReleasesI[] = {
    {1, 1, {1, 8}, P{516, 561}},
};

// J
constexpr StrokeRow kStrokesJ[] = {
    completion(1, 1, {1, 13}, 13, " j complete"),
};
constexpr RestartRow kRestartsJ[] = {
    {1, 1, {1, 12}, 1, P{602, 549}, {2, 3, 4, 5, 6, 7}, kStop, kNext},
};
constexpr ReleaseRow kReleasesJ[] = {
    {1, 1, {1, 12}, P{602, 549}},
};

// K
constexpr StrokeRow kStrokesK[] = {
    strokeEnd(1, 1, {1, 8}, 8),
    strokeEnd(2, 2, {9, 14}, 14),
    completion(3, 3, {15, 20}, 20, "k complete"),
};
// Stroke 2 goes back to checkpoint 10, not to the 9 its range begins with, and K's show row sets
// the same 10. The values 13 and 14 match no restart row, while the release row of stroke 2 still
// covers 13.
constexpr RestartRow kRestartsK[] = {
    {1, 1, {1, 7}, 1, P{391, 538}, {2, 3, 4}, kStop, kNext},
    {2, 2, {9, 12}, 10, P{606, 537}, {6, 7}, kStop, kNext},
    {3, 3, {15, 18}, 15, P{484, 432}, {8, 9}, kStop, kNext},
};
constexpr ReleaseRow kReleasesK[] = {
    {1, 1, {1, 7}, P{391, 538}},
    {2, 2, {9, 13}, P{606, 537}},
    {3, 3, {15, 18}, P{484, 432}},
};

// L
constexpr StrokeRow kStrokesL[] = {
    strokeEnd(1, 1, {1, 9}, 9),
    completion(2, 2, {10, 14}, 14, "l complete"),
};
// The second range includes 14, the letter's last checkpoint. A `reset` after completion therefore
// restarts stroke 2 at checkpoint 11, where most letters leave their last value without a row.
constexpr RestartRow kRestartsL[] = {
    {1, 1, {1, 8}, 1, P{416, 533}, {2, 3, 4}, kStop, kNext},
    {2, 2, {10, 14}, 11, P{450, 219}, {5, 6}, kStop, kNext},
};
constexpr ReleaseRow kReleasesL[] = {
    {1, 1, {1, 8}, P{416, 533}},
    {2, 2, {10, 13}, P{450, 219}},
};

// M
constexpr StrokeRow kStrokesM[] = {
    strokeEnd(1, 1, {1, 8}, 8),
    strokeEnd(2, 2, {9, 16}, 16),
    strokeEnd(3, 3, {17, 24}, 24),
    completion(4, 4, {25, 33}, 33, "m complete"),
};
// Each stroke's own end (8, 16, 24, 33) is in no row. At 16, for example, `reset` just schedules
// the next show, and the show row {9, 16} replays stroke 2.
constexpr RestartRow kRestartsM[] = {
    {1, 1, {1, 7}, 1, P{362, 539}, {2, 3, 4}, kStop, kNext},
    {2, 2, {9, 15}, 9, P{410, 548}, {5, 6, 7}, kStop, kNext},
    {3, 3, {17, 23}, 17, P{538, 252}, {8, 9, 10}, kStop, kNext},
    {4, 4, {25, 32}, 25, P{675, 553}, {11, 12, 13}, kStop, kNext},
};
// Stroke 4 begins at 24 here but at 25 in the restart rows, so a release at 24 is placed at the
// start of stroke 4.
constexpr ReleaseRow kReleasesM[] = {
    {1, 1, {1, 7}, P{362, 539}},
    {2, 2, {9, 15}, P{410, 548}},
    {3, 3, {17, 23}, P{538, 252}},
    {4, 4, {24, 32}, P{675, 553}},
};

// N
constexpr StrokeRow kStrokesN[] = {
    strokeEnd(1, 1, {1, 8}, 8),
    strokeEnd(2, 2, {9, 17}, 17),
    completion(3, 3, {18, 25}, 25, "n complete"),
};
// The hidden toys are the marker ranges of N's toy table written out: {2, 5}, {6, 9} and {10, 13}.
// A toy added to a range has to be added to the list as well, or it stays visible through a
// restart.
constexpr RestartRow kRestartsN[] = {
    {1, 1, {1, 7}, 1, P{384, 543}, {2, 3, 4, 5}, kStop, kNext},
    {2, 2, {9, 16}, 9, P{422, 539}, {6, 7, 8, 9}, kStop, kNext},
    {3, 3, {18, 24}, 18, P{648, 224}, {10, 11, 12, 13}, kStop, kNext},
};
constexpr ReleaseRow kReleasesN[] = {
    {1, 1, {1, 7}, P{384, 543}},
    {2, 2, {9, 16}, P{422, 539}},
    {3, 3, {18, 24}, P{648, 224}},
};

// O
constexpr StrokeRow kStrokesO[] = {
    completion(1, 1, {1, 15}, 15, "o complete"),
};
// The end at 15 is outside the row, and O's table schedules no show there, so `reset` after
// completion starts no toy show.
constexpr RestartRow kRestartsO[] = {
    {1, 1, {1, 14}, 1, P{509, 507}, {2, 3, 4, 5, 6, 7}, kStop, kNext},
};
constexpr ReleaseRow kReleasesO[] = {
    {1, 1, {1, 14}, P{509, 507}},
};

// P
constexpr StrokeRow kStrokesP[] = {
    strokeEnd(1, 1, {1, 8}, 8),
    completion(2, 2, {9, 18}, 18, "p complete"),
};
constexpr RestartRow kRestartsP[] = {
    {1, 1, {1, 7}, 1, P{405, 534}, {2, 3, 4}, kStop, kNext},
    {2, 2, {9, 17}, 9, P{405, 534}, {5, 6, 7, 8}, kStop, kNext},
};
constexpr ReleaseRow kReleasesP[] = {
    {1, 1, {1, 7}, P{405, 534}},
    {2, 2, {9, 17}, P{405, 534}},
};

// Q
constexpr StrokeRow kStrokesQ[] = {
    strokeEnd(1, 1, {1, 23}, 23),
    completion(2, 2, {24, 28}, 28, "q complete"),
};
// Toy 11 is hidden with stroke 2 although it lies between the marker ranges {2, 10} and {12, 13},
// and Q's second show does not fade it in.
constexpr RestartRow kRestartsQ[] = {
    {1, 1, {1, 22}, 1, P{492, 568}, {2, 3, 4, 5, 6, 7, 8, 9, 10}, kStop, kNext},
    {2, 2, {24, 27}, 24, P{496, 315}, {11, 12, 13}, kStop, kNext},
};
// The point of stroke 2 is that of toy 11, {524, 305}; the restart row and the show use {496,
// 315}.
constexpr ReleaseRow kReleasesQ[] = {
    {1, 1, {1, 22}, P{492, 568}},
    {2, 2, {24, 27}, P{524, 305}},
};

// R
constexpr StrokeRow kStrokesR[] = {
    strokeEndMovingOn(1, 1, {1, 8}, 8, 9),
    strokeEndMovingOn(2, 2, {9, 20}, 20, 21),
    completion(3, 3, {21, 25}, 25, "r complete"),
};
// The checkpoints 9 and 21 match those that the first two stroke rows make current, so restarting
// a stroke and arriving at it from the one before lead to the same place.
constexpr RestartRow kRestartsR[] = {
    {1, 1, {1, 7}, 1, P{394, 535}, {2, 3, 4}, kStop, kNext},
    {2, 2, {9, 19}, 9, P{420, 545}, {5, 6, 7, 8}, kOpacity, kNext},
    {3, 3, {21, 24}, 21, P{547, 378}, {9, 10}, kStop, kNext},
};
constexpr ReleaseRow kReleasesR[] = {
    {1, 1, {1, 7}, P{420, 535}},
    {2, 2, {9, 19}, P{420, 545}},
    {3, 3, {21, 24}, P{547, 378}},
};

// S
constexpr StrokeRow kStrokesS[] = {
    completion(1, 1, {1, 19}, 19, "s complete"),
};
constexpr RestartRow kRestartsS[] = {
    {1, 1, {1, 18}, 1, P{612, 502}, {2, 3, 4, 5, 6, 7, 8, 9}, kStop, kNext},
};
constexpr ReleaseRow kReleasesS[] = {
    {1, 1, {1, 18}, P{612, 502}},
};

// T
constexpr StrokeRow kStrokesT[] = {
    strokeEnd(1, 1, {1, 8}, 8),
    completion(2, 2, {9, 14}, 14, "t complete"),
};
constexpr RestartRow kRestartsT[] = {
    {1, 1, {1, 7}, 1, P{507, 545}, {2, 3, 4}, kStop, kNext},
    {2, 2, {9, 13}, 9, P{382, 547}, {5, 6}, kStop, kNext},
};
constexpr ReleaseRow kReleasesT[] = {
    {1, 1, {1, 7}, P{507, 545}},
    {2, 2, {9, 13}, P{382, 547}},
};

// U
constexpr StrokeRow kStrokesU[] = {
    completion(1, 1, {1, 19}, 19, "u complete"),
};
constexpr RestartRow kRestartsU[] = {
    {1, 1, {1, 18}, 1, P{386, 533}, {2, 3, 4, 5, 6, 7, 8, 9}, kStop, kNext},
};
constexpr ReleaseRow kReleasesU[] = {
    {1, 1, {1, 18}, P{386, 533}},
};

// V
constexpr StrokeRow kStrokesV[] = {
    strokeEnd(1, 1, {1, 9}, 9),
    completion(2, 2, {10, 18}, 18, "v complete"),
};
// The first range includes 9, so a restart at the end of stroke 1 goes back to checkpoint 1. In W,
// whose first stroke also ends at 9, that value has no row.
constexpr RestartRow kRestartsV[] = {
    {1, 1, {1, 9}, 1, P{382, 570}, {2, 3, 4, 5}, kStop, kNext},
    {2, 2, {10, 17}, 10, P{514, 224}, {6, 7, 8, 9}, kStop, kNext},
};
constexpr ReleaseRow kReleasesV[] = {
    {1, 1, {1, 8}, P{382, 570}},
    {2, 2, {10, 17}, P{514, 224}},
};

// W
constexpr StrokeRow kStrokesW[] = {
    strokeEnd(1, 1, {1, 9}, 9),
    strokeEnd(2, 2, {10, 17}, 17),
    strokeEnd(3, 3, {18, 26}, 26),
    completion(4, 4, {27, 34}, 34, "w complete"),
};
// W has the most checkpoints: its last range ends at 34, and `kUpperRoom` allows 35. A longer
// letter needs more room there first.
constexpr RestartRow kRestartsW[] = {
    {1, 1, {1, 8}, 1, P{310, 553}, {2, 3, 4, 5}, kOpacity, kNext},
    {2, 2, {10, 16}, 10, P{400, 217}, {6, 7, 8, 9}, kStop, kNext},
    {3, 3, {18, 25}, 18, P{515, 563}, {10, 11, 12, 13}, kOpacity, kNext},
    {4, 4, {27, 33}, 27, P{625, 219}, {14, 15, 16, 17}, kStop, kNext},
};
constexpr ReleaseRow kReleasesW[] = {
    {1, 1, {1, 8}, P{310, 553}},
    {2, 2, {10, 16}, P{400, 217}},
    {3, 3, {18, 25}, P{515, 563}},
    {4, 4, {27, 33}, P{625, 219}},
};

// X
constexpr StrokeRow kStrokesX[] = {
    strokeEnd(1, 1, {1, 10}, 10),
    completion(2, 2, {11, 20}, 20, "x complete"),
};
// The value 10 ends stroke 1 and restarts stroke 2 at checkpoint 11. The release rows have no
// place for 10.
constexpr RestartRow kRestartsX[] = {
    {1, 1, {1, 9}, 1, P{412, 544}, {2, 3, 4, 5, 6}, kStop, kNext},
    {2, 2, {10, 19}, 11, P{628, 546}, {7, 8, 9, 10, 11, 12}, kStop, kNext},
};
constexpr ReleaseRow kReleasesX[] = {
    {1, 1, {1, 9}, P{412, 544}},
    {2, 2, {11, 19}, P{628, 546}},
};

// Y
constexpr StrokeRow kStrokesY[] = {
    strokeEnd(1, 1, {1, 5}, 5),
    strokeEnd(2, 2, {6, 10}, 10),
    completion(3, 3, {11, 14}, 14, "y complete"),
};
// The pen toy restarts stroke 1 at {412, 544}, but the show 0.2 s later puts it at {397, 547}, the
// point the release row uses too.
constexpr RestartRow kRestartsY[] = {
    {1, 1, {1, 4}, 1, P{412, 544}, {2, 3, 4}, kStop, kNext},
    {2, 2, {6, 9}, 6, P{638, 559}, {5, 6, 7, 8}, kStop, kNext},
    {3, 3, {11, 13}, 11, P{508, 373}, {9, 10, 11}, kStop, kNext},
};
constexpr ReleaseRow kReleasesY[] = {
    {1, 1, {1, 4}, P{397, 547}},
    {2, 2, {6, 9}, P{638, 559}},
    {3, 3, {11, 13}, P{520, 373}},
};

// Z
constexpr StrokeRow kStrokesZ[] = {
    strokeEnd(1, 1, {1, 5}, 5),
    strokeEnd(2, 2, {6, 13}, 13),
    completion(3, 3, {14, 19}, 19, "z complete"),
};
// At 12 no row matches; the show scheduled instead finds the show row {6, 13} and replays stroke
// 2.
constexpr RestartRow kRestartsZ[] = {
    {1, 1, {1, 4}, 1, P{413, 555}, {2, 3}, kStop, kNext},
    {2, 2, {6, 11}, 6, P{620, 555}, {5, 6, 7, 8}, kStop, kNext},
    {3, 3, {13, 18}, 13, P{367, 235}, {9, 10}, kStop, kNext},
};
constexpr ReleaseRow kReleasesZ[] = {
    {1, 1, {1, 4}, P{413, 555}},
    {2, 2, {6, 11}, P{620, 555}},
    {3, 3, {13, 18}, P{413, 555}},
};

// Per letter: the follow-up delay (0.5 s for A to M, 0.2 s for N to Z), whether `reset` outside
// every restart range still schedules the next toy show (not for A, B, C and O), and the completion
// burst (not for S and U).
constexpr std::array<StrokeTable, 26> kTables{{
    {kStrokesA, kRestartsA, kReleasesA, 0.5f, false, true},
    {kStrokesB, kRestartsB, kReleasesB, 0.5f, false, true},
    {kStrokesC, kRestartsC, kReleasesC, 0.5f, false, true},
    {kStrokesD, kRestartsD, kReleasesD, 0.5f, true, true},
    {kStrokesE, kRestartsE, kReleasesE, 0.5f, true, true},
    {kStrokesF, kRestartsF, kReleasesF, 0.5f, true, true},
    {kStrokesG, kRestartsG, kReleasesG, 0.5f, true, true},
    {kStrokesH, kRestartsH, kReleasesH, 0.5f, true, true},
    {kStrokesI, kRestartsI, kReleasesI, 0.5f, true, true},
    {kStrokesJ, kRestartsJ, kReleasesJ, 0.5f, true, true},
    {kStrokesK, kRestartsK, kReleasesK, 0.5f, true, true},
    {kStrokesL, kRestartsL, kReleasesL, 0.5f, true, true},
    {kStrokesM, kRestartsM, kReleasesM, 0.5f, true, true},
    {kStrokesN, kRestartsN, kReleasesN, 0.2f, true, true},
    {kStrokesO, kRestartsO, kReleasesO, 0.2f, false, true},
    {kStrokesP, kRestartsP, kReleasesP, 0.2f, true, true},
    {kStrokesQ, kRestartsQ, kReleasesQ, 0.2f, true, true},
    {kStrokesR, kRestartsR, kReleasesR, 0.2f, true, true},
    {kStrokesS, kRestartsS, kReleasesS, 0.2f, true, false},
    {kStrokesT, kRestartsT, kReleasesT, 0.2f, true, true},
    {kStrokesU, kRestartsU, kReleasesU, 0.2f, true, false},
    {kStrokesV, kRestartsV, kReleasesV, 0.2f, true, true},
    {kStrokesW, kRestartsW, kReleasesW, 0.2f, true, true},
    {kStrokesX, kRestartsX, kReleasesX, 0.2f, true, true},
    {kStrokesY, kRestartsY, kReleasesY, 0.2f, true, true},
    {kStrokesZ, kRestartsZ, kReleasesZ, 0.2f, true, true},
}};
// Checked while compiling, so a row that `strokesFit` rejects stops the build. It can read the
// rows because the tables and their builders are constexpr.
static_assert(strokesFit(kTables, kUpperRoom));

}  // namespace

// Turns the letter number into an index by subtracting 1: 26 reads entry 25, while 0, 27 or a
// negative number reads entry 0, which is A. The returned reference stays valid for the whole run
// because the table has static storage.
const StrokeTable& upperStrokeTable(int letter) {
    return kTables[letter >= 1 && letter <= 26 ? letter - 1 : 0];
}

// Names the three part lookups as template arguments, so they are bound at compile time and a call
// passes just the letter number. All three must count letters alike, from 1 for A, or the strokes
// of one letter would meet the toys of another.
const CharacterTables& upperLetterTables(int letter) {
    return letterTablesOf<'A', upperStrokeTable, upperCheckpointTable, upperToyTable>(letter);
}

}  // namespace tracing
