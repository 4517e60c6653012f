#pragma once
/// What the window manager says about a top-level window's frame, asked of the X server
/// directly: Qt learns a frame only from the window's later moves, so it may not know it
/// yet when the window has just been shown. Nothing is known on a screen without a window
/// manager, or on a windowing system other than X11. Internal to platform/ and its tests.
#include <optional>

#include <QMargins>
#include <QPoint>

class QWidget;

namespace CP::internal {

/// What the window manager on the X screen does for the frames of the windows it frames;
/// all false without one (or when it does not say so: its supporting check window names
/// itself while it runs).
struct WindowManagerSupport {
    bool setsFrameExtents = false;      ///< _NET_FRAME_EXTENTS on each framed window
    bool answersFrameRequests = false;  ///< sets them before mapping when asked
};
WindowManagerSupport windowManagerSupport();

/// Asks the window manager for the extents of the frame it will put around a top-level
/// window that is not shown yet (_NET_REQUEST_FRAME_EXTENTS).
void requestFrameExtents(QWidget* top);

/// The frame the window manager put (or will put) around a top-level window, left, top,
/// right and bottom in pixels (_NET_FRAME_EXTENTS); none until the window manager has set it.
std::optional<QMargins> frameExtents(QWidget* top);

/// Where the X server has the top-left corner of a top-level window's own area, inside any
/// frame, in screen pixels.
std::optional<QPoint> clientTopLeft(QWidget* top);

}  // namespace CP::internal
