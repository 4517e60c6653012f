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

/// True when a window manager runs on the X screen and says so (its supporting check
/// window names itself) and it sets the frame extents of the windows it frames.
bool windowManagerSetsFrameExtents();

/// The frame the window manager put around a shown top-level window, left, top, right
/// and bottom in pixels (_NET_FRAME_EXTENTS); none until the window manager has set it.
std::optional<QMargins> frameExtents(QWidget* top);

/// Where the X server has the top-left corner of a shown top-level window's own area,
/// inside any frame, in screen pixels.
std::optional<QPoint> clientTopLeft(QWidget* top);

}  // namespace CP::internal
