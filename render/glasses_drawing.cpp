// The cross-section of the spectacle glass in front of the eye.
#include "render/glasses_drawing.h"

#include <algorithm>
#include <cmath>

#include "model/state.h"
#include "platform/window.h"
#include "render/main_window.h"
#include "render/world_path.h"

namespace ocul {

namespace {

/// Both surfaces are circles of radius rg centred on the axis at xg[0] (front) and xg[1]
/// (back). The convex glass (bulge = +1) has the front surface on the left of its circle
/// and the back surface on the right; the concave glass (bulge = -1) the other way round.
struct GlassShape {
    double bulge;

    /// sqrt(rg² - h²): how far the surface at height h lies from its centre's x.
    static double offset(double h) { return std::sqrt(rg * rg - h * h); }
    static bool exists(double h) { return rg * rg - h * h >= 0; }
    double front(double h) const { return xg[0] - bulge * offset(h); }
    double back(double h) const { return xg[1] + bulge * offset(h); }
};

/// One surface, sampled at 380 heights h = -gh, -gh + 0.1, ... (h accumulated by adding
/// 0.1 again and again). Heights at which a glass of radius rg < gh has no surface are
/// left out; such a surface then runs from height -top to +top, top = |rg|, where it
/// meets its circle's highest point.
template <typename Surface>
void drawSurface(CPCanvas& canvas, Surface surface, double gh, double top) {
    WorldPath path(canvas);
    const bool clipped = top < gh;
    path.moveTo(surface(-top), -top);
    for (double h = -gh; h <= gh; h += 0.1)
        if (GlassShape::exists(h)) path.lineTo(surface(h), h);
    if (clipped) path.lineTo(surface(top), top);
}

}  // namespace

void drawGlasses() {
    CPCanvas& canvas = *pWnd1;
    const double gh = 19.0;  // half the height of the glass
    canvas.penColor(CPColor(glassesColor));
    canvas.fillColor(CPColor(glassesColor));
    if (!(dpt > 0) && !(dpt < 0)) return;
    if (!std::isfinite(rg) || !std::isfinite(xg[0]) || !std::isfinite(xg[1])) return;

    const GlassShape shape{dpt > 0 ? 1.0 : -1.0};
    // A glass whose radius is smaller than its half-height ends where its surfaces do.
    const double top = std::min(gh, std::fabs(rg));
    if (!(top > 0)) return;  // a glass of radius 0 has no surface to draw
    drawSurface(canvas, [&](double h) { return shape.front(h); }, gh, top);
    drawSurface(canvas, [&](double h) { return shape.back(h); }, gh, top);

    // Edges between the corners of the two surfaces, at the top and at the bottom.
    const double frontCorner = shape.front(top);
    const double backCorner = shape.back(top);
    WorldPath edge(canvas);
    edge.moveTo(frontCorner, top);
    edge.lineTo(backCorner, top);
    edge.moveTo(frontCorner, -top);
    edge.lineTo(backCorner, -top);

    // Discs over the corners; the top ones also close the gap between the last sample at
    // h = 18.9 and the corner.
    const double circRadius = (xright - xleft) / 500;
    canvas.fillColor(CPColor(glassesColor));
    marker(canvas, frontCorner, top, circRadius);
    marker(canvas, backCorner, top, circRadius);
    marker(canvas, frontCorner, -top, circRadius);
    marker(canvas, backCorner, -top, circRadius);

    // The midpoint between the two vertices on the axis lies inside the glass.
    fillFrom(canvas, (xg[0] + xg[1]) / 2, 0, CPColor(glassesColor));
}

}  // namespace ocul
