#pragma once
/// The modulation transfer function of the eye from its point spread, the diffraction limit
/// of the pupil, a neural contrast threshold, and the acuity they predict.
///
/// The MTF of a rotationally symmetric point spread is its Hankel transform of order 0,
///   MTF(f) = |∫ I(θ) J0(2π f θ) 2π θ dθ| / ∫ I(θ) 2π θ dθ,
/// f in cycles per degree of visual angle. The aberration-free pupil of cut-off f_c gives
///   MTF(f) = (2/π) (arccos s − s √(1 − s²)),  s = f / f_c.
/// The neural contrast threshold is the reciprocal of the contrast-sensitivity function of
/// Mannos & Sakrison (1974, IEEE Trans. Inf. Theory 20, 525–536),
///   A(f) = 2.6 (0.0192 + 0.114 f) e^(−(0.114 f)^1.1)   (peak 0.98 at 8 c/deg),
/// scaled to a peak contrast sensitivity of kPeakSensitivity:
///   T(f) = 1 / (S_peak A(f)),
/// which exceeds 1 (no contrast is seen) from 59.2 c/deg on. A grating is resolved while the
/// retinal image keeps more contrast than the threshold, with its own phase: OTF(f) ≥ T(f),
/// the OTF being real for a symmetric spread (where it is negative the grating is seen
/// reversed, the spurious resolution of a defocused eye, and counts as lost). The predicted
/// acuity is the first frequency where it falls below, and a letter of stroke s arcmin is read
/// while its critical frequency 30 / s c/deg (a 1′ stroke: 30 c/deg, 6/6) lies below that.
#include <span>
#include <vector>

#include "model/diffraction_spread.h"

namespace ocul {

inline constexpr double kMtfLargestFrequency = 60.0;  ///< c/deg, the plotted range
inline constexpr double kPeakSensitivity = 200.0;

/// The MTF at f = 0, step, 2 step, … up to `largest` c/deg.
struct Mtf {
    double step = 1;
    std::vector<double> value;
    /// Linear interpolation; 0 beyond the last sample.
    double at(double frequency) const;
};

/// The MTF of a spread at one frequency (c/deg); 0 for an empty spread.
double mtfAt(const RadialSpread& spread, double frequency);
/// The MTF on a grid of frequencies (c/deg). Cost: samples × frequencies values of J0.
Mtf modulationTransfer(const RadialSpread& spread, double step = 1.0, double largest = kMtfLargestFrequency);

/// (2/π)(arccos s − s √(1 − s²)), s = frequency / cutoff; 0 at and beyond the cut-off.
double diffractionLimitedMtf(double frequency, double cutoff);
/// c/deg, the cut-off of a pupil of diameter D mm at λ nm: D / λ cycles per radian.
double pupilCutoff(double pupilDiameter, double wavelength);
/// c/deg, the cut-off of a pupil function on the retina seen from the rear nodal point:
/// 2 n a / (λ R) cycles per mm, times N'C mm per radian.
double pupilCutoff(const PupilFunction& pupil);

/// T(f): the contrast a grating of f c/deg needs on the retina to be seen.
double contrastThreshold(double frequency);

/// The predicted acuity: where the MTF first falls below the threshold.
struct Acuity {
    double frequency = 0;  ///< c/deg, the finest grating resolved
    double decimal = 0;    ///< frequency / 30 (6/6 = 1)
    double logMAR = 0;     ///< log10(30 / frequency)
    double snellen6 = 0;   ///< the x of 6/x, 6 · 30 / frequency
};
/// Found on steps of 0.25 c/deg from 0.25 to kMtfLargestFrequency, the crossing interpolated
/// (a sign change of the OTF is a crossing, so no notch is stepped over); an acuity of 0
/// frequency (decimal 0, logMAR and 6/x infinite) when even 0.25 c/deg is lost. Cost: up to
/// 240 transforms of the spread's samples.
Acuity predictedAcuity(const RadialSpread& spread);

/// Whether a letter of the given stroke (arcmin) is read: 30 / stroke ≤ the acuity.
bool readable(const Acuity& acuity, double strokeArcmin);
/// The chart's rows by their strokes (arcmin, largest first): the index of the smallest row
/// read, −1 when none is.
int smallestReadableRow(const Acuity& acuity, std::span<const double> strokesArcmin);

}  // namespace ocul
