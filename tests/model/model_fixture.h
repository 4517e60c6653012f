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

namespace ocul::testing {

/// What gmain does before the first drawing, from a clean slate.
inline void startModel() {
    auto zero = [](auto& arr) { std::fill(std::begin(arr), std::end(arr), 0.0); };
    zero(x); zero(r); zero(l); zero(n); zero(m); zero(alpha); zero(beta);
    zero(mg); zero(alphag); zero(betag); zero(xg);
    for (auto& row : a) zero(row);
    for (auto& row : b) zero(row);
    for (auto& row : ag) zero(row);
    for (auto& row : bg) zero(row);
    xr = u = v = w = ng = a0 = b0 = rg = 0.0;
    // The variables that start with the program rather than with initGlobalVars.
    dpt = 0.0;
    glDist = 7.5;
    tFactor = 1.0;
    maxFactor = 1.3;

    initGlobalVars();
    makeColors();
    calculationOfU();
    eyeCalculation();
    lenseCalculations();
    rayCalculation();
}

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
