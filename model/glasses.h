#pragma once
/// The glasses: one thin symmetric lens of spectacle glass centred on x = -glDist.

namespace ocul {

/// The computing half of choosing a glass: when dpt != 0, rg and xg from dpt and ng.
/// With dpt == 0 rg and xg keep the values of the last glass.
void glassesShape();
/// The power of the glass in place computed back from its shape with the current ng:
/// sign(dpt) * (ng - 1) * 2.0 / rg * 1000.0, and 0.0 when dpt == 0 (value box 7).
double glassesPower();

}  // namespace ocul
