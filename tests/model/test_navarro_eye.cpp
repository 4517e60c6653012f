// The realistic eye against the figures Navarro et al. (1985) and Escudero-Sanz and Navarro
// (1999) publish, its accommodation, its paraxial focus, its pupil and its spherical aberration.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <vector>

#include "model/classic_system.h"
#include "model/least_rms_focus.h"
#include "model/navarro_eye.h"
#include "model/paraxial.h"

namespace ocul::testing {
namespace {

CardinalPoints cardinals(const NavarroEye& eye, const Spectacles& glasses = {}) {
    return cardinalPoints(paraxialSystem(navarroSystem(eye, glasses)));
}

TEST(NavarroEye, RelaxedEyeAgainstThePublishedFigures) {
    // Navarro et al. (1985): the unaccommodated eye at 589.3 nm, power 60.416 D, focal points
    // 14.969 mm in front of the cornea and 24.004 mm behind it, quoted to three decimals.
    const CardinalPoints c = cardinals(NavarroEye{});
    constexpr double kThreeDecimals = 5e-4;
    EXPECT_NEAR(c.power, 60.416, kThreeDecimals);
    EXPECT_NEAR(c.frontFocal, -14.969, kThreeDecimals);
    EXPECT_NEAR(c.backFocal, 24.004, kThreeDecimals);
    // The 1985 eye's 24.00 mm is its emmetropic axial length at 589.3 nm ...
    EXPECT_NEAR(c.backFocal, kNavarroAxialLength, 0.005);
    // ... and Escudero-Sanz and Navarro (1999) put the retina at 23.9203 mm for 543 nm.
    NavarroEye green;
    green.media = kMedia543;
    EXPECT_NEAR(cardinals(green).backFocal, kWideAngleAxialLength, 5e-5);
    // Principal points in the anterior chamber, H' behind H; nodal points near the lens back,
    // N − H = N' − H' = f' + f for object and image space of different indices.
    EXPECT_GT(c.frontPrincipal, 1.0);
    EXPECT_LT(c.backPrincipal, 3.6);
    EXPECT_GT(c.backPrincipal, c.frontPrincipal);
    EXPECT_NEAR(c.frontNodal - c.frontPrincipal, (1.336 - 1.0) / c.power * 1000, 1e-9);
    EXPECT_NEAR(c.backNodal - c.backPrincipal, c.frontNodal - c.frontPrincipal, 1e-9);
}

TEST(NavarroEye, AccommodationFollowsThePublishedFunctions) {
    // Navarro et al. (1985), Table 4, at A = 0 and at A = e − 1 (ln(A + 1) = 1).
    const NavarroShape relaxed = navarroShape(0.0);
    EXPECT_EQ(relaxed.lensFrontRadius, 10.2);
    EXPECT_EQ(relaxed.lensFrontConic, -3.1316);
    EXPECT_EQ(relaxed.lensBackRadius, -6.0);
    EXPECT_EQ(relaxed.lensBackConic, -1.0);
    EXPECT_EQ(relaxed.anteriorChamber, 3.05);
    EXPECT_EQ(relaxed.lensThickness, 4.0);
    EXPECT_EQ(relaxed.lensIndexIncrease, 0.0);
    const double A = std::exp(1.0) - 1;
    const NavarroShape s = navarroShape(A);
    EXPECT_NEAR(s.lensFrontRadius, 10.2 - 1.75, 1e-12);
    EXPECT_NEAR(s.lensFrontConic, -3.1316 - 0.34, 1e-12);
    EXPECT_NEAR(s.lensBackRadius, -6.0 + 0.2294, 1e-12);
    EXPECT_NEAR(s.lensBackConic, -1.0 - 0.125, 1e-12);
    EXPECT_NEAR(s.anteriorChamber, 3.05 - 0.05, 1e-12);
    EXPECT_NEAR(s.lensThickness, 4.1, 1e-12);
    EXPECT_NEAR(s.lensIndexIncrease, 9e-5 * (10 * A + A * A), 1e-15);
    // The 1985 eye's A is the vergence it focuses: its paraxial near point over the range of
    // the functions stays within 0.6 D of −A (1000 / A mm in front), the power rising with A.
    NavarroEye eye;
    double previousPower = 0;
    for (double a : {0.0, 1.0, 2.0, 4.0, 6.0, 8.0, kNavarroMaxAccommodation}) {
        eye.accommodation = a;
        const ParaxialSystem p = paraxialSystem(navarroSystem(eye, {}));
        EXPECT_NEAR(paraxialObjectVergence(p, eye.axialLength), -a, 0.6) << a;
        EXPECT_GT(p.power(), previousPower) << a;
        previousPower = p.power();
    }
    // Beyond the amplitude the lens stays at its amplitude's shape.
    eye.amplitude = 4.0;
    eye.accommodation = 7.0;
    NavarroEye atAmplitude = eye;
    atAmplitude.accommodation = 4.0;
    EXPECT_EQ(navarroSystem(eye, {}), navarroSystem(atAmplitude, {}));
}

TEST(NavarroEye, AxialLengthForAFarPoint) {
    // Round trip through the paraxial layer's far point, and the emmetropic eye's length.
    NavarroEye eye;
    EXPECT_NEAR(axialLengthForFarPoint(eye, 0.0), cardinals(eye).backFocal, 1e-12);
    double previous = INFINITY;
    for (double V : {-10.0, -6.0, -3.0, -0.5, 0.0, 1.0, 4.0}) {
        eye.axialLength = axialLengthForFarPoint(NavarroEye{}, V);
        EXPECT_NEAR(paraxialObjectVergence(paraxialSystem(navarroSystem(eye, {})), eye.axialLength), V, 1e-9) << V;
        EXPECT_LT(eye.axialLength, previous) << "a myope's eye is longer";
        previous = eye.axialLength;
    }
    // The retina drag's range reaches a myope and a hyperope of 7.5 D (0.38 mm per dioptre
    // near emmetropia).
    EXPECT_LT(axialLengthForFarPoint(NavarroEye{}, -7.5), kLongestAxialLength);
    EXPECT_GT(axialLengthForFarPoint(NavarroEye{}, 7.5), kShortestAxialLength);
    EXPECT_NEAR(axialLengthForFarPoint(NavarroEye{}, -1.0) - axialLengthForFarPoint(NavarroEye{}, 0.0), 0.38, 0.02);
    // Accommodation does not change the far point's length.
    NavarroEye accommodating;
    accommodating.accommodation = 5.0;
    EXPECT_EQ(axialLengthForFarPoint(accommodating, -3.0), axialLengthForFarPoint(NavarroEye{}, -3.0));
}

TEST(NavarroEye, AParaxialRaysFocusIsTheParaxialLayers) {
    const Spectacles none, plus = shaped({3.0, 1.523, 0, {}, 7.5}), minus = shaped({-4.0, 1.523, 0, {}, 7.5});
    for (double a : {0.0, 3.0, 10.0}) {
        for (const Spectacles* g : {&none, &plus, &minus}) {
            NavarroEye eye;
            eye.accommodation = a;
            const OpticalSystem system = navarroSystem(eye, *g);
            const SystemRay ray{{-50.0, 1e-4}, 1.0, 0.0};
            SystemRayPath path;
            traceSystem(system, std::span(&ray, 1), std::span(&path, 1));
            ASSERT_FALSE(path.stopped());
            const std::size_t last = std::size_t(system.count - 1);  // leaves the lens back
            const double focus = path.point[last].x - path.point[last].y / path.slope[last];
            EXPECT_NEAR(focus, cardinalPoints(paraxialSystem(system)).backFocal, 1e-7)
                << "A " << a << ", glass " << g->power;
        }
    }
}

TEST(NavarroEye, FiveRaysCrossThePupilAtTheirFractions) {
    const ObjectPoint objects[] = {ObjectPoint::at(-400, 0), ObjectPoint::at(-250, 20), ObjectPoint::infinitelyFar(),
                                   ObjectPoint::infinitelyFar(-0.1), ObjectPoint::at(500, 0)};
    const Spectacles glasses[] = {{}, shaped({3.0, 1.523, 0, {}, 7.5}), shaped({-6.0, 1.523, 0, {}, 7.5})};
    for (double pupil : {2.0, 3.0, 4.5, 6.0}) {
        for (const ObjectPoint& object : objects) {
            for (const Spectacles& g : glasses) {
                NavarroEye eye;
                eye.pupilDiameter = pupil;
                eye.accommodation = 2.0;
                const OpticalSystem system = navarroSystem(eye, g);
                const int stop = system.find(SurfaceRole::Stop);
                const double stopRadius = system.surface[std::size_t(stop)].semiAperture;
                std::array<SystemRay, 5> rays;
                pupilAimedRays(system, object, kFiveRayPupilFractions, rays);
                std::array<SystemRayPath, 5> paths;
                traceSystem(system, rays, paths);
                const FiveRayTrace five = traceNavarroFiveRays(eye, g, object);
                for (std::size_t i = 0; i < 5; ++i) {
                    ASSERT_FALSE(paths[i].stopped()) << pupil << " mm, ray " << i << ", glass " << g.power;
                    EXPECT_NEAR(paths[i].point[std::size_t(stop + 1)].y, kFiveRayPupilFractions[i] * stopRadius,
                                2e-10 * stopRadius)
                        << pupil << " mm, ray " << i;
                    EXPECT_FALSE(five.rays[i].stopped);
                    EXPECT_EQ(five.rays[i].point[4], paths[i].point[std::size_t(system.count)]);
                }
                EXPECT_GT(five.blurArea, 0.0);
            }
        }
    }
    // The stop is the pupil: its image from outside has the pupil's diameter, and a ray aimed
    // beyond its rim is stopped there.
    NavarroEye eye;
    eye.pupilDiameter = 5.0;
    const OpticalSystem system = navarroSystem(eye, {});
    const EntrancePupil pupil = entrancePupil(system);
    const int stop = system.find(SurfaceRole::Stop);
    EXPECT_NEAR(system.surface[std::size_t(stop)].semiAperture / pupil.magnification, 2.5, 1e-12);
    EXPECT_GT(pupil.x, 2.9);  // the entrance pupil lies a little in front of the iris
    EXPECT_LT(pupil.x, system.surface[std::size_t(stop)].vertex);
    const double beyond[] = {1.02};
    SystemRay ray;
    pupilAimedRays(system, ObjectPoint::infinitelyFar(), beyond, std::span(&ray, 1));
    SystemRayPath path;
    traceSystem(system, std::span(&ray, 1), std::span(&path, 1));
    EXPECT_EQ(path.stop, RayStop::Aperture);
    EXPECT_EQ(path.stopSurface, stop);
}

TEST(NavarroEye, FiveRaysAreTheGeneralTracesReadAsTheClassicTraces) {
    // The five rays skip the arctangents of the angles no RayPath keeps and aim by heights
    // alone; they are the general trace's rays with every angle, read by asRayPath, to 1e-12
    // (the two share their arithmetic: to the bit).
    const ObjectPoint objects[] = {ObjectPoint::at(-400, 10), ObjectPoint::at(-40, -3), ObjectPoint::infinitelyFar(),
                                   ObjectPoint::infinitelyFar(0.15), ObjectPoint::at(300, 2)};
    const Spectacles glasses[] = {{}, shaped({-3.0, 1.523, 0, {}, 7.5}), shaped({6.0, 1.523, 0, {}, 7.5})};
    const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(b)); };
    for (double accommodation : {0.0, 2.0, 9.0})
        for (double pupil : {1.0, 4.0, 8.0})
            for (const ObjectPoint& object : objects)
                for (const Spectacles& g : glasses) {
                    SCOPED_TRACE(::testing::Message() << accommodation << " D, " << pupil << " mm, glass " << g.power
                                                      << ", object " << object.x << " " << object.y);
                    NavarroEye eye;
                    eye.pupilDiameter = pupil;
                    eye.accommodation = accommodation;
                    const OpticalSystem system = navarroSystem(eye, g);
                    std::array<SystemRay, 5> rays;
                    pupilAimedRays(system, object, kFiveRayPupilFractions, rays);
                    std::array<SystemRayPath, 5> paths;
                    traceSystem(system, rays, paths);
                    const FiveRayTrace five = traceNavarroFiveRays(eye, g, object);
                    for (std::size_t i = 0; i < 5; ++i) {
                        const Point start = object.atInfinity ? rays[i].origin : Point{object.x, object.y};
                        const RayPath full = asRayPath(system, paths[i], start);
                        const RayPath& fast = five.rays[i];
                        EXPECT_EQ(fast.stopped, full.stopped) << i;
                        for (std::size_t k = 0; k < 5; ++k)
                            EXPECT_TRUE(near(fast.point[k].x, full.point[k].x) && near(fast.point[k].y, full.point[k].y))
                                << i << " point " << k;
                        for (std::size_t k = 0; k < 3; ++k) {
                            EXPECT_TRUE(near(fast.incidence[k], full.incidence[k])) << i << " incidence " << k;
                            EXPECT_TRUE(near(fast.refraction[k], full.refraction[k])) << i << " refraction " << k;
                        }
                        for (std::size_t k = 0; k < 4; ++k) EXPECT_TRUE(near(fast.slope[k], full.slope[k])) << i;
                        for (std::size_t k = 0; k < 2; ++k) {
                            EXPECT_TRUE(near(fast.glassIncidence[k], full.glassIncidence[k])) << i;
                            EXPECT_TRUE(near(fast.glassRefraction[k], full.glassRefraction[k])) << i;
                        }
                        if (g.worn()) {
                            EXPECT_TRUE(near(fast.glassFront.y, full.glassFront.y)) << i;
                        }
                        // The rim ray meets every kept surface obliquely: its angles are there.
                        if (i == 0) {
                            EXPECT_NE(fast.incidence[0], 0.0);
                            EXPECT_NE(fast.refraction[2], 0.0);
                            if (g.worn()) {
                                EXPECT_NE(fast.glassIncidence[0], 0.0);
                            }
                        }
                    }
                }
}

/// The rays of traceNavarroRays built from the general pieces for each call: the system, the
/// aim through the stop, the trace with the angles a RayPath keeps, read as a RayPath.
std::vector<RayPath> unpreparedRays(const NavarroEye& eye, const Spectacles& glasses, const ObjectPoint& object,
                                    std::span<const double> fractions) {
    const OpticalSystem system = navarroSystem(eye, glasses);
    std::uint32_t angles = 0;
    for (SurfaceRole role : {SurfaceRole::GlassFront, SurfaceRole::GlassBack, SurfaceRole::Cornea,
                             SurfaceRole::LensFront, SurfaceRole::LensBack})
        if (const int k = system.find(role); k >= 0) angles |= 1u << k;
    std::vector<SystemRay> rays(fractions.size());
    pupilAimedRays(system, object, fractions, rays);
    std::vector<SystemRayPath> traced(fractions.size());
    traceSystem(system, rays, traced, angles);
    std::vector<RayPath> paths(fractions.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const Point start = object.atInfinity ? rays[i].origin : Point{object.x, object.y};
        paths[i] = asRayPath(traced[i], start, rayPathSurfaces(system));
    }
    return paths;
}

bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
bool sameBits(Point a, Point b) { return sameBits(a.x, b.x) && sameBits(a.y, b.y); }
template <std::size_t N>
bool sameBits(const std::array<double, N>& a, const std::array<double, N>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), [](double u, double v) { return sameBits(u, v); });
}
bool sameBits(const RayPath& a, const RayPath& b) {
    return a.stopped == b.stopped && sameBits(a.glassFront, b.glassFront) && sameBits(a.glassBack, b.glassBack) &&
           std::equal(a.point.begin(), a.point.end(), b.point.begin(), [](Point u, Point v) { return sameBits(u, v); }) &&
           sameBits(a.slope, b.slope) && sameBits(a.incidence, b.incidence) && sameBits(a.refraction, b.refraction) &&
           sameBits(a.glassSlope, b.glassSlope) && sameBits(a.glassIncidence, b.glassIncidence) &&
           sameBits(a.glassRefraction, b.glassRefraction);
}

TEST(NavarroEye, RaysOfAnEyeTracedBeforeAreThoseBuiltAfresh) {
    // The trace keeps the last eye and glasses it prepared: one after another, eyes that differ
    // from the one before in a single value (each value of the eye and of the glasses in turn,
    // some by one unit in the last place) give the rays built from scratch, to the bit; the
    // retina points traced without the angles are those rays' point 4 (their start when stopped).
    const Spectacles minus3 = shaped({-3.0, 1.523, 0, {}, 7.5});
    NavarroEye base;
    base.accommodation = 2.0;
    struct Case {
        const char* what;
        NavarroEye eye;
        Spectacles glasses;
    };
    std::vector<Case> cases;
    const auto add = [&](const char* what, auto change) {
        Case c{what, base, {}};
        change(c.eye, c.glasses);
        cases.push_back(c);
        cases.push_back({"the eye before", base, {}});
    };
    add("accommodation", [](NavarroEye& e, Spectacles&) { e.accommodation = 5.0; });
    add("accommodation, last place", [](NavarroEye& e, Spectacles&) { e.accommodation = std::nextafter(2.0, 3.0); });
    add("accommodation past the amplitude", [](NavarroEye& e, Spectacles&) { e.accommodation = 12.0; });
    add("amplitude below the accommodation", [](NavarroEye& e, Spectacles&) { e.amplitude = 1.0; });
    add("axial length", [](NavarroEye& e, Spectacles&) { e.axialLength = 25.5; });
    add("pupil", [](NavarroEye& e, Spectacles&) { e.pupilDiameter = 6.0; });
    add("pupil, last place", [](NavarroEye& e, Spectacles&) { e.pupilDiameter = std::nextafter(4.0, 5.0); });
    add("cornea index", [](NavarroEye& e, Spectacles&) { e.media.cornea = 1.3777; });
    add("aqueous index", [](NavarroEye& e, Spectacles&) { e.media.aqueous = 1.3391; });
    add("lens index", [](NavarroEye& e, Spectacles&) { e.media.lens = 1.4222; });
    add("vitreous index", [](NavarroEye& e, Spectacles&) { e.media.vitreous = 1.3377; });
    add("outside index", [](NavarroEye& e, Spectacles&) { e.outsideIndex = 1.333; });
    add("a glass", [&](NavarroEye&, Spectacles& g) { g = minus3; });
    // Glasses differing in one value from the -3 D glass, each after it.
    const auto addGlass = [&](const char* what, auto change) {
        cases.push_back({"the -3 D glass", base, minus3});
        Case c{what, base, minus3};
        change(c.glasses);
        cases.push_back(c);
    };
    addGlass("glass power", [](Spectacles& g) { g = shaped({-4.0, 1.523, 0, {}, 7.5}); });
    addGlass("glass index", [](Spectacles& g) { g.index = 1.6; });
    addGlass("glass radius", [](Spectacles& g) { g.radius *= 1.1; });
    addGlass("glass front centre", [](Spectacles& g) { g.centre[0] += 1.0; });
    addGlass("glass back centre", [](Spectacles& g) { g.centre[1] += 1.0; });
    addGlass("glass distance", [](Spectacles& g) { g.distance = 12.0; });

    const ObjectPoint objects[] = {ObjectPoint::at(-400, 10), ObjectPoint::infinitelyFar(0.05),
                                   ObjectPoint::onAxisAtVergence(-2.0), ObjectPoint::onAxisAtVergence(1.5)};
    // The five rays, and a fan longer than one batch of aim searches with rays beyond the rim.
    std::vector<double> fan;
    for (int i = 0; i <= 20; ++i) fan.push_back(-1.1 + 2.2 * i / 20);
    const std::span<const double> fractionSets[] = {kFiveRayPupilFractions, fan};
    for (const Case& c : cases)
        for (const ObjectPoint& object : objects)
            for (std::span<const double> fractions : fractionSets) {
                SCOPED_TRACE(::testing::Message() << c.what << ", object " << object.x << " " << object.y << ", "
                                                  << fractions.size() << " rays");
                std::vector<RayPath> traced(fractions.size());
                traceNavarroRays(c.eye, c.glasses, object, fractions, traced);
                const std::vector<RayPath> fresh = unpreparedRays(c.eye, c.glasses, object, fractions);
                std::vector<Point> retina(fractions.size());
                traceNavarroRetina(c.eye, c.glasses, object, fractions, retina);
                for (std::size_t i = 0; i < traced.size(); ++i) {
                    EXPECT_TRUE(sameBits(traced[i], fresh[i])) << "ray " << i;
                    EXPECT_TRUE(sameBits(retina[i], fresh[i].point[4])) << "retina of ray " << i;
                }
            }
}

TEST(NavarroEye, RaysAimedFromNearbyAimsEndWhereFreshlyAimedRaysEnd) {
    // The refraction searches' rays for objects on the axis, their aims started from the aims
    // at five vergences around the paraxial focus: over eyes (accommodations, axial lengths,
    // pupils), glasses and vergences inside the aims' reach, at its edge and beyond it (there
    // aimed afresh, to the bit), the retina points are traceNavarroRetina's within 1e-9 mm,
    // what the searches' tolerance of 1e-10 of the pupil radius leaves on the retina.
    const Spectacles minus3 = shaped({-3.0, 1.523, 0, {}, 7.5}), plus4 = shaped({4.0, 1.523, 0, {}, 12.0});
    struct Row {
        double accommodation, axialLength, pupil;
    };
    const Row rows[] = {{0, kNavarroAxialLength, 6}, {0, kShortestAxialLength, 8}, {10, kLongestAxialLength, 2},
                        {3.5, 25.1, 4}, {1, 22.7, 7}};
    const std::array<double, 3> fractions = {0.5, 1.0, -0.75};
    int started = 0, afresh = 0;
    for (const Row& row : rows)
        for (const Spectacles& glasses : {Spectacles{}, minus3, plus4}) {
            NavarroEye eye;
            eye.accommodation = row.accommodation;
            eye.axialLength = row.axialLength;
            eye.pupilDiameter = row.pupil;
            const double focus = paraxialObjectVergence(paraxialSystem(navarroSystem(eye, glasses)), eye.axialLength);
            const NavarroAxialRetina search(eye, glasses, fractions);
            for (double offset : {0.0, 0.05, -0.73, 1.96, -2.5, 3.99, -4.01, 9.0, -30.0}) {
                const double V = focus + offset;
                if (V < -40 || V > 20) continue;
                SCOPED_TRACE(::testing::Message() << "A " << row.accommodation << " axial " << row.axialLength
                                                  << " pupil " << row.pupil << " glass " << glasses.power << " V " << V);
                std::array<Point, 3> fast, fresh;
                search(V, fast);
                traceNavarroRetina(eye, glasses, ObjectPoint::onAxisAtVergence(V), fractions, fresh);
                for (std::size_t i = 0; i < fractions.size(); ++i) {
                    ASSERT_TRUE(std::isfinite(fresh[i].y)) << "ray " << i;
                    if (std::fabs(offset) > 4) {
                        EXPECT_TRUE(sameBits(fast[i], fresh[i])) << "ray " << i;
                        ++afresh;
                    } else {
                        EXPECT_NEAR(fast[i].x, fresh[i].x, 1e-9) << "ray " << i;
                        EXPECT_NEAR(fast[i].y, fresh[i].y, 1e-9) << "ray " << i;
                        ++started;
                    }
                }
            }
        }
    EXPECT_GT(started, 250);
    EXPECT_GT(afresh, 50);
    // An eye whose values are not numbers has no paraxial focus: its rays are stopped, as the
    // fresh trace's, and end where they start.
    NavarroEye broken;
    broken.media.lens = NAN;
    const NavarroAxialRetina search(broken, {}, fractions);
    std::array<Point, 3> fast, fresh;
    search(-1.0, fast);
    traceNavarroRetina(broken, {}, ObjectPoint::onAxisAtVergence(-1.0), fractions, fresh);
    for (std::size_t i = 0; i < fractions.size(); ++i) EXPECT_TRUE(sameBits(fast[i], fresh[i])) << "ray " << i;
}

TEST(NavarroEye, RaysTracedOverOldPathsReachWhatFreshPathsReach) {
    // The searches trace over paths they reuse, without clearing them: over paths left by other
    // rays (longer ones, and ones stopped early), every point and slope a ray reaches, its hits
    // and where and why it stopped are those of a fresh path, to the bit.
    NavarroEye eye;
    eye.pupilDiameter = 6.0;
    const OpticalSystem system = navarroSystem(eye, shaped({-3.0, 1.523, 0, {}, 7.5}));
    const std::array<double, 6> fractions = {0.0, 0.5, 1.0, -0.8, 1.3, -2.0};  // the last two meet the iris
    std::array<SystemRay, 6> rays, others;
    pupilAimedRays(system, ObjectPoint::onAxisAtVergence(-2.5), fractions, rays);
    pupilAimedRays(system, ObjectPoint::at(-300, 40), fractions, others);
    std::reverse(others.begin(), others.end());
    std::array<SystemRayPath, 6> fresh, reused;
    traceSystemPaths(system, rays, fresh);
    traceSystem(system, others, reused);
    traceSystemPoints(system, rays, reused);
    int stopped = 0;
    for (std::size_t i = 0; i < rays.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "ray " << i);
        EXPECT_EQ(reused[i].hits, fresh[i].hits);
        EXPECT_EQ(reused[i].stop, fresh[i].stop);
        EXPECT_EQ(reused[i].stopSurface, fresh[i].stopSurface);
        for (int k = 0; k <= fresh[i].hits; ++k) EXPECT_TRUE(sameBits(reused[i].point[k], fresh[i].point[k])) << k;
        for (int k = 0; k < fresh[i].hits; ++k) EXPECT_TRUE(sameBits(reused[i].slope[k], fresh[i].slope[k])) << k;
        stopped += fresh[i].stopped();
    }
    EXPECT_EQ(stopped, 2);
}

TEST(NavarroEye, ValuesThatAreNotNumbersGiveStoppedRays) {
    // The model's values may come from dialogs that accept any number: the trace ends and
    // every ray that meets a number that is not finite is stopped.
    for (int which = 0; which < 4; ++which) {
        NavarroEye eye;
        if (which == 0) eye.accommodation = NAN;
        if (which == 1) eye.pupilDiameter = NAN;
        if (which == 2) eye.media.lens = NAN;
        if (which == 3) eye.outsideIndex = INFINITY;
        const FiveRayTrace five = traceNavarroFiveRays(eye, {}, ObjectPoint::at(-400, 5));
        for (const RayPath& ray : five.rays) EXPECT_TRUE(ray.stopped) << which;
    }
}

/// The shifts of the sharpest image for a pupil: by least RMS wavefront and least RMS spot.
struct Shifts {
    double wavefront, spot;
};

Shifts realisticShifts(double pupil) {
    NavarroEye eye;
    eye.pupilDiameter = pupil;
    const OpticalSystem system = navarroSystem(eye, {});
    const FanAim aim = [&](std::span<const double> heights, std::span<SystemRay> rays) {
        std::vector<double> fractions(heights.begin(), heights.end());
        for (double& f : fractions) f /= pupil / 2;
        pupilAimedRays(system, ObjectPoint::infinitelyFar(), fractions, rays);
    };
    return {wavefrontFocusShift(system, aim, pupil / 2), sphericalAberrationShift(system, aim, pupil / 2)};
}

Shifts classicShifts(double pupil) {
    const Eye eye = startEye();
    const OpticalSystem system = classicSystem(eye, {});
    const FanAim aim = [&](std::span<const double> heights, std::span<SystemRay> rays) {
        classicAimedRays(eye, ObjectPoint::infinitelyFar(), heights, rays);
    };
    return {wavefrontFocusShift(system, aim, pupil / 2), sphericalAberrationShift(system, aim, pupil / 2)};
}

TEST(NavarroEye, SphericalAberrationIsAnAdultEyes) {
    // The literature's fourth-order Zernike term of 0.13 ± 0.10 µm at 6 mm, as a dioptric
    // shift 12√5 c / r²: 0.09 … 0.69 D; it grows with the pupil's area, a quarter at 3 mm.
    const Shifts wide = realisticShifts(6.0), narrow = realisticShifts(3.0);
    EXPECT_GT(wide.wavefront, 0.09);
    EXPECT_LT(wide.wavefront, 0.69);
    EXPECT_GT(narrow.wavefront / wide.wavefront, 0.2);
    EXPECT_LT(narrow.wavefront / wide.wavefront, 0.3);
    // The classic eye's is several times larger, −1.3 … −2.3 D at 6 mm.
    const Shifts classic = classicShifts(6.0);
    EXPECT_GT(classic.wavefront, 1.3);
    EXPECT_LT(classic.wavefront, 2.3);
    EXPECT_LT(wide.wavefront, classic.wavefront / 2.5);
    // The least-RMS spot lies farther from the paraxial focus, by 4/3 for fourth-order
    // aberration alone; the eye's higher orders move it a little.
    for (const Shifts& s : {wide, narrow, classic}) {
        EXPECT_GT(s.spot / s.wavefront, 1.25);
        EXPECT_LT(s.spot / s.wavefront, 1.45);
    }
}

TEST(NavarroEye, LeastRmsPlaneIsTheMinimumOfTheSpot) {
    // The closed form against the spot's RMS radius measured on planes either side.
    NavarroEye eye;
    eye.pupilDiameter = 6.0;
    const OpticalSystem system = navarroSystem(eye, {});
    const FanAim aim = [&](std::span<const double> heights, std::span<SystemRay> rays) {
        std::vector<double> fractions(heights.begin(), heights.end());
        for (double& f : fractions) f /= 3.0;
        pupilAimedRays(system, ObjectPoint::infinitelyFar(), fractions, rays);
    };
    const RmsFocus focus = leastRmsFocus(system, aim, 3.0);
    ASSERT_EQ(focus.raysPassing, kRmsRings);
    EXPECT_LT(focus.x, cardinalPoints(paraxialSystem(system)).backFocal);
    // Moving the image surface to the plane and beside it: the RMS radius there.
    auto rmsOn = [&](double x) {
        OpticalSystem moved = system;
        ConicSurface& image = moved.surface[std::size_t(moved.count - 1)];
        image.curvature = 0;
        image.vertex = x;
        std::array<double, kRmsRings> heights;
        for (int j = 0; j < kRmsRings; ++j) heights[std::size_t(j)] = (j + 0.5) * 3.0 / kRmsRings;
        std::array<SystemRay, kRmsRings> rays;
        std::array<SystemRayPath, kRmsRings> paths;
        aim(heights, rays);
        traceSystem(moved, rays, paths);
        double sum = 0, weights = 0;
        for (std::size_t j = 0; j < kRmsRings; ++j) {
            const double y = paths[j].point[std::size_t(moved.count)].y;
            sum += heights[j] * y * y;
            weights += heights[j];
        }
        return std::sqrt(sum / weights);
    };
    EXPECT_NEAR(rmsOn(focus.x), focus.rmsRadius, 1e-9);
    EXPECT_GT(rmsOn(focus.x - 0.01), focus.rmsRadius);
    EXPECT_GT(rmsOn(focus.x + 0.01), focus.rmsRadius);
}

}  // namespace
}  // namespace ocul::testing
