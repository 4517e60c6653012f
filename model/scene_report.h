#pragma once
/// The figures of the program-wide scene as one JSON document (the command line's report):
/// the object point, blur area, lens radii, eye length, glasses and the Refraction figures.
/// A value that is not finite is null; an infinite blur area is the text "inf".
#include <string>

namespace ocul {

inline constexpr const char* kReportFormat = "ocul-report";

/// The report of the scene the program-wide variables hold after a trace. file: the scene
/// file it came from ("" for the start scene).
std::string sceneReport(const std::string& file);

}  // namespace ocul
