// The coordinate axes and the little figure standing at the object point. Both scale with
// the view, so they keep their size on the screen at every zoom.
#include "render/axes_figure.h"

#include "model/state.h"
#include "render/projector.h"
#include "platform/window.h"
#include "render/main_window.h"
#include "render/world_path.h"

namespace ocul {

void coordSystem() {
    CPCanvas& canvas = *pWnd1;
    const CPColor oldColor = canvas.penColor(CPColor(lineColor));
    const int oldWidth = canvas.penWidthM(lineWidth());
    WorldPath axis(canvas);
    axis.moveTo(xleft, 0);  // optical axis
    axis.lineTo(xright, 0);
    // The height shown, which true proportions may make another than the view's step's.
    const double bottom = canvas.worldMap().bottom(), top = canvas.worldMap().top();
    axis.moveTo(0, bottom);  // vertical axis through the cornea vertex
    axis.lineTo(0, top);
    axis.moveTo(xright, 0);  // tick at the right border, 2 % of the view height
    axis.lineTo(xright, -0.02 * (top - bottom));
    canvas.penColor(oldColor);
    canvas.penWidthM(oldWidth);
}

void humanBeeing() {
    CPCanvas& canvas = *pWnd1;
    canvas.fillStyle(HS_HOLLOW);
    const int oldPenWidth = canvas.penWidthM(int(2 * markerScale()));
    const double diffx = xright - xleft;
    const double diffy = canvas.worldMap().top() - canvas.worldMap().bottom();
    const double a = ocul::a[0][0];
    const double b = ocul::b[0][0];

    // Head, centred on the object point.
    const double headLeft = a - 0.003 * diffx, headBottom = b - 0.01 * diffy;
    const double headRight = a + 0.003 * diffx, headTop = b + 0.01 * diffy;
    if (finitePoint(headLeft, headBottom) && finitePoint(headRight, headTop))
        canvas.rectangle(headLeft, headBottom, headRight, headTop);

    WorldPath limbs(canvas);
    limbs.moveTo(a, b);  // body and left leg
    limbs.lineTo(a, b - 0.02 * diffy);
    limbs.lineTo(a - 0.007 * diffx, b - 0.04 * diffy);
    limbs.moveTo(a, b - 0.02 * diffy);  // right leg
    limbs.lineTo(a + 0.007 * diffx, b - 0.04 * diffy);
    limbs.moveTo(a - 0.007 * diffx, b - 0.017 * diffy);  // arms
    limbs.lineTo(a + 0.007 * diffx, b - 0.017 * diffy);

    canvas.penWidthM(oldPenWidth);
    canvas.fillStyle(HS_SOLID);  // what the rest of the picture expects
}

}  // namespace ocul
