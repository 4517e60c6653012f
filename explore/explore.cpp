// The Explore menu's windows by name, for the shell.
#include "explore/explore.h"

#include "explore/defocus_window.h"
#include "explore/exercise.h"
#include "explore/eye_sees_window.h"
#include "explore/refraction_window.h"

namespace ocul::explore {

// Maps each Window value to the functions that show, query and close that window, and to a fixed
// name; it keeps no state of its own. Count stands for no window, so it does nothing, reports
// closed or gives an empty name. A new window needs a case in all four switches and a line in
// closeExploreWindows().
void showWindow(Window window, ScreenRect mainFrame, ScreenRect screen) {
    switch (window) {
        case Window::Refraction:
            showRefractionWindow(mainFrame, screen);
            return;
        case Window::DefocusCurve:
            showDefocusWindow(mainFrame, screen);
            return;
        case Window::EyeSees:
            showEyeSeesWindow(mainFrame, screen);
            return;
        case Window::Count:
            return;
    }
}

bool windowOpen(Window window) {
    switch (window) {
        case Window::Refraction:
            return refractionWindowOpen();
        case Window::DefocusCurve:
            return defocusWindowOpen();
        case Window::EyeSees:
            return eyeSeesWindowOpen();
        case Window::Count:
            break;
    }
    // Reached for Count, and for a value outside the enumeration.
    return false;
}

// Returns string literals, so the caller must not free them.
const char* windowName(Window window) {
    switch (window) {
        case Window::Refraction:
            return "refraction";
        case Window::DefocusCurve:
            return "defocusCurve";
        case Window::EyeSees:
            return "whatTheEyeSees";
        case Window::Count:
            break;
    }
    return "";
}

void closeWindow(Window window) {
    switch (window) {
        case Window::Refraction:
            closeRefractionWindow();
            return;
        case Window::DefocusCurve:
            closeDefocusWindow();
            return;
        case Window::EyeSees:
            closeEyeSeesWindow();
            return;
        case Window::Count:
            return;
    }
}

// The exercise window has no Window value, so closeWindow() cannot reach it and it is closed here
// by its own function.
void closeExploreWindows() {
    closeRefractionWindow();
    closeDefocusWindow();
    closeEyeSeesWindow();
    closeExerciseWindow();
}

}  // namespace ocul::explore
