#pragma once
/// Either eye behind one interface: the classic eye of the program (model/eye.h, traced by its
/// own trace, bit for bit) or the realistic schematic eye (model/navarro_eye.h, traced by the
/// general trace). An analysis that takes an EyeModel gets the same shapes from both: the five
/// rays as FiveRayTrace, a fan as RayPath, the paraxial figures as ParaxialSystem.
#include <span>
#include <variant>

#include "model/eye.h"
#include "model/navarro_eye.h"
#include "model/optical_system.h"
#include "model/paraxial.h"
#include "model/ray_trace.h"

namespace ocul {

using EyeModel = std::variant<Eye, NavarroEye>;

/// The model with the spectacles in front, as one optical system of the general trace.
OpticalSystem modelSystem(const EyeModel& model, const Spectacles& glasses);

/// The paraxial system of eye and spectacles: the classic eye's own (paraxialEyeWithSpectacles)
/// or that of the realistic eye's surfaces.
ParaxialSystem modelParaxial(const EyeModel& model, const Spectacles& glasses);

/// The program's five rays: the classic eye's aimed at the cornea at (i − 2) × 1.5 mm by the
/// classic trace, the realistic eye's through its pupil at (i − 2) / 2 of its radius.
FiveRayTrace traceModelFiveRays(const EyeModel& model, const Spectacles& glasses, const ObjectPoint& object);

/// A fan for the analyses, one ray per pupil position 0 … 1 (as a share of the pupil's radius,
/// pupilDiameter / 2 mm): the classic eye's at the cornea heights position × pupilDiameter / 2
/// by the classic trace, the realistic eye's through its pupil, set to pupilDiameter.
void traceModelFan(const EyeModel& model, const Spectacles& glasses, const ObjectPoint& object,
                   double pupilDiameter, std::span<const double> positions, std::span<RayPath> paths);

}  // namespace ocul
