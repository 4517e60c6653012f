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

AnalysisWindow* makeRefractionWindow(QWidget* owner);
AnalysisWindow* makeDefocusWindow(QWidget* owner);
AnalysisWindow* makeEyeSeesWindow(QWidget* owner);
AnalysisWindow* makeContrastWindow(QWidget* owner);
AnalysisWindow* makeExerciseWindow(QWidget* owner);
AnalysisWindow* makeKeysWindow(QWidget* owner);

namespace {

/// What makes a window of each kind, in the order of the table of kinds (window_kinds.h has
/// no code of the windows, so that the shell builds its menus without them).
using Maker = AnalysisWindow* (*)(QWidget* owner);
constexpr std::array<Maker, kWindowKinds.size()> kMakers{
    makeRefractionWindow, makeDefocusWindow, makeEyeSeesWindow, makeContrastWindow, makeExerciseWindow, makeKeysWindow,
};
static_assert(std::size_t(Window::Refraction) == 0 && std::size_t(Window::DefocusCurve) == 1 &&
              std::size_t(Window::EyeSees) == 2 && std::size_t(Window::Contrast) == 3 &&
              std::size_t(Window::Exercise) == 4 && std::size_t(Window::Keys) == 5);

AnalysisWindow* makeOfKind(Window window, QWidget* owner) { return kMakers[std::size_t(window)](owner); }

// Deleted with their owner when the program's windows go first.
std::array<QPointer<AnalysisWindow>, kWindowKinds.size()> windows;
bool projector = false;

/// The size a window wants: what its constructor gave it, else what its content asks for.
QSize naturalSizeOf(AnalysisWindow& w, bool resized) {
    const QWidget* body = w.body();
    return resized ? w.size() : body->sizeHint().expandedTo(body->minimumSizeHint()).expandedTo(body->minimumSize());
}

QPointer<AnalysisWindow>& slot(Window window) { return windows[std::size_t(window)]; }

/// A window of a kind, made; its size the one its constructor gave it, else the one its
/// content asks for.
AnalysisWindow* make(Window window, QWidget* owner) {
    AnalysisWindow* w = makeOfKind(window, owner);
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
    if (first) {
        w = makeWindow(window, workspace.owner);
        // The size its constructor gave it, else the one its content asks for.
        w->resize(naturalSizeOf(*w, w->testAttribute(Qt::WA_Resized)));
        w->setNaturalSize(w->size());
    }
    w->show();
    if (first) placeFirstTime(*w, workspace);
    arrangeWindows(workspace);
    if (first) w->firstShown();
    w->raise();
    w->activateWindow();
}

AnalysisWindow* makeWindow(Window window, QWidget* owner) {
    AnalysisWindow* w = makeOfKind(window, owner);
    if (projector) {
        const QSize normal = w->body()->sizeHint();
        w->styleForProjector(true);
        // A size its constructor gave it grows as much as its content did.
        if (w->testAttribute(Qt::WA_Resized)) w->resize(w->size() + (w->body()->sizeHint() - normal).expandedTo(QSize(0, 0)));
    }
    return w;
}

void setProjectorMode(bool on) {
    if (on == projector) return;
    projector = on;
    for (QPointer<AnalysisWindow>& w : windows) {
        if (w == nullptr) continue;
        const QSize before = w->body()->sizeHint();
        w->styleForProjector(on);
        const QSize grown = w->body()->sizeHint() - before;
        w->setNaturalSize((w->naturalSize() + grown).expandedTo(QSize(200, 150)));
    }
}

bool projectorStyle() { return projector; }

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
