// The analysis windows by kind, made from the table of window kinds: one window of each
// kind, made when first opened, kept hidden when closed by the user.
#include "explore/explore.h"

#include <QPointer>

#include <array>
#include <memory>

#include "explore/analysis_window.h"
#include "explore/window_kinds.h"
#include "explore/window_place.h"
#include "platform/lesson_sheet.h"

namespace ocul::explore {

namespace {

// Deleted with their owner when the program's windows go first.
std::array<QPointer<AnalysisWindow>, kWindowKinds.size()> windows;

QPointer<AnalysisWindow>& slot(Window window) { return windows[std::size_t(window)]; }

/// A window of a kind, made; its size the one its constructor gave it, else the one its
/// content asks for.
AnalysisWindow* make(Window window, QWidget* owner) {
    AnalysisWindow* w = windowKind(window).make(owner);
    const QWidget* body = w->body();
    if (!w->testAttribute(Qt::WA_Resized))
        w->resize(body->sizeHint().expandedTo(body->minimumSizeHint()).expandedTo(body->minimumSize()));
    w->setNaturalSize(w->size());
    return w;
}

}  // namespace

const char* windowName(Window window) { return windowKind(window).sceneName; }

void showWindow(Window window, const Workspace& workspace) {
    QPointer<AnalysisWindow>& w = slot(window);
    const bool first = w == nullptr;
    if (first) w = make(window, workspace.owner);
    w->show();
    if (first) placeFirstTime(*w, workspace);
    arrangeWindows(workspace);
    if (first) w->firstShown();
    w->raise();
    w->activateWindow();
}

bool windowOpen(Window window) { return shownWindow(window) != nullptr; }

int openWindows() {
    int open = 0;
    for (const WindowKind& kind : kWindowKinds) open += windowOpen(kind.window);
    return open;
}

AnalysisWindow* shownWindow(Window window) {
    AnalysisWindow* w = slot(window).data();
    return w != nullptr && w->isVisible() ? w : nullptr;
}

void closeWindow(Window window) {
    QPointer<AnalysisWindow>& w = slot(window);
    if (w != nullptr && w->isVisible()) w->keepPlace();
    delete w.data();
    w = nullptr;
}

void closeExploreWindows() {
    for (const WindowKind& kind : kWindowKinds) closeWindow(kind.window);
}

CP::SheetFigure sheetFigure(Window window) {
    std::shared_ptr<AnalysisWindow> offscreen;
    AnalysisWindow* w = shownWindow(window);
    if (w == nullptr) {
        offscreen.reset(make(window, nullptr));
        offscreen->showOffscreen();
        w = offscreen.get();
    }
    const QSize size = w->body()->size();
    // A window closed before the picture is drawn gives none (the sheet is then not written).
    return {w->windowTitle().toStdString(), {size.width(), size.height()},
            [shown = QPointer<AnalysisWindow>(w), offscreen](double dpr) {
                return shown != nullptr ? shown->renderForPrint(dpr) : QImage();
            }};
}

}  // namespace ocul::explore
