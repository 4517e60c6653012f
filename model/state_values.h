#pragma once
/// The program-wide variables (model/state.h) gathered into values and written back: the seam
/// between the one copy of the model that the windows show and the pure functions any
/// analysis calls on copies.
#include "model/eye.h"
#include "model/eye_model.h"
#include "model/navarro_eye.h"
#include "model/ray_trace.h"

namespace ocul {

/// The eye the program-wide variables describe now.
Eye currentEye();
/// Writes an eye into the program-wide variables (surfaces, media, lens, retina stretch).
void storeEye(const Eye& eye);
/// The realistic eye the program-wide variables describe now: its accommodation, amplitude and
/// axial length, the outside medium n[0] and the pupil control's pupilDiameter; its own media.
NavarroEye currentRealisticEye();
/// Writes the realistic eye's accommodation, amplitude and axial length back.
void storeRealisticEye(const NavarroEye& eye);
/// The eye every window shows and every analysis reads: the classic eye, or the realistic one
/// when it is chosen.
EyeModel currentEyeModel();
/// The spectacles in place now (power 0: none; the shape of the last glass is kept).
Spectacles currentSpectacles();
/// Writes the spectacles' power, index, shape and distance back.
void storeSpectacles(const Spectacles& glasses);
/// The figure's object point (a0, b0).
ObjectPoint currentObjectPoint();
/// Writes the program's five rays into a, b, ag, bg and the working values (those of ray 4).
void storeFiveRays(const FiveRayTrace& trace, bool spectaclesWorn);

}  // namespace ocul
