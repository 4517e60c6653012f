#pragma once
/// The point spread by Fraunhofer diffraction of the traced pupil function.
///
/// The eye is rotationally symmetric about its axis, so the field on the retina at radius r
/// from the axial point is the Hankel transform of order 0 of the pupil function
/// P(ρ) = A(ρ) e^(i k W(ρ)) on the reference sphere of radius R (model/wavefront.h):
///   U(r) = 2π ∫ P(ρ) J0(2π n ρ r / (λ R)) ρ dρ,
/// summed over the pupil's Gauss–Legendre panels, and the intensity, by Parseval's theorem of
/// unit total light,
///   I(r) = |U(r)|² / ((λ R / n)² 2π ∫ A² ρ dρ).
/// Radii are turned into visual angle through the rear nodal point, θ = atan(r / N'C), as the
/// geometric point spread does (model/point_spread.h). Where W spans many waves the sum is
/// dominated by its stationary points, the rays, and the spread becomes the geometric one.
///
/// The radial samples lie a tenth of the diffraction unit λR/(n a) apart (the intensity has
/// no detail finer than half of it) out to the farthest traced landing plus kSpreadMargin
/// units, at most kMaxSpreadSamples.
/// Cost: pupil nodes × radial samples values of J0, about 3 ns each, growing with the square
/// of the blur in diffraction units: for the start eye at its sharpest focus 256 × 120–360
/// (0.1 ms at 1–4 mm, 0.3 ms at 6 mm), 6 mm at 3 D of defocus 256 × 540 (0.4 ms), at 10 D
/// 572 × 1 431 (2.6 ms), the figure at 25 mm (−40 D) 2 200 × 4 096 (29 ms).
#include <span>
#include <vector>

#include "model/colour_weights.h"
#include "model/dispersion.h"
#include "model/point_spread.h"
#include "model/wavefront.h"

namespace ocul {

inline constexpr int kMaxSpreadSamples = 4096;
/// The picture holds the light within the radius that encloses this share (the rest of the
/// diffraction pattern's far tail is cut off and counted in cutShare).
inline constexpr double kPictureShare = 0.99;

/// The rotationally symmetric point spread on the retina, as visual angle.
struct RadialSpread {
    std::vector<double> radius;     ///< arcmin, 0, Δ, 2Δ, … from the axial point
    std::vector<double> intensity;  ///< light per arcmin² (all the light sums to one)
    std::vector<double> enclosed;   ///< light within each radius
    double perfectPeak = 0;  ///< per arcmin², the peak of the same pupil without W (its Airy peak)
    double peak = 0;         ///< per arcmin², the largest intensity
    double strehl = 0;       ///< peak / perfectPeak
    int samples() const { return int(radius.size()); }
    bool empty() const { return radius.empty(); }
};

/// The radial grid of a spread: step in arcmin, number of samples.
struct SpreadGrid {
    double step = 0;
    int count = 0;
};

/// The grid the pupil's own spread needs (see above).
SpreadGrid spreadGrid(const PupilFunction& pupil);

/// The spread of a pupil function on a given grid (or on its own); empty when no light passes.
RadialSpread diffractionSpread(const PupilFunction& pupil, const SpreadGrid& grid);
RadialSpread diffractionSpread(const PupilFunction& pupil);

/// The diameter (arcmin) of the circle about the axial point that holds `share` of all the
/// light; infinite when the spread is empty or holds less.
double encircledDiameter(const RadialSpread& spread, double share = kEncircledShare);

/// The spread as the square picture of model/point_spread.h, at the given scale: each pixel
/// the light falling on it (3 × 3 points per pixel). The picture reaches the radius that
/// encloses kPictureShare of the light, at most maxSize pixels across, and holds the light of
/// the circle of its own area; the rest is cutShare, so that the picture sums to 1 − cutShare.
/// The pixels' light is computed on up to `threads` threads, the same bits on any number.
PointSpread spreadPicture(const RadialSpread& spread, double pixelsPerArcmin, int maxSize, unsigned threads = 1);

/// Σ weight_i spread_i on one grid (Strehl from the mixed peaks); empty when the grids differ.
RadialSpread mixedSpread(std::span<const RadialSpread> spreads, std::span<const double> weights);

/// How the light is made.
struct SpreadLight {
    double abbeNumber = kCrownAbbeNumber;  ///< of the spectacle glass
    bool stilesCrawford = false;
};

/// The spread of one wavelength (nm): the eye's media (modelAtWavelength) and the glass at
/// that wavelength; either eye model.
RadialSpread monochromaticSpread(const EyeModel& eye, const Spectacles& glasses, const ObjectPoint& object,
                                 double pupilDiameter, double wavelength, const SpreadLight& light = {});

/// The spreads of several wavelengths (nm) on the grid of the finest of them, each wavelength's
/// alone, to be mixed by any weights (mixedSpread); empty when a wavelength passes no light.
std::vector<RadialSpread> spectralSpreads(const EyeModel& eye, const Spectacles& glasses, const ObjectPoint& object,
                                          double pupilDiameter, std::span<const double> wavelengths,
                                          const SpreadLight& light = {}, unsigned threads = 1);

/// The spread of a mixture of wavelengths (white light, a channel of the chart): each
/// wavelength's spread on the grid of the finest of them, weighted. Cost: one spread per
/// wavelength (the 13 of white light), split over `threads`. Empty when a wavelength passes
/// no light.
RadialSpread spectralSpread(const EyeModel& eye, const Spectacles& glasses, const ObjectPoint& object,
                            double pupilDiameter, const Spectrum& spectrum, const SpreadLight& light = {},
                            unsigned threads = 1);

}  // namespace ocul
