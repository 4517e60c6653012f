// The analysis windows' places: kept from the user's last run, or one below the other in the
// column beside the main window.
#include "explore/window_place.h"

#include <QMargins>
#include <QRect>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "explore/analysis_window.h"
#include "explore/window_kinds.h"
#include "platform/frame_margins.h"

namespace ocul::explore {

namespace {

WindowsChanged windowsChanged = nullptr;

QRect qrect(ScreenRect r) { return QRect(r.x, r.y, r.width, r.height); }

/// The window's frame around its own area (title bar and borders where a window manager
/// draws them).
QMargins frame(AnalysisWindow& window) {
    const CP::FrameMargins m = CP::frameMargins(&window);
    return QMargins(m.left, m.top, m.right, m.bottom);
}

}  // namespace

void setWindowsChanged(WindowsChanged command) { windowsChanged = command; }

void windowClosed() {
    if (windowsChanged != nullptr) windowsChanged();
}

void placeFirstTime(AnalysisWindow& window, const Workspace& workspace) {
    QRect kept;
    if (!window.keptPlace(kept)) return;
    // A smaller screen than last time: as large as it allows, wholly on it.
    const QMargins margins = frame(window);
    const QRect screen = qrect(workspace.screen);
    QRect outer = kept.marginsAdded(margins);
    outer.setSize(outer.size().boundedTo(screen.size()));
    outer.moveLeft(std::clamp(outer.left(), screen.left(), screen.right() + 1 - outer.width()));
    outer.moveTop(std::clamp(outer.top(), screen.top(), screen.bottom() + 1 - outer.height()));
    // A place over the main window is given up: the eye stays in view.
    if (outer.intersects(qrect(workspace.mainFrame))) return;
    window.placeAsTheUserDid(outer.marginsRemoved(margins));
}

void arrangeWindows(const Workspace& workspace) {
    struct Arranged {
        AnalysisWindow* window;
        QMargins frame;
    };
    std::vector<Arranged> arranged;
    int wanted = 0;  // the frames' heights they want together
    for (const WindowKind& kind : kWindowKinds) {
        AnalysisWindow* w = shownWindow(kind.window);
        if (w == nullptr || w->placedByUser()) continue;
        arranged.push_back({w, frame(*w)});
        wanted += w->naturalSize().height() + arranged.back().frame.top() + arranged.back().frame.bottom();
    }
    const ScreenRect& column = workspace.column;
    int y = column.y;
    for (std::size_t k = 0; k < arranged.size(); ++k) {
        const auto& [w, margins] = arranged[k];
        const QSize natural = w->naturalSize().grownBy(margins);
        // Each its share of the column when they do not all fit; the last one to its foot.
        int height = wanted <= column.height ? natural.height()
                                             : int(std::int64_t(column.height) * natural.height() / wanted);
        if (wanted > column.height && k + 1 == arranged.size()) height = column.bottom() - y;
        const int width = std::min(natural.width(), column.width);
        w->arrangeAt(QRect(column.x, y, width, height).marginsRemoved(margins));
        y += height;
    }
}

}  // namespace ocul::explore
