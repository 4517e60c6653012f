// The general trace on the classic eye's surfaces against the classic trace: the same rays to
// 1e-12 relative wherever the classic trace refracts normally, and a stopped ray wherever the
// classic trace falls back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "model/classic_system.h"
#include "model/eye.h"
#include "model/ray_trace.h"

namespace ocul::testing {
namespace {

void expectTied(double general, double classic, const std::string& what) {
    EXPECT_NEAR(general, classic, 1e-12 * std::max(1.0, std::fabs(classic))) << what;
}

void expectTied(Point general, Point classic, const std::string& what) {
    expectTied(general.x, classic.x, what + " x");
    expectTied(general.y, classic.y, what + " y");
}

/// Traces the heights both ways: the classic rays and the general ones read as RayPath.
struct BothTraces {
    std::vector<RayPath> classic, general;
    std::vector<SystemRayPath> paths;
};

BothTraces traceBoth(const Eye& eye, const Spectacles& glasses, const ObjectPoint& object,
                     const std::vector<double>& heights) {
    BothTraces t;
    t.classic.resize(heights.size());
    traceRays(eye, glasses, object, heights, t.classic);
    std::vector<SystemRay> rays(heights.size());
    classicAimedRays(eye, object, heights, rays);
    t.paths.resize(heights.size());
    const OpticalSystem system = classicSystem(eye, glasses);
    traceSystem(system, rays, t.paths);
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const Point start = object.atInfinity ? t.classic[i].point[0] : Point{object.x, object.y};
        t.general.push_back(asRayPath(system, t.paths[i], start));
    }
    return t;
}

/// The classic trace's fallbacks, read from its ray.
enum class Fallback { None, LensEdge, GuardedArcsine, CircleMissed, StretchedRetinaMissed };

Fallback classicFallback(const Eye& eye, const RayPath& ray) {
    // The angles are kept for a ray stopped at the lens edge, its points are not.
    for (double angle : ray.refraction)
        if (angle == 1e-06) return Fallback::GuardedArcsine;
    for (double angle : ray.glassRefraction)
        if (angle == 1e-06) return Fallback::GuardedArcsine;
    if (ray.stopped) return Fallback::LensEdge;
    for (int k = 2; k <= 4; ++k)  // a missed circle gives the abscissa 0
        if (ray.point[std::size_t(k)].x == 0.0) return Fallback::CircleMissed;
    if (eye.retinaStretch != 1) {
        const Point p = ray.point[4];
        const double t = eye.retinaStretch, x3 = eye.centre[3], r3 = eye.radius[3];
        const double onEllipse = (p.x - x3) / t * ((p.x - x3) / t) + p.y * p.y - r3 * r3;
        if (std::fabs(onEllipse) > 1e-6 * r3 * r3) return Fallback::StretchedRetinaMissed;
    }
    return Fallback::None;
}

Spectacles glass(double power) { return shaped({power, 1.523, 0, {}, 7.5}); }

Eye stretched(double t) {
    Eye eye = startEye();
    eye.retinaStretch = t;
    return eye;
}

Eye accommodatedBy(double mouseY) { return *accommodatedTo(startEye(), mouseY); }

TEST(ClassicTie, GeneralTraceAgreesWhereTheClassicTraceRefractsNormally) {
    struct EyeCase {
        const char* name;
        Eye eye;
    };
    const EyeCase eyes[] = {
        {"start eye", startEye()},
        {"stretched long", stretched(1.2)},
        {"stretched short", stretched(0.85)},
        {"rounded lens", accommodatedBy(4.0)},
        {"half rounded lens", accommodatedBy(4.6)},
        {"rounded lens, long eye", [] {
             Eye e = accommodatedBy(4.2);
             e.retinaStretch = 1.1;
             return e;
         }()},
    };
    const double powers[] = {0.0, 3.0, -3.0, 9.0, -0.5};
    const ObjectPoint objects[] = {
        ObjectPoint::at(-40, 0),   ObjectPoint::at(-25, 4),     ObjectPoint::at(-60, -10),
        ObjectPoint::at(-500, 30), ObjectPoint::infinitelyFar(), ObjectPoint::infinitelyFar(0.05),
        ObjectPoint::at(300, 0),   ObjectPoint::at(60, 2),       ObjectPoint::onAxisAtVergence(-2),
    };
    const std::vector<double> heights = {-3.0, -2.2, -1.5, 0.0, 0.7, 1.5, 2.6, 3.0};
    int compared = 0, fellBack = 0;
    for (const EyeCase& e : eyes) {
        for (double power : powers) {
            const Spectacles g = glass(power);
            for (const ObjectPoint& object : objects) {
                const BothTraces t = traceBoth(e.eye, g, object, heights);
                for (std::size_t i = 0; i < heights.size(); ++i) {
                    const std::string where = std::string(e.name) + ", glass " + std::to_string(power) +
                                              ", object (" + std::to_string(object.x) + ", " +
                                              std::to_string(object.y) + "), height " + std::to_string(heights[i]);
                    const RayPath& c = t.classic[i];
                    const RayPath& r = t.general[i];
                    const Fallback fallback = classicFallback(e.eye, c);
                    if (fallback != Fallback::None) {
                        // The classic lens-edge stop tests the incoming line at the edge plane;
                        // the general trace the refracted ray where it meets the lens, so near the
                        // edge a ray the classic trace stops may still pass. Every other fallback
                        // is a stopped ray.
                        if (fallback != Fallback::LensEdge) {
                            EXPECT_TRUE(r.stopped) << where;
                        }
                        ++fellBack;
                        continue;
                    }
                    ASSERT_FALSE(r.stopped) << where << ": stopped at surface " << t.paths[i].stopSurface;
                    for (int k = 0; k < 5; ++k) expectTied(r.point[k], c.point[k], where + " point " + std::to_string(k));
                    for (int k = 0; k < 4; ++k) expectTied(r.slope[k], c.slope[k], where + " slope " + std::to_string(k));
                    for (int k = 0; k < 3; ++k) {
                        expectTied(r.incidence[k], c.incidence[k], where + " incidence " + std::to_string(k));
                        expectTied(r.refraction[k], c.refraction[k], where + " refraction " + std::to_string(k));
                    }
                    if (g.worn()) {
                        expectTied(r.glassFront, c.glassFront, where + " glass front");
                        expectTied(r.glassBack, c.glassBack, where + " glass back");
                        for (int k = 0; k < 3; ++k)
                            expectTied(r.glassSlope[k], c.glassSlope[k], where + " glass slope " + std::to_string(k));
                        for (int k = 0; k < 2; ++k) {
                            expectTied(r.glassIncidence[k], c.glassIncidence[k], where + " glass incidence");
                            expectTied(r.glassRefraction[k], c.glassRefraction[k], where + " glass refraction");
                        }
                    }
                    ++compared;
                }
            }
        }
    }
    // Nearly all of the table's rays refract normally.
    EXPECT_GT(compared, 9 * fellBack);
    EXPECT_GT(compared, 1500);
}

// The classic trace's third fallback, the circle hit kept where the line misses the stretched
// retina, has no row: a line from a point inside the retina's circle and in front of its centre
// (where the lens lies) to the circle's rear half crosses the segment x = centre, |y| < radius,
// which the ellipse of any stretch contains, so no ray from the lens reaches it. The general trace has no such fallback: a missed surface is a
// stopped ray (the tests of model/optical_system.h), and the tie table above requires a stopped
// ray wherever it would occur.
TEST(ClassicTie, TheClassicFallbacksAreStoppedRays) {
    struct Case {
        const char* name;
        std::function<Eye()> eye;
        double power;
        ObjectPoint object;
        std::vector<double> heights;
        Fallback fallback;
        RayStop why;
        SurfaceRole where;
    };
    const std::vector<double> wide = {-3.0, -2.6, 2.6, 3.0};
    const Case cases[] = {
        // A lens whose edge lies 2 mm from the axis: the outer rays pass outside it.
        {"lens edge", [] { Eye e = startEye(); e.lensEdgeHeight = 2.0; return e; }, 0.0,
         ObjectPoint::onAxisAtVergence(2.0), wide, Fallback::LensEdge, RayStop::Aperture, SurfaceRole::LensFront},
        // From a medium much denser than the aqueous (index 3.5): beyond the critical angle at
        // the cornea, asin(1.336 / 3.5) = 22.4° against asin(3 / 7) = 25.4°.
        {"guarded arcsine at the cornea", [] { Eye e = startEye(); e.index[0] = 3.5; return e; }, 0.0,
         ObjectPoint::infinitelyFar(), {-3.0, 3.0}, Fallback::GuardedArcsine, RayStop::TotalReflection,
         SurfaceRole::Cornea},
        // Out of a strong convex glass, steeply from a point high above: beyond asin(1 / 1.523)
        // = 41° at the glass's back.
        {"guarded arcsine at the glass", [] { return startEye(); }, 9.0, ObjectPoint::at(-12, 30),
         {-3.0, -1.5, 1.5, 3.0}, Fallback::GuardedArcsine, RayStop::TotalReflection, SurfaceRole::GlassBack},
        // A retina circle too small for the rays from the lens: the line misses it.
        {"missed retina circle", [] { Eye e = startEye(); e.radius[3] = 0.5; e.centre[3] = 23.5; return e; }, 0.0,
         ObjectPoint::at(-40, 0), wide, Fallback::CircleMissed, RayStop::Missed, SurfaceRole::Retina},
    };
    for (const Case& c : cases) {
        const Eye eye = c.eye();
        const BothTraces t = traceBoth(eye, glass(c.power), c.object, c.heights);
        const OpticalSystem system = classicSystem(eye, glass(c.power));
        int found = 0;
        for (std::size_t i = 0; i < c.heights.size(); ++i) {
            if (classicFallback(eye, t.classic[i]) != c.fallback) continue;
            ++found;
            EXPECT_EQ(t.paths[i].stop, c.why) << c.name << " height " << c.heights[i];
            EXPECT_EQ(t.paths[i].stopSurface, system.find(c.where)) << c.name << " height " << c.heights[i];
            EXPECT_TRUE(t.general[i].stopped) << c.name;
            EXPECT_EQ(t.general[i].point[4], t.general[i].point[0]) << c.name << ": a stopped ray collapses";
        }
        EXPECT_GT(found, 0) << c.name << ": the case does not reach the fallback";
    }
}

}  // namespace
}  // namespace ocul::testing
