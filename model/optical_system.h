#pragma once
/// A centred optical system as a value, and the exact trace of meridional rays through it.
///
/// A system is a list of conic surfaces in the order light meets them, each with the index
/// of the medium behind it; the last surface is the image surface (the retina), where the
/// rays end. A surface is the vertex branch of the conic of revolution
///     z = c y² / (1 + √(1 − (1 + k) c² y²)),   z = x − vertex,
/// c the curvature at the vertex (1 / radius, positive with the centre of curvature to the
/// right), k the conic constant (0 sphere, −1 paraboloid, < −1 hyperboloid, between −1 and 0
/// a prolate and > 0 an oblate ellipsoid). A plane (c = 0) with the same index on both sides
/// is an aperture: the stop. Rays are intersected exactly and refracted by the vector form
/// of Snell's law; a ray that misses a surface, passes outside its semi-aperture, is totally
/// reflected or whose numbers are not finite is stopped there and carries no light.
/// Pure functions: they read only their arguments, allocate nothing and run on any thread.
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "model/ray_trace.h"

namespace ocul {

/// What a surface is in an eye, so that analyses and drawing can find it in any system.
enum class SurfaceRole : unsigned char {
    Other,
    GlassFront,
    GlassBack,
    Cornea,      ///< the cornea's front surface (the classic eye's only corneal surface)
    CorneaBack,
    Stop,        ///< the pupil
    LensFront,
    LensBack,
    Retina,
};

struct ConicSurface {
    double vertex = 0;           ///< mm, world x where the surface meets the axis
    double curvature = 0;        ///< 1/mm, c = 1 / R at the vertex
    double conic = 0;            ///< k
    double semiAperture = INFINITY;  ///< mm, rays meeting it farther from the axis are stopped
    double indexAfter = 1;       ///< refractive index of the medium behind the surface
    SurfaceRole role = SurfaceRole::Other;

    bool operator==(const ConicSurface&) const = default;
};

/// Spectacles (2), cornea (2), pupil, lens (2) and retina, with room to spare.
inline constexpr int kMaxSurfaces = 10;

struct OpticalSystem {
    std::array<ConicSurface, kMaxSurfaces> surface{};
    int count = 0;           ///< surfaces in use; the last one is the image surface
    double indexBefore = 1;  ///< refractive index of the object space

    /// Appends a surface; returns false (and changes nothing) when the system is full.
    bool add(const ConicSurface& s);
    /// The index of the first surface with this role, or -1.
    int find(SurfaceRole role) const;
    /// The index of the medium in front of surface k.
    double indexBeforeSurface(int k) const { return k == 0 ? indexBefore : surface[k - 1].indexAfter; }

    bool operator==(const OpticalSystem&) const = default;
};

/// The sag z(y) of a surface from its vertex plane; NaN where the conic does not reach y.
double sag(const ConicSurface& s, double y);

/// Why a ray ends before the image surface.
enum class RayStop : unsigned char {
    None,             ///< it reached the image surface
    Missed,           ///< its line does not meet the surface's vertex branch ahead of it
    Aperture,         ///< it meets the surface outside the semi-aperture (the pupil, the lens edge)
    TotalReflection,  ///< no refracted ray: the sine of the refraction angle would exceed 1
    NotFinite,        ///< a number on the way is not finite
};

/// A ray entering the system: a point and a direction of travel (any length, dx > 0 for
/// light running towards +x).
struct SystemRay {
    Point origin;
    double dx = 1, dy = 0;
};

/// The ray from the object point through the aim point, running towards +x: from the object
/// point itself; for a point at infinity parallel at its slope, from kParallelRayStart in
/// front of the aim point; for a virtual point behind the aim point, on the line of the beam
/// converging to it, from kParallelRayStart in front of the aim point.
SystemRay rayFromObject(const ObjectPoint& object, Point aim);

/// One traced ray. Point 0 is its origin, point k + 1 its hit on surface k.
struct SystemRayPath {
    std::array<Point, kMaxSurfaces + 1> point{};
    /// dy/dx of the ray leaving point k (towards point k + 1).
    std::array<double, kMaxSurfaces + 1> slope{};
    /// rad, signed angles of incidence and refraction at surface k, from the surface normal
    /// oriented towards +x to the ray (anticlockwise positive), as model/ray_trace.h measures them.
    std::array<double, kMaxSurfaces> incidence{}, refraction{};
    int hits = 0;           ///< surfaces met: points 1 … hits are set
    RayStop stop = RayStop::None;
    int stopSurface = -1;   ///< the surface where the ray ended early, or -1

    bool stopped() const { return stop != RayStop::None; }
};

/// Traces rays[i] into paths[i] for i < min(rays.size(), paths.size()).
void traceSystem(const OpticalSystem& system, std::span<const SystemRay> rays,
                 std::span<SystemRayPath> paths);
/// The same with the angles only at the surfaces k whose bit (1 << k) is set in angleSurfaces,
/// left at 0 at the others (each angle is an arctangent: a trace read for a few surfaces'
/// angles need not pay for the rest). The points and slopes are those of traceSystem.
void traceSystem(const OpticalSystem& system, std::span<const SystemRay> rays, std::span<SystemRayPath> paths,
                 std::uint32_t angleSurfaces);
/// The same without the angles of incidence and refraction (left at 0): for searches that
/// need only the rays' points and slopes.
void traceSystemPaths(const OpticalSystem& system, std::span<const SystemRay> rays,
                      std::span<SystemRayPath> paths);

/// traceSystemPaths without clearing the paths first: points 0 … hits, their slopes, hits and
/// the stop are set, the rest of each path keeps what it held. For searches that read only the
/// points a ray reached, on paths they reuse (clearing a path costs as much as a surface).
void traceSystemPoints(const OpticalSystem& system, std::span<const SystemRay> rays,
                       std::span<SystemRayPath> paths);

/// Where the rays meet the system's last surface: heights[i] the y of rays[i] there, NaN for a
/// ray stopped on the way. The arithmetic of traceSystemPaths, bit for bit, without a path
/// kept: for searches that aim rays at a point of a surface (the pupil's), which trace the
/// same few rays many times.
void traceSystemHeights(const OpticalSystem& system, std::span<const SystemRay> rays, std::span<double> heights);

}  // namespace ocul
