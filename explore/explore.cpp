// The Explore menu's windows by name, for the shell.
#include "explore/explore.h"

#include "explore/defocus_window.h"
#include "explore/refraction_window.h"

namespace ocul::explore {

void showWindow(Window window, ScreenRect mainFrame, ScreenRect screen) {
    switch (window) {
        case Window::Refraction:
            showRefractionWindow(mainFrame, screen);
            return;
        case Window::DefocusCurve:
            showDefocusWindow(mainFrame, screen);
            return;
    }
}

bool windowOpen(Window window) {
    switch (window) {
        case Window::Refraction:
            return refractionWindowOpen();
        case Window::DefocusCurve:
            return defocusWindowOpen();
    }
    return false;
}

void closeExploreWindows() {
    closeRefractionWindow();
    closeDefocusWindow();
}

}  // namespace ocul::explore
