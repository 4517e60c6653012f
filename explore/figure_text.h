#pragma once
/// The texts of the analyses' figures: vergences as distances, refractive errors in words.
/// Numbers are written in the C locale, whatever the process locale.
#include <string>

#include "model/refraction.h"

namespace ocul::explore {

/// "+2.00 D", "−0.49 D" (a true minus sign), "0.00 D".
std::string vergenceText(double dioptres);
/// Where an object of vergence V lies: "infinity", "2.03 m", "33.3 cm" in front of the eye;
/// "50.0 cm behind the eye" for a converging beam (V > 0).
std::string distanceText(double dioptres);
/// A best focus as a distance with its vergence: "33.3 cm (−3.00 D)", or beyond the search
/// range: "nearer than 2.5 cm (< −40 D)", "beyond +20 D".
std::string focusText(const BestFocus& focus);
/// "short-sighted (myopic)", "far-sighted (hyperopic)", or within ±0.25 D "normal-sighted".
std::string refractiveErrorWord(double farVergence);
/// "−0.5 dpt (concave)", "+2.0 dpt (convex)", "none".
std::string glassesText(double power);
/// A world x in mm: "24.91 mm".
std::string millimetreText(double x);

/// Whether a vergence lies in the range of clear vision [near, far], and the words for it.
std::string clearVisionText(double vergence, double nearVergence, double farVergence);

}  // namespace ocul::explore
