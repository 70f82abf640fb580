// Demonstration rows of a to m. The anchors are the letters' telling points: every tenth point
// and each stroke's first and last; the builder fills the points between them.
#include "tracing/lower/lower_demo_rows.h"

// Rows name only the fields they state; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tracing {

namespace {

// Constant data for the demonstrations of letters 1 to 13: where the arrow and brush travel, where
// a new stroke starts, and how the arrow turns on the way. playLowerDemo fetches a row through
// lowerDemoRow, has demoPoints build its point array with the POSX and POSY scales, and starts
// both path moves on that array. The schedule runs beside the arrow's path move and counts in
// seconds, not in points, so a new count, lift or arrowDuration means timing the turns again. In
// each row the last anchor's index equals the path's count. The rows stand in letter order, a
// first.
constexpr PathAnchor kAAnchors[] = {
    {1, {395, 423}},   {11, {427, 467}},  {21, {466, 497}},  {31, {507, 501}},  {41, {537, 501}},
    {51, {584, 487}},  {61, {601, 451}},  {71, {603, 401}},  {81, {605, 318}},  {91, {635, 245}},
    {101, {650, 220}}, {102, {651, 220}}, {103, {571, 392}}, {111, {539, 385}}, {121, {488, 368}},
    {131, {442, 353}}, {141, {402, 315}}, {151, {412, 270}}, {161, {436, 248}}, {171, {472, 236}},
    {181, {553, 258}}, {191, {582, 296}}, {192, {582, 298}},
};
// Point 102 ends the first stroke and 103 begins the second. Both are anchors, so the builder has
// nothing to fill between them, and the move from (651, 220) to (571, 392), about 190 units, stays
// a jump. The row's maxStep of 24 bounds the steps within a stroke, not this one. Points added
// before the jump shift this number together with the anchors.
constexpr int kALifts[] = {102};
// The angles are targets, not amounts to add, and the steps run one after another. From startAngle
// -110 the arrow reaches 60 at 2.0 s, 120 at 2.1 s and -60 at 3.7 s, then holds -60 for the last
// 0.3 s of its 4 s move.
constexpr ScheduleStep kASchedule[] = {turnTo(60, 2), turnTo(120, 0.1f), turnTo(-60, 1.6f)};

constexpr PathAnchor kBAnchors[] = {
    {1, {398, 579}},   {11, {394, 524}},  {21, {401, 462}},  {31, {398, 380}},  {41, {398, 309}},
    {51, {392, 250}},  {61, {399, 178}},  {71, {400, 158}},  {73, {400, 156}},  {74, {434, 387}},
    {81, {471, 417}},  {91, {552, 432}},  {101, {598, 399}}, {111, {621, 323}}, {121, {614, 258}},
    {131, {586, 210}}, {141, {551, 190}}, {151, {501, 190}}, {161, {462, 208}}, {171, {433, 233}},
    {175, {425, 240}},
};
constexpr int kBLifts[] = {73};
// The first target equals the row's startAngle of 40, so this step only holds the angle for 1.8 s
// while the arrow goes down the stem. The change to -60 is done by 1.9 s and the slow turn round
// the bowl ends at 3.5 s of 4.
constexpr ScheduleStep kBSchedule[] = {turnTo(40, 1.8f), turnTo(-60, 0.1f), turnTo(120, 1.6f)};

// One unbroken stroke, so there is no lift list and the step bound covers the whole path from
// point 1 to 121.
constexpr PathAnchor kCAnchors[] = {
    {1, {642, 425}},   {11, {614, 460}},  {21, {570, 494}},  {31, {522, 506}}, {41, {469, 491}},
    {51, {440, 471}},  {61, {417, 427}},  {71, {411, 380}},  {81, {417, 322}}, {91, {461, 271}},
    {101, {554, 256}}, {111, {625, 327}}, {121, {643, 346}},
};
constexpr ScheduleStep kCSchedule[] = {turnTo(100, 1.5f), turnTo(90, 0.15f), turnTo(-90, 1.6f)};

constexpr PathAnchor kDAnchors[] = {
    {1, {585, 403}},   {11, {568, 425}},  {21, {524, 446}},  {31, {480, 453}},  {41, {444, 438}},
    {51, {416, 399}},  {61, {399, 361}},  {71, {397, 335}},  {81, {406, 292}},  {91, {424, 243}},
    {101, {480, 207}}, {111, {527, 202}}, {121, {570, 226}}, {129, {596, 252}}, {130, {627, 587}},
    {131, {627, 585}}, {141, {630, 517}}, {151, {630, 451}}, {161, {629, 389}}, {171, {628, 322}},
    {181, {624, 271}}, {191, {630, 224}}, {201, {629, 190}}, {211, {626, 168}}, {212, {626, 167}},
};
constexpr int kDLifts[] = {129};
// The first two turns follow the bowl and end at 2.3 s. The quick one to 30 sets the angle for the
// stem, which the arrow then keeps from 2.5 s to the end of its move at 4 s.
constexpr ScheduleStep kDSchedule[] = {turnTo(0, 1.7f), turnTo(-90, 0.6f), turnTo(30, 0.2f)};

constexpr PathAnchor kEAnchors[] = {
    {1, {455, 386}},   {11, {543, 379}},  {21, {605, 386}},  {31, {617, 445}},
    {41, {577, 489}},  {51, {530, 510}},  {61, {470, 511}},  {71, {428, 464}},
    {81, {416, 427}},  {91, {411, 357}},  {101, {429, 299}}, {111, {480, 260}},
    {121, {549, 251}}, {131, {614, 289}}, {141, {635, 323}}, {148, {641, 327}},
};
// The first step holds startAngle -50 for 0.8 s along the crossbar. The turn to 200 takes no time,
// so the arrow flips at the corner, and the five slower turns follow the curve down from 200 to
// -90. They end at 2.95 s of 3.8, and the open tail is drawn at -90.
constexpr ScheduleStep kESchedule[] = {
    turnTo(-50, 0.8f), turnTo(200, 0),  turnTo(150, 0.45f), turnTo(100, 0.45f),
    turnTo(50, 0.45f), turnTo(0, 0.4f), turnTo(-90, 0.4f),
};

constexpr PathAnchor kFAnchors[] = {
    {1, {622, 562}},   {11, {569, 570}},  {21, {518, 561}},  {31, {498, 532}},
    {41, {493, 457}},  {51, {495, 407}},  {61, {500, 313}},  {71, {500, 243}},
    {81, {496, 181}},  {90, {494, 169}},  {91, {402, 447}},  {101, {425, 447}},
    {111, {466, 446}}, {121, {521, 443}}, {131, {579, 445}}, {138, {598, 446}},
};
constexpr int kFLifts[] = {90};
// Two of the steps are holds: 150 is the startAngle, and the second 30 repeats the angle just
// reached. The flip to -60 therefore comes at 0.4 + 0.5 + 1.65 = 2.55 s. At an even pace per
// point, point 90 of 138 falls at about 2.54 s of 3.9, so the flip meets the jump to the crossbar.
constexpr ScheduleStep kFSchedule[] = {turnTo(150, 0.4f), turnTo(30, 0.5f), turnTo(30, 1.65f),
                                       turnTo(-60, 0)};

constexpr PathAnchor kGAnchors[] = {
    {1, {585, 516}},   {11, {564, 546}},  {21, {503, 563}},  {31, {455, 564}},  {41, {424, 530}},
    {51, {396, 463}},  {61, {401, 412}},  {71, {423, 349}},  {81, {510, 327}},  {91, {570, 338}},
    {100, {590, 374}}, {101, {633, 593}}, {111, {633, 556}}, {121, {626, 508}}, {131, {624, 456}},
    {141, {625, 377}}, {151, {618, 287}}, {161, {607, 237}}, {171, {556, 202}}, {181, {478, 201}},
    {191, {406, 244}}, {200, {388, 269}},
};
constexpr int kGLifts[] = {100};
constexpr ScheduleStep kGSchedule[] = {
    turnTo(0, 1.5f), turnTo(-120, 0.45f), turnTo(30, 0.2f), waitFor(1), turnTo(160, 0.3f),
};

constexpr PathAnchor kHAnchors[] = {
    {1, {412, 590}},   {11, {413, 525}},  {21, {414, 455}},  {31, {414, 385}},  {41, {414, 296}},
    {51, {413, 218}},  {61, {413, 173}},  {65, {413, 167}},  {66, {453, 411}},  {71, {465, 423}},
    {81, {493, 438}},  {91, {548, 446}},  {101, {588, 438}}, {111, {605, 402}}, {121, {613, 357}},
    {131, {613, 297}}, {141, {615, 219}}, {151, {616, 172}}, {155, {616, 164}},
};
constexpr int kHLifts[] = {65};
constexpr ScheduleStep kHSchedule[] = {turnTo(0, 1.75f), turnTo(-120, 0.5f), turnTo(30, 0.2f)};

// Points 1 to 59 are the stem and 60 to 71 the short dot stroke above it. Both run downwards, so
// the row needs no schedule and the arrow keeps its startAngle of 30.
constexpr PathAnchor kIAnchors[] = {
    {1, {515, 486}},  {11, {517, 463}}, {21, {513, 419}}, {31, {515, 325}}, {41, {515, 235}},
    {51, {514, 182}}, {59, {514, 165}}, {60, {516, 588}}, {61, {516, 584}}, {71, {518, 519}},
};
constexpr int kILifts[] = {59};

constexpr PathAnchor kJAnchors[] = {
    {1, {548, 506}},  {11, {553, 470}}, {21, {557, 408}},  {31, {550, 368}},  {41, {548, 301}},
    {51, {548, 258}}, {61, {544, 208}}, {71, {511, 183}},  {81, {458, 184}},  {87, {447, 194}},
    {88, {552, 616}}, {91, {550, 607}}, {101, {551, 561}}, {106, {551, 550}},
};
constexpr int kJLifts[] = {87};
// The turn to 120 follows the hook from 1.4 s to 1.7 s. The last step takes no time and puts back
// the downward angle at 2.4 s, close to the jump from point 87 to the dot.
constexpr ScheduleStep kJSchedule[] = {waitFor(1.4f), turnTo(120, 0.3f), waitFor(0.7f), turnTo(30, 0)};

constexpr PathAnchor kKAnchors[] = {
    {1, {419, 596}},   {11, {418, 570}},  {21, {419, 519}},  {31, {419, 454}},  {41, {419, 350}},
    {51, {424, 287}},  {61, {419, 226}},  {71, {419, 174}},  {77, {419, 166}},  {78, {613, 469}},
    {81, {610, 466}},  {91, {581, 443}},  {101, {546, 409}}, {111, {511, 375}}, {121, {473, 344}},
    {131, {451, 323}}, {133, {450, 322}}, {134, {521, 353}}, {141, {535, 316}}, {151, {565, 266}},
    {161, {621, 196}}, {171, {632, 175}},
};
// Two lifts make three strokes: 1 to 77, 78 to 133 and 134 to 171. A lift names the last point
// before the jump, never the first one after it.
constexpr int kKLifts[] = {77, 133};
constexpr ScheduleStep kKSchedule[] = {waitFor(1.8f), turnTo(90, 0), waitFor(1.2f), turnTo(0, 0)};

// Two neighbouring points leave nothing to fill, so the path is a single step of 432 units
// straight down.
constexpr PathAnchor kLAnchors[] = {{1, {512, 596}}, {2, {512, 164}}};

constexpr PathAnchor kMAnchors[] = {
    {1, {329, 534}},   {11, {329, 515}},  {21, {328, 495}},  {31, {328, 477}},  {41, {324, 414}},
    {51, {328, 357}},  {61, {330, 298}},  {71, {331, 244}},  {78, {332, 227}},  {79, {363, 434}},
    {81, {364, 441}},  {91, {384, 470}},  {101, {415, 508}}, {111, {455, 516}}, {121, {499, 469}},
    {131, {511, 366}}, {141, {517, 245}}, {151, {517, 223}}, {152, {545, 456}}, {161, {566, 483}},
    {171, {591, 500}}, {181, {619, 508}}, {191, {672, 492}}, {201, {691, 438}}, {211, {696, 373}},
    {221, {697, 311}}, {231, {701, 245}}, {241, {701, 227}}, {243, {701, 225}},
};
constexpr int kMLifts[] = {78, 151};
// The same four beats serve both arches: wait down the stem, turn to -50 for the rise, hold, and
// turn back to 30 for the way down. The rises start at 1.7 s and 3.6 s, near the lifts at points
// 78 and 151, and the last turn ends at 4.6 s of 5.8.
constexpr ScheduleStep kMSchedule[] = {
    waitFor(1.7f), turnTo(-50, 0.3f), waitFor(0.4f), turnTo(30, 0.3f),
    waitFor(0.9f), turnTo(-50, 0.3f), waitFor(0.4f), turnTo(30, 0.3f),
};

}  // namespace

// The head of the demonstration shows the arrow as an action; no row shows it at once.
constinit const std::array<DemoRow, 13> kLowerRowsAToM = {{
    {.path = {.count = 192,
              .anchors = kAAnchors,
              .penLifts = kALifts,
              .tolerance = kLowerPathTolerance,
              .maxStep = 24},
     .arrowDuration = 4,
     .brushDuration = 4,
     .schedule = kASchedule,
     .arrowVisible = false,
     .startAngle = -110.0f},
    {.path = {.count = 175,
              .anchors = kBAnchors,
              .penLifts = kBLifts,
              .tolerance = kLowerPathTolerance,
              .maxStep = 24},
     .arrowDuration = 4,
     .brushDuration = 4,
     .schedule = kBSchedule,
     .arrowVisible = false,
     .showInPathSequence = true,
     .startAngle = 40.0f},
    {.path = {.count = 121, .anchors = kCAnchors, .tolerance = kLowerPathTolerance, .maxStep = 24},
     .arrowDuration = 4,
     .brushDuration = 4,
     .schedule = kCSchedule,
     .arrowVisible = false,
     .showInPathSequence = true,
     .startAngle = 180.0f},
    {.path = {.count = 212,
              .anchors = kDAnchors,
              .penLifts = kDLifts,
              .tolerance = kLowerPathTolerance,
              .maxStep = 14},
     .arrowDuration = 4,
     .brushDuration = 4,
     .schedule = kDSchedule,
     .arrowVisible = false,
     .startAngle = 180.0f},
    {.path = {.count = 148, .anchors = kEAnchors, .tolerance = kLowerPathTolerance, .maxStep = 16.8f},
     .arrowDuration = 3.8f,
     .brushDuration = 4,
     .schedule = kESchedule,
     .arrowVisible = false,
     .startAngle = -50.0f},
    {.path = {.count = 138,
              .anchors = kFAnchors,
              .penLifts = kFLifts,
              .tolerance = kLowerPathTolerance,
              .maxStep = 14},
     .arrowDuration = 3.9f,
     .brushDuration = 4,
     .schedule = kFSchedule,
     .arrowVisible = false,
     .startAngle = 150.0f},
    {.path = {.count = 200,
              .anchors = kGAnchors,
              .penLifts = kGLifts,
              .tolerance = kLowerPathTolerance,
              .maxStep = 16.1f},
     .arrowDuration = 4,
     .brushDuration = 4,
     .schedule = kGSchedule,
     .arrowVisible = false,
     .startAngle = 180.0f},
    {.path = {.count = 155,
              .anchors = kHAnchors,
              .penLifts = kHLifts,
              .tolerance = kLowerPathTolerance,
              .maxStep = 15},
     .arrowDuration = 3.9f,
     .brushDuration = 4,
     .schedule = kHSchedule,
     .arrowVisible = false,
     .startAngle = 30.0f},
    {.path = {.count = 71,
              .anchors = kIAnchors,
              .penLifts = kILifts,
              .tolerance = kLowerPathTolerance,
              .maxStep = 19},
     .arrowDuration = 2.4f,
     .brushDuration = 2.4f,
     .arrowVisible = false,
     .startAngle = 30.0f},
    {.path = {.count = 106,
              .anchors = kJAnchors,
              .penLifts = kJLifts,
              .tolerance = kLowerPathTolerance,
              .maxStep = 19},
     .arrowDuration = 2.85f,
     .brushDuration = 3,
     .schedule = kJSchedule,
     .arrowVisible = false,
     .startAngle = 30.0f},
    {.path = {.count = 171,
              .anchors = kKAnchors,
              .penLifts = kKLifts,
              .tolerance = kLowerPathTolerance,
              .maxStep = 19},
     .arrowDuration = 3.9f,
     .brushDuration = 4,
     .schedule = kKSchedule,
     .arrowVisible = false,
     .startAngle = 30.0f},
    // One segment, which is the whole stroke: no step bound.
    {.path = {.count = 2, .anchors = kLAnchors, .tolerance = kLowerPathTolerance},
     .arrowDuration = 1.9f,
     .brushDuration = 2.2f,
     .arrowVisible = false,
     .startAngle = 30.0f},
    {.path = {.count = 243,
              .anchors = kMAnchors,
              .penLifts = kMLifts,
              .tolerance = kLowerPathTolerance,
              .maxStep = 19},
     .arrowDuration = 5.8f,
     .brushDuration = 6,
     .schedule = kMSchedule,
     .arrowVisible = false,
     .startAngle = 30.0f},
}};

}  // namespace tracing
