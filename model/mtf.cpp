// The MTF by the Hankel transform of the radial spread, the threshold and the acuity.
#include "model/mtf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "model/bessel.h"
#include "model/parallel.h"

namespace ocul {

namespace {

constexpr double kPi = 3.14159265358979323846;
/// Points of a letter's band, equal steps of log frequency (their centres).
constexpr int kBandPoints = 16;

/// Â(f): Mannos & Sakrison's sensitivity over its peak.
double relativeSensitivity(double frequency) {
    const double a = 2.6 * (0.0192 + 0.114 * frequency) * std::exp(-std::pow(0.114 * frequency, 1.1));
    return a / 0.98088;  // the peak, at 7.89 c/deg
}

/// The frequencies of the band of a letter of critical frequency f_c (2.5 cycles per letter).
template <class F>
double bandRms(double criticalFrequency, F value) {
    const double low = criticalFrequency * kLetterBandLow / kLetterBandHigh;
    double sum = 0;
    for (int j = 0; j < kBandPoints; ++j) {
        const double f = low * std::pow(kLetterBandHigh / kLetterBandLow, (j + 0.5) / kBandPoints);
        const double v = value(f);
        sum += v * v;
    }
    return std::sqrt(sum / kBandPoints);
}

/// The spread's samples as the transfer's integrand needs them: θ in degrees and the ring
/// weight I(θ) 2π θ per degree², each made once for every frequency by the same operations
/// the integrand's product makes them in (the same bits).
struct TransferTerms {
    std::vector<double> theta, ring;
    double h = 0;  ///< the step, degrees
    explicit TransferTerms(const RadialSpread& spread) : theta(spread.radius.size()), ring(spread.radius.size()) {
        h = spread.radius[1] / 60.0;
        for (std::size_t m = 0; m < theta.size(); ++m) {
            theta[m] = spread.radius[m] / 60.0;
            ring[m] = spread.intensity[m] * 3600.0 * 2 * kPi * theta[m];
        }
    }
};

/// The optical transfer function (real: the spread is symmetric),
/// ∫ I(θ) J0(2π f θ) 2π θ dθ by Simpson's rule over the samples (the trapezoid on a last odd
/// interval), θ in degrees, f in c/deg.
double transfer(const TransferTerms& terms, double frequency, const BesselJ0& j0) {
    const std::size_t n = terms.theta.size();
    const double h = terms.h;
    const double k = 2 * kPi * frequency;
    const double* theta = terms.theta.data();
    const double* ring = terms.ring.data();
    const auto f = [&](std::size_t m) { return ring[m] * j0(k * theta[m]); };  // per degree²
    const std::size_t last = (n - 1) % 2 == 0 ? n - 1 : n - 2;
    double sum = 0;
    for (std::size_t m = 0; m + 2 <= last; m += 2) sum += h / 3 * (f(m) + 4 * f(m + 1) + f(m + 2));
    if (last != n - 1) sum += h / 2 * (f(n - 2) + f(n - 1));
    return sum;
}

}  // namespace

double Mtf::at(double frequency) const {
    const double s = frequency / step;
    if (!(s >= 0) || value.empty()) return 0.0;
    const std::size_t k = std::size_t(s);
    if (k + 1 >= value.size()) return k + 1 == value.size() && s == double(k) ? value[k] : 0.0;
    return value[k] + (value[k + 1] - value[k]) * (s - double(k));
}

double mtfAt(const RadialSpread& spread, double frequency) {
    if (spread.samples() < 3) return 0.0;
    const BesselJ0 j0 = besselJ0Table();
    const TransferTerms terms(spread);
    const double total = transfer(terms, 0.0, j0);
    return total > 0 ? std::fabs(transfer(terms, frequency, j0)) / total : 0.0;
}

Mtf modulationTransfer(const RadialSpread& spread, double step, double largest, unsigned threads) {
    Mtf mtf;
    mtf.step = step;
    if (spread.samples() < 3 || !(step > 0)) return mtf;
    const BesselJ0 j0 = besselJ0Table();
    const TransferTerms terms(spread);
    const double total = transfer(terms, 0.0, j0);
    const int count = int(std::floor(largest / step + 1e-9)) + 1;
    mtf.value.assign(std::size_t(count), 0.0);
    // Each frequency's sum is the same on any thread; a chunk of frequencies is a few
    // thousand values of J0, enough to pay for a worker's wake.
    const std::size_t chunk = std::max<std::size_t>(4, std::size_t(16384 / std::max(1, spread.samples())));
    parallelFor(std::size_t(count), [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            mtf.value[i] = total > 0 ? std::fabs(transfer(terms, double(i) * step, j0)) / total : 0.0;
    }, threads, chunk);
    return mtf;
}

double diffractionLimitedMtf(double frequency, double cutoff) {
    const double s = std::fabs(frequency) / cutoff;
    if (!(s < 1)) return 0.0;
    return 2 / kPi * (std::acos(s) - s * std::sqrt(1 - s * s));
}

double pupilCutoff(double pupilDiameter, double wavelength) {
    return pupilDiameter / (wavelength * 1e-6) * kPi / 180.0;
}

double pupilCutoff(const PupilFunction& pupil) {
    const double perMm = 2 * pupil.imageIndex * pupil.edge / (pupil.wavelength * 1e-6 * pupil.sphereRadius);
    return perMm * pupil.nodalDistance() * kPi / 180.0;
}

double contrastThreshold(double frequency) {
    const double a = 2.6 * (0.0192 + 0.114 * frequency) * std::exp(-std::pow(0.114 * frequency, 1.1));
    return 1.0 / (kPeakSensitivity * a);
}

double letterModulation(const Mtf& mtf, double criticalFrequency) {
    if (mtf.value.empty() || !(criticalFrequency > 0)) return 0.0;
    const double weighted = bandRms(criticalFrequency, [&](double f) { return mtf.at(f) * relativeSensitivity(f); });
    return weighted / bandRms(criticalFrequency, relativeSensitivity);
}

double letterThreshold(double criticalFrequency) {
    return kLetterVisibility * criticalFrequency / (30.0 * bandRms(criticalFrequency, relativeSensitivity));
}

namespace {

/// The band's frequencies and Â there, for a critical frequency f_c.
struct Band {
    std::array<double, kBandPoints> frequency{}, weight{};
};
Band bandOf(double criticalFrequency) {
    Band band;
    const double low = criticalFrequency * kLetterBandLow / kLetterBandHigh;
    for (int j = 0; j < kBandPoints; ++j) {
        const double f = low * std::pow(kLetterBandHigh / kLetterBandLow, (j + 0.5) / kBandPoints);
        band.frequency[std::size_t(j)] = f;
        band.weight[std::size_t(j)] = relativeSensitivity(f);
    }
    return band;
}

/// s · rms |OTF| Â − kLetterVisibility in units of the band's rms, the sign of M_L − T_L:
/// rms |OTF| Â − kLetterVisibility f_c / 30, positive while the letter is read.
double letterMargin(const Mtf& mtf, double criticalFrequency, const Band& band) {
    double sum = 0;
    for (int j = 0; j < kBandPoints; ++j) {
        const double v = mtf.at(band.frequency[std::size_t(j)]) * band.weight[std::size_t(j)];
        sum += v * v;
    }
    return std::sqrt(sum / kBandPoints) - kLetterVisibility * criticalFrequency / 30.0;
}

/// The bands of the acuity's steps, made once.
const std::vector<Band>& stepBands() {
    static const std::vector<Band> bands = [] {
        std::vector<Band> b;
        const int steps = int(std::lround(kMtfLargestFrequency / kAcuityStep));
        for (int i = 0; i <= steps; ++i) b.push_back(bandOf(i * kAcuityStep));
        return b;
    }();
    return bands;
}

}  // namespace

Acuity predictedAcuity(const RadialSpread& spread, unsigned threads) {
    Acuity acuity;
    acuity.logMAR = acuity.snellen6 = INFINITY;
    acuity.mtf = modulationTransfer(spread, kAcuityStep, kMtfLargestFrequency, threads);
    if (acuity.mtf.value.empty() || !(acuity.mtf.value[0] > 0)) return acuity;
    // The finest letter read: the last step whose margin is not negative, and the crossing
    // to the next step (a letter band's margin can rise again beyond a lost one when the
    // blur's contrast-reversed lobes carry a band; the finest letter read counts, as the rows
    // do).
    const int steps = int(std::lround(kMtfLargestFrequency / kAcuityStep));
    const std::vector<Band>& bands = stepBands();
    double found = 0;
    for (int i = steps; i >= 1; --i) {
        const double f = i * kAcuityStep;
        const double now = letterMargin(acuity.mtf, f, bands[std::size_t(i)]);
        if (now < 0) continue;
        if (i == steps) {
            found = f;
        } else {
            const double next = letterMargin(acuity.mtf, f + kAcuityStep, bands[std::size_t(i) + 1]);
            found = f + kAcuityStep * now / (now - next);
        }
        break;
    }
    if (!(found > 0)) return acuity;
    acuity.frequency = found;
    acuity.decimal = found / 30.0;
    acuity.logMAR = std::log10(30.0 / found);
    acuity.snellen6 = 6.0 * 30.0 / found;
    return acuity;
}

bool readable(const Acuity& acuity, double strokeArcmin) {
    if (!(strokeArcmin > 0) || acuity.mtf.value.empty()) return false;
    const double f = 30.0 / strokeArcmin;
    return letterMargin(acuity.mtf, f, bandOf(f)) >= 0;
}

int smallestReadableRow(const Acuity& acuity, std::span<const double> strokesArcmin) {
    int row = -1;
    for (std::size_t i = 0; i < strokesArcmin.size(); ++i)
        if (readable(acuity, strokesArcmin[i])) row = int(i);
    return row;
}

}  // namespace ocul
