// The projector mode's palette and sizes.
#include "render/projector.h"

#include "model/state.h"

namespace ocul {

bool projectorMode = false;

namespace {

constexpr std::uint32_t ref(int red, int green, int blue) {
    return std::uint32_t(red) | (std::uint32_t(green) << 8) | (std::uint32_t(blue) << 16);
}

}  // namespace

Palette projectorPalette() {
    // Air white, the eye a light amber, the lens a mid blue, glass a mid grey; black lines;
    // the outlines dark brown, dark blue and dark grey.
    return {ref(255, 255, 255), ref(255, 196, 120), ref(90, 150, 255), ref(150, 150, 150),
            ref(0, 0, 0),       ref(255, 255, 255), ref(0, 0, 0),      ref(150, 80, 0),
            ref(0, 40, 140),    ref(60, 60, 60)};
}

std::uint32_t eyeEdgeColor() { return projectorMode ? projectorPalette().eyeEdge : eyeColor; }
std::uint32_t lensEdgeColor() { return projectorMode ? projectorPalette().lensEdge : lenseColor; }
std::uint32_t glassesEdgeColor() { return projectorMode ? projectorPalette().glassesEdge : glassesColor; }

void applyPalette() {
    makeColors();
    if (!projectorMode) return;
    const Palette p = projectorPalette();
    backColor = p.air;
    eyeColor = p.eye;
    lenseColor = p.lens;
    glassesColor = p.glasses;
    lineColor = p.line;
    backColor2 = p.numericBack;
}

int lineWidth() { return projectorMode ? 3 : 1; }

double markerScale() { return projectorMode ? 2.0 : 1.0; }

}  // namespace ocul
