// The demonstration row of each lower-case letter (the rows of a to m and of n to z are in files
// of their own).
#include "tracing/lower/lower_demo_rows.h"

namespace tracing {

const DemoRow* lowerDemoRow(int letter) {
    if (letter < 1 || letter > 26) return nullptr;
    return letter <= 13 ? &kLowerRowsAToM[letter - 1] : &kLowerRowsNToZ[letter - 14];
}

}  // namespace tracing
