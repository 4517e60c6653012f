// Refraction figures against a brute-force scan of the five-ray blur area, the prescription,
// the best menu glasses, the presets and what the figures cache reruns.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <random>
#include <vector>

#include "model/eye_model.h"
#include "model/eye_presets.h"
#include "model/navarro_outline.h"
#include "model/paraxial.h"
#include "model/ray_trace.h"
#include "model/refraction.h"
#include "model/state_values.h"
#include "model_fixture.h"
#include "random_session.h"

namespace ocul::testing {
namespace {

/// The vergence of the smallest five-ray blur area on a dense grid over the search range,
/// without any refinement: what a student with endless patience would find with the figure.
double bruteForceFocus(const Eye& eye, const Spectacles& glasses) {
    constexpr int kSteps = 30000;  // 0.002 D
    double bestV = kNearestVergence, bestArea = INFINITY;
    for (int k = 0; k <= kSteps; ++k) {
        const double V = kNearestVergence + (kFarthestVergence - kNearestVergence) * k / kSteps;
        const double area = traceFiveRays(eye, glasses, ObjectPoint::onAxisAtVergence(V)).blurArea;
        if (area < bestArea) {
            bestArea = area;
            bestV = V;
        }
    }
    return bestV;
}

constexpr double kScanTolerance = 0.02;  // D

TEST(Refraction, AxialBlurAreaIsTheAreaBoxOfTheProgram) {
    // Mirroring the rays above the axis gives f() of the five traced rays bit for bit, for
    // either eye (the realistic one's stretch is its axial length, its rays aimed through the pupil).
    for (bool realistic : {false, true})
    for (double power : {0.0, 3.0, -4.5}) {
        for (double t : {1.0, 0.85, 1.2}) {
            for (double V : {-40.0, -25.0, -3.3, -0.5, 0.0, 0.7, 12.0}) {
                startModel();
                realisticEye = realistic;
                axialLength = 24 * t;
                tFactor = t;
                dpt = power;
                glassesShape();
                eyeCalculation();
                a0 = V == 0 ? -1e9 : 1000.0 / V;  // the program has no point at infinity
                b0 = 0.0;
                rayCalculation();
                if (V == 0) continue;
                EXPECT_EQ(axialBlurArea(currentEyeModel(), currentSpectacles(), V), f())
                    << "realistic " << realistic << " power " << power << " t " << t << " V " << V;
            }
        }
    }
}

TEST(Refraction, TheAxialRayTracedOnceGivesTheSameBits) {
    // The searches trace the axial ray once per eye and glasses: for every eye of a random
    // session (odd indices, glasses, stretches, lens states) and vergences across the range,
    // infinity and both sides of it, the area is axialBlurArea's to the bit (or both not a number).
    startModel();
    RandomSession session(0xA11Au);
    int compared = 0;
    for (int step = 0; step < 1500; ++step) {
        session.step();
        const Eye eye = currentEye();
        const Spectacles glasses = currentSpectacles();
        const AxialBlur area(eye, glasses);
        for (double V : {-40.0, -25.0, -3.3, -0.001, 0.0, 0.001, 2.0, 19.99}) {
            const double fast = area(V), plain = axialBlurArea(eye, glasses, V);
            if (std::isnan(fast) && std::isnan(plain)) continue;
            ASSERT_EQ(std::memcmp(&fast, &plain, sizeof fast), 0) << "step " << step << " V " << V;
            ++compared;
        }
    }
    EXPECT_GT(compared, 10000);
}

TEST(Refraction, FiguresAgreeWithABruteForceScanAndFallWithTheEyeLength) {
    const Eye start = startEye();
    const Spectacles none;
    const Spectacles minusThree = menuGlasses(none, -3.0);
    for (const Spectacles& glasses : {none, minusThree}) {
        double previousFar = INFINITY, previousNear = INFINITY;
        for (double t : {0.79, 0.86, 0.93, 1.0, 1.07, 1.15, 1.22, 1.29}) {
            Eye eye = start;
            eye.retinaStretch = t;
            SCOPED_TRACE(::testing::Message() << "t " << t << " glasses " << glasses.power);
            const RefractionFigures r = refractionFigures(eye, glasses);
            EXPECT_NEAR(r.farVergence, bruteForceFocus(relaxedLens(eye), glasses), kScanTolerance);
            EXPECT_NEAR(r.nearVergence, bruteForceFocus(roundestLens(eye), glasses), kScanTolerance);
            EXPECT_NEAR(r.currentFocus, bruteForceFocus(eye, glasses), kScanTolerance);
            EXPECT_EQ(r.amplitude, r.farVergence - r.nearVergence);
            EXPECT_GT(r.amplitude, 0.0);
            // A longer eye is more short-sighted: both points come nearer.
            EXPECT_LT(r.farVergence, previousFar);
            EXPECT_LT(r.nearVergence, previousNear);
            previousFar = r.farVergence;
            previousNear = r.nearVergence;
        }
    }
}

TEST(Refraction, StartEye) {
    // The ±3 mm fan's spherical aberration makes the start eye slightly short-sighted, although
    // paraxially it is far-sighted.
    const RefractionFigures r = refractionFigures(startEye(), Spectacles{});
    EXPECT_NEAR(r.farVergence, -0.49, 0.01);
    EXPECT_EQ(r.farPoint.beyondRange, 0);
    EXPECT_LT(r.nearVergence, -9.0);
    EXPECT_LT(r.currentFocus, r.farVergence);
    EXPECT_GT(r.currentFocus, r.nearVergence);
    EXPECT_EQ(r.bestMenuPower, -0.5);
}

TEST(Refraction, PrescriptionAtTheGlassesDistance) {
    struct Row {
        double far, distance, prescription;
    };
    const Row rows[] = {{-5.03, 7.5, -5.2272}, {0.0, 7.5, 0.0}, {2.0, 7.5, 1.9704}, {-3.0, 12.0, -3.1120},
                        {-3.0, 0.0, -3.0}};
    for (const auto& row : rows)
        EXPECT_NEAR(spectaclePrescription(row.far, row.distance), row.prescription, 5e-5) << row.far;
}

TEST(Refraction, BestMenuGlassesAreTracedNotRounded) {
    // The glass is a thick lens of two spherical surfaces: for an eye of -5.03 D the nearest
    // power to P = -5.23 leaves half a dioptre, the next one nearly none.
    const auto eye = eyeWithFarPoint(startEye(), -5.03);
    ASSERT_TRUE(eye.has_value());
    const RefractionFigures r = refractionFigures(*eye, Spectacles{});
    EXPECT_NEAR(r.prescription, -5.23, 0.01);
    EXPECT_EQ(r.bestMenuPower, -5.5);
    const double withFive = bestFocus(relaxedLens(*eye), menuGlasses(Spectacles{}, -5.0)).vergence;
    EXPECT_LT(withFive, -0.4);
    EXPECT_LT(std::fabs(r.farPointWithBestGlasses.vergence), 0.1);
    // The normal-sighted eye needs none.
    const RefractionFigures normal = refractionFigures(*presetEye(EyePreset::NormalSighted), Spectacles{});
    EXPECT_EQ(normal.bestMenuPower, 0.0);
}

TEST(Refraction, PresetsHaveTheirFarPoints) {
    struct Row {
        EyePreset preset;
        double far, tolerance;
    };
    const Row rows[] = {{EyePreset::NormalSighted, 0.0, 0.01},
                        {EyePreset::ShortSighted, -3.0, 0.01},
                        {EyePreset::FarSighted, 2.0, 0.01},
                        {EyePreset::Presbyopic, 0.0, 0.01}};
    for (const auto& row : rows) {
        const auto eye = presetEye(row.preset);
        ASSERT_TRUE(eye.has_value()) << int(row.preset);
        const RefractionFigures r = refractionFigures(*eye, Spectacles{});
        EXPECT_NEAR(r.farVergence, row.far, row.tolerance) << int(row.preset);
        EXPECT_TRUE(eyeLengthAccepts(startEye(), stretchedRearVertex(*eye))) << "within the retina drag";
        EXPECT_EQ(eye->lensEdgeHeight, relaxedLens(*eye).lensEdgeHeight) << "lens relaxed";
        if (row.preset == EyePreset::Presbyopic) {
            EXPECT_NEAR(r.amplitude, 1.0, 0.01);
            // The lens drag stops at the limit: asking for the roundest lens gives the limit.
            EXPECT_EQ(*accommodationHeight(*eye, roundestLensHeight(startEye())), eye->presbyopicLimit);
        } else {
            EXPECT_EQ(eye->presbyopicLimit, 0.0);
            EXPECT_GT(r.amplitude, 8.0);
        }
    }
    EXPECT_TRUE(*presetEye(EyePreset::Start) == startEye());
    EXPECT_FALSE(eyeWithFarPoint(startEye(), -30.0).has_value()) << "beyond the stretch range";
}

TEST(Refraction, RealisticPresetsHaveTheirAxialFarPoints) {
    // The realistic eye's presets differ in axial length only; their five rays' far point lies
    // on the myopic side of the paraxial far point by the eye's spherical aberration, a little
    // for a 2 mm pupil, more for a 6 mm one.
    struct Row {
        EyePreset preset;
        double far;
    };
    const Row rows[] = {{EyePreset::NormalSighted, 0.0}, {EyePreset::ShortSighted, -3.0},
                        {EyePreset::FarSighted, 2.0}, {EyePreset::Presbyopic, 0.0}};
    for (const Row& row : rows) {
        NavarroEye eye = realisticPresetEye(row.preset);
        EXPECT_TRUE(axialLengthAccepts(eye.axialLength)) << int(row.preset);
        EXPECT_NEAR(paraxialObjectVergence(modelParaxial(eye, {}), eye.axialLength), row.far, 1e-6);
        eye.pupilDiameter = 2.0;
        const RefractionFigures narrow = refractionFigures(eye, Spectacles{});
        eye.pupilDiameter = 6.0;
        const RefractionFigures wide = refractionFigures(eye, Spectacles{});
        EXPECT_LT(narrow.farVergence, row.far + 0.01) << int(row.preset);
        EXPECT_GT(narrow.farVergence, row.far - 0.2) << int(row.preset);
        EXPECT_LT(wide.farVergence, narrow.farVergence - 0.3) << int(row.preset);
        // The amplitude is the paraxial one of the lens at 0 and at its amplitude (Navarro et al.
        // 1985: A = 10 D gives 9.5 D at the cornea), the presbyopic eye's about a tenth of it;
        // the rounder lens's own spherical aberration brings the near point of 2 mm rays up to
        // 0.3 D nearer than the paraxial one.
        const auto paraxialFar = [&](const EyeModel& model) {
            return paraxialObjectVergence(modelParaxial(model, {}), eye.axialLength);
        };
        const double paraxialAmplitude = paraxialFar(relaxedModel(eye)) - paraxialFar(roundestModel(eye));
        EXPECT_LT(narrow.amplitude, paraxialAmplitude + 0.01) << int(row.preset);
        EXPECT_GT(narrow.amplitude, paraxialAmplitude - (row.preset == EyePreset::Presbyopic ? 0.1 : 0.35));
        EXPECT_GT(paraxialAmplitude, row.preset == EyePreset::Presbyopic ? 1.0 : 9.0);
        EXPECT_LT(paraxialAmplitude, row.preset == EyePreset::Presbyopic ? 1.5 : 10.0);
    }
    // Axial myopia: about a third of a millimetre of length per dioptre.
    const double perDioptre = (realisticPresetEye(EyePreset::ShortSighted).axialLength -
                               realisticPresetEye(EyePreset::NormalSighted).axialLength) / 3;
    EXPECT_GT(perDioptre, 0.3);
    EXPECT_LT(perDioptre, 0.4);
    EXPECT_EQ(realisticPresetEye(EyePreset::Start), NavarroEye{});
}

TEST(Refraction, BestGlassesCorrectTheShortAndFarSightedEyes) {
    for (EyePreset preset : {EyePreset::ShortSighted, EyePreset::FarSighted}) {
        const Eye eye = *presetEye(preset);
        const RefractionFigures r = refractionFigures(eye, Spectacles{});
        ASSERT_NE(r.bestMenuPower, 0.0);
        EXPECT_LT(std::fabs(r.farPointWithBestGlasses.vergence), 0.3) << int(preset);
        // With those glasses on, the figures are those of the corrected eye.
        const RefractionFigures worn = refractionFigures(eye, menuGlasses(Spectacles{}, r.bestMenuPower));
        EXPECT_EQ(worn.farVergence, r.farPointWithBestGlasses.vergence);
        EXPECT_EQ(worn.prescription, r.prescription) << "the prescription is the eye's own";
    }
}

TEST(Refraction, ShortSightedEyeFocusesItsFarPointSharperThanItsNeighbours) {
    // The "area" box's three decimals cannot show it; f() can.
    const Eye eye = *presetEye(EyePreset::ShortSighted);
    const double far = refractionFigures(eye, Spectacles{}).farVergence;
    const auto areaAt = [&](double V) {
        startModel();
        storeEye(eye);
        a0 = 1000.0 / V;
        b0 = 0.0;
        rayCalculation();
        return f();
    };
    const double atFar = areaAt(far);
    EXPECT_LT(atFar, areaAt(far - 0.1));
    EXPECT_LT(atFar, areaAt(far + 0.1));
}

TEST(Refraction, TheCacheRerunsOnlyWhatChanged) {
    RefractionCache cache;
    Eye eye = startEye();
    const Spectacles none;
    cache.figures(eye, none);
    const int first = cache.searchesRun();
    EXPECT_GE(first, 5) << "far, near, current and at least two glasses";
    cache.figures(eye, none);
    EXPECT_EQ(cache.searchesRun(), first) << "nothing changed (an object move)";
    eye = *accommodatedTo(eye, 4.3);
    cache.figures(eye, none);
    EXPECT_EQ(cache.searchesRun(), first + 1) << "a lens step: the current focus alone";
    const RefractionFigures withGlass = cache.figures(eye, menuGlasses(none, 2.0));
    EXPECT_EQ(cache.searchesRun(), first + 1 + 3)
        << "glasses: far, near and current through them; the eye's own far point and its glasses are kept";
    EXPECT_EQ(withGlass.prescription, cache.figures(eye, none).prescription);
}

/// Every figure of two answers, bit for bit (a figure that is not a number equals one).
::testing::AssertionResult sameFigures(const RefractionFigures& p, const RefractionFigures& q) {
    const auto focus = [](const BestFocus& f) { return std::array<double, 3>{f.vergence, f.blurArea, double(f.beyondRange)}; };
    const auto all = [&](const RefractionFigures& r) {
        std::vector<double> v = {r.farVergence, r.nearVergence, r.amplitude, r.currentFocus, r.prescription,
                                 r.bestMenuPower};
        for (const BestFocus* f : {&r.farPoint, &r.nearPoint, &r.current, &r.nakedFarPoint, &r.farPointWithBestGlasses})
            for (double x : focus(*f)) v.push_back(x);
        return v;
    };
    const std::vector<double> a = all(p), b = all(q);
    for (std::size_t k = 0; k < a.size(); ++k)
        if (std::memcmp(&a[k], &b[k], sizeof a[k]) != 0 && !(std::isnan(a[k]) && std::isnan(b[k])))
            return ::testing::AssertionFailure() << "figure " << k << ": " << a[k] << " instead of " << b[k];
    return ::testing::AssertionSuccess();
}

TEST(Refraction, TheCacheGivesTheFreshAnswerWhenItsRingWrapsAround) {
    // Lens steps without glasses: each reruns the current focus alone, so the 32-slot ring wraps
    // after some twenty-five steps and overwrites the far point's slot in the very call that
    // reads it. Every answer must still be the one a fresh search gives.
    RefractionCache cache;
    const Eye start = startEye();
    const double lo = roundestLensHeight(start), hi = relaxedLensHeight(start);
    for (int step = 0; step <= 60; ++step) {
        const Eye eye = accommodated(start, hi + (lo - hi) * step / 60);
        EXPECT_TRUE(sameFigures(cache.figures(eye, Spectacles{}), refractionFigures(eye, Spectacles{})))
            << "lens step " << step;
    }
    EXPECT_GT(cache.searchesRun(), 40) << "the ring wrapped around";
}

TEST(Refraction, TheCacheAnswersARandomSessionAsFreshSearchesDo) {
    // Mostly lens steps, which keep every search but one and so let the ring wrap over kept
    // answers, with now and then glasses of the menus, a retina step, or an index that is not
    // a number (which no kept search ever equals).
    RefractionCache cache;
    std::mt19937 gen(2027);
    Eye eye = startEye();
    Spectacles glasses;
    for (int step = 0; step < 400; ++step) {
        switch (gen() % 12) {
            case 0:
                glasses = menuGlasses(Spectacles{}, kMenuPowers[gen() % std::size(kMenuPowers)]);
                break;
            case 1: eye.retinaStretch = 0.85 + 0.3 * (gen() % 1000) / 1000.0; break;
            case 2: eye.index[2] = gen() % 4 == 0 ? NAN : 1.42; break;
            default: {
                const double lo = roundestLensHeight(eye), hi = relaxedLensHeight(eye);
                eye = accommodated(eye, lo + (hi - lo) * (gen() % 1000) / 1000.0);
            }
        }
        ASSERT_TRUE(sameFigures(cache.figures(eye, glasses), refractionFigures(eye, glasses))) << "step " << step;
    }
}

TEST(Refraction, TheCacheGivesWhatAFreshSearchGivesWhenANewSearchReplacesOneAskedForAgain) {
    // The cache keeps its searches in a ring of entries. The start eye's searches come first;
    // lens steps of a longer eye then fill the ring up to the entry of the relaxed start eye,
    // the oldest. A lens step of the start eye keeps its relaxed and roundest lens and asks
    // for one new search, which takes that very entry.
    RefractionCache cache;
    const Spectacles none;
    const Eye start = startEye();
    const RefractionFigures before = cache.figures(start, none);
    const Eye longer = *stretchedTo(start, stretchedRearVertex(start) + 0.5);
    for (int step = 0; cache.searchesRun() % 32 != 0; ++step) {
        cache.figures(*accommodatedTo(longer, 4.6 - 0.01 * step), none);
        ASSERT_LT(step, 64);
    }
    const Eye stepped = *accommodatedTo(start, 4.3);
    const RefractionFigures kept = cache.figures(stepped, none);
    const RefractionFigures fresh = RefractionCache().figures(stepped, none);
    EXPECT_EQ(kept.farVergence, before.farVergence) << "the relaxed lens did not change";
    EXPECT_EQ(kept.farVergence, fresh.farVergence);
    EXPECT_EQ(kept.nearVergence, fresh.nearVergence);
    EXPECT_EQ(kept.prescription, fresh.prescription);
    EXPECT_EQ(kept.currentFocus, fresh.currentFocus);
    EXPECT_EQ(kept.bestMenuPower, fresh.bestMenuPower);
}

/// The best menu glasses by the whole grid for every glass tried: what the figures would be
/// without the windows near the expected far points.
struct FullTrials {
    double power = 0;
    BestFocus through;
};
FullTrials bestGlassesByWholeSearches(const Eye& eye, const RefractionFigures& r, double distance) {
    Spectacles none;
    none.distance = distance;
    FullTrials best{0, r.nakedFarPoint};
    for (double power : menuPowersNear(r.prescription)) {
        const BestFocus f = bestFocus(relaxedLens(eye), menuGlasses(none, power));
        if (std::fabs(f.vergence) < std::fabs(best.through.vergence)) best = {power, f};
    }
    return best;
}

TEST(Refraction, GlassTrialsNearTheExpectedFarPointGiveTheWholeSearchesFigures) {
    // Eyes from very short- to very far-sighted, worn glasses of both signs and the glasses'
    // distance moved: the far point through the glasses worn and the trials, searched near the
    // far point each glass gives, must be those of searches over the whole range.
    std::vector<Eye> eyes;
    for (double far : {-14.0, -9.7, -6.3, -5.03, -3.0, -1.26, -0.4, 0.0, 0.35, 1.8, 3.3, 5.6, 8.0})
        if (const auto eye = eyeWithFarPoint(startEye(), far)) eyes.push_back(*eye);
    ASSERT_GE(eyes.size(), 10u);
    eyes.push_back(*accommodatedTo(startEye(), 4.3));
    for (EyePreset preset : {EyePreset::ShortSighted, EyePreset::FarSighted, EyePreset::Presbyopic})
        eyes.push_back(*presetEye(preset));
    int trials = 0;
    for (const Eye& eye : eyes)
        for (double worn : {0.0, -3.0, 2.5})
            for (double distance : {Spectacles{}.distance, 8.0, 20.0}) {
                Spectacles like;
                like.distance = distance;
                const Spectacles glasses = worn == 0 ? like : menuGlasses(like, worn);
                const RefractionFigures r = refractionFigures(eye, glasses);
                const FullTrials full = bestGlassesByWholeSearches(eye, r, distance);
                SCOPED_TRACE(::testing::Message() << "far point " << r.nakedFarPoint.vergence << " worn " << worn
                                                  << " distance " << distance);
                const BestFocus far = bestFocus(relaxedLens(eye), glasses);
                EXPECT_EQ(r.farPoint.vergence, far.vergence) << "the far point through the glasses worn";
                EXPECT_EQ(r.farPoint.blurArea, far.blurArea);
                EXPECT_EQ(r.farPoint.beyondRange, far.beyondRange);
                EXPECT_EQ(r.bestMenuPower, full.power);
                EXPECT_EQ(r.farPointWithBestGlasses.vergence, full.through.vergence);
                EXPECT_EQ(r.farPointWithBestGlasses.blurArea, full.through.blurArea);
                EXPECT_EQ(r.farPointWithBestGlasses.beyondRange, full.through.beyondRange);
                ++trials;
            }
    EXPECT_EQ(trials, int(eyes.size()) * 9);
}

TEST(Refraction, AWindowSearchEqualsTheWholeOneOrSearchesTheWholeGrid) {
    // Expected vergences right, off by a little, off by more than the window (its area then
    // falls towards an end and the whole grid is searched), at the range's ends, outside it
    // and not a number: every answer is the whole search's, bit for bit.
    const Eye relaxed = relaxedLens(*eyeWithFarPoint(startEye(), -4.2));
    std::vector<FocusSearch> searches;
    std::vector<double> expected;
    for (double power : {-4.5, -4.0, -2.0, 0.0, 1.5})
        for (double off : {0.0, 0.6, -1.7, 3.5, -9.0}) {
            searches.push_back({relaxed, menuGlasses(Spectacles{}, power)});
            expected.push_back(farPointThrough(-4.2 / (1 - 4.2 * Spectacles{}.distance / 1000), power,
                                               Spectacles{}.distance) + off);
        }
    for (double odd : {kNearestVergence, kFarthestVergence, -55.0, 31.0, double(NAN)}) {
        searches.push_back({relaxed, menuGlasses(Spectacles{}, -3.0)});
        expected.push_back(odd);
    }
    for (unsigned threads : {1u, 4u}) {
        const std::vector<BestFocus> near = bestFociNear(searches, expected, threads);
        const std::vector<BestFocus> whole = bestFoci(searches, 1);
        ASSERT_EQ(near.size(), whole.size());
        for (std::size_t i = 0; i < near.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "search " << i << " expected " << expected[i]
                                              << " threads " << threads);
            EXPECT_EQ(near[i].vergence, whole[i].vergence);
            EXPECT_EQ(near[i].blurArea, whole[i].blurArea);
            EXPECT_EQ(near[i].beyondRange, whole[i].beyondRange);
        }
    }
}

/// The realistic eye's figures by whole searches everywhere: every search over the whole grid
/// with every ray aimed afresh from the paraxial pupil, every menu glass near the prescription
/// tried. What the figures were before any search was shortened.
RefractionFigures wholeSearchFigures(const NavarroEye& eye, const Spectacles& worn) {
    Spectacles none = worn;
    none.power = 0;
    none.radius = 0;
    none.centre = {0, 0};
    const Spectacles& glasses = worn.worn() ? worn : none;
    const EyeModel relaxed = relaxedModel(eye);
    RefractionFigures r;
    r.nakedFarPoint = bestFocus(relaxed, none);
    r.nearPoint = bestFocus(roundestModel(eye), glasses);
    r.current = bestFocus(eye, glasses);
    r.farPoint = bestFocus(relaxed, glasses);
    r.prescription = spectaclePrescription(r.nakedFarPoint.vergence, glasses.distance);
    r.farVergence = r.farPoint.vergence;
    r.nearVergence = r.nearPoint.vergence;
    r.amplitude = r.farVergence - r.nearVergence;
    r.currentFocus = r.current.vergence;
    r.farPointWithBestGlasses = r.nakedFarPoint;
    for (double power : menuPowersNear(r.prescription)) {
        const BestFocus f = bestFocus(relaxed, menuGlasses(none, power));
        if (std::fabs(f.vergence) < std::fabs(r.farPointWithBestGlasses.vergence)) {
            r.bestMenuPower = power;
            r.farPointWithBestGlasses = f;
        }
    }
    return r;
}

TEST(Refraction, RealisticFiguresEqualThoseOfWholeSearches) {
    // The realistic eye's searches are shortened (near the paraxial foci, growing towards the
    // five rays' focus where a wide pupil moves it far from there, the rays' aims started from
    // the eye's own): over its presets, accommodations, axial lengths and pupils, worn
    // glasses of both signs and their distances, every figure is that of whole searches within
    // a ten-thousandth of a dioptre (the window shows hundredths) and a millionth of the blur
    // area, the sides beyond the range and the best menu glasses the same.
    constexpr double kVergence = 1e-4;  // D
    constexpr double kArea = 1e-6;      // relative
    std::vector<NavarroEye> eyes;
    for (EyePreset preset : {EyePreset::Start, EyePreset::ShortSighted, EyePreset::FarSighted, EyePreset::Presbyopic})
        for (double pupil : {2.0, 6.0, 8.0}) {
            NavarroEye eye = realisticPresetEye(preset);
            eye.pupilDiameter = pupil;
            eyes.push_back(eye);
        }
    for (double axial : {kShortestAxialLength, 22.7, 25.1, kLongestAxialLength})
        for (double accommodation : {0.0, 3.5, 10.0}) {
            NavarroEye eye;
            eye.axialLength = axial;
            eye.accommodation = accommodation;
            eye.pupilDiameter = accommodation == 3.5 ? 8.0 : 4.0;
            eyes.push_back(eye);
        }
    int compared = 0;
    for (const NavarroEye& eye : eyes)
        for (double worn : {0.0, -3.0, 2.5})
            for (double distance : {Spectacles{}.distance, 20.0}) {
                Spectacles like;
                like.distance = distance;
                const Spectacles glasses = worn == 0 ? like : menuGlasses(like, worn);
                SCOPED_TRACE(::testing::Message() << "axial " << eye.axialLength << " A " << eye.accommodation
                                                  << " amplitude " << eye.amplitude << " pupil "
                                                  << eye.pupilDiameter << " worn " << worn << " distance "
                                                  << distance);
                const RefractionFigures fast = refractionFigures(eye, glasses);
                const RefractionFigures whole = wholeSearchFigures(eye, glasses);
                const auto same = [&](const BestFocus& p, const BestFocus& q, const char* what) {
                    EXPECT_NEAR(p.vergence, q.vergence, kVergence) << what;
                    EXPECT_NEAR(p.blurArea, q.blurArea, kArea * q.blurArea) << what;
                    EXPECT_EQ(p.beyondRange, q.beyondRange) << what;
                };
                same(fast.nakedFarPoint, whole.nakedFarPoint, "the eye's own far point");
                same(fast.farPoint, whole.farPoint, "the far point through the glasses");
                same(fast.nearPoint, whole.nearPoint, "the near point");
                same(fast.current, whole.current, "the current focus");
                same(fast.farPointWithBestGlasses, whole.farPointWithBestGlasses, "through the best glasses");
                EXPECT_EQ(fast.bestMenuPower, whole.bestMenuPower);
                EXPECT_NEAR(fast.prescription, whole.prescription, kVergence);
                EXPECT_NEAR(fast.amplitude, whole.amplitude, 2 * kVergence);
                ++compared;
            }
    EXPECT_EQ(compared, int(eyes.size()) * 6);
}

TEST(Refraction, RealisticFiguresAreTheSameBitsOnEveryThreadCount) {
    // Each of the realistic eye's searches is one piece of work on whichever thread takes it,
    // its rays' aims started from aims that thread worked out: on 1 to 16 threads, with glasses
    // worn or not, every figure is the same to the bit.
    std::vector<std::pair<NavarroEye, Spectacles>> cases;
    for (EyePreset preset : {EyePreset::Start, EyePreset::ShortSighted, EyePreset::FarSighted, EyePreset::Presbyopic}) {
        NavarroEye eye = realisticPresetEye(preset);
        eye.pupilDiameter = preset == EyePreset::ShortSighted ? 7.0 : 4.5;
        eye.accommodation = preset == EyePreset::Presbyopic ? 0.6 : 2.0;
        cases.push_back({eye, Spectacles{}});
        cases.push_back({eye, menuGlasses(Spectacles{}, preset == EyePreset::FarSighted ? 2.0 : -3.0)});
    }
    for (const auto& [eye, glasses] : cases) {
        const RefractionFigures one = refractionFigures(eye, glasses, 1);
        for (unsigned threads = 2; threads <= 16; ++threads)
            EXPECT_TRUE(sameFigures(refractionFigures(eye, glasses, threads), one))
                << threads << " threads, axial length " << eye.axialLength << ", glass " << glasses.power;
    }
}

TEST_F(ModelTest, CurrentRefractionLeavesTheProgramAlone) {
    tFactor = 1.1;
    chooseGlass(-3.0);
    placeObject(-300.0, 2.0);
    const Eye eye = currentEye();
    const double a40 = a[4][0], m0 = m[0];
    const RefractionFigures r = currentRefraction();
    EXPECT_TRUE(currentEye() == eye);
    EXPECT_EQ(a[4][0], a40);
    EXPECT_EQ(m[0], m0);
    EXPECT_EQ(r.farVergence, refractionFigures(eye, currentSpectacles()).farVergence);
}

}  // namespace
}  // namespace ocul::testing
