// Demonstration rows of the lower-case letters, by letter number (1 = a ... 26 = z). The rows of
// a to m and of n to z are constant data in files of their own.
#pragma once

#include <array>

#include "tracing/demonstration/demo_row.h"

namespace tracing {

// Every point of a lower-case path lies within this distance of the line between its anchors.
inline constexpr float kLowerPathTolerance = 2;

extern const std::array<DemoRow, 13> kLowerRowsAToM;
extern const std::array<DemoRow, 13> kLowerRowsNToZ;

// The row of the letter, or nullptr outside 1 to 26.
const DemoRow* lowerDemoRow(int letter);

}  // namespace tracing
