// The chart's spreads in every light: 13 wave spreads mixed by the lights' weights, or, for a
// blur of many waves, 13 geometric fans' radial light mixed the same way.
#include "model/chart_spreads.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "model/chart_place.h"
#include "model/dispersion.h"
#include "model/state.h"
#include "model/state_values.h"

namespace ocul {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kArcminPerRadian = 10800.0 / kPi;
/// The geometric spread's samples: about 400 across its reach, none finer than 0.02′.
constexpr int kFanSamples = 400;
constexpr double kFinestFanStep = 0.02;

Spectrum lightOf(ChartLight which) {
    switch (which) {
        case ChartLight::White: return whiteLight();
        case ChartLight::At555: return monochromatic(555.0);
        case ChartLight::Red: return channelLight(Channel::Red);
        case ChartLight::Green: return channelLight(Channel::Green);
        case ChartLight::Blue: return channelLight(Channel::Blue);
        case ChartLight::DuochromeRed: return duochromeLight(DuochromeHalf::Red);
        default: return duochromeLight(DuochromeHalf::Green);
    }
}

/// The annulus a ring's light covers (arcmin): between its inner and outer landing, from the
/// centre where they lie on either side of it.
std::pair<double, double> ringAnnulus(const RingLanding& ring) {
    const double a = std::fabs(ring.inner), b = std::fabs(ring.outer);
    return {ring.inner * ring.outer < 0 ? 0.0 : std::min(a, b), std::max(a, b)};
}

SpreadFan fanAt(const EyeModel& eye, const Spectacles& glasses, const ObjectPoint& object, double pupil,
                double wavelength, double abbe) {
    return traceSpreadFan(modelAtWavelength(eye, wavelength), spectaclesAtWavelength(glasses, wavelength, abbe), object,
                          pupil);
}

double fanReach(const SpreadFan& fan) {
    double reach = 0;
    for (int k = 0; k < fan.ringCount; ++k) reach = std::max(reach, ringAnnulus(fan.rings[std::size_t(k)]).second);
    return reach;
}

}  // namespace

RadialSpread fanRadialSpread(const SpreadFan& fan, const SpreadGrid& grid, double pupilDiameter, double wavelength) {
    RadialSpread spread;
    const double step = grid.step;
    if (fan.raysPassing == 0 || !(step > 0) || grid.count < 3) return spread;
    const std::size_t count = std::size_t(grid.count);
    // The light within radius r, Σ over the rings of 0 (r ≤ lo), L (r² − lo²) / (hi² − lo²)
    // (lo < r < hi) or L (r ≥ hi), is a + b r² on each stretch between ring edges: the changes
    // of a and b at the half steps r_j = j Δ/2, summed up, give it at every sample and midway.
    const std::size_t halves = 2 * count + 1;
    std::vector<double> da(halves + 1, 0.0), db(halves + 1, 0.0);
    const auto firstAbove = [&](double r) {  // the first half step j with r_j > r
        return std::min(halves, std::size_t(std::max(0.0, std::floor(r / (step / 2)) + 1)));
    };
    for (int k = 0; k < fan.ringCount; ++k) {
        const RingLanding& ring = fan.rings[std::size_t(k)];
        const auto [lo, hi] = ringAnnulus(ring);
        const std::size_t from = firstAbove(lo), to = hi > lo ? firstAbove(hi) : from;
        if (to > from) {
            const double c = ring.light / (hi * hi - lo * lo);
            db[from] += c, db[to] -= c;
            da[from] -= c * lo * lo, da[to] += c * lo * lo;
        }
        da[to] += ring.light;
    }
    std::vector<double> within(halves);
    double a = 0, b = 0;
    for (std::size_t j = 0; j < halves; ++j) {
        a += da[j], b += db[j];
        const double r = step / 2 * double(j);
        within[j] = a + b * r * r;
    }
    spread.radius.resize(count);
    spread.intensity.resize(count);
    spread.enclosed.resize(count);
    for (std::size_t m = 0; m < count; ++m) {
        const double r = step * double(m);
        const double inner = m == 0 ? 0.0 : r - step / 2, outer = r + step / 2;
        spread.radius[m] = r;
        spread.intensity[m] = (within[2 * m + 1] - (m == 0 ? 0.0 : within[2 * m - 1])) /
                              (kPi * (outer * outer - inner * inner));
        spread.enclosed[m] = within[2 * m];
    }
    // The Airy peak of the same pupil in visual angle, per arcmin²: π D² / (4 λ²) per steradian.
    const double ratio = pupilDiameter / (wavelength * 1e-6);
    spread.perfectPeak = kPi * ratio * ratio / 4 / (kArcminPerRadian * kArcminPerRadian);
    spread.peak = *std::max_element(spread.intensity.begin(), spread.intensity.end());
    spread.strehl = spread.peak / spread.perfectPeak;
    return spread;
}

ChartSpreads chartSpreads(const EyeModel& eye, const Spectacles& glasses, const ObjectPoint& object, double pupilDiameter,
                          const SpreadLight& how, unsigned threads) {
    ChartSpreads out;
    const SpreadFan fan555 = fanAt(eye, glasses, object, pupilDiameter, 555.0, how.abbeNumber);
    out.geometricDiameter = encircledDiameter(fan555);
    const double unit = 555e-6 / pupilDiameter * kArcminPerRadian;  // λ/D, arcmin
    out.diffraction = out.geometricDiameter <= kWaveBlurLimit * unit;
    const Spectrum white = whiteLight();
    std::vector<double> wavelengths = white.wavelength;
    wavelengths.push_back(555.0);
    const std::size_t count = wavelengths.size();
    std::vector<RadialSpread> spreads;
    if (out.diffraction) {
        spreads = spectralSpreads(eye, glasses, object, pupilDiameter, wavelengths, how, threads);
    } else {
        // The rings of each wavelength's fan on one grid, as fine as the widest fan allows.
        std::vector<SpreadFan> fans(count);
        double reach = 0;
        for (std::size_t i = 0; i < count; ++i) {
            fans[i] = i + 1 == count ? fan555 : fanAt(eye, glasses, object, pupilDiameter, wavelengths[i], how.abbeNumber);
            if (fans[i].raysPassing == 0) return out;
            reach = std::max(reach, fanReach(fans[i]));
        }
        if (!std::isfinite(reach)) return out;
        SpreadGrid grid;
        grid.step = std::max(kFinestFanStep, reach / kFanSamples);
        grid.count = int(std::ceil(reach / grid.step)) + 3;
        spreads.resize(count);
        parallelFor(count, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i)
                spreads[i] = fanRadialSpread(fans[i], grid, pupilDiameter, wavelengths[i]);
        }, threads, 1);
    }
    if (spreads.size() != count) return out;
    for (std::size_t k = 0; k < out.light.size(); ++k) {
        const ChartLight which = ChartLight(k);
        if (which == ChartLight::At555) {
            out.light[k] = spreads.back();
            continue;
        }
        const Spectrum mix = lightOf(which);  // over the wavelengths of white light
        out.light[k] = mixedSpread(std::span(spreads).first(count - 1), mix.weight);
    }
    // Each acuity's frequencies on every thread: two halves of the pool, one light on each,
    // would leave the caller waiting for the longer one.
    out.whiteAcuity = predictedAcuity(out[ChartLight::White], threads);
    out.acuity555 = predictedAcuity(out[ChartLight::At555], threads);
    return out;
}

namespace {

struct ChartKey {
    EyeModel eye;
    Spectacles glasses;
    double vergence = 0, pupil = 0, abbe = 0;
    bool stilesCrawford = false;
    bool operator==(const ChartKey&) const = default;
};

std::optional<ChartKey> keptKey;
ChartSpreads kept;
int computed = 0;

}  // namespace

double currentWavePupil() { return std::clamp(pupilDiameter, kSmallestPupil, kLargestPupil); }

double currentChartSpreadVergence() { return chartVergence(currentChartPlace(), a0); }

int chartSpreadsComputed() { return computed; }

const ChartSpreads& currentChartSpreads() {
    // The chart stands on the axis: only its distance counts, not the figure's height.
    const ChartKey key{currentEyeModel(), currentSpectacles(), currentChartSpreadVergence(), currentWavePupil(),
                       glassAbbeNumber, stilesCrawford};
    if (keptKey != key) {
        kept = chartSpreads(key.eye, key.glasses, ObjectPoint::at(1000.0 / key.vergence, 0.0), key.pupil,
                            {key.abbe, key.stilesCrawford});
        keptKey = key;
        ++computed;
    }
    return kept;
}

}  // namespace ocul
