// The neural threshold, the acuity where the MTF falls below it, and the readable rows.
#include <gtest/gtest.h>

#include <cmath>

#include "model/mtf.h"
#include "model/wave_focus.h"

namespace ocul {
namespace {

/// The chart's strokes, arcmin, largest first (6/120 … 6/3).
constexpr double kStrokes[] = {20, 10, 8, 6, 5, 4, 3, 2.5, 2, 1.5, 1.25, 1, 0.8, 0.75, 0.6, 0.5};

TEST(Acuity, TheThresholdIsLowestAtMiddleFrequencies) {
    // Mannos & Sakrison's sensitivity peaks near 8 c/deg at 0.98 of its scale.
    EXPECT_NEAR(contrastThreshold(8.0), 1 / (kPeakSensitivity * 0.98), 2e-4);
    for (double f : {0.5, 2.0, 20.0, 40.0}) EXPECT_GT(contrastThreshold(f), contrastThreshold(8.0)) << f;
    for (double f = 10; f < 60; f += 5) EXPECT_LT(contrastThreshold(f), contrastThreshold(f + 5)) << f;
    EXPECT_LT(contrastThreshold(59.0), 1.0);
    EXPECT_GT(contrastThreshold(59.5), 1.0);
}

TEST(Acuity, APerfectPupilResolvesUpToWhereItsMtfMeetsTheThreshold) {
    for (double edge : {0.4, 1.0, 1.5}) {
        const PupilFunction p = perfectPupil(edge, 20.0, 1.336, 555);
        const RadialSpread s = diffractionSpread(p);
        const Acuity a = predictedAcuity(s);
        ASSERT_GT(a.frequency, 0) << edge;
        EXPECT_NEAR(mtfAt(s, a.frequency), contrastThreshold(a.frequency), 2e-3) << edge;
        EXPECT_GT(mtfAt(s, a.frequency - 1), contrastThreshold(a.frequency - 1)) << edge;
        EXPECT_LT(a.frequency, pupilCutoff(p));
        EXPECT_NEAR(a.decimal, a.frequency / 30, 1e-12);
        EXPECT_NEAR(a.logMAR, -std::log10(a.decimal), 1e-12);
        EXPECT_NEAR(a.snellen6, 6 / a.decimal, 1e-9);
    }
    // A wider perfect pupil resolves finer gratings.
    const auto acuity = [](double edge) { return predictedAcuity(diffractionSpread(perfectPupil(edge, 20, 1.336, 555))).frequency; };
    EXPECT_LT(acuity(0.4), acuity(1.0));
    EXPECT_LT(acuity(1.0), acuity(1.5));
}

TEST(Acuity, DefocusLowersTheAcuityAndTheReadableRow) {
    const Eye eye = startEye();
    const WaveFocus focus = waveFocus(eye, {}, 3.0, monochromatic(555), FocusCriterion::HighestStrehl);
    double previous = INFINITY;
    int previousRow = int(std::size(kStrokes));
    for (double defocus : {0.0, 0.5, 1.0, 2.0, 4.0}) {
        const RadialSpread s = monochromaticSpread(eye, {}, ObjectPoint::onAxisAtVergence(focus.vergence - defocus), 3.0, 555);
        const Acuity a = predictedAcuity(s);
        EXPECT_LT(a.frequency, previous) << defocus;
        previous = a.frequency;
        // Below the acuity the retinal image keeps the grating's contrast, above it does not.
        EXPECT_GT(mtfAt(s, 0.9 * a.frequency), contrastThreshold(0.9 * a.frequency)) << defocus;
        // The smallest readable row is the last whose critical frequency is resolved.
        const int row = smallestReadableRow(a, kStrokes);
        EXPECT_LE(row, previousRow) << defocus;
        previousRow = row;
        if (row >= 0) {
            EXPECT_TRUE(readable(a, kStrokes[row]));
            EXPECT_LE(30 / kStrokes[row], a.frequency) << defocus;
        }
        if (row + 1 < int(std::size(kStrokes))) {
            EXPECT_FALSE(readable(a, kStrokes[row + 1])) << defocus;
        }
        if (defocus == 0.0) {
            EXPECT_GE(row, 11);  // 6/6 at focus
        }
    }
    EXPECT_LT(previousRow, 1);  // four dioptres out not even 6/60
}

TEST(Acuity, NoLightResolvesNothing) {
    const Acuity a = predictedAcuity(RadialSpread{});
    EXPECT_EQ(a.frequency, 0.0);
    EXPECT_TRUE(std::isinf(a.logMAR));
    EXPECT_EQ(smallestReadableRow(a, kStrokes), -1);
    EXPECT_TRUE(modulationTransfer(RadialSpread{}).value.empty());
}

}  // namespace
}  // namespace ocul
