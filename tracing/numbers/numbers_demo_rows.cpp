// Demonstration rows of the digits 0 to 10. The anchors are the digits' telling points: the first
// and the last point, the points named with their numbers, the ends of the stated runs and the
// points between which the arrow hides and shows again. Those marked "ours" are placed by us: they
// bend the path round the curves of the digit, mark an end whose number is not stated, or put a
// numbered point where the shape says it lies.
#include "tracing/numbers/numbers_demo_rows.h"

#include <array>

// Rows name only the fields they state; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tracing {

namespace {

// --- 0: one stroke, anticlockwise from the top ---
constexpr PathAnchor k0Anchors[] = {
    {1, {495, 570}},
    {7, {460, 560}} /* ours */,
    {13, {438, 530}} /* ours */,
    {25, {426, 465}},
    {31, {426, 428}},
    {40, {440, 385}} /* ours */,
    {46, {470, 365}} /* ours */,
    {53, {506, 359}},
    {59, {519, 359}},
    {66, {555, 370}} /* ours */,
    {73, {578, 400}} /* ours */,
    {83, {587, 458}},
    {94, {587, 516}},
    {101, {575, 550}} /* ours */,
    {107, {550, 572}} /* ours */,
    {114, {517, 578}},
    {116, {505, 578}},
    {123, {469, 565}},
};
constexpr ScheduleStep k0Schedule[] = {
    turnTo(78.95, 0.2),  turnTo(49.13, 0.2),  turnTo(15.7, 0.2),   waitFor(0.2),        turnTo(1.14, 0.2),
    turnTo(331.99, 0.2), turnTo(280.82, 0.2), turnTo(249.64, 0.2), turnTo(232.04, 0.2), turnTo(188.01, 0.2),
    waitFor(0.2),        turnTo(157.65, 0.2), turnTo(121.42, 0.2),
};

// --- 1: the flag up to the top of the stem, then down the stem ---
constexpr PathAnchor k1Anchors[] = {
    {1, {437, 521}},
    {43, {555, 634}},
    {140, {530, 279}},
};
constexpr int k1Repeats[] = {40};
constexpr ScheduleStep k1Schedule[] = {turnTo(225.22, 0.1), waitFor(0.5), turnTo(2.28, 0.1)};

// --- 2: over the top, down the right, the diagonal to the corner and the base ---
constexpr PathAnchor k2Anchors[] = {
    {1, {418, 489}},
    {10, {440, 550}} /* ours */,
    {18, {480, 595}} /* ours */,
    {23, {515, 604}},
    {30, {557, 604}},
    {35, {578, 594}} /* ours */,
    {41, {588, 575}},
    {44, {588, 560}},
    {55, {570, 515}} /* ours */,
    {114, {421, 330}},
    {121, {490, 330}},
    {140, {600, 350}} /* ours */,
    {148, {628, 353}} /* ours */,
    {155, {646, 351}},
};
constexpr ScheduleStep k2Schedule[] = {
    turnTo(1977.2, 0.1), turnTo(210.67, 0.1), turnTo(254.98, 0.1), turnTo(268.69, 0.1),
    waitFor(0.1),        turnTo(298.12, 0.1), turnTo(322.21, 0.1), turnTo(358.47, 0.1),
    waitFor(0.8),        turnTo(41.26, 0.1),  waitFor(0.5),        turnTo(271.07, 0.1),
};

// --- 3: the upper bowl to the middle, back out and round the lower bowl ---
constexpr PathAnchor k3Anchors[] = {
    {1, {429, 547}},
    {8, {455, 585}} /* ours */,
    {16, {490, 599}},
    {18, {505, 599}},
    {26, {545, 585}} /* ours */,
    {33, {558, 560}},
    {39, {558, 530}},
    {48, {535, 490}} /* ours */,
    {61, {462, 474}},
    {62, {472, 475}} /* ours */,
    {66, {522, 478}} /* ours */,
    {71, {582, 477}},
    {76, {591, 450}},
    {81, {591, 410}},
    {90, {570, 360}} /* ours */,
    {97, {530, 339}},
    {101, {490, 339}},
    {110, {430, 360}} /* ours */,
    {129, {388, 461}},
};
constexpr ScheduleStep k3Schedule[] = {
    turnTo(217.44, 0.1),      turnTo(243.5, 0.1),  turnTo(264.24, 0.1), hideArrow(),
    turnTo(285.82, 0.00001f), showArrow(),         waitFor(0.2),        turnTo(319.62, 0.1),
    turnTo(341.94, 0.1),      waitFor(0.05),       turnTo(10.52, 0.1),  turnTo(51.44, 0.1),
    turnTo(64.64, 0.1),       turnTo(88.95, 0.1),  waitFor(0.05),       turnTo(270.04, 0.1),
    turnTo(297.46, 0.1),      turnTo(316.76, 0.1), turnTo(335.06, 0.1), waitFor(0.05),
    turnTo(5.06, 0.1),        turnTo(26.5, 0.1),   turnTo(30.24, 0.1),  turnTo(60.14, 0.1),
    turnTo(84.59, 0.1),       waitFor(0.05),       turnTo(104.47, 0.1), turnTo(130.32, 0.1),
};

// --- 4: the diagonal and the bar; off the digit round to the top of the stem; the stem ---
constexpr PathAnchor k4Anchors[] = {
    {1, {513, 569}},
    {42, {406, 418}},
    {65, {557, 413}} /* ours: the arrow hides after it */,
    {66, {564, 413}} /* ours */,
    {86, {695, 409}},
    {90, {695, 452}} /* ours: end of the climb */,
    {100, {680, 600}} /* ours */,
    {114, {600, 702}},
    {115, {585, 702}},
    {117, {556, 691}},
    {118, {555, 688}},
    {124, {555, 643}} /* ours: the arrow shows after it */,
    {125, {555, 636}} /* ours */,
    {150, {554, 450}} /* ours */,
    {173, {556, 290}} /* ours: the arrow hides after it */,
    {174, {556, 283}} /* ours */,
    {184, {557, 214}},
};
constexpr int k4Repeats[] = {127, 131};
constexpr ScheduleStep k4Schedule[] = {
    turnTo(42.13, 0.1), waitFor(0.5), turnTo(270.94, 0.1),   waitFor(0.5), hideArrow(),
    waitFor(1.1),       showArrow(),  turnTo(359.74, 0.001), waitFor(0.9), hideArrow(),
};

// --- 5: the stem and the bowl; off the digit up the far left; the top bar ---
constexpr PathAnchor k5Anchors[] = {
    {1, {438, 584}},
    {18, {438, 493}},
    {25, {488, 494}} /* ours */,
    {33, {540, 500}},
    {45, {580, 490}} /* ours */,
    {55, {594, 460}},
    {61, {594, 420}},
    {70, {560, 355}} /* ours */,
    {76, {520, 343}},
    {79, {490, 343}},
    {90, {420, 370}} /* ours */,
    {98, {393, 407}},
    {99, {388, 414}} /* ours: the first point off the digit */,
    {103, {370, 440}} /* ours */,
    {107, {361, 470}},
    {111, {361, 520}},
    {116, {375, 570}} /* ours */,
    {120, {400, 592}},
    {121, {403, 593}},
    {136, {550, 589}} /* ours */,
    {152, {692, 585}},
};
constexpr ScheduleStep k5Schedule[] = {
    turnTo(0, 0.1),        waitFor(0.2),        turnTo(270.06, 0.1), turnTo(291.21, 0.1), turnTo(312.53, 0.1),
    turnTo(315.28, 0.1),   turnTo(325.39, 0.1), waitFor(0.2),        turnTo(4.61, 0.1),   turnTo(11.73, 0.1),
    turnTo(20.43, 0.1),    turnTo(35.19, 0.1),  turnTo(38.97, 0.1),  turnTo(50.03, 0.1),  turnTo(57.15, 0.1),
    turnTo(68.14, 0.1),    turnTo(84.82, 0.1),  turnTo(104.93, 0.1), waitFor(0.2),        hideArrow(),
    turnTo(269.69, 0.001), waitFor(0.5),        showArrow(),
};

// --- 6: one stroke, anticlockwise, ending in the loop ---
constexpr PathAnchor k6Anchors[] = {
    {1, {596, 586}},
    {12, {506, 607}},
    {25, {440, 565}} /* ours */,
    {46, {414, 476}},
    {60, {425, 395}} /* ours */,
    {74, {470, 345}} /* ours */,
    {87, {537, 335}},
    {97, {585, 365}} /* ours */,
    {105, {599, 414}},
    {113, {570, 470}} /* ours */,
    {122, {515, 488}},
    {125, {500, 488}},
    {133, {455, 460}} /* ours */,
    {144, {443, 395}},
};
constexpr ScheduleStep k6Schedule[] = {
    turnTo(115.34, 0.1), turnTo(100.05, 0.1), turnTo(91.67, 0.1),  turnTo(87.58, 0.1),  turnTo(66.95, 0.1),
    turnTo(44.57, 0.1),  turnTo(23, 0.1),     turnTo(11.81, 0.1),  turnTo(359.19, 0.1), waitFor(0.3),
    turnTo(346.24, 0.1), turnTo(325.67, 0.1), turnTo(320.61, 0.1), turnTo(301.07, 0.1), turnTo(278.59, 0.1),
    turnTo(265.67, 0.1), turnTo(256.95, 0.1), turnTo(230.12, 0.1), turnTo(218.19, 0.1), turnTo(196.81, 0.1),
    turnTo(180.95, 0.1), turnTo(168.81, 0.1), turnTo(148.1, 0.1),  turnTo(125.3, 0.1),  turnTo(100.58, 0.1),
    turnTo(81.52, 0.1),  turnTo(67.48, 0.1),
};

// --- 7: the bar, then the diagonal ---
constexpr PathAnchor k7Anchors[] = {
    {1, {411, 580}},
    {26, {602, 588}},
    {88, {401, 292}},
};
constexpr ScheduleStep k7Schedule[] = {turnTo(271.58, 0.1), waitFor(0.5), turnTo(25.99, 0.1)};

// --- 8: one stroke: the upper loop's left, the lower loop, back up the upper loop's right ---
constexpr PathAnchor k8Anchors[] = {
    {1, {491, 597}},
    {10, {450, 575}} /* ours */,
    {24, {431, 512}},
    {42, {510, 478}} /* ours */,
    {60, {591, 444}},
    {65, {596, 415}},
    {74, {575, 345}} /* ours */,
    {82, {536, 322}},
    {93, {455, 340}} /* ours */,
    {105, {425, 401}},
    {120, {500, 470}} /* ours */,
    {135, {585, 530}} /* ours */,
    {146, {586, 574}},
    {152, {530, 607}},
    {161, {454, 558}},
};
constexpr ScheduleStep k8Schedule[] = {
    turnTo(83.21, 0.08),  turnTo(67.37, 0.08),  turnTo(46.33, 0.08),  turnTo(28.98, 0.08),
    turnTo(14.57, 0.08),  turnTo(2.26, 0.08),   turnTo(348.67, 0.08), turnTo(330.8, 0.08),
    turnTo(308.42, 0.08), turnTo(282.07, 0.08), waitFor(0),           turnTo(328.66, 0.08),
    turnTo(4.21, 0.08),   turnTo(16.01, 0.08),  turnTo(26.67, 0.08),  turnTo(52.87, 0.08),
    turnTo(66.86, 0.08),  turnTo(83.94, 0.08),  turnTo(97.31, 0.08),  turnTo(110.82, 0.08),
    turnTo(130.08, 0.08), turnTo(133.42, 0.08), turnTo(159.82, 0.08), turnTo(179.46, 0.08),
    turnTo(192.72, 0.08), turnTo(198.01, 0.08), turnTo(205.65, 0.08), turnTo(224.21, 0.08),
    turnTo(231.23, 0.08), waitFor(0),           turnTo(225.73, 0.08), turnTo(189.23, 0.08),
    turnTo(164.67, 0.08), turnTo(145.87, 0.08), turnTo(116.02, 0.08), turnTo(100.4, 0.08),
};

// --- 9: the loop anticlockwise, back along its top, the stem curving to the lower left ---
constexpr PathAnchor k9Anchors[] = {
    {1, {488, 604}},
    {12, {445, 590}} /* ours */,
    {25, {421, 530}} /* ours: the left side's ends */,
    {35, {421, 486}} /* ours */,
    {48, {471, 458}} /* ours: the bottom's ends */,
    {63, {540, 458}} /* ours */,
    {75, {580, 490}} /* ours */,
    {88, {586, 548}} /* ours */,
    {100, {547, 584}} /* ours: the arrow hides after it */,
    {101, {543, 587}} /* ours */,
    {102, {540, 590}} /* ours */,
    {123, {446, 586}},
    {132, {583, 566}},
    {137, {589, 534}} /* ours: the arrow shows after it */,
    {138, {590, 527}} /* ours */,
    {140, {593, 514}},
    {150, {593, 441}},
    {165, {565, 355}} /* ours */,
    {180, {480, 329}} /* ours */,
    {196, {400, 365}} /* ours */,
    {208, {368, 414}},
};
constexpr ScheduleStep k9Schedule[] = {
    turnTo(81.23, 0.09),  turnTo(67.38, 0.09),  turnTo(47.96, 0.09),   turnTo(25.9, 0.09),
    turnTo(3.01, 0.09),   turnTo(354.18, 0.09), turnTo(328.22, 0.09),  turnTo(315.61, 0.09),
    turnTo(300.13, 0.09), turnTo(271.27, 0.09), turnTo(241.99, 0.09),  turnTo(225.75, 0.09),
    turnTo(180.88, 0.09), turnTo(158.38, 0.09), turnTo(124.4, 0.09),   hideArrow(),
    waitFor(0.5),         showArrow(),          turnTo(321.12, 0.001), turnTo(348.4, 0.09),
    waitFor(0.1),         turnTo(3.17, 0.09),   waitFor(0.2),          turnTo(31.15, 0.09),
    turnTo(52.59, 0.09),  turnTo(80.34, 0.09),  turnTo(93.1, 0.09),    turnTo(113.84, 0.09),
};

// --- 10: the 1; off the digit back up and over; the 0 anticlockwise ---
constexpr PathAnchor k10Anchors[] = {
    {1, {344, 515}},
    {22, {435, 605}},
    {62, {402, 334}} /* ours: the arrow hides after it */,
    {63, {402, 327}} /* ours */,
    {70, {396, 280}},
    {100, {430, 585}} /* ours */,
    {122, {560, 656}},
    {125, {580, 656}},
    {135, {586, 592}} /* ours: the arrow shows after it */,
    {136, {587, 586}} /* ours */,
    {141, {590, 554}},
    {147, {587, 573}},
    {160, {530, 540}} /* ours */,
    {180, {503, 465}} /* ours: the left side's ends */,
    {188, {503, 431}} /* ours */,
    {200, {525, 380}} /* ours */,
    {212, {570, 357}},
    {213, {578, 357}},
    {228, {635, 390}} /* ours */,
    {245, {656, 482}} /* ours: the right side's ends */,
    {252, {656, 513}} /* ours */,
    {263, {625, 550}} /* ours */,
    {274, {558, 553}},
};
constexpr ScheduleStep k10Schedule[] = {
    turnTo(225.2, 0.08),  waitFor(0.3),         turnTo(2.28, 0.08),   waitFor(0.4),
    hideArrow(),          waitFor(1),           turnTo(78.95, 0.01),  showArrow(),
    turnTo(49.13, 0.15),  turnTo(15.7, 0.15),   waitFor(0.2),         turnTo(1.14, 0.15),
    turnTo(331.99, 0.15), turnTo(280.82, 0.15), turnTo(249.64, 0.15), turnTo(232.04, 0.1),
    turnTo(188.01, 0.15), waitFor(0.2),         turnTo(157.65, 0.15), turnTo(121.42, 0.15),
};

const DemoRow kRow0{
    .path = {.count = 123, .anchors = k0Anchors, .maxStep = 13, .bounds = PathBounds{426, 587, 359, 578}},
    .arrowDuration = 3.3f,
    .brushDuration = 3.8f,
    .schedule = k0Schedule,
};
const DemoRow kRow1{
    .path = {.count = 140,
             .anchors = k1Anchors,
             .repeats = k1Repeats,
             .maxStep = 12,
             .bounds = PathBounds{437, 555, 279, 634}},
    .arrowDuration = 2.5f,
    .brushDuration = 3.0f,
    .schedule = k1Schedule,
};
const DemoRow kRow2{
    .path = {.count = 155, .anchors = k2Anchors, .maxStep = 22, .bounds = PathBounds{418, 646, 330, 604}},
    .arrowDuration = 3.5f,
    .brushDuration = 3.8f,
    .schedule = k2Schedule,
};
const DemoRow kRow3{
    .path = {.count = 129, .anchors = k3Anchors, .maxStep = 24, .bounds = PathBounds{388, 591, 339, 599}},
    .arrowDuration = 3.0f,
    .brushDuration = 3.5f,
    .schedule = k3Schedule,
};
const DemoRow kRow4{
    .path = {.count = 184,
             .anchors = k4Anchors,
             .repeats = k4Repeats,
             .maxStep = 28,
             .bounds = PathBounds{406, 695, 214, 702}},
    .arrowDuration = 3.4f,
    .brushDuration = 3.4f,
    .schedule = k4Schedule,
    .uniformBrushScale = 2.2f,
};
const DemoRow kRow5{
    .path = {.count = 152, .anchors = k5Anchors, .maxStep = 27, .bounds = PathBounds{361, 692, 343, 593}},
    .arrowDuration = 3.4f,
    .brushDuration = 3.5f,
    .schedule = k5Schedule,
    .uniformBrushScale = 2.6f,
};
const DemoRow kRow6{
    .path = {.count = 144, .anchors = k6Anchors, .maxStep = 15, .bounds = PathBounds{414, 599, 335, 607}},
    .arrowDuration = 3.2f,
    .brushDuration = 3.5f,
    .schedule = k6Schedule,
};
const DemoRow kRow7{
    .path = {.count = 88, .anchors = k7Anchors, .maxStep = 15, .bounds = PathBounds{401, 602, 292, 588}},
    .arrowDuration = 2.7f,
    .brushDuration = 2.8f,
    .schedule = k7Schedule,
};
const DemoRow kRow8{
    .path = {.count = 161, .anchors = k8Anchors, .maxStep = 21, .bounds = PathBounds{425, 596, 322, 607}},
    .arrowDuration = 2.8f,
    .brushDuration = 2.8f,
    .schedule = k8Schedule,
};
const DemoRow kRow9{
    .path = {.count = 208, .anchors = k9Anchors, .maxStep = 38, .bounds = PathBounds{368, 593, 329, 604}},
    .arrowDuration = 2.8f,
    .brushDuration = 2.8f,
    .schedule = k9Schedule,
};
const DemoRow kRow10{
    .path = {.count = 274, .anchors = k10Anchors, .maxStep = 25, .bounds = PathBounds{344, 656, 280, 656}},
    .arrowDuration = 3.8f,
    .brushDuration = 4.2f,
    .schedule = k10Schedule,
    .uniformBrushScale = 2.8f,
};

const std::array<const DemoRow*, 11> kRows = {
    &kRow0, &kRow1, &kRow2, &kRow3, &kRow4, &kRow5, &kRow6, &kRow7, &kRow8, &kRow9, &kRow10,
};

}  // namespace

const DemoRow* digitDemoRow(int digit) {
    if (digit < 0 || digit > 10) return nullptr;
    return kRows[digit];
}

}  // namespace tracing
