// Strokes of the digits 0 to 10: texture, range and test of each stroke, how `reset` restarts it
// and how a release off the path restarts it first. The restart ranges are not the stroke ranges:
// several one-stroke digits do not restart on their last checkpoints, the 4's second range starts
// at its stroke end, and the 9's reaches past its last checkpoint.
#include <array>
#include <utility>

#include "tracing/numbers/numbers_tables.h"

namespace tracing {
namespace {

using P = engine::Vec2;
// Holds the stroke, restart and release rows of the digits and joins them with the checkpoint, toy
// and extra tables into one DigitTables per digit. Small constexpr builders fill in the values
// that rows of a kind share, so a digit's rows state only their ranges, points and toys.
// Compile-time assertions check the tables against kDigitRoom. The joined array is built once, on
// the first call of digitTables, and digitCharacterTables hands out a part of the same entry. A
// digit outside 0 to 10 gets the tables of 0.
constexpr StrokeRow strokeEnd(Range range) {
    return {1, 1, range, range.last, false, nullptr, std::nullopt};
}
// Differs from strokeEnd in the true flag, which marks the stroke that finishes the digit. The
// range's last checkpoint is also the stroke's end, so {1, 13} ends at 13.
constexpr StrokeRow completion(int stroke, Range range, const char* log = nullptr) {
    return {stroke, stroke, range, range.last, true, log, std::nullopt};
}
constexpr bool kStop = false;    // stop the toys' actions, then opacity 0
constexpr bool kOpacity = true;  // opacity 0 only
constexpr FollowUp kFirst = FollowUp::FirstShow;
constexpr FollowUp kNext = FollowUp::NextShow;

// One-stroke digits restart with the first show, and only when a row holds the checkpoint.
constexpr RestartRow oneStroke(Range range, P start, ToyList hidden, bool opacityOnly = kOpacity) {
    // The restart index is fixed at 1: wherever in the range the digit is reset, it begins again
    // from its first checkpoint.
    return {1, 1, range, 1, start, hidden, opacityOnly, kFirst};
}
// Takes the restart index apart from the range because the two can differ: the second stroke of
// the 4 has the range 10 to 18 but restarts at 11.
constexpr RestartRow twoStroke(int stroke, Range range, int restartIndex, P start, ToyList hidden) {
    return {stroke, stroke, range, restartIndex, start, hidden, kOpacity, kNext};
}
constexpr ReleaseRow release(int stroke, Range range, P start) {
    return {stroke, stroke, range, start};
}

// 0
constexpr StrokeRow kStrokes0[] = {completion(1, {1, 13})};
// The only row that passes kStop, so the toys of the 0 also have their actions stopped. The range
// ends at 11 although the stroke runs to 13, so 12 and 13 have no restart row.
constexpr RestartRow kRestarts0[] = {oneStroke({1, 11}, P{514, 574}, {2, 3, 4, 5, 6, 7, 8}, kStop)};
constexpr ReleaseRow kReleases0[] = {release(1, {1, 11}, P{514, 574})};
// 1
constexpr StrokeRow kStrokes1[] = {completion(1, {1, 12})};
constexpr RestartRow kRestarts1[] = {oneStroke({1, 11}, P{456, 546}, {2, 3, 4, 5, 6, 7})};
constexpr ReleaseRow kReleases1[] = {release(1, {1, 10}, P{456, 546})};
// 2
constexpr StrokeRow kStrokes2[] = {completion(1, {1, 16})};
constexpr RestartRow kRestarts2[] = {oneStroke({1, 15}, P{439, 527}, {2, 3, 4, 5, 6, 7})};
// Ends at 10 while the restart row goes on to 15: at checkpoint 12, for example, a reset finds a
// row but a release does not.
constexpr ReleaseRow kReleases2[] = {release(1, {1, 10}, P{439, 527})};
// 3
constexpr StrokeRow kStrokes3[] = {completion(1, {1, 17})};
constexpr RestartRow kRestarts3[] = {oneStroke({1, 15}, P{442, 559}, {2, 3, 4, 5, 6, 7})};
constexpr ReleaseRow kReleases3[] = {release(1, {1, 10}, P{442, 559})};
// 4
constexpr StrokeRow kStrokes4[] = {strokeEnd({1, 10}), completion(2, {11, 19}, "----Complete 4-----")};
// Each row hides only its own stroke's toys, so restarting the second stroke leaves toys 2 to 5 as
// they are. Both strokes start from the same point.
constexpr RestartRow kRestarts4[] = {
    twoStroke(1, {1, 9}, 1, P{548, 602}, {2, 3, 4, 5}),
    twoStroke(2, {10, 18}, 11, P{548, 602}, {6, 7, 8}),
};
// The second range begins at 12, so checkpoints 10 and 11 have a restart row but no release row.
constexpr ReleaseRow kReleases4[] = {release(1, {1, 9}, P{548, 602}), release(2, {12, 18}, P{548, 602})};
// 5
constexpr StrokeRow kStrokes5[] = {strokeEnd({1, 12}), completion(2, {13, 15})};
constexpr RestartRow kRestarts5[] = {
    twoStroke(1, {1, 12}, 1, P{452, 578}, {2, 3, 4, 5}),
    twoStroke(2, {13, 15}, 13, P{452, 578}, {6, 7}),
};
// Checkpoint 13, the first of the second stroke, is left out here, though kRestarts5 holds it.
constexpr ReleaseRow kReleases5[] = {release(1, {1, 12}, P{452, 578}), release(2, {14, 15}, P{452, 578})};
// 6
constexpr StrokeRow kStrokes6[] = {completion(1, {1, 17})};
constexpr RestartRow kRestarts6[] = {oneStroke({1, 15}, P{559, 591}, {2, 3, 4, 5, 6})};
constexpr ReleaseRow kReleases6[] = {release(1, {1, 10}, P{559, 591})};
// 7
constexpr StrokeRow kStrokes7[] = {completion(1, {1, 11})};
constexpr RestartRow kRestarts7[] = {oneStroke({1, 11}, P{449, 580}, {2, 3, 4, 5, 6})};
constexpr ReleaseRow kReleases7[] = {release(1, {1, 11}, P{449, 580})};
// 8
constexpr StrokeRow kStrokes8[] = {completion(1, {1, 20})};
constexpr RestartRow kRestarts8[] = {oneStroke({1, 20}, P{509, 603}, {2, 3, 4, 5, 6, 7, 8, 9})};
constexpr ReleaseRow kReleases8[] = {release(1, {1, 20}, P{509, 603})};
// 9
constexpr StrokeRow kStrokes9[] = {completion(1, {1, 17})};
constexpr RestartRow kRestarts9[] = {oneStroke({1, 20}, P{583, 512}, {2, 3, 4, 5, 6, 7, 8})};
constexpr ReleaseRow kReleases9[] = {release(1, {1, 17}, P{583, 512})};
// 10
constexpr StrokeRow kStrokes10[] = {strokeEnd({1, 9}), completion(2, {10, 22})};
// Unlike the 4 and the 5, the two strokes start at different points, as the 1 and the 0 are
// separate shapes.
constexpr RestartRow kRestarts10[] = {
    twoStroke(1, {1, 9}, 1, P{361, 527}, {2, 3, 4, 5}),
    twoStroke(2, {10, 22}, 10, P{591, 577}, {6, 7, 8, 9, 10, 11, 12, 13}),
};
constexpr ReleaseRow kReleases10[] = {release(1, {1, 9}, P{361, 527}), release(2, {10, 22}, P{591, 577})};

// Toy shows follow a restart after 0.5 s; a two-stroke digit schedules its next show even when
// no restart row holds the checkpoint.
constexpr StrokeTable oneStrokeTable(std::span<const StrokeRow> s, std::span<const RestartRow> r,
                                     std::span<const ReleaseRow> l) {
    return {s, r, l, 0.5f, false, true};
}
constexpr StrokeTable twoStrokeTable(std::span<const StrokeRow> s, std::span<const RestartRow> r,
                                     std::span<const ReleaseRow> l) {
    // The first flag is what sets this table apart from oneStrokeTable: true lets the next show be
    // scheduled without a matching restart row.
    return {s, r, l, 0.5f, true, true};
}

// The position in the array is the digit, so the order must stay 0 to 10. The spans point at the
// constexpr arrays above, which live as long as the program.
constexpr std::array<StrokeTable, 11> kTables{{
    oneStrokeTable(kStrokes0, kRestarts0, kReleases0),
    oneStrokeTable(kStrokes1, kRestarts1, kReleases1),
    oneStrokeTable(kStrokes2, kRestarts2, kReleases2),
    oneStrokeTable(kStrokes3, kRestarts3, kReleases3),
    twoStrokeTable(kStrokes4, kRestarts4, kReleases4),
    twoStrokeTable(kStrokes5, kRestarts5, kReleases5),
    oneStrokeTable(kStrokes6, kRestarts6, kReleases6),
    oneStrokeTable(kStrokes7, kRestarts7, kReleases7),
    oneStrokeTable(kStrokes8, kRestarts8, kReleases8),
    oneStrokeTable(kStrokes9, kRestarts9, kReleases9),
    twoStrokeTable(kStrokes10, kRestarts10, kReleases10),
}};
// Stops the build when strokesFit rejects a row, so a bad range or toy number is caught before
// anything runs.
static_assert(strokesFit(kTables, kDigitRoom));

constexpr DigitExtras kNone{};
constexpr DigitExtras kExtras0{13, 14, std::nullopt, std::nullopt, "-----Reset 0-----"};
constexpr DigitExtras kExtras8{std::nullopt, 0, std::nullopt, LateFade{7, 3}, nullptr};
constexpr DigitExtras kExtras9{std::nullopt, 0, std::nullopt, LateFade{10, 9}, nullptr};
// The point is the start of the second stroke, the same one that kRestarts10 and kReleases10 write
// out.
constexpr DigitExtras kExtras10{std::nullopt, 0, P{591, 577}, std::nullopt, nullptr};
// Indexed by digit like kTables. Digits without extras share kNone, so no entry is null and
// makeDigits can dereference each one.
constexpr std::array<const DigitExtras*, 11> kExtras{
    &kExtras0, &kNone, &kNone, &kNone, &kNone, &kNone, &kNone, &kNone, &kExtras8, &kExtras9, &kExtras10,
};
// The lambda runs at compile time. Both fields are optional, so each is tested before it is read,
// and an empty one passes.
static_assert([] {
    for (const DigitExtras* e : kExtras) {
        if (e->lateFade && !room::toy(e->lateFade->toy, kDigitRoom)) return false;
        if (e->pauseAt && !room::checkpoint(*e->pauseAt, kDigitRoom)) return false;
    }
    return true;
}());

// Keeps the array access in digitTables within bounds: -1 and 11 both give 0.
constexpr int index(int digit) {
    return digit >= 0 && digit <= 10 ? digit : 0;
}

P startOf(const StrokeTable& t, int stroke) {
    // The first restart row of the stroke that has a point wins; otherwise the first row's point
    // is used. For the 0, stroke 2 has no row and so gets stroke 1's (514, 574), while for the 10
    // it gets (591, 577). The fallback calls front(), so a digit needs at least one restart row.
    for (const RestartRow& r : t.restarts)
        if (r.stroke == stroke && r.startPoint) return *r.startPoint;
    return t.restarts.front().startPoint.value_or(P{});
}

template <std::size_t... I>
std::array<DigitTables, 11> makeDigits(std::index_sequence<I...>) {
    return {{DigitTables{static_cast<int>(I),
                         digitCheckpointTable(I).count - 1,
                         {startOf(kTables[I], 1), startOf(kTables[I], 2)},
                         static_cast<int>(kTables[I].strokes.size()),
                         kTables[I],
                         digitCheckpointTable(I),
                         digitToyTable(I),
                         *kExtras[I],
                         // Ten has no character of its own; 'T' names it in test output.
                         CharacterTables{static_cast<int>(I), static_cast<char>(I < 10 ? '0' + I : 'T'),
                                         kTables[I], digitCheckpointTable(I), digitToyTable(I)}}...}};
}

}  // namespace

const DigitTables& digitTables(int digit) {
    // A local static is initialised once, even with several threads calling, and is never rebuilt,
    // so the returned references stay valid until the program ends.
    static const std::array<DigitTables, 11> digits = makeDigits(std::make_index_sequence<11>{});
    return digits[index(digit)];
}

const CharacterTables& digitCharacterTables(int digit) {
    return digitTables(digit).character;
}

}  // namespace tracing
