// Demonstration rows of the upper-case letters, by letter number (1 = A ... 26 = Z).
#pragma once

#include <array>

#include "tracing/demonstration/demo_row.h"

namespace tracing {

// The row of the letter, or nullptr for a number outside 1 to 26.
const DemoRow* upperDemoRow(int letter);

// The rows of I to N and of O to Z, each group in a file of its own.
extern const std::array<const DemoRow*, 6> kUpperRowsIToN;
extern const std::array<const DemoRow*, 12> kUpperRowsOToZ;

}  // namespace tracing
