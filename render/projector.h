#pragma once
/// The projector mode: wide lines, large markers and a high-contrast palette, for a picture
/// seen across a classroom. Off at start; a preference kept between runs.
#include <cstdint>

namespace ocul {

extern bool projectorMode;

/// The colours of the scene's regions and lines, colour-reference layout.
struct Palette {
    std::uint32_t air, eye, lens, glasses, line, numericBack, numericFrame;
    std::uint32_t eyeEdge, lensEdge, glassesEdge;  ///< the outlines of the eye, the lens, the glass
};
/// The projector's palette: black lines at least 4.5:1 against every region, neighbouring
/// regions at least 1.5:1 against each other, each region's outline a darker shade of it
/// at least 3:1 against the regions on both of its sides.
Palette projectorPalette();
/// The outlines' colours: the projector's darker shades, or the regions' own colours.
std::uint32_t eyeEdgeColor();
std::uint32_t lensEdgeColor();
std::uint32_t glassesEdgeColor();
/// Sets the colour variables (model/state.h) for the mode: makeColors' colours, or the
/// projector's palette.
void applyPalette();

/// Pixels of the rays, the axes and the eye's and lens's outlines: 3 in projector mode, else 1.
int lineWidth();
/// Markers (the figure, the discs over the joints, the grab disc) are this many times their size.
double markerScale();

}  // namespace ocul
