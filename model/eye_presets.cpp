// Solving the eye length for a far point, and the lens limit for an amplitude.
#include "model/eye_presets.h"

#include <cmath>

#include "model/parallel.h"
#include "model/refraction.h"

namespace ocul {

namespace {

constexpr double kVergenceTolerance = 0.002;
constexpr int kMaxBisections = 60;

double farPointOf(const Eye& relaxed) {
    return bestFocus(relaxed, Spectacles{}, analysisThreads()).vergence;
}

/// Bisection for a value whose figure decreases as the value grows; false where the figure
/// at both ends does not bracket the target.
template <typename Figure>
bool bisectDecreasing(double lo, double hi, double target, Figure figure, double* solution) {
    double fLo = figure(lo), fHi = figure(hi);
    if (!(fLo >= target && target >= fHi)) return false;
    for (int k = 0; k < kMaxBisections; ++k) {
        const double mid = (lo + hi) / 2;
        const double fMid = figure(mid);
        if (std::fabs(fMid - target) <= kVergenceTolerance) {
            *solution = mid;
            return true;
        }
        if (fMid > target) {
            lo = mid;
            fLo = fMid;
        } else {
            hi = mid;
            fHi = fMid;
        }
    }
    *solution = std::fabs(fLo - target) < std::fabs(fHi - target) ? lo : hi;
    return true;
}

}  // namespace

std::optional<Eye> eyeWithFarPoint(const Eye& eye, double farVergence) {
    // A longer eye is more short-sighted: the far point falls as the stretch grows. The
    // stretch stays strictly inside (1 / max, max), as the retina drag keeps it.
    const Eye relaxed = relaxedLens(eye);
    const double margin = 1e-6;
    const auto far = [&](double t) {
        Eye e = relaxed;
        e.retinaStretch = t;
        return farPointOf(e);
    };
    double t = 0;
    if (!bisectDecreasing(1 / eye.maxStretch + margin, eye.maxStretch - margin, farVergence, far, &t))
        return std::nullopt;
    Eye out = relaxed;
    out.retinaStretch = t;
    return out;
}

std::optional<Eye> withAccommodationLeft(const Eye& eye, double amplitude) {
    Eye free = eye;
    free.presbyopicLimit = 0;
    const double far = farPointOf(relaxedLens(free));
    // A lower edge height rounds the lens and brings the near point nearer (more negative):
    // the near point rises with the height.
    const auto minusNear = [&](double height) {
        return -bestFocus(accommodated(free, height), Spectacles{}, analysisThreads()).vergence;
    };
    double height = 0;
    if (!bisectDecreasing(roundestLensHeight(free), relaxedLensHeight(free), -(far - amplitude),
                          minusNear, &height))
        return std::nullopt;
    Eye out = eye;
    out.presbyopicLimit = height;
    return out;
}

std::optional<Eye> presetEye(EyePreset preset) {
    const Eye start = startEye();
    switch (preset) {
        case EyePreset::Start:
            return start;
        case EyePreset::NormalSighted:
            return eyeWithFarPoint(start, 0.0);
        case EyePreset::ShortSighted:
            return eyeWithFarPoint(start, kShortSightedFarPoint);
        case EyePreset::FarSighted:
            return eyeWithFarPoint(start, kFarSightedFarPoint);
        case EyePreset::Presbyopic: {
            const auto normal = eyeWithFarPoint(start, 0.0);
            if (!normal) return std::nullopt;
            return withAccommodationLeft(*normal, kPresbyopicAmplitude);
        }
    }
    return std::nullopt;
}

NavarroEye realisticPresetEye(EyePreset preset) {
    NavarroEye eye;
    if (preset == EyePreset::Start) return eye;
    const double far = preset == EyePreset::ShortSighted ? kShortSightedFarPoint
                       : preset == EyePreset::FarSighted ? kFarSightedFarPoint
                                                         : 0.0;
    eye.axialLength = axialLengthForFarPoint(eye, far);
    if (preset == EyePreset::Presbyopic) eye.amplitude = kPresbyopicAmplitude;
    return eye;
}

}  // namespace ocul
