// The Hankel transform of the pupil function, its encircled light, the picture and mixtures
// of wavelengths.
#include "model/diffraction_spread.h"

#include <algorithm>
#include <cmath>

#include "model/bessel.h"
#include "model/parallel.h"

namespace ocul {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kArcminPerRadian = 10800.0 / kPi;
/// Radial samples per diffraction unit λR/(n a): the Airy pattern's 80 % radius comes out
/// within 1 % of its exact 0.4485 λR/(n a) (0.7 %).
constexpr double kSamplesPerUnit = 10.0;

/// ∫ over [0, s] (0 ≤ s ≤ 1) of the cubic through f(−1), f(0), f(1), f(2), by its Lagrange
/// basis (at s = 1 the weights −1/24, 13/24, 13/24, −1/24).
double cubicIntegral(double fm, double f0, double f1, double f2, double s) {
    const double s2 = s * s, s3 = s2 * s, s4 = s3 * s;
    return -fm * (s4 / 4 - s3 + s2) / 6 + f0 * (s4 / 4 - 2 * s3 / 3 - s2 / 2 + 2 * s) / 2 -
           f1 * (s4 / 4 - s3 / 3 - s2) / 2 + f2 * (s4 / 4 - s2 / 2) / 6;
}

/// Linear interpolation of samples at equal steps; 0 beyond the last.
double sampleAt(const std::vector<double>& values, double step, double x) {
    const double s = x / step;
    const std::size_t k = std::size_t(s);
    if (k + 1 >= values.size()) return k + 1 == values.size() && s == double(k) ? values[k] : 0.0;
    const double f = s - double(k);
    return values[k] + (values[k + 1] - values[k]) * f;
}

/// The light between radius r_(m−1) and r_(m−1) + s (r_m − r_(m−1)), 0 ≤ s ≤ 1, from the
/// ring light f = 2π θ I(θ) per arcmin (I θ dθ is the light of the ring in either measure)
/// by the cubic through the samples m − 2 … m + 1. f is odd in θ, so f(−Δ) = −f(Δ) at the
/// centre; beyond the last sample f is taken as continuing its last step.
double intervalLight(const RadialSpread& spread, std::size_t m, double s) {
    const std::size_t n = spread.radius.size();
    const auto f = [&](std::size_t i) { return 2 * kPi * spread.radius[i] * spread.intensity[i]; };
    const double before = m >= 2 ? f(m - 2) : -f(1);
    const double after = m + 1 < n ? f(m + 1) : 2 * f(m) - f(m - 1);
    return (spread.radius[m] - spread.radius[m - 1]) * cubicIntegral(before, f(m - 1), f(m), after, s);
}

/// The light within radius r (arcmin): all the spread holds beyond its last sample.
double enclosedWithin(const RadialSpread& spread, double r) {
    const double step = spread.radius[1];
    const std::size_t m = std::size_t(r / step) + 1;
    if (m >= spread.radius.size()) return spread.enclosed.back();
    return spread.enclosed[m - 1] + intervalLight(spread, m, r / step - double(m - 1));
}

}  // namespace

SpreadGrid spreadGrid(const PupilFunction& pupil) {
    if (!pupil.passes()) return {};
    const double unit = pupil.diffractionUnit();
    const double nodal = pupil.nodalDistance();
    const double reach = pupil.reach + kSpreadMargin * unit;
    SpreadGrid grid;
    grid.step = std::atan(unit / kSamplesPerUnit / nodal) * kArcminPerRadian;
    const double end = std::atan(reach / nodal) * kArcminPerRadian;
    grid.count = int(std::min(double(kMaxSpreadSamples), std::ceil(end / grid.step) + 1));
    if (grid.count == kMaxSpreadSamples) grid.step = end / (kMaxSpreadSamples - 1);
    return grid;
}

RadialSpread diffractionSpread(const PupilFunction& pupil) { return diffractionSpread(pupil, spreadGrid(pupil)); }

namespace {

/// The pupil's terms of the Hankel sum, made once for all the spread's radii.
struct HankelTerms {
    bool valid = false;
    int n = 0;
    double norm = 0, nodal = 0, perfect = 0, step = 0;
    std::vector<double> re, im, beta;
};

constexpr double kPerArcmin = 1.0 / kArcminPerRadian;

/// Per arcmin² from per mm²: I_θ = I_r r (dr/dθ) / θ, r = N'C tan θ.
double areaFactor(double nodal, double theta) {
    const double t = theta * kPerArcmin;
    const double sec2 = 1 + std::tan(t) * std::tan(t);
    const double ratio = t > 0 ? std::tan(t) / t : 1.0;
    return nodal * nodal * ratio * sec2 * kPerArcmin * kPerArcmin;
}

HankelTerms hankelTerms(const PupilFunction& pupil, const SpreadGrid& grid) {
    HankelTerms h;
    if (!pupil.passes() || grid.count < 3 || !(grid.step > 0)) return h;
    const int n = pupil.samples();
    const double lambda = pupil.wavelength * 1e-6;  // mm
    const double k = 2 * kPi / lambda;
    // The pupil's terms c_j = 2π ρ_j w_j A_j e^(i k W_j) and the spatial frequencies of its rings.
    const std::size_t terms = std::size_t(n);
    h.re.resize(terms);
    h.im.resize(terms);
    h.beta.resize(terms);
    double light = 0, perfect = 0;
    for (int j = 0; j < n; ++j) {
        const double a = pupil.amplitude[std::size_t(j)];
        const double phase = k * pupil.error[std::size_t(j)];
        const double rho = pupil.rho[std::size_t(j)];
        const double ring = 2 * kPi * rho * pupil.weight[std::size_t(j)];  // 2π ρ dρ
        h.re[std::size_t(j)] = ring * a * std::cos(phase);
        h.im[std::size_t(j)] = ring * a * std::sin(phase);
        h.beta[std::size_t(j)] = 2 * kPi * pupil.imageIndex * rho / (lambda * pupil.sphereRadius);
        light += a * a * ring;
        perfect += ring * a;
    }
    const double scale = lambda * pupil.sphereRadius / pupil.imageIndex;
    h.norm = 1.0 / (scale * scale * light);  // I = |U|² norm, per mm²
    h.nodal = pupil.nodalDistance();
    h.perfect = perfect;
    h.n = n;
    h.step = grid.step;
    h.valid = true;
    return h;
}

/// The radii m in [begin, end) of the spread: each one's sum the same wherever it is made.
void hankelSamples(const HankelTerms& h, std::size_t begin, std::size_t end, RadialSpread& spread) {
    const BesselJ0 j0 = besselJ0Table();
    for (std::size_t m = begin; m < end; ++m) {
        const double theta = h.step * double(m);
        const double r = h.nodal * std::tan(theta * kPerArcmin);
        double ur = 0, ui = 0;
        for (int j = 0; j < h.n; ++j) {
            const double b = j0(h.beta[std::size_t(j)] * r);
            ur += h.re[std::size_t(j)] * b;
            ui += h.im[std::size_t(j)] * b;
        }
        spread.radius[m] = theta;
        spread.intensity[m] = (ur * ur + ui * ui) * h.norm * areaFactor(h.nodal, theta);
    }
}

void sizeSpread(RadialSpread& spread, const SpreadGrid& grid) {
    const std::size_t count = std::size_t(grid.count);
    spread.radius.resize(count);
    spread.intensity.resize(count);
    spread.enclosed.resize(count);
}

/// The enclosed light, ∫ 2π θ I dθ interval by interval, and the peaks.
void finishSpread(const HankelTerms& h, RadialSpread& spread) {
    const std::size_t count = spread.radius.size();
    for (std::size_t m = 1; m < count; ++m) spread.enclosed[m] = spread.enclosed[m - 1] + intervalLight(spread, m, 1.0);
    spread.perfectPeak = h.perfect * h.perfect * h.norm * areaFactor(h.nodal, 0);
    spread.peak = *std::max_element(spread.intensity.begin(), spread.intensity.end());
    spread.strehl = spread.peak / spread.perfectPeak;
}

/// Radii of one wavelength's spread in one part of spectralSpreads' split.
constexpr std::size_t kSamplesPerPart = 48;

}  // namespace

RadialSpread diffractionSpread(const PupilFunction& pupil, const SpreadGrid& grid) {
    RadialSpread spread;
    const HankelTerms h = hankelTerms(pupil, grid);
    if (!h.valid) return spread;
    sizeSpread(spread, grid);
    hankelSamples(h, 0, spread.radius.size(), spread);
    finishSpread(h, spread);
    return spread;
}

double encircledDiameter(const RadialSpread& spread, double share) {
    if (spread.empty()) return INFINITY;
    const auto& e = spread.enclosed;
    const auto above = std::find_if(e.begin(), e.end(), [&](double v) { return v >= share; });
    if (above == e.end()) return INFINITY;
    const std::size_t m = std::size_t(above - e.begin());
    if (m == 0) return 0.0;
    // Within the interval the enclosed light rises along the cubic's integral: bisection.
    double lo = 0, hi = 1;
    for (int k = 0; k < 40; ++k) {
        const double mid = (lo + hi) / 2;
        (e[m - 1] + intervalLight(spread, m, mid) < share ? lo : hi) = mid;
    }
    return 2 * (spread.radius[m - 1] + (spread.radius[m] - spread.radius[m - 1]) * (lo + hi) / 2);
}

PointSpread spreadPicture(const RadialSpread& spread, double pixelsPerArcmin, int maxSize, unsigned threads) {
    PointSpread psf;
    psf.pixelsPerArcmin = pixelsPerArcmin;
    if (spread.empty()) {
        psf.light.assign(1, 0.0);
        return psf;
    }
    const double step = spread.radius[1];
    const int maxRadius = std::max(0, (std::max(1, maxSize) - 1) / 2);
    const double reach = encircledDiameter(spread, kPictureShare) / 2;
    const double wanted = std::isfinite(reach) ? std::ceil(reach * pixelsPerArcmin) + 1 : double(maxRadius);
    const int radius = int(std::min(double(maxRadius), wanted));
    psf.size = 2 * radius + 1;
    psf.light.assign(std::size_t(psf.size) * psf.size, 0.0);
    // The light on each pixel of one octant (0 <= dy <= dx), by 3 × 3 points: the columns dx
    // split over the threads, each pixel's value the same on any; then summed and mirrored
    // in one order.
    const double pixelArea = 1.0 / (pixelsPerArcmin * pixelsPerArcmin);
    const auto octant = [](int dx, int dy) { return std::size_t(dx) * std::size_t(dx + 1) / 2 + std::size_t(dy); };
    std::vector<double> values(octant(radius + 1, 0));
    // A column's work grows with dx: chunks of a few columns, so that the last are not all one
    // worker's.
    parallelFor(std::size_t(radius + 1), [&](std::size_t begin, std::size_t end) {
        for (int dx = int(begin); dx < int(end); ++dx)
            for (int dy = 0; dy <= dx; ++dy) {
                double value = 0;
                for (int sx = -1; sx <= 1; ++sx)
                    for (int sy = -1; sy <= 1; ++sy) {
                        const double px = dx + sx / 3.0, py = dy + sy / 3.0;
                        value += sampleAt(spread.intensity, step, std::sqrt(px * px + py * py) / pixelsPerArcmin);
                    }
                values[octant(dx, dy)] = value * (pixelArea / 9);
            }
    }, threads, 8);
    const int c = radius, n = psf.size;
    double sum = 0;
    for (int dx = 0; dx <= radius; ++dx)
        for (int dy = 0; dy <= dx; ++dy) {
            const double value = values[octant(dx, dy)];
            const double copies = dx == 0 ? 1.0 : (dy == 0 || dy == dx) ? 4.0 : 8.0;
            sum += copies * value;
            for (const auto& [p, q] : {std::pair{dx, dy}, std::pair{dy, dx}})
                for (int mx : {-1, 1})
                    for (int my : {-1, 1})
                        psf.light[std::size_t(c + my * q) * n + std::size_t(c + mx * p)] = value;
        }
    // The points sample a narrow core only roughly: the picture is brought to the light of the
    // circle of its own area, radius (size / √π) pixels, and the rest is cut off.
    const double held = enclosedWithin(spread, psf.size / std::sqrt(kPi) / pixelsPerArcmin);
    if (sum > 0)
        for (double& l : psf.light) l *= held / sum;
    psf.cutShare = std::clamp(1.0 - held, 0.0, 1.0);
    return psf;
}

RadialSpread mixedSpread(std::span<const RadialSpread> spreads, std::span<const double> weights) {
    RadialSpread mix;
    if (spreads.empty() || spreads.size() != weights.size()) return mix;
    const std::size_t count = spreads[0].radius.size();
    for (const RadialSpread& s : spreads)
        if (s.radius.size() != count || (count > 1 && s.radius[1] != spreads[0].radius[1])) return mix;
    mix.radius = spreads[0].radius;
    mix.intensity.assign(count, 0.0);
    mix.enclosed.assign(count, 0.0);
    for (std::size_t i = 0; i < spreads.size(); ++i) {
        for (std::size_t m = 0; m < count; ++m) {
            mix.intensity[m] += weights[i] * spreads[i].intensity[m];
            mix.enclosed[m] += weights[i] * spreads[i].enclosed[m];
        }
        mix.perfectPeak += weights[i] * spreads[i].perfectPeak;
    }
    if (count == 0) return mix;
    mix.peak = *std::max_element(mix.intensity.begin(), mix.intensity.end());
    mix.strehl = mix.peak / mix.perfectPeak;
    return mix;
}

RadialSpread monochromaticSpread(const EyeModel& eye, const Spectacles& glasses, const ObjectPoint& object,
                                 double pupilDiameter, double wavelength, const SpreadLight& light) {
    const PupilFunction pupil =
        tracedWavefront(modelAtWavelength(eye, wavelength), spectaclesAtWavelength(glasses, wavelength, light.abbeNumber),
                        object, pupilDiameter, {wavelength, light.stilesCrawford});
    return diffractionSpread(pupil);
}

std::vector<RadialSpread> spectralSpreads(const EyeModel& eye, const Spectacles& glasses, const ObjectPoint& object,
                                          double pupilDiameter, std::span<const double> wavelengths,
                                          const SpreadLight& light, unsigned threads) {
    const std::size_t count = wavelengths.size();
    if (count == 0) return {};
    std::vector<PupilFunction> pupils(count);
    parallelFor(count, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            const double wavelength = wavelengths[i];
            pupils[i] = tracedWavefront(modelAtWavelength(eye, wavelength),
                                        spectaclesAtWavelength(glasses, wavelength, light.abbeNumber), object,
                                        pupilDiameter, {wavelength, light.stilesCrawford});
        }
    }, threads, 1);
    // One grid for all: the finest step, the farthest end.
    double step = INFINITY, end = 0;
    for (const PupilFunction& p : pupils) {
        if (!p.passes()) return {};
        const SpreadGrid g = spreadGrid(p);
        step = std::min(step, g.step);
        end = std::max(end, g.step * (g.count - 1));
    }
    SpreadGrid grid{step, int(std::min(double(kMaxSpreadSamples), std::ceil(end / step) + 1))};
    if (grid.count == kMaxSpreadSamples) grid.step = end / (kMaxSpreadSamples - 1);
    // Every wavelength's radii in parts of kSamplesPerPart, all of them over the threads: the
    // wavelengths' sums differ in cost (the pupil's nodes grow with its waves of error), and
    // parts of one size keep every thread busy to the end. Each radius is the sum
    // diffractionSpread makes, bit for bit.
    std::vector<HankelTerms> terms(count);
    std::vector<RadialSpread> spreads(count);
    for (std::size_t i = 0; i < count; ++i) {
        terms[i] = hankelTerms(pupils[i], grid);
        if (terms[i].valid) sizeSpread(spreads[i], grid);  // else empty, as diffractionSpread's
    }
    const std::size_t partsPerSpread = (std::size_t(grid.count) + kSamplesPerPart - 1) / kSamplesPerPart;
    parallelFor(count * partsPerSpread, [&](std::size_t begin, std::size_t end) {
        for (std::size_t part = begin; part < end; ++part) {
            const std::size_t i = part / partsPerSpread, first = (part % partsPerSpread) * kSamplesPerPart;
            if (terms[i].valid)
                hankelSamples(terms[i], first, std::min(std::size_t(grid.count), first + kSamplesPerPart), spreads[i]);
        }
    }, threads, 1);
    parallelFor(count, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            if (terms[i].valid) finishSpread(terms[i], spreads[i]);
    }, threads, 1);
    return spreads;
}

RadialSpread spectralSpread(const EyeModel& eye, const Spectacles& glasses, const ObjectPoint& object,
                            double pupilDiameter, const Spectrum& spectrum, const SpreadLight& light,
                            unsigned threads) {
    if (spectrum.size() == 0 || spectrum.weight.size() != spectrum.size()) return {};
    const std::vector<RadialSpread> spreads =
        spectralSpreads(eye, glasses, object, pupilDiameter, spectrum.wavelength, light, threads);
    if (spreads.empty()) return {};
    return mixedSpread(spreads, spectrum.weight);
}

}  // namespace ocul
