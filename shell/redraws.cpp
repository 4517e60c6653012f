// The full redraw of each window from the model, handed to the framework so that it can
// draw the pictures again at a higher resolution (a saved picture two or four times the
// window's size, a printout at the printer's resolution), and the values a printout of the
// eye puts under it.
#include "model/geometry.h"
#include "model/glasses.h"
#include "model/state.h"
#include "numeric/numeric_window.h"
#include "platform/window.h"
#include "render/eye_drawing.h"
#include "render/main_window.h"
#include "render/rays_drawing.h"
#include "shell/oculwind.h"

namespace ocul {

namespace {

/// The eye scene as a full redraw paints it: the eye, then the rays and the figure.
void redrawScene() {
    drawEye();
    drawRays1();
}

/// The numeric window as start-up paints it, with the values the boxes show now.
void redrawNumbers() {
    drawSecondWindow();
    showData();
    rewriteValueBoxes();
}

}  // namespace

void registerRedraws() {
    pWnd1->redraw = redrawScene;
    pWnd2->redraw = redrawNumbers;
    pWnd1->printCaption = valuesText;
}

}  // namespace ocul
