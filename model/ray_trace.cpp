// The exact ray trace on values: spectacles, cornea, lens front, lens back, stretched retina.
// The rays are traced surface by surface, all rays at each surface, so that their independent
// chains of atan, sin and cos overlap; each ray's arithmetic is the same as alone.
#include "model/ray_trace.h"

#include <cmath>

#include "model/trace.h"

namespace ocul {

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
/// the lens back hit `from` and the hit `end` on the unstretched circle. The line is
/// X = end.x + s dx, Y = end.y + s dy with (dx, dy) the segment's direction; the larger root s
/// of the quadratic is the hit ahead of the ray. Where the line does not meet the ellipse
/// (or the numbers are not usable) the circle hit stays.
void endOnStretchedRetina(const Eye& eye, Point from, Point* end) {
    const double t = eye.retinaStretch;
    const double x3 = eye.centre[3];
    const double r3 = eye.radius[3];
    const double dx = (end->x - from.x) / t;  // direction and start in the unstretched frame
    const double dy = end->y - from.y;
    const double ex = (end->x - x3) / t;
    const double ey = end->y;
    const double A = dx * dx + dy * dy;
    const double halfB = ex * dx + ey * dy;
    const double C = ex * ex + ey * ey - r3 * r3;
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
    end->x = end->x + s * (end->x - from.x);
    end->y = end->y + s * dy;
}

/// Through the glass: from the start point towards the cornea aim point, refracted at both
/// surfaces; the ray then meets the cornea where its new direction takes it.
void traceSpectacles(const Eye& eye, const Spectacles& g, double nOutside, RayPath& ray) {
    const bool convex = g.power > 0;
    const Point start = ray.point[0];
    const Point aim = ray.point[1];
    const double m0 = (aim.y - start.y) / (aim.x - start.x);
    ray.glassSlope[0] = m0;

    Point& front = ray.glassFront;
    front.x = convex ? xs2(start.x, start.y, m0, g.centre[0], g.radius)
                     : xs1(start.x, start.y, m0, g.centre[0], g.radius);
    front.y = ys(start.x, start.y, m0, front.x);
    const double m1 = refract(m0, g.centre[0], front.x, front.y, nOutside, g.index,
                              &ray.glassIncidence[0], &ray.glassRefraction[0]);
    ray.glassSlope[1] = m1;

    Point& back = ray.glassBack;
    back.x = convex ? xs1(front.x, front.y, m1, g.centre[1], g.radius)
                    : xs2(front.x, front.y, m1, g.centre[1], g.radius);
    back.y = ys(front.x, front.y, m1, back.x);
    const double m2 = refract(m1, g.centre[1], back.x, back.y, g.index, nOutside,
                              &ray.glassIncidence[1], &ray.glassRefraction[1]);
    ray.glassSlope[2] = m2;

    ray.point[1].x = xs2(back.x, back.y, m2, eye.centre[0], eye.radius[0]);
    ray.point[1].y = ys(back.x, back.y, m2, ray.point[1].x);
}

/// From point k of the ray to lens surface k (1 front, 2 back), refracted there into medium k + 1.
void crossLensSurface(const Eye& eye, int k, bool rightPart, RayPath& ray) {
    const Point& from = ray.point[k];
    Point& hit = ray.point[k + 1];
    const double m = ray.slope[k];
    const double centre = eye.centre[k], radius = eye.radius[k];
    hit.x = rightPart ? xs1(from.x, from.y, m, centre, radius) : xs2(from.x, from.y, m, centre, radius);
    hit.y = ys(from.x, from.y, m, hit.x);
    ray.slope[k + 1] = refract(m, centre, hit.x, hit.y, eye.index[k], eye.index[k + 1], &ray.incidence[k],
                               &ray.refraction[k]);
}

/// Start of the straight piece of the ray that reaches the cornea.
Point segmentStart(const RayPath& ray, bool glasses) {
    return glasses ? ray.glassBack : ray.point[0];
}

}  // namespace

void traceRays(const Eye& eye, const Spectacles& glasses, const ObjectPoint& object,
               std::span<const double> corneaHeights, std::span<RayPath> paths) {
    const std::size_t count = corneaHeights.size() < paths.size() ? corneaHeights.size()
                                                                   : paths.size();
    const auto& x = eye.centre;
    const auto& r = eye.radius;
    const auto& n = eye.index;
    // Aim points on the front half of the cornea.
    for (std::size_t i = 0; i < count; ++i) {
        RayPath& ray = paths[i];
        const double h = corneaHeights[i];
        ray.point[1] = {x[0] - std::sqrt(r[0] * r[0] - h * h), h};
        if (object.atInfinity) {
            const double startX = ray.point[1].x - kParallelRayStart;
            ray.point[0] = {startX, ys(ray.point[1].x, h, object.slope, startX)};
        } else {
            ray.point[0] = {object.x, object.y};
        }
    }
    const bool worn = glasses.worn();
    if (worn) {
        for (std::size_t i = 0; i < count; ++i) traceSpectacles(eye, glasses, n[0], paths[i]);
    }
    for (std::size_t i = 0; i < count; ++i) {
        RayPath& ray = paths[i];
        const Point s = segmentStart(ray, worn);
        const Point& c = ray.point[1];
        ray.slope[0] = (c.y - s.y) / (c.x - s.x);
        ray.slope[1] = refract(ray.slope[0], x[0], c.x, c.y, n[0], n[1], &ray.incidence[0],
                               &ray.refraction[0]);
    }
    // The lens front is met on the left part of its circle, the lens back on the right part.
    for (std::size_t i = 0; i < count; ++i) crossLensSurface(eye, 1, /*rightPart=*/false, paths[i]);
    for (std::size_t i = 0; i < count; ++i) crossLensSurface(eye, 2, /*rightPart=*/true, paths[i]);
    const bool stretched = eye.retinaStretch != 1;
    for (std::size_t i = 0; i < count; ++i) {
        RayPath& ray = paths[i];
        const Point& c = ray.point[3];
        Point& p = ray.point[4];
        const double m3 = ray.slope[3];
        p.x = xs1(c.x, c.y, m3, x[3], r[3]);
        p.y = ys(c.x, c.y, m3, p.x);
        // A stretched eye ends the ray on the ellipse; a ray that missed the circle ends there.
        const bool missed = discriminant(c.x, c.y, m3, x[3], r[3]) < 0;
        if (stretched && !missed) endOnStretchedRetina(eye, c, &p);
    }
    // A ray passing the lens edge plane x = u farther from the axis than the lens edge is
    // stopped there: all its points collapse onto its start.
    const double u = eye.lensEdgeX;
    const double v = eye.lensEdgeHeight;
    for (std::size_t i = 0; i < count; ++i) {
        RayPath& ray = paths[i];
        const Point s = segmentStart(ray, worn);
        const Point& c = ray.point[1];
        const double Yu = (c.y - s.y) / (c.x - s.x) * (u - s.x) + s.y;
        ray.stopped = std::fabs(Yu) > std::fabs(v);
        if (ray.stopped) {
            for (int k = 1; k <= 4; ++k) ray.point[k] = ray.point[k - 1];
            ray.glassFront = ray.glassBack = ray.point[0];
        }
    }
}

double blurArea(std::span<const Point> retinaPoints) {
    if (retinaPoints.empty()) return 0.0;
    std::size_t left = 0;
    std::size_t right = 0;
    for (std::size_t i = 1; i < retinaPoints.size(); ++i) {
        if (retinaPoints[i].x < retinaPoints[left].x) left = i;  // strict: on a tie the lower ray stays
        if (retinaPoints[i].x > retinaPoints[right].x) right = i;
    }
    const double dx = retinaPoints[right].x - retinaPoints[left].x;
    const double dy = retinaPoints[right].y - retinaPoints[left].y;
    const double d2 = dx * dx + dy * dy;
    return d2 * 3.14159 / 4;  // circle of diameter d; the constant is deliberately 3.14159
}

double blurSpread(std::span<const Point> retinaPoints) {
    double widest = 0;
    for (std::size_t i = 0; i < retinaPoints.size(); ++i)
        for (std::size_t j = i + 1; j < retinaPoints.size(); ++j) {
            const double dx = retinaPoints[j].x - retinaPoints[i].x;
            const double dy = retinaPoints[j].y - retinaPoints[i].y;
            const double d = std::sqrt(dx * dx + dy * dy);
            // Not a number spreads to not a number: the rays landed nowhere.
            if (!(d <= widest)) widest = d;
        }
    return widest;
}

FiveRayTrace traceFiveRays(const Eye& eye, const Spectacles& glasses, const ObjectPoint& object) {
    FiveRayTrace trace;
    traceRays(eye, glasses, object, kFiveRayHeights, trace.rays);
    std::array<Point, 5> retina;
    for (std::size_t i = 0; i < 5; ++i) retina[i] = trace.rays[i].point[4];
    trace.blurArea = blurArea(retina);
    return trace;
}

}  // namespace ocul
