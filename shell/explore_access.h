#pragma once
/// The analysis windows as the shell calls them: explore.h's and exercise.h's functions with
/// the same contracts, through the windows' table of entry points (explore/module.h). In the
/// program that table comes from the windows' library, loaded the first time a window is
/// opened or drawn for a printout; until then the commands and switches handed over are kept
/// here and given to the library when it is loaded, and no window is open. The tests link
/// the windows, and every call goes straight through.
#include <optional>

#include "explore/module.h"
#include "platform/lesson_sheet.h"

namespace ocul::analysis {

void setWindowsChanged(explore::WindowsChanged command);
int openWindows();
void arrangeWindows(const explore::Workspace& workspace);
void setProjectorMode(bool on);
void setGlassesCommand(explore::GlassesCommand command);
void setKeyLines(const explore::KeyLine* lines, int count);
void setExerciseCommand(explore::ExerciseCommand command);
/// Loads the windows' library first when it is not loaded; nothing opens when it cannot be.
void showWindow(explore::Window window, const explore::Workspace& workspace);
bool windowOpen(explore::Window window);
void closeWindow(explore::Window window);
void closeExploreWindows();
/// Loads the windows' library first when it is not loaded; none when it cannot be.
std::optional<CP::SheetFigure> sheetFigure(explore::Window window);

}  // namespace ocul::analysis

namespace ocul {

/// How the shell reaches the windows' table: one of two implementations is linked, the
/// loader of the program (explore_loaded.cpp) or the linked windows of the tests
/// (explore_linked.cpp).
/// The table when the windows are at hand (linked, or loaded already), else nullptr.
const explore::Module* exploreModuleIfLoaded();
/// The table, the library loaded first when it is not; nullptr when it cannot be loaded (the
/// reason is written to standard error once).
const explore::Module* exploreModule();
/// Hands what the shell has set so far to a table just loaded (called by the loader once).
void handOverKeptSettings(const explore::Module& module);

}  // namespace ocul
