// The eye and the spectacles as values: derived geometry, accommodation, eye length, glass shape.
#include "model/eye.h"

#include <cmath>

#include "model/trace.h"

namespace ocul {

double lensEdgeX(const Eye& eye) {
    // Intersection of (X - x1)² + Y² = r1² and (X - x2)² + Y² = r2².
    const auto& x = eye.centre;
    const auto& r = eye.radius;
    return ((x[1] * x[1] - x[2] * x[2]) - (r[1] * r[1] - r[2] * r[2])) / ((x[1] - x[2]) * 2);
}

Eye withDerivedGeometry(Eye eye) {
    auto& x = eye.centre;
    auto& r = eye.radius;
    const double u = eye.lensEdgeX;
    x[0] = r[0];  // the cornea touches the axis at the origin
    const double c = r[1] * r[1] - (u - x[1]) * (u - x[1]);
    if (c >= 0) eye.lensEdgeHeight = std::sqrt(c);  // otherwise the front circle misses x = u
    const double d = r[0] * r[0] - (u - x[0]) * (u - x[0]);
    if (d < 0) return eye;
    const double w = std::sqrt(d);
    eye.limbusHeight = w;
    // Retina: the circle through (xr, 0) and (u, ±w).
    const double xr = eye.axialLength;
    x[3] = (xr * xr - u * u - w * w) / ((xr - u) * 2);
    r[3] = xr - x[3];
    return eye;
}

std::array<double, 3> lensArcLengths(const Eye& eye) {
    const double v = eye.lensEdgeHeight;
    const auto& r = eye.radius;
    return {0.0, arcsin(v / r[1]) * r[1], arcsin(v / r[2]) * r[2]};
}

Eye startEye() {
    Eye eye;
    eye.radius = {7.0, 10.0, 6.0, 0.0};
    eye.centre = {0.0, 13.6, 1.2, 0.0};
    eye.index = {1.0, 1.336, 1.38, 1.336};
    eye.axialLength = 24.0;
    eye.lensEdgeX = lensEdgeX(eye);
    eye = withDerivedGeometry(eye);
    eye.arcLength = lensArcLengths(eye);
    return eye;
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

namespace {

/// The clamps of the lens drag: at least R2 * 1.17 (and the presbyopic limit), at most l1 * 0.98.
double clampLensHeight(const Eye& eye, double Y) {
    const double R2 = quarterRadius(eye.arcLength[2]);
    const double l1 = eye.arcLength[1];
    if (Y < R2 * 1.17) Y = R2 * 1.17;
    if (Y < eye.presbyopicLimit) Y = eye.presbyopicLimit;
    if (Y >= l1 * 0.98) Y = l1 * 0.98;
    return Y;
}

}  // namespace

std::optional<double> accommodationHeight(const Eye& eye, double mouseY) {
    const double R2 = quarterRadius(eye.arcLength[2]);
    const double l1 = eye.arcLength[1];
    const double Y = std::fabs(mouseY);
    // Refuse outside [R2 * 1.05, l1 * 1.05]; a NaN height is refused too.
    if (!(R2 * 1.05 <= Y && Y <= l1 * 1.05)) return std::nullopt;
    return clampLensHeight(eye, Y);
}

double relaxedLensHeight(const Eye& eye) { return clampLensHeight(eye, eye.arcLength[1]); }

double roundestLensHeight(const Eye& eye) { return clampLensHeight(eye, 0.0); }

Eye accommodated(const Eye& eye, double clampedY) {
    Eye out = eye;
    const auto& l = eye.arcLength;
    const double u = eye.lensEdgeX;
    const double R1 = quarterRadius(l[1]);
    const double R2 = quarterRadius(l[2]);
    out.lensEdgeHeight = clampedY;
    // The smallest radius whose arc of the kept length reaches the edge height, less half a step.
    auto& r = out.radius;
    r[1] = lensRadiusSearch(R1, l[1], clampedY, 150.0) - 0.005;
    r[2] = lensRadiusSearch(R2, l[2], clampedY, 50.0) - 0.005;
    // The edge stays at x = u: front centre to its right, back centre to its left.
    out.centre[1] = u + r[1] * std::cos(l[1] / r[1]);
    out.centre[2] = u - r[2] * std::cos(l[2] / r[2]);
    return withDerivedGeometry(out);
}

std::optional<Eye> accommodatedTo(const Eye& eye, double mouseY) {
    const auto height = accommodationHeight(eye, mouseY);
    if (!height) return std::nullopt;
    return accommodated(eye, *height);
}

bool eyeLengthAccepts(const Eye& eye, double mouseX) {
    const double x3 = eye.centre[3];
    const double r3 = eye.radius[3];
    return x3 + r3 / eye.maxStretch < mouseX && mouseX < x3 + r3 * eye.maxStretch;
}

double retinaStretchFor(const Eye& eye, double mouseX) {
    return (mouseX - eye.centre[3]) / (eye.axialLength - eye.centre[3]);
}

std::optional<Eye> stretchedTo(const Eye& eye, double mouseX) {
    if (!eyeLengthAccepts(eye, mouseX)) return std::nullopt;
    Eye out = eye;
    out.retinaStretch = retinaStretchFor(eye, mouseX);
    return out;
}

double stretchedRearVertex(const Eye& eye) {
    return eye.centre[3] + eye.retinaStretch * eye.radius[3];
}

Spectacles shaped(Spectacles glasses) {
    const double dpt = glasses.power;
    if (dpt == 0) return glasses;  // no glass: keep the last shape
    // Thin-lens maker's formula with two equal surfaces, radius in mm.
    const double rg = 2.0 / std::fabs(dpt) * (glasses.index - 1) * 1000.0;
    const double glDist = glasses.distance;
    glasses.radius = rg;
    if (dpt > 0) {
        // Convex, 5 mm thick on the axis: x = -glDist - 2.5 .. -glDist + 2.5.
        glasses.centre = {-glDist + rg - 2.5, -glDist - rg + 2.5};
    } else {
        // Concave, 2 mm thick on the axis: x = -glDist - 1 .. -glDist + 1.
        glasses.centre = {-glDist - rg - 1.0, -glDist + rg + 1.0};
    }
    return glasses;
}

double backComputedPower(const Spectacles& glasses) {
    const double dpt = glasses.power;
    if (dpt == 0) return 0.0;
    return (dpt / std::fabs(dpt)) * (glasses.index - 1) * 2.0 / glasses.radius * 1000.0;
}

}  // namespace ocul
