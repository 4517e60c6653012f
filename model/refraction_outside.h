#pragma once
/// Which refraction figures lie outside the searched range [kNearestVergence,
/// kFarthestVergence], and beyond which end. A search that ends at an end of the range has
/// not found the focus, only that it lies beyond: every figure computed from it is unknown.
#include "model/pupil_refraction.h"
#include "model/refraction.h"

namespace ocul {

/// Per figure: 0 known, +1 beyond +20 D, -1 beyond -40 D. The amplitude and the glasses
/// follow the searches they come from: the amplitude is larger than the range can show
/// whichever end is passed (+1); the prescription and the best menu glasses lie beyond the
/// end the eye's own far point lies beyond; the far point through the best glasses beyond
/// its own search's end, else beyond the glasses'.
struct OutsideFigures {
    int farPoint = 0, nearPoint = 0, amplitude = 0, currentFocus = 0, prescription = 0, bestMenuGlasses = 0,
        farPointWithBestGlasses = 0;
    bool any() const {
        return farPoint != 0 || nearPoint != 0 || amplitude != 0 || currentFocus != 0 || prescription != 0 ||
               bestMenuGlasses != 0 || farPointWithBestGlasses != 0;
    }
    bool operator==(const OutsideFigures&) const = default;
};

/// From the sides of the five searches (BestFocus::beyondRange, SpreadFocus::beyondRange).
OutsideFigures outsideFigures(int far, int near, int current, int nakedFar, int throughBestGlasses);
OutsideFigures outsideFigures(const RefractionFigures& figures);
OutsideFigures outsideFigures(const PupilRefractionFigures& figures);

}  // namespace ocul
