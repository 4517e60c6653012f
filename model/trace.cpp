// The five-ray trace: glasses, cornea, lens front, lens back, stretched retina.
#include "model/trace.h"

#include <cmath>

#include "model/state.h"

namespace ocul {

double incidence(double m, double p, double x, double y) {
    return std::atan(m) - std::atan(y / (x - p));
}

double ys(double a, double b, double m, double x) { return m * (x - a) + b; }

namespace {

/// D = r² (m² + 1) - (m (a - p) - b)²: negative when the line misses the circle.
double discriminant(double a, double b, double m, double p, double r) {
    const double e = m * (a - p) - b;
    return r * r * (m * m + 1) - e * e;
}

}  // namespace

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

namespace {

/// Snell's law at a circle centred at (p, 0), hit at (X, Y): stores the angles of incidence
/// and refraction and returns the slope behind the surface.
double refract(double mIn, double p, double X, double Y, double nIn, double nOut,
               double* alphaOut, double* betaOut) {
    // incidence(mIn, p, X, Y) with atan(mIn) kept for the outgoing direction.
    const double directionIn = std::atan(mIn);
    const double al = directionIn - std::atan(Y / (X - p));
    const double be = arcsin(std::sin(al) * nIn / nOut);
    const double theta = directionIn - (al - be);
    *alphaOut = al;
    *betaOut = be;
    return std::sin(theta) / std::cos(theta);
}

/// The forward end, on the stretched retina ((X - x3) / t)² + Y² = r3², of the line through
/// the lens back hit (fromX, fromY) and the hit (*endX, *endY) on the unstretched circle.
/// The line is X = endX + s dx, Y = endY + s dy with (dx, dy) the segment's direction; the
/// larger root s of the quadratic is the hit ahead of the ray. Where the line does not meet
/// the ellipse (or the numbers are not usable) the circle hit stays.
void endOnStretchedRetina(double fromX, double fromY, double* endX, double* endY) {
    const double t = tFactor;
    const double dx = (*endX - fromX) / t;  // direction and start in the unstretched frame
    const double dy = *endY - fromY;
    const double ex = (*endX - x[3]) / t;
    const double ey = *endY;
    const double A = dx * dx + dy * dy;
    const double halfB = ex * dx + ey * dy;
    const double C = ex * ex + ey * ey - r[3] * r[3];
    const double disc = halfB * halfB - A * C;
    if (!(A > 0) || !(disc >= 0)) return;
    // Both roots without cancellation: q = -(halfB + sign(halfB) sqrt(disc)), roots q / A, C / q.
    const double root = std::sqrt(disc);
    const double q = halfB >= 0 ? -(halfB + root) : -(halfB - root);
    double s = q / A;
    if (q != 0) {
        const double other = C / q;
        if (other > s) s = other;
    }
    if (!std::isfinite(s)) return;
    *endX = *endX + s * (*endX - fromX);
    *endY = *endY + s * dy;
}

void traceGlasses(int i) {
    const bool convex = dpt > 0;
    mg[0] = (b[1][i] - b[0][i]) / (a[1][i] - a[0][i]);

    ag[0][i] = convex ? xs2(a[0][i], b[0][i], mg[0], xg[0], rg)
                      : xs1(a[0][i], b[0][i], mg[0], xg[0], rg);
    bg[0][i] = ys(a[0][i], b[0][i], mg[0], ag[0][i]);
    mg[1] = refract(mg[0], xg[0], ag[0][i], bg[0][i], n[0], ng, &alphag[0], &betag[0]);

    ag[1][i] = convex ? xs1(ag[0][i], bg[0][i], mg[1], xg[1], rg)
                      : xs2(ag[0][i], bg[0][i], mg[1], xg[1], rg);
    bg[1][i] = ys(ag[0][i], bg[0][i], mg[1], ag[1][i]);
    mg[2] = refract(mg[1], xg[1], ag[1][i], bg[1][i], ng, n[0], &alphag[1], &betag[1]);

    // The aim point fixed only the first direction; the refracted ray meets the cornea here.
    a[1][i] = xs2(ag[1][i], bg[1][i], mg[2], x[0], r[0]);
    b[1][i] = ys(ag[1][i], bg[1][i], mg[2], a[1][i]);
}

/// Start of the straight piece of ray i that reaches the cornea.
double segmentStartX(int i, bool glasses) { return glasses ? ag[1][i] : a[0][i]; }
double segmentStartY(int i, bool glasses) { return glasses ? bg[1][i] : b[0][i]; }

/// Cornea, lens front, lens back and the unstretched retina circle for all rays, surface by
/// surface. Ray 4 is the last at every surface, so the working values end with its own.
void traceEye(bool glasses) {
    double m1[5], m2[5], m3[5];
    for (int i = 0; i < 5; ++i) {
        const double x0 = segmentStartX(i, glasses);
        const double y0 = segmentStartY(i, glasses);
        m[0] = (b[1][i] - y0) / (a[1][i] - x0);
        m1[i] = m[1] = refract(m[0], x[0], a[1][i], b[1][i], n[0], n[1], &alpha[0], &beta[0]);
    }
    for (int i = 0; i < 5; ++i) {
        a[2][i] = xs2(a[1][i], b[1][i], m1[i], x[1], r[1]);
        b[2][i] = ys(a[1][i], b[1][i], m1[i], a[2][i]);
        m2[i] = m[2] = refract(m1[i], x[1], a[2][i], b[2][i], n[1], n[2], &alpha[1], &beta[1]);
    }
    for (int i = 0; i < 5; ++i) {
        a[3][i] = xs1(a[2][i], b[2][i], m2[i], x[2], r[2]);
        b[3][i] = ys(a[2][i], b[2][i], m2[i], a[3][i]);
        m3[i] = m[3] = refract(m2[i], x[2], a[3][i], b[3][i], n[2], n[3], &alpha[2], &beta[2]);
    }
    for (int i = 0; i < 5; ++i) {
        a[4][i] = xs1(a[3][i], b[3][i], m3[i], x[3], r[3]);
        b[4][i] = ys(a[3][i], b[3][i], m3[i], a[4][i]);
        // An eye stretched about x[3] ends the ray on the ellipse; a missed circle ends it there.
        const bool missed = discriminant(a[3][i], b[3][i], m3[i], x[3], r[3]) < 0;
        if (tFactor != 1 && !missed) endOnStretchedRetina(a[3][i], b[3][i], &a[4][i], &b[4][i]);
    }
}

/// A ray passing the lens edge plane x = u farther from the axis than the lens edge is
/// stopped there: all its points collapse onto the object point.
void blockAtLensEdge(bool glasses) {
    for (int i = 0; i < 5; ++i) {
        const double x0 = segmentStartX(i, glasses);
        const double y0 = segmentStartY(i, glasses);
        const double Yu = (b[1][i] - y0) / (a[1][i] - x0) * (u - x0) + y0;
        if (std::fabs(Yu) > std::fabs(v)) {
            for (int k = 1; k <= 4; ++k) {
                a[k][i] = a[k - 1][i];
                b[k][i] = b[k - 1][i];
            }
            ag[0][i] = ag[1][i] = a[0][i];
            bg[0][i] = bg[1][i] = b[0][i];
        }
    }
}

}  // namespace

void rayCalculation() {
    for (int i = 0; i < 5; ++i) {
        a[0][i] = a0;
        b[0][i] = b0;
    }
    // Aim points on the front half of the cornea at heights -3, -1.5, 0, 1.5, 3.
    for (int i = 0; i < 5; ++i) {
        b[1][i] = (i - 2) * 1.5;
        a[1][i] = x[0] - std::sqrt(r[0] * r[0] - b[1][i] * b[1][i]);
    }
    const bool glasses = dpt != 0;
    if (glasses) {
        for (int i = 0; i < 5; ++i) traceGlasses(i);
    }
    traceEye(glasses);
    blockAtLensEdge(glasses);
}

}  // namespace ocul
