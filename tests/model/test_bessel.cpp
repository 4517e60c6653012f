// J0 by table and by Hankel's expansion against the standard library's.
#include <gtest/gtest.h>

#include <cmath>

#include "model/bessel.h"

namespace ocul {
namespace {

TEST(Bessel, J0MatchesTheStandardLibraryOnAndBeyondTheTable) {
    // Within the table, linear interpolation at 1/32: |error| <= h²/8.
    double worst = 0;
    for (double x = 0; x < kBesselTableEnd; x += 0.0137) worst = std::max(worst, std::fabs(besselJ0(x) - std::cyl_bessel_j(0.0, x)));
    EXPECT_LT(worst, 1.0 / (32 * 32) / 8);
    EXPECT_EQ(besselJ0(0.0), 1.0);
    EXPECT_EQ(besselJ0(-2.5), besselJ0(2.5));
    for (double x : {kBesselTableEnd, 7000.3, 2e4, 1e6}) EXPECT_NEAR(besselJ0(x), std::cyl_bessel_j(0.0, x), 1e-9) << x;
    EXPECT_EQ(besselJ0(INFINITY), 0.0);
    EXPECT_EQ(besselJ0(NAN), 0.0);
}

}  // namespace
}  // namespace ocul
