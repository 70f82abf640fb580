// Demonstration rows of the upper-case letters, by letter number (1 = A ... 26 = Z).
#pragma once

#include "tracing/demonstration/demo_row.h"

namespace tracing {

// The row of the letter, or nullptr for a letter that has no row (yet) or a number outside
// 1 to 26.
const DemoRow* upperDemoRow(int letter);

}  // namespace tracing
