// The two windows, the mouse object, the two panels and their release.
#include "explore/explore.h"
#include "interaction/mouse.h"
#include "interaction/views.h"
#include "model/state.h"
#include "numeric/numeric_window.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/mouse.h"
#include "platform/translate.h"
#include "platform/types.h"
#include "platform/window.h"
#include "render/main_window.h"
#include "shell/explore_access.h"
#include "shell/layouts.h"
#include "shell/oculwind.h"
#include "shell/workspace.h"

namespace ocul {

// Program-lifetime panels, each constructed before its buttons and destroyed after them.
CPModelessDialog myButtonBar(layouts::buttonBar);
CPPushButton inButton(myButtonBar, 101, zoomIn);
CPPushButton outButton(myButtonBar, 102, zoomOut);
CPModelessDialog myMicroscope(layouts::microscope);
CPPushButton microButton(myMicroscope, 101, micro);

void initWindow() {
    const int sw = CPWindow::screenWidth();
    const int sh = CPWindow::screenHeight();

    // The main window: 90 % of the screen's width, two thirds of its height.
    const double xl1 = 0;
    const double xr1 = sw * 0.9;
    const double yb1 = 0;
    const double yt1 = sh * 0.666666667;
    CPSize size{int(xr1 - xl1), int(yt1 - yb1)};
    CPPosition position{0, 0};
    pWnd1 = new CPWindow(CP::translate("Windows", "Eye Simulation").c_str(), pMenu, size, position);
    applyView();

    const double yBorder = GetSystemMetrics(SM_CYFRAME);
    const double titleHeight = GetSystemMetrics(SM_CYCAPTION);
    const double menuHeight = GetSystemMetrics(SM_CYMENU);

    // The numeric window, as wide as the main one, directly below its frame: the main
    // window's outer height is its drawing area, two borders, the caption and the menu bar.
    const double xl2 = 0;
    const double xr2 = sw * 0.9;
    const double yb2 = 0;
    const double yt2 = sh * 0.184;
    size = CPSize{int(xr2 - xl2), int(yt2 - yb2)};
    position = CPPosition{0, int(2 * yBorder + (yt1 - yb1) + titleHeight + menuHeight)};
    pWnd2 = new CPWindow(CP::translate("Windows", "Numeric Output - measures in [mm] or [mm2]").c_str(), size, position);
    pWnd2->window(xleft2, xright2, ybottom2, ytop2);
}

void initMouse() {
    // Left button pressed, released and double-clicked, and every move: 0x8B00.
    constexpr unsigned events =
        CPMouse::LeftButtonDown | CPMouse::LeftButtonUp | CPMouse::LeftButtonDoubleClick | CPMouse::Move;
    static_assert(events == 0x8B00);
    pMouse = new CPMouse(pWnd1);
    pMouse->registerEvents(events, drawLines);
}

void showButtons() {
    myButtonBar.show(pWnd1, CP::Corner::BottomRight, CPPosition{0, 0});
    myMicroscope.show(pWnd1, CP::Corner::TopRight, CPPosition{0, 0});
    pMicroButton = &microButton;
}

void deletePointers() {
    // The analysis windows follow the scene of the windows below: they go first.
    analysis::closeExploreWindows();
    forgetRoom();
    // The window first: it closes its panels and detaches the mouse object.
    if (pWnd1 != nullptr) delete pWnd1;
    if (pMouse != nullptr) delete pMouse;
    if (pMenu != nullptr) delete pMenu;
    if (pWnd2 != nullptr) delete pWnd2;
}

}  // namespace ocul
