#pragma once
/// The texts of the analyses' figures: vergences as distances, refractive errors in words.
/// Numbers are written in the C locale, whatever the process locale.
#include <string>

#include "model/point_spread.h"
#include "model/pupil_refraction.h"
#include "model/refraction.h"
#include "model/refraction_outside.h"

namespace ocul::explore {

/// The text of a figure outside the searched range on the lines that depend on it.
inline constexpr const char* kOutsideText = "\u2014";

/// "+2.00 D", "−0.49 D" (a true minus sign), "0.00 D".
std::string vergenceText(double dioptres);
/// A span or a power, which is positive as a rule: "5.95 D", "−5.95 D" (a true minus sign,
/// never cut), "0.00 D".
std::string dioptreText(double dioptres);
/// Where an object of vergence V lies: "infinity" (nearer infinity than 0.005 D: a distance
/// beyond 200 m says nothing more), "2.03 m", "33.3 cm" in front of the eye; "50.0 cm behind
/// the eye" for a converging beam (V > 0).
std::string distanceText(double dioptres);
/// A best focus as a distance with its vergence: "33.3 cm (−3.00 D)", or beyond the search
/// range: "nearer than 2.5 cm (< −40 D)", "beyond +20 D".
std::string focusText(const BestFocus& focus);
/// The same for the sharpest image for a pupil.
std::string focusText(const SpreadFocus& focus);
/// "short-sighted (myopic)", "far-sighted (hyperopic)", or within ±0.25 D "normal-sighted".
std::string refractiveErrorWord(double farVergence);
/// "−0.5 dpt (concave)", "+2.0 dpt (convex)", "none".
std::string glassesText(double power);
/// A world x in mm: "24.91 mm".
std::string millimetreText(double x);
/// A visual angle: "14.3′", "0.45′" (two decimals below 10′).
std::string arcminText(double arcmin);
/// The 80 % diameter of a point spread: "80 % of its light within a circle of 14.3′".
std::string encircledText(double diameter);

/// The lines of one set of refraction figures, the five rays' or a pupil's. Each line that
/// rests on a focus outside the searched range reads kOutsideText (a far, near or current
/// point itself says which end it lies beyond).
struct RefractionTexts {
    std::string farPoint, nearPoint, amplitude, currentFocus;
    /// The eye's own refractive error (without glasses): "−3.00 D: short-sighted (myopic)".
    std::string ownError;
    /// With glasses on, what they leave: "+0.23 D left by the glasses: over-corrected";
    /// empty without glasses.
    std::string errorLeft;
    std::string prescription;  ///< "−3.07 D at 7.50 mm before the cornea"
    std::string bestGlasses;   ///< "−3.5 dpt (concave)", "none needed"
    std::string farPointWithBestGlasses;
};
/// glasses: the glasses worn (their distance places the prescription, their power says
/// whether errorLeft has a line).
RefractionTexts refractionTexts(const RefractionFigures& figures, const Spectacles& glasses);
RefractionTexts refractionTexts(const PupilRefractionFigures& figures, const Spectacles& glasses);

/// Whether a vergence lies in the range of clear vision [near, far], and the words for it.
std::string clearVisionText(double vergence, double nearVergence, double farVergence);

}  // namespace ocul::explore
