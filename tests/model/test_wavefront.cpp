// The traced wavefront: its path lengths against the paraxial defocus and against the rays'
// own landings, the pupil cut by the lens edge, the sampling density and the Stiles–Crawford
// apodisation.
#include <gtest/gtest.h>

#include <cmath>

#include "model/paraxial.h"
#include "model/wavefront.h"

namespace ocul {
namespace {

constexpr double kPi = 3.14159265358979323846;

/// Σ A² 2π ρ w: the light of the pupil function.
double pupilLight(const PupilFunction& p) {
    double light = 0;
    for (int j = 0; j < p.samples(); ++j)
        light += p.amplitude[std::size_t(j)] * p.amplitude[std::size_t(j)] * 2 * kPi * p.rho[std::size_t(j)] *
                 p.weight[std::size_t(j)];
    return light;
}

/// The defocus of the wave through a 1 mm pupil, in dioptres: W(h) fitted by a2 h² + a4 h⁴
/// (defocus and spherical aberration) over the traced rays, −2 a2 (1e3 per mm).
double smallPupilDefocus(const Eye& eye, const Spectacles& glasses, double V) {
    const PupilFunction p = tracedWavefront(eye, glasses, ObjectPoint::onAxisAtVergence(V), 1.0);
    double s22 = 0, s24 = 0, s44 = 0, w2 = 0, w4 = 0;
    for (const WavefrontRay& r : p.rays) {
        const double h2 = r.height * r.height, h4 = h2 * h2;
        s22 += h2 * h2;
        s24 += h2 * h4;
        s44 += h4 * h4;
        w2 += r.error * h2;
        w4 += r.error * h4;
    }
    const double a2 = (w2 * s44 - w4 * s24) / (s22 * s44 - s24 * s24);
    return -2 * a2 * 1e3;
}

TEST(Wavefront, SmallPupilDefocusIsTheVergenceAgainstTheParaxialFarPoint) {
    // Through a 1 mm pupil W(h) = −(V − V0) h² / 2 + O(h⁴) at the cornea height h, V0 the
    // paraxial far point, for real objects and converging beams, with and without glasses
    // (the glass's path is in the wave).
    const Eye eye = startEye();
    for (double power : {0.0, -3.0, 2.5}) {
        Spectacles glasses;
        glasses.power = power;
        glasses = shaped(glasses);
        const double farPoint =
            paraxialObjectVergence(paraxialEyeWithSpectacles(eye, glasses), stretchedRearVertex(eye));
        for (double defocus : {-3.0, -1.0, 0.0, 0.5, 2.0}) {
            EXPECT_NEAR(smallPupilDefocus(eye, glasses, farPoint + defocus), defocus, 0.01 * std::fabs(defocus) + 0.005)
                << "glasses " << power << ", V " << farPoint + defocus;
        }
    }
}

TEST(Wavefront, RaysLandWhereTheSlopeOfTheWavefrontSendsThem) {
    // The transverse aberration of a ray is (R / n) dW/dρ: a path that grows outwards is a
    // flatter wave, whose rays meet the retina before they cross the axis.
    const Eye eye = startEye();
    for (double V : {0.0, -2.0, 3.0}) {
        for (double pupil : {3.0, 6.0}) {
            const PupilFunction p = tracedWavefront(eye, {}, ObjectPoint::onAxisAtVergence(V), pupil);
            ASSERT_EQ(p.rays.size(), std::size_t(kWavefrontRays));
            for (std::size_t i = 1; i + 1 < p.rays.size(); ++i) {
                // dW/dρ = 2ρ dW/d(ρ²), the latter by central differences (W is smooth in ρ²).
                const WavefrontRay &a = p.rays[i - 1], &b = p.rays[i + 1];
                const double slope = 2 * p.rays[i].rho * (b.error - a.error) / (b.rho * b.rho - a.rho * a.rho);
                EXPECT_NEAR(p.sphereRadius / p.imageIndex * slope, p.rays[i].landing, 0.02 * p.reach + 1e-5)
                    << "V " << V << ", pupil " << pupil << ", ray " << i;
            }
        }
    }
}

TEST(Wavefront, ThePupilEndsWhereTheLensEdgeStopsTheFan) {
    const Eye eye = startEye();
    const ObjectPoint object = ObjectPoint::onAxisAtVergence(-1.0);
    const PupilFunction wide = tracedWavefront(eye, {}, object, 12.0);
    ASSERT_TRUE(wide.passes());
    ASSERT_LT(wide.pupilRadius, 6.0);  // the lens edge cuts this pupil
    std::array<RayPath, 2> paths;
    const std::array<double, 2> heights = {wide.pupilRadius, wide.pupilRadius + 1e-6};
    traceRays(eye, {}, object, heights, paths);
    EXPECT_FALSE(paths[0].stopped);
    EXPECT_TRUE(paths[1].stopped);
    // Every ray of the fan passes, and the light is that of the cut pupil.
    EXPECT_EQ(wide.rays.size(), std::size_t(kWavefrontRays));
    EXPECT_NEAR(pupilLight(wide), kPi * wide.pupilRadius * wide.pupilRadius, 1e-3 * pupilLight(wide));
    // A pupil within the lens edge is not cut.
    EXPECT_EQ(tracedWavefront(eye, {}, object, 3.0).pupilRadius, 1.5);
}

TEST(Wavefront, SamplesResolveThePhaseAtEveryDefocus) {
    const Eye eye = startEye();
    for (double V : {-40.0, -10.0, -1.0, 0.0, 5.0, 20.0}) {
        const PupilFunction p = tracedWavefront(eye, {}, ObjectPoint::onAxisAtVergence(V), 6.0);
        ASSERT_TRUE(p.passes()) << V;
        if (V == -40.0) {
            EXPECT_GE(p.samples(), 1300);
        }
        // At most a wave across each Gauss–Legendre panel: its outer nodes span 86 % of it
        // (the count follows the slopes at the traced rays, with that much to spare).
        const double k = 2 * kPi / (p.wavelength * 1e-6);
        for (int j = 0; j + kPanelNodes <= p.samples(); j += kPanelNodes)
            ASSERT_LE(k * std::fabs(p.error[std::size_t(j + kPanelNodes - 1)] - p.error[std::size_t(j)]), 2 * kPi)
                << "V " << V << ", node " << j;
        // The light enters uniformly: the pupil function carries the entrance pupil's area.
        EXPECT_NEAR(pupilLight(p), kPi * 9.0, 1e-3 * kPi * 9.0) << V;
    }
}

TEST(Wavefront, StilesCrawfordDimsThePupilsEdge) {
    // The entrance pupil's light weighted by 10^(−0.05 h²): ∫ 10^(−0.05 h²) 2π h dh over the
    // pupil, π (1 − 10^(−0.05 a²)) / (0.05 ln 10), against π a² without the effect.
    const Eye eye = startEye();
    for (double pupil : {2.0, 4.0, 6.0}) {
        const ObjectPoint object = ObjectPoint::onAxisAtVergence(-0.5);
        const PupilFunction plain = tracedWavefront(eye, {}, object, pupil);
        const PupilFunction dimmed = tracedWavefront(eye, {}, object, pupil, {555, true});
        const double a = pupil / 2;
        const double expected = (1 - std::pow(10.0, -0.05 * a * a)) / (0.05 * std::log(10.0) * a * a);
        EXPECT_NEAR(pupilLight(dimmed) / pupilLight(plain), expected, 1e-3) << pupil;
        EXPECT_EQ(dimmed.error, plain.error);
    }
}

TEST(Wavefront, NoLightGivesAnEmptyPupil) {
    const Eye eye = startEye();
    EXPECT_FALSE(tracedWavefront(eye, {}, ObjectPoint::at(-500, 0), 0.0).passes());
    EXPECT_FALSE(tracedWavefront(eye, {}, ObjectPoint::at(-500, 0), NAN).passes());
    Eye broken = eye;
    broken.index[2] = NAN;
    EXPECT_FALSE(tracedWavefront(broken, {}, ObjectPoint::at(-500, 0), 4.0).passes());
}

}  // namespace
}  // namespace ocul
