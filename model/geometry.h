#pragma once
/// Eye geometry derived from the free variables, the blur-spot area, and the two rules
/// the mouse drags apply: accommodation (lens edge) and eye length (retina stretch).

#include "model/eye.h"

namespace ocul {

/// u = x of the intersection of the lens front and back circles. Start-up only.
void calculationOfU();
/// Sets x[0], v, w, x[3], r[3]; a negative value under a square root keeps the old values.
void eyeCalculation();
/// Sets l[1], l[2], the arc lengths of the lens surfaces. Start-up only.
void lenseCalculations();
/// Blur-spot area in mm² from the five retina points of the last trace.
double f();

/// Accommodation step, first half: the acceptance test and clamp of a requested lens
/// half-height |mouseY|. Returns false (and changes nothing) when the request is refused;
/// otherwise stores the clamped height in *clampedY.
bool accommodationAccepts(double mouseY, double* clampedY);
/// Accommodation step, second half: v = clampedY, the radius searches, the new lens
/// centres, then eyeCalculation() and rayCalculation().
void accommodate(double clampedY);
/// (lensRadiusSearch, the radius search of the accommodation step, is in model/eye.h.)

/// Eye-length step: true when x[3] + r[3]/maxFactor < mouseX < x[3] + r[3]*maxFactor.
bool eyeLengthAccepts(double mouseX);
/// Sets tFactor from an accepted mouse x.
void stretchEye(double mouseX);
/// x of the stretched rear vertex, x[3] + tFactor * r[3] (value box 6 after a retina drag);
/// the realistic eye's axial length when it is shown.
double eyeLength();
/// mm, the lens's front and back radius (value boxes 4 and 5): r[1] and r[2], or the
/// realistic lens's vertex radii at its accommodation.
double lensFrontRadius();
double lensBackRadius();

/// The realistic eye's lens drag: its accommodation for a lens handle at mouseY
/// (model/navarro_outline.h); false (and nothing changed) when the step is ignored, else the
/// accommodation set and the rays traced again.
bool accommodateRealistic(double mouseY);
/// The realistic eye's retina drag: false when mouseX lies outside the axial lengths, else the
/// retina's vertex put there and the rays traced again.
bool moveRealisticRetina(double mouseX);

}  // namespace ocul
