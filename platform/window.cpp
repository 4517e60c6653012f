// Top-level windows: a title, an optional menu bar and a drawing area of a fixed pixel
// size, placed by the outer top-left corner. Closing a window by the window system only
// hides it and marks its canvas closed; the program destroys it later.
#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include "platform/internal/bridge.h"
#include "platform/internal/canvas_impl.h"
#include "platform/internal/overlay_paint.h"
#include "platform/internal/window_frame.h"
#include "platform/window.h"

namespace {

// No window is larger than this in either direction: it bounds the kept picture.
constexpr int kMaxSide = 16384;

class TopLevel : public QMainWindow {
public:
    explicit TopLevel(CPCanvas::Impl* canvas) : canvas_(canvas) {}
    void detach() { canvas_ = nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override {
        if (canvas_ != nullptr) canvas_->closed = true;
        event->accept();
        // The main loop may be waiting for events: make it look at the windows again.
        if (auto* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
    }

private:
    CPCanvas::Impl* canvas_;
};

/// Handles the window system's events, but no user input, until `done` holds or `ms`
/// milliseconds have passed; returns whether it holds. `pauseMs` is slept between looks
/// when the answer is asked of the X server rather than of the events handled.
template <typename Done>
bool waitUntil(Done done, int ms, int pauseMs = 0) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() >= ms) return false;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                            QEventLoop::WaitForMoreEvents,
                                        20);
        if (pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    return true;
}

/// Waits (briefly) until the window system has shown the window, so that its frame can be
/// measured.
void waitUntilExposed(QWidget* top) {
    QWindow* handle = top->windowHandle();
    if (handle == nullptr) return;
    waitUntil([handle] { return handle->isExposed(); }, 2000);
}

/// Under a window manager each window gets a frame, and a position asked for before the
/// window is shown puts the window's own area, not the frame, there. These place the
/// window's outer top-left corner at `outer` and keep the frame's extents for the
/// window-system metrics. Without a window manager the window has no frame and the position
/// asked for is its outer corner: nothing is done.
///
/// Before the window is shown: when the window manager tells the extents of the frame it
/// will put around the window, the window's own area goes that far in from `outer`.
void placeBeforeShowing(QWidget* top, QPoint outer, const CP::internal::WindowManagerSupport& wm) {
    if (!wm.answersFrameRequests) return;
    CP::internal::requestFrameExtents(top);
    std::optional<QMargins> extents;
    if (!waitUntil([&] { return (extents = CP::internal::frameExtents(top)).has_value(); }, 250, 2))
        return;
    const QPoint inner = outer + QPoint(extents->left(), extents->top());
    top->windowHandle()->setPosition(inner);
    // Qt shows the window where it has it, so Qt must have it there first.
    waitUntil([&] { return top->geometry().topLeft() == inner; }, 250, 2);
}

/// Once the window is shown (the extents may have been told only now, or differ from those
/// told before): the window moves by the frame's extents if its frame is not at `outer`.
void placeWhenShown(QWidget* top, QPoint outer, const CP::internal::WindowManagerSupport& wm,
                    CPCanvas::Impl& d) {
    if (!wm.setsFrameExtents) return;
    std::optional<QMargins> extents;
    waitUntil([&] { return (extents = CP::internal::frameExtents(top)).has_value(); }, 1000, 2);
    if (!extents) return;
    d.frame = extents;
    const QPoint inner = outer + QPoint(extents->left(), extents->top());
    if (CP::internal::clientTopLeft(top) != inner) top->windowHandle()->setPosition(inner);
    // Until the server and Qt both have the window there: dialogs are placed from it.
    waitUntil([&] { return CP::internal::clientTopLeft(top) == inner && top->geometry().topLeft() == inner; },
              1000, 2);
}

QScreen* screen() { return QGuiApplication::primaryScreen(); }

}  // namespace

namespace CP::internal {

std::vector<CPCanvas::Impl*>& liveCanvases() {
    static std::vector<CPCanvas::Impl*> canvases;
    return canvases;
}

QWidget* drawingArea(const CPWindow* window) {
    return window != nullptr ? static_cast<QWidget*>(window->impl()->area.data()) : nullptr;
}

QWidget* topLevelWidget(const CPWindow* window) {
    return window != nullptr ? static_cast<QWidget*>(window->impl()->top.data()) : nullptr;
}

}  // namespace CP::internal

CPWindow::CPWindow(const char* title, CPMenu* menu, CPSize drawingArea, CPPosition outerTopLeft) {
    CP::internal::ensureApplication();
    QApplication::setQuitOnLastWindowClosed(false);
    Impl& d = *d_;
    const int w = std::clamp(drawingArea.width, 1, kMaxSide);
    const int h = std::clamp(drawingArea.height, 1, kMaxSide);

    auto* top = new TopLevel(&d);
    d.top = top;
    top->setWindowTitle(QString::fromUtf8(title != nullptr ? title : ""));
    top->setAttribute(Qt::WA_DeleteOnClose, false);
    if (menu != nullptr) top->setMenuBar(CP::internal::buildMenuBar(menu, top));
    auto* area = new CP::internal::DrawingArea(this, top);
    d.area = area;
    area->setFixedSize(w, h);
    top->setCentralWidget(area);
    top->layout()->setSizeConstraint(QLayout::SetFixedSize);

    d.dpr = screen() != nullptr ? std::max(1.0, screen()->devicePixelRatio()) : 1.0;
    d.picture = QImage(int(w * d.dpr + 0.5), int(h * d.dpr + 0.5), QImage::Format_RGB32);
    d.picture.setDevicePixelRatio(d.dpr);
    d.picture.fill(0xFFFFFFFFu);
    d.map = CP::WorldMap(0.0, w, 0.0, h, w, h);
    d.font = QFont(QStringLiteral("Arial"));
    d.font.setPixelSize(16);
    d.font.setStyleStrategy(QFont::NoAntialias);
    CP::internal::liveCanvases().push_back(&d);

    const QPoint outer(outerTopLeft.x, outerTopLeft.y);
    const CP::internal::WindowManagerSupport wm = CP::internal::windowManagerSupport();
    top->move(outer);
    placeBeforeShowing(top, outer, wm);
    top->show();
    waitUntilExposed(top);
    placeWhenShown(top, outer, wm, d);
}

CPWindow::CPWindow(const char* title, CPSize drawingArea, CPPosition outerTopLeft)
    : CPWindow(title, nullptr, drawingArea, outerTopLeft) {}

CPWindow::~CPWindow() {
    CP::internal::forgetOverlay(*this);
    Impl& d = *d_;
    auto& canvases = CP::internal::liveCanvases();
    canvases.erase(std::remove(canvases.begin(), canvases.end(), &d), canvases.end());
    for (CPMouse::Impl* mouse : d.mice) mouse->canvas = nullptr;
    d.mice.clear();
    if (d.area != nullptr) {
        if (QWidget::mouseGrabber() == d.area) d.area->releaseMouse();
        d.area->detach();
    }
    if (auto* top = static_cast<TopLevel*>(d.top.data())) {
        top->detach();
        // After the application object is gone the widgets are left to the process's end.
        if (QCoreApplication::instance() != nullptr) delete top;
    }
    d.closed = true;
}

int CPWindow::screenWidth() {
    if (CP::internal::screenOverrideWidth > 0) return CP::internal::screenOverrideWidth;
    CP::internal::ensureApplication();
    return screen() != nullptr ? screen()->size().width() : 1024;
}

int CPWindow::screenHeight() {
    if (CP::internal::screenOverrideHeight > 0) return CP::internal::screenOverrideHeight;
    CP::internal::ensureApplication();
    return screen() != nullptr ? screen()->size().height() : 768;
}

CPSize CPWindow::drawingAreaSize() const { return CPSize{d_->map.width(), d_->map.height()}; }

CPPosition CPWindow::frameTopLeft() const {
    if (!d_->top) return CPPosition{0, 0};
    const QRect frame = d_->top->frameGeometry();
    return CPPosition{frame.x(), frame.y()};
}

CPSize CPWindow::frameSize() const {
    if (!d_->top) return CPSize{0, 0};
    const QRect frame = d_->top->frameGeometry();
    return CPSize{frame.width(), frame.height()};
}

QWidget* CPWindow::topLevel() const { return d_->top.data(); }

void CPWindow::takeFocus() {
    if (!d_->top) return;
    d_->top->activateWindow();
}

void CPWindow::resizeDrawingArea(CPSize drawingArea) {
    Impl& d = *d_;
    const int w = std::clamp(drawingArea.width, 1, kMaxSide);
    const int h = std::clamp(drawingArea.height, 1, kMaxSide);
    if (w == d.map.width() && h == d.map.height()) return;
    d.endPainter();
    d.scenePainter.reset();
    d.picture = QImage(int(w * d.dpr + 0.5), int(h * d.dpr + 0.5), QImage::Format_RGB32);
    d.picture.setDevicePixelRatio(d.dpr);
    d.picture.fill(0xFFFFFFFFu);
    d.scene = QImage();  // made again, as large as the picture, when next drawn into
    d.sceneAhead = QRect();
    d.map = CP::WorldMap(d.map.left(), d.map.right(), d.map.bottom(), d.map.top(), w, h);
    if (d.area != nullptr) d.area->setFixedSize(w, h);
    if (d.top != nullptr) d.top->adjustSize();
    d.touchAll();
}
