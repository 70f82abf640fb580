// Lower-case guide toys of a to z: how many toys each letter makes, where the placed ones sit
// (the others stay parked), and the toy show of each stroke: its progress span, the current
// checkpoint it sets, where the pen toy goes, and which toys fade in after which delay.
#include <array>
#include <limits>

#include "tracing/lower/lower_tables.h"

namespace tracing {
namespace {

using P = engine::Vec2;
// Both names stand for the same empty optional. They differ only so that a row shows which
// argument is left out: the current checkpoint here, the pen place below.
constexpr std::nullopt_t kUnchanged = std::nullopt;  // the first stroke keeps the current checkpoint
constexpr std::nullopt_t kStays = std::nullopt;      // the pen toy stays where it was placed
// The widest range an int can have, so no progress index falls outside it. It suits a letter with
// a single row, such as c, where there is nothing to choose between.
constexpr Range kAny{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

// The pen toy moves without a change of opacity: it fades in only where the list names toy 1.
constexpr ToyShowRow show(int stroke, Range progress, std::optional<int> current, std::optional<P> pen,
                          FadeList toys, float fade, const char* log = nullptr) {
    // The row stores the log text before the fade, the reverse of the parameter order, which lets
    // most rows leave the log out. The fixed values are the same for every letter, so a row that
    // needs another one can't be built through this helper.
    return {stroke, progress, true, current, pen, 0, toys, log, fade, false};
}

// a
constexpr PlacedToy kPlaced_a[] = {
    {1, P{405, 439}}, {2, P{477, 501}}, {3, P{578, 484}}, {4, P{609, 407}},  {5, P{611, 334}},
    {6, P{620, 245}}, {8, P{432, 353}}, {9, P{405, 280}}, {10, P{468, 233}}, {11, P{561, 275}},
};
// Progress 12 lies in the second span, so that row sets checkpoint 13, sends the pen toy to (554,
// 388) and brings in toys 8 to 11 at delays 0.1 to 0.7. Toy 7 has neither a place nor a fade
// entry. After a restart next_animal_show looks the row up by its stroke number instead, so these
// numbers must agree with the strokes of the restart rows.
constexpr ToyShowRow kShows_a[] = {
    show(1, {0, 11}, kUnchanged, kStays, {{1, 0.1f}, {2, 0.3f}, {3, 0.5f}, {4, 0.7f}, {5, 0.9f}, {6, 1.1f}},
         0.5f),
    show(2, {12, 21}, 13, P{554, 388}, {{8, 0.1f}, {9, 0.3f}, {10, 0.5f}, {11, 0.7f}}, 1.0f, "123"),
};

// b
constexpr PlacedToy kPlaced_b[] = {
    {1, P{390, 556}},  {2, P{390, 469}},  {3, P{390, 380}},  {4, P{390, 295}},
    {5, P{390, 195}},  {7, P{527, 443}},  {8, P{606, 404}},  {9, P{623, 307}},
    {10, P{587, 212}}, {11, P{500, 191}}, {12, P{439, 232}},
};
// The second span starts at 11 and sets checkpoint 11 itself, where a sets the one after its span
// start. Progress 10 belongs to neither row, and next_animal_show applies nothing when its lookup
// gives no row.
constexpr ToyShowRow kShows_b[] = {
    show(1, {0, 9}, kUnchanged, kStays, {{1, 0.1f}, {2, 0.3f}, {3, 0.5f}, {4, 0.7f}, {5, 0.9f}}, 0.5f),
    show(2, {11, 21}, 11, P{445, 400}, {{7, 0.1f}, {8, 0.3f}, {9, 0.5f}, {10, 0.7f}, {11, 0.9f}, {12, 1.1f}},
         1.0f),
};

// c
constexpr PlacedToy kPlaced_c[] = {
    {1, P{626, 456}}, {2, P{559, 505}}, {3, P{475, 509}}, {4, P{415, 442}},
    {5, P{407, 348}}, {6, P{459, 275}}, {7, P{550, 260}}, {8, P{629, 314}},
};
// One stroke makes the whole letter, so its row fits whatever the progress is. The delays grow by
// 0.2 along the curve, from 0.1 for toy 1 to 1.5 for toy 8.
constexpr ToyShowRow kShows_c[] = {
    show(1, kAny, kUnchanged, kStays,
         {{1, 0.1f}, {2, 0.3f}, {3, 0.5f}, {4, 0.7f}, {5, 0.9f}, {6, 1.1f}, {7, 1.3f}, {8, 1.5f}}, 0.5f),
};

// d
constexpr PlacedToy kPlaced_d[] = {
    {1, P{569, 422}}, {2, P{476, 454}}, {3, P{412, 391}}, {4, P{402, 292}},  {5, P{462, 207}},
    {6, P{565, 225}}, {8, P{628, 480}}, {9, P{626, 385}}, {10, P{626, 300}}, {11, P{626, 210}},
};
// The first stroke gives the pen toy a place of its own, (570, 430), slightly off the (569, 422)
// where toy 1 was placed. Toy 1 has delay 0.0, so it leads the others in. Progress 13 is in
// neither span.
constexpr ToyShowRow kShows_d[] = {
    show(1, {0, 12}, kUnchanged, P{570, 430},
         {{1, 0.0f}, {2, 0.1f}, {3, 0.3f}, {4, 0.5f}, {5, 0.7f}, {6, 0.9f}}, 0.5f),
    show(2, {14, 21}, 14, P{630, 570}, {{8, 0.1f}, {9, 0.3f}, {10, 0.5f}, {11, 0.7f}}, 0.5f),
};

// e
constexpr PlacedToy kPlaced_e[] = {
    {1, P{446, 394}}, {2, P{542, 391}}, {3, P{619, 399}}, {4, P{586, 491}}, {5, P{486, 514}},
    {6, P{413, 464}}, {7, P{403, 337}}, {8, P{463, 263}}, {9, P{555, 256}}, {10, P{625, 312}},
};
// Toy numbers run on from 3 to 4 without a gap between the strokes. The second stroke puts the pen
// toy at (625, 395), close to toy 3 at (619, 399), where the bar ended.
constexpr ToyShowRow kShows_e[] = {
    show(1, {0, 4}, kUnchanged, P{445, 390}, {{1, 0.0f}, {2, 0.2f}, {3, 0.5f}}, 0.5f),
    show(2, {5, 19}, 5, P{625, 395},
         {{4, 0.1f}, {5, 0.3f}, {6, 0.5f}, {7, 0.7f}, {8, 0.9f}, {9, 1.1f}, {10, 1.3f}}, 0.5f),
};

// f
constexpr PlacedToy kPlaced_f[] = {
    {1, P{592, 576}}, {2, P{509, 530}}, {3, P{503, 410}}, {4, P{500, 300}},
    {5, P{502, 210}}, {7, P{502, 459}}, {8, P{578, 455}},
};
// The two toys of the crossbar come in almost together, at 0.25 and 0.3, not in the 0.2 steps of
// the stem. The pen toy starts left of both, at x 425 against 502 and 578.
constexpr ToyShowRow kShows_f[] = {
    show(1, {0, 11}, kUnchanged, P{595, 570}, {{1, 0.0f}, {2, 0.1f}, {3, 0.3f}, {4, 0.5f}, {5, 0.7f}}, 0.5f),
    show(2, {12, 15}, 13, P{425, 460}, {{7, 0.25f}, {8, 0.3f}}, 0.5f),
};

// g
constexpr PlacedToy kPlaced_g[] = {
    {1, P{569, 579}}, {2, P{462, 582}}, {3, P{410, 478}}, {4, P{451, 358}},  {5, P{567, 383}},
    {7, P{630, 473}}, {8, P{631, 332}}, {9, P{569, 230}}, {10, P{426, 246}},
};
// Toy 7 starts at delay 0.0 in the second stroke, together with the pen toy's move to (630, 580)
// above it.
constexpr ToyShowRow kShows_g[] = {
    show(1, {0, 11}, kUnchanged, P{570, 570}, {{1, 0.0f}, {2, 0.1f}, {3, 0.3f}, {4, 0.5f}, {5, 0.7f}}, 0.5f),
    show(2, {12, 21}, 13, P{630, 580}, {{7, 0.0f}, {8, 0.1f}, {9, 0.3f}, {10, 0.5f}}, 0.5f),
};

// h
constexpr PlacedToy kPlaced_h[] = {
    {1, P{413, 572}}, {2, P{413, 482}}, {3, P{411, 390}}, {4, P{409, 302}},  {5, P{408, 201}},
    {7, P{556, 450}}, {8, P{607, 375}}, {9, P{611, 293}}, {10, P{609, 203}},
};
// The spans meet without a gap: progress 10 still shows the stem, 11 shows the arch and sets
// checkpoint 12.
constexpr ToyShowRow kShows_h[] = {
    show(1, {0, 10}, kUnchanged, P{415, 570}, {{1, 0.0f}, {2, 0.1f}, {3, 0.3f}, {4, 0.5f}, {5, 0.7f}}, 0.5f),
    show(2, {11, 17}, 12, P{470, 430}, {{7, 0.1f}, {8, 0.3f}, {9, 0.5f}, {10, 0.7f}}, 0.5f),
};

// i
constexpr PlacedToy kPlaced_i[] = {
    {1, P{517, 471}}, {2, P{515, 399}}, {3, P{515, 329}}, {4, P{515, 264}}, {5, P{513, 197}},
};
// The dot has no guide toys of its own. Its row names toy 1, the pen toy, which moves to (520,
// 565) above the stem and fades in again there. Leaving it out of the list would move it without
// that fade. Progress 7 is in neither span.
constexpr ToyShowRow kShows_i[] = {
    show(1, {0, 6}, kUnchanged, P{512, 460}, {{1, 0.0f}, {2, 0.1f}, {3, 0.3f}, {4, 0.5f}, {5, 0.7f}}, 0.5f),
    show(2, {8, 9}, 8, P{520, 565}, {{1, 0.1f}}, 0.3f),
};

// j
constexpr PlacedToy kPlaced_j[] = {
    {1, P{547, 499}}, {2, P{548, 413}}, {3, P{549, 333}}, {4, P{547, 245}}, {5, P{487, 178}},
};
// The dot works as in i, with the pen toy as its only toy, but here the spans meet: progress 10
// already chooses the dot and sets checkpoint 11.
constexpr ToyShowRow kShows_j[] = {
    show(1, {0, 9}, kUnchanged, P{550, 500}, {{1, 0.0f}, {2, 0.1f}, {3, 0.3f}, {4, 0.5f}, {5, 0.7f}}, 0.5f),
    show(2, {10, 11}, 11, P{550, 600}, {{1, 0.1f}}, 0.3f),
};

// k
constexpr PlacedToy kPlaced_k[] = {
    {1, P{422, 564}}, {2, P{423, 459}}, {3, P{422, 349}}, {4, P{422, 220}},
    {5, P{478, 346}}, {6, P{533, 397}}, {9, P{605, 224}},
};
// Toy 6 comes before toy 5, at 0.3 against 0.6, because the second stroke runs down and left from
// (590, 450) and meets toy 6 at (533, 397) first. The delays, not the order in the list, decide
// which toy leads. Toys 7 and 8 have no place.
constexpr ToyShowRow kShows_k[] = {
    show(1, {0, 9}, kUnchanged, P{422, 564}, {{1, 0.0f}, {2, 0.1f}, {3, 0.3f}, {4, 0.5f}}, 0.5f),
    show(2, {10, 14}, 11, P{590, 450}, {{5, 0.6f}, {6, 0.3f}}, 0.5f),
    show(3, {15, 18}, 16, P{530, 330}, {{9, 0.2f}}, 0.5f),
};

// l
constexpr PlacedToy kPlaced_l[] = {
    {1, P{517, 567}}, {2, P{517, 475}}, {3, P{518, 382}}, {4, P{521, 297}}, {5, P{519, 206}},
};
// The pen toy needs no move, since toy 1 is already placed at the top of the only stroke. It is
// still listed, so it fades in with the rest.
constexpr ToyShowRow kShows_l[] = {
    show(1, {0, 8}, kUnchanged, kStays, {{1, 0.0f}, {2, 0.1f}, {3, 0.3f}, {4, 0.5f}, {5, 0.7f}}, 0.5f),
};

// m
constexpr PlacedToy kPlaced_m[] = {
    {1, P{328, 500}}, {2, P{331, 380}}, {3, P{333, 264}},  {5, P{490, 497}},  {6, P{523, 399}},
    {7, P{522, 270}}, {9, P{656, 505}}, {10, P{703, 407}}, {11, P{704, 275}},
};
// Three spans split progress 0 to 23 without gaps or overlap. Progress 17 still shows the second
// stroke, 18 shows the third and sets checkpoint 19. A changed span end needs the next start
// changed with it.
constexpr ToyShowRow kShows_m[] = {
    show(1, {0, 7}, kUnchanged, P{325, 490}, {{1, 0.0f}, {2, 0.1f}, {3, 0.3f}}, 0.5f),
    show(2, {8, 17}, 9, P{390, 500}, {{5, 0.1f}, {6, 0.3f}, {7, 0.5f}}, 0.5f),
    show(3, {18, 23}, 19, P{560, 490}, {{9, 0.1f}, {10, 0.3f}, {11, 0.5f}}, 0.5f),
};

// n
constexpr PlacedToy kPlaced_n[] = {
    {1, P{408, 517}}, {2, P{409, 430}}, {3, P{410, 340}}, {4, P{411, 258}},
    {6, P{545, 509}}, {7, P{611, 447}}, {8, P{614, 357}}, {9, P{617, 262}},
};
constexpr ToyShowRow kShows_n[] = {
    show(1, {0, 7}, kUnchanged, P{410, 515}, {{1, 0.1f}, {2, 0.3f}, {3, 0.5f}, {4, 0.7f}}, 0.5f),
    show(2, {8, 17}, 9, P{460, 480}, {{6, 0.1f}, {7, 0.3f}, {8, 0.5f}, {9, 0.7f}}, 0.5f),
};

// o
constexpr PlacedToy kPlaced_o[] = {
    {1, P{501, 487}}, {2, P{441, 448}}, {3, P{422, 363}}, {4, P{468, 302}},
    {5, P{547, 302}}, {6, P{595, 375}}, {7, P{570, 454}},
};
constexpr ToyShowRow kShows_o[] = {
    show(1, {0, 11}, kUnchanged, P{501, 487},
         {{1, 0.1f}, {2, 0.3f}, {3, 0.5f}, {4, 0.7f}, {5, 0.9f}, {6, 1.1f}, {7, 1.3f}}, 0.5f),
};

// p
constexpr PlacedToy kPlaced_p[] = {
    {1, P{396, 570}}, {2, P{396, 483}}, {3, P{397, 388}}, {4, P{399, 299}},  {5, P{397, 204}},
    {7, P{544, 563}}, {8, P{615, 494}}, {9, P{619, 400}}, {10, P{544, 317}}, {11, P{450, 345}},
};
// In the second stroke the entry of toy 7 carries a third number, 0.3, which the other entries
// leave at its default.
constexpr ToyShowRow kShows_p[] = {
    show(1, {0, 9}, kUnchanged, P{396, 570}, {{1, 0.1f}, {2, 0.3f}, {3, 0.5f}, {4, 0.7f}, {5, 0.9f}}, 0.5f),
    show(2, {10, 21}, 11, P{450, 545}, {{7, 0.1f, 0.3f}, {8, 0.3f}, {9, 0.5f}, {10, 0.7f}, {11, 0.9f}}, 0.5f),
};

// q
constexpr PlacedToy kPlaced_q[] = {
    {1, P{567, 539}},  {2, P{470, 569}},  {3, P{410, 505}},  {4, P{398, 420}},
    {5, P{431, 336}},  {6, P{517, 322}},  {7, P{581, 364}},  {9, P{630, 476}},
    {10, P{630, 390}}, {11, P{630, 297}}, {12, P{630, 210}},
};
// The tail's row has a shorter fade than the bowl's, 0.3 against 0.5. Toy 8 has no place, so the
// tail's list starts with 9.
constexpr ToyShowRow kShows_q[] = {
    show(1, {0, 11}, kUnchanged, P{567, 539},
         {{1, 0.1f}, {2, 0.3f}, {3, 0.5f}, {4, 0.7f}, {5, 0.9f}, {6, 1.1f}, {7, 1.3f}}, 0.5f),
    show(2, {12, 21}, 13, P{625, 560}, {{9, 0.1f}, {10, 0.3f}, {11, 0.5f}, {12, 0.7f}}, 0.3f),
};

// r
constexpr PlacedToy kPlaced_r[] = {
    {1, P{444, 507}}, {2, P{442, 419}}, {3, P{441, 337}}, {4, P{448, 257}}, {6, P{592, 498}},
};
constexpr ToyShowRow kShows_r[] = {
    show(1, {0, 6}, kUnchanged, P{444, 507}, {{1, 0.1f}, {2, 0.3f}, {3, 0.5f}, {4, 0.7f}}, 0.5f),
    show(2, {7, 10}, 8, P{512, 486}, {{6, 0.21f}}, 0.5f),
};

// s
constexpr PlacedToy kPlaced_s[] = {
    {1, P{597, 471}}, {2, P{516, 520}}, {3, P{430, 487}}, {4, P{470, 406}},
    {5, P{568, 373}}, {6, P{588, 275}}, {7, P{497, 255}}, {8, P{417, 304}},
};
constexpr ToyShowRow kShows_s[] = {
    show(1, {0, 16}, kUnchanged, P{597, 471},
         {{1, 0.1f}, {2, 0.3f}, {3, 0.5f}, {4, 0.7f}, {5, 0.9f}, {6, 1.1f}, {7, 1.3f}, {8, 1.5f}}, 0.5f),
};

// t
constexpr PlacedToy kPlaced_t[] = {
    {1, P{497, 564}}, {2, P{494, 474}}, {3, P{494, 379}},
    {4, P{496, 281}}, {5, P{567, 202}}, {7, P{547, 453}},
};
constexpr ToyShowRow kShows_t[] = {
    show(1, {0, 10}, kUnchanged, P{497, 564}, {{1, 0.1f}, {2, 0.3f}, {3, 0.5f}, {4, 0.7f}, {5, 0.9f}}, 0.5f),
    show(2, {11, 14}, 12, P{457, 453}, {{7, 0.1f}}, 0.5f),
};

// u
constexpr PlacedToy kPlaced_u[] = {
    {1, P{412, 510}}, {2, P{413, 416}}, {3, P{417, 323}}, {4, P{471, 262}},
    {5, P{559, 287}}, {7, P{615, 418}}, {8, P{611, 335}}, {9, P{617, 256}},
};
// The second stroke lists toy 1 before its own toys, so the pen toy fades in again at (613, 509).
// Most second strokes leave it out and only move it.
constexpr ToyShowRow kShows_u[] = {
    show(1, {0, 8}, kUnchanged, P{412, 510}, {{1, 0.1f}, {2, 0.3f}, {3, 0.5f}, {4, 0.7f}, {5, 0.9f}}, 0.5f),
    show(2, {9, 15}, 10, P{613, 509}, {{1, 0.1f, 0.3f}, {7, 0.3f}, {8, 0.5f}, {9, 0.7f}}, 0.5f),
};

// v
constexpr PlacedToy kPlaced_v[] = {
    {1, P{408, 509}}, {2, P{436, 428}}, {3, P{471, 346}}, {4, P{515, 261}},
    {5, P{560, 341}}, {6, P{591, 423}}, {7, P{626, 505}},
};
// The second stroke starts at (515, 261), exactly where toy 4 ends the first, so the pen toy goes
// on from the bottom point. Moving toy 4 means moving this start too.
constexpr ToyShowRow kShows_v[] = {
    show(1, {0, 6}, kUnchanged, P{408, 509}, {{1, 0.1f}, {2, 0.3f}, {3, 0.5f}, {4, 0.7f}}, 0.5f),
    show(2, {7, 11}, 8, P{515, 261}, {{5, 0.1f, 0.3f}, {6, 0.3f}, {7, 0.5f}}, 0.5f),
};

// w
constexpr PlacedToy kPlaced_w[] = {
    {1, P{327, 512}},  {2, P{352, 425}},  {3, P{387, 338}},  {4, P{418, 257}}, {5, P{460, 354}},
    {6, P{478, 440}},  {7, P{513, 514}},  {8, P{556, 423}},  {9, P{576, 344}}, {10, P{610, 259}},
    {11, P{652, 336}}, {12, P{674, 419}}, {13, P{700, 510}},
};
// Each later stroke starts on the last toy of the one before: toy 4 at (418, 257), toy 7 at (513,
// 514) and toy 10 at (610, 259). The third sets checkpoint 14, its own span start, while the
// second and fourth set the one after theirs.
constexpr ToyShowRow kShows_w[] = {
    show(1, {0, 6}, kUnchanged, P{327, 512}, {{1, 0.1f}, {2, 0.3f}, {3, 0.5f}, {4, 0.7f}}, 0.5f),
    show(2, {7, 13}, 8, P{418, 257}, {{5, 0.1f}, {6, 0.3f}, {7, 0.5f}}, 0.5f),
    show(3, {14, 18}, 14, P{513, 514}, {{8, 0.1f}, {9, 0.3f}, {10, 0.5f}}, 0.5f),
    show(4, {19, 24}, 20, P{610, 259}, {{11, 0.1f}, {12, 0.3f}, {13, 0.5f}}, 0.5f),
};

// x
constexpr PlacedToy kPlaced_x[] = {
    {1, P{419, 514}}, {2, P{464, 448}}, {3, P{513, 382}}, {4, P{564, 322}},  {5, P{611, 250}},
    {7, P{555, 446}}, {8, P{506, 385}}, {9, P{458, 324}}, {10, P{414, 263}},
};
constexpr ToyShowRow kShows_x[] = {
    show(1, {0, 7}, kUnchanged, P{419, 514}, {{1, 0.1f}, {2, 0.3f}, {3, 0.5f}, {4, 0.7f}, {5, 0.9f}}, 0.5f),
    show(2, {8, 15}, 9, P{607, 515}, {{7, 0.1f}, {8, 0.3f}, {9, 0.5f}, {10, 0.7f}}, 0.5f),
};

// y
constexpr PlacedToy kPlaced_y[] = {
    {1, P{411, 580}},  {2, P{429, 523}},  {3, P{449, 464}},  {4, P{464, 406}},
    {5, P{492, 350}},  {7, P{605, 503}},  {8, P{578, 434}},  {9, P{550, 370}},
    {10, P{520, 301}}, {11, P{483, 222}}, {12, P{399, 203}},
};
// The second stroke takes over at progress 6 and starts at (632, 574), away from the end of the
// first. Its six toys come in from 0.1 to 1.1.
constexpr ToyShowRow kShows_y[] = {
    show(1, {0, 5}, kUnchanged, P{411, 580}, {{1, 0.1f}, {2, 0.3f}, {3, 0.5f}, {4, 0.7f}, {5, 0.9f}}, 0.5f),
    show(2, {6, 16}, 7, P{632, 574}, {{7, 0.1f}, {8, 0.3f}, {9, 0.5f}, {10, 0.7f}, {11, 0.9f}, {12, 1.1f}},
         0.5f),
};

// z
constexpr PlacedToy kPlaced_z[] = {
    {1, P{405, 522}}, {2, P{487, 521}}, {3, P{583, 521}}, {4, P{548, 446}}, {5, P{496, 391}},
    {6, P{438, 331}}, {7, P{408, 277}}, {8, P{482, 274}}, {9, P{545, 273}}, {10, P{613, 273}},
};
// The toy numbers run through all three strokes without a gap. The pen starts at (590, 510) and
// (410, 280) lie near toys 3 and 7, the ends of the strokes before.
constexpr ToyShowRow kShows_z[] = {
    show(1, {0, 4}, kUnchanged, P{405, 522}, {{1, 0.1f}, {2, 0.3f}, {3, 0.5f}}, 0.5f),
    show(2, {5, 11}, 6, P{590, 510}, {{4, 0.1f}, {5, 0.3f}, {6, 0.5f}, {7, 0.7f}}, 0.5f),
    show(3, {12, 16}, 13, P{410, 280}, {{8, 0.1f}, {9, 0.3f}, {10, 0.5f}}, 0.5f),
};

// Shared by all 26 tables and separate from the fade each row carries; changing it leaves the
// rows' fades alone.
constexpr float kFade = 0.5f;
// The order is the lookup: a is element 0 and z element 25, so a row out of place gives a letter
// another's toys. The first number counts the toys made, not those placed: a makes 14 and places
// 10.
constexpr std::array<ToyTable, 26> kTables{{
    {14, {}, {}, 0, kShows_a, kFade, kPlaced_a}, {14, {}, {}, 0, kShows_b, kFade, kPlaced_b},
    {10, {}, {}, 0, kShows_c, kFade, kPlaced_c}, {14, {}, {}, 0, kShows_d, kFade, kPlaced_d},
    {13, {}, {}, 0, kShows_e, kFade, kPlaced_e}, {10, {}, {}, 0, kShows_f, kFade, kPlaced_f},
    {13, {}, {}, 0, kShows_g, kFade, kPlaced_g}, {13, {}, {}, 0, kShows_h, kFade, kPlaced_h},
    {7, {}, {}, 0, kShows_i, kFade, kPlaced_i},  {7, {}, {}, 0, kShows_j, kFade, kPlaced_j},
    {10, {}, {}, 0, kShows_k, kFade, kPlaced_k}, {6, {}, {}, 0, kShows_l, kFade, kPlaced_l},
    {14, {}, {}, 0, kShows_m, kFade, kPlaced_m}, {10, {}, {}, 0, kShows_n, kFade, kPlaced_n},
    {8, {}, {}, 0, kShows_o, kFade, kPlaced_o},  {14, {}, {}, 0, kShows_p, kFade, kPlaced_p},
    {14, {}, {}, 0, kShows_q, kFade, kPlaced_q}, {7, {}, {}, 0, kShows_r, kFade, kPlaced_r},
    {10, {}, {}, 0, kShows_s, kFade, kPlaced_s}, {8, {}, {}, 0, kShows_t, kFade, kPlaced_t},
    {10, {}, {}, 0, kShows_u, kFade, kPlaced_u}, {8, {}, {}, 0, kShows_v, kFade, kPlaced_v},
    {14, {}, {}, 0, kShows_w, kFade, kPlaced_w}, {13, {}, {}, 0, kShows_x, kFade, kPlaced_x},
    {15, {}, {}, 0, kShows_y, kFade, kPlaced_y}, {13, {}, {}, 0, kShows_z, kFade, kPlaced_z},
}};
// The match must be exact. Only y reaches 15, so giving a letter 16 toys, or y fewer, stops the
// build until kLowerRoom follows.
static_assert(mostToys(kTables) == kLowerRoom.toys);
static_assert(toysFit(kTables, kLowerRoom));

}  // namespace

// The reference is to constant data that lasts as long as the program, so a caller may keep it.
const ToyTable& lowerToyTable(int letter) {
    // Letters count from 1 and elements from 0, so 26 reads element 25. Zero, negative numbers and
    // 27 upwards all read element 0.
    return kTables[letter >= 1 && letter <= 26 ? letter - 1 : 0];
}

}  // namespace tracing
