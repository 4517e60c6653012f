// The five traced rays: drawn in lineColor, and erased by drawing each segment again with
// the kept scene's pen, which gives every pixel of the segment back its colour in the scene
// (the picture without rays, axes and figure). Both walk the same segments in the same
// order and direction, so erasing covers exactly the pixels that drawing set, and nothing
// of a ray is left for a later fill to follow, whatever course odd indices give it.
#include "render/rays_drawing.h"

#include "model/state.h"
#include "render/projector.h"
#include "platform/window.h"
#include "render/axes_figure.h"
#include "render/main_window.h"
#include "render/world_path.h"

namespace ocul {

namespace {

/// The pens of the segments of one ray, in drawing order.
struct RayColours {
    CPColor toGlasses;      ///< object point -> glasses front, cornea -> glasses back
    CPColor insideGlasses;  ///< glasses back -> glasses front
    CPColor eye;            ///< cornea -> lens front, retina -> lens back
    CPColor lens;           ///< lens back -> lens front
};

/// Ray i: point k is (a[k][i], b[k][i]): 0 object point, 1 cornea, 2 lens front,
/// 3 lens back, 4 retina; with glasses the crossings (ag[j][i], bg[j][i]), 0 front, 1 back.
void drawRay(CPCanvas& canvas, int i, const RayColours& colour) {
    WorldPath path(canvas);
    canvas.penColor(colour.toGlasses);
    path.moveTo(a[0][i], b[0][i]);
    if (dpt != 0) {
        path.lineTo(ag[0][i], bg[0][i]);
        path.moveTo(a[1][i], b[1][i]);
        path.lineTo(ag[1][i], bg[1][i]);
        canvas.penColor(colour.insideGlasses);
        path.lineTo(ag[0][i], bg[0][i]);
        path.moveTo(a[1][i], b[1][i]);
    } else {
        path.lineTo(a[1][i], b[1][i]);
    }
    canvas.penColor(colour.eye);
    path.lineTo(a[2][i], b[2][i]);
    canvas.penColor(colour.eye);
    path.moveTo(a[4][i], b[4][i]);
    path.lineTo(a[3][i], b[3][i]);
    canvas.penColor(colour.lens);
    path.lineTo(a[2][i], b[2][i]);
}

}  // namespace

void drawRays1() {
    CPCanvas& canvas = *pWnd1;
    const int oldWidth = canvas.penWidthM(lineWidth());
    const CPColor line(lineColor);
    canvas.penColor(line);
    for (int i = 0; i < 5; ++i) {
        const CPColor previous = canvas.penColor(line);
        drawRay(canvas, i, {line, line, line, line});
        canvas.penColor(previous);
    }
    coordSystem();  // over the places where erased rays had cut the axes
    canvas.penColor(line);
    humanBeeing();
    canvas.penWidthM(oldWidth);
}

void drawRays0() {
    CPCanvas& canvas = *pWnd1;
    const CPColor scene = CPColor::scene();
    // The same pens as drawRays1: the erase covers exactly what was drawn.
    const int oldWidth = canvas.penWidthM(lineWidth());
    canvas.penColor(scene);
    humanBeeing();
    for (int i = 0; i < 5; ++i) {
        const CPColor previous = canvas.penColor(scene);
        drawRay(canvas, i, {scene, scene, scene, scene});
        canvas.penColor(previous);
    }
    canvas.penWidthM(oldWidth);
}

}  // namespace ocul
