// Demonstration rows of A to H. The anchors marked "ours" are not telling points of the letter:
// they take the path to the extremes of its box, which no telling point reaches.
#include "tracing/upper/upper_demo_rows.h"

#include <array>

// Rows name only the fields they state; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tracing {

namespace {

// Holds the demonstration data for the first eight letters and finds the row for a letter of the
// whole alphabet. Anchors pin numbered points of a path, and a schedule lists when the arrow
// turns, hides and shows. A DemoRow ties both to the durations of the arrow and the brush and to
// limits that describe the path. In each anchor list the numbers rise from 1 to the row's count,
// and the row's bounds equal the smallest and largest anchor coordinates, so a changed anchor may
// need its row changed too. upperDemoRow serves letters 9 to 26 from two other tables.
constexpr PathAnchor kAAnchors[] = {
    {1, {495, 550}},   {14, {462, 489}},  {27, {424, 409}},  {41, {388, 319}},  {54, {338, 175}},
    {55, {330, 168}},  {57, {302, 163}},  {61, {262, 308}},  {63, {273, 420}},  {71, {394, 563}},
    {78, {465, 568}},  {86, {499, 552}},  {87, {502, 550}},  {102, {534, 515}}, {117, {574, 434}},
    {132, {627, 314}}, {147, {671, 153}}, {148, {655, 137}}, {151, {544, 110}}, {154, {449, 128}},
    {160, {416, 182}}, {165, {397, 245}}, {171, {426, 296}}, {172, {434, 302}}, {180, {491, 303}},
    {187, {596, 299}},
};
// The two marked anchors supply two of row B's bounds. Point 95 has y 545, one above point 92, and
// gives the upper y limit; point 293 has x 350, one less than point 297, and gives the lower x
// limit. Removing either would leave the bounds unmatched by the anchors.
constexpr PathAnchor kBAnchors[] = {
    {1, {387, 539}},   {19, {386, 457}},
    {37, {393, 281}},  {54, {393, 217}},
    {72, {393, 196}},  {73, {371, 524}},
    {92, {468, 544}},  {95, {488, 545}} /* ours */,
    {111, {591, 521}}, {131, {601, 436}},
    {150, {548, 387}}, {151, {545, 386}},
    {160, {501, 376}}, {169, {455, 376}},
    {177, {413, 376}}, {186, {411, 369}},
    {187, {386, 376}}, {206, {532, 389}},
    {225, {601, 348}}, {243, {625, 268}},
    {262, {565, 202}}, {263, {559, 200}},
    {271, {502, 200}}, {279, {410, 186}},
    {289, {356, 196}}, {293, {350, 201}} /* ours */,
    {297, {351, 206}},
};
// These are path point numbers, not positions in the anchor list: 64, for instance, lies between
// anchors 54 and 72. Renumbering the path means renumbering this list and the lifts as well.
constexpr int kBRepeats[] = {4, 64, 71, 72, 181};
// A lift names the last point before a jump. Here the path leaves point 72 at (393, 196) and goes
// on at point 73 at (371, 524), about 329 units away, while the row's maxStep is 26.
constexpr int kBLifts[] = {72};
// A single stroke without a lift. The marked point 150 at y 217 lies 2 units below anchor 147 and
// sets the row's lower y limit.
constexpr PathAnchor kCAnchors[] = {
    {1, {655, 452}},   {25, {623, 505}},  {50, {519, 559}},  {74, {407, 520}},
    {99, {374, 381}},  {123, {415, 262}}, {147, {507, 219}}, {150, {520, 217}} /* ours */,
    {172, {621, 265}}, {196, {652, 337}},
};
constexpr int kCRepeats[] = {10, 193, 195, 196};
constexpr PathAnchor kDAnchors[] = {
    {1, {382, 560}},
    {23, {384, 479}},
    {44, {389, 350}},
    {65, {389, 237}},
    {87, {392, 206}},
    {88, {380, 547}},
    {97, {414, 553}},
    {106, {471, 553}},
    {115, {530, 550}},
    {124, {572, 539}},
    {125, {577, 535}},
    {143, {626, 439}},
    {152, {630, 385}} /* ours */,
    {162, {624, 327}},
    {181, {600, 268}},
    {199, {554, 230}},
    {200, {550, 230}},
    {213, {493, 222}},
    {226, {440, 222}},
    {238, {386, 226}},
    {251, {374, 223}},
};
constexpr int kDRepeats[] = {76, 80, 84, 242, 245};
constexpr int kDLifts[] = {87};
// Four strokes: the upright in points 1 to 85, then the bars in 86 to 132, 133 to 181 and 182 to
// 209. Each stroke's first and last points are anchors, because a line drawn across a lift would
// not describe the path.
constexpr PathAnchor kEAnchors[] = {
    {1, {393, 563}},   {22, {400, 471}},  {43, {402, 332}},  {64, {401, 243}},  {85, {403, 202}},
    {86, {398, 549}},  {98, {465, 553}},  {109, {569, 559}}, {120, {626, 560}}, {132, {649, 559}},
    {133, {395, 389}}, {145, {446, 389}}, {157, {526, 390}}, {169, {604, 390}}, {181, {640, 392}},
    {182, {400, 226}}, {191, {483, 226}}, {200, {622, 227}}, {209, {658, 227}},
};
constexpr int kERepeats[] = {83, 175};
constexpr int kELifts[] = {85, 132, 181};
constexpr PathAnchor kFAnchors[] = {
    {1, {408, 575}},   {19, {407, 513}},  {37, {417, 398}},  {55, {422, 266}},  {73, {422, 200}},
    {74, {380, 547}},  {86, {425, 554}},  {98, {518, 564}},  {111, {599, 562}}, {123, {643, 559}},
    {124, {396, 393}}, {134, {476, 399}}, {144, {564, 403}}, {154, {614, 394}},
};
constexpr int kFRepeats[] = {73, 120};
constexpr int kFLifts[] = {73, 123};
constexpr PathAnchor kGAnchors[] = {
    {1, {632, 480}},   {19, {596, 550}},  {39, {486, 555}},  {55, {385, 475}},  {70, {364, 385}},
    {81, {389, 293}},  {100, {504, 212}}, {112, {578, 207}}, {129, {658, 265}}, {150, {663, 372}},
    {161, {659, 400}}, {162, {658, 409}}, {180, {628, 456}}, {198, {521, 475}}, {205, {475, 459}},
    {217, {450, 394}}, {225, {495, 358}}, {235, {555, 354}}, {236, {569, 356}}, {242, {603, 357}},
    {249, {645, 357}}, {255, {670, 360}},
};
// H is one unbroken path here, so its row lists no lifts. Point 127 gives the largest y, 625, and
// point 210 the largest x, 645.
constexpr PathAnchor kHAnchors[] = {
    {1, {380, 577}},   {17, {384, 515}},  {33, {385, 393}},
    {50, {386, 296}},  {66, {380, 188}},  {67, {380, 187}},
    {73, {345, 167}},  {85, {309, 262}},  {102, {304, 513}},
    {111, {331, 595}}, {119, {403, 619}}, {127, {500, 625}} /* ours */,
    {137, {613, 616}}, {138, {618, 613}}, {159, {638, 547}},
    {180, {632, 451}}, {200, {641, 330}}, {210, {645, 260}} /* ours */,
    {221, {641, 189}}, {222, {635, 182}}, {226, {587, 165}},
    {231, {539, 162}}, {236, {451, 181}}, {240, {403, 252}},
    {249, {391, 388}}, {250, {396, 392}}, {259, {450, 401}},
    {269, {576, 401}}, {278, {617, 401}},
};

// Steps are read in order, and a wait holds back those after it. The waits add up to 5.43 s,
// slightly more than the row's 5.0 s arrow duration; in the other seven schedules they add up to
// less.
constexpr ScheduleStep kASchedule[] = {
    showArrow(),  turnTo(60.22), waitFor(1.4), hideArrow(), waitFor(0.9),   showArrow(),   turnTo(359.16),
    waitFor(1.4), hideArrow(),   waitFor(0.5), showArrow(), turnTo(298.98), waitFor(1.23), hideArrow(),
};
// The first hide and show bracket the lift. The arrow goes at 1.3 s and returns at 1.6 s, and at
// an even pace point 72 of 297 would be reached at 72 / 297 * 5.6, about 1.36 s. Changing the
// arrow's duration or the point count shifts that moment, so the waits need changing with it.
constexpr ScheduleStep kBSchedule[] = {
    turnTo(28.75), waitFor(1.3),   hideArrow(),    waitFor(0.3),  showArrow(),    turnTo(300.07),
    waitFor(0.5),  turnTo(333.7),  waitFor(0.2),   turnTo(51.64), waitFor(0.2),   turnTo(77.03),
    waitFor(0.2),  turnTo(120.62), waitFor(0.3),   hideArrow(),   waitFor(0.2),   showArrow(),
    turnTo(302.5), waitFor(0.3),   turnTo(334.65), waitFor(0.5),  turnTo(356.3),  waitFor(0.3),
    turnTo(37.69), waitFor(0.2),   turnTo(73.21),  waitFor(0.2),  turnTo(120.94),
};
// The arrow stays shown throughout, as there is no lift to cover. The angles fall steadily and
// wrap at 360: 349.56 after 30.71 is a further turn of about 41 degrees in the same direction.
constexpr ScheduleStep kCSchedule[] = {
    turnTo(175.82), waitFor(0.3), turnTo(158.99), waitFor(0.2), turnTo(147.7),  waitFor(0.3),
    turnTo(76.82),  waitFor(0.3), turnTo(50.92),  waitFor(0.3), turnTo(30.71),  waitFor(0.3),
    turnTo(349.56), waitFor(0.3), turnTo(320.9),  waitFor(0.3), turnTo(294.26), waitFor(0.2),
    turnTo(267.48), waitFor(0.2), turnTo(239.14),
};
constexpr ScheduleStep kDSchedule[] = {
    turnTo(30.06),  waitFor(1),    hideArrow(),    waitFor(0.2),  showArrow(),  turnTo(297.05), waitFor(0.2),
    turnTo(322.88), waitFor(0.2),  turnTo(346.86), waitFor(0.2),  turnTo(0.75), waitFor(0.2),   turnTo(18.47),
    waitFor(0.2),   turnTo(42.66), waitFor(0.2),   turnTo(72.34), waitFor(0.2), turnTo(119.33),
};
// No turn follows 300.71, so that angle stands for the rest of the path.
constexpr ScheduleStep kESchedule[] = {
    turnTo(27.96),  waitFor(1.45), hideArrow(), waitFor(0.4), showArrow(),
    turnTo(300.71), waitFor(0.2),  hideArrow(), waitFor(0.2), showArrow(),
};
// Differs from E's schedule only in the first wait, 1.5 s instead of 1.45 s.
constexpr ScheduleStep kFSchedule[] = {
    turnTo(27.96),  waitFor(1.5), hideArrow(), waitFor(0.4), showArrow(),
    turnTo(300.71), waitFor(0.2), hideArrow(), waitFor(0.2), showArrow(),
};
constexpr ScheduleStep kGSchedule[] = {
    turnTo(170.88), waitFor(0.5), turnTo(146),    waitFor(0.2), turnTo(116.77), waitFor(0.3),
    turnTo(79.37),  waitFor(0.3), turnTo(48.92),  waitFor(0.2), turnTo(25),     waitFor(0.2),
    turnTo(2.15),   waitFor(0.4), turnTo(324.03), waitFor(0.2), turnTo(285.96), waitFor(0.2),
    turnTo(206.61), waitFor(0.8), hideArrow(),    waitFor(1.5), showArrow(),    turnTo(298.98),
};
constexpr ScheduleStep kHSchedule[] = {
    turnTo(25.7), waitFor(1.5), hideArrow(),  waitFor(1.8), showArrow(),
    waitFor(2),   hideArrow(),  waitFor(0.5), showArrow(),  turnTo(302.49),
};

// Every point stays within 2 units of the line between its anchors, as the later rows state.
constexpr float kTolerance = 2;

// maxStep has to allow for uneven spacing of the points: the two steps from point 61 to 63 cover
// about 112.5 units, 56 each on average, against a limit of 68.2. The bounds read lowest x,
// highest x, lowest y, highest y, met here by points 61, 147, 151 and 78. A is the one row in this
// table that sets a brush scale and the one whose brush and arrow take equally long.
const DemoRow kRowA{
    .path = {.count = 187,
             .anchors = kAAnchors,
             .tolerance = kTolerance,
             .maxStep = 68.2f,
             .bounds = PathBounds{262, 671, 110, 568}},
    .arrowDuration = 5.0f,
    .brushDuration = 5.0f,
    .schedule = kASchedule,
    .brushScale = BrushScale{2.88, 2.85},
};
// The brush takes 0.2 s longer than the arrow over the same path, so it trails behind; in the rows
// after this one the difference is 0.2 or 0.3 s.
const DemoRow kRowB{
    .path = {.count = 297,
             .anchors = kBAnchors,
             .repeats = kBRepeats,
             .penLifts = kBLifts,
             .tolerance = kTolerance,
             .maxStep = 26.0f,
             .bounds = PathBounds{350, 625, 186, 545}},
    .arrowDuration = 5.6f,
    .brushDuration = 5.8f,
    .schedule = kBSchedule,
};
const DemoRow kRowC{
    .path = {.count = 196,
             .anchors = kCAnchors,
             .repeats = kCRepeats,
             .tolerance = kTolerance,
             .maxStep = 8.2f,
             .bounds = PathBounds{374, 655, 217, 559}},
    .arrowDuration = 3.2f,
    .brushDuration = 3.5f,
    .schedule = kCSchedule,
};
const DemoRow kRowD{
    .path = {.count = 251,
             .anchors = kDAnchors,
             .repeats = kDRepeats,
             .penLifts = kDLifts,
             .tolerance = kTolerance,
             .maxStep = 11.0f,
             .bounds = PathBounds{374, 630, 206, 560}},
    .arrowDuration = 3.6f,
    .brushDuration = 3.8f,
    .schedule = kDSchedule,
};
const DemoRow kRowE{
    .path = {.count = 209,
             .anchors = kEAnchors,
             .repeats = kERepeats,
             .penLifts = kELifts,
             .tolerance = kTolerance,
             .maxStep = 19.0f,
             .bounds = PathBounds{393, 658, 202, 563}},
    .arrowDuration = 4.7f,
    .brushDuration = 4.9f,
    .schedule = kESchedule,
};
const DemoRow kRowF{
    .path = {.count = 154,
             .anchors = kFAnchors,
             .repeats = kFRepeats,
             .penLifts = kFLifts,
             .tolerance = kTolerance,
             .maxStep = 12.0f,
             .bounds = PathBounds{380, 643, 200, 575}},
    .arrowDuration = 3.3f,
    .brushDuration = 3.5f,
    .schedule = kFSchedule,
};
const DemoRow kRowG{
    .path = {.count = 255,
             .anchors = kGAnchors,
             .tolerance = kTolerance,
             .maxStep = 16.2f,
             .bounds = PathBounds{364, 670, 207, 555}},
    .arrowDuration = 5.2f,
    .brushDuration = 5.5f,
    .schedule = kGSchedule,
};
const DemoRow kRowH{
    .path = {.count = 278,
             .anchors = kHAnchors,
             .tolerance = kTolerance,
             .maxStep = 53.0f,
             .bounds = PathBounds{304, 645, 162, 625}},
    .arrowDuration = 6.6f,
    .brushDuration = 6.9f,
    .schedule = kHSchedule,
};

// The order is the lookup: letter n is read from slot n - 1, so the rows must stay in alphabetical
// order.
const std::array<const DemoRow*, 8> kRows = {
    &kRowA, &kRowB, &kRowC, &kRowD, &kRowE, &kRowF, &kRowG, &kRowH,
};

}  // namespace

// Letters count from 1. Letter 8 reads slot 7 of the table above, 9 to 14 read slots 0 to 5 of the
// second table, and 15 to 26 read slots 0 to 11 of the third, so those tables need at least 6 and
// 12 entries. Any other number gives a null pointer, which the caller has to check for.
const DemoRow* upperDemoRow(int letter) {
    if (letter < 1 || letter > 26) return nullptr;
    if (letter <= 8) return kRows[letter - 1];
    if (letter <= 14) return kUpperRowsIToN[letter - 9];
    return kUpperRowsOToZ[letter - 15];
}

}  // namespace tracing
