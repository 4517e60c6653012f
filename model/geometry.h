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
/// x of the stretched rear vertex, x[3] + tFactor * r[3] (value box 6 after a retina drag).
double eyeLength();

}  // namespace ocul
