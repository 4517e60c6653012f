// The static picture: the eye's outline and body, the lens, the ciliary muscles, the
// glasses and the axes.
#include "render/eye_drawing.h"

#include <cmath>

#include "model/state.h"
#include "render/projector.h"
#include "platform/window.h"
#include "render/axes_figure.h"
#include "render/glasses_drawing.h"
#include "render/main_window.h"
#include "render/realistic_eye_drawing.h"
#include "render/world_path.h"

namespace ocul {

namespace {

/// Arc of the circle centred on the axis at (cx, 0) with radius `radius`, counterclockwise
/// from the ray through (x3, y3) to the ray through (x4, y4). Left out, returning false,
/// when any value is not finite or the canvas would leave the arc out.
bool axisArc(double cx, double radius, double x3, double y3, double x4, double y4) {
    const double values[] = {cx, radius, x3, y3, x4, y4};
    for (double value : values)
        if (!std::isfinite(value)) return false;
    CPCanvas& canvas = *pWnd1;
    if (!canvas.reaches(cx - radius, radius) || !canvas.reaches(cx + radius, -radius) ||
        !canvas.reaches(x3, y3) || !canvas.reaches(x4, y4))
        return false;
    canvas.arc(cx - radius, radius, cx + radius, -radius, x3, y3, x4, y4);
    return true;
}

/// The radius of the discs over the eye outline's joints.
double jointRadius() { return markerScale() * (xright - xleft) / 300; }

/// The discs where the cornea meets the front of the retina, in the eye's outline
/// colour (with the pen set); false when one is left out.
bool drawEyeJoints() {
    CPCanvas& canvas = *pWnd1;
    canvas.fillColor(CPColor(eyeEdgeColor()));
    bool drawn = marker(canvas, u, w, jointRadius());
    drawn &= marker(canvas, u, -w, jointRadius());
    return drawn;
}

/// The lens's two surfaces and the discs at its edge, in one colour (pen and discs);
/// false when a part is left out and the outline is not closed.
bool drawLensOutline(CPColor colour) {
    CPCanvas& canvas = *pWnd1;
    canvas.penColor(colour);
    // Front surface: the left part of its circle, through the front vertex.
    bool closed = true;
    const double radius1 = std::sqrt((x[1] - u) * (x[1] - u) + v * v);
    closed &= axisArc(x[1], radius1, u, v, u, -v);
    // Back surface: the right part of its circle, through the back vertex.
    const double radius2 = std::sqrt((x[2] - u) * (x[2] - u) + v * v);
    closed &= axisArc(x[2], radius2, u, -v, u, v);
    canvas.fillColor(colour);
    const double circRadius = markerScale() * (xright - xleft) / 400;
    closed &= marker(canvas, u, v, circRadius);
    closed &= marker(canvas, u, -v, circRadius);
    return closed;
}

/// The two ciliary muscles at x = u, from the lens edge to the eye wall.
void drawMusclesIn(CPColor colour) {
    CPCanvas& canvas = *pWnd1;
    canvas.penColor(colour);
    WorldPath muscle(canvas);
    muscle.moveTo(u, v);  // upper muscle: from the lens edge to the eye wall
    muscle.lineTo(u, w);
    muscle.moveTo(u, -v);  // lower muscle
    muscle.lineTo(u, -w);
}

}  // namespace

void drawEye() {
    CPCanvas& canvas = *pWnd1;
    // Eye, lens, muscles and glasses make the kept scene, which the fills read and from
    // which erased rays are put back; the axes are drawn over it, like the rays, so that no
    // fill ever runs along them.
    const bool wasIntoScene = canvas.drawIntoScene(true);
    canvas.fillStyle(HS_SOLID);
    canvas.clear(CPColor(backColor));
    const int eyePenWidth = lineWidth();
    const int normPenWidth = lineWidth();
    const int oldPenWidth = canvas.penWidthM(eyePenWidth);
    if (realisticEye) {
        drawRealisticEye();
    } else {
        drawRetinaHornskin();
        canvas.penWidthM(normPenWidth);
        drawLense();
        canvas.penWidthM(normPenWidth);
        drawMuscles();
    }
    if (dpt != 0) drawGlasses();
    canvas.drawIntoScene(false);
    canvas.penWidthM(normPenWidth);
    coordSystem();
    canvas.penWidthM(oldPenWidth);
    canvas.drawIntoScene(wasIntoScene);
}

void drawRetinaHornskin() {
    CPCanvas& canvas = *pWnd1;
    canvas.fillStyle(HS_SOLID);
    canvas.penColor(CPColor(eyeEdgeColor()));

    // Cornea: the left part of its circle, from (u, w) through the vertex (0, 0) to (u, -w).
    // Only a closed outline is filled: through a gap the fill would run over the window.
    bool closed = true;
    const double radius1 = std::sqrt((x[0] - u) * (x[0] - u) + w * w);
    closed &= axisArc(x[0], radius1, u, w, u, -w);

    // Front part of the retina, below and above the axis, up to its lowest and highest point.
    const double radius2 = std::sqrt((x[3] - u) * (x[3] - u) + w * w);
    closed &= axisArc(x[3], radius2, u, -w, x[3], -radius2);
    closed &= axisArc(x[3], radius2, x[3], radius2, u, w);

    // Rear half, stretched horizontally by tFactor about x[3]: 181 points from 90 degrees
    // down to -90 degrees in one-degree steps (the bound's margin keeps the last one).
    WorldPath rear(canvas);
    rear.moveTo(x[3], radius2);
    for (double angle = 1.570795; angle >= -1.5865029499999999; angle -= 0.017453277777777776)
        rear.lineTo(x[3] + tFactor * radius2 * std::cos(angle), radius2 * std::sin(angle));
    closed &= rear.complete();

    // Discs over the joints close the outline for the flood fill.
    closed &= drawEyeJoints();
    canvas.fillColor(CPColor(eyeEdgeColor()));
    closed &= marker(canvas, x[3], radius2, jointRadius() / 2);
    closed &= marker(canvas, x[3], -radius2, jointRadius() / 2);

    // Aqueous humour, lens region and vitreous body; the lens is painted over it next.
    canvas.fillColor(CPColor(eyeColor));
    if (closed) fillFrom(canvas, u, 0, CPColor(eyeEdgeColor()));

    // Where the back of the eye can be grabbed in the magnified view.
    if (!normalView) {
        canvas.fillColor(CPColor(lenseColor));
        marker(canvas, x[3] + tFactor * r[3], 0, jointRadius());
    }
}

void drawLense() {
    CPCanvas& canvas = *pWnd1;
    const bool closed = drawLensOutline(CPColor(lensEdgeColor()));
    // The lens edge lies between the two vertices, so (u, 0) is inside the lens.
    const double mid = u;
    canvas.fillColor(CPColor(lenseColor));
    if (closed) fillFrom(canvas, mid, 0, CPColor(lensEdgeColor()));
}

void eraseLens() {
    CPCanvas& canvas = *pWnd1;
    const bool outlined = lensEdgeColor() != lenseColor;
    // An outline of its own would let the fill below run out along the muscles into the
    // eye's outline: the outline and the muscles go first, in the colour of the eye's inside.
    if (outlined) {
        drawLensOutline(CPColor(eyeColor));
        drawMusclesIn(CPColor(eyeColor));
    }
    canvas.fillColor(CPColor(eyeColor));
    canvas.floodFill(u, 0.0, CPColor(eyeColor));
    // The muscles ended on the eye's joints: they are drawn again as a full redraw has them.
    if (outlined) {
        canvas.penColor(CPColor(eyeEdgeColor()));
        drawEyeJoints();
    }
}

void drawMuscles() { drawMusclesIn(CPColor(lensEdgeColor())); }

}  // namespace ocul
