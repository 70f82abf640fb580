// Demonstration rows of O to Z, numbered from 0. The anchors are the rows' waypoints: every
// other point lies within 2 units of the line between the two that enclose it. Fixed points are
// held at their index without bounding the others; those marked "ours" start or end a run, reach
// an extreme or shape a named step, and keep to the waypoints' lines themselves.
#include "tracing/upper/demo_rows_upper.h"

// Rows name only the fields they state; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tracing {

namespace {

// Describes how the letters O to Z are demonstrated: the point path of each letter, the time given
// to arrow and brush, and the arrow's turns along the way. All tables of one letter share one
// index, counted from 0 through all its strokes, so a pen lift does not restart it. The letter's
// row gathers its tables under path and adds the durations and the schedule. The array at the end
// lists the rows in letter order. Adding or removing a point therefore touches the anchors, the
// other indexed tables and the row's count together.
constexpr float kTolerance = 2;
// The axis of a run names the coordinate that is held, not the direction of travel: {102, 118, X,
// 398, 398} in O keeps x at 398 while y falls from 394 to 352.
constexpr PathRun::Axis X = PathRun::X;
constexpr PathRun::Axis Y = PathRun::Y;
// y grows upward, so Top is a largest y and Bottom a smallest: P states Top 569, the y of its
// anchors 73 and 81.
constexpr PathExtreme::Side Top = PathExtreme::Top;
constexpr PathExtreme::Side Bottom = PathExtreme::Bottom;
constexpr PathExtreme::Side Left = PathExtreme::Left;
constexpr PathExtreme::Side Right = PathExtreme::Right;

// ---------------------------------------------------------------- O
constexpr PathAnchor kOAnchors[] = {
    {0, {507, 500}},   {5, {507, 503}},   {36, {485, 504}},  {55, {452, 491}},  {61, {439, 483}},
    {74, {420, 464}},  {83, {410, 446}},  {96, {401, 414}},  {102, {398, 394}}, {118, {398, 352}},
    {130, {413, 321}}, {143, {434, 294}}, {147, {442, 288}}, {164, {488, 273}}, {179, {534, 273}},
    {190, {575, 290}}, {196, {590, 311}}, {208, {609, 365}}, {213, {614, 389}}, {223, {613, 437}},
    {231, {594, 471}}, {238, {567, 495}}, {244, {534, 504}}, {249, {508, 504}}, {260, {463, 488}},
    {261, {438, 474}},
};
// A listed index sits on the same spot as the index before it. The fixed points of W show this: 91
// and 92 are both at 385, 207, and 92 is the one listed. Repeats count as points although the path
// does not move.
constexpr int kORepeats[] = {2, 4, 6, 8, 9, 11, 13, 16, 18, 20, 24, 28, 38};
// 171 and 177 are at y 271 while the anchors around them, 164 and 179, are at 273, so they use the
// full 2 units of tolerance. They supply the lowest y in the row's bounds, which no anchor
// reaches.
constexpr PathAnchor kOFixed[] = {
    {21, {498, 504}} /* ours */,
    {171, {510, 271}} /* ours */,
    {177, {528, 271}} /* ours */,
    {222, {614, 432}} /* ours */,
};
// A run gives its first and last index, both included, the axis, and the lowest and highest value.
// The run at x 614 stops at 222 because anchor 223 is already at 613.
constexpr PathRun kORuns[] = {
    {21, 36, Y, 504, 504},   {102, 118, X, 398, 398}, {171, 177, Y, 271, 271},
    {213, 222, X, 614, 614}, {244, 249, Y, 504, 504},
};
// A long step is listed under the index it leaves: 260 to 261 goes 25 left and 14 down, about
// 28.7, given as 29. It has to be stated because the row's maxStep is 8.
constexpr PathLongStep kOSteps[] = {{260, 29}};

// ---------------------------------------------------------------- P
constexpr PathAnchor kPAnchors[] = {
    {0, {401, 562}},   {18, {406, 490}},  {47, {406, 255}},  {59, {403, 199}},  {60, {437, 562}},
    {66, {456, 562}},  {73, {490, 569}},  {81, {542, 569}},  {88, {580, 560}},  {90, {590, 553}},
    {95, {600, 539}},  {102, {603, 518}}, {107, {609, 510}}, {114, {614, 488}}, {132, {612, 432}},
    {142, {590, 397}}, {144, {583, 391}}, {148, {567, 385}}, {154, {536, 380}}, {168, {458, 376}},
    {171, {455, 374}}, {173, {460, 374}},
};
constexpr int kPRepeats[] = {58, 172};
// A lift names the last point before the pen rises. 59 ends the stem at 403, 199 and 60 starts the
// bowl at 437, 562, a jump of about 365 against a maxStep of 10.
constexpr int kPLifts[] = {59};
// An extreme gives an index range, a side and the coordinate reached there. Right 614 comes from
// anchor 114 on the bowl.
constexpr PathExtreme kPExtremes[] = {{0, 173, Top, 569}, {0, 173, Right, 614}};

// ---------------------------------------------------------------- Q
constexpr PathAnchor kQAnchors[] = {
    {0, {493, 583}},   {13, {490, 567}},  {17, {487, 573}},  {25, {462, 573}},  {33, {419, 554}},
    {39, {387, 530}},  {46, {359, 491}},  {52, {347, 456}},  {57, {342, 422}},  {65, {342, 367}},
    {68, {348, 345}},  {72, {362, 316}},  {81, {387, 283}},  {87, {411, 261}},  {95, {440, 244}},
    {99, {465, 236}},  {110, {526, 234}}, {113, {551, 241}}, {118, {592, 262}}, {126, {628, 290}},
    {133, {641, 317}}, {140, {653, 360}}, {148, {653, 391}}, {151, {648, 405}}, {156, {645, 444}},
    {160, {641, 461}}, {163, {631, 481}}, {174, {581, 544}}, {180, {556, 566}}, {183, {538, 573}},
    {191, {493, 572}}, {197, {432, 541}}, {198, {505, 315}}, {209, {522, 315}}, {217, {543, 303}},
    {226, {570, 284}}, {254, {648, 212}}, {267, {687, 191}}, {273, {702, 185}}, {276, {704, 188}},
};
constexpr int kQRepeats[] = {11, 202, 205};
// The ring ends at 197; the tail starts at 198, inside the ring.
constexpr int kQLifts[] = {197};
// 195 and 196 pin the ends of the two long steps, which otherwise would have only anchor 197 as a
// known end.
constexpr PathAnchor kQFixed[] = {{187, {512, 574}}, {195, {475, 565}}, {196, {462, 558}}};
// 195 to 196 is about 14.8 and 196 to 197 about 34.5, both beyond the row's maxStep of 10.
constexpr PathLongStep kQSteps[] = {{195, 15}, {196, 34}};
// The ranges stop at the lift because the tail passes the ring's limits: it reaches x 704 and y
// 185, beyond 653 and 234.
constexpr PathExtreme kQExtremes[] = {{0, 197, Left, 342}, {0, 197, Bottom, 234}, {0, 197, Right, 653}};

// ---------------------------------------------------------------- R
constexpr PathAnchor kRAnchors[] = {
    {0, {386, 569}},   {76, {391, 198}},  {77, {381, 551}},  {91, {425, 559}},  {114, {569, 559}},
    {122, {598, 539}}, {130, {617, 513}}, {133, {619, 504}}, {145, {621, 468}}, {154, {617, 448}},
    {170, {592, 421}}, {190, {555, 408}}, {199, {522, 406}}, {218, {460, 396}}, {232, {414, 396}},
    {233, {401, 371}}, {246, {460, 384}}, {262, {530, 387}}, {274, {543, 358}}, {299, {592, 301}},
    {304, {606, 279}}, {317, {636, 220}}, {324, {642, 204}}, {330, {642, 200}}, {331, {639, 203}},
};
constexpr int kRRepeats[] = {167, 327, 329};
// Two lifts make three strokes: the stem 0 to 76, the bowl 77 to 232 and the leg 233 to 331.
constexpr int kRLifts[] = {76, 232};
// 102 and 231 supply the Top 561 and Bottom 395 of the bowl, whose anchors only span 559 to 396.
constexpr PathAnchor kRFixed[] = {
    {102, {494, 561}} /* ours: the top of the bowl */, {231, {425, 395}}, {244, {445, 381}}};
constexpr PathLongStep kRSteps[] = {{231, 11}};
// Limited to the bowl, because the stem runs from y 569 down to 198 and the leg out to x 642; over
// the whole path these values would not hold.
constexpr PathExtreme kRExtremes[] = {{77, 232, Top, 561}, {77, 232, Right, 621}, {77, 232, Bottom, 395}};

// ---------------------------------------------------------------- S
constexpr PathAnchor kSAnchors[] = {
    {0, {623, 476}},   {18, {603, 514}},  {31, {580, 538}},  {45, {541, 561}},  {58, {495, 565}},
    {66, {465, 563}},  {76, {427, 541}},  {85, {404, 515}},  {95, {395, 487}},  {100, {395, 468}},
    {105, {401, 450}}, {110, {411, 438}}, {119, {439, 420}}, {161, {554, 387}}, {177, {610, 359}},
    {180, {618, 348}}, {187, {624, 323}}, {202, {626, 277}}, {209, {618, 259}}, {219, {595, 236}},
    {229, {566, 222}}, {236, {533, 214}}, {246, {489, 212}}, {250, {470, 216}}, {261, {428, 239}},
    {270, {394, 287}}, {286, {388, 314}},
};
constexpr int kSRepeats[] = {277, 280, 286};
constexpr PathAnchor kSFixed[] = {
    {63, {476, 565}} /* ours */,
    {191, {626, 311}} /* ours */,
    {240, {515, 212}} /* ours */,
};
// Runs end on fixed points where the next anchor has left the level: y is 565 up to 63, but anchor
// 66 is at 563.
constexpr PathRun kSRuns[] = {
    {58, 63, Y, 565, 565},
    {95, 100, X, 395, 395},
    {191, 202, X, 626, 626},
    {240, 246, Y, 212, 212},
};
// The path ends further left than the upper bowl's side.
constexpr PathExtreme kSExtremes[] = {
    {0, 286, Top, 565},
    {0, 286, Bottom, 212},
    {0, 286, Right, 626},
    {0, 119, Left, 395},
};

// ---------------------------------------------------------------- T
constexpr PathAnchor kTAnchors[] = {
    {0, {501, 566}},   {57, {511, 321}},  {79, {511, 207}},  {80, {359, 560}},
    {87, {382, 555}},  {93, {427, 555}},  {101, {519, 564}}, {109, {579, 564}},
    {118, {643, 560}}, {125, {694, 561}}, {126, {701, 558}},
};
constexpr int kTRepeats[] = {6, 79};
// 79 is a repeat as well as the lift, so two points rest at 511, 207 before the crossbar starts at
// 359, 560.
constexpr int kTLifts[] = {79};
// A band, not a level: the crossbar dips to 555 at anchors 87 and 93 and rises to 564 at 101 and
// 109. It starts at 80 to leave out the stem.
constexpr PathRun kTRuns[] = {{80, 126, Y, 555, 564}};

// ---------------------------------------------------------------- U
constexpr PathAnchor kUAnchors[] = {
    {0, {388, 566}},   {12, {384, 558}},  {79, {384, 378}},  {107, {394, 299}}, {123, {411, 262}},
    {138, {430, 241}}, {151, {454, 227}}, {166, {492, 219}}, {182, {542, 219}}, {191, {579, 231}},
    {196, {597, 248}}, {207, {620, 292}}, {223, {629, 352}}, {265, {628, 486}}, {276, {634, 531}},
    {295, {635, 569}}, {298, {635, 564}},
};
constexpr int kURepeats[] = {7, 9, 10, 125, 290, 296};
// The end doubles back: y is 564 at 292, 569 at 295 and 564 again at 298.
constexpr PathAnchor kUFixed[] = {{292, {635, 564}}};
// The last run allows one unit of drift, as x goes from 629 at 223 to 628 at 265.
constexpr PathRun kURuns[] = {{12, 79, X, 384, 384}, {166, 182, Y, 219, 219}, {223, 265, X, 628, 629}};

// ---------------------------------------------------------------- V
constexpr PathAnchor kVAnchors[] = {
    {0, {366, 561}},   {9, {374, 551}},   {27, {401, 491}},  {38, {413, 453}},  {83, {488, 259}},
    {99, {515, 208}},  {100, {507, 219}}, {115, {547, 296}}, {127, {579, 369}}, {139, {609, 446}},
    {144, {619, 482}}, {150, {634, 515}}, {175, {651, 574}},
};
constexpr int kVRepeats[] = {2, 99};
// 1 and 2 share a spot, which agrees with the 2 in the repeats; moving one means moving the other.
constexpr PathAnchor kVFixed[] = {{1, {367, 561}}, {2, {367, 561}}, {3, {368, 561}}};
// The joining step back up to the right arm, no pen lift: no step is longer.
constexpr PathLongStep kVSteps[] = {{99, 13.6f}};
// Bottom is the turn at 99; Top is the end of the right arm at 175, higher than the start at 561.
constexpr PathExtreme kVExtremes[] = {{0, 175, Bottom, 208}, {0, 175, Top, 574}};

// ---------------------------------------------------------------- W
constexpr PathAnchor kWAnchors[] = {
    {0, {299, 572}},   {8, {296, 568}},   {14, {298, 547}},  {47, {342, 409}},  {87, {381, 214}},
    {93, {385, 205}},  {97, {389, 211}},  {100, {391, 225}}, {107, {411, 265}}, {130, {446, 386}},
    {138, {457, 414}}, {151, {471, 471}}, {160, {481, 497}}, {180, {494, 576}}, {192, {503, 575}},
    {198, {509, 559}}, {222, {542, 502}}, {292, {626, 219}}, {300, {634, 211}}, {302, {637, 218}},
    {306, {638, 251}}, {308, {642, 269}}, {331, {681, 401}}, {355, {721, 570}}, {364, {727, 583}},
};
constexpr int kWRepeats[] = {5, 7, 92, 179, 181, 183, 184, 187, 190, 203, 297, 363};
// Some of these carry values the anchors miss: 362 and 363 are at y 584, the Top below, while the
// last anchor is at 583. 191 keeps y at 576 before anchor 192 drops to 575, which closes the first
// run.
constexpr PathAnchor kWFixed[] = {
    {91, {385, 207}},
    {92, {385, 207}},
    {94, {386, 205}},
    {95, {386, 206}},
    {178, {494, 575}},
    {179, {494, 575}},
    {191, {502, 576}},
    {296, {631, 212}},
    {297, {631, 212}},
    {298, {632, 211}},
    {299, {633, 211}},
    {301, {636, 213}},
    {330, {678, 390}} /* ours: the longest step */,
    {362, {726, 584}},
    {363, {726, 584}},
};
constexpr PathRun kWRuns[] = {{180, 191, Y, 576, 576}, {298, 300, Y, 211, 211}};
constexpr PathLongStep kWSteps[] = {{330, 11.4f}};
// Bottom is the first valley, 205 at anchor 93; the second valley only comes down to 211.
constexpr PathExtreme kWExtremes[] = {{0, 364, Bottom, 205}, {0, 364, Top, 584}};

// ---------------------------------------------------------------- X
constexpr PathAnchor kXAnchors[] = {
    {0, {394, 566}},   {4, {400, 563}},   {38, {470, 446}},  {43, {498, 409}},
    {59, {551, 327}},  {85, {641, 208}},  {87, {646, 207}},  {88, {638, 569}},
    {100, {603, 509}}, {112, {546, 432}}, {116, {527, 400}}, {131, {469, 320}},
    {136, {441, 290}}, {140, {421, 262}}, {152, {387, 203}}, {156, {380, 184}},
};
constexpr int kXRepeats[] = {3};
// The first stroke ends at the lower right, 646, 207, and the second starts at the upper right,
// 638, 569.
constexpr int kXLifts[] = {87};

// ---------------------------------------------------------------- Y
constexpr PathAnchor kYAnchors[] = {
    {0, {371, 549}},   {8, {377, 547}},   {12, {384, 539}},  {24, {409, 499}},  {34, {434, 467}},
    {72, {464, 411}},  {90, {472, 402}},  {91, {564, 562}},  {110, {594, 571}}, {123, {620, 571}},
    {131, {636, 564}}, {140, {644, 555}}, {152, {645, 546}}, {189, {602, 517}}, {208, {590, 493}},
    {223, {586, 476}}, {233, {577, 467}}, {260, {558, 430}}, {274, {543, 415}}, {284, {536, 398}},
    {298, {524, 386}}, {310, {517, 373}}, {341, {501, 357}}, {376, {501, 307}}, {385, {505, 286}},
    {436, {508, 191}},
};
// 90 and 436 each end a stroke, so the path rests one more point before the lift and at the
// finish.
constexpr int kYRepeats[] = {3,   5,   63,  70,  78,  86,  88,  90,  146, 148, 151,
                             309, 313, 315, 317, 319, 329, 332, 335, 337, 434, 436};
// The left arm is a stroke of its own; the right arm and the stem follow from 91 without another
// lift.
constexpr int kYLifts[] = {90};

// ---------------------------------------------------------------- Z
constexpr PathAnchor kZAnchors[] = {
    {0, {382, 554}},   {24, {500, 554}},  {31, {545, 550}},  {54, {646, 554}},  {62, {633, 549}},
    {67, {622, 539}},  {84, {577, 477}},  {96, {539, 439}},  {108, {485, 373}}, {110, {470, 359}},
    {121, {413, 287}}, {126, {398, 263}}, {140, {379, 243}}, {164, {369, 225}}, {173, {391, 224}},
    {181, {444, 230}}, {202, {600, 230}}, {224, {671, 227}},
};
constexpr int kZRepeats[] = {138, 141, 143, 158, 161, 163, 220, 222};
// 191 to 194 lie 12 apart, while the steps between anchors 181 and 202 average about 7.4 (156
// units in 21 steps). Pinning them keeps the three long steps in place.
constexpr PathAnchor kZFixed[] = {
    {48, {624, 555}} /* ours */,  {53, {646, 555}} /* ours */,  {159, {369, 228}} /* ours */,
    {165, {371, 224}} /* ours */, {191, {511, 230}} /* ours */, {192, {523, 230}} /* ours */,
    {193, {535, 230}} /* ours */, {194, {547, 230}} /* ours */,
};
// The first two runs share the corner 53 at 646, 555: y is held up to it, then x for the single
// step down to 554.
constexpr PathRun kZRuns[] = {
    {48, 53, Y, 555, 555},
    {53, 54, X, 646, 646},
    {159, 164, X, 369, 369},
    {165, 173, Y, 224, 224},
};
constexpr PathLongStep kZSteps[] = {{191, 12}, {192, 12}, {193, 12}};
// Top 555 comes from the fixed points 48 and 53, since the anchors stop at 554.
constexpr PathExtreme kZExtremes[] = {{0, 224, Top, 555}, {0, 224, Left, 369}, {0, 224, Bottom, 224}};

// ---------------------------------------------------------------- schedules
constexpr ScheduleStep kOSchedule[] = {
    turnTo(101.46f), waitFor(0.6f),   turnTo(73.07f),  waitFor(0.4f),   turnTo(59.02f),
    waitFor(0.4f),   turnTo(30.2f),   waitFor(0.4f),   turnTo(3.86f),   waitFor(0.6f),
    turnTo(317.96f), waitFor(0.4f),   turnTo(279.18f), waitFor(0.4f),   turnTo(251.68f),
    waitFor(0.2f),   turnTo(224.18f), waitFor(0.2f),   turnTo(197.23f), waitFor(0.2f),
    turnTo(165.14f), waitFor(0.2f),   turnTo(131.62f), waitFor(0.2f),   turnTo(114.58f),
};
// After the stem the angles climb with the clockwise bowl. 352.62 is followed by 30.33, which is
// past 360 and so a further 37.7 the same way. The waits add up to 2.6, within the row's
// arrowDuration of 3.3.
constexpr ScheduleStep kPSchedule[] = {
    turnTo(28.12f), waitFor(1.2f),   turnTo(300.57f), waitFor(0.3f),  turnTo(315.45f),
    waitFor(0.3f),  turnTo(352.62f), waitFor(0.3f),   turnTo(30.33f), waitFor(0.3f),
    turnTo(71.87f), waitFor(0.2f),   turnTo(114.72f),
};
// The ring runs anticlockwise, so the angles fall, passing 0 between 23.79 and 346.44. The waits
// come to 3.85 at the hide and 4.15 at the show. If the points were evenly timed, the lift after
// 197 of 276 steps in 5.7 would fall at about 4.07, between the two.
constexpr ScheduleStep kQSchedule[] = {
    turnTo(102.19f), waitFor(0.5f),  turnTo(69.86f),  waitFor(0.4f),   turnTo(34.69f),  waitFor(0.4f),
    turnTo(23.79f),  waitFor(0.3f),  turnTo(346.44f), waitFor(0.3f),   turnTo(313.83f), waitFor(0.3f),
    turnTo(289.89f), waitFor(0.25f), turnTo(267.35f), waitFor(0.25f),  turnTo(238.08f), waitFor(0.25f),
    turnTo(209.78f), waitFor(0.3f),  turnTo(164.99f), waitFor(0.3f),   turnTo(133.21f), waitFor(0.3f),
    hideArrow(),     waitFor(0.3f),  showArrow(),     turnTo(336.98f),
};
// At both lifts the turn to the next stroke's angle is given while the arrow is hidden, as the
// change is large: 29.74 to 298.69 at the first.
constexpr ScheduleStep kRSchedule[] = {
    turnTo(29.74f), waitFor(1.4f),   hideArrow(),     turnTo(298.69f), waitFor(0.1f),   showArrow(),
    waitFor(0.6f),  turnTo(29.16f),  waitFor(0.35f),  turnTo(67.62f),  waitFor(0.35f),  turnTo(100.97f),
    waitFor(0.4f),  turnTo(118.99f), waitFor(0.5f),   hideArrow(),     turnTo(303.91f), waitFor(0.2f),
    showArrow(),    waitFor(0.5f),   turnTo(335.15f), waitFor(0.25f),  turnTo(354.01f),
};
// The angles fall through the upper bowl to 323.68, then rise through the lower one to 170.91,
// because the curve changes its sense of rotation halfway.
constexpr ScheduleStep kSSchedule[] = {
    turnTo(168.65f), waitFor(0.3f),  turnTo(134.39f), waitFor(0.35f), turnTo(103.15f), waitFor(0.2f),
    turnTo(71.92f),  waitFor(0.2f),  turnTo(26.83f),  waitFor(0.2f),  turnTo(338.23f), waitFor(0.2f),
    turnTo(323.68f), waitFor(0.2f),  turnTo(346.03f), waitFor(0.2f),  turnTo(29.95f),  waitFor(0.25f),
    turnTo(62.05f),  waitFor(0.25f), turnTo(94.78f),  waitFor(0.25f), turnTo(108.11f), waitFor(0.25f),
    turnTo(121.7f),  waitFor(0.2f),  turnTo(153.1f),  waitFor(0.1f),  turnTo(170.91f), waitFor(0.2f),
    turnTo(135.18f),
};
// With evenly timed points the lift, after 79 of 126 steps in 3.3, would come at about 2.07,
// inside the hidden 0.1 that starts at 2.0. A changed arrowDuration would move it out of that gap.
constexpr ScheduleStep kTSchedule[] = {
    turnTo(28.59f), waitFor(2.0f), hideArrow(), turnTo(302.33f), waitFor(0.1f), showArrow(),
};
// There is no lift, so the arrow is not hidden. The waits add up to 3.6 of 5.3, which leaves the
// last angle for the rest of the right side.
constexpr ScheduleStep kUSchedule[] = {
    turnTo(31.36f),  waitFor(1.7f),   turnTo(6.72f),   waitFor(0.5f),   turnTo(338.31f),
    waitFor(0.5f),   turnTo(311.73f), waitFor(0.5f),   turnTo(297.58f), waitFor(0.2f),
    turnTo(260.11f), waitFor(0.1f),   turnTo(232.48f), waitFor(0.1f),   turnTo(208.95f),
};
// The one later turn belongs to the foot: 99 of 175 steps in 5.3 is about 3.0 with even timing,
// just before the wait of 3.1 ends.
constexpr ScheduleStep kVSchedule[] = {turnTo(12.96f), waitFor(3.1f), turnTo(240.03f)};
// The two downward strokes use 13.02 and 8.98, the two upward ones 229.24 and 229.44.
constexpr ScheduleStep kWSchedule[] = {
    turnTo(13.02f), waitFor(1.4f), turnTo(229.24f), waitFor(1.4f),
    turnTo(8.98f),  waitFor(1.4f), turnTo(229.44f),
};
// No turn comes before the wait, so this schedule sets no angle for the first stroke; 66.69 is for
// the second, which runs down to the left.
constexpr ScheduleStep kXSchedule[] = {waitFor(3.0f), turnTo(66.69f)};
// As in X, no angle is set for the first stroke. The final 28.52 suits the upright stem, close to
// the 28.12 and 28.59 of the stems of P and T.
constexpr ScheduleStep kYSchedule[] = {
    waitFor(0.8f), hideArrow(), turnTo(66.69f), waitFor(0.2f), showArrow(), waitFor(1.2f), turnTo(28.52f),
};
// The top and the base both run to the right, hence the near-equal 300.35 and 297.31 around the
// diagonal's 65.04.
constexpr ScheduleStep kZSchedule[] = {
    turnTo(300.35f), waitFor(1.2f), turnTo(65.04f), waitFor(1.7f), turnTo(297.31f),
};

// ---------------------------------------------------------------- rows
const DemoRow kRowO{
    .path = {.count = 262,
             .firstIndex = 0,
             .anchors = kOAnchors,
             .repeats = kORepeats,
             .tolerance = kTolerance,
             .maxStep = 8,
             .bounds = PathBounds{398, 614, 271, 504},
             .fixed = kOFixed,
             .runs = kORuns,
             .longSteps = kOSteps},
    .arrowDuration = 4.3f,
    .brushDuration = 4.5f,
    .schedule = kOSchedule,
};
// The count is the last anchor's index plus one, here 173 + 1, and the other rows keep the same
// rule.
const DemoRow kRowP{
    .path = {.count = 174,
             .firstIndex = 0,
             .anchors = kPAnchors,
             .repeats = kPRepeats,
             .penLifts = kPLifts,
             .tolerance = kTolerance,
             .maxStep = 10,
             .extremes = kPExtremes},
    .arrowDuration = 3.3f,
    .brushDuration = 3.5f,
    .schedule = kPSchedule,
};
// Designated initializers must follow the order in which the type declares its fields, so a field
// cannot be added at just any place.
const DemoRow kRowQ{
    .path = {.count = 277,
             .firstIndex = 0,
             .anchors = kQAnchors,
             .repeats = kQRepeats,
             .penLifts = kQLifts,
             .tolerance = kTolerance,
             .maxStep = 10,
             .fixed = kQFixed,
             .longSteps = kQSteps,
             .extremes = kQExtremes},
    .arrowDuration = 5.7f,
    .brushDuration = 5.9f,
    .schedule = kQSchedule,
};
const DemoRow kRowR{
    .path = {.count = 332,
             .firstIndex = 0,
             .anchors = kRAnchors,
             .repeats = kRRepeats,
             .penLifts = kRLifts,
             .tolerance = kTolerance,
             .maxStep = 9,
             .fixed = kRFixed,
             .longSteps = kRSteps,
             .extremes = kRExtremes},
    .arrowDuration = 5.3f,
    .brushDuration = 5.5f,
    .schedule = kRSchedule,
};
// Uses extremes without bounds, because Left 395 holds only up to 119; the whole path reaches x
// 388.
const DemoRow kRowS{
    .path = {.count = 287,
             .firstIndex = 0,
             .anchors = kSAnchors,
             .repeats = kSRepeats,
             .tolerance = kTolerance,
             .maxStep = 8,
             .fixed = kSFixed,
             .runs = kSRuns,
             .extremes = kSExtremes},
    .arrowDuration = 3.3f,
    .brushDuration = 3.5f,
    .schedule = kSSchedule,
};
// The crossbar needs the wide maxStep: anchors 93 to 101 cover about 92 units in 8 steps, 11.5 on
// average.
const DemoRow kRowT{
    .path = {.count = 127,
             .firstIndex = 0,
             .anchors = kTAnchors,
             .repeats = kTRepeats,
             .penLifts = kTLifts,
             .tolerance = kTolerance,
             .maxStep = 13,
             .runs = kTRuns},
    .arrowDuration = 3.3f,
    .brushDuration = 3.5f,
    .schedule = kTSchedule,
};
// Bounds are given as lowest x, highest x, lowest y, highest y.
const DemoRow kRowU{
    .path = {.count = 299,
             .firstIndex = 0,
             .anchors = kUAnchors,
             .repeats = kURepeats,
             .tolerance = kTolerance,
             .maxStep = 8,
             .bounds = PathBounds{384, 635, 219, 569},
             .fixed = kUFixed,
             .runs = kURuns},
    .arrowDuration = 5.3f,
    .brushDuration = 5.5f,
    .schedule = kUSchedule,
};
const DemoRow kRowV{
    .path = {.count = 176,
             .firstIndex = 0,
             .anchors = kVAnchors,
             .repeats = kVRepeats,
             .tolerance = kTolerance,
             .maxStep = 13.6f,
             .fixed = kVFixed,
             .longSteps = kVSteps,
             .extremes = kVExtremes},
    .arrowDuration = 5.3f,
    .brushDuration = 5.5f,
    .schedule = kVSchedule,
};
const DemoRow kRowW{
    .path = {.count = 365,
             .firstIndex = 0,
             .anchors = kWAnchors,
             .repeats = kWRepeats,
             .tolerance = kTolerance,
             .maxStep = 11.4f,
             .fixed = kWFixed,
             .runs = kWRuns,
             .longSteps = kWSteps,
             .extremes = kWExtremes},
    .arrowDuration = 5.3f,
    .brushDuration = 5.5f,
    .schedule = kWSchedule,
};
const DemoRow kRowX{
    .path = {.count = 157,
             .firstIndex = 0,
             .anchors = kXAnchors,
             .repeats = kXRepeats,
             .penLifts = kXLifts,
             .tolerance = kTolerance,
             .maxStep = 11},
    .arrowDuration = 5.3f,
    .brushDuration = 5.5f,
    .schedule = kXSchedule,
};
// Shows the arrow like every row, so a replay shows it from its start until the schedule hides it.
const DemoRow kRowY{
    .path = {.count = 437,
             .firstIndex = 0,
             .anchors = kYAnchors,
             .repeats = kYRepeats,
             .penLifts = kYLifts,
             .tolerance = kTolerance,
             .maxStep = 6},
    .arrowDuration = 3.7f,
    .brushDuration = 4.0f,
    .schedule = kYSchedule,
};
// The brush runs 0.3 longer than the arrow here and in Y, and 0.2 longer in the rows O to X.
const DemoRow kRowZ{
    .path = {.count = 225,
             .firstIndex = 0,
             .anchors = kZAnchors,
             .repeats = kZRepeats,
             .tolerance = kTolerance,
             .maxStep = 12,
             .fixed = kZFixed,
             .runs = kZRuns,
             .longSteps = kZSteps,
             .extremes = kZExtremes},
    .arrowDuration = 4.7f,
    .brushDuration = 5.0f,
    .schedule = kZSchedule,
};

}  // namespace

// The position stands for the letter, as the entries do not name it: letter number minus 15, so O
// (15) is at 0 and Z (26) at 11.
const std::array<const DemoRow*, 12> kUpperRowsOToZ = {
    &kRowO, &kRowP, &kRowQ, &kRowR, &kRowS, &kRowT, &kRowU, &kRowV, &kRowW, &kRowX, &kRowY, &kRowZ,
};

}  // namespace tracing
