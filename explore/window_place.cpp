// The analysis windows' places: kept from the user's last run, or one below the other in the
// column beside the main window.
#include "explore/window_place.h"

#include <QMargins>
#include <QRect>
#include <QStyle>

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

std::vector<ScreenRect> columnPlaces(const ScreenRect& column, const ScreenRect& screen,
                                     const std::vector<ColumnWindow>& windows) {
    const std::size_t n = windows.size();
    const std::int64_t room = std::max(column.height, 0);
    // What each wants, at least and at most, each within the next.
    std::vector<std::int64_t> wanted(n), least(n), minimum(n);
    for (std::size_t k = 0; k < n; ++k) {
        minimum[k] = std::clamp<std::int64_t>(windows[k].minimum, 0, room);
        wanted[k] = std::max<std::int64_t>(windows[k].height, minimum[k]);
        least[k] = std::clamp<std::int64_t>(windows[k].least, minimum[k], wanted[k]);
    }
    const auto sum = [](const std::vector<std::int64_t>& v) {
        std::int64_t s = 0;
        for (std::int64_t x : v) s += x;
        return s;
    };
    std::vector<std::int64_t> height = wanted;
    bool overlap = false;
    if (sum(wanted) <= room) {
        // All as large as they want.
    } else if (sum(least) <= room) {
        // Shares of the column by the heights they want; a window whose share is less than
        // its least height gets that, and the others share what is left, until every share
        // holds.
        std::vector<bool> atLeast(n, false);
        std::int64_t left = room, want = sum(wanted);
        for (bool changed = true; changed && want > 0;) {
            changed = false;
            for (std::size_t k = 0; k < n; ++k) {
                if (atLeast[k] || left * wanted[k] / want >= least[k]) continue;
                atLeast[k] = true;
                left -= least[k];
                want -= wanted[k];
                changed = true;
            }
        }
        std::int64_t given = 0;
        for (std::size_t k = 0; k < n; ++k) {
            height[k] = atLeast[k] ? least[k] : left * wanted[k] / want;
            given += height[k];
        }
        // The pixels rounding left over, one each to the lowest windows that share (then to
        // any): the column is filled to its foot.
        for (bool grew = true, sharing = true; given < room && (grew || sharing);) {
            if (!grew) sharing = false;
            grew = false;
            for (std::size_t k = n; k-- > 0 && given < room;)
                if (height[k] < wanted[k] && !(sharing && atLeast[k])) {
                    ++height[k];
                    ++given;
                    grew = true;
                }
        }
    } else if (sum(minimum) <= room) {
        // Each gives up part of its least height, in proportion to what it can give up
        // before it reaches its minimum: its content scrolls.
        const std::int64_t short_ = sum(least) - room;
        std::int64_t slack = 0;
        for (std::size_t k = 0; k < n; ++k) slack += least[k] - minimum[k];
        std::int64_t given = 0;
        for (std::size_t k = 0; k < n; ++k) {
            height[k] = least[k] - short_ * (least[k] - minimum[k]) / slack;
            given += height[k];
        }
        // The pixels rounding gave too many, one each from the lowest windows.
        for (bool shrank = true; shrank && given > room;) {
            shrank = false;
            for (std::size_t k = n; k-- > 0 && given > room;)
                if (height[k] > minimum[k]) {
                    --height[k];
                    --given;
                    shrank = true;
                }
        }
    } else {
        height = minimum;
        overlap = true;
    }

    std::vector<ScreenRect> places(n);
    std::int64_t y = column.y;
    for (std::size_t k = 0; k < n; ++k) {
        ScreenRect& r = places[k];
        r.height = int(height[k]);
        if (overlap) {
            // Evenly down the column, the last at its foot; none below the screen's foot.
            const std::int64_t span = room - height[n - 1];
            r.y = int(column.y + (n > 1 ? span * std::int64_t(k) / std::int64_t(n - 1) : 0));
            r.y = std::max(column.y, std::min(r.y, column.y + int(room) - r.height));
        } else {
            r.y = int(y);
            y += height[k];
        }
        r.width = std::max(std::min(windows[k].width, column.width), windows[k].minimumWidth);
        r.width = std::min(r.width, std::max(screen.width, windows[k].minimumWidth));
        // A window wider than the column keeps its right edge on the screen.
        r.x = std::max(screen.x, std::min(column.x, screen.right() - r.width));
    }
    return places;
}

void arrangeWindows(const Workspace& workspace) {
    std::vector<AnalysisWindow*> arranged;
    std::vector<QMargins> margins;
    std::vector<ColumnWindow> wants;
    for (const WindowKind& kind : kWindowKinds) {
        AnalysisWindow* w = shownWindow(kind.window);
        if (w == nullptr || w->placedByUser()) continue;
        const QMargins m = frame(*w);
        const QSize natural = w->naturalSize().grownBy(m);
        const QSize minimum = w->minimumSize().expandedTo(w->minimumSizeHint()).grownBy(m);
        arranged.push_back(w);
        margins.push_back(m);
        wants.push_back({natural.width(), natural.height(), w->leastHeight() + m.top() + m.bottom(), minimum.height(),
                         minimum.width()});
    }
    std::vector<ScreenRect> places = columnPlaces(workspace.column, workspace.screen, wants);
    for (std::size_t k = 0; k < arranged.size(); ++k) {
        // A window shorter than it wants scrolls: wider by its vertical scroll bar, where the
        // column has room, so that its content needs no horizontal one.
        ScreenRect& r = places[k];
        if (r.height < wants[k].height)
            r.width = std::max(r.width, std::min(workspace.column.width,
                                                 wants[k].width + arranged[k]->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, arranged[k])));
        arranged[k]->arrangeAt(qrect(r).marginsRemoved(margins[k]));
    }
}

}  // namespace ocul::explore
