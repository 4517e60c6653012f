// The circle and line helpers of the trace, and the five-ray trace of the program-wide model.
#include "model/trace.h"

#include <cmath>

#include "model/navarro_eye.h"
#include "model/ray_trace.h"
#include "model/state.h"
#include "model/state_values.h"

namespace ocul {

double incidence(double m, double p, double x, double y) {
    return std::atan(m) - std::atan(y / (x - p));
}

double ys(double a, double b, double m, double x) { return m * (x - a) + b; }

double discriminant(double a, double b, double m, double p, double r) {
    const double e = m * (a - p) - b;
    return r * r * (m * m + 1) - e * e;
}

double xs1(double a, double b, double m, double p, double r) {
    const double D = discriminant(a, b, m, p, r);
    if (D < 0) return 0.0;
    return (m * m * a + p - m * b + std::sqrt(D)) / (m * m + 1);
}

double xs2(double a, double b, double m, double p, double r) {
    const double D = discriminant(a, b, m, p, r);
    if (D < 0) return 0.0;
    return (m * m * a + p - m * b - std::sqrt(D)) / (m * m + 1);
}

double arcsin(double x) {
    const double c = 1 - x * x;
    if (c > 0) return std::atan(x / std::sqrt(c));
    return 1e-06;  // |x| >= 1 (or NaN): no real angle
}

void rayCalculation() {
    const Spectacles glasses = currentSpectacles();
    if (realisticEye) {
        storeFiveRays(traceNavarroFiveRays(currentRealisticEye(), glasses, currentObjectPoint()), glasses.worn());
        return;
    }
    storeFiveRays(traceFiveRays(currentEye(), glasses, currentObjectPoint()), glasses.worn());
}

}  // namespace ocul
