#pragma once
/// The exact ray trace as a pure function: rays from an object point through the spectacles,
/// the cornea and both lens surfaces to the stretched retina, refracted by Snell's law.
/// Reads only its arguments, allocates nothing, and may run on many threads at once.
#include <array>
#include <span>

#include "model/eye.h"

namespace ocul {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

/// Where the rays come from: a real point in front of the eye (x < 0), a point at infinity
/// (parallel rays of one slope), or a virtual point behind the cornea (x > 0: a beam
/// converging towards it, as a far-sighted eye's far point needs).
struct ObjectPoint {
    double x = 0, y = 0;       ///< mm, the point; unused at infinity
    bool atInfinity = false;
    double slope = 0;          ///< dy/dx of the parallel rays at infinity

    static ObjectPoint at(double x, double y) { return {x, y, false, 0.0}; }
    static ObjectPoint infinitelyFar(double slope = 0.0) { return {0.0, 0.0, true, slope}; }
    /// On the axis at vergence V dioptres at the cornea vertex: x = 1000 / V mm, infinity at 0.
    static ObjectPoint onAxisAtVergence(double dioptres) {
        return dioptres == 0 ? infinitelyFar() : at(1000.0 / dioptres, 0.0);
    }
};

/// Rays from a point at infinity start this far (mm) in front of their cornea aim point.
inline constexpr double kParallelRayStart = 1000.0;

/// One traced ray. Points: 0 start (the object point, or the start of a parallel ray),
/// 1 cornea, 2 lens front, 3 lens back, 4 retina.
struct RayPath {
    std::array<Point, 5> point{};
    /// Crossings of the glass front and back surface: set when spectacles are worn, and for a
    /// stopped ray (then on point 0); otherwise left as they were.
    Point glassFront, glassBack;
    /// Stopped at the lens edge: the ray passes x = lensEdgeX farther out than the edge, and
    /// all its points collapse onto point 0. It carries no light.
    bool stopped = false;
    std::array<double, 4> slope{};       ///< dy/dx in medium k, before the stop test
    std::array<double, 3> incidence{};   ///< rad, angle of incidence at surface k
    std::array<double, 3> refraction{};  ///< rad, angle of refraction at surface k
    std::array<double, 3> glassSlope{};  ///< before, inside and behind the glass (when worn)
    std::array<double, 2> glassIncidence{}, glassRefraction{};  ///< at its front and back
};

/// The cornea heights (mm) the program's five rays aim at: (i - 2) * 1.5.
inline constexpr std::array<double, 5> kFiveRayHeights = {-3.0, -1.5, 0.0, 1.5, 3.0};

/// Traces one ray per cornea height into paths (paths.size() >= heights.size()). Each ray
/// aims at the front of the cornea at its height; with spectacles worn it is refracted by
/// the glass first and meets the cornea where it then runs.
void traceRays(const Eye& eye, const Spectacles& glasses, const ObjectPoint& object,
               std::span<const double> corneaHeights, std::span<RayPath> paths);

/// The blur spot on the retina: the area in mm² of the circle whose diameter joins the
/// leftmost and rightmost retina points (on a tie the earlier ray counts).
double blurArea(std::span<const Point> retinaPoints);
/// The full spread of the rays on the retina: the largest distance in mm between two of the
/// retina points (the blur area's circle joins the leftmost and rightmost point instead,
/// which for a point on the axis is the axial ray's landing and an outer one: half of it).
double blurSpread(std::span<const Point> retinaPoints);

/// The program's five rays and their blur area.
struct FiveRayTrace {
    std::array<RayPath, 5> rays;
    double blurArea = 0;
};
FiveRayTrace traceFiveRays(const Eye& eye, const Spectacles& glasses, const ObjectPoint& object);

}  // namespace ocul
