// The shape and power of the glasses.
#include "model/glasses.h"

#include <cmath>

#include "model/state.h"

namespace ocul {

void glassesShape() {
    if (dpt == 0) return;  // no glass: keep the last shape
    // Thin-lens maker's formula with two equal surfaces, radius in mm.
    rg = 2.0 / std::fabs(dpt) * (ng - 1) * 1000.0;
    if (dpt > 0) {
        // Convex, 5 mm thick on the axis: x = -glDist - 2.5 .. -glDist + 2.5.
        xg[0] = -glDist + rg - 2.5;
        xg[1] = -glDist - rg + 2.5;
    } else {
        // Concave, 2 mm thick on the axis: x = -glDist - 1 .. -glDist + 1.
        xg[0] = -glDist - rg - 1.0;
        xg[1] = -glDist + rg + 1.0;
    }
}

double glassesPower() {
    if (dpt == 0) return 0.0;
    return (dpt / std::fabs(dpt)) * (ng - 1) * 2.0 / rg * 1000.0;
}

}  // namespace ocul
