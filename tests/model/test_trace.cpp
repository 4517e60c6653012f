// The ray trace at the defaults, with the stretched retina, with glasses, and blocked.
#include <algorithm>
#include <vector>

#include "model_fixture.h"

namespace ocul::testing {
namespace {

constexpr double kFourDecimals = 5e-5;  // points quoted to four decimals
constexpr double kExact = 1e-12;        // values exact in real arithmetic

struct Point {
    double x, y;
};

void expectRay(int i, const Point (&points)[5], double tolerance) {
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(a[k][i], points[k].x, tolerance) << "ray " << i << " point " << k << " x";
        EXPECT_NEAR(b[k][i], points[k].y, tolerance) << "ray " << i << " point " << k << " y";
    }
}

TEST_F(ModelTest, RaysAtTheDefaults) {
    expectRay(0, {{-40, 0}, {0.6754, -3.0}, {3.9960, -2.7863}, {6.6075, -2.5997}, {23.9505, -1.0300}},
              kFourDecimals);
    expectRay(2, {{-40, 0}, {0, 0}, {3.6, 0}, {7.2, 0}, {24.0, 0}}, kExact);
    // Rays 4 and 0, 3 and 1 are mirror images in the axis.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(a[k][4], a[k][0]) << k;
        EXPECT_EQ(b[k][4], -b[k][0]) << k;
        EXPECT_EQ(a[k][3], a[k][1]) << k;
        EXPECT_EQ(b[k][3], -b[k][1]) << k;
    }
}

TEST_F(ModelTest, AimPointsOnTheFrontOfTheCornea) {
    const double heights[] = {-3.0, -1.5, 0.0, 1.5, 3.0};
    for (double x0 : {-40.0, -25.0, -60.0}) {
        for (double y0 : {-10.0, 0.0, 4.0}) {
            placeObject(x0, y0);
            for (int i = 0; i < 5; ++i) {
                if (rayBlocked(i)) continue;
                EXPECT_EQ(b[1][i], heights[i]);
                EXPECT_NEAR(std::hypot(a[1][i] - 7.0, b[1][i]), 7.0, kExact);
                EXPECT_LT(a[1][i], 7.0) << "front half";
            }
        }
    }
}

/// Exact intersection, right of x[3], of the line through p with direction d and the
/// ellipse ((X - x3) / t)² + Y² = r3².
Point ellipseHit(Point p, Point d, double x3, double r3, double t) {
    // X = px + s dx, Y = py + s dy: (px - x3 + s dx)² / t² + (py + s dy)² = r3².
    const double ex = p.x - x3;
    const double A = d.x * d.x / (t * t) + d.y * d.y;
    const double B = 2 * (ex * d.x / (t * t) + p.y * d.y);
    const double C = ex * ex / (t * t) + p.y * p.y - r3 * r3;
    const double s = (-B + std::sqrt(B * B - 4 * A * C)) / (2 * A);
    return {p.x + s * d.x, p.y + s * d.y};
}

TEST_F(ModelTest, StretchedRetinaOnTheAxis) {
    // Ray 2 runs along the axis and ends at the stretched rear vertex x[3] + tFactor r[3].
    struct Row {
        double t, quotedEnd;
    };
    const Row rows[] = {{1.1, 25.0744}, {0.9, 22.9256}, {1.0, 24.0}, {1.25, NAN}, {0.8, NAN}};
    for (const auto& row : rows) {
        startModel();
        tFactor = row.t;
        rayCalculation();
        EXPECT_NEAR(a[4][2], x[3] + row.t * r[3], kExact) << "t " << row.t;
        if (!std::isnan(row.quotedEnd)) {
            EXPECT_NEAR(a[4][2], row.quotedEnd, kFourDecimals) << "t " << row.t;
        }
        EXPECT_EQ(b[4][2], 0.0) << "t " << row.t;
    }
}

TEST_F(ModelTest, StretchedRetinaHitIsTheForwardEllipseHitOfTheLastSegment) {
    // Every unblocked ray ends on ((X - x3) / t)² + Y² = r3², ahead of the lens, on the line of
    // its last segment in the unstretched eye (lens back hit through the circle hit): also where
    // the stretched point of the circle hit still lies inside the ellipse (rays converging on
    // the axis of a longer eye).
    const double stretches[] = {0.78, 0.8, 0.9, 0.97, 1.03, 1.1, 1.2, 1.25, 1.29};
    const Point objects[] = {{-40, 0}, {-40, 5}, {-25, -8}, {-300, 2}, {-40, -12}, {-52, 18}};
    int checked = 0;
    for (const auto& o : objects) {
        startModel();
        placeObject(o.x, o.y);
        Point lensBack[5], circleHit[5];
        for (int i = 0; i < 5; ++i) {
            lensBack[i] = {a[3][i], b[3][i]};
            circleHit[i] = {a[4][i], b[4][i]};
        }
        for (double t : stretches) {
            tFactor = t;
            rayCalculation();
            for (int i = 0; i < 5; ++i) {
                if (rayBlocked(i)) continue;
                SCOPED_TRACE(::testing::Message() << "t " << t << " object " << o.x << ", " << o.y
                                                  << " ray " << i);
                const double ex = (a[4][i] - x[3]) / t;
                EXPECT_NEAR((ex * ex + b[4][i] * b[4][i]) / (r[3] * r[3]), 1.0, 1e-12);
                const Point dir{circleHit[i].x - lensBack[i].x, circleHit[i].y - lensBack[i].y};
                const Point exact = ellipseHit(lensBack[i], dir, x[3], r[3], t);
                EXPECT_NEAR(a[4][i], exact.x, 1e-9);
                EXPECT_NEAR(b[4][i], exact.y, 1e-9);
                EXPECT_GT(a[4][i], a[3][i]) << "ahead of the lens";
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 200);
}

/// The largest change of the blur area between neighbouring eye lengths h apart in tFactor,
/// over the whole retina drag range, for an object on the axis at x0.
double largestAreaStep(double x0, double h) {
    double previous = NAN, largest = 0.0;
    for (double t = 0.78; t < 1.29; t += h) {
        startModel();
        tFactor = t;
        placeObject(x0, 0.0);
        const double area = f();
        if (!std::isnan(previous)) largest = std::max(largest, std::fabs(area - previous));
        previous = area;
    }
    return largest;
}

TEST_F(ModelTest, BlurAreaChangesContinuouslyWithTheEyeLength) {
    // A continuous area (kinks allowed where the outermost rays swap) halves its largest step
    // when the spacing of the eye lengths halves; a jump keeps it. Far objects focus near the
    // retina, where rays converging on the axis once ended short of the stretched retina.
    for (double x0 : {-25.0, -40.0, -100.0, -300.0, -1000.0, -1e4}) {
        const double coarse = largestAreaStep(x0, 0.001);
        const double fine = largestAreaStep(x0, 0.0005);
        EXPECT_LT(fine, 0.6 * coarse) << "object at " << x0;
    }
}

TEST_F(ModelTest, UnstretchedRetinaHitStaysOnTheCircle) {
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(std::hypot(a[4][i] - x[3], b[4][i]), r[3], 1e-12) << "ray " << i;
}

TEST_F(ModelTest, ConvexGlassOfThreeDioptres) {
    chooseGlass(3.0);
    EXPECT_NEAR(ag[0][2], -10.0, kExact);
    EXPECT_NEAR(ag[1][2], -5.0, kExact);
    EXPECT_EQ(bg[0][2], 0.0);
    EXPECT_EQ(bg[1][2], 0.0);
    EXPECT_NEAR(a[1][0], 0.5918, kFourDecimals);
    EXPECT_NEAR(b[1][0], -2.8168, kFourDecimals);
    EXPECT_NEAR(b[4][0], -0.9628, kFourDecimals);
    EXPECT_NEAR(b[4][4], 0.9628, kFourDecimals);
    // The glass bends the ray towards the axis.
    EXPECT_GT(b[1][0], -3.0);
    // A convex glass's crossings lie within its 5 mm.
    for (int i = 0; i < 5; ++i) {
        EXPECT_GE(ag[0][i], -10.0 - kExact) << i;
        EXPECT_LE(ag[1][i], -5.0 + kExact) << i;
        EXPECT_LT(ag[0][i], ag[1][i]) << i;
    }
}

TEST_F(ModelTest, ConcaveGlassCrossesItsThinCentre) {
    chooseGlass(-3.0);
    EXPECT_NEAR(ag[0][2], -8.5, kExact);
    EXPECT_NEAR(ag[1][2], -6.5, kExact);
    // A concave glass spreads the rays: ray 0 meets the cornea below its aim point.
    EXPECT_LT(b[1][0], -3.0);
    for (int i = 0; i < 5; ++i) EXPECT_LT(ag[0][i], ag[1][i]) << i;
}

TEST_F(ModelTest, RemovingTheGlassRestoresTheNakedTrace) {
    const double nakedY = b[4][0];
    chooseGlass(3.0);
    ASSERT_NE(b[4][0], nakedY);
    chooseGlass(0.0);
    EXPECT_EQ(b[4][0], nakedY);
}

TEST_F(ModelTest, BlockingAtTheLensEdge) {
    placeObject(-40.0, 15.0);
    EXPECT_TRUE(rayBlocked(0));
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(a[k][0], -40.0) << k;
        EXPECT_EQ(b[k][0], 15.0) << k;
    }
    EXPECT_EQ(ag[0][0], -40.0);
    EXPECT_EQ(ag[1][0], -40.0);
    EXPECT_EQ(bg[0][0], 15.0);
    EXPECT_EQ(bg[1][0], 15.0);
    // The "inf" rule of the area box keys on exactly this.
    EXPECT_EQ(a[4][0], a0);
    EXPECT_NE(a[4][4], a0);
    for (int i = 1; i < 5; ++i) {
        EXPECT_FALSE(rayBlocked(i)) << i;
        EXPECT_NEAR(std::hypot(a[4][i] - x[3], b[4][i]), r[3], 1e-9) << "ray " << i << " on the retina";
        EXPECT_GT(a[4][i], u) << "ray " << i << " on the rear part";
    }
}

TEST_F(ModelTest, BlockingDependsOnTheHeightAtTheLensEdgePlane) {
    // Ray 0 runs from (-40, y0) to its aim point (7 - sqrt(40), -3) and passes x = u at Yu;
    // it is blocked exactly when |Yu| > |v|.
    const double aimX = 7.0 - std::sqrt(40.0);
    int blocked = 0;
    for (double y0 = 0.0; y0 <= 20.0; y0 += 0.25) {
        placeObject(-40.0, y0);
        const double Yu = (-3.0 - y0) / (aimX + 40.0) * (u + 40.0) + y0;
        EXPECT_EQ(rayBlocked(0), std::fabs(Yu) > std::fabs(v)) << y0 << " Yu " << Yu;
        blocked += rayBlocked(0);
    }
    EXPECT_GT(blocked, 0);
    EXPECT_LT(blocked, 81);
}

TEST(TraceHelpers, Arcsin) {
    constexpr double kSeven = 5e-8;
    struct Row {
        double x, expected, tolerance;
    };
    const Row rows[] = {
        {1.0, 1e-06, 0},   {-1.0, 1e-06, 0}, {1.5, 1e-06, 0}, {-7.0, 1e-06, 0},
        {0.5, 0.5235988, kSeven}, {-0.5, -0.5235988, kSeven}, {0.0, 0.0, 0},
        {std::nextafter(1.0, 0.0), std::asin(std::nextafter(1.0, 0.0)), 1e-7},
        {INFINITY, 1e-06, 0}, {NAN, 1e-06, 0},
    };
    for (const auto& row : rows) EXPECT_NEAR(arcsin(row.x), row.expected, row.tolerance) << row.x;
    for (double s = -0.99; s < 0.99; s += 0.01) EXPECT_NEAR(arcsin(s), std::asin(s), 1e-14) << s;
}

TEST(TraceHelpers, CircleIntersections) {
    struct Row {
        const char* name;
        double a, b, m, p, r;
        double right, left;
    };
    const Row rows[] = {
        {"axis through a circle", -40, 0, 0, 7, 7, 14, 0},
        {"horizontal line at the top: touching", 0, 3, 0, 2, 3, 2, 2},
        {"misses above", -40, 10, 0, 7, 7, 0.0, 0.0},
        {"misses, steep", 0, 0, 1e3, 100, 5, 0.0, 0.0},
        {"diagonal through the centre", 0, 0, 1, 0, std::sqrt(2.0), 1, -1},
    };
    for (const auto& row : rows) {
        EXPECT_NEAR(xs1(row.a, row.b, row.m, row.p, row.r), row.right, kExact) << row.name;
        EXPECT_NEAR(xs2(row.a, row.b, row.m, row.p, row.r), row.left, kExact) << row.name;
    }
    // Whatever the line, a hit lies on both the line and the circle.
    for (double m = -3; m <= 3; m += 0.5) {
        for (double hit : {xs1(-5, 1, m, 2, 4), xs2(-5, 1, m, 2, 4)}) {
            if (hit == 0.0) continue;
            EXPECT_NEAR(std::hypot(hit - 2, ys(-5, 1, m, hit)), 4.0, 1e-12) << m;
        }
    }
}

TEST(TraceHelpers, LineAndIncidence) {
    EXPECT_EQ(ys(1, 2, 0.5, 5), 4.0);
    EXPECT_EQ(ys(-3, -1, -2, -3), -1.0);
    // A horizontal ray meeting a circle centred at the origin at (-1, 1): incidence 45°.
    EXPECT_NEAR(incidence(0.0, 0.0, -1.0, 1.0), std::atan(1.0), 1e-15);
    // A ray along the radius meets the surface head on.
    EXPECT_NEAR(incidence(0.5, 0.0, 2.0, 1.0), 0.0, 1e-15);
}

}  // namespace
}  // namespace ocul::testing
