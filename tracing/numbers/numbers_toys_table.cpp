// Guide toys of the digits 0 to 10: where each toy sits (toy 1 is the pen toy, on stroke 1's start
// point), which marker toys belong to which stroke, and the sets the two toy shows fade in, each
// on the digits' ladder of delays. A two-stroke digit chooses its next show by the progress index.
// The 8's toys 3 and 8 stand two units apart where its path crosses itself; the 9's toy 9 stands
// on the pen toy's start point and is left out of the first show.
#include <array>

#include "tracing/numbers/numbers_tables.h"

namespace tracing {
namespace {

using P = engine::Vec2;

// Every row lists all the toys it fades in, the pen toy too when it belongs to the set; a pen
// point only moves the pen toy (penOpaque false).

// Toys first .. last, the k-th of them after the k-th delay of the ladder.
constexpr FadeList ladder(int first, int last) {
    FadeList list;
    for (int toy = first, k = 0; toy <= last; ++toy, ++k) {
        list.items[list.count] = {toy, kDigitShowDelays[k]};
        ++list.count;
    }
    return list;
}

// A one-stroke digit's next show: its first set, whatever the progress index.
constexpr ToyShowRow sameSet(int toys) {
    return {1, kAnyProgress,    true,    std::nullopt, std::nullopt,
            0, ladder(1, toys), nullptr, std::nullopt, false};
}
constexpr ToyShowRow strokeOne(Range progress, int toys) {
    return {1, progress, true, std::nullopt, std::nullopt, 0, ladder(1, toys), nullptr, std::nullopt, false};
}
// Stroke 2: the current checkpoint moves to the stroke's first one and the pen toy, when a point
// is given, to the stroke's start; the pen toy keeps its opacity.
constexpr ToyShowRow strokeTwo(Range progress, int current, std::optional<P> pen, int first, int last) {
    return {2, progress, true, current, pen, 0, ladder(first, last), nullptr, std::nullopt, false};
}

constexpr P kPoints0[] = {{514, 574}, {450, 536}, {433, 459}, {461, 384},
                          {516, 358}, {571, 398}, {581, 481}, {569, 548}};
constexpr P kPoints1[] = {{456, 546}, {507, 582}, {556, 612}, {551, 533}, {543, 456}, {534, 382}, {533, 307}};
constexpr P kPoints2[] = {{439, 527}, {507, 592}, {584, 565}, {559, 467}, {485, 403}, {425, 338}, {584, 336}};
constexpr P kPoints3[] = {{442, 559}, {505, 593}, {563, 551}, {485, 474}, {590, 399}, {519, 343}, {434, 383}};
constexpr P kPoints4[] = {{548, 602}, {470, 522}, {411, 418}, {531, 411},
                          {602, 407}, {560, 517}, {556, 411}, {554, 311}};
constexpr P kPoints5[] = {{452, 578}, {439, 504}, {547, 504}, {588, 430}, {533, 361}, {435, 374}, {575, 583}};
constexpr P kPoints6[] = {{559, 591}, {443, 563}, {427, 454}, {464, 355}, {579, 363}, {551, 467}};
constexpr P kPoints7[] = {{449, 580}, {562, 589}, {550, 514}, {507, 450}, {469, 392}, {436, 341}};
constexpr P kPoints8[] = {{509, 603}, {448, 552}, {507, 483}, {583, 437}, {557, 350},
                          {451, 350}, {431, 426}, {507, 481}, {572, 545}};
constexpr P kPoints9[] = {{583, 512}, {536, 597}, {437, 579}, {431, 497}, {511, 457},
                          {587, 442}, {543, 348}, {440, 349}, {583, 512}};
constexpr P kPoints10[] = {{361, 527}, {420, 569}, {422, 489}, {418, 411}, {412, 339}, {591, 577}, {530, 541},
                           {514, 468}, {528, 392}, {592, 357}, {647, 397}, {663, 475}, {644, 541}};

constexpr Range kMarkers0[] = {{2, 8}};
constexpr Range kMarkers1[] = {{2, 7}};
constexpr Range kMarkers4[] = {{2, 5}, {6, 8}};
constexpr Range kMarkers5[] = {{2, 6}, {7, 7}};
constexpr Range kMarkers6[] = {{2, 6}};
constexpr Range kMarkers8[] = {{2, 9}};
constexpr Range kMarkers10[] = {{2, 5}, {6, 13}};

constexpr ToyShowRow kShows0[] = {sameSet(8)};
constexpr ToyShowRow kShows7Toys[] = {sameSet(7)};
constexpr ToyShowRow kShows6Toys[] = {sameSet(6)};
constexpr ToyShowRow kShows8[] = {sameSet(9)};
constexpr ToyShowRow kShows9[] = {sameSet(8)};
constexpr ToyShowRow kShows4[] = {strokeOne({1, 9}, 5), strokeTwo({11, 18}, 11, P{548, 602}, 6, 8)};
constexpr ToyShowRow kShows5[] = {strokeOne({1, 10}, 6), strokeTwo({13, 15}, 13, P{452, 578}, 7, 7)};
constexpr ToyShowRow kShows10[] = {strokeOne({1, 9}, 5), strokeTwo({10, 22}, 10, std::nullopt, 6, 13)};

constexpr std::array<ToyTable, 11> kTables{{
    {9, kPoints0, kMarkers0, 8, kShows0, kDigitShowFade},
    {8, kPoints1, kMarkers1, 7, kShows7Toys, kDigitShowFade},
    {8, kPoints2, kMarkers1, 7, kShows7Toys, kDigitShowFade},
    {8, kPoints3, kMarkers1, 7, kShows7Toys, kDigitShowFade},
    {9, kPoints4, kMarkers4, 5, kShows4, kDigitShowFade},
    {8, kPoints5, kMarkers5, 6, kShows5, kDigitShowFade},
    {7, kPoints6, kMarkers6, 6, kShows6Toys, kDigitShowFade},
    {7, kPoints7, kMarkers6, 6, kShows6Toys, kDigitShowFade},
    {10, kPoints8, kMarkers8, 9, kShows8, kDigitShowFade},
    {10, kPoints9, kMarkers8, 8, kShows9, kDigitShowFade},
    {14, kPoints10, kMarkers10, 5, kShows10, kDigitShowFade},
}};
static_assert(mostToys(kTables) == kDigitRoom.toys);
static_assert(toysFit(kTables, kDigitRoom));

}  // namespace

const ToyTable& digitToyTable(int digit) {
    return kTables[digit >= 0 && digit <= 10 ? digit : 0];
}

}  // namespace tracing
