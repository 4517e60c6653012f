#pragma once
// Puts the one model back into its start-up state before every test, so no test depends on
// another's leftovers or on the order the tests run in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "model/geometry.h"
#include "model/glasses.h"
#include "model/state.h"
#include "model/trace.h"
#include "start_model.h"

namespace ocul::testing {


/// The menu command's computing half: choose a glass and retrace.
inline void chooseGlass(double power) {
    dpt = power;
    glassesShape();
    eyeCalculation();
    rayCalculation();
}

/// Moves the object point and retraces.
inline void placeObject(double x0, double y0) {
    a0 = x0;
    b0 = y0;
    rayCalculation();
}

/// A ray blocked at the lens edge has every point on the object point.
inline bool rayBlocked(int i) {
    for (int k = 1; k < 5; ++k)
        if (a[k][i] != a[0][i] || b[k][i] != b[0][i]) return false;
    return true;
}

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override { startModel(); }
};

}  // namespace ocul::testing
