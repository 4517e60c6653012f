// The chart's spreads in every light: the duochrome's bands, the geometric spread's radial
// light against the fan's own 80 % diameter, the hand-over from wave optics to the geometric
// spread for blurs of many waves, and the kept result.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "model/chart_spreads.h"
#include "model/chart_place.h"
#include "model/eye_presets.h"
#include "model/state.h"
#include "model/state_values.h"

namespace ocul {
namespace {

ObjectPoint chartAt(double vergence) { return ObjectPoint::at(1000.0 / vergence, 0.0); }

TEST(ChartSpreads, TheDuochromesBandsAreRedAndGreenLight) {
    for (DuochromeHalf half : {DuochromeHalf::Red, DuochromeHalf::Green}) {
        const Spectrum s = duochromeLight(half);
        ASSERT_EQ(s.size(), std::size_t(kWhiteWavelengths));
        EXPECT_NEAR(std::accumulate(s.weight.begin(), s.weight.end(), 0.0), 1.0, 1e-12);
        double mean = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            EXPECT_GE(s.weight[i], 0.0);
            mean += s.weight[i] * s.wavelength[i];
        }
        if (half == DuochromeHalf::Red) EXPECT_NEAR(mean, 625, 10);
        else EXPECT_NEAR(mean, 545, 10);
    }
}

// The radial light of a fan's rings holds all the light and gives the fan's own 80 % circle,
// through the pupil's range and from focus to a wide blur.
TEST(ChartSpreads, TheFansRadialLightIsTheGeometricSpread) {
    const Eye eye = startEye();
    const Spectacles none{};
    for (double pupil : {2.0, 6.0, 8.0})
        for (double vergence : {-0.5, -2.0, -10.0}) {
            const SpreadFan fan = traceSpreadFan(eye, none, chartAt(vergence), pupil);
            ASSERT_GT(fan.raysPassing, 0);
            double reach = 0;
            for (int k = 0; k < fan.ringCount; ++k)
                reach = std::max({reach, std::fabs(fan.rings[std::size_t(k)].inner), std::fabs(fan.rings[std::size_t(k)].outer)});
            const SpreadGrid grid{reach / 400, 403};
            const RadialSpread spread = fanRadialSpread(fan, grid, pupil, 555.0);
            ASSERT_EQ(spread.samples(), 403);
            EXPECT_NEAR(spread.enclosed.back(), 1.0, 1e-9) << pupil << " mm, " << vergence << " D";
            const double fanDiameter = encircledDiameter(fan);
            EXPECT_NEAR(encircledDiameter(spread), fanDiameter, 0.02 * fanDiameter + grid.step)
                << pupil << " mm, " << vergence << " D";
            // A blur of many waves has a dim peak against the pupil's Airy peak.
            if (fanDiameter > 20) {
                EXPECT_LT(spread.strehl, 0.05);
            }
        }
    EXPECT_TRUE(fanRadialSpread(SpreadFan{}, {0.1, 10}, 6.0, 555.0).empty());
}

// Within kWaveBlurLimit diffraction units the spreads are diffraction's; beyond it the
// geometric ones, which by then agree with the wave spread.
TEST(ChartSpreads, WideBlursHandOverToTheGeometricSpread) {
    const Eye eye = startEye();
    const Spectacles none{};
    const ChartSpreads near = chartSpreads(eye, none, chartAt(-1.0), 3.0);
    EXPECT_TRUE(near.diffraction);
    const ChartSpreads wide = chartSpreads(eye, none, chartAt(-8.0), 6.0);
    EXPECT_FALSE(wide.diffraction);
    const double unit = 555e-6 / 6.0 * 10800 / 3.14159265358979323846;
    EXPECT_GT(wide.geometricDiameter, kWaveBlurLimit * unit);
    // The wave spread of the same state, at 555 nm.
    const RadialSpread wave = monochromaticSpread(eye, none, chartAt(-8.0), 6.0, 555.0);
    EXPECT_NEAR(encircledDiameter(wide[ChartLight::At555]), encircledDiameter(wave), 0.05 * encircledDiameter(wave));
    for (const ChartSpreads* s : {&near, &wide})
        for (const RadialSpread& light : s->light) {
            ASSERT_FALSE(light.empty());
            EXPECT_NEAR(light.enclosed.back(), 1.0, 0.02);
        }
    // White light mixes the wavelengths: its 80 % circle lies between the channels' extremes.
    const double white = encircledDiameter(near[ChartLight::White]);
    double smallest = INFINITY, largest = 0;
    for (ChartLight c : {ChartLight::Red, ChartLight::Green, ChartLight::Blue}) {
        smallest = std::min(smallest, encircledDiameter(near[c]));
        largest = std::max(largest, encircledDiameter(near[c]));
    }
    EXPECT_GE(white, smallest);
    EXPECT_LE(white, largest);
}

TEST(ChartSpreads, TheCurrentSpreadsAreKeptUntilTheSceneChanges) {
    storeEye(startEye());
    dpt = 0.0;
    a0 = -500.0;
    pupilDiameter = 0.5;  // held to the views' range
    EXPECT_EQ(currentWavePupil(), kSmallestPupil);
    pupilDiameter = 3.0;
    const ChartSpreads* first = &currentChartSpreads();
    const RadialSpread white = (*first)[ChartLight::White];
    const int computed = chartSpreadsComputed();
    EXPECT_EQ(&currentChartSpreads(), first);
    b0 = 7.0;  // the chart stands on the axis: the figure's height does not enter
    EXPECT_EQ(currentChartSpreads()[ChartLight::White].enclosed, white.enclosed);
    EXPECT_EQ(chartSpreadsComputed(), computed);
    b0 = 0.0;
    // The chart at 6 m stands elsewhere than the figure.
    chartPlace = ChartPlace::Distance;
    EXPECT_NE(currentChartSpreads()[ChartLight::White].enclosed, white.enclosed);
    EXPECT_EQ(chartSpreadsComputed(), computed + 1);
    chartPlace = ChartPlace::Figure;
    // The realistic eye has spreads of its own, computed once, and the classic eye's again
    // when it comes back.
    realisticEye = true;
    const std::vector<double> realistic = currentChartSpreads()[ChartLight::White].enclosed;
    EXPECT_FALSE(realistic.empty());
    EXPECT_NE(realistic, white.enclosed);
    EXPECT_EQ(chartSpreadsComputed(), computed + 2);
    realisticEye = false;
    EXPECT_EQ(currentChartSpreads()[ChartLight::White].enclosed, white.enclosed);
    a0 = -400.0;
    EXPECT_NE(currentChartSpreads()[ChartLight::White].enclosed, white.enclosed);
    a0 = -500.0;
    glassAbbeNumber = 30.0;  // no glasses on: the glass's dispersion changes nothing
    EXPECT_EQ(currentChartSpreads()[ChartLight::White].enclosed, white.enclosed);
    glassAbbeNumber = 58.6;
    pupilDiameter = 6.0;
}

}  // namespace
}  // namespace ocul
