#pragma once
/// Where analysis windows stand: the place the user chose, or the workspace's column.
#include <vector>

#include "explore/explore.h"

namespace ocul::explore {

/// One window of the workspace's column as the arrangement sees it, its frame included.
struct ColumnWindow {
    int width = 0, height = 0;  ///< the frame's natural size (the window as large as it wants)
    int least = 0;     ///< the least height at which it still shows a useful part of its content
    int minimum = 0;   ///< the height below which it cannot shrink (the window's own minimum)
    int minimumWidth = 0;
};

/// The frames of the windows of the column, in the column's order, one below the other from
/// its top:
/// - as large as they want, when they all fit;
/// - else each at least its least height, the rest of the column shared in proportion to
///   the heights they want (none taller than it wants, the last reaching the column's foot);
/// - when even the least heights do not fit, each shrinks below its least height towards its
///   minimum, in proportion to what it can lose (its content scrolls);
/// - when not even the minimums fit, each at its minimum, the windows overlapping evenly
///   spaced down the column, each lower one over the one above it, so that every frame
///   stays on the screen and the top of each window shows.
/// No frame is wider than the column unless its minimum width is; a wider one is moved left
/// to stay on the screen.
std::vector<ScreenRect> columnPlaces(const ScreenRect& column, const ScreenRect& screen,
                                     const std::vector<ColumnWindow>& windows);

class AnalysisWindow;

/// A window that has just been shown the first time in a run (its frame is known then): the
/// place and size the user gave it in an earlier run, moved and shrunk onto the screen, when
/// that is clear of the main window; else it is left to arrangeWindows.
void placeFirstTime(AnalysisWindow& window, const Workspace& workspace);

/// The user closed an analysis window: the shell is told (setWindowsChanged).
void windowClosed();

}  // namespace ocul::explore
