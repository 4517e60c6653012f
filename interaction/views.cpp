// The view of the main window: zooming in and out about the fixed right edge, and the
// microscope button that jumps to the magnified view of the eye and back.
#include "interaction/views.h"

#include <cmath>

#include "interaction/mouse.h"
#include "model/change_notice.h"
#include "model/geometry.h"
#include "model/state.h"
#include "model/trace.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "render/eye_drawing.h"
#include "render/main_window.h"
#include "render/rays_drawing.h"

namespace ocul {

CPButtonBase* pMicroButton = nullptr;
bool trueProportions = false;

namespace {

/// The width and the height of the view change by this factor per zoom step.
double stepFactor() { return std::sqrt(2.0); }

/// Where the left edge would go with one zoom-in step.
double leftAfterZoomIn() {
    const double f = 1 / stepFactor();
    return xleft + (1 - f) * (xright - xleft);
}

/// Zoom in is refused when the step would bring the left edge to x = -1 or further right.
bool zoomInRefused() { return leftAfterZoomIn() >= -1.0; }

void zoomInStep() {
    const double f = 1 / stepFactor();
    xleft = xleft + (1 - f) * (xright - xleft);
    ytop = f * ytop;
    ybottom = f * ybottom;
}

void zoomOutStep() {
    const double s = stepFactor();
    xleft = xleft - (s - 1) * (xright - xleft);
    ytop = s * ytop;
    ybottom = s * ybottom;
}

void saveView() {
    xleftOld = xleft;
    xrightOld = xright;
    ybottomOld = ybottom;
    ytopOld = ytop;
}

void setCaption(const char* text) {
    if (pMicroButton != nullptr) pMicroButton->setText(text);
}

}  // namespace

void shownExtent(double left, double right, double bottom, double top, int w, int h,
                 double* shownBottom, double* shownTop) {
    if (!trueProportions || w <= 0 || h <= 0) {
        *shownBottom = bottom;
        *shownTop = top;
        return;
    }
    const double centre = (bottom + top) / 2;
    const double half = (right - left) * h / w / 2;
    *shownBottom = centre - half;
    *shownTop = centre + half;
}

void applyView() {
    const CPSize size = pWnd1->drawingAreaSize();
    double bottom = 0, top = 0;
    shownExtent(xleft, xright, ybottom, ytop, size.width, size.height, &bottom, &top);
    pWnd1->window(xleft, xright, bottom, top);
}

void redrawView() {
    applyView();
    pWnd1->clear(CPColor(backColor));
    eyeCalculation();
    drawEye();
    rayCalculation();
    drawRays1();
    announceChange(SceneChange::View);
}

void showNewView() {
    endDrag();
    redrawView();
}

void zoomIn() {
    if (zoomInRefused()) return;
    if (!normalView) return;
    saveView();
    zoomInStep();
    // At the last allowed step the view becomes the magnified one before it is drawn, so
    // the picture shows the grab marker at the back of the eye that is now draggable.
    if (zoomInRefused()) {
        normalView = false;
        setCaption("last view");
    }
    showNewView();
}

void zoomOut() {
    if (xright - xleft >= 1000.0) return;
    if (!normalView) {
        normalView = true;
        setCaption("&zoom max");
    }
    zoomOutStep();
    showNewView();
}

void micro() {
    if (normalView) {
        setCaption("&last view");
        normalView = false;
        saveView();
        xleft = -52.0;
        xright = 28.0;
        ybottom = -20.2;
        ytop = 20.2;
        zoomInStep();
        zoomInStep();
    } else {
        setCaption("&zoom max");
        normalView = true;
        xleft = xleftOld;
        xright = xrightOld;
        ybottom = ybottomOld;
        ytop = ytopOld;
    }
    showNewView();
}

}  // namespace ocul
