// The first place of an analysis window.
#include "explore/window_place.h"

#include <algorithm>

#include "explore/analysis_window.h"

namespace ocul::explore {

namespace {

/// Beside the main window's frame where the screen has room, else over the main window's
/// right-hand part, below its menu bar. Nothing of it is placed off the screen's top-left.
QPoint besideMainWindow(QSize frame, const Workspace& workspace) {
    // Below the main window's title and menu bar when the window lies over it.
    constexpr int kBelowTheMenuBar = 48;
    const ScreenRect& main = workspace.mainFrame;
    const ScreenRect& screen = workspace.screen;
    int x = main.right();
    int y = main.y;
    if (main.right() + frame.width() > screen.right()) {
        x = std::max(main.x, main.right() - frame.width());
        y = main.y + kBelowTheMenuBar;
    }
    return {std::max(screen.x, x), std::max(screen.y, y)};
}

/// Beside the main window's lower right corner where the screen has room, else over the
/// middle of its lower part: the eye at the right edge of the widest view and the figure at
/// its left stay in sight.
QPoint belowMiddle(QSize frame, const Workspace& workspace) {
    const ScreenRect& main = workspace.mainFrame;
    const ScreenRect& screen = workspace.screen;
    int x = main.right();
    if (main.right() + frame.width() > screen.right()) x = main.x + (main.width - frame.width()) / 2;
    const int y = main.bottom() - frame.height();
    return {std::max(screen.x, x), std::max(screen.y, y)};
}

}  // namespace

void placeFirstTime(AnalysisWindow& window, const Workspace& workspace) {
    const ScreenRect& screen = workspace.screen;
    QRect kept;
    if (window.keptPlace(kept)) {
        // A smaller screen than last time: as large as it allows, wholly on it.
        const QSize decoration = window.frameGeometry().size() - window.size();
        window.resize(std::min(kept.width(), screen.width - decoration.width()),
                      std::min(kept.height(), screen.height - decoration.height()));
        const QSize frame = window.size() + decoration;
        window.move(std::clamp(kept.x(), screen.x, std::max(screen.x, screen.right() - frame.width())),
                    std::clamp(kept.y(), screen.y, std::max(screen.y, screen.bottom() - frame.height())));
        return;
    }
    const QSize frame = window.frameGeometry().size();
    window.move(window.kind() == Window::Exercise ? belowMiddle(frame, workspace) : besideMainWindow(frame, workspace));
}

}  // namespace ocul::explore
