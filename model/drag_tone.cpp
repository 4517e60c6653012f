// The drag tone's pitch.
#include "model/drag_tone.h"

#include <algorithm>
#include <cmath>

namespace ocul {

double tonePitch(double blurArea) {
    if (!std::isfinite(blurArea)) return kLowestTone;
    if (blurArea <= kSharpestBlur) return kHighestTone;
    const double decades = std::log10(kWidestBlur / kSharpestBlur);
    const double sharpness = std::clamp(std::log10(kWidestBlur / blurArea) / decades, 0.0, 1.0);
    return kLowestTone * std::pow(kHighestTone / kLowestTone, sharpness);
}

}  // namespace ocul
