// The defocus curves: their minima at the refraction figures, the figure's blur on the curve,
// the split over threads, what the cache traces again, and the CSV text in any locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "model/defocus_curve.h"
#include "model/eye_model.h"
#include "model/eye_presets.h"
#include "model/geometry.h"
#include "model/point_spread.h"
#include "model/pupil_refraction.h"
#include "model/refraction.h"
#include "model/state_values.h"
#include "model/text.h"
#include "model_fixture.h"

namespace ocul::testing {
namespace {

/// The vergence of a curve's smallest sample.
double curveMinimum(const DefocusCurve& curve) {
    int best = 0;
    for (int k = 1; k < kCurveSamples; ++k)
        if (curve.blurArea[k] < curve.blurArea[best]) best = k;
    return curveVergence(best);
}

const DefocusCurve& find(const std::vector<DefocusCurve>& curves, LensState lens, bool throughGlasses) {
    for (const DefocusCurve& c : curves)
        if (c.lens == lens && c.throughGlasses == throughGlasses) return c;
    ADD_FAILURE() << "no " << lensStateName(lens) << (throughGlasses ? " through glasses" : "");
    return curves.front();
}

struct Scene {
    const char* name;
    EyePreset preset;
    double glassPower;
};
const Scene kScenes[] = {{"start", EyePreset::Start, 0.0},
                         {"short-sighted", EyePreset::ShortSighted, 0.0},
                         {"short-sighted, -3 D glasses", EyePreset::ShortSighted, -3.0},
                         {"far-sighted", EyePreset::FarSighted, 0.0},
                         {"far-sighted, +2.5 D glasses", EyePreset::FarSighted, 2.5},
                         {"presbyopic", EyePreset::Presbyopic, 0.0}};

Spectacles glassesOf(double power) { return power == 0 ? Spectacles{} : menuGlasses(Spectacles{}, power); }

TEST(DefocusCurve, SamplesRunInFifthsOfADioptreThroughInfinityAndTheStartFigure) {
    EXPECT_EQ(curveVergence(0), kCurveFarthest);
    EXPECT_EQ(curveVergence(kCurveSamples - 1), kCurveNearest);
    EXPECT_EQ(curveVergence(100), 0.0);
    EXPECT_EQ(curveVergence(225), 1000.0 / -40.0);  // the start figure's vergence, exactly
    for (int k = 1; k < kCurveSamples; ++k)
        EXPECT_NEAR(curveVergence(k - 1) - curveVergence(k), kCurveStep, 1e-12) << k;
}

TEST(DefocusCurve, MinimaLieAtTheRefractionFiguresWithinOneStep) {
    for (bool realistic : {false, true})
    for (const Scene& scene : kScenes) {
        SCOPED_TRACE(std::string(scene.name) + (realistic ? ", realistic eye" : ""));
        const EyeModel eye = realistic ? EyeModel(realisticPresetEye(scene.preset)) : EyeModel(*presetEye(scene.preset));
        const Spectacles glasses = glassesOf(scene.glassPower);
        const std::vector<DefocusCurve> curves = defocusCurves(eye, glasses);
        ASSERT_EQ(curves.size(), glasses.worn() ? 6u : 3u);
        const RefractionFigures r = refractionFigures(eye, glasses);
        EXPECT_NEAR(curveMinimum(find(curves, LensState::Relaxed, glasses.worn())), r.farVergence, kCurveStep);
        EXPECT_NEAR(curveMinimum(find(curves, LensState::Roundest, glasses.worn())), r.nearVergence, kCurveStep);
        EXPECT_NEAR(curveMinimum(find(curves, LensState::Current, glasses.worn())), r.currentFocus, kCurveStep);
        if (glasses.worn()) {
            // Without the glasses the relaxed curve is sharpest at the eye's own far point.
            EXPECT_NEAR(curveMinimum(find(curves, LensState::Relaxed, false)), r.nakedFarPoint.vergence,
                        kCurveStep);
        }
    }
}

TEST(DefocusCurve, CurvesAreTheAxialBlurAreaOfTheirLensAndGlasses) {
    const Eye eye = *presetEye(EyePreset::ShortSighted);
    const Spectacles glasses = glassesOf(-3.0);
    const std::vector<DefocusCurve> curves = defocusCurves(eye, glasses);
    ASSERT_EQ(curves.size(), 6u);
    for (const DefocusCurve& c : curves) {
        SCOPED_TRACE(std::string(lensStateName(c.lens)) + (c.throughGlasses ? " through glasses" : ""));
        const Eye lensEye = withLens(eye, c.lens);
        const Spectacles through = c.throughGlasses ? glasses : Spectacles{};
        ASSERT_EQ(c.blurArea.size(), std::size_t(kCurveSamples));
        for (int k : {0, 57, 100, 225, kCurveSamples - 1})
            EXPECT_EQ(c.blurArea[k], axialBlurArea(lensEye, through, curveVergence(k))) << k;
    }
    // Through the glasses first, in the order of the lens states.
    EXPECT_TRUE(curves[0].throughGlasses && curves[0].lens == LensState::Current);
    EXPECT_TRUE(!curves[5].throughGlasses && curves[5].lens == LensState::Roundest);
}

TEST_F(ModelTest, AnAxialFiguresBlurOnTheCurrentCurveIsTheAreaBox) {
    // The start figure stands on the axis at -25 D, a sample of the curves; elsewhere the
    // curve traced at the figure's exact vergence is f() all the same.
    for (double power : {0.0, -2.0}) {
        for (double x0 : {-40.0, -123.4, -1000.0}) {
            startModel();
            chooseGlass(power);
            placeObject(x0, 0.0);
            const std::vector<DefocusCurve> curves = defocusCurves(currentEye(), currentSpectacles());
            const double V = 1000.0 / x0;
            EXPECT_EQ(axialBlurArea(currentEye(), currentSpectacles(), V), f()) << power << " " << x0;
            if (x0 == -40.0) {
                EXPECT_EQ(curves[0].blurArea[225], f()) << power;
            }
        }
    }
}

TEST(DefocusCurve, ThreadsChangeNoBit) {
    const Eye eye = *presetEye(EyePreset::FarSighted);
    const Spectacles glasses = glassesOf(2.0);
    const std::vector<DefocusCurve> one = defocusCurves(eye, glasses, 1);
    for (unsigned threads : {2u, 7u, 32u}) {
        const std::vector<DefocusCurve> many = defocusCurves(eye, glasses, threads);
        ASSERT_EQ(many.size(), one.size());
        for (std::size_t c = 0; c < one.size(); ++c) {
            EXPECT_EQ(many[c].blurArea, one[c].blurArea) << threads;
            EXPECT_EQ(many[c].blurSpread, one[c].blurSpread) << threads;
        }
    }
}

TEST(DefocusCurve, BlurDiameterIsTheSpotsWidth) {
    // Two retina points 0.05 mm apart: the area's diameter is their distance.
    const Point spot[2] = {{24.0, 0.03}, {24.0 + 0.03, 0.03 - 0.04}};
    EXPECT_NEAR(blurDiameter(blurArea(spot)), 0.05, 1e-15);
    EXPECT_EQ(blurDiameter(0.0), 0.0);
}

TEST(DefocusCurve, TheSpotsDiameterIsTheFiveRaysFullSpread) {
    // The short-sighted eye with a point at 1 m: the rays land on both sides of the axis, and
    // the spot they cover is twice as wide as the area's circle, which joins the axial ray's
    // landing and an outer one.
    const Eye eye = *presetEye(EyePreset::ShortSighted);
    for (const Spectacles& glasses : {Spectacles{}, menuGlasses(Spectacles{}, -1.5)}) {
        const std::vector<DefocusCurve> curves = defocusCurves(eye, glasses, 2);
        for (int k : {0, 95, 100, 105, 150, 300}) {
            const double V = curveVergence(k);
            SCOPED_TRACE(::testing::Message() << "V " << V << " glasses " << glasses.power);
            // Every pair of the five traced rays' landings, the widest.
            const FiveRayTrace five = traceFiveRays(eye, glasses, ObjectPoint::onAxisAtVergence(V));
            double widest = 0;
            for (const RayPath& p : five.rays)
                for (const RayPath& q : five.rays)
                    widest = std::max(widest, std::hypot(p.point[4].x - q.point[4].x, p.point[4].y - q.point[4].y));
            const double spread = axialBlurSpread(eye, glasses, V);
            EXPECT_NEAR(spread, widest, 1e-12);
            const DefocusCurve& curve = find(curves, LensState::Current, glasses.worn());
            EXPECT_EQ(curve.blurSpread[std::size_t(k)], spread);
            EXPECT_EQ(curve.blurArea[std::size_t(k)], axialBlurArea(eye, glasses, V)) << "the area axis unchanged";
        }
    }
    const double atOneMetre = axialBlurSpread(eye, Spectacles{}, -1.0);
    EXPECT_NEAR(atOneMetre, 2 * blurDiameter(axialBlurArea(eye, Spectacles{}, -1.0)), 0.02 * atOneMetre);
    EXPECT_NEAR(atOneMetre, 0.31, 0.02) << "mm";
    // Landings nowhere spread nowhere.
    const Point lost[3] = {{24.0, 0.0}, {NAN, 0.1}, {24.0, -0.1}};
    EXPECT_TRUE(std::isnan(blurSpread(lost)));
}

TEST(DefocusCurve, ThePupilsBlurIsSmallestAtItsSharpestFocus) {
    // The geometric 80 % diameter along the curve's vergences has its smallest sample within
    // one step of the pupil's geometric sharpest focus, for the relaxed and the roundest lens;
    // the far and near point of the pupil's figures, in white light with diffraction, lie
    // within 0.3 D of it (the 589.3 nm focus against the white light's, weighted at 555 nm).
    const Eye eye = *presetEye(EyePreset::ShortSighted);
    for (double pupil : {3.0, 6.0}) {
        const PupilRefractionFigures figures = pupilRefractionFigures(eye, Spectacles{}, pupil);
        const struct {
            Eye lens;
            double focus;
        } rows[] = {{relaxedLens(eye), figures.farVergence}, {roundestLens(eye), figures.nearVergence}};
        for (const auto& row : rows) {
            const double geometric = spreadFocus(row.lens, Spectacles{}, pupil).vergence;
            EXPECT_NEAR(row.focus, geometric, 0.3) << pupil;
        }
        for (const auto& row : rows) {
            const std::vector<double> blur = pupilBlurCurve(row.lens, Spectacles{}, pupil, 3);
            ASSERT_EQ(blur.size(), std::size_t(kCurveSamples));
            int best = 0;
            for (int k = 1; k < kCurveSamples; ++k)
                if (blur[std::size_t(k)] < blur[std::size_t(best)]) best = k;
            EXPECT_NEAR(curveVergence(best), spreadFocus(row.lens, Spectacles{}, pupil).vergence, kCurveStep) << pupil;
            EXPECT_EQ(blur[100], spreadDiameterAt(row.lens, Spectacles{}, 0.0, pupil)) << "sample 100 is infinity";
            EXPECT_EQ(blur, pupilBlurCurve(row.lens, Spectacles{}, pupil, 1)) << "threads change no bit";
        }
    }
}

NavarroEye realisticAt(double accommodation, double axialLength) {
    NavarroEye eye;
    eye.accommodation = accommodation;
    eye.axialLength = axialLength;
    return eye;
}

TEST(DefocusCurveCache, TracesAgainOnlyTheCurvesThatChanged) {
    DefocusCurveCache cache(2);
    Eye eye = startEye();
    const Spectacles none{};
    struct Step {
        const char* what;
        EyeModel eye;
        Spectacles glasses;
        int traced;  // curves traced by this step
    };
    const Eye accommodatedEye = *accommodatedTo(eye, eye.lensEdgeHeight - 0.2);
    const Eye longerEye = *stretchedTo(eye, eye.axialLength + 0.5);
    const Spectacles minus2 = glassesOf(-2.0);
    const Step steps[] = {
        {"first look", eye, none, 3},
        {"the figure moves", eye, none, 0},
        {"a lens step", accommodatedEye, none, 1},
        {"glasses put on", accommodatedEye, minus2, 3},
        {"back to the relaxed lens", eye, minus2, 1},  // its relaxed and roundest lens are kept
        {"another lens step", *accommodatedTo(eye, eye.lensEdgeHeight - 0.35), minus2, 2},
        {"a longer eye", longerEye, minus2, 6},
        {"glasses taken off", longerEye, none, 0},
        {"the realistic eye", NavarroEye{}, none, 2},  // relaxed: its current lens is its relaxed one
        {"its lens step", realisticAt(2.0, 24.0), none, 1},
        {"its longer eye", realisticAt(2.0, 25.0), none, 3},
    };
    for (const Step& step : steps) {
        const int before = cache.curvesTraced();
        const std::vector<DefocusCurve> got = cache.curves(step.eye, step.glasses);
        EXPECT_EQ(cache.curvesTraced() - before, step.traced) << step.what;
        const std::vector<DefocusCurve> want = defocusCurves(step.eye, step.glasses, 1);
        ASSERT_EQ(got.size(), want.size()) << step.what;
        for (std::size_t c = 0; c < want.size(); ++c) {
            EXPECT_EQ(got[c].lens, want[c].lens) << step.what;
            EXPECT_EQ(got[c].throughGlasses, want[c].throughGlasses) << step.what;
            EXPECT_EQ(got[c].blurArea, want[c].blurArea) << step.what << " curve " << c;
            EXPECT_EQ(got[c].blurSpread, want[c].blurSpread) << step.what << " curve " << c;
        }
    }
}

TEST(DefocusCurveCache, AnEyeOfNonFiniteValuesIsTracedEveryTime) {
    DefocusCurveCache cache(1);
    Eye eye = startEye();
    eye.index[2] = NAN;
    // Such an eye never equals itself, so no kept curve can stand for it.
    const std::vector<DefocusCurve> first = cache.curves(eye, Spectacles{});
    const std::vector<DefocusCurve> second = cache.curves(eye, Spectacles{});
    EXPECT_EQ(cache.curvesTraced(), 6);
    ASSERT_EQ(second.size(), 3u);
    const std::vector<DefocusCurve> want = defocusCurves(eye, Spectacles{}, 1);
    for (std::size_t c = 0; c < want.size(); ++c) {
        ASSERT_EQ(second[c].blurArea.size(), std::size_t(kCurveSamples));
        for (int k = 0; k < kCurveSamples; ++k) {
            const double got = second[c].blurArea[k], wanted = want[c].blurArea[k];
            EXPECT_TRUE(got == wanted || (std::isnan(got) && std::isnan(wanted))) << c << " " << k;
        }
    }
}

/// Splits one CSV line at its commas.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out(1);
    for (char ch : line) {
        if (ch == ',')
            out.emplace_back();
        else
            out.back() += ch;
    }
    return out;
}

TEST(DefocusCurve, CsvReadsBackToTheCurvesInAnyLocale) {
    const std::vector<DefocusCurve> curves = defocusCurves(*presetEye(EyePreset::ShortSighted), glassesOf(-3.0));
    const std::string csv = defocusCurvesCsv(curves);

    std::istringstream in(csv);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line,
              "vergence_D,distance_mm,current_lens_with_glasses_blur_mm2,relaxed_lens_with_glasses_blur_mm2,"
              "roundest_lens_with_glasses_blur_mm2,current_lens_blur_mm2,relaxed_lens_blur_mm2,"
              "roundest_lens_blur_mm2");
    int rows = 0;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = fields(line);
        ASSERT_EQ(f.size(), 8u) << line;
        const double V = curveVergence(rows);
        EXPECT_EQ(readDouble(f[0]), V) << line;
        if (V == 0)
            EXPECT_EQ(f[1], "inf");
        else
            EXPECT_EQ(readDouble(f[1]), -1000.0 / V) << line;
        for (std::size_t c = 0; c < curves.size(); ++c) EXPECT_EQ(readDouble(f[2 + c]), curves[c].blurArea[rows]) << line;
        ++rows;
    }
    EXPECT_EQ(rows, kCurveSamples);

    // A decimal comma in the process locale changes nothing in the text.
    const std::string old = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "locales-all provides de_DE";
    const std::locale oldGlobal = std::locale::global(std::locale("de_DE.UTF-8"));
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    const std::string german = defocusCurvesCsv(curves);
    std::locale::global(oldGlobal);
    std::setlocale(LC_ALL, old.c_str());
    EXPECT_STREQ(probe, "0,5") << "the locale writes a decimal comma";
    EXPECT_EQ(german, csv);
}

TEST(DefocusCurve, CsvOfNonFiniteBlurReadsAsNotANumber) {
    DefocusCurve curve;
    curve.blurArea.assign(kCurveSamples, NAN);
    curve.blurArea[3] = 1e-300;
    const std::string csv = defocusCurvesCsv(std::span<const DefocusCurve>(&curve, 1));
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "vergence_D,distance_mm,current_lens_blur_mm2");
    for (int k = 0; k <= 3; ++k) std::getline(in, line);
    EXPECT_EQ(line, "19.4,-51.54639175257732,1e-300");
    std::getline(in, line);
    EXPECT_EQ(fields(line)[2], "nan");
}

}  // namespace
}  // namespace ocul::testing
