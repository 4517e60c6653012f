#pragma once
/// The modulation transfer function of the eye from its point spread, the diffraction limit
/// of the pupil, a neural contrast threshold, and the acuity they predict.
///
/// The MTF of a rotationally symmetric point spread is its Hankel transform of order 0,
///   MTF(f) = |∫ I(θ) J0(2π f θ) 2π θ dθ| / ∫ I(θ) 2π θ dθ,
/// f in cycles per degree of visual angle. The aberration-free pupil of cut-off f_c gives
///   MTF(f) = (2/π) (arccos s − s √(1 − s²)),  s = f / f_c.
/// The neural contrast threshold of a grating is the reciprocal of the contrast-sensitivity
/// function of Mannos & Sakrison (1974, IEEE Trans. Inf. Theory 20, 525–536),
///   A(f) = 2.6 (0.0192 + 0.114 f) e^(−(0.114 f)^1.1)   (peak 0.98 at 8 c/deg),
/// scaled to a peak contrast sensitivity of kPeakSensitivity:
///   T(f) = 1 / (S_peak A(f)),
/// which exceeds 1 (no contrast is seen) from 59.2 c/deg on.
///
/// A letter is not a grating: it is read from the whole band of its spectrum that tells the
/// letters apart, about 1 to 2.5 cycles per letter height (Solomon & Pelli 1994, Nature 369,
/// 395–397: letter identification goes through one channel of about 3 cycles per letter; the
/// chart's letters, five strokes tall, have their critical detail, one stroke, at 2.5 cycles
/// per letter, 30 / stroke c/deg). Following the observer of Watson & Ahumada (2008, J. Vis.
/// 8(4):17, acuity predicted from the wavefront by template matching of letters filtered by
/// the eye's optics and a neural contrast sensitivity, in noise), a letter of stroke s
/// arcmin is read when the energy its band keeps, weighted by the neural sensitivity, is
/// enough for an observer in noise of fixed density:
///   s · rms over the band of |OTF(f)| Â(f)  ≥  kLetterVisibility,
/// Â = A / max A, the rms taken over 1–2.5 cycles per letter in equal steps of log f. The
/// stroke in front is the letter's size: a letter twice as large spreads the same contrast
/// over four times the area and stands twice as far above the noise. The modulus counts: a
/// band shown with its contrast reversed (the spurious resolution of a defocused eye) still
/// tells the letters apart, the observer knowing the blur as the chart's own blurred letters
/// show it. kLetterVisibility is the one constant of the criterion, set once against that
/// observer (template matching of each blurred letter against the chart's ten blurred letters
/// in white noise of 1.0 ink contrast per pixel of 1/3′, a row read when 3/5 of its namings are
/// right); for a perfect eye it puts the neural limit of reading between 6/4.8 and 6/3.8.
///
/// As a threshold over the critical frequency f_c = 30 / s: the letter's modulation
///   M_L(f_c) = rms |OTF| Â / rms Â   (1 for a perfect eye)
/// against the letter threshold
///   T_L(f_c) = kLetterVisibility f_c / (30 rms Â),
/// both over the band 0.4 f_c … f_c. The predicted acuity is the finest critical frequency
/// read, and "smallest readable row" the same criterion at each row's stroke.
#include <span>
#include <vector>

#include "model/diffraction_spread.h"

namespace ocul {

inline constexpr double kMtfLargestFrequency = 60.0;  ///< c/deg, the plotted range
inline constexpr double kPeakSensitivity = 200.0;
/// cycles per letter height: the band a letter is read from.
inline constexpr double kLetterBandLow = 1.0;
inline constexpr double kLetterBandHigh = 2.5;
/// arcmin: what s · rms |OTF| Â over the band must reach for the letter to be read.
inline constexpr double kLetterVisibility = 0.2;

/// The MTF at f = 0, step, 2 step, … up to `largest` c/deg.
struct Mtf {
    double step = 1;
    std::vector<double> value;
    /// Linear interpolation; 0 beyond the last sample.
    double at(double frequency) const;
};

/// The MTF of a spread at one frequency (c/deg); 0 for an empty spread.
double mtfAt(const RadialSpread& spread, double frequency);
/// The MTF on a grid of frequencies (c/deg). Cost: samples × frequencies values of J0, the
/// frequencies split over `threads` (the same bits on any number).
Mtf modulationTransfer(const RadialSpread& spread, double step = 1.0, double largest = kMtfLargestFrequency,
                       unsigned threads = 1);

/// (2/π)(arccos s − s √(1 − s²)), s = frequency / cutoff; 0 at and beyond the cut-off.
double diffractionLimitedMtf(double frequency, double cutoff);
/// c/deg, the cut-off of a pupil of diameter D mm at λ nm: D / λ cycles per radian.
double pupilCutoff(double pupilDiameter, double wavelength);
/// c/deg, the cut-off of a pupil function on the retina seen from the rear nodal point:
/// 2 n a / (λ R) cycles per mm, times N'C mm per radian.
double pupilCutoff(const PupilFunction& pupil);

/// T(f): the contrast a grating of f c/deg needs on the retina to be seen.
double contrastThreshold(double frequency);

/// M_L(f_c): the modulation the eye keeps over the band of a letter whose critical
/// frequency is f_c c/deg (1 for a perfect eye); 0 for an empty MTF.
double letterModulation(const Mtf& mtf, double criticalFrequency);
/// T_L(f_c): the modulation over its band a letter of critical frequency f_c needs.
double letterThreshold(double criticalFrequency);

/// The predicted acuity: the finest letter read.
struct Acuity {
    double frequency = 0;  ///< c/deg, the critical frequency of the finest letter read
    double decimal = 0;    ///< frequency / 30 (6/6 = 1)
    double logMAR = 0;     ///< log10(30 / frequency)
    double snellen6 = 0;   ///< the x of 6/x, 6 · 30 / frequency
    Mtf mtf;               ///< |OTF| every kAcuityStep c/deg up to kMtfLargestFrequency
};
/// c/deg, the steps of the acuity's MTF and of its search.
inline constexpr double kAcuityStep = 0.25;
/// The finest critical frequency on steps of kAcuityStep from kAcuityStep to
/// kMtfLargestFrequency whose letter is read, the crossing after it interpolated; an acuity
/// of 0 frequency (decimal 0, logMAR and 6/x infinite) when no letter is read. Cost: 241
/// transforms of the spread's samples, split over `threads`.
Acuity predictedAcuity(const RadialSpread& spread, unsigned threads = 1);

/// Whether a letter of the given stroke (arcmin) is read by the criterion above.
bool readable(const Acuity& acuity, double strokeArcmin);
/// The chart's rows by their strokes (arcmin, largest first): the index of the smallest row
/// read, −1 when none is.
int smallestReadableRow(const Acuity& acuity, std::span<const double> strokesArcmin);

}  // namespace ocul
