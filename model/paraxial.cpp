// Ray-transfer matrices of the eye and the spectacles, and their cardinal points.
#include "model/paraxial.h"

namespace ocul {

TransferMatrix operator*(const TransferMatrix& left, const TransferMatrix& right) {
    return {left.A * right.A + left.B * right.C, left.A * right.B + left.B * right.D,
            left.C * right.A + left.D * right.C, left.C * right.B + left.D * right.D};
}

namespace {

/// A spherical surface of the program: a circle centred at `centre` on the axis, of which the
/// ray meets the left part (vertex centre - radius, centre of curvature to the right: signed
/// radius +radius) or the right part (vertex centre + radius, signed radius -radius).
struct Surface {
    double vertex;
    double signedRadius;
    double indexBefore, indexAfter;
};

Surface leftPart(double centre, double radius, double nBefore, double nAfter) {
    return {centre - radius, radius, nBefore, nAfter};
}
Surface rightPart(double centre, double radius, double nBefore, double nAfter) {
    return {centre + radius, -radius, nBefore, nAfter};
}

/// Refraction: n' u' = n u - y (n' - n) / R.
TransferMatrix refraction(const Surface& s) {
    return {1.0, 0.0, -(s.indexAfter - s.indexBefore) / s.signedRadius, 1.0};
}
/// Transfer over distance d in a medium of index n: y' = y + d / n · (n u).
TransferMatrix transfer(double d, double index) { return {1.0, d / index, 0.0, 1.0}; }

/// The system of surfaces in the order light meets them.
ParaxialSystem systemOf(const Surface* surfaces, int count) {
    ParaxialSystem system;
    system.firstVertex = surfaces[0].vertex;
    system.indexBefore = surfaces[0].indexBefore;
    for (int k = 0; k < count; ++k) {
        if (k > 0) {
            const double gap = surfaces[k].vertex - surfaces[k - 1].vertex;
            system.matrix = transfer(gap, surfaces[k].indexBefore) * system.matrix;
        }
        system.matrix = refraction(surfaces[k]) * system.matrix;
    }
    system.lastVertex = surfaces[count - 1].vertex;
    system.indexAfter = surfaces[count - 1].indexAfter;
    return system;
}

void eyeSurfaces(const Eye& eye, Surface* out) {
    const auto& x = eye.centre;
    const auto& r = eye.radius;
    const auto& n = eye.index;
    out[0] = leftPart(x[0], r[0], n[0], n[1]);   // cornea
    out[1] = leftPart(x[1], r[1], n[1], n[2]);   // lens front
    out[2] = rightPart(x[2], r[2], n[2], n[3]);  // lens back
}

}  // namespace

ParaxialSystem paraxialEye(const Eye& eye) {
    Surface surfaces[3];
    eyeSurfaces(eye, surfaces);
    return systemOf(surfaces, 3);
}

ParaxialSystem paraxialEyeWithSpectacles(const Eye& eye, const Spectacles& glasses) {
    if (!glasses.worn()) return paraxialEye(eye);
    const double n0 = eye.index[0];
    const double ng = glasses.index;
    Surface surfaces[5];
    // A convex glass meets the rays with the left part of its front circle and the right part
    // of its back circle; a concave glass the other way round (as the trace intersects them).
    if (glasses.power > 0) {
        surfaces[0] = leftPart(glasses.centre[0], glasses.radius, n0, ng);
        surfaces[1] = rightPart(glasses.centre[1], glasses.radius, ng, n0);
    } else {
        surfaces[0] = rightPart(glasses.centre[0], glasses.radius, n0, ng);
        surfaces[1] = leftPart(glasses.centre[1], glasses.radius, ng, n0);
    }
    eyeSurfaces(eye, surfaces + 2);
    return systemOf(surfaces, 5);
}

ParaxialSystem paraxialSystem(const OpticalSystem& system, int surfaceCount) {
    const int refracting = system.count - 1;
    const int count = surfaceCount >= 0 && surfaceCount < refracting ? surfaceCount : refracting;
    if (count <= 0) return {};
    Surface surfaces[kMaxSurfaces];
    for (int k = 0; k < count; ++k) {
        const ConicSurface& c = system.surface[std::size_t(k)];
        surfaces[k] = {c.vertex, 1 / c.curvature, system.indexBeforeSurface(k), c.indexAfter};
    }
    return systemOf(surfaces, count);
}

CardinalPoints cardinalPoints(const ParaxialSystem& s) {
    const TransferMatrix& M = s.matrix;
    const double P = -M.C;  // per mm
    const double n = s.indexBefore;
    const double nPrime = s.indexAfter;
    CardinalPoints c;
    c.power = P * 1000.0;
    // A ray parallel to the axis leaves at height A with n' u' = C: it crosses the axis
    // A n' / P behind the last vertex. A ray from F leaves parallel: D n / P in front of the first.
    c.backFocal = s.lastVertex + M.A * nPrime / P;
    c.frontFocal = s.firstVertex - M.D * n / P;
    // Focal lengths f = n / P and f' = n' / P are measured from the principal points; the
    // nodal points lie f' behind F and f in front of F'.
    c.backPrincipal = c.backFocal - nPrime / P;
    c.frontPrincipal = c.frontFocal + n / P;
    c.frontNodal = c.frontFocal + nPrime / P;
    c.backNodal = c.backFocal - n / P;
    return c;
}

double paraxialObjectVergence(const ParaxialSystem& s, double imageX) {
    // With reduced vergences L = n / l (l from the first vertex to the object) and
    // L' = n' / l' (from the last vertex to the image), a ray from the object has n u = -L y,
    // so L' = (D L - C) / (A - B L); solved for L: L = (L' A + C) / (D + L' B).
    const TransferMatrix& M = s.matrix;
    const double Lprime = s.indexAfter / (imageX - s.lastVertex);
    const double L = (Lprime * M.A + M.C) / (M.D + Lprime * M.B);
    if (L == 0) return 0.0;
    const double objectX = s.firstVertex + s.indexBefore / L;
    return 1000.0 / objectX;
}

}  // namespace ocul
