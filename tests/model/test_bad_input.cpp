// Indices the setup dialog accepts but no glass or eye has: zero, negative, tiny, huge,
// infinite, NaN. Every operation must return, and what it leaves must be either the
// fixed geometry or values a drawing caller can test with std::isfinite.
#include <cstring>
#include <random>

#include "model_fixture.h"

namespace ocul::testing {
namespace {

constexpr double kMenuPowers[] = {0.0,  0.5,  1.0,  1.5,  2.0,  3.0,  4.5,  6.0,  9.0,
                                  -0.5, -1.0, -2.0, -3.0, -4.5, -6.0, -7.5, -9.0};

bool allFinite() {
    for (int k = 0; k < 5; ++k)
        for (int i = 0; i < 5; ++i)
            if (!std::isfinite(a[k][i]) || !std::isfinite(b[k][i])) return false;
    return true;
}

/// Geometry that no index, glass or object point may change.
struct FixedGeometry {
    double u, w, x0, x3, r3, l1, l2, r0, xr;
    static FixedGeometry now() {
        return {ocul::u, ocul::w, x[0], x[3], r[3], l[1], l[2], r[0], ocul::xr};
    }
    bool operator==(const FixedGeometry&) const = default;
};

TEST_F(ModelTest, RandomStatesAllReturnAndKeepTheInvariants) {
    std::mt19937_64 gen(0x0C01u);
    const double specials[] = {0.0,   -0.0,  -1.0,  -1.523, 1e-300, -1e-300, 1e308, -1e308,
                               1e300, INFINITY, -INFINITY, NAN, 1.0, std::nextafter(1.0, 2.0),
                               1.0005, 0.9995, 1.0 + 1e-12};
    std::uniform_int_distribution<int> pickSpecial(0, int(std::size(specials)) - 1);
    std::uniform_real_distribution<double> plausible(1.0, 2.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> pickPower(0, int(std::size(kMenuPowers)) - 1);
    std::uniform_real_distribution<double> objectX(-60.0, -25.0);
    std::uniform_real_distribution<double> objectY(-25.0, 25.0);
    std::uniform_real_distribution<double> lensY(-6.0, 6.0);
    std::uniform_real_distribution<double> retinaX(18.0, 30.0);
    auto index = [&] { return unit(gen) < 0.5 ? specials[pickSpecial(gen)] : plausible(gen); };

    const FixedGeometry fixed = FixedGeometry::now();
    int nonFiniteStates = 0, acceptedLens = 0, acceptedRetina = 0;
    for (int step = 0; step < 10000; ++step) {
        SCOPED_TRACE(step);
        switch (std::uniform_int_distribution<int>(0, 4)(gen)) {
            case 0:  // the setup dialog: new indices, then the recomputation it triggers
                for (double& nk : n) nk = index();
                ng = index();
                eyeCalculation();
                rayCalculation();
                (void)glassesPower();
                break;
            case 1:  // a glass from the menus
                dpt = kMenuPowers[pickPower(gen)];
                glassesShape();
                eyeCalculation();
                rayCalculation();
                break;
            case 2: {  // a lens drag
                double y = 0;
                const double mouse = unit(gen) < 0.05 ? specials[pickSpecial(gen)] : lensY(gen);
                if (accommodationAccepts(mouse, &y)) {
                    ++acceptedLens;
                    ASSERT_GE(y, 2 * l[2] / 3.14159 * 1.17);
                    ASSERT_LE(y, l[1] * 0.98);
                    accommodate(y);
                    ASSERT_LE(r[1], 150.0);
                    ASSERT_LE(r[2], 50.0);
                }
                break;
            }
            case 3: {  // a retina drag
                const double mouse = unit(gen) < 0.05 ? specials[pickSpecial(gen)] : retinaX(gen);
                if (eyeLengthAccepts(mouse)) {
                    ++acceptedRetina;
                    stretchEye(mouse);
                    ASSERT_GT(tFactor, 1 / maxFactor - 1e-12);
                    ASSERT_LT(tFactor, maxFactor);
                    rayCalculation();
                }
                break;
            }
            default:  // an object point drag
                placeObject(objectX(gen), objectY(gen));
                break;
        }
        // Whatever happened: the eye outline never moves, the object point row is the
        // object point, blocked rays sit on it, and f() is an area or not a number.
        ASSERT_TRUE(FixedGeometry::now() == fixed);
        for (int i = 0; i < 5; ++i) {
            ASSERT_EQ(a[0][i], a0);
            ASSERT_EQ(b[0][i], b0);
        }
        const double area = f();
        ASSERT_TRUE(std::isnan(area) || area >= 0.0) << area;
        if (!allFinite()) ++nonFiniteStates;
    }
    // The run must really have visited the hard cases, not only the friendly ones.
    EXPECT_GT(nonFiniteStates, 0);
    EXPECT_GT(acceptedLens, 100);
    EXPECT_GT(acceptedRetina, 100);
}

TEST_F(ModelTest, PlausibleIndicesGiveFiniteRays) {
    // Indices between 1 and 2, any glass of the menus, object points in the drag area:
    // every point is finite.
    std::mt19937_64 gen(42);
    std::uniform_real_distribution<double> index(1.0, 2.0);
    std::uniform_int_distribution<int> pickPower(0, int(std::size(kMenuPowers)) - 1);
    std::uniform_real_distribution<double> objectX(-52.0, -25.0);
    std::uniform_real_distribution<double> objectY(-20.0, 20.0);
    for (int k = 0; k < 2000; ++k) {
        startModel();
        for (int j = 1; j < 4; ++j) n[j] = index(gen);
        ng = index(gen) + 0.1;  // clear of ng = 1, where no glass has a shape
        chooseGlass(kMenuPowers[pickPower(gen)]);
        placeObject(objectX(gen), objectY(gen));
        ASSERT_TRUE(allFinite()) << "n " << n[1] << " " << n[2] << " " << n[3] << " ng " << ng
                                 << " dpt " << dpt << " at " << a0 << ", " << b0;
    }
}

TEST_F(ModelTest, GlassIndexOneGivesAFlatGlassAndNoPower) {
    ng = 1.0;
    chooseGlass(3.0);
    EXPECT_EQ(rg, 0.0);
    EXPECT_TRUE(std::isnan(glassesPower())) << "0 / 0";
    // Callers skip what is not finite; nothing else is required of the trace here.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a[0][i], -40.0);
}

TEST_F(ModelTest, GlassIndexNearOneWithTheObjectHigh) {
    // Two missed intersections in a row, then 0/0: the trace returns with NaN points.
    struct Row {
        double ng, power;
    };
    const Row rows[] = {{1.0005, 3.0}, {0.9995, 3.0}, {1.0005, -3.0}, {0.0, 3.0}, {-1.0, -3.0},
                        {-1e308, 9.0}};
    int nonFinite = 0;
    for (const auto& row : rows) {
        startModel();
        ng = row.ng;
        chooseGlass(row.power);
        placeObject(-40.0, 10.0);
        if (!allFinite()) ++nonFinite;
        const double area = f();
        EXPECT_TRUE(std::isnan(area) || area >= 0.0) << row.ng;
    }
    EXPECT_GT(nonFinite, 0) << "the route to NaN is really taken";
}

TEST_F(ModelTest, HugeGlassIndexOverflowsTheRadius) {
    ng = 1e300;
    chooseGlass(3.0);
    EXPECT_TRUE(std::isfinite(rg));
    EXPECT_TRUE(std::isinf(rg * rg)) << "the square in the intersection overflows";
    placeObject(-40.0, 10.0);
    EXPECT_EQ(b[0][0], 10.0);
    // The eye geometry is untouched by the glass.
    EXPECT_NEAR(x[3], 13.256307, 5e-7);
}

TEST_F(ModelTest, NonFiniteEyeIndicesLeaveTheGeometry) {
    const double bads[] = {0.0, -1.0, 1e-300, 1e308, INFINITY, -INFINITY, NAN};
    for (double bad : bads) {
        startModel();
        n[1] = bad;
        n[2] = bad;
        eyeCalculation();
        rayCalculation();
        EXPECT_NEAR(u, 4.819355, 5e-7) << bad;
        EXPECT_NEAR(v, 4.785423, 5e-7) << bad;
        EXPECT_EQ(a[0][2], -40.0) << bad;
        EXPECT_EQ(b[1][2], 0.0) << bad << ": the aim points do not depend on the indices";
    }
}

}  // namespace
}  // namespace ocul::testing
