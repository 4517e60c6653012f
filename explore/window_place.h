#pragma once
/// Where analysis windows stand: the place the user chose, or the workspace's column.
#include "explore/explore.h"

namespace ocul::explore {

class AnalysisWindow;

/// A window that has just been shown the first time in a run (its frame is known then): the
/// place and size the user gave it in an earlier run, moved and shrunk onto the screen, when
/// that is clear of the main window; else it is left to arrangeWindows.
void placeFirstTime(AnalysisWindow& window, const Workspace& workspace);

/// The user closed an analysis window: the shell is told (setWindowsChanged).
void windowClosed();

}  // namespace ocul::explore
