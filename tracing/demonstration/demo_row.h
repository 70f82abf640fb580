// A demonstration row: the path of a character and how the pointer arrow and the eraser brush
// play it. Rows are constant data; the path is built once per row, on first use.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "tracing/demonstration/path_builder.h"

namespace tracing {

// One step of a rotation schedule, run on the pointer arrow beside its path move.
struct ScheduleStep {
    enum Kind { Turn, Wait, Hide, Show };
    Kind kind = Wait;
    // Turn: the absolute angle in degrees (clockwise); Wait: seconds.
    float value = 0;
    // Turn only: how long the turn takes.
    float seconds = 0.001f;
};

constexpr ScheduleStep turnTo(float angle, float seconds = 0.001f) {
    return {ScheduleStep::Turn, angle, seconds};
}
constexpr ScheduleStep waitFor(float seconds) {
    return {ScheduleStep::Wait, seconds, 0};
}
constexpr ScheduleStep hideArrow() {
    return {ScheduleStep::Hide, 0, 0};
}
constexpr ScheduleStep showArrow() {
    return {ScheduleStep::Show, 0, 0};
}

// The eraser brush's scale as factors of (POSX, POSY), each product formed in double precision.
struct BrushScale {
    double x = 0;
    double y = 0;
};

struct DemoRow {
    PathPlan path;
    float arrowDuration = 0;
    float brushDuration = 0;
    std::span<const ScheduleStep> schedule;
    // Makes the pointer arrow visible before the moves start.
    bool arrowVisible = true;
    // Extra step: sets the eraser brush's scale before the moves start.
    std::optional<BrushScale> brushScale;
    // Scenes whose rows begin the arrow's path sequence with a show step.
    bool showInPathSequence = false;
    // Scenes whose rows set the arrow's rotation at the start.
    std::optional<float> startAngle;
    // A further sequence run on the pointer arrow beside the others.
    std::span<const ScheduleStep> extraArrowSteps;
    // Extra step: sets the eraser brush to the uniform scale of this factor,
    // (posx + posy) / 2 times it, before the moves start.
    std::optional<float> uniformBrushScale;
};

// The row's built path; built on the first call and kept. An unbuildable row gives an empty path
// (and logs why once), so its demonstration runs nothing.
const std::vector<PathPoint>& rowPath(const DemoRow& row);

}  // namespace tracing
