// The MTF by the Hankel transform of the radial spread, the threshold and the acuity.
#include "model/mtf.h"

#include <cmath>

#include "model/bessel.h"

namespace ocul {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kAcuityStep = 0.25;

/// The optical transfer function (real: the spread is symmetric),
/// ∫ I(θ) J0(2π f θ) 2π θ dθ by Simpson's rule over the samples (the trapezoid on a last odd
/// interval), θ in degrees, f in c/deg.
double transfer(const RadialSpread& spread, double frequency, const BesselJ0& j0) {
    const std::size_t n = spread.radius.size();
    const double h = spread.radius[1] / 60.0;  // degrees
    const double k = 2 * kPi * frequency;
    const auto f = [&](std::size_t m) {
        const double theta = spread.radius[m] / 60.0;
        return spread.intensity[m] * 3600.0 * 2 * kPi * theta * j0(k * theta);  // per degree²
    };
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
    const double total = transfer(spread, 0.0, j0);
    return total > 0 ? std::fabs(transfer(spread, frequency, j0)) / total : 0.0;
}

Mtf modulationTransfer(const RadialSpread& spread, double step, double largest) {
    Mtf mtf;
    mtf.step = step;
    if (spread.samples() < 3 || !(step > 0)) return mtf;
    const BesselJ0 j0 = besselJ0Table();
    const double total = transfer(spread, 0.0, j0);
    const int count = int(std::floor(largest / step + 1e-9)) + 1;
    for (int i = 0; i < count; ++i)
        mtf.value.push_back(total > 0 ? std::fabs(transfer(spread, i * step, j0)) / total : 0.0);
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

Acuity predictedAcuity(const RadialSpread& spread) {
    Acuity acuity;
    acuity.logMAR = acuity.snellen6 = INFINITY;
    if (spread.samples() < 3) return acuity;
    const BesselJ0 j0 = besselJ0Table();
    const double total = transfer(spread, 0.0, j0);
    if (!(total > 0)) return acuity;
    // The margin OTF − T, positive while the grating is seen (a negative OTF shows it with
    // its contrast reversed: not resolved).
    const auto margin = [&](double f) { return transfer(spread, f, j0) / total - contrastThreshold(f); };
    double before = margin(kAcuityStep);
    if (before < 0) return acuity;
    double found = kMtfLargestFrequency;
    for (double f = 2 * kAcuityStep; f <= kMtfLargestFrequency + 1e-9; f += kAcuityStep) {
        const double now = margin(f);
        if (now < 0) {
            found = f - kAcuityStep * now / (now - before);
            break;
        }
        before = now;
    }
    acuity.frequency = found;
    acuity.decimal = found / 30.0;
    acuity.logMAR = std::log10(30.0 / found);
    acuity.snellen6 = 6.0 * 30.0 / found;
    return acuity;
}

bool readable(const Acuity& acuity, double strokeArcmin) { return 30.0 / strokeArcmin <= acuity.frequency; }

int smallestReadableRow(const Acuity& acuity, std::span<const double> strokesArcmin) {
    int row = -1;
    for (std::size_t i = 0; i < strokesArcmin.size(); ++i)
        if (readable(acuity, strokesArcmin[i])) row = int(i);
    return row;
}

}  // namespace ocul
