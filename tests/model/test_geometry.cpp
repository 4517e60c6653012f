// Derived eye geometry, blur-spot area, accommodation and eye-length steps.
#include <cstring>

#include "model_fixture.h"

namespace ocul::testing {
namespace {

constexpr double kSixDecimals = 5e-7;   // numbers quoted to six decimals
constexpr double kFourDecimals = 5e-5;  // numbers quoted to four decimals
constexpr double kThreeDecimals = 5e-4; // numbers quoted to three decimals

struct Expected {
    const char* name;
    double actual;
    double expected;
    double tolerance;
};

void expectAll(std::initializer_list<Expected> rows) {
    for (const auto& row : rows) EXPECT_NEAR(row.actual, row.expected, row.tolerance) << row.name;
}

TEST_F(ModelTest, StartUpGeometry) {
    expectAll({
        {"u", u, 4.819355, kSixDecimals},
        {"v", v, 4.785423, kSixDecimals},
        {"w", w, 6.651675, kSixDecimals},
        {"x[0]", x[0], 7.0, 0.0},
        {"x[3]", x[3], 13.256307, kSixDecimals},
        {"r[3]", r[3], 10.743693, kSixDecimals},
        {"l[1]", l[1], 4.989938, kSixDecimals},
        {"l[2]", l[2], 5.539541, kSixDecimals},
        {"f()", f(), 0.8352, kFourDecimals},
    });
}

TEST_F(ModelTest, StartUpGeometryClosesTheOutline) {
    // Both lens circles pass through (u, v); cornea and retina circles through (u, w);
    // the retina through its rear vertex (xr, 0).
    constexpr double kOnCircle = 1e-12;
    auto onCircle = [](double cx, double radius, double px, double py) {
        return std::hypot(px - cx, py) - radius;
    };
    EXPECT_NEAR(onCircle(x[1], r[1], u, v), 0.0, kOnCircle);
    EXPECT_NEAR(onCircle(x[2], r[2], u, v), 0.0, kOnCircle);
    EXPECT_NEAR(onCircle(x[0], r[0], u, w), 0.0, kOnCircle);
    EXPECT_NEAR(onCircle(x[3], r[3], u, w), 0.0, kOnCircle);
    EXPECT_NEAR(onCircle(x[3], r[3], xr, 0.0), 0.0, kOnCircle);
}

TEST_F(ModelTest, EyeCalculationKeepsOldValuesWhenARootWouldBeNegative) {
    const double oldV = v, oldW = w, oldX3 = x[3], oldR3 = r[3];
    // The front circle no longer reaches the plane x = u: v stays.
    r[1] = 0.5;
    eyeCalculation();
    EXPECT_EQ(v, oldV);
    EXPECT_EQ(w, oldW) << "the cornea part is independent of the lens";
    // The cornea circle no longer reaches x = u: w, x[3], r[3] stay.
    r[0] = 2.0;
    eyeCalculation();
    EXPECT_EQ(x[0], 2.0) << "x[0] follows r[0] before the guard";
    EXPECT_EQ(w, oldW);
    EXPECT_EQ(x[3], oldX3);
    EXPECT_EQ(r[3], oldR3);
}

TEST_F(ModelTest, BlurSpotTieRules) {
    struct Row {
        const char* name;
        double ax[5];
        double by[5];
        double expected;
    };
    // 3.14159 / 4 per mm² of squared distance.
    constexpr double q = 3.14159 / 4;
    const Row rows[] = {
        {"five equal x", {20, 20, 20, 20, 20}, {-3, -1, 0, 1, 3}, 0.0},
        // Ties keep the lower index: leftmost 0 (y -2), rightmost 1 (y 5).
        {"ties on both ends", {20, 21, 20, 21, 20.5}, {-2, 5, 7, -9, 0}, (1.0 + 49.0) * q},
        // y enters only through the chosen pair; the extreme y of ray 4 is ignored.
        {"chosen by x alone", {22, 23, 22.5, 22.5, 22.2}, {0, 0, 0, 0, 100}, 1.0 * q},
        {"leftmost last", {24, 24, 24, 24, 23}, {1, 2, 3, 4, 5}, (1.0 + 16.0) * q},
    };
    constexpr double kArea = 1e-12;
    for (const auto& row : rows) {
        for (int i = 0; i < 5; ++i) {
            a[4][i] = row.ax[i];
            b[4][i] = row.by[i];
        }
        EXPECT_NEAR(f(), row.expected, kArea) << row.name;
    }
}

TEST_F(ModelTest, BlurSpotAtStartUpTakesRayZeroAndTheAxialRay) {
    // Rays 0 and 4 tie for the leftmost x: ray 0 is used; ray 2 is the rightmost.
    ASSERT_EQ(a[4][0], a[4][4]);
    const double dx = a[4][2] - a[4][0];
    const double dy = b[4][2] - b[4][0];
    EXPECT_EQ(f(), (dx * dx + dy * dy) * 3.14159 / 4);
    EXPECT_GT(a[4][2], a[4][1]);
    EXPECT_GT(a[4][2], a[4][3]);
}

// --- Accommodation ---------------------------------------------------------------------

TEST_F(ModelTest, AccommodationAcceptanceWindowAndClamps) {
    const double R2 = 2 * l[2] / 3.14159;
    EXPECT_NEAR(R2 * 1.05, 3.7029, kFourDecimals);
    EXPECT_NEAR(l[1] * 1.05, 5.2394, kFourDecimals);
    EXPECT_NEAR(R2 * 1.17, 4.1261, kFourDecimals);
    EXPECT_NEAR(l[1] * 0.98, 4.8901, kFourDecimals);

    struct Row {
        const char* name;
        double mouseY;
        bool accepted;
        double clamped;  // when accepted
    };
    const double lo = R2 * 1.05, hi = l[1] * 1.05;
    const Row rows[] = {
        {"3.6 below the window", 3.6, false, 0},
        {"just below the lower edge", std::nextafter(lo, 0.0), false, 0},
        {"the lower edge itself", lo, true, R2 * 1.17},
        {"4.0 clamped up", 4.0, true, R2 * 1.17},
        {"-4.0 clamped up", -4.0, true, R2 * 1.17},
        {"4.2 unchanged", 4.2, true, 4.2},
        {"-4.2 unchanged magnitude", -4.2, true, 4.2},
        {"exactly l1*0.98 clamped to itself", l[1] * 0.98, true, l[1] * 0.98},
        {"5.0 clamped down", 5.0, true, l[1] * 0.98},
        {"the upper edge itself", hi, true, l[1] * 0.98},
        {"just above the upper edge", std::nextafter(hi, 10.0), false, 0},
        {"6.0 above the window", 6.0, false, 0},
        {"0", 0.0, false, 0},
        {"infinity", INFINITY, false, 0},
        {"NaN", NAN, false, 0},
    };
    for (const auto& row : rows) {
        double clamped = -1.0;
        const bool accepted = accommodationAccepts(row.mouseY, &clamped);
        EXPECT_EQ(accepted, row.accepted) << row.name;
        if (row.accepted) {
            EXPECT_EQ(clamped, row.clamped) << row.name;
        } else {
            EXPECT_EQ(clamped, -1.0) << row.name << ": a refused request writes nothing";
        }
    }
}

TEST_F(ModelTest, AccommodationRefusalChangesNothing) {
    const double before[] = {v, r[1], r[2], x[1], x[2], a[4][0], b[4][0]};
    double clamped = 0;
    ASSERT_FALSE(accommodationAccepts(3.6, &clamped));
    const double after[] = {v, r[1], r[2], x[1], x[2], a[4][0], b[4][0]};
    EXPECT_EQ(std::memcmp(before, after, sizeof before), 0);
}

struct LensCase {
    const char* name;
    double mouseY;
    double r1, r2, x1, x2;  // expected, to kThreeDecimals
    double edge;            // the clamped edge height handed to accommodate
};

TEST_F(ModelTest, AccommodationReshapesTheLens) {
    const LensCase rows[] = {
        {"drag to 4.2", 4.2, 4.992, 4.422, 7.518, 3.437, 4.2},
    };
    for (const auto& row : rows) {
        startModel();
        double y = 0;
        ASSERT_TRUE(accommodationAccepts(row.mouseY, &y)) << row.name;
        EXPECT_EQ(y, row.edge) << row.name;
        accommodate(y);
        expectAll({
            {"r[1]", r[1], row.r1, kThreeDecimals},
            {"r[2]", r[2], row.r2, kThreeDecimals},
            {"x[1]", x[1], row.x1, kThreeDecimals},
            {"x[2]", x[2], row.x2, kThreeDecimals},
        });
        EXPECT_NEAR(v, row.edge, 0.01) << row.name;
    }
}

TEST_F(ModelTest, AccommodationKeepsArcLengthsAndTheEdgePlane) {
    // Over the whole accepted range: the edge stays at x = u on both circles, the surfaces
    // keep their arc lengths to within half a search step, and the trace follows the lens.
    const double lUsed1 = l[1], lUsed2 = l[2], uUsed = u;
    for (double mouseY = 3.70; mouseY <= 5.24; mouseY += 0.02) {
        startModel();
        double y = 0;
        if (!accommodationAccepts(mouseY, &y)) continue;
        accommodate(y);
        SCOPED_TRACE(mouseY);
        EXPECT_EQ(u, uUsed);
        EXPECT_EQ(l[1], lUsed1);
        EXPECT_EQ(l[2], lUsed2);
        // Both circles pass through (u, ±v') with v' within 0.01 of the requested height.
        EXPECT_NEAR(v, y, 0.01);
        EXPECT_NEAR(std::hypot(u - x[2], v), r[2], 0.01);
        // The edge point of each arc is at arc length l from the vertex: r * asin(v / r).
        EXPECT_NEAR(r[1] * std::asin(v / r[1]), l[1], 0.01);
        EXPECT_NEAR(r[2] * std::asin(std::min(1.0, v / r[2])), l[2], 0.02);
        // Ray 2 runs along the axis through both new lens vertices.
        EXPECT_NEAR(a[2][2], x[1] - r[1], 1e-12);
        EXPECT_NEAR(a[3][2], x[2] + r[2], 1e-12);
    }
}

TEST_F(ModelTest, AccommodationDownwardsGivesTheSameLensAsUpwards) {
    double up = 0, down = 0;
    ASSERT_TRUE(accommodationAccepts(4.2, &up));
    accommodate(up);
    const double upState[] = {v, r[1], r[2], x[1], x[2], a[4][0], b[4][0], a[4][3], b[4][3]};
    startModel();
    ASSERT_TRUE(accommodationAccepts(-4.2, &down));
    accommodate(down);
    const double downState[] = {v, r[1], r[2], x[1], x[2], a[4][0], b[4][0], a[4][3], b[4][3]};
    EXPECT_EQ(std::memcmp(upState, downState, sizeof upState), 0);
}

TEST_F(ModelTest, AccommodationClampAtTheLowerEdge) {
    double y = 0;
    ASSERT_TRUE(accommodationAccepts(4.0, &y));
    EXPECT_NEAR(y, 4.1261, kFourDecimals);
    accommodate(y);
    EXPECT_NEAR(v, 4.1261, 0.01);
    EXPECT_LT(r[1], 10.0) << "a lower edge bulges the lens";
    EXPECT_LT(r[2], 6.0);
}

// --- Eye length ------------------------------------------------------------------------

TEST_F(ModelTest, RetinaAcceptanceWindow) {
    const double lo = x[3] + r[3] / maxFactor;
    const double hi = x[3] + r[3] * maxFactor;
    EXPECT_NEAR(lo, 21.5207, kFourDecimals);
    EXPECT_NEAR(hi, 27.2231, kFourDecimals);
    struct Row {
        const char* name;
        double mouseX;
        bool accepted;
    };
    const Row rows[] = {
        {"exactly the lower bound", lo, false},
        {"just above the lower bound", std::nextafter(lo, 30.0), true},
        {"the rear vertex", 24.0, true},
        {"just below the upper bound", std::nextafter(hi, 0.0), true},
        {"exactly the upper bound", hi, false},
        {"far behind", 40.0, false},
        {"in front of the eye", -10.0, false},
        {"NaN", NAN, false},
        {"infinity", INFINITY, false},
    };
    for (const auto& row : rows) EXPECT_EQ(eyeLengthAccepts(row.mouseX), row.accepted) << row.name;
}

TEST_F(ModelTest, RetinaStretchFactorAndEyeLength) {
    struct Row {
        const char* name;
        double mouseX;
        double tLow, tHigh;  // tFactor strictly inside (tLow, tHigh), or equal when both agree
    };
    const double hi = x[3] + r[3] * maxFactor;
    const double lo = x[3] + r[3] / maxFactor;
    const Row rows[] = {
        {"rear vertex: unstretched", 24.0, 1.0, 1.0},
        {"just inside the upper bound", std::nextafter(hi, 0.0), 1.3 - 1e-12, 1.3},
        {"just inside the lower bound", std::nextafter(lo, 30.0), 1 / 1.3 - 1e-12, 1 / 1.3 + 1e-12},
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(eyeLengthAccepts(row.mouseX)) << row.name;
        stretchEye(row.mouseX);
        if (row.tLow == row.tHigh) {
            EXPECT_EQ(tFactor, row.tLow) << row.name;
        } else {
            EXPECT_GT(tFactor, row.tLow) << row.name;
            EXPECT_LT(tFactor, row.tHigh) << row.name;
        }
        EXPECT_NEAR(eyeLength(), row.mouseX, 1e-12) << row.name << ": the rear vertex follows the mouse";
    }
}

}  // namespace
}  // namespace ocul::testing
