#pragma once
/// The workspace: while analysis windows are open the main and numeric windows are narrower,
/// their world windows unchanged, and the analysis windows stand in a column beside them at
/// the screen's right edge; when the last one closes the two windows get their start sizes
/// back and are drawn again as they were.
#include "explore/explore.h"

namespace ocul {

/// The main window's drawing area while analysis windows are open, as a share of the
/// screen's width (at start it is 0.9).
inline constexpr double kNarrowedShare = 0.55;

/// The workspace as it is now: the main window as owner, its frame, the column, the screen.
explore::Workspace workspace();
/// Makes room for the analysis windows (the two windows narrowed, drawn again) unless it is
/// made already.
void makeRoomForAnalyses();
/// After an analysis window closed: the room given back when none is open any more, else
/// the others arranged again.
void analysisWindowsChanged();
/// At the end of the program: the windows go as they are, the next start begins narrowed by
/// nothing.
void forgetRoom();

}  // namespace ocul
