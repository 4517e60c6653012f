// The main and numeric windows narrowed while analysis windows are open, and given back.
#include "shell/workspace.h"

#include "interaction/views.h"
#include "numeric/numeric_window.h"
#include "platform/window.h"
#include "render/main_window.h"
#include "shell/explore_access.h"
#include "shell/oculwind.h"

namespace ocul {

namespace {

/// The drawing areas' sizes at start, while the room is made, and where the narrowed main
/// window's frame ends (reckoned from its frame before: a frame is measured only some time
/// after a window changed).
bool narrowed = false;
CPSize mainSize, numericSize;
int narrowedFrameRight = 0;

void resizeBoth(CPSize main, CPSize numeric) {
    pWnd1->resizeDrawingArea(main);
    pWnd2->resizeDrawingArea(numeric);
    // The picture with its view's world edges (or true proportions) in the new size, the
    // panels at the picture's corners, the numeric window's frames and values.
    redrawView();
    showButtons();
    redrawNumericWindow();
}

}  // namespace

explore::Workspace workspace() {
    const CPPosition at = pWnd1->frameTopLeft();
    const CPSize size = pWnd1->frameSize();
    const int screenWidth = CPWindow::screenWidth(), screenHeight = CPWindow::screenHeight();
    const int columnLeft = narrowed ? narrowedFrameRight : 0;
    const int mainWidth = narrowed ? narrowedFrameRight - at.x : size.width;
    return {pWnd1->topLevel(),
            {at.x, at.y, mainWidth, size.height},
            {columnLeft, 0, screenWidth - columnLeft, screenHeight},
            {0, 0, screenWidth, screenHeight}};
}

void makeRoomForAnalyses() {
    if (narrowed) return;
    mainSize = pWnd1->drawingAreaSize();
    numericSize = pWnd2->drawingAreaSize();
    const int width = int(CPWindow::screenWidth() * kNarrowedShare);
    narrowedFrameRight = pWnd1->frameTopLeft().x + pWnd1->frameSize().width - (mainSize.width - width);
    narrowed = true;
    resizeBoth({width, mainSize.height}, {width, numericSize.height});
}

void analysisWindowsChanged() {
    // The program is ending: its windows go, nothing is drawn again.
    if (pWnd1 == nullptr || pWnd2 == nullptr || !pWnd1->isWindow() || !pWnd2->isWindow()) return;
    if (analysis::openWindows() > 0) {
        analysis::arrangeWindows(workspace());
        return;
    }
    if (!narrowed) return;
    narrowed = false;
    resizeBoth(mainSize, numericSize);
}

void forgetRoom() { narrowed = false; }

}  // namespace ocul
