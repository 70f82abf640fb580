// Demonstration rows of n to z. The anchors are the letters' telling points: every tenth point,
// each stroke's first and last, and the corner points where the arrow turns (t, v, w, x, y, z);
// the builder fills the points between them.
#include "tracing/lower/lower_demo_rows.h"

// Rows name only the fields they state; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tracing {

namespace {

// Constant data for the demonstrations of letters 14 to 26, played by playLowerDemo like the first
// half of the alphabet. A row's anchors and lifts give the path that arrow and brush share, while
// its schedule turns the arrow by the clock during the move. The two are tied together just by
// their timing, so the corner anchors and the waits before a turn have to be changed together.
// Where a schedule or its waits run longer than arrowDuration, the remaining turns fall on an
// arrow that is already hidden. The rows stand in letter order, n first.
constexpr PathAnchor kNAnchors[] = {
    {1, {412, 530}},   {11, {409, 497}},  {21, {409, 475}},  {31, {411, 431}},  {41, {411, 368}},
    {51, {411, 303}},  {61, {410, 239}},  {68, {410, 224}},  {69, {448, 445}},  {71, {448, 447}},
    {81, {472, 480}},  {91, {511, 503}},  {101, {563, 507}}, {111, {593, 490}}, {121, {611, 436}},
    {131, {617, 376}}, {141, {620, 304}}, {151, {611, 248}}, {161, {610, 230}}, {164, {610, 226}},
};
constexpr int kNLifts[] = {68};
// The wait covers the stem, the turn to -50 the rise into the arch, and the turn back to 30 its
// downward side. It ends at 2.4 s, and the arrow keeps 30 for the remaining 1.35 s of its 3.75 s
// move.
constexpr ScheduleStep kNSchedule[] = {waitFor(1.4f), turnTo(-50, 0.3f), waitFor(0.4f), turnTo(30, 0.3f)};

constexpr PathAnchor kOAnchors[] = {
    {1, {492, 477}},   {11, {477, 470}},  {21, {460, 460}},  {31, {449, 450}},  {41, {443, 443}},
    {51, {436, 430}},  {61, {430, 416}},  {71, {424, 396}},  {81, {423, 373}},  {91, {431, 333}},
    {101, {439, 320}}, {111, {471, 302}}, {121, {529, 284}}, {131, {572, 315}}, {141, {591, 363}},
    {151, {584, 424}}, {161, {548, 467}}, {171, {491, 476}}, {175, {480, 474}},
};
// Outlasts the arrow's path move: the last two turns turn the hidden arrow.
constexpr ScheduleStep kOSchedule[] = {
    waitFor(0.3f), turnTo(70, 0.4f),   waitFor(0.3f), turnTo(30, 0.3f),   waitFor(0.3f), turnTo(-30, 0.3f),
    waitFor(0.3f), turnTo(-80, 0.3f),  waitFor(0.3f), turnTo(-160, 0.3f), waitFor(0.3f), turnTo(-230, 0.3f),
    waitFor(0.3f), turnTo(-290, 0.2f), waitFor(0.1f), turnTo(-390, 0.1f),
};

constexpr PathAnchor kPAnchors[] = {
    {1, {400, 595}},   {11, {400, 577}},  {21, {400, 555}},  {31, {400, 525}},  {41, {400, 489}},
    {51, {400, 451}},  {61, {402, 401}},  {71, {400, 335}},  {81, {404, 260}},  {91, {400, 193}},
    {99, {398, 166}},  {100, {437, 509}}, {101, {438, 513}}, {111, {450, 539}}, {121, {485, 562}},
    {131, {528, 563}}, {141, {558, 554}}, {151, {587, 538}}, {161, {610, 500}}, {171, {619, 436}},
    {181, {612, 387}}, {191, {583, 335}}, {201, {516, 318}}, {211, {451, 340}}, {221, {414, 382}},
    {231, {412, 408}}, {233, {413, 410}},
};
constexpr int kPLifts[] = {99};
// The first step holds startAngle 30 down the stem until 1.7 s. The targets then keep rising past
// 360 and do not wrap: 390 is 30 plus a full turn, and 540 is 180 plus a full turn. From 245 the
// turns are of 145 and 150 degrees, both in the same direction round the bowl. The schedule ends
// at 3.5 s, just before the extra steps hide the arrow at 3.55 s of its 3.8 s move.
constexpr ScheduleStep kPSchedule[] = {turnTo(30, 1.7f), turnTo(245, 0.1f), turnTo(390, 0.7f),
                                       turnTo(540, 1)};
// Hides the arrow on the last part of the bowl, before it would run up beside the stem.
constexpr ScheduleStep kPExtra[] = {waitFor(3.55f), hideArrow()};

constexpr PathAnchor kQAnchors[] = {
    {1, {580, 518}},   {11, {574, 532}},  {21, {553, 549}},  {31, {514, 563}},  {41, {467, 564}},
    {51, {429, 545}},  {61, {407, 493}},  {71, {402, 451}},  {81, {409, 395}},  {91, {441, 338}},
    {101, {534, 317}}, {111, {566, 341}}, {115, {567, 345}}, {116, {630, 595}}, {121, {630, 569}},
    {131, {630, 502}}, {141, {630, 434}}, {151, {625, 369}}, {161, {627, 291}}, {171, {629, 229}},
    {181, {634, 173}}, {186, {634, 166}},
};
// The bowl ends on point 115 at (567, 345), and the stem starts again from the top at point 116,
// (630, 595).
constexpr int kQLifts[] = {115};
// Two slow turns follow the bowl until 2.45 s, and the quick turn to 30 then fits the stem. At an
// even pace per point, the lift at 115 of 186 comes at about 2.41 s of 3.9, so the quick turn
// falls on the jump.
constexpr ScheduleStep kQSchedule[] = {turnTo(0, 1.85f), turnTo(-90, 0.6f), turnTo(30, 0.2f)};

constexpr PathAnchor kRAnchors[] = {
    {1, {443, 534}},  {11, {438, 493}}, {21, {439, 453}},  {31, {439, 390}},  {41, {436, 324}},
    {51, {435, 276}}, {61, {435, 234}}, {67, {435, 226}},  {68, {483, 448}},  {71, {485, 457}},
    {81, {513, 492}}, {91, {552, 507}}, {101, {605, 492}}, {110, {615, 480}},
};
constexpr int kRLifts[] = {67};
// Holds startAngle 30 for 2.2 s, past the lift at point 67, and then turns within 0.2 s to 310,
// the same direction as -50, for the short arm. That angle stays from 2.4 s to the end at 3.5 s.
constexpr ScheduleStep kRSchedule[] = {turnTo(30, 2.2f), turnTo(310, 0.2f)};

// The double bend has no straight part to wait on, so the arrow is turned in many small steps. The
// waits in the schedule below add up to 3.35 s without the turns' own time. That is already more
// than the arrow's 3.3 s, which is why the last turn finds it hidden.
constexpr PathAnchor kSAnchors[] = {
    {1, {613, 447}},   {11, {605, 464}},  {21, {586, 483}},  {31, {526, 510}},
    {41, {456, 512}},  {51, {430, 480}},  {61, {428, 431}},  {71, {463, 406}},
    {81, {527, 392}},  {91, {592, 357}},  {101, {606, 304}}, {111, {552, 257}},
    {121, {480, 251}}, {131, {431, 291}}, {141, {401, 340}}, {143, {399, 342}},
};
// Sixteen quick turns; the last comes after the arrow's path move, on the hidden arrow.
constexpr ScheduleStep kSSchedule[] = {
    turnTo(168.65f), waitFor(0.3f),  turnTo(134.39f), waitFor(0.35f), turnTo(103.15f), waitFor(0.2f),
    turnTo(71.92f),  waitFor(0.2f),  turnTo(26.83f),  waitFor(0.2f),  turnTo(338.23f), waitFor(0.2f),
    turnTo(323.68f), waitFor(0.2f),  turnTo(346.03f), waitFor(0.2f),  turnTo(29.95f),  waitFor(0.25f),
    turnTo(62.05f),  waitFor(0.25f), turnTo(94.78f),  waitFor(0.25f), turnTo(108.11f), waitFor(0.25f),
    turnTo(121.7f),  waitFor(0.2f),  turnTo(153.1f),  waitFor(0.1f),  turnTo(170.91f), waitFor(0.2f),
    turnTo(135.18f),
};

// Point 57 marks where the stem begins to bend into the foot. Point 105 ends the foot, and 106
// starts the crossbar on the left at (407, 453).
constexpr PathAnchor kTAnchors[] = {
    {1, {491, 590}},   {11, {491, 568}},  {21, {494, 528}},  {31, {496, 475}},  {41, {489, 407}},
    {51, {489, 324}},  {57, {489, 297}},  {61, {491, 277}},  {71, {500, 221}},  {81, {526, 205}},
    {91, {585, 209}},  {101, {616, 218}}, {105, {619, 220}}, {106, {407, 453}}, {111, {413, 453}},
    {121, {465, 453}}, {131, {523, 452}}, {141, {581, 454}}, {147, {592, 455}},
};
constexpr int kTLifts[] = {105};
// The turn to -40 starts at 1.1 s, near the bend at point 57, and ends at 1.4 s. The step to 300,
// which is -60 plus a full turn, takes no time and comes at 2.2 s, close to the jump to the
// crossbar.
constexpr ScheduleStep kTSchedule[] = {waitFor(1.1f), turnTo(-40, 0.3f), waitFor(0.8f), turnTo(300, 0)};

constexpr PathAnchor kUAnchors[] = {
    {1, {412, 538}},  {11, {411, 492}},  {21, {410, 453}},  {31, {410, 401}},  {41, {410, 349}},
    {51, {422, 308}}, {61, {445, 268}},  {71, {501, 261}},  {80, {551, 280}},  {81, {617, 525}},
    {91, {621, 443}}, {101, {617, 339}}, {111, {621, 244}}, {121, {621, 225}},
};
constexpr int kULifts[] = {80};
// The turn to -60 carries the arrow round the bottom between 1.6 s and 2.0 s. At 2.5 s it snaps
// back to 30 for the right stem. At an even pace per point, point 80 of 121 comes at about 2.51 s
// of 3.8.
constexpr ScheduleStep kUSchedule[] = {waitFor(1.6f), turnTo(-60, 0.4f), waitFor(0.5f), turnTo(30, 0)};

// Points 56 and 57 are the bottom corner, two units apart on the same height. With both given as
// anchors, the builder cannot round the corner off. The pen stays down here, so the letter has no
// lift list.
constexpr PathAnchor kVAnchors[] = {
    {1, {396, 530}},  {11, {415, 481}}, {21, {436, 422}},  {31, {462, 350}},  {41, {482, 304}},
    {51, {507, 249}}, {56, {509, 231}}, {57, {511, 231}},  {61, {524, 254}},  {71, {553, 313}},
    {81, {566, 367}}, {91, {601, 448}}, {101, {629, 520}}, {109, {634, 535}},
};
constexpr ScheduleStep kVSchedule[] = {waitFor(1.75f), turnTo(230, 0)};

constexpr PathAnchor kWAnchors[] = {
    {1, {316, 535}},   {11, {327, 491}},  {21, {344, 437}},  {31, {362, 380}},  {41, {391, 303}},
    {50, {416, 252}},  {51, {417, 253}},  {61, {449, 314}},  {71, {477, 409}},  {81, {506, 492}},
    {85, {511, 503}},  {86, {513, 503}},  {91, {524, 484}},  {101, {552, 408}}, {111, {570, 333}},
    {121, {599, 280}}, {127, {615, 265}}, {131, {640, 304}}, {141, {675, 414}}, {151, {711, 520}},
    {157, {717, 538}},
};
// Three instant flips, one per corner, at 1.45 s, 2.7 s and 3.9 s. At an even pace per point,
// corners 50, 85 and 127 of 157 fall at about 1.53 s, 2.60 s and 3.88 s of the 4.8 s move. The
// angle alternates between 11 on the way down and 230 on the way up.
constexpr ScheduleStep kWSchedule[] = {
    waitFor(1.45f), turnTo(230, 0), waitFor(1.25f), turnTo(11, 0), waitFor(1.2f), turnTo(230, 0),
};

// Points 39 at (517, 387) and 103 at (518, 384) are where the two diagonals cross. Moving one
// without the other pulls the crossing apart.
constexpr PathAnchor kXAnchors[] = {
    {1, {399, 531}},   {11, {423, 500}},  {21, {448, 472}},  {31, {481, 430}},  {39, {517, 387}},
    {41, {529, 374}},  {51, {571, 320}},  {61, {611, 264}},  {71, {634, 241}},  {74, {638, 235}},
    {75, {626, 527}},  {81, {616, 511}},  {91, {582, 467}},  {101, {532, 404}}, {103, {518, 384}},
    {111, {473, 338}}, {121, {422, 269}}, {131, {400, 235}}, {138, {395, 226}},
};
constexpr int kXLifts[] = {74};
// A single flip at 2.15 s serves the second diagonal. It comes shortly after the lift at point 74,
// which an even pace puts at about 1.98 s of 3.7.
constexpr ScheduleStep kXSchedule[] = {waitFor(2.15f), turnTo(70, 0)};

constexpr PathAnchor kYAnchors[] = {
    {1, {401, 593}},   {11, {413, 556}},  {21, {426, 514}},  {31, {451, 439}},  {41, {478, 376}},
    {51, {490, 340}},  {53, {490, 325}},  {54, {640, 593}},  {61, {633, 569}},  {71, {619, 534}},
    {81, {597, 486}},  {91, {581, 435}},  {101, {549, 360}}, {105, {538, 326}}, {111, {513, 268}},
    {121, {483, 218}}, {131, {403, 201}}, {141, {362, 208}}, {144, {355, 215}},
};
constexpr int kYLifts[] = {53};
// The turn to 60 starts at 1.3 s, just before the lift at point 53, and is still running when the
// long stroke begins. The turn to 120 follows the tail to the left and ends at 3.3 s of 3.9.
constexpr ScheduleStep kYSchedule[] = {waitFor(1.3f), turnTo(60, 0.5f), waitFor(1), turnTo(120, 0.5f)};

// One pen-down path with no lift. The pairs 30 and 31 at the upper right and 81 and 82 at the
// lower left hold the two corners, with the diagonal between them.
constexpr PathAnchor kZAnchors[] = {
    {1, {379, 503}},   {11, {456, 504}},  {21, {516, 506}},  {30, {593, 506}},  {31, {597, 500}},
    {35, {597, 478}},  {41, {566, 448}},  {51, {511, 396}},  {61, {465, 343}},  {70, {422, 300}},
    {71, {418, 294}},  {81, {414, 269}},  {82, {414, 267}},  {90, {429, 261}},  {91, {438, 261}},
    {101, {529, 262}}, {111, {633, 269}}, {119, {659, 269}}, {121, {661, 268}}, {123, {661, 265}},
};
// Both flips take no time: to 70 at 1.0 s for the diagonal, and back to the startAngle of 300 at
// 2.3 s for the bottom bar, which runs the same way as the top one.
constexpr ScheduleStep kZSchedule[] = {waitFor(1), turnTo(70, 0), waitFor(1.3f), turnTo(300, 0)};

}  // namespace

// The head of the demonstration shows the arrow as an action; no row shows it at once.
constinit const std::array<DemoRow, 13> kLowerRowsNToZ = {{
    {.path = {.count = 164,
              .anchors = kNAnchors,
              .penLifts = kNLifts,
              .tolerance = kLowerPathTolerance,
              .maxStep = 20.2f},
     .arrowDuration = 3.75f,
     .brushDuration = 4,
     .schedule = kNSchedule,
     .arrowVisible = false,
     .startAngle = 30.0f},
    {.path = {.count = 175, .anchors = kOAnchors, .tolerance = kLowerPathTolerance, .maxStep = 20.2f},
     .arrowDuration = 3.7f,
     .brushDuration = 4,
     .schedule = kOSchedule,
     .arrowVisible = false,
     .startAngle = 130.0f},
    {.path = {.count = 233,
              .anchors = kPAnchors,
              .penLifts = kPLifts,
              .tolerance = kLowerPathTolerance,
              .maxStep = 20.2f},
     .arrowDuration = 3.8f,
     .brushDuration = 4,
     .schedule = kPSchedule,
     .arrowVisible = false,
     .startAngle = 30.0f,
     .extraArrowSteps = kPExtra},
    {.path = {.count = 186,
              .anchors = kQAnchors,
              .penLifts = kQLifts,
              .tolerance = kLowerPathTolerance,
              .maxStep = 20.2f},
     .arrowDuration = 3.9f,
     .brushDuration = 4,
     .schedule = kQSchedule,
     .arrowVisible = false,
     .startAngle = 180.0f},
    {.path = {.count = 110,
              .anchors = kRAnchors,
              .penLifts = kRLifts,
              .tolerance = kLowerPathTolerance,
              .maxStep = 14.4f},
     .arrowDuration = 3.5f,
     .brushDuration = 4,
     .schedule = kRSchedule,
     .arrowVisible = false,
     .startAngle = 30.0f},
    {.path = {.count = 143, .anchors = kSAnchors, .tolerance = kLowerPathTolerance, .maxStep = 12.6f},
     .arrowDuration = 3.3f,
     .brushDuration = 3.5f,
     .schedule = kSSchedule,
     .arrowVisible = false,
     .startAngle = 175.0f},
    {.path = {.count = 147,
              .anchors = kTAnchors,
              .penLifts = kTLifts,
              .tolerance = kLowerPathTolerance,
              .maxStep = 19},
     .arrowDuration = 3,
     .brushDuration = 3.2f,
     .schedule = kTSchedule,
     .arrowVisible = false,
     .startAngle = 30.0f},
    {.path = {.count = 121,
              .anchors = kUAnchors,
              .penLifts = kULifts,
              .tolerance = kLowerPathTolerance,
              .maxStep = 17},
     .arrowDuration = 3.8f,
     .brushDuration = 4,
     .schedule = kUSchedule,
     .arrowVisible = false,
     .startAngle = 30.0f},
    {.path = {.count = 109, .anchors = kVAnchors, .tolerance = kLowerPathTolerance, .maxStep = 14},
     .arrowDuration = 3.7f,
     .brushDuration = 4,
     .schedule = kVSchedule,
     .arrowVisible = false,
     .startAngle = 11.0f},
    {.path = {.count = 157, .anchors = kWAnchors, .tolerance = kLowerPathTolerance, .maxStep = 19.7f},
     .arrowDuration = 4.8f,
     .brushDuration = 5,
     .schedule = kWSchedule,
     .arrowVisible = false,
     .startAngle = 11.0f},
    {.path = {.count = 138,
              .anchors = kXAnchors,
              .penLifts = kXLifts,
              .tolerance = kLowerPathTolerance,
              .maxStep = 24.1f},
     .arrowDuration = 3.7f,
     .brushDuration = 4,
     .schedule = kXSchedule,
     .arrowVisible = false,
     .startAngle = 355.0f},
    {.path = {.count = 144,
              .anchors = kYAnchors,
              .penLifts = kYLifts,
              .tolerance = kLowerPathTolerance,
              .maxStep = 15.7f},
     .arrowDuration = 3.9f,
     .brushDuration = 4,
     .schedule = kYSchedule,
     .arrowVisible = false,
     .startAngle = 10.0f},
    {.path = {.count = 123, .anchors = kZAnchors, .tolerance = kLowerPathTolerance, .maxStep = 18.2f},
     .arrowDuration = 3.7f,
     .brushDuration = 4,
     .schedule = kZSchedule,
     .arrowVisible = false,
     .startAngle = 300.0f},
}};

}  // namespace tracing
