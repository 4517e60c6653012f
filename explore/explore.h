#pragma once
/// The windows of the Explore menu, as the shell opens them (no Qt here). Each window follows
/// the scene through the change notice (model/change_notice.h) while it is open, and costs
/// nothing while it is closed.

namespace ocul::explore {

/// A rectangle on the screen in device-independent pixels.
struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Puts on the menu glasses of the given power (negative: concave) as the menu item does.
using GlassesCommand = void (*)(double power);
void setGlassesCommand(GlassesCommand command);

/// The windows of the Explore menu.
enum class Window {
    Refraction,  ///< far and near point, prescription, cardinal points
    DefocusCurve,  ///< blur against the object's vergence, the range of clear vision
    EyeSees,     ///< the letter chart as the eye sees it, blurred by the traced rays
    Count,       ///< (keep last) the number of windows, for loops over every window
};

/// The name of a window in scene files; stable from version to version.
const char* windowName(Window window);
/// Closes a window if it is open.
void closeWindow(Window window);

/// Opens a window, or raises it when it is open: beside the main window's frame where the
/// screen has room, else over the right-hand part of the main window.
void showWindow(Window window, ScreenRect mainFrame, ScreenRect screen);
bool windowOpen(Window window);

/// Closes every explore window (at the end of the program).
void closeExploreWindows();

}  // namespace ocul::explore
