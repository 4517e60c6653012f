#pragma once
/// The view of the main window: zoom in, zoom out, and the microscope button.
class CPButtonBase;

namespace ocul {
/// The microscope panel's button, whose caption tells which way it will go.
/// Set by the shell when it opens the panels; the views change its text.
extern CPButtonBase* pMicroButton;

/// True proportions: the view shown keeps the view's horizontal extent and centre and
/// takes the height that gives a millimetre as many pixels up as across. Off at start.
extern bool trueProportions;
/// The vertical extent shown for a view on a drawing area of w x h pixels: the view's own
/// (bottom, top) without true proportions, else its centre +- (right - left) * h / w / 2.
void shownExtent(double left, double right, double bottom, double top, int w, int h,
                 double* shownBottom, double* shownTop);
/// Maps the main window onto the view (xleft, xright and the extent shown).
void applyView();

void zoomIn();
void zoomOut();
void micro();
/// window(), clear, eyeCalculation, drawEye, rayCalculation, drawRays1: after a view change.
void redrawView();
/// A new view: ends a drag in progress (interaction/mouse.h, endDrag), then redrawView.
void showNewView();
}  // namespace ocul
