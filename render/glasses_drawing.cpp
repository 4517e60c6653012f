// The cross-section of the spectacle glass in front of the eye.
#include "render/glasses_drawing.h"

#include <algorithm>
#include <cmath>

#include "model/state.h"
#include "render/projector.h"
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
/// meets its circle's highest point. The surface runs from its lower corner to its upper
/// one: on a glass whose radius is little more than its half-height the surface climbs
/// steeply between the last sample and the corner, further than the corner's disc covers.
/// True when the surface was drawn without a gap.
template <typename Surface>
bool drawSurface(CPCanvas& canvas, Surface surface, double gh, double top) {
    WorldPath path(canvas);
    path.moveTo(surface(-top), -top);
    for (double h = -gh; h <= gh; h += 0.1)
        if (GlassShape::exists(h)) path.lineTo(surface(h), h);
    path.lineTo(surface(top), top);
    return path.complete();
}

}  // namespace

void drawGlasses() {
    CPCanvas& canvas = *pWnd1;
    const double gh = 19.0;  // half the height of the glass
    canvas.penColor(CPColor(glassesEdgeColor()));
    canvas.fillColor(CPColor(glassesColor));
    if (!(dpt > 0) && !(dpt < 0)) return;
    if (!std::isfinite(rg) || !std::isfinite(xg[0]) || !std::isfinite(xg[1])) return;

    const GlassShape shape{dpt > 0 ? 1.0 : -1.0};
    // A glass whose radius is smaller than its half-height ends where its surfaces do.
    const double top = std::min(gh, std::fabs(rg));
    if (!(top > 0)) return;  // a glass of radius 0 has no surface to draw
    bool closed = drawSurface(canvas, [&](double h) { return shape.front(h); }, gh, top);
    closed &= drawSurface(canvas, [&](double h) { return shape.back(h); }, gh, top);

    // Edges between the corners of the two surfaces, at the top and at the bottom.
    const double frontCorner = shape.front(top);
    const double backCorner = shape.back(top);
    WorldPath edge(canvas);
    edge.moveTo(frontCorner, top);
    edge.lineTo(backCorner, top);
    edge.moveTo(frontCorner, -top);
    edge.lineTo(backCorner, -top);
    closed &= edge.complete();

    // Discs over the corners, where the surfaces and the edges meet.
    const double circRadius = markerScale() * (xright - xleft) / 500;
    canvas.fillColor(CPColor(glassesEdgeColor()));
    closed &= marker(canvas, frontCorner, top, circRadius);
    closed &= marker(canvas, backCorner, top, circRadius);
    closed &= marker(canvas, frontCorner, -top, circRadius);
    closed &= marker(canvas, backCorner, -top, circRadius);

    // The midpoint between the two vertices on the axis lies inside the glass, and is
    // filled from, only when the outline is a glass's around it that can be seen:
    // - drawn without a gap (an index of 1e200 makes the surfaces infinite);
    // - a radius above 0: an index below 1 turns each surface to the far side of its
    //   circle, around the eye and beyond the view, and the outline encloses no glass;
    // - the surfaces crossing the axis on either side of the seed inside the view (with
    //   the radius so large that its centre's rounding swamps the glass's thickness they
    //   cross it anywhere, or both at one point).
    // The window's border closes the rest, where the glass runs out of the view at the top
    // and the bottom.
    const double seed = (xg[0] + xg[1]) / 2;
    const double frontVertex = shape.front(0.0), backVertex = shape.back(0.0);
    closed &= rg > 0;
    closed &= xleft <= frontVertex && frontVertex < seed && seed < backVertex && backVertex <= xright;
    canvas.fillColor(CPColor(glassesColor));
    if (closed) fillFrom(canvas, seed, 0, CPColor(glassesEdgeColor()));
}

}  // namespace ocul
