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

/// Puts the outer top-left corner of a shown window at `outer`. Without a window manager
/// the window has no frame and already sits there. A window manager frames the window when
/// it is mapped and puts the window's own area, not the frame, at the position asked for
/// before: once it has told the frame's extents, the window moves by them so that its frame
/// starts at `outer`. The extents are kept for the window-system metrics.
void placeFrame(QWidget* top, QPoint outer, CPCanvas::Impl& d) {
    if (!CP::internal::windowManagerSetsFrameExtents()) return;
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

    top->move(outerTopLeft.x, outerTopLeft.y);
    top->show();
    waitUntilExposed(top);
    placeFrame(top, QPoint(outerTopLeft.x, outerTopLeft.y), d);
}

CPWindow::CPWindow(const char* title, CPSize drawingArea, CPPosition outerTopLeft)
    : CPWindow(title, nullptr, drawingArea, outerTopLeft) {}

CPWindow::~CPWindow() {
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
