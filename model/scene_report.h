#pragma once
/// The figures of the program-wide scene as one JSON document (the command line's report):
/// the object point, blur area, lens radii, eye length, glasses, pupil and the refraction
/// figures of the five rays ("refraction") and of the pupil ("refractionForPupil", with its
/// "pupil"). A value that is not finite is null; an infinite blur area is the text "inf". A
/// figure outside the searched range is null, and its set's "outside" object names it with
/// the side it lies beyond: "+" beyond +20 D, "-" beyond -40 D (the amplitude: larger).
/// The light of the wave optics ("light": the Stiles–Crawford switch and the glass's Abbe
/// number) and what the eye sees of the chart, on the axis at the figure's distance, through
/// the pupil (chartSight, model/seen_focus.h): "pointSpread555" at 555 nm with every medium at
/// its index there and "pointSpreadWhite" in white light, each {"ee80Arcmin", "strehl",
/// "mtf": [at 0, 5, … 60 c/deg], "acuityLogMAR"}, and "chromaticDifference450to650" (D).
#include <string>

namespace ocul {

inline constexpr const char* kReportFormat = "ocul-report";

/// The report of the scene the program-wide variables hold after a trace. file: the scene
/// file it came from ("" for the start scene). hideRefraction: both sets of figures and the
/// chart's figures left out and "hidden": true in their place (an exercise not revealed).
std::string sceneReport(const std::string& file, bool hideRefraction = false);

}  // namespace ocul
