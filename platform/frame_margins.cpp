// The frame around a top-level widget, from the window manager's _NET_FRAME_EXTENTS.
#include "platform/frame_margins.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <optional>

#include "platform/internal/window_frame.h"

namespace CP {

FrameMargins frameMargins(QWidget* top) {
    if (top == nullptr || !internal::windowManagerSupport().setsFrameExtents) return {};
    // Set by the window manager once it has framed the window, soon after it is shown.
    constexpr int kWaitMs = 1000;
    QElapsedTimer timer;
    timer.start();
    std::optional<QMargins> extents = internal::frameExtents(top);
    while (!extents && timer.elapsed() < kWaitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 20);
        extents = internal::frameExtents(top);
    }
    if (!extents) return {};
    return {extents->left(), extents->top(), extents->right(), extents->bottom()};
}

}  // namespace CP
