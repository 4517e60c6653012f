// The program-wide forms of the eye geometry, the blur-spot area and the two drag rules:
// each gathers the variables into values, calls the pure function of model/eye.h and
// writes the result back.
#include "model/geometry.h"

#include "model/eye.h"
#include "model/navarro_outline.h"
#include "model/ray_trace.h"
#include "model/state.h"
#include "model/state_values.h"
#include "model/trace.h"

namespace ocul {

void calculationOfU() { u = lensEdgeX(currentEye()); }

void eyeCalculation() { storeEye(withDerivedGeometry(currentEye())); }

void lenseCalculations() {
    const auto arcs = lensArcLengths(currentEye());
    l[1] = arcs[1];
    l[2] = arcs[2];
}

double f() {
    Point retina[5];
    for (int i = 0; i < 5; ++i) retina[i] = {a[4][i], b[4][i]};
    return blurArea(retina);
}

bool accommodationAccepts(double mouseY, double* clampedY) {
    const auto height = accommodationHeight(currentEye(), mouseY);
    if (!height) return false;
    if (clampedY != nullptr) *clampedY = *height;
    return true;
}

void accommodate(double clampedY) {
    storeEye(accommodated(currentEye(), clampedY));
    rayCalculation();
}

bool eyeLengthAccepts(double mouseX) { return eyeLengthAccepts(currentEye(), mouseX); }

void stretchEye(double mouseX) { tFactor = retinaStretchFor(currentEye(), mouseX); }

double eyeLength() {
    if (realisticEye) return axialLength;
    return stretchedRearVertex(currentEye());
}

double lensFrontRadius() { return realisticEye ? navarroShape(accommodation).lensFrontRadius : r[1]; }

double lensBackRadius() { return realisticEye ? navarroShape(accommodation).lensBackRadius : r[2]; }

bool accommodateRealistic(double mouseY) {
    const auto to = accommodationForHandle(currentRealisticEye(), mouseY);
    if (!to) return false;
    accommodation = *to;
    rayCalculation();
    return true;
}

bool moveRealisticRetina(double mouseX) {
    if (!axialLengthAccepts(mouseX)) return false;
    axialLength = mouseX;
    rayCalculation();
    return true;
}

}  // namespace ocul
