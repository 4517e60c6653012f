// Exact meridional ray trace through conic surfaces.
#include "model/optical_system.h"

namespace ocul {

bool OpticalSystem::add(const ConicSurface& s) {
    if (count >= kMaxSurfaces) return false;
    surface[std::size_t(count++)] = s;
    return true;
}

int OpticalSystem::find(SurfaceRole role) const {
    for (int k = 0; k < count; ++k)
        if (surface[std::size_t(k)].role == role) return k;
    return -1;
}

double sag(const ConicSurface& s, double y) {
    const double c = s.curvature;
    const double root = 1 - (1 + s.conic) * c * c * y * y;
    if (!(root >= 0)) return NAN;
    return c * y * y / (1 + std::sqrt(root));
}

SystemRay rayFromObject(const ObjectPoint& object, Point aim) {
    SystemRay ray;
    if (object.atInfinity) {
        const double startX = aim.x - kParallelRayStart;
        ray.origin = {startX, object.slope * (startX - aim.x) + aim.y};
        ray.dx = 1;
        ray.dy = object.slope;
    } else if (object.x < aim.x) {
        ray.origin = {object.x, object.y};
        ray.dx = aim.x - object.x;
        ray.dy = aim.y - object.y;
    } else {
        const double dx = object.x - aim.x, dy = object.y - aim.y;
        const double scale = kParallelRayStart / std::hypot(dx, dy);
        ray.origin = {aim.x - dx * scale, aim.y - dy * scale};
        ray.dx = dx;
        ray.dy = dy;
    }
    return ray;
}

namespace {

/// The smallest ray parameter t >= tMin where the line p + t d, in the surface's frame (z from
/// the vertex plane), meets the vertex branch of the conic
///     F(z, y) = c (1 + k) z² − 2 z + c y² = 0,
/// on which 1 − c (1 + k) z ≥ 0. NaN when there is none.
double intersection(const ConicSurface& s, double z0, double y0, double dz, double dy, double tMin) {
    const double c = s.curvature;
    if (c == 0 && std::isfinite(s.conic)) {
        // A plane (the stop): a = 0, h = −dz, g = −2 z0, so q = 2 dz and the one root g / q,
        // −z0 / dz to the bit (the factors 2 are exact).
        const double t = -z0 / dz;
        return t >= tMin && std::isfinite(t) ? t : NAN;
    }
    const double ck = c * (1 + s.conic);
    // a t² + 2 h t + g = 0.
    const double a = ck * dz * dz + c * dy * dy;
    const double h = ck * z0 * dz + c * y0 * dy - dz;
    const double g = ck * z0 * z0 - 2 * z0 + c * y0 * y0;
    const double disc = h * h - a * g;
    if (!(disc >= 0)) return NAN;
    // Both roots without cancellation: q = −(h + sign(h) √disc), roots q / a and g / q.
    const double q = -(h + std::copysign(std::sqrt(disc), h));
    double best = NAN;
    const double roots[2] = {a != 0 ? q / a : NAN, q != 0 ? g / q : NAN};
    for (double t : roots) {
        if (!(t >= tMin) || !std::isfinite(t)) continue;
        if (!(1 - ck * (z0 + t * dz) >= 0)) continue;  // the other sheet or half of the conic
        if (!(t >= best)) best = t;                     // NaN best takes the first one
    }
    return best;
}

/// A signed angle from the unit normal (nx, ny) to the unit direction (dx, dy).
double angleFrom(double nx, double ny, double dx, double dy) {
    return std::atan2(nx * dy - ny * dx, nx * dx + ny * dy);
}

/// A ray on its way: where it is and where it runs (unit vector).
struct Travel {
    Point p;
    double dx = 1, dy = 0;
    bool done = false;  ///< stopped, or on the image surface
};

/// Starts a ray: its path cleared (or, for a scratch path that only the trace itself reads,
/// only its end reset), its direction made a unit vector.
template <bool clear = true>
Travel start(const SystemRay& ray, SystemRayPath& path) {
    if constexpr (clear) {
        path = SystemRayPath{};
    } else {
        path.hits = 0;
        path.stop = RayStop::None;
        path.stopSurface = -1;
    }
    Travel r;
    r.p = ray.origin;
    const double length = std::sqrt(ray.dx * ray.dx + ray.dy * ray.dy);
    r.dx = ray.dx / length;
    r.dy = ray.dy / length;
    path.point[0] = r.p;
    path.slope[0] = r.dy / r.dx;
    if (!std::isfinite(r.p.x) || !std::isfinite(r.p.y) || !std::isfinite(r.dx) || !std::isfinite(r.dy)) {
        path.stop = RayStop::NotFinite;
        path.stopSurface = 0;
        r.done = true;
    }
    return r;
}

/// What every ray's crossing of surface k shares, worked out once for all rays.
struct Crossing {
    int k = 0;
    bool refracts = false;  ///< the indices on either side differ
    double mu = 1;          ///< n / n', where it refracts
    bool wanted = true;     ///< its angles are kept
};

Crossing crossing(const OpticalSystem& system, int k, bool wanted) {
    const double nBefore = system.indexBeforeSurface(k), nAfter = system.surface[std::size_t(k)].indexAfter;
    Crossing c;
    c.k = k;
    c.refracts = nAfter != nBefore;
    if (c.refracts) c.mu = nBefore / nAfter;
    c.wanted = wanted;
    return c;
}

/// The ray crosses surface k; without `angles` (or where they are not wanted) the angles of
/// incidence and refraction are left at 0 (the aim searches need only where rays go).
template <bool angles>
void cross(const OpticalSystem& system, const Crossing& at, Travel& r, SystemRayPath& path) {
    const int k = at.k;
    auto stopAt = [&](RayStop why) {
        path.stop = why;
        path.stopSurface = k;
        r.done = true;
    };
    const ConicSurface& s = system.surface[std::size_t(k)];
    Point& p = r.p;
    // Solve from the ray's crossing of the vertex plane, so that a ray from far away meets the
    // surface without the cancellation of large terms; the hit must lie ahead of the ray's last
    // point, which is tau behind that crossing.
    double tau = 0;
    if (r.dx > 0 && p.x < s.vertex) {
        tau = (s.vertex - p.x) / r.dx;
        p.y = p.y + tau * r.dy;
        p.x = s.vertex;
    }
    const double z0 = p.x - s.vertex;
    const double t = intersection(s, z0, p.y, r.dx, r.dy, -tau);
    if (!std::isfinite(t)) return stopAt(RayStop::Missed);
    const double z = z0 + t * r.dx;
    p = {s.vertex + z, p.y + t * r.dy};
    path.point[std::size_t(k + 1)] = p;
    path.hits = k + 1;
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return stopAt(RayStop::NotFinite);
    if (std::fabs(p.y) > s.semiAperture * (1 + 1e-12)) return stopAt(RayStop::Aperture);  // the rim passes
    if (k == system.count - 1) {  // the image surface: the ray ends here
        r.done = true;
        return;
    }
    // The normal of F, oriented towards +x: (1 − c (1 + k) z, −c y), normalised.
    const double c = s.curvature;
    double nx = 1 - c * (1 + s.conic) * z, ny = -c * p.y;
    const double nl = std::sqrt(nx * nx + ny * ny);
    nx /= nl;
    ny /= nl;
    const double cosI = nx * r.dx + ny * r.dy;
    if constexpr (angles)
        if (at.wanted) path.incidence[std::size_t(k)] = angleFrom(nx, ny, r.dx, r.dy);
    if (at.refracts) {
        // Vector Snell's law: d' = μ d + (cos θ' − μ cos θ) n with μ = n / n'.
        const double mu = at.mu;
        const double cos2 = 1 - mu * mu * (1 - cosI * cosI);
        if (!(cos2 >= 0)) return stopAt(RayStop::TotalReflection);
        const double gamma = std::sqrt(cos2) - mu * cosI;
        r.dx = mu * r.dx + gamma * nx;
        r.dy = mu * r.dy + gamma * ny;
        if constexpr (angles)
            if (at.wanted) path.refraction[std::size_t(k)] = angleFrom(nx, ny, r.dx, r.dy);
    } else {
        path.refraction[std::size_t(k)] = path.incidence[std::size_t(k)];
    }
    path.slope[std::size_t(k + 1)] = r.dy / r.dx;
    if (!std::isfinite(path.slope[std::size_t(k + 1)])) stopAt(RayStop::NotFinite);
}

/// All rays surface by surface, so that their independent chains of square roots and
/// divisions overlap; each ray's arithmetic is the same as alone.
template <bool angles, bool clear = true>
void traceAll(const OpticalSystem& system, std::span<const SystemRay> rays, std::span<SystemRayPath> paths,
              std::uint32_t angleSurfaces = ~0u) {
    const std::size_t count = rays.size() < paths.size() ? rays.size() : paths.size();
    constexpr std::size_t kBatch = 16;
    for (std::size_t first = 0; first < count; first += kBatch) {
        const std::size_t n = count - first < kBatch ? count - first : kBatch;
        std::array<Travel, kBatch> travel;
        for (std::size_t i = 0; i < n; ++i) travel[i] = start<clear>(rays[first + i], paths[first + i]);
        for (int k = 0; k < system.count; ++k) {
            const Crossing at = crossing(system, k, (angleSurfaces >> k & 1u) != 0);
            for (std::size_t i = 0; i < n; ++i)
                if (!travel[i].done) cross<angles>(system, at, travel[i], paths[first + i]);
        }
    }
}

}  // namespace

void traceSystemHeights(const OpticalSystem& system, std::span<const SystemRay> rays, std::span<double> heights) {
    const std::size_t count = rays.size() < heights.size() ? rays.size() : heights.size();
    constexpr std::size_t kBatch = 16;
    // Scratch paths, made once per thread: clearing a path on every trace of a search would
    // cost more than its arithmetic.
    thread_local std::array<SystemRayPath, kBatch> scratch;
    for (std::size_t first = 0; first < count; first += kBatch) {
        const std::size_t n = count - first < kBatch ? count - first : kBatch;
        std::array<Travel, kBatch> travel;
        for (std::size_t i = 0; i < n; ++i) travel[i] = start<false>(rays[first + i], scratch[i]);
        for (int k = 0; k < system.count; ++k) {
            const Crossing at = crossing(system, k, false);
            for (std::size_t i = 0; i < n; ++i)
                if (!travel[i].done) cross<false>(system, at, travel[i], scratch[i]);
        }
        for (std::size_t i = 0; i < n; ++i)
            heights[first + i] = scratch[i].stopped() || system.count == 0
                                     ? NAN
                                     : scratch[i].point[std::size_t(system.count)].y;
    }
}

void traceSystem(const OpticalSystem& system, std::span<const SystemRay> rays,
                 std::span<SystemRayPath> paths) {
    traceAll<true>(system, rays, paths);
}

void traceSystem(const OpticalSystem& system, std::span<const SystemRay> rays, std::span<SystemRayPath> paths,
                 std::uint32_t angleSurfaces) {
    traceAll<true>(system, rays, paths, angleSurfaces);
}

void traceSystemPaths(const OpticalSystem& system, std::span<const SystemRay> rays,
                      std::span<SystemRayPath> paths) {
    traceAll<false>(system, rays, paths);
}

void traceSystemPoints(const OpticalSystem& system, std::span<const SystemRay> rays,
                       std::span<SystemRayPath> paths) {
    traceAll<false, false>(system, rays, paths);
}

}  // namespace ocul
