#pragma once
/// Where an analysis window opens the first time in a run.
#include "explore/explore.h"

namespace ocul::explore {

class AnalysisWindow;

/// Moves a window that has just been shown (its frame's size is final then) to the place and
/// size kept from an earlier run, moved and shrunk onto the screen, else to its place in the
/// workspace.
void placeFirstTime(AnalysisWindow& window, const Workspace& workspace);

}  // namespace ocul::explore
