// The diffraction point spread: the Airy pattern of an aberration-free pupil, the Strehl ratio
// of a known defocus, the diffraction-limited MTF, the picture's light, and the traced eye
// against the geometric spread where the blur is wide and against diffraction where it is not.
#include <gtest/gtest.h>

#include <cmath>

#include "model/dispersion.h"
#include "model/diffraction_spread.h"
#include "model/mtf.h"
#include "model/wave_focus.h"

namespace ocul {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Aperture {
    double edge, sphereRadius, index, wavelength;
};
constexpr Aperture kApertures[] = {{1.0, 16.8, 1.336, 555}, {2.5, 20.0, 1.0, 450}, {0.4, 24.2, 1.336, 650}};

/// mm on the retina of a spread's radius (arcmin) for a perfect pupil (nodal distance R).
double retinal(const Aperture& a, double arcmin) { return a.sphereRadius * std::tan(arcmin / 60 * kPi / 180); }

TEST(DiffractionSpread, AnAberrationFreePupilGivesItsAiryPattern) {
    for (const Aperture& a : kApertures) {
        const PupilFunction p = perfectPupil(a.edge, a.sphereRadius, a.index, a.wavelength);
        const RadialSpread s = diffractionSpread(p);
        ASSERT_FALSE(s.empty());
        const double unit = a.wavelength * 1e-6 * a.sphereRadius / (a.index * a.edge);
        // The first dark ring at 0.61 λR/(n a): the first minimum of the spread on a grid ten
        // times finer.
        const SpreadGrid own = spreadGrid(p);
        const RadialSpread fine = diffractionSpread(p, {own.step / 10, 10 * own.count});
        std::size_t m = 1;
        while (m + 1 < fine.radius.size() && !(fine.intensity[m] <= fine.intensity[m + 1])) ++m;
        EXPECT_NEAR(retinal(a, fine.radius[m]) / unit, 0.61, 0.02 * 0.61) << a.edge;
        EXPECT_LT(fine.intensity[m], 1e-3 * fine.peak);
        // 80 % of the light within 0.447 λR/(n a).
        EXPECT_NEAR(retinal(a, encircledDiameter(s) / 2) / unit, 0.447, 0.02 * 0.447) << a.edge;
        // The enclosed light is 1 − J0²(v) − J1²(v), v = 2π r / unit, everywhere.
        for (std::size_t k = 0; k < s.radius.size(); k += 7) {
            const double v = 2 * kPi * retinal(a, s.radius[k]) / unit;
            const double airy = 1 - std::pow(std::cyl_bessel_j(0.0, v), 2) - std::pow(std::cyl_bessel_j(1.0, v), 2);
            EXPECT_NEAR(s.enclosed[k], airy, 2e-3) << a.edge << " at v = " << v;
        }
        EXPECT_NEAR(s.strehl, 1.0, 1e-9);
    }
}

TEST(DiffractionSpread, StrehlOfAQuarterWaveOfDefocus) {
    // W = c ρ² with c a² = w λ: the axial intensity falls to sinc²(π w) of the focus's.
    for (double waves : {0.25, 0.5}) {
        PupilFunction p = perfectPupil(1.5, 20.0, 1.336, 555);
        const double c = waves * 555e-6 / (1.5 * 1.5);
        for (int j = 0; j < p.samples(); ++j) p.error[std::size_t(j)] = c * p.rho[std::size_t(j)] * p.rho[std::size_t(j)];
        p.reach = p.sphereRadius / p.imageIndex * 2 * 1.5 * c;
        const RadialSpread s = diffractionSpread(p);
        const double x = kPi * waves;
        const double sinc2 = std::pow(std::sin(x) / x, 2);
        EXPECT_NEAR(s.intensity[0] / s.perfectPeak, sinc2, 1e-4) << waves;
        EXPECT_GE(s.strehl, s.intensity[0] / s.perfectPeak) << waves;
    }
}

TEST(DiffractionSpread, AnAberrationFreePupilHasTheDiffractionLimitedMtf) {
    for (const Aperture& a : kApertures) {
        const PupilFunction p = perfectPupil(a.edge, a.sphereRadius, a.index, a.wavelength);
        const RadialSpread s = diffractionSpread(p);
        const double cutoff = pupilCutoff(p);
        const Mtf mtf = modulationTransfer(s, cutoff / 40, cutoff * 1.2);
        EXPECT_NEAR(mtf.value[0], 1.0, 1e-12);
        for (std::size_t i = 0; i < mtf.value.size(); ++i) {
            const double f = mtf.step * double(i);
            EXPECT_NEAR(mtf.value[i], diffractionLimitedMtf(f, cutoff), 0.01) << a.edge << " at " << f / cutoff;
        }
        EXPECT_NEAR(mtfAt(s, 0.5 * cutoff), diffractionLimitedMtf(0.5 * cutoff, cutoff), 0.01);
    }
}

TEST(DiffractionSpread, ThePictureHoldsTheEnclosedLight) {
    const Eye eye = startEye();
    for (double pupil : {1.0, 3.0, 6.0}) {
        for (double V : {0.5, -2.0}) {
            const RadialSpread s = monochromaticSpread(eye, {}, ObjectPoint::onAxisAtVergence(V), pupil, 555);
            const PointSpread psf = spreadPicture(s, 3.0, 241);
            double sum = 0;
            for (double l : psf.light) sum += l;
            EXPECT_NEAR(sum + psf.cutShare, 1.0, 1e-12);
            EXPECT_GT(psf.cutShare, 0.0);
            EXPECT_LT(psf.cutShare, 0.02) << pupil << " mm at " << V << " D";
            // The light within a circle of the picture is the spread's enclosed light there.
            const int c = psf.centre();
            const double r = std::min(c - 1.0, 0.5 * encircledDiameter(s) * 3.0);
            double inside = 0;
            for (int row = 0; row < psf.size; ++row)
                for (int col = 0; col < psf.size; ++col)
                    if (std::hypot(col - c, row - c) <= r) inside += psf.at(col, row);
            const double step = s.radius[1];
            const double enclosed = s.enclosed[std::size_t(std::lround(r / 3.0 / step))];
            EXPECT_NEAR(inside, enclosed, 0.03) << pupil << " mm at " << V << " D";
            EXPECT_EQ(psf.at(c + 3, c + 1), psf.at(c - 1, c - 3));
            EXPECT_GE(psf.at(c, c), psf.at(c + 1, c));
        }
    }
    // No light, no picture.
    const PointSpread none = spreadPicture(RadialSpread{}, 3.0, 241);
    EXPECT_EQ(none.size, 1);
    EXPECT_EQ(none.light, std::vector<double>{0.0});
}

TEST(DiffractionSpread, OneMillimetrePupilAtBestFocusIsDiffractionLimited) {
    // 80 % of an Airy pattern lies within 1.79 λ / D of visual angle, D the entrance pupil.
    const WaveFocus focus = waveFocus(startEye(), {}, 1.0, monochromatic(555));
    EXPECT_NEAR(focus.diameter, 1.79 * 555e-6 / 1.0 * 10800 / kPi, 0.05 * 3.415);
    EXPECT_GT(focus.strehl, 0.99);
}

TEST(DiffractionSpread, AWidePupilFarFromFocusGivesTheGeometricSpread) {
    const Eye eye = eyeAtWavelength(startEye(), 555);
    const SpreadFocus focus = spreadFocus(eye, {}, 6.0);
    for (double defocus : {-3.0, -2.0, 1.5, 2.5, 4.0}) {
        const double V = focus.vergence + defocus;
        const double geometric = spreadDiameterAt(eye, {}, V, 6.0);
        const double wave = encircledDiameter(diffractionSpread(tracedWavefront(eye, {}, ObjectPoint::onAxisAtVergence(V), 6.0)));
        EXPECT_NEAR(wave, geometric, 0.1 * geometric) << defocus << " D";
    }
}

TEST(DiffractionSpread, ASmallPupilIsBlurredMoreByDiffractionThanByItsRays) {
    const Eye eye = eyeAtWavelength(startEye(), 555);
    for (double pupil : {2.0, 3.0}) {
        const SpreadFocus geometric = spreadFocus(eye, {}, pupil);
        const WaveFocus wave = waveFocus(eye, {}, pupil, monochromatic(589.3));
        EXPECT_GT(wave.diameter, 1.3 * geometric.diameter) << pupil;
    }
    // And a pinhole is blurred more than a 2 mm pupil, the opposite of the rays' verdict.
    const WaveFocus pinhole = waveFocus(eye, {}, 1.0, monochromatic(589.3));
    const WaveFocus two = waveFocus(eye, {}, 2.0, monochromatic(589.3));
    EXPECT_GT(pinhole.diameter, 1.5 * two.diameter);
    EXPECT_LT(spreadFocus(eye, {}, 1.0).diameter, spreadFocus(eye, {}, 2.0).diameter);
}

TEST(DiffractionSpread, StilesCrawfordSharpensTheWidePupilOnly) {
    // The dimmed edge of the pupil carries the worst of the spherical aberration.
    const Eye eye = startEye();
    const ObjectPoint object = ObjectPoint::onAxisAtVergence(0.2);
    const RadialSpread wide = monochromaticSpread(eye, {}, object, 6.0, 555);
    const RadialSpread dimmed = monochromaticSpread(eye, {}, object, 6.0, 555, {kCrownAbbeNumber, true});
    EXPECT_GT(dimmed.strehl, 1.2 * wide.strehl);
    EXPECT_LT(encircledDiameter(dimmed), encircledDiameter(wide));
    const RadialSpread small = monochromaticSpread(eye, {}, object, 2.0, 555);
    const RadialSpread smallDimmed = monochromaticSpread(eye, {}, object, 2.0, 555, {kCrownAbbeNumber, true});
    EXPECT_NEAR(smallDimmed.strehl, small.strehl, 0.02 * small.strehl);
}

TEST(DiffractionSpread, MixturesAddOnOneGrid) {
    const Eye eye = startEye();
    const ObjectPoint object = ObjectPoint::onAxisAtVergence(-1.0);
    const RadialSpread a = monochromaticSpread(eye, {}, object, 3.0, 555);
    const RadialSpread b = monochromaticSpread(eye, {}, object, 4.0, 555);
    const RadialSpread same[] = {a, a};
    const RadialSpread halves = mixedSpread(same, std::vector<double>{0.5, 0.5});
    EXPECT_EQ(halves.radius, a.radius);
    for (std::size_t m = 0; m < a.radius.size(); ++m) EXPECT_NEAR(halves.intensity[m], a.intensity[m], 1e-12 * a.peak);
    EXPECT_NEAR(halves.strehl, a.strehl, 1e-12);
    const RadialSpread different[] = {a, b};
    EXPECT_TRUE(mixedSpread(different, std::vector<double>{0.5, 0.5}).empty());
    // One wavelength as a spectrum is that wavelength's spread.
    const RadialSpread one = spectralSpread(eye, {}, object, 3.0, monochromatic(555));
    EXPECT_EQ(one.intensity, a.intensity);
}

}  // namespace
}  // namespace ocul
