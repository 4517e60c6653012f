// Eye geometry from the free variables, the blur-spot area, and the two drag rules.
#include "model/geometry.h"

#include <cmath>

#include "model/state.h"
#include "model/trace.h"

namespace ocul {

void calculationOfU() {
    // Intersection of (X - x1)² + Y² = r1² and (X - x2)² + Y² = r2².
    u = ((x[1] * x[1] - x[2] * x[2]) - (r[1] * r[1] - r[2] * r[2])) / ((x[1] - x[2]) * 2);
}

void eyeCalculation() {
    x[0] = r[0];  // the cornea touches the axis at the origin
    const double c = r[1] * r[1] - (u - x[1]) * (u - x[1]);
    if (c >= 0) v = std::sqrt(c);  // otherwise the front circle misses x = u: keep v
    const double d = r[0] * r[0] - (u - x[0]) * (u - x[0]);
    if (d < 0) return;
    w = std::sqrt(d);
    // Retina: the circle through (xr, 0) and (u, ±w).
    x[3] = (xr * xr - u * u - w * w) / ((xr - u) * 2);
    r[3] = xr - x[3];
}

void lenseCalculations() {
    l[1] = arcsin(v / r[1]) * r[1];
    l[2] = arcsin(v / r[2]) * r[2];
}

double f() {
    int left = 0;
    int right = 0;
    for (int i = 1; i < 5; ++i) {
        if (a[4][i] < a[4][left]) left = i;  // strict: on a tie the lower ray index stays
        if (a[4][i] > a[4][right]) right = i;
    }
    const double dx = a[4][right] - a[4][left];
    const double dy = b[4][right] - b[4][left];
    const double d2 = dx * dx + dy * dy;
    return d2 * 3.14159 / 4;  // circle of diameter d; the constant is deliberately 3.14159
}

namespace {

/// Quarter-circle radii: an arc of length l is a quarter circle of radius 2 l / pi.
double quarterRadius(double arc) { return 2 * arc / 3.14159; }

bool searchGoesOn(double R, double arc, double height, double limit) {
    return R * std::sin(arc / R) < height && R < limit;
}

}  // namespace

double lensRadiusSearch(double start, double arc, double height, double limit) {
    // The plain search is `while (searchGoesOn(R)) R += 0.01;`, up to 15 000 sines.
    // R * sin(arc / R) grows with R for R >= 2 arc / pi by far more per 0.01 step than its
    // rounding error, so the condition, once false, stays false. The same addition chain is
    // therefore walked in blocks, testing the condition only at block ends; at the first
    // block end where it fails, the walk resumes singly from the block's start.
    constexpr int block = 32;
    double R = start;
    if (!searchGoesOn(R, arc, height, limit)) return R;
    for (;;) {
        double probe = R;
        for (int k = 0; k < block; ++k) probe += 0.01;
        if (!searchGoesOn(probe, arc, height, limit)) break;
        R = probe;
    }
    // The condition holds at R and fails within the next block.
    do {
        R += 0.01;
    } while (searchGoesOn(R, arc, height, limit));
    return R;
}

bool accommodationAccepts(double mouseY, double* clampedY) {
    const double R2 = quarterRadius(l[2]);
    double Y = std::fabs(mouseY);
    // Refuse outside [R2 * 1.05, l1 * 1.05]; a NaN height is refused too.
    if (!(R2 * 1.05 <= Y && Y <= l[1] * 1.05)) return false;
    if (Y < R2 * 1.17) Y = R2 * 1.17;
    if (Y >= l[1] * 0.98) Y = l[1] * 0.98;
    if (clampedY != nullptr) *clampedY = Y;
    return true;
}

void accommodate(double clampedY) {
    const double R1 = quarterRadius(l[1]);
    const double R2 = quarterRadius(l[2]);
    v = clampedY;
    // The smallest radius whose arc of the kept length reaches the edge height, less half a step.
    r[1] = lensRadiusSearch(R1, l[1], v, 150.0) - 0.005;
    r[2] = lensRadiusSearch(R2, l[2], v, 50.0) - 0.005;
    // The edge stays at x = u: front centre to its right, back centre to its left.
    x[1] = u + r[1] * std::cos(l[1] / r[1]);
    x[2] = u - r[2] * std::cos(l[2] / r[2]);
    eyeCalculation();
    rayCalculation();
}

bool eyeLengthAccepts(double mouseX) {
    return x[3] + r[3] / maxFactor < mouseX && mouseX < x[3] + r[3] * maxFactor;
}

void stretchEye(double mouseX) { tFactor = (mouseX - x[3]) / (xr - x[3]); }

double eyeLength() { return x[3] + tFactor * r[3]; }

}  // namespace ocul
