// The first place of an Explore window.
#include "explore/window_place.h"

#include <algorithm>

namespace ocul::explore {

void placeBesideMainWindow(QWidget& window, ScreenRect mainFrame, ScreenRect screen) {
    // Below the main window's title and menu bar when the window lies over it.
    constexpr int kBelowTheMenuBar = 48;
    const QSize size = window.frameGeometry().size();
    const int right = mainFrame.x + mainFrame.width;
    int x = right;
    int y = mainFrame.y;
    if (right + size.width() > screen.x + screen.width) {
        x = std::max(mainFrame.x, right - size.width());
        y = mainFrame.y + kBelowTheMenuBar;
    }
    window.move(std::max(screen.x, x), std::max(screen.y, y));
}

}  // namespace ocul::explore
