// The window-system metrics: the sizing border, the caption bar and a one-line menu bar,
// measured on the program's own windows where the window system reports their frame.
#include <algorithm>
#include <optional>

#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

#include "platform/internal/bridge.h"
#include "platform/internal/canvas_impl.h"
#include "platform/types.h"

namespace {

struct Frame {
    int border = 0;   ///< below the client area (the sizing border)
    int caption = 0;  ///< above the client area, less the border
};

/// The frame of the newest shown window whose frame the window system has reported;
/// none (0, 0) when the windows are not framed, as on a screen without a window manager.
Frame measuredFrame() {
    const auto& canvases = CP::internal::liveCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const QMainWindow* top = (*it)->top;
        if (top == nullptr || !top->isVisible()) continue;
        if (const std::optional<QMargins>& m = (*it)->frame) {
            // As the window manager told it when the window was placed.
            Frame f;
            f.border = std::max(0, m->bottom());
            f.caption = std::max(0, m->top() - f.border);
            return f;
        }
        const QRect outer = top->frameGeometry();
        const QRect inner = top->geometry();
        if (outer == inner) continue;
        Frame f;
        f.border = std::max(0, outer.bottom() - inner.bottom());
        f.caption = std::max(0, (inner.top() - outer.top()) - f.border);
        return f;
    }
    return {};
}

/// The height of a one-line menu bar: that of a window's own menu bar when there is one,
/// else what a menu bar in the application's font asks for.
int menuBarHeight() {
    const auto& canvases = CP::internal::liveCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const QMainWindow* top = (*it)->top;
        if (top == nullptr) continue;
        if (const QWidget* bar = top->menuWidget())
            return bar->isVisible() ? bar->height() : bar->sizeHint().height();
    }
    CP::internal::ensureApplication();
    QMenuBar probe;
    probe.setNativeMenuBar(false);
    probe.addMenu(QStringLiteral("&File"));
    return probe.sizeHint().height();
}

}  // namespace

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CYFRAME:
        return measuredFrame().border;
    case SM_CYCAPTION:
        return measuredFrame().caption;
    case SM_CYMENU:
        return menuBarHeight();
    default:
        return 0;
    }
}
