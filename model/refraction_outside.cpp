// The figures that depend on a search ended at an end of the range.
#include "model/refraction_outside.h"

namespace ocul {

OutsideFigures outsideFigures(int far, int near, int current, int nakedFar, int throughBestGlasses) {
    OutsideFigures out;
    out.farPoint = far;
    out.nearPoint = near;
    // far - near with far beyond +20 D or near beyond -40 D (or both pinned to one end) is
    // at least what the range gives.
    out.amplitude = far != 0 || near != 0 ? +1 : 0;
    out.currentFocus = current;
    // P = V / (1 + V d / 1000) rises with V: it lies beyond where the far point does.
    out.prescription = nakedFar;
    out.bestMenuGlasses = nakedFar;
    out.farPointWithBestGlasses = throughBestGlasses != 0 ? throughBestGlasses : nakedFar;
    return out;
}

OutsideFigures outsideFigures(const RefractionFigures& f) {
    return outsideFigures(f.farPoint.beyondRange, f.nearPoint.beyondRange, f.current.beyondRange,
                          f.nakedFarPoint.beyondRange, f.farPointWithBestGlasses.beyondRange);
}

OutsideFigures outsideFigures(const PupilRefractionFigures& f) {
    return outsideFigures(f.farPoint.beyondRange, f.nearPoint.beyondRange, f.current.beyondRange,
                          f.nakedFarPoint.beyondRange, f.farPointWithBestGlasses.beyondRange);
}

}  // namespace ocul
