#pragma once
/// The realistic eye's cross-section as the main window draws it, and the rules of its two
/// drags. The optics (model/navarro_eye.h) give the surfaces; the rest of the outline is a
/// drawing: the cornea ends at the limbus, the globe is the circle about the axis through the
/// limbus and the retina's vertex, the lens ends at an equator whose height stands for the
/// accommodation (a lens that accommodates grows rounder and narrower), the iris lies in the
/// stop's plane from the pupil's rim to the limbus. Pure functions on values.
#include <optional>

#include "model/navarro_eye.h"
#include "model/optical_system.h"
#include "model/ray_trace.h"

namespace ocul {

/// mm, half the cornea's visible diameter: where the drawing ends the cornea.
inline constexpr double kLimbusHeight = 5.75;
/// mm, the drawn lens equator's height, relaxed; it falls by kEquatorPerDioptre per dioptre of
/// accommodation, so that the lens drag's height sets the accommodation.
inline constexpr double kRelaxedEquator = 4.6;
inline constexpr double kEquatorPerDioptre = 0.05;

struct NavarroOutline {
    ConicSurface corneaFront, corneaBack, lensFront, lensBack, retina;
    Point limbusFront, limbusBack;  ///< the cornea's front and back at the limbus height (upper half)
    double globeCentre = 0, globeRadius = 0;  ///< the globe's circle about (globeCentre, 0)
    double irisX = 0, pupilRadius = 0;        ///< the stop's plane and its semi-aperture
    double equator = 0;                       ///< the lens equator's height
    Point equatorFront, equatorBack;          ///< the lens surfaces at the equator (upper half)
    Point lensHandle;                         ///< the middle of the equator: what the lens drag grabs
    double globeHeightAt(double x) const;     ///< the globe's height at x (NaN outside it)
};

/// The outline of the eye as it is (accommodation clamped to 0 … amplitude), without glasses.
NavarroOutline navarroOutline(const NavarroEye& eye);

/// The lens drag: the accommodation for a lens handle at height |mouseY|, clamped to
/// 0 … amplitude; nullopt (the step ignored) for a height more than kEquatorPerDioptre × 10
/// beyond either end of the range or not finite.
std::optional<double> accommodationForHandle(const NavarroEye& eye, double mouseY);

/// The retina drag: true when the retina's vertex may go to mouseX (strictly inside
/// kShortestAxialLength … kLongestAxialLength).
bool axialLengthAccepts(double mouseX);

}  // namespace ocul
