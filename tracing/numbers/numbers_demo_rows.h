// Demonstration rows of the digits 0 to 10.
#pragma once

#include "tracing/demonstration/demo_row.h"

namespace tracing {

// The row of the digit, or nullptr outside 0 to 10.
const DemoRow* digitDemoRow(int digit);

}  // namespace tracing
