// Demonstration rows of I to N, numbered from 1. The anchors are each stroke's ends, the points
// the strokes name and where the arrow stands at each turn; those marked "ours" shape the courses
// (curves, lengths and spacing) between them.
#include "tracing/upper/upper_demo_rows.h"

// Rows name only the fields they state; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tracing {

namespace {

constexpr float kTolerance = 2;
// No step but the pen lifts and the named ones is longer.
constexpr float kStepBound = 16;

constexpr PathAnchor kIAnchors[] = {{1, {508, 570}}, {2, {508, 200}}};
constexpr PathLongStep kISteps[] = {{1, 370}};

constexpr PathAnchor kJAnchors[] = {
    {1, {600, 571}},
    {85, {597, 329}},
    {96, {591, 292}},
    {108, {576, 254}},
    {119, {559, 231}},
    {130, {526, 217}},
    {131, {522, 216}},
    {141, {481, 218}},
    {155, {447, 238}} /* ours */,
    {168, {424, 275}} /* ours */,
    {181, {415, 327}},
};
constexpr int kJRepeats[] = {2, 50};
constexpr PathExtreme kJExtremes[] = {{1, 181, PathExtreme::Bottom, 216}};

constexpr PathAnchor kKAnchors[] = {
    {1, {384, 566}},
    {98, {391, 214}},
    {104, {391, 201}},
    {105, {633, 569}},
    {113, {617, 546}},
    {141, {479, 440}} /* ours: where the leg starts */,
    {163, {391, 341}} /* ours */,
    {164, {384, 334}} /* ours */,
    {165, {368, 319}} /* ours */,
    {166, {349, 301}},
    {167, {479, 440}},
    {249, {651, 201}},
};
constexpr int kKRepeats[] = {50};
constexpr int kKLifts[] = {104, 166};
constexpr PathLongStep kKSteps[] = {{163, 10}, {164, 22}, {165, 26}};

constexpr PathAnchor kLAnchors[] = {
    // The stem is drawn faster at its top than below.
    {1, {414, 570}},
    {40, {414, 416}} /* ours */,
    {131, {414, 244}},
    {147, {414, 222}},
    {148, {415, 222}},
    {152, {432, 214}} /* ours */,
    // The foot runs a little past its end and comes back to it.
    {178, {641, 215}} /* ours */,
    {180, {636, 217}},
};
constexpr int kLRepeats[] = {20, 40, 60, 80, 100, 120, 140};

constexpr PathAnchor kMAnchors[] = {
    {1, {355, 565}},
    {107, {359, 236}},
    {118, {358, 200}},
    {119, {407, 551}},
    {209, {506, 224}},
    {219, {510, 210}},
    {279, {622, 570}},
    {281, {622, 567}},
    {282, {651, 566}},
    {287, {651, 552}},
    {330, {658, 402}} /* ours */,
    {355, {667, 207}},
};
constexpr int kMRepeats[] = {30, 60, 150, 320};
constexpr int kMLifts[] = {118};
constexpr PathLongStep kMSteps[] = {{281, 29}};

constexpr PathAnchor kNAnchors[] = {
    {1, {379, 552}},   {79, {384, 201}},  {81, {393, 562}},
    {154, {622, 224}}, {171, {635, 208}}, {221, {641, 566}},
};
constexpr int kNRepeats[] = {20, 40, 60, 80, 100, 190, 210};
constexpr int kNLifts[] = {80};
constexpr PathExtreme kNExtremes[] = {{81, 221, PathExtreme::Bottom, 208}};

constexpr ScheduleStep kISchedule[] = {turnTo(25.7f)};
constexpr ScheduleStep kJSchedule[] = {
    turnTo(28.48f),  waitFor(1.5f),   turnTo(41.06f), waitFor(0.2f),   turnTo(72.47f),
    waitFor(0.2f),   turnTo(101.01f), waitFor(0.2f),  turnTo(116.45f), waitFor(0.2f),
    turnTo(152.69f), waitFor(0.2f),   turnTo(194.1f),
};
constexpr ScheduleStep kKSchedule[] = {
    turnTo(28.65f), waitFor(1.3f), hideArrow(),   turnTo(78.85f),
    waitFor(0.2f),  showArrow(),   waitFor(0.7f), turnTo(351.25f),
};
constexpr ScheduleStep kLSchedule[] = {turnTo(25.7f), waitFor(2.4f), turnTo(302.49f)};
constexpr ScheduleStep kMSchedule[] = {
    turnTo(25.76f),  waitFor(1.9f), turnTo(5.89f),  waitFor(1.8f),
    turnTo(229.75f), waitFor(1.4f), turnTo(26.52f),
};
constexpr ScheduleStep kNSchedule[] = {
    turnTo(25.76f), waitFor(1.9f), turnTo(5.89f), waitFor(1.8f), turnTo(210.75f),
};

const DemoRow kRowI{
    .path = {.count = 2,
             .anchors = kIAnchors,
             .tolerance = kTolerance,
             .maxStep = kStepBound,
             .longSteps = kISteps},
    .arrowDuration = 2.1f,
    .brushDuration = 2.5f,
    .schedule = kISchedule,
};
const DemoRow kRowJ{
    .path = {.count = 181,
             .anchors = kJAnchors,
             .repeats = kJRepeats,
             .tolerance = kTolerance,
             .maxStep = kStepBound,
             .extremes = kJExtremes},
    .arrowDuration = 3.2f,
    .brushDuration = 3.5f,
    .schedule = kJSchedule,
};
const DemoRow kRowK{
    .path = {.count = 249,
             .anchors = kKAnchors,
             .repeats = kKRepeats,
             .penLifts = kKLifts,
             .tolerance = kTolerance,
             .maxStep = kStepBound,
             .longSteps = kKSteps},
    .arrowDuration = 3.3f,
    .brushDuration = 3.5f,
    .schedule = kKSchedule,
};
const DemoRow kRowL{
    .path = {.count = 180,
             .anchors = kLAnchors,
             .repeats = kLRepeats,
             .tolerance = kTolerance,
             .maxStep = kStepBound},
    .arrowDuration = 3.3f,
    .brushDuration = 3.5f,
    .schedule = kLSchedule,
};
const DemoRow kRowM{
    .path = {.count = 355,
             .anchors = kMAnchors,
             .repeats = kMRepeats,
             .penLifts = kMLifts,
             .tolerance = kTolerance,
             .maxStep = kStepBound,
             .longSteps = kMSteps},
    .arrowDuration = 6.3f,
    .brushDuration = 6.5f,
    .schedule = kMSchedule,
};
const DemoRow kRowN{
    .path = {.count = 221,
             .anchors = kNAnchors,
             .repeats = kNRepeats,
             .penLifts = kNLifts,
             .tolerance = kTolerance,
             .maxStep = kStepBound,
             .extremes = kNExtremes},
    .arrowDuration = 5.3f,
    .brushDuration = 5.5f,
    .schedule = kNSchedule,
};

}  // namespace

const std::array<const DemoRow*, 6> kUpperRowsIToN = {&kRowI, &kRowJ, &kRowK, &kRowL, &kRowM, &kRowN};

}  // namespace tracing
