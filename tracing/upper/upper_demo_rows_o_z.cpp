// Demonstration rows of O to Z, numbered from 1. The anchors are the rows' waypoints: every
// other point lies within 2 units of the line between the two that enclose it. Fixed points are
// held at their index without bounding the others; those marked "ours" start or end a run, reach
// an extreme or shape a named step, and keep to the waypoints' lines themselves.
#include "tracing/upper/upper_demo_rows.h"

// Rows name only the fields they state; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tracing {

namespace {

// Largest distance a point between two anchors may stray from their straight line. A fixed point
// may use all of it: on O, anchors 165 and 180 both have y 273, and fixed point 172 sits at 271.
constexpr float kTolerance = 2;
// The axis of a run names the coordinate that is held, not the direction of travel. A run of X
// from 398 to 398 is therefore a vertical piece: x stays put while y changes.
constexpr PathRun::Axis X = PathRun::X;
constexpr PathRun::Axis Y = PathRun::Y;
// Here y grows upwards, so Top is the greatest y of a range and Bottom the smallest.
constexpr PathExtreme::Side Top = PathExtreme::Top;
constexpr PathExtreme::Side Bottom = PathExtreme::Bottom;
constexpr PathExtreme::Side Left = PathExtreme::Left;
constexpr PathExtreme::Side Right = PathExtreme::Right;

// ---------------------------------------------------------------- O
constexpr PathAnchor kOAnchors[] = {
    {1, {507, 500}},   {6, {507, 503}},   {37, {485, 504}},  {56, {452, 491}},  {62, {439, 483}},
    {75, {420, 464}},  {84, {410, 446}},  {97, {401, 414}},  {103, {398, 394}}, {119, {398, 352}},
    {131, {413, 321}}, {144, {434, 294}}, {148, {442, 288}}, {165, {488, 273}}, {180, {534, 273}},
    {191, {575, 290}}, {197, {590, 311}}, {209, {609, 365}}, {214, {614, 389}}, {224, {613, 437}},
    {232, {594, 471}}, {239, {567, 495}}, {245, {534, 504}}, {250, {508, 504}}, {261, {463, 488}},
    {262, {438, 474}},
};
// Each entry is the index of a point equal to the one before it, so the pointer stands still for
// that step. Neighbouring entries chain: 9 and 10 put points 8, 9 and 10 in one place.
constexpr int kORepeats[] = {3, 5, 7, 9, 10, 12, 14, 17, 19, 21, 25, 29, 39};
// Points 172 and 178 carry the lower edge: the anchors around them lie at 273, so without these
// two nothing would bring the path down to its bottom of 271.
constexpr PathAnchor kOFixed[] = {
    {22, {498, 504}} /* ours */,
    {172, {510, 271}} /* ours */,
    {178, {528, 271}} /* ours */,
    {223, {614, 432}} /* ours */,
};
// The flat sides of the ring. Tolerance alone would let points 103 to 119 drift to x 396, past the
// left bound of 398; a run with equal limits forbids that.
constexpr PathRun kORuns[] = {
    {22, 37, Y, 504, 504},   {103, 119, X, 398, 398}, {172, 178, Y, 271, 271},
    {214, 223, X, 614, 614}, {245, 250, Y, 504, 504},
};
// A long step is listed under the index it leaves from, with its rounded length. From 261 (463,
// 488) to 262 (438, 474) is 25 across and 14 down, about 28.7, hence 29. The ring closes near
// point 250, and this is the last step of the overrun beyond it.
constexpr PathLongStep kOSteps[] = {{261, 29}};

// ---------------------------------------------------------------- P
constexpr PathAnchor kPAnchors[] = {
    {1, {401, 562}},   {19, {406, 490}},  {48, {406, 255}},  {60, {403, 199}},  {61, {437, 562}},
    {67, {456, 562}},  {74, {490, 569}},  {82, {542, 569}},  {89, {580, 560}},  {91, {590, 553}},
    {96, {600, 539}},  {103, {603, 518}}, {108, {609, 510}}, {115, {614, 488}}, {133, {612, 432}},
    {143, {590, 397}}, {145, {583, 391}}, {149, {567, 385}}, {155, {536, 380}}, {169, {458, 376}},
    {172, {455, 374}}, {174, {460, 374}},
};
// Point 173 rests on anchor 172 at (455, 374) before the bowl ends slightly to the right, at (460,
// 374).
constexpr int kPRepeats[] = {59, 173};
// A lift is the index of the last point of a stroke; the next stroke starts one later. The stem
// ends at 60 (403, 199) and the bowl starts at 61 (437, 562), a jump that the step limit does not
// cover.
constexpr int kPLifts[] = {60};
// Both values are reached on the bowl, at anchors 74 and 82 for the top and 115 for the right, but
// they hold for stem and bowl together.
constexpr PathExtreme kPExtremes[] = {{1, 174, Top, 569}, {1, 174, Right, 614}};

// ---------------------------------------------------------------- Q
constexpr PathAnchor kQAnchors[] = {
    {1, {493, 583}},   {14, {490, 567}},  {18, {487, 573}},  {26, {462, 573}},  {34, {419, 554}},
    {40, {387, 530}},  {47, {359, 491}},  {53, {347, 456}},  {58, {342, 422}},  {66, {342, 367}},
    {69, {348, 345}},  {73, {362, 316}},  {82, {387, 283}},  {88, {411, 261}},  {96, {440, 244}},
    {100, {465, 236}}, {111, {526, 234}}, {114, {551, 241}}, {119, {592, 262}}, {127, {628, 290}},
    {134, {641, 317}}, {141, {653, 360}}, {149, {653, 391}}, {152, {648, 405}}, {157, {645, 444}},
    {161, {641, 461}}, {164, {631, 481}}, {175, {581, 544}}, {181, {556, 566}}, {184, {538, 573}},
    {192, {493, 572}}, {198, {432, 541}}, {199, {505, 315}}, {210, {522, 315}}, {218, {543, 303}},
    {227, {570, 284}}, {255, {648, 212}}, {268, {687, 191}}, {274, {702, 185}}, {277, {704, 188}},
};
constexpr int kQRepeats[] = {12, 203, 206};
// The ring is points 1 to 198 and the tail 199 to 277. Moving this index means moving the ends of
// the ring's extremes too.
constexpr int kQLifts[] = {198};
// Points 196 and 197 give the two long steps at the end of the ring their ends; 188 holds the
// crest between anchors 184 and 192.
constexpr PathAnchor kQFixed[] = {{188, {512, 574}}, {196, {475, 565}}, {197, {462, 558}}};
// The ring finishes with two strides above the row's limit of 10: 13 by 7 is about 15, then 30 by
// 17 is about 34. The second one lands on the lift point 198.
constexpr PathLongStep kQSteps[] = {{196, 15}, {197, 34}};
// The ranges stop at 198 because the tail leaves the ring's box: it ends at (704, 188), right of
// 653 and below 234. Over the whole path the Right and Bottom values would be false.
constexpr PathExtreme kQExtremes[] = {{1, 198, Left, 342}, {1, 198, Bottom, 234}, {1, 198, Right, 653}};

// ---------------------------------------------------------------- R
constexpr PathAnchor kRAnchors[] = {
    {1, {386, 569}},   {77, {391, 198}},  {78, {381, 551}},  {92, {425, 559}},  {115, {569, 559}},
    {123, {598, 539}}, {131, {617, 513}}, {134, {619, 504}}, {146, {621, 468}}, {155, {617, 448}},
    {171, {592, 421}}, {191, {555, 408}}, {200, {522, 406}}, {219, {460, 396}}, {233, {414, 396}},
    {234, {401, 371}}, {247, {460, 384}}, {263, {530, 387}}, {275, {543, 358}}, {300, {592, 301}},
    {305, {606, 279}}, {318, {636, 220}}, {325, {642, 204}}, {331, {642, 200}}, {332, {639, 203}},
};
constexpr int kRRepeats[] = {168, 328, 330};
// Two lifts make three strokes: stem 1 to 77, bowl 78 to 233 and leg 234 to 332. The schedule
// hides the arrow once for each lift.
constexpr int kRLifts[] = {77, 233};
// Anchors 92 and 115 both lie at 559, so point 103 at 561 uses the full tolerance and alone
// supplies the top. Point 232 does the same for the bottom, one unit under its neighbouring
// anchors at 396.
constexpr PathAnchor kRFixed[] = {
    {103, {494, 561}} /* ours: the top of the bowl */, {232, {425, 395}}, {245, {445, 381}}};
// The bowl's last step, from 232 (425, 395) to the lift point 233 (414, 396), exceeds the row's
// limit of 9.
constexpr PathLongStep kRSteps[] = {{232, 11}};
// Limited to the bowl, since the stem reaches higher (569) and the leg reaches further right (642)
// and lower (200).
constexpr PathExtreme kRExtremes[] = {{78, 233, Top, 561}, {78, 233, Right, 621}, {78, 233, Bottom, 395}};

// ---------------------------------------------------------------- S
constexpr PathAnchor kSAnchors[] = {
    {1, {623, 476}},   {19, {603, 514}},  {32, {580, 538}},  {46, {541, 561}},  {59, {495, 565}},
    {67, {465, 563}},  {77, {427, 541}},  {86, {404, 515}},  {96, {395, 487}},  {101, {395, 468}},
    {106, {401, 450}}, {111, {411, 438}}, {120, {439, 420}}, {162, {554, 387}}, {178, {610, 359}},
    {181, {618, 348}}, {188, {624, 323}}, {203, {626, 277}}, {210, {618, 259}}, {220, {595, 236}},
    {230, {566, 222}}, {237, {533, 214}}, {247, {489, 212}}, {251, {470, 216}}, {262, {428, 239}},
    {271, {394, 287}}, {287, {388, 314}},
};
// The last entry is the last point, so the path ends with a step that does not move.
constexpr int kSRepeats[] = {278, 281, 287};
// Each of these closes or opens a run where no anchor stands: 64 ends the top, 192 starts the
// right side and 241 starts the bottom. Shifting one means shifting the matching run limit.
constexpr PathAnchor kSFixed[] = {
    {64, {476, 565}} /* ours */,
    {192, {626, 311}} /* ours */,
    {241, {515, 212}} /* ours */,
};
// The four runs are the places where the curve turns back, and each sits at the value its extreme
// states. The limits are equal, so no point in them may bulge beyond that side.
constexpr PathRun kSRuns[] = {
    {59, 64, Y, 565, 565},
    {96, 101, X, 395, 395},
    {192, 203, X, 626, 626},
    {241, 247, Y, 212, 212},
};
// The path ends further left than the upper bowl's side.
constexpr PathExtreme kSExtremes[] = {
    {1, 287, Top, 565},
    {1, 287, Bottom, 212},
    {1, 287, Right, 626},
    {1, 120, Left, 395},
};

// ---------------------------------------------------------------- T
constexpr PathAnchor kTAnchors[] = {
    {1, {501, 566}},   {58, {511, 321}},  {80, {511, 207}},  {81, {359, 560}},
    {88, {382, 555}},  {94, {427, 555}},  {102, {519, 564}}, {110, {579, 564}},
    {119, {643, 560}}, {126, {694, 561}}, {127, {701, 558}},
};
// Point 80 is both a repeat and the lift, so the stem rests at its foot for one step before the
// jump to the crossbar.
constexpr int kTRepeats[] = {7, 80};
// The stem comes first, as points 1 to 80; the crossbar runs left to right from 81.
constexpr int kTLifts[] = {80};
// A run may also be a band. The crossbar wavers between y 555 and 564, and these limits stop the
// tolerance from adding up to 2 units on either side.
constexpr PathRun kTRuns[] = {{81, 127, Y, 555, 564}};

// ---------------------------------------------------------------- U
constexpr PathAnchor kUAnchors[] = {
    {1, {388, 566}},   {13, {384, 558}},  {80, {384, 378}},  {108, {394, 299}}, {124, {411, 262}},
    {139, {430, 241}}, {152, {454, 227}}, {167, {492, 219}}, {183, {542, 219}}, {192, {579, 231}},
    {197, {597, 248}}, {208, {620, 292}}, {224, {629, 352}}, {266, {628, 486}}, {277, {634, 531}},
    {296, {635, 569}}, {299, {635, 564}},
};
// Entries 10 and 11 keep points 9 to 11 together near the start, and 297 holds the top of the
// right arm at 569 before the path drops back to 564.
constexpr int kURepeats[] = {8, 10, 11, 126, 291, 297};
// The right arm passes y 564 here on its way up to 569 at 296, and comes back to the same place at
// its end, 299.
constexpr PathAnchor kUFixed[] = {{293, {635, 564}}};
// The left side and the bottom are held exactly, as they are also the left and bottom bounds. The
// right side gets one unit of play because its anchors differ: 629 at 224 and 628 at 266.
constexpr PathRun kURuns[] = {{13, 80, X, 384, 384}, {167, 183, Y, 219, 219}, {224, 266, X, 628, 629}};

// ---------------------------------------------------------------- V
constexpr PathAnchor kVAnchors[] = {
    {1, {366, 561}},   {10, {374, 551}},  {28, {401, 491}},  {39, {413, 453}},  {84, {488, 259}},
    {100, {515, 208}}, {101, {507, 219}}, {116, {547, 296}}, {128, {579, 369}}, {140, {609, 446}},
    {145, {619, 482}}, {151, {634, 515}}, {176, {651, 574}},
};
// Point 100 repeats 99, so the path pauses at the lowest point before it turns upwards.
constexpr int kVRepeats[] = {3, 100};
// Points 2 and 3 coincide, which is what repeat 3 says; changing one without the other would break
// that entry.
constexpr PathAnchor kVFixed[] = {{2, {367, 561}}, {3, {367, 561}}, {4, {368, 561}}};
// The joining step back up to the right arm, no pen lift: no step is longer.
constexpr PathLongStep kVSteps[] = {{100, 13.6f}};
// One path without a lift, so the range can be the whole of it. The bottom is the turn at 100 and
// the top is the last point.
constexpr PathExtreme kVExtremes[] = {{1, 176, Bottom, 208}, {1, 176, Top, 574}};

// ---------------------------------------------------------------- W
constexpr PathAnchor kWAnchors[] = {
    {1, {299, 572}},   {9, {296, 568}},   {15, {298, 547}},  {48, {342, 409}},  {88, {381, 214}},
    {94, {385, 205}},  {98, {389, 211}},  {101, {391, 225}}, {108, {411, 265}}, {131, {446, 386}},
    {139, {457, 414}}, {152, {471, 471}}, {161, {481, 497}}, {181, {494, 576}}, {193, {503, 575}},
    {199, {509, 559}}, {223, {542, 502}}, {293, {626, 219}}, {301, {634, 211}}, {303, {637, 218}},
    {307, {638, 251}}, {309, {642, 269}}, {332, {681, 401}}, {356, {721, 570}}, {365, {727, 583}},
};
// Five of these entries fall within the middle peak, points 181 to 192. Of its 11 steps only 6
// move, covering 8 units of x, so the path lingers there before the next downstroke.
constexpr int kWRepeats[] = {6, 8, 93, 180, 182, 184, 185, 188, 191, 204, 298, 364};
// Most of these pin the turns, where one unit matters. The pairs 92 and 93, 179 and 180, 297 and
// 298, 363 and 364 are equal and must stay so, as the second of each is listed as a repeat.
constexpr PathAnchor kWFixed[] = {
    {92, {385, 207}},
    {93, {385, 207}},
    {95, {386, 205}},
    {96, {386, 206}},
    {179, {494, 575}},
    {180, {494, 575}},
    {192, {502, 576}},
    {297, {631, 212}},
    {298, {631, 212}},
    {299, {632, 211}},
    {300, {633, 211}},
    {302, {636, 213}},
    {331, {678, 390}} /* ours: the longest step */,
    {363, {726, 584}},
    {364, {726, 584}},
};
// The middle peak and the second valley are level. The first valley has no run; its points 92 to
// 96 are fixed one by one instead, apart from anchor 94.
constexpr PathRun kWRuns[] = {{181, 192, Y, 576, 576}, {299, 301, Y, 211, 211}};
// From (678, 390) to anchor 332 at (681, 401) is 3 by 11, about 11.4, which is also the row's step
// limit.
constexpr PathLongStep kWSteps[] = {{331, 11.4f}};
// The bottom is the first valley at 205, since the second reaches only 211. The top is at points
// 363 and 364, one unit above the final anchor, so it depends on those fixed points.
constexpr PathExtreme kWExtremes[] = {{1, 365, Bottom, 205}, {1, 365, Top, 584}};

// ---------------------------------------------------------------- X
constexpr PathAnchor kXAnchors[] = {
    {1, {394, 566}},   {5, {400, 563}},   {39, {470, 446}},  {44, {498, 409}},
    {60, {551, 327}},  {86, {641, 208}},  {88, {646, 207}},  {89, {638, 569}},
    {101, {603, 509}}, {113, {546, 432}}, {117, {527, 400}}, {132, {469, 320}},
    {137, {441, 290}}, {141, {421, 262}}, {153, {387, 203}}, {157, {380, 184}},
};
constexpr int kXRepeats[] = {4};
// The first stroke falls to the right and ends at 88; the second starts at the top right, at 89.
constexpr int kXLifts[] = {88};

// ---------------------------------------------------------------- Y
constexpr PathAnchor kYAnchors[] = {
    {1, {371, 549}},   {9, {377, 547}},   {13, {384, 539}},  {25, {409, 499}},  {35, {434, 467}},
    {73, {464, 411}},  {91, {472, 402}},  {92, {564, 562}},  {111, {594, 571}}, {124, {620, 571}},
    {132, {636, 564}}, {141, {644, 555}}, {153, {645, 546}}, {190, {602, 517}}, {209, {590, 493}},
    {224, {586, 476}}, {234, {577, 467}}, {261, {558, 430}}, {275, {543, 415}}, {285, {536, 398}},
    {299, {524, 386}}, {311, {517, 373}}, {342, {501, 357}}, {377, {501, 307}}, {386, {505, 286}},
    {437, {508, 191}},
};
// Where entries are two apart, as from 314 to 320, the path moves on every other step and so goes
// at about half pace. Both strokes end on a repeat, 91 and 437.
constexpr int kYRepeats[] = {4,   6,   64,  71,  79,  87,  89,  91,  147, 149, 152,
                             310, 314, 316, 318, 320, 330, 333, 336, 338, 435, 437};
// The short left arm is points 1 to 91. The second stroke, from 92, holds the right arm and the
// stem together.
constexpr int kYLifts[] = {91};

// ---------------------------------------------------------------- Z
constexpr PathAnchor kZAnchors[] = {
    {1, {382, 554}},   {25, {500, 554}},  {32, {545, 550}},  {55, {646, 554}},  {63, {633, 549}},
    {68, {622, 539}},  {85, {577, 477}},  {97, {539, 439}},  {109, {485, 373}}, {111, {470, 359}},
    {122, {413, 287}}, {127, {398, 263}}, {141, {379, 243}}, {165, {369, 225}}, {174, {391, 224}},
    {182, {444, 230}}, {203, {600, 230}}, {225, {671, 227}},
};
// Between 160 and 165 the path drops from y 228 to 225. Repeats 162 and 164 use up two of the five
// steps, which leaves three to cover the 3 units.
constexpr int kZRepeats[] = {139, 142, 144, 159, 162, 164, 221, 223};
// Points 192 to 195 stand 12 apart on the foot, at x 511, 523, 535 and 547. The points around them
// are closer, at under 7 units a step on average.
constexpr PathAnchor kZFixed[] = {
    {49, {624, 555}} /* ours */,  {54, {646, 555}} /* ours */,  {160, {369, 228}} /* ours */,
    {166, {371, 224}} /* ours */, {192, {511, 230}} /* ours */, {193, {523, 230}} /* ours */,
    {194, {535, 230}} /* ours */, {195, {547, 230}} /* ours */,
};
// Runs may share an end: point 54 closes the level top at y 555 and opens the one-unit drop at x
// 646 to anchor 55. At the lower left, 165 ends the vertical run and 166 starts the level one.
constexpr PathRun kZRuns[] = {
    {49, 54, Y, 555, 555},
    {54, 55, X, 646, 646},
    {160, 165, X, 369, 369},
    {166, 174, Y, 224, 224},
};
// Three equal steps in a row along the foot, each exactly the row's limit of 12.
constexpr PathLongStep kZSteps[] = {{192, 12}, {193, 12}, {194, 12}};
// Top and bottom lie one unit outside the nearest level anchors or on them, so they rest on the
// runs at 555 and 224 rather than on tolerance.
constexpr PathExtreme kZExtremes[] = {{1, 225, Top, 555}, {1, 225, Left, 369}, {1, 225, Bottom, 224}};

// ---------------------------------------------------------------- schedules
constexpr ScheduleStep kOSchedule[] = {
    turnTo(101.46f), waitFor(0.6f),   turnTo(73.07f),  waitFor(0.4f),   turnTo(59.02f),
    waitFor(0.4f),   turnTo(30.2f),   waitFor(0.4f),   turnTo(3.86f),   waitFor(0.6f),
    turnTo(317.96f), waitFor(0.4f),   turnTo(279.18f), waitFor(0.4f),   turnTo(251.68f),
    waitFor(0.2f),   turnTo(224.18f), waitFor(0.2f),   turnTo(197.23f), waitFor(0.2f),
    turnTo(165.14f), waitFor(0.2f),   turnTo(131.62f), waitFor(0.2f),   turnTo(114.58f),
};
// The arrow is not hidden at the pen lift here; it turns in view from the stem's heading to the
// bowl's.
constexpr ScheduleStep kPSchedule[] = {
    turnTo(28.12f), waitFor(1.2f),   turnTo(300.57f), waitFor(0.3f),  turnTo(315.45f),
    waitFor(0.3f),  turnTo(352.62f), waitFor(0.3f),   turnTo(30.33f), waitFor(0.3f),
    turnTo(71.87f), waitFor(0.2f),   turnTo(114.72f),
};
// The ring's headings fall as on O. The hidden spell stands for the lift between ring and tail,
// and the last heading serves the tail.
constexpr ScheduleStep kQSchedule[] = {
    turnTo(102.19f), waitFor(0.5f),  turnTo(69.86f),  waitFor(0.4f),   turnTo(34.69f),  waitFor(0.4f),
    turnTo(23.79f),  waitFor(0.3f),  turnTo(346.44f), waitFor(0.3f),   turnTo(313.83f), waitFor(0.3f),
    turnTo(289.89f), waitFor(0.25f), turnTo(267.35f), waitFor(0.25f),  turnTo(238.08f), waitFor(0.25f),
    turnTo(209.78f), waitFor(0.3f),  turnTo(164.99f), waitFor(0.3f),   turnTo(133.21f), waitFor(0.3f),
    hideArrow(),     waitFor(0.3f),  showArrow(),     turnTo(336.98f),
};
// At each lift the arrow is hidden first, turned, and shown only after a short wait, so the jump
// in heading is not seen. Keep that order when retiming.
constexpr ScheduleStep kRSchedule[] = {
    turnTo(29.74f), waitFor(1.4f),   hideArrow(),     turnTo(298.69f), waitFor(0.1f),   showArrow(),
    waitFor(0.6f),  turnTo(29.16f),  waitFor(0.35f),  turnTo(67.62f),  waitFor(0.35f),  turnTo(100.97f),
    waitFor(0.4f),  turnTo(118.99f), waitFor(0.5f),   hideArrow(),     turnTo(303.91f), waitFor(0.2f),
    showArrow(),    waitFor(0.5f),   turnTo(335.15f), waitFor(0.25f),  turnTo(354.01f),
};
// The headings fall through the upper bowl to 323.68 and then rise through the lower one, because
// the curve changes its sense of turning in the middle.
constexpr ScheduleStep kSSchedule[] = {
    turnTo(168.65f), waitFor(0.3f),  turnTo(134.39f), waitFor(0.35f), turnTo(103.15f), waitFor(0.2f),
    turnTo(71.92f),  waitFor(0.2f),  turnTo(26.83f),  waitFor(0.2f),  turnTo(338.23f), waitFor(0.2f),
    turnTo(323.68f), waitFor(0.2f),  turnTo(346.03f), waitFor(0.2f),  turnTo(29.95f),  waitFor(0.25f),
    turnTo(62.05f),  waitFor(0.25f), turnTo(94.78f),  waitFor(0.25f), turnTo(108.11f), waitFor(0.25f),
    turnTo(121.7f),  waitFor(0.2f),  turnTo(153.1f),  waitFor(0.1f),  turnTo(170.91f), waitFor(0.2f),
    turnTo(135.18f),
};
// The wait of 2.0 is about 61% of the arrow's 3.3, close to the lift at point 80 of 127 (63%).
constexpr ScheduleStep kTSchedule[] = {
    turnTo(28.59f), waitFor(2.0f), hideArrow(), turnTo(302.33f), waitFor(0.1f), showArrow(),
};
constexpr ScheduleStep kUSchedule[] = {
    turnTo(31.36f),  waitFor(1.7f),   turnTo(6.72f),   waitFor(0.5f),   turnTo(338.31f),
    waitFor(0.5f),   turnTo(311.73f), waitFor(0.5f),   turnTo(297.58f), waitFor(0.2f),
    turnTo(260.11f), waitFor(0.1f),   turnTo(232.48f), waitFor(0.1f),   turnTo(208.95f),
};
// The single turn comes after 3.1 of 5.3, about 58%, near the low point at 100 of 176 (57%). A new
// duration or point count needs a new wait.
constexpr ScheduleStep kVSchedule[] = {turnTo(12.96f), waitFor(3.1f), turnTo(240.03f)};
// Three turns for the two valleys and the middle peak, at equal waits of 1.4; downstrokes use
// headings near 10 and upstrokes near 229.
constexpr ScheduleStep kWSchedule[] = {
    turnTo(13.02f), waitFor(1.4f), turnTo(229.24f), waitFor(1.4f),
    turnTo(8.98f),  waitFor(1.4f), turnTo(229.44f),
};
// There is no opening turn, so the first stroke uses the heading the arrow already has. The turn
// comes at 3.0 of 5.3, near the lift at 88 of 157.
constexpr ScheduleStep kXSchedule[] = {waitFor(3.0f), turnTo(66.69f)};
// This one also starts without a turn. The first heading set is for the right arm, while the arrow
// is hidden; the second, 1.2 after it reappears, is for the stem.
constexpr ScheduleStep kYSchedule[] = {
    waitFor(0.8f), hideArrow(), turnTo(66.69f), waitFor(0.2f), showArrow(), waitFor(1.2f), turnTo(28.52f),
};
// One turn for each corner: top bar to diagonal, then diagonal to foot.
constexpr ScheduleStep kZSchedule[] = {
    turnTo(300.35f), waitFor(1.2f), turnTo(65.04f), waitFor(1.7f), turnTo(297.31f),
};

// ---------------------------------------------------------------- rows
const DemoRow kRowO{
    .path = {.count = 262,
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
// Designated initialisers must follow the order in which the struct declares its fields, so a
// field added to a row has to go in its proper place.
const DemoRow kRowP{
    .path = {.count = 174,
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
// The limit of 10 applies to steps other than the lift at 198 and the two named ones before it.
const DemoRow kRowQ{
    .path = {.count = 277,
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
const DemoRow kRowS{
    .path = {.count = 287,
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
const DemoRow kRowT{
    .path = {.count = 127,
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
// Single stroke, so whole-path bounds fit. The top of 569 is reached only near the end, at anchor
// 296.
const DemoRow kRowU{
    .path = {.count = 299,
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
// The step limit equals the named step at 100, so lowering it for smoother arms leaves that step
// as an exception.
const DemoRow kRowV{
    .path = {.count = 176,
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
             .anchors = kYAnchors,
             .repeats = kYRepeats,
             .penLifts = kYLifts,
             .tolerance = kTolerance,
             .maxStep = 6},
    .arrowDuration = 3.7f,
    .brushDuration = 4.0f,
    .schedule = kYSchedule,
};
const DemoRow kRowZ{
    .path = {.count = 225,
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

// Order matters: O is letter 15 and takes slot 0, so a letter's slot is its number less 15, up to
// 11 for Z. Too few entries would still compile and leave null pointers at the end. The extern
// declaration in the header gives this const array external linkage, and through it the rows in
// the unnamed namespace are reached.
const std::array<const DemoRow*, 12> kUpperRowsOToZ = {
    &kRowO, &kRowP, &kRowQ, &kRowR, &kRowS, &kRowT, &kRowU, &kRowV, &kRowW, &kRowX, &kRowY, &kRowZ,
};

}  // namespace tracing
