// Upper-case guide toys of A to Z: where each toy sits, which marker toys belong to which stroke,
// how many toys the first show fades in, and the next show's row per stroke (progress span, current
// checkpoint, pen point, marker delays). Toy 5 of H and K and toy 11 of Q belong to no stroke.
#include <array>

#include "tracing/upper/upper_tables.h"

namespace tracing {
namespace {

using P = engine::Vec2;
// Used for stroke 1 of each letter that has a show entry there, and for all strokes of F, H, L and
// R.
constexpr std::nullopt_t kKeep = std::nullopt;  // the show leaves the current checkpoint alone

// A stroke that next_animal_show leaves to first_animal_show.
constexpr ToyShowRow noEntry(int stroke, Range progress) {
    // The false flag makes `next_animal_show` return before it applies the row, though it has by
    // then shown the setting panel and scaled the pen toy. The row must stay in the table: it
    // answers for its progress span, and it is what the fallback to the first row finds once the
    // progress lies past the last checkpoint.
    return {stroke, progress, false, std::nullopt, std::nullopt, 0, {}, nullptr};
}
// The pen toy jumps to `pen` at full opacity.
constexpr ToyShowRow penAt(int stroke, Range progress, std::optional<int> current, P pen, FadeList markers) {
    // A point is set and the pen's delay is 0. `markers` pairs a toy number with its delay in
    // seconds, counted from the start of the show.
    return {stroke, progress, true, current, pen, 0, markers, nullptr};
}
// The pen toy stays where it is and fades in after `delay`, like a marker.
constexpr ToyShowRow penFades(int stroke, Range progress, std::optional<int> current, float delay,
                              FadeList markers) {
    // The reverse of `penAt`: no point, but a delay for the pen toy. Each use below gives the pen
    // 0.1 s and the first marker 0.5 s, so the pen appears before the markers.
    return {stroke, progress, true, current, std::nullopt, delay, markers, nullptr};
}
// Takes the row by value, changes that copy and returns it, so it can wrap any of the builders
// above without each needing a log parameter. Still usable at compile time; A's second stroke is
// its one user.
constexpr ToyShowRow logged(ToyShowRow row, const char* log) {
    row.log = log;
    return row;
}

// A
constexpr P kPointsA[] = {{505, 534}, {463, 459}, {430, 377}, {394, 278}, {364, 193}, {556, 459},
                          {596, 377}, {630, 300}, {659, 193}, {509, 293}, {609, 293}};
// Toys are numbered from 1, so toy 6 sits at the sixth point, {556, 459}. Both ends of a range
// count: {2, 5} is four markers. Toy 1 is in no range because it marks the pen's start. The first
// range ends at 5, which is also how many toys A's first show fades in.
constexpr Range kMarkersA[] = {{2, 5}, {6, 9}, {10, 11}};
// With a progress of 12 the second row matches: checkpoint 10 becomes current, the pen toy jumps
// to {505, 534} and toys 6 to 9 fade in from 0.1, 0.5, 0.9 and 1.3 s. At 0.2 s a fade, each is
// done before the next starts, the last at 1.5 s. Spans start at 0, so progress before the first
// checkpoint also finds a row.
constexpr ToyShowRow kShowsA[] = {
    noEntry(1, {0, 9}),
    logged(penAt(2, {10, 17}, 10, P{505, 534}, {{6, 0.1f}, {7, 0.5f}, {8, 0.9f}, {9, 1.3f}}), "123"),
    penAt(3, {18, 22}, 18, P{423, 298}, {{10, 0.1f}, {11, 0.5f}}),
};

// B
constexpr P kPointsB[] = {{387, 525}, {390, 416}, {389, 305}, {387, 202}, {501, 536}, {609, 473},
                          {562, 383}, {475, 378}, {627, 281}, {573, 209}, {487, 207}};
constexpr Range kMarkersB[] = {{2, 4}, {5, 8}, {9, 11}};
// The second row ends at 18, the value that B's stroke row tests, so 19 already shows stroke 3.
// That row makes 21 current, as the restart of stroke 3 does.
constexpr ToyShowRow kShowsB[] = {
    noEntry(1, {0, 8}),
    penAt(2, {9, 18}, 9, P{400, 534}, {{5, 0.1f}, {6, 0.5f}, {7, 0.9f}, {8, 1.3f}}),
    penAt(3, {19, 29}, 21, P{500, 370}, {{9, 0.1f}, {10, 0.5f}, {11, 0.9f}}),
};

// C
constexpr P kPointsC[] = {{654, 482}, {555, 553}, {446, 530}, {387, 430},
                          {397, 299}, {477, 226}, {581, 228}, {661, 306}};
constexpr Range kMarkersC[] = {{2, 8}};
// C has one stroke, so this row serves each progress from 0 to 18, and past that too through the
// fallback to the first row. The seven markers follow the pen until 2.8 s and the last is fully
// visible at 3.0 s.
constexpr ToyShowRow kShowsC[] = {
    penFades(1, {0, 18}, kKeep, 0.1f,
             {{2, 0.5f}, {3, 0.9f}, {4, 1.3f}, {5, 1.7f}, {6, 2.0f}, {7, 2.4f}, {8, 2.8f}}),
};

// D
constexpr P kPointsD[] = {{387, 532}, {384, 429}, {387, 321}, {387, 221}, {508, 541},
                          {621, 473}, {640, 351}, {589, 244}, {499, 220}};
constexpr Range kMarkersD[] = {{2, 4}, {5, 9}};
// The first stroke has a real entry here, so D's restart can ask for the next show where A and B
// need the first one.
constexpr ToyShowRow kShowsD[] = {
    penAt(1, {0, 8}, kKeep, P{387, 532}, {{2, 0.1f}, {3, 0.5f}, {4, 0.9f}}),
    penAt(2, {9, 22}, 9, P{387, 532}, {{5, 0.1f}, {6, 0.5f}, {7, 0.9f}, {8, 1.3f}, {9, 1.7f}}),
};

// E
constexpr P kPointsE[] = {{402, 537}, {402, 440}, {402, 344}, {399, 234}, {501, 547},
                          {602, 545}, {491, 391}, {600, 395}, {504, 224}, {621, 219}};
// Four strokes share ten toys: the three horizontal ones have two markers each, and the pen toy
// stands at their start.
constexpr Range kMarkersE[] = {{2, 4}, {5, 6}, {7, 8}, {9, 10}};
constexpr ToyShowRow kShowsE[] = {
    penAt(1, {0, 8}, kKeep, P{402, 537}, {{2, 0.1f}, {3, 0.5f}, {4, 0.9f}}),
    penAt(2, {9, 13}, 9, P{402, 537}, {{5, 0.1f}, {6, 0.5f}}),
    penAt(3, {14, 18}, 14, P{415, 391}, {{7, 0.1f}, {8, 0.5f}}),
    penAt(4, {19, 22}, 19, P{415, 224}, {{9, 0.1f}, {10, 0.5f}}),
};

// F
constexpr P kPointsF[] = {{423, 541}, {421, 447}, {426, 347}, {421, 238},
                          {505, 558}, {605, 557}, {508, 394}, {588, 396}};
constexpr Range kMarkersF[] = {{2, 4}, {5, 6}, {7, 8}};
// From F on a marker fades for 0.5 s, longer than the step between markers. Toy 2 runs from 0.2 to
// 0.7 s while toy 3 starts at 0.5 s, so neighbouring fades overlap.
constexpr ToyShowRow kShowsF[] = {
    penAt(1, {0, 8}, kKeep, P{423, 541}, {{2, 0.2f}, {3, 0.5f}, {4, 0.9f}}),
    penAt(2, {9, 13}, kKeep, P{423, 541}, {{5, 0.2f}, {6, 0.5f}}),
    penAt(3, {14, 17}, kKeep, P{423, 394}, {{7, 0.2f}, {8, 0.5f}}),
};

// G
constexpr P kPointsG[] = {{646, 506}, {531, 558}, {418, 517}, {366, 402}, {419, 267},
                          {536, 218}, {646, 250}, {673, 352}, {652, 373}};
// {9, 9} is a range of one toy, since both ends count.
constexpr Range kMarkersG[] = {{2, 8}, {9, 9}};
constexpr ToyShowRow kShowsG[] = {
    penFades(1, {0, 19}, kKeep, 0.1f,
             {{2, 0.5f}, {3, 0.9f}, {4, 1.3f}, {5, 1.7f}, {6, 2.0f}, {7, 2.4f}, {8, 2.7f}}),
    penAt(2, {20, 22}, 20, P{541, 366}, {{9, 0.1f}}),
};

// H
constexpr P kPointsH[] = {{385, 542}, {385, 438}, {387, 341}, {383, 235}, {636, 546},
                          {640, 431}, {637, 335}, {634, 228}, {500, 390}, {610, 391}};
// Toy 5 is left out between the first two ranges. Its point {636, 546} is exactly where the pen
// toy starts stroke 2, so the pen stands there instead of a marker.
constexpr Range kMarkersH[] = {{2, 4}, {6, 8}, {9, 10}};
// The pen toy fades in for stroke 1 but jumps for strokes 2 and 3, where it has to move to a new
// start point.
constexpr ToyShowRow kShowsH[] = {
    penFades(1, {0, 9}, kKeep, 0.1f, {{2, 0.5f}, {3, 0.9f}, {4, 1.3f}}),
    penAt(2, {10, 18}, kKeep, P{636, 546}, {{6, 0.15f}, {7, 0.5f}, {8, 0.9f}}),
    penAt(3, {19, 23}, kKeep, P{401, 394}, {{9, 0.17f}, {10, 0.5f}}),
};

// I
constexpr P kPointsI[] = {{516, 561}, {513, 478}, {515, 394}, {514, 300}, {511, 212}};
constexpr Range kMarkersI[] = {{2, 5}};
// The row has no point, so the pen toy must already be at the start; I's restart row places it at
// {516, 561} before this show runs.
constexpr ToyShowRow kShowsI[] = {
    penFades(1, {0, 9}, kKeep, 0.1f, {{2, 0.5f}, {3, 0.9f}, {4, 1.3f}, {5, 1.7f}}),
};

// J
constexpr P kPointsJ[] = {{602, 549}, {601, 470}, {602, 389}, {599, 310}, {568, 233}, {475, 222}, {419, 297}};
constexpr Range kMarkersJ[] = {{2, 7}};
constexpr ToyShowRow kShowsJ[] = {
    penFades(1, {0, 13}, kKeep, 0.1f, {{2, 0.5f}, {3, 0.9f}, {4, 1.3f}, {5, 1.7f}, {6, 2.0f}, {7, 2.4f}}),
};

// K
constexpr P kPointsK[] = {{391, 538}, {390, 440}, {387, 339}, {386, 236}, {606, 537},
                          {541, 475}, {469, 399}, {577, 317}, {635, 229}};
// As in H, toy 5 is in no range: its point {606, 537} is the pen's start for stroke 2.
constexpr Range kMarkersK[] = {{2, 4}, {6, 7}, {8, 9}};
// Stroke 2 makes checkpoint 10 current although its span begins at 9, in step with K's restart
// row.
constexpr ToyShowRow kShowsK[] = {
    penFades(1, {0, 8}, kKeep, 0.1f, {{2, 0.5f}, {3, 0.9f}, {4, 1.3f}}),
    penAt(2, {9, 14}, 10, P{606, 537}, {{6, 0.2f}, {7, 0.5f}}),
    penAt(3, {15, 20}, 15, P{484, 432}, {{8, 0.2f}, {9, 0.5f}}),
};

// L
constexpr P kPointsL[] = {{416, 533}, {415, 431}, {416, 314}, {422, 220}, {520, 216}, {620, 214}};
constexpr Range kMarkersL[] = {{2, 4}, {5, 6}};
// Neither row touches the current checkpoint, so for stroke 2 the 11 set by the restart row
// remains.
constexpr ToyShowRow kShowsL[] = {
    penFades(1, {0, 9}, kKeep, 0.1f, {{2, 0.5f}, {3, 0.9f}, {4, 1.3f}}),
    penAt(2, {10, 14}, kKeep, P{450, 219}, {{5, 0.1f}, {6, 0.5f}}),
};

// M
constexpr P kPointsM[] = {{362, 539}, {360, 434}, {360, 316}, {367, 223}, {430, 469}, {467, 356}, {505, 241},
                          {559, 348}, {594, 455}, {617, 543}, {671, 460}, {673, 346}, {673, 231}};
constexpr Range kMarkersM[] = {{2, 4}, {5, 7}, {8, 10}, {11, 13}};
// Stroke 2 puts the pen toy at {412, 549}, two units right of and one above the restart's {410,
// 548}; the show comes later, so its point remains.
constexpr ToyShowRow kShowsM[] = {
    penAt(1, {0, 8}, kKeep, P{362, 539}, {{2, 0.2f}, {3, 0.5f}, {4, 0.9f}}),
    penAt(2, {9, 16}, 9, P{412, 549}, {{5, 0.2f}, {6, 0.5f}, {7, 0.9f}}),
    penAt(3, {17, 24}, 17, P{538, 252}, {{8, 0.2f}, {9, 0.5f}, {10, 0.9f}}),
    penAt(4, {25, 33}, 25, P{675, 553}, {{11, 0.2f}, {12, 0.5f}, {13, 0.9f}}),
};

// N
constexpr P kPointsN[] = {{384, 543}, {385, 459}, {386, 370}, {384, 286}, {386, 213}, {459, 469}, {507, 394},
                          {560, 311}, {625, 226}, {638, 324}, {637, 408}, {637, 482}, {637, 559}};
constexpr Range kMarkersN[] = {{2, 5}, {6, 9}, {10, 13}};
// The points of strokes 2 and 3 are those of N's restart rows, so the pen toy does not shift when
// the show follows a restart.
constexpr ToyShowRow kShowsN[] = {
    penAt(1, {0, 8}, kKeep, P{384, 543}, {{2, 0.1f}, {3, 0.5f}, {4, 0.9f}, {5, 1.3f}}),
    penAt(2, {9, 17}, 9, P{422, 539}, {{6, 0.1f}, {7, 0.5f}, {8, 0.9f}, {9, 1.3f}}),
    penAt(3, {18, 25}, 18, P{648, 224}, {{10, 0.1f}, {11, 0.5f}, {12, 0.9f}, {13, 1.3f}}),
};

// O
constexpr P kPointsO[] = {{509, 507}, {432, 467}, {397, 367}, {457, 282}, {552, 280}, {618, 349}, {592, 456}};
constexpr Range kMarkersO[] = {{2, 7}};
constexpr ToyShowRow kShowsO[] = {
    penAt(1, {0, 15}, kKeep, P{509, 507}, {{2, 0.1f}, {3, 0.5f}, {4, 0.9f}, {5, 1.3f}, {6, 1.7f}, {7, 2.0f}}),
};

// P
constexpr P kPointsP[] = {{405, 534}, {403, 429}, {403, 324}, {403, 225},
                          {513, 550}, {610, 503}, {585, 396}, {478, 374}};
constexpr Range kMarkersP[] = {{2, 4}, {5, 8}};
// Both strokes start from {405, 534}, so the pen toy returns to the top of the stem for the bowl.
constexpr ToyShowRow kShowsP[] = {
    penAt(1, {0, 8}, kKeep, P{405, 534}, {{2, 0.1f}, {3, 0.5f}, {4, 0.9f}}),
    penAt(2, {9, 18}, 9, P{405, 534}, {{5, 0.1f}, {6, 0.5f}, {7, 0.9f}, {8, 1.3f}}),
};

// Q
constexpr P kPointsQ[] = {{492, 568}, {396, 524}, {351, 438}, {361, 330}, {420, 241}, {535, 233}, {615, 290},
                          {651, 386}, {638, 479}, {591, 542}, {524, 305}, {595, 250}, {672, 200}};
// Toy 11 lies between the two ranges and belongs to neither. Giving it to the second range would
// also need a delay for it in the second show row.
constexpr Range kMarkersQ[] = {{2, 10}, {12, 13}};
// The longest show of the alphabet: toy 10 starts at 3.0 s and is fully visible at 3.5 s. A
// restart within that time meets fades that have not begun yet.
constexpr ToyShowRow kShowsQ[] = {
    penAt(1, {0, 23}, kKeep, P{492, 568},
          {{2, 0.1f},
           {3, 0.5f},
           {4, 0.9f},
           {5, 1.3f},
           {6, 1.7f},
           {7, 2.0f},
           {8, 2.35f},
           {9, 2.75f},
           {10, 3.0f}}),
    penAt(2, {24, 28}, 24, P{496, 315}, {{12, 0.15f}, {13, 0.5f}}),
};

// R
constexpr P kPointsR[] = {{394, 535}, {390, 434}, {389, 317}, {398, 218}, {502, 552},
                          {615, 514}, {590, 401}, {487, 385}, {583, 313}, {633, 230}};
constexpr Range kMarkersR[] = {{2, 4}, {5, 8}, {9, 10}};
// No row sets a checkpoint because R's stroke rows have already done so: ending stroke 1 makes 9
// current and ending stroke 2 makes 21 current, the first values of the spans below.
constexpr ToyShowRow kShowsR[] = {
    penAt(1, {0, 8}, kKeep, P{394, 535}, {{2, 0.1f}, {3, 0.5f}, {4, 0.9f}}),
    penAt(2, {9, 20}, kKeep, P{420, 545}, {{5, 0.15f}, {6, 0.5f}, {7, 0.9f}, {8, 1.3f}}),
    penAt(3, {21, 25}, kKeep, P{547, 378}, {{9, 0.15f}, {10, 0.5f}}),
};

// S
constexpr P kPointsS[] = {{612, 502}, {513, 559}, {405, 499}, {464, 413}, {572, 379},
                          {624, 291}, {566, 223}, {453, 226}, {397, 293}};
constexpr Range kMarkersS[] = {{2, 9}};
constexpr ToyShowRow kShowsS[] = {
    penAt(1, {0, 19}, kKeep, P{612, 502},
          {{2, 0.2f}, {3, 0.5f}, {4, 0.9f}, {5, 1.3f}, {6, 1.7f}, {7, 2.0f}, {8, 2.4f}, {9, 2.8f}}),
};

// T
constexpr P kPointsT[] = {{507, 545}, {514, 439}, {512, 336}, {513, 224}, {507, 544}, {622, 550}};
constexpr Range kMarkersT[] = {{2, 4}, {5, 6}};
// Stroke 2 begins at {382, 547}, left of the stem. Its first marker, toy 5, sits at {507, 544}
// where the bar crosses the stem, and toy 6 near the right end.
constexpr ToyShowRow kShowsT[] = {
    penAt(1, {0, 8}, kKeep, P{507, 545}, {{2, 0.1f}, {3, 0.5f}, {4, 0.9f}}),
    penAt(2, {9, 14}, 9, P{382, 547}, {{5, 0.1f}, {6, 0.5f}}),
};

// U
constexpr P kPointsU[] = {{386, 533}, {386, 439}, {388, 346}, {418, 246}, {518, 217},
                          {609, 250}, {640, 348}, {639, 445}, {640, 543}};
constexpr Range kMarkersU[] = {{2, 9}};
constexpr ToyShowRow kShowsU[] = {
    penAt(1, {0, 19}, kKeep, P{386, 533},
          {{2, 0.1f}, {3, 0.5f}, {4, 0.9f}, {5, 1.3f}, {6, 1.7f}, {7, 2.0f}, {8, 2.4f}, {9, 2.8f}}),
};

// V
constexpr P kPointsV[] = {{382, 570}, {414, 472}, {443, 388}, {474, 302}, {514, 220},
                          {571, 312}, {601, 405}, {628, 477}, {653, 555}};
constexpr Range kMarkersV[] = {{2, 5}, {6, 9}};
constexpr ToyShowRow kShowsV[] = {
    penAt(1, {0, 9}, kKeep, P{382, 570}, {{2, 0.1f}, {3, 0.5f}, {4, 0.9f}, {5, 1.3f}}),
    penAt(2, {10, 18}, 10, P{514, 224}, {{6, 0.1f}, {7, 0.5f}, {8, 0.9f}, {9, 1.3f}}),
};

// W
constexpr P kPointsW[] = {{310, 553}, {329, 472}, {348, 386}, {373, 299}, {400, 217}, {440, 322},
                          {461, 402}, {488, 495}, {515, 563}, {557, 485}, {581, 395}, {603, 312},
                          {625, 219}, {673, 318}, {687, 395}, {711, 477}, {726, 557}};
constexpr Range kMarkersW[] = {{2, 5}, {6, 9}, {10, 13}, {14, 17}};
// W is drawn as one zigzag, so each later stroke starts on the last marker of the one before:
// {400, 217} is toy 5, {515, 563} is toy 9 and {625, 219} is toy 13. Moving one of those toys
// means moving the pen point with it.
constexpr ToyShowRow kShowsW[] = {
    penAt(1, {0, 9}, kKeep, P{310, 553}, {{2, 0.1f}, {3, 0.5f}, {4, 0.9f}, {5, 1.3f}}),
    penAt(2, {10, 17}, 10, P{400, 217}, {{6, 0.1f}, {7, 0.5f}, {8, 0.9f}, {9, 1.3f}}),
    penAt(3, {18, 26}, 18, P{515, 563}, {{10, 0.1f}, {11, 0.5f}, {12, 0.9f}, {13, 1.3f}}),
    penAt(4, {27, 34}, 27, P{625, 219}, {{14, 0.1f}, {15, 0.5f}, {16, 0.9f}, {17, 1.3f}}),
};

// X
constexpr P kPointsX[] = {{412, 544}, {445, 488}, {486, 422}, {528, 366}, {576, 302}, {617, 232},
                          {594, 502}, {552, 436}, {505, 375}, {460, 320}, {425, 263}, {392, 209}};
constexpr Range kMarkersX[] = {{2, 6}, {7, 12}};
// The strokes cross, so stroke 2 starts far from the end of stroke 1 and the pen toy has to jump
// from one top corner to the other.
constexpr ToyShowRow kShowsX[] = {
    penAt(1, {0, 10}, kKeep, P{412, 544}, {{2, 0.1f}, {3, 0.5f}, {4, 0.9f}, {5, 1.3f}, {6, 1.7f}}),
    penAt(2, {11, 20}, 11, P{628, 546},
          {{7, 0.1f}, {8, 0.5f}, {9, 0.9f}, {10, 1.3f}, {11, 1.7f}, {12, 2.0f}}),
};

// Y
constexpr P kPointsY[] = {{397, 547}, {426, 501}, {454, 454}, {487, 403}, {529, 371}, {614, 510},
                          {583, 462}, {554, 418}, {521, 318}, {522, 258}, {519, 205}};
constexpr Range kMarkersY[] = {{2, 4}, {5, 8}, {9, 11}};
// The delays set the order, not the toy numbers: in stroke 2 toys 6, 7 and 8 start at 0.5, 0.9 and
// 1.3 s, and toy 5 comes last at 1.8 s.
constexpr ToyShowRow kShowsY[] = {
    penAt(1, {0, 5}, kKeep, P{397, 547}, {{2, 0.1f}, {3, 0.5f}, {4, 0.9f}}),
    penAt(2, {6, 10}, 6, P{638, 559}, {{6, 0.5f}, {7, 0.9f}, {8, 1.3f}, {5, 1.8f}}),
    penAt(3, {11, 14}, 11, P{520, 373}, {{9, 0.1f}, {10, 0.5f}, {11, 0.9f}}),
};

// Z
constexpr P kPointsZ[] = {{413, 555}, {509, 555}, {607, 555}, {566, 462}, {502, 383},
                          {435, 307}, {383, 235}, {473, 231}, {565, 226}, {653, 230}};
constexpr Range kMarkersZ[] = {{2, 3}, {4, 7}, {8, 10}};
// Toy 10 waits until 1.3 s, a longer pause than the 0.4 s between toys 8 and 9.
constexpr ToyShowRow kShowsZ[] = {
    penAt(1, {0, 5}, kKeep, P{413, 555}, {{2, 0.1f}, {3, 0.5f}}),
    penAt(2, {6, 13}, 6, P{620, 555}, {{4, 0.19f}, {5, 0.5f}, {6, 0.9f}, {7, 1.3f}}),
    penAt(3, {14, 19}, 14, P{367, 235}, {{8, 0.1f}, {9, 0.5f}, {10, 1.3f}}),
};

// Marker fades of the next show: 0.2 s for A to E, 0.5 s for F to Z.
constexpr std::array<ToyTable, 26> kTables{{
    {12, kPointsA, kMarkersA, 5, kShowsA, 0.2f},  {12, kPointsB, kMarkersB, 4, kShowsB, 0.2f},
    {9, kPointsC, kMarkersC, 8, kShowsC, 0.2f},   {10, kPointsD, kMarkersD, 4, kShowsD, 0.2f},
    {11, kPointsE, kMarkersE, 4, kShowsE, 0.2f},  {9, kPointsF, kMarkersF, 4, kShowsF, 0.5f},
    {10, kPointsG, kMarkersG, 8, kShowsG, 0.5f},  {11, kPointsH, kMarkersH, 4, kShowsH, 0.5f},
    {6, kPointsI, kMarkersI, 5, kShowsI, 0.5f},   {8, kPointsJ, kMarkersJ, 7, kShowsJ, 0.5f},
    {10, kPointsK, kMarkersK, 4, kShowsK, 0.5f},  {7, kPointsL, kMarkersL, 4, kShowsL, 0.5f},
    {14, kPointsM, kMarkersM, 4, kShowsM, 0.5f},  {14, kPointsN, kMarkersN, 5, kShowsN, 0.5f},
    {8, kPointsO, kMarkersO, 7, kShowsO, 0.5f},   {9, kPointsP, kMarkersP, 4, kShowsP, 0.5f},
    {14, kPointsQ, kMarkersQ, 10, kShowsQ, 0.5f}, {11, kPointsR, kMarkersR, 4, kShowsR, 0.5f},
    {10, kPointsS, kMarkersS, 9, kShowsS, 0.5f},  {7, kPointsT, kMarkersT, 4, kShowsT, 0.5f},
    {10, kPointsU, kMarkersU, 9, kShowsU, 0.5f},  {10, kPointsV, kMarkersV, 5, kShowsV, 0.5f},
    {18, kPointsW, kMarkersW, 5, kShowsW, 0.5f},  {13, kPointsX, kMarkersX, 6, kShowsX, 0.5f},
    {12, kPointsY, kMarkersY, 4, kShowsY, 0.5f},  {11, kPointsZ, kMarkersZ, 3, kShowsZ, 0.5f},
}};
// Equality, not a limit: W's count of 18 has to match the room exactly. A letter with 19 toys
// stops the build until `kUpperRoom` grows, and so does room for more toys than the fullest letter
// has. A count is one more than the letter's number of points, as in W with 17.
static_assert(mostToys(kTables) == kUpperRoom.toys);
static_assert(toysFit(kTables, kUpperRoom));

}  // namespace

// Uses the same shift and fallback as the stroke lookup, so a stray number gets A's toys together
// with A's strokes. Both toy shows call it directly with the scene's character number and rely on
// that fallback.
const ToyTable& upperToyTable(int letter) {
    return kTables[letter >= 1 && letter <= 26 ? letter - 1 : 0];
}

}  // namespace tracing
