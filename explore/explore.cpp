// The Explore menu's windows by name, for the shell.
#include "explore/explore.h"

#include "explore/eye_sees_window.h"
#include "explore/refraction_window.h"

namespace ocul::explore {

void showWindow(Window window, ScreenRect mainFrame, ScreenRect screen) {
    switch (window) {
        case Window::Refraction:
            showRefractionWindow(mainFrame, screen);
            return;
        case Window::EyeSees:
            showEyeSeesWindow(mainFrame, screen);
            return;
    }
}

bool windowOpen(Window window) {
    switch (window) {
        case Window::Refraction:
            return refractionWindowOpen();
        case Window::EyeSees:
            return eyeSeesWindowOpen();
    }
    return false;
}

void closeExploreWindows() {
    closeRefractionWindow();
    closeEyeSeesWindow();
}

}  // namespace ocul::explore
