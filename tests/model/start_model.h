#pragma once
// The model as a fresh process holds it after gmain's start-up computation, from a clean
// slate. Shared by the model's tests and its benchmarks (no test framework needed here).
#include <algorithm>
#include <iterator>

#include "model/chart_place.h"
#include "model/geometry.h"
#include "model/navarro_eye.h"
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
    presbyopicLimit = 0.0;
    showFarNearMarks = showCardinalMarks = false;
    pupilDiameter = 6.0;
    stilesCrawford = false;
    glassAbbeNumber = 58.6;
    realisticEye = false;
    accommodation = 0.0;
    accommodationAmplitude = kNavarroMaxAccommodation;
    axialLength = kNavarroAxialLength;
    chartPlace = ChartPlace::Figure;

    initGlobalVars();
    makeColors();
    calculationOfU();
    eyeCalculation();
    lenseCalculations();
    rayCalculation();
}

}  // namespace ocul::testing
