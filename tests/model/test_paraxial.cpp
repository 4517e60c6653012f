// The paraxial layer against a hand calculation by vergences and against the exact trace.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/eye.h"
#include "model/paraxial.h"
#include "model/ray_trace.h"
#include "model/refraction.h"

namespace ocul::testing {
namespace {

/// One refracting surface as a hand calculation writes it: vertex x (mm), radius of curvature
/// (mm, positive when its centre lies to the right), index before and after.
struct HandSurface {
    double vertex, radius, nBefore, nAfter;
};

/// The textbook vergence method: the reduced vergence L = n / l of a beam, L' = L + F at each
/// surface with F = (n' - n) / R, and L_next = L' / (1 - d / n' L') across each gap.
/// Returns the vergence behind the last surface of a beam entering with vergence L0.
double vergenceOut(const std::vector<HandSurface>& s, double L0) {
    double L = L0;
    for (std::size_t k = 0; k < s.size(); ++k) {
        if (k > 0) {
            const double d = s[k].vertex - s[k - 1].vertex;
            L = L / (1 - d / s[k].nBefore * L);
        }
        L = L + (s[k].nAfter - s[k].nBefore) / s[k].radius;
    }
    return L;
}

/// The same surfaces reversed: light from the right, radii change sign.
std::vector<HandSurface> reversed(const std::vector<HandSurface>& s) {
    std::vector<HandSurface> out;
    for (auto it = s.rbegin(); it != s.rend(); ++it)
        out.push_back({-it->vertex, -it->radius, it->nAfter, it->nBefore});
    return out;
}

struct HandCardinals {
    double power, backFocal, frontFocal, backPrincipal, frontPrincipal, backNodal, frontNodal;
};

/// The equivalent power of a parallel beam's vergences: the back vertex power times the
/// product of the gap factors (1 - d / n L') (Gullstrand); F and F' from the back and front
/// vertex powers; H, H', N, N' from the focal lengths n / P and n' / P.
HandCardinals byHand(const std::vector<HandSurface>& s) {
    const double n = s.front().nBefore, nPrime = s.back().nAfter;
    double L = 0, product = 1;
    for (std::size_t k = 0; k < s.size(); ++k) {
        if (k > 0) {
            const double d = s[k].vertex - s[k - 1].vertex;
            const double factor = 1 - d / s[k].nBefore * L;
            product *= factor;
            L = L / factor;
        }
        L = L + (s[k].nAfter - s[k].nBefore) / s[k].radius;
    }
    const double P = L * product;
    HandCardinals c{};
    c.power = P * 1000;
    c.backFocal = s.back().vertex + nPrime / vergenceOut(s, 0.0);
    c.frontFocal = -(reversed(s).back().vertex + n / vergenceOut(reversed(s), 0.0));
    c.backPrincipal = c.backFocal - nPrime / P;
    c.frontPrincipal = c.frontFocal + n / P;
    c.frontNodal = c.frontFocal + nPrime / P;
    c.backNodal = c.backFocal - n / P;
    return c;
}

void expectCardinals(const CardinalPoints& got, const HandCardinals& want, const char* what) {
    constexpr double kRounding = 1e-9;
    EXPECT_NEAR(got.power, want.power, kRounding) << what;
    EXPECT_NEAR(got.backFocal, want.backFocal, kRounding) << what;
    EXPECT_NEAR(got.frontFocal, want.frontFocal, kRounding) << what;
    EXPECT_NEAR(got.backPrincipal, want.backPrincipal, kRounding) << what;
    EXPECT_NEAR(got.frontPrincipal, want.frontPrincipal, kRounding) << what;
    EXPECT_NEAR(got.backNodal, want.backNodal, kRounding) << what;
    EXPECT_NEAR(got.frontNodal, want.frontNodal, kRounding) << what;
}

TEST(Paraxial, StartEyeAgainstAHandCalculation) {
    // Cornea: vertex 0, R 7, air to aqueous; lens front: vertex 13.6 - 10 = 3.6, R 10;
    // lens back: vertex 1.2 + 6 = 7.2, R -6.
    const std::vector<HandSurface> eye = {
        {0.0, 7.0, 1.0, 1.336}, {3.6, 10.0, 1.336, 1.38}, {7.2, -6.0, 1.38, 1.336}};
    const HandCardinals hand = byHand(eye);
    const CardinalPoints got = cardinalPoints(paraxialEye(startEye()));
    expectCardinals(got, hand, "start eye");
    // Paraxially the start eye is far-sighted: its focus lies behind the retina at x = 24,
    // and its principal points lie inside the anterior chamber, its nodal points behind them.
    EXPECT_GT(got.backFocal, startEye().axialLength);
    EXPECT_GT(got.frontPrincipal, 0.0);
    EXPECT_LT(got.backPrincipal, 3.6);
    EXPECT_GT(got.frontNodal, got.frontPrincipal);
}

TEST(Paraxial, EyeWithSpectaclesAgainstAHandCalculation) {
    const Eye eye = startEye();
    for (double power : {3.0, -3.0, 9.0, -0.5}) {
        const Spectacles g = shaped({power, 1.523, 0, {}, 7.5});
        const double rg = g.radius;
        std::vector<HandSurface> s;
        if (power > 0) {  // 5 mm thick, centred at -7.5
            s = {{-10.0, rg, 1.0, 1.523}, {-5.0, -rg, 1.523, 1.0}};
        } else {  // 2 mm thick
            s = {{-8.5, -rg, 1.0, 1.523}, {-6.5, rg, 1.523, 1.0}};
        }
        s.insert(s.end(), {{0.0, 7.0, 1.0, 1.336}, {3.6, 10.0, 1.336, 1.38}, {7.2, -6.0, 1.38, 1.336}});
        const CardinalPoints got = cardinalPoints(paraxialEyeWithSpectacles(eye, g));
        expectCardinals(got, byHand(s), power > 0 ? "convex" : "concave");
    }
    // No glasses: the eye alone.
    const CardinalPoints alone = cardinalPoints(paraxialEyeWithSpectacles(eye, Spectacles{}));
    EXPECT_EQ(alone.backFocal, cardinalPoints(paraxialEye(eye)).backFocal);
}

TEST(Paraxial, ExactRaysNearTheAxisCrossItAtTheBackFocalPoint) {
    // Rays of 0.001 mm from infinity: their spherical aberration is far below 1e-5 mm.
    const double height[] = {0.001};
    const Eye start = startEye();
    struct Row {
        const char* name;
        Eye eye;
        double power;
    };
    const Row rows[] = {
        {"start eye", start, 0.0},
        {"roundest lens", accommodated(start, roundestLensHeight(start)), 0.0},
        {"stretched", stretchedTo(start, 25.5).value(), 0.0},
        {"convex +3", start, 3.0},
        {"concave -3", start, -3.0},
        {"convex +9", start, 9.0},
        {"concave -9", start, -9.0},
    };
    for (const auto& row : rows) {
        const Spectacles g = shaped({row.power, 1.523, 0, {}, 7.5});
        RayPath ray[1];
        traceRays(row.eye, g, ObjectPoint::infinitelyFar(), height, ray);
        ASSERT_FALSE(ray[0].stopped) << row.name;
        const double crossing = ray[0].point[3].x - ray[0].point[3].y / ray[0].slope[3];
        const double focal = cardinalPoints(paraxialEyeWithSpectacles(row.eye, g)).backFocal;
        EXPECT_NEAR(crossing, focal, 1e-5) << row.name;
    }
}

TEST(Paraxial, ObjectVergenceImagedOnTheRetina) {
    // The paraxial far point: a ray of 0.001 mm from an object at that vergence crosses the axis
    // at the rear vertex of the (stretched) retina.
    const Eye start = startEye();
    const double height[] = {0.001};
    struct Row {
        const char* name;
        Eye eye;
        double power;
    };
    const Row rows[] = {
        {"relaxed start eye", relaxedLens(start), 0.0},
        {"start lens", start, 0.0},
        {"longer eye", stretchedTo(start, 26.0).value(), 0.0},
        {"shorter eye, +3 glass", stretchedTo(start, 22.5).value(), 3.0},
        {"concave -6", start, -6.0},
    };
    for (const auto& row : rows) {
        const Spectacles g = shaped({row.power, 1.523, 0, {}, 7.5});
        const double retina = stretchedRearVertex(row.eye);
        const double V = paraxialObjectVergence(paraxialEyeWithSpectacles(row.eye, g), retina);
        RayPath ray[1];
        traceRays(row.eye, g, ObjectPoint::onAxisAtVergence(V), height, ray);
        const double crossing = ray[0].point[3].x - ray[0].point[3].y / ray[0].slope[3];
        EXPECT_NEAR(crossing, retina, 1e-4) << row.name << " V " << V;
    }
    // The relaxed start eye is paraxially far-sighted by about 2.2 D.
    EXPECT_NEAR(paraxialObjectVergence(paraxialEye(relaxedLens(start)), 24.0), 2.19, 0.01);
}

}  // namespace
}  // namespace ocul::testing
