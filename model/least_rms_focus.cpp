// The least-RMS spot of a fan through the pupil, and the dioptric shift it gives.
#include "model/least_rms_focus.h"

#include <array>
#include <cmath>

#include "model/paraxial.h"

namespace ocul {

namespace {

/// The fan at the ring midpoints, and each ray's last segment y = a + b x (weight 0: stopped).
struct Fan {
    std::array<double, kRmsRings> height{}, a{}, b{}, weight{};
    double width = 0;
    int passing = 0;
};

Fan traceFan(const OpticalSystem& system, const FanAim& aim, double pupilRadius) {
    Fan fan;
    fan.width = pupilRadius / kRmsRings;
    for (int j = 0; j < kRmsRings; ++j) fan.height[std::size_t(j)] = (j + 0.5) * fan.width;
    std::array<SystemRay, kRmsRings> rays;
    std::array<SystemRayPath, kRmsRings> paths;
    aim(fan.height, rays);
    traceSystemPaths(system, rays, paths);
    // The last segment leaves the last refracting surface's hit, point count - 1.
    const std::size_t last = std::size_t(system.count - 1);
    for (std::size_t j = 0; j < kRmsRings; ++j) {
        const SystemRayPath& p = paths[j];
        if (p.stopped()) continue;
        fan.b[j] = p.slope[last];
        fan.a[j] = p.point[last].y - fan.b[j] * p.point[last].x;
        fan.weight[j] = fan.height[j];  // a ring's area grows with its radius
        ++fan.passing;
    }
    return fan;
}

}  // namespace

RmsFocus leastRmsFocus(const OpticalSystem& system, const FanAim& aim, double pupilRadius) {
    const Fan fan = traceFan(system, aim, pupilRadius);
    const auto& a = fan.a;
    const auto& b = fan.b;
    const auto& w = fan.weight;
    double sw = 0, sab = 0, sbb = 0;
    for (std::size_t j = 0; j < kRmsRings; ++j) {
        sw += w[j];
        sab += w[j] * a[j] * b[j];
        sbb += w[j] * b[j] * b[j];
    }
    RmsFocus focus;
    focus.raysPassing = fan.passing;
    if (fan.passing == 0 || !(sbb > 0)) return {NAN, NAN, 0};
    focus.x = -sab / sbb;
    double sum = 0;
    for (std::size_t j = 0; j < kRmsRings; ++j) {
        const double y = a[j] + b[j] * focus.x;
        sum += w[j] * y * y;
    }
    focus.rmsRadius = std::sqrt(sum / sw);
    return focus;
}

double wavefrontFocusShift(const OpticalSystem& system, const FanAim& aim, double pupilRadius) {
    const Fan fan = traceFan(system, aim, pupilRadius);
    if (fan.passing < kRmsRings) return NAN;  // the integral needs the whole fan
    const CardinalPoints c = cardinalPoints(paraxialSystem(system));
    const double P = c.power / 1000;  // per mm
    // W by the trapezoid rule from the axis (ε = 0 there), then W ≈ c0 + c2 y² by least squares.
    double W = 0, previousY = 0, previousE = 0;
    double s0 = 0, s1 = 0, s2 = 0, t0 = 0, t1 = 0;
    for (std::size_t j = 0; j < kRmsRings; ++j) {
        const double y = fan.height[j];
        const double e = fan.a[j] + fan.b[j] * c.backFocal;
        W += P * (previousE + e) / 2 * (y - previousY);
        previousY = y;
        previousE = e;
        const double w = fan.weight[j], u = y * y;
        s0 += w;
        s1 += w * u;
        s2 += w * u * u;
        t0 += w * W;
        t1 += w * u * W;
    }
    const double c2 = (s0 * t1 - s1 * t0) / (s0 * s2 - s1 * s1);
    return -2 * c2 * 1000;
}

double sphericalAberrationShift(const OpticalSystem& system, const FanAim& aim, double pupilRadius) {
    const RmsFocus focus = leastRmsFocus(system, aim, pupilRadius);
    return paraxialObjectVergence(paraxialSystem(system), focus.x);
}

}  // namespace ocul
