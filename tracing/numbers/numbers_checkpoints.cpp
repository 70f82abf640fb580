// Checkpoint positions of the digits 0 to 10 in design points, numbered from 1 in writing order.
// The 0 ends 5 units below where it starts; the 10's second stroke (the 0) starts at 10.
#include <array>

#include "tracing/numbers/numbers_tables.h"

namespace tracing {
namespace {

using P = engine::Vec2;

// clang-format off
constexpr P kPositions0[] = {
    {509, 576}, {460, 544}, {434, 500}, {431, 451}, {441, 406}, {464, 372}, {509, 355}, {555, 375},
    {575, 414}, {583, 454}, {577, 497}, {570, 539}, {509, 571},
};
// One stroke of 12 points: up to the tip at point 4, (557, 619), then down to the foot.
constexpr P kPositions1[] = {
    {458, 540}, {489, 570}, {524, 599}, {557, 619}, {556, 574}, {552, 534}, {547, 496}, {542, 454},
    {539, 412}, {536, 373}, {535, 333}, {533, 269},
};
// The curve runs down to point 12, (429, 345), where the stroke turns right along the base.
constexpr P kPositions2[] = {
    {433, 508}, {448, 543}, {472, 581}, {518, 600}, {566, 589}, {590, 551}, {587, 509}, {565, 473},
    {530, 438}, {491, 410}, {459, 377}, {429, 345}, {466, 325}, {510, 330}, {559, 339}, {620, 344},
};
// Both bows are one stroke: point 8, (475, 472), is the inner turn, and point 9 heads right again.
constexpr P kPositions3[] = {
    {441, 556}, {478, 588}, {531, 587}, {556, 577}, {562, 553}, {555, 512}, {521, 482}, {475, 472},
    {516, 477}, {567, 472}, {592, 440}, {590, 397}, {565, 362}, {532, 344}, {487, 344}, {449, 360},
    {426, 415},
};
// Two strokes, so points 10 and 11 are far apart: the bar ends at (639, 406) and the upright
// starts at (552, 610). The upright crosses the bar at point 16, between points 8 and 9.
constexpr P kPositions4[] = {
    // 1-10
    {510, 572}, {480, 534}, {456, 498}, {430, 460}, {404, 421}, {443, 412}, {492, 408}, {536, 408},
    {573, 407}, {639, 406},
    // 11-19
    {552, 610}, {560, 565}, {562, 524}, {561, 484}, {561, 447}, {562, 408}, {559, 370}, {558, 328},
    {555, 280},
};
// The top bar is a second stroke, starting at point 13 to the right of point 1.
constexpr P kPositions5[] = {
    // 1-12
    {448, 581}, {445, 542}, {442, 498}, {494, 509}, {545, 503}, {578, 475}, {596, 437}, {585, 400},
    {557, 362}, {514, 343}, {468, 350}, {400, 394},
    // 13-15
    {493, 584}, {537, 582}, {610, 581},
};
// Point 17, (430, 464), closes the bowl on the left side, between points 6 and 7.
constexpr P kPositions6[] = {
    {575, 585}, {527, 600}, {478, 593}, {446, 560}, {429, 525}, {424, 486}, {423, 443}, {434, 402},
    {455, 367}, {488, 339}, {537, 335}, {580, 356}, {590, 401}, {585, 442}, {552, 471}, {509, 476},
    {430, 464},
};
constexpr P kPositions7[] = {
    {433, 583}, {484, 582}, {535, 587}, {581, 585}, {571, 551}, {549, 513}, {524, 480}, {499, 448},
    {479, 414}, {458, 379}, {434, 316},
};
// The stroke passes the middle twice, at point 5, (503, 479), and point 16, (498, 473), so nearby
// points can be far apart in order.
constexpr P kPositions8[] = {
    {508, 599}, {464, 582}, {451, 541}, {465, 498}, {503, 479}, {553, 468}, {591, 436}, {593, 394},
    {568, 356}, {527, 337}, {480, 340}, {439, 355}, {425, 392}, {432, 430}, {457, 459}, {498, 473},
    {543, 501}, {576, 537}, {578, 571}, {517, 591},
};
// The loop is closed by point 11, (592, 465); the tail runs from there to point 17.
constexpr P kPositions9[] = {
    {586, 530}, {579, 548}, {550, 586}, {500, 602}, {449, 591}, {428, 553}, {423, 512}, {442, 471},
    {489, 452}, {540, 461}, {592, 465}, {594, 426}, {581, 384}, {550, 349}, {514, 328}, {467, 328},
    {430, 384},
};
constexpr P kPositions10[] = {
    // 1-9
    {360, 527}, {396, 557}, {429, 589}, {429, 546}, {427, 506}, {418, 464}, {415, 421}, {416, 383},
    {414, 310},
    // 10-22
    {587, 571}, {545, 552}, {520, 516}, {509, 471}, {514, 427}, {524, 385}, {567, 359}, {620, 363},
    {651, 397}, {658, 438}, {661, 478}, {657, 518}, {600, 562},
};
// clang-format on

template <std::size_t N>
constexpr CheckpointTable table(const P (&positions)[N]) {
    // The count is one past the last checkpoint number, because numbering starts at 1: the 13
    // points of 0 give 14.
    return {static_cast<int>(N) + 1, positions};
}

// The place in this array is the digit, so the order has to stay 0 to 10.
constexpr std::array<CheckpointTable, 11> kTables{{
    table(kPositions0),
    table(kPositions1),
    table(kPositions2),
    table(kPositions3),
    table(kPositions4),
    table(kPositions5),
    table(kPositions6),
    table(kPositions7),
    table(kPositions8),
    table(kPositions9),
    table(kPositions10),
}};
// Stops the build when the longest table and the room set aside for checkpoints differ. The 10 is
// the longest with 22 points, so adding to it means changing kDigitRoom too.
static_assert(mostCheckpoints(kTables) == kDigitRoom.checkpoints);

}  // namespace

// A digit outside 0 to 10 gets the checkpoints of 0, the same fallback as the animal tables.
const CheckpointTable& digitCheckpointTable(int digit) {
    return kTables[digit >= 0 && digit <= 10 ? digit : 0];
}

}  // namespace tracing
