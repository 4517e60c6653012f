// Start-up and the main loop.
#include <cfenv>

#include "interaction/keyboard.h"
#include "interaction/mouse.h"
#include "model/geometry.h"
#include "shell/explore_menu.h"
#include "model/state.h"
#include "model/trace.h"
#include "numeric/numeric_window.h"
#include "platform/app.h"
#include "platform/window.h"
#include "render/eye_drawing.h"
#include "render/projector.h"
#include "render/main_window.h"
#include "render/rays_drawing.h"
#include "shell/ocul.h"
#include "shell/oculwind.h"

namespace ocul {

void startUp() {
    initGlobalVars();
    initMenu();  // before the windows: the main window is created with this menu
    initWindow();
    showExploreChecks();
    showGlassesChoice();
    registerRedraws();
    initMouse();
    initKeys();
    showButtons();
    makeColors();
    applyPalette();  // the projector's colours when that mode is kept
    calculationOfU();
    eyeCalculation();
    lenseCalculations();
    drawEye();
    rayCalculation();
    drawRays1();
    drawSecondWindow();
    showData();
    newButton(1, a0);
    newButton(2, b0);
    newButton(3, f());
    newButton(4, r[1]);
    newButton(5, r[2]);
    newButton(6, xr);
    newButton(7, 0.0);  // no glasses at start
    initNumericAccess();
    // The numeric window was shown last; the keys belong to the picture from the start.
    pWnd1->takeFocus();
    // Whatever the computations above raised, the program continues from the default
    // floating-point environment with no exception flag pending.
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetenv(FE_DFL_ENV);
}

void mainLoop() {
    while (state != quitting && pWnd1->isWindow() && pWnd2->isWindow()) CP::yield();
}

}  // namespace ocul
