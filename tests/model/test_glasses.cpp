// Shape of the glasses from dpt and ng, and the power computed back from the shape.
#include "model_fixture.h"

namespace ocul::testing {
namespace {

constexpr double kFourDecimals = 5e-5;  // numbers quoted to four decimals

struct GlassRow {
    double power;
    double rg, xg0, xg1;  // NAN where no value is quoted
};

TEST_F(ModelTest, GlassShapes) {
    const GlassRow rows[] = {
        {3.0, 348.6667, 338.6667, -353.6667},
        {-3.0, 348.6667, -357.1667, 342.1667},
        {9.0, 116.2222, NAN, NAN},
        {0.5, 2092.0, NAN, NAN},
    };
    for (const auto& row : rows) {
        startModel();
        dpt = row.power;
        glassesShape();
        EXPECT_NEAR(rg, row.rg, kFourDecimals) << row.power;
        if (!std::isnan(row.xg0)) {
            EXPECT_NEAR(xg[0], row.xg0, kFourDecimals) << row.power;
        }
        if (!std::isnan(row.xg1)) {
            EXPECT_NEAR(xg[1], row.xg1, kFourDecimals) << row.power;
        }
        EXPECT_NEAR(glassesPower(), row.power, 1e-12) << row.power;
    }
}

TEST_F(ModelTest, GlassVerticesOnTheAxis) {
    // Convex: 5 mm thick, x = -10 .. -5; concave: 2 mm thick, x = -8.5 .. -6.5; every power.
    constexpr double kVertex = 1e-9;
    for (int step = 1; step <= 18; ++step) {
        for (double sign : {1.0, -1.0}) {
            const double power = sign * step * 0.5;
            dpt = power;
            glassesShape();
            if (power > 0) {
                EXPECT_NEAR(xg[0] - rg, -10.0, kVertex) << power;
                EXPECT_NEAR(xg[1] + rg, -5.0, kVertex) << power;
            } else {
                EXPECT_NEAR(xg[0] + rg, -8.5, kVertex) << power;
                EXPECT_NEAR(xg[1] - rg, -6.5, kVertex) << power;
            }
            EXPECT_NEAR(glassesPower(), power, 1e-12) << power;
        }
    }
}

TEST_F(ModelTest, HalfADioptreIsNotExactInBinary) {
    dpt = 0.5;
    glassesShape();
    EXPECT_NE(rg, 2092.0);
    EXPECT_NEAR(rg, 2092.0, 1e-9);
}

TEST_F(ModelTest, NoGlassesKeepsTheLastShapeAndShowsZero) {
    dpt = 3.0;
    glassesShape();
    const double keptRg = rg, keptXg0 = xg[0], keptXg1 = xg[1];
    dpt = 0.0;
    glassesShape();
    EXPECT_EQ(rg, keptRg);
    EXPECT_EQ(xg[0], keptXg0);
    EXPECT_EQ(xg[1], keptXg1);
    EXPECT_EQ(glassesPower(), 0.0);
}

TEST_F(ModelTest, NewGlassIndexChangesThePowerNotTheShape) {
    dpt = 3.0;
    glassesShape();
    const double keptRg = rg;
    ng = 1.6;  // the setup dialog changes ng but does not reshape the glass
    EXPECT_EQ(rg, keptRg);
    EXPECT_NEAR(rg, 348.6667, kFourDecimals);
    EXPECT_NEAR(glassesPower(), 3.4417, kFourDecimals);
    EXPECT_NEAR(glassesPower(), 3.0, 0.5) << "still roughly the glass chosen";
    // Choosing the glass again reshapes it for the new ng.
    glassesShape();
    EXPECT_NEAR(glassesPower(), 3.0, 1e-12);
    EXPECT_GT(rg, keptRg);
}

}  // namespace
}  // namespace ocul::testing
