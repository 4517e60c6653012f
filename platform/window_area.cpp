// The drawing area of a window: repaints from the kept picture and hands the left
// button's presses, releases and double clicks and every move to the mouse objects
// attached to the window, in the window's world coordinates at the time of the event.
// Every press is followed by exactly one release, also when a menu or a modal dialog
// takes the mouse before the button comes up.
#include <algorithm>
#include <functional>
#include <utility>

#include <QCoreApplication>
#include <QEvent>

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>

#include "platform/internal/accessible_area.h"
#include "platform/internal/canvas_impl.h"
#include "platform/internal/overlay_paint.h"
#include "platform/keys.h"

namespace CP::internal {

namespace {

/// Tells when a menu opens anywhere in the program (a filter on the application): the
/// context menu, or a menu of the menu bar opened by the keyboard. The menu takes the
/// mouse at once, so the button's release goes to it.
class MenuWatch : public QObject {
public:
    MenuWatch(QObject* parent, std::function<void()> opened) : QObject(parent), opened_(std::move(opened)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->windowType() == Qt::Popup)
            opened_();
        return false;
    }

private:
    std::function<void()> opened_;
};

}  // namespace

DrawingArea::DrawingArea(CPCanvas* canvas, QWidget* parent)
    : QWidget(parent), canvas_(canvas), menuWatch_(new MenuWatch(this, [this] { endDrag(); })) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);  // moves are reported with and without a button held
    setContextMenuPolicy(Qt::DefaultContextMenu);
    makeAccessibleArea(this);
    CP::enableKeyboardContextMenus();
    if (parent != nullptr) parent->window()->installEventFilter(this);
}

namespace {

// At most this many separate rectangles wait for a repaint; beyond it, a new one joins
// the rectangle it enlarges least.
constexpr std::size_t kMaxDirtyRects = 64;
// Two rectangles are joined when their bounding box wastes at most this many pixels
// over the two: neighbouring pieces of one line or box, not a ray and an axis.
constexpr long long kJoinSlack = 64;

long long areaOf(const QRect& r) { return (long long)r.width() * r.height(); }

/// The bounding box of two rectangles that are not empty (QRect::united without its
/// checks, inline: it runs for every pending rectangle on every line drawn).
QRect bounding(const QRect& a, const QRect& b) {
    return QRect(QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                 QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

}  // namespace

QRegion DrawingArea::pendingRegion() const {
    QRegion pending = requested_;
    for (const QRect& r : dirty_) pending += r;
    return pending;
}

bool DrawingArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window()) return false;
    // Qt is about to paint what is marked in the window: hand it the collected rectangles.
    if (event->type() == QEvent::UpdateRequest) post();
    // A modal dialog opened over the window: the release of a held button goes to it.
    if (event->type() == QEvent::WindowBlocked) endDrag();
    return false;
}

void DrawingArea::schedule(const QRect& rect) {
    if (rect.isEmpty()) return;
    if (!updateAsked_) {
        // The first rectangle since the last repaint makes Qt schedule one; the others
        // are collected and handed over when that repaint comes.
        updateAsked_ = true;
        update(rect);
    }
    const long long size = areaOf(rect);
    // The latest rectangles are the likeliest neighbours (the next piece of a line).
    for (auto it = dirty_.rbegin(); it != dirty_.rend(); ++it) {
        const QRect joined = bounding(*it, rect);
        if (areaOf(joined) <= areaOf(*it) + size + kJoinSlack) {
            *it = joined;
            return;
        }
    }
    if (dirty_.size() < kMaxDirtyRects) {
        dirty_.push_back(rect);
        return;
    }
    auto best = dirty_.begin();
    long long bestGrowth = -1;
    for (auto it = dirty_.begin(); it != dirty_.end(); ++it) {
        const long long growth = areaOf(bounding(*it, rect)) - areaOf(*it);
        if (bestGrowth < 0 || growth < bestGrowth) {
            bestGrowth = growth;
            best = it;
        }
    }
    *best = bounding(*best, rect);
}

void DrawingArea::post() {
    updateAsked_ = false;
    if (dirty_.empty()) return;
    QRegion region;
    for (const QRect& r : dirty_) region += r;
    dirty_.clear();
    requested_ += region;
    update(region);
}

void DrawingArea::flush() {
    post();
    if (requested_.isEmpty() || !isVisible()) return;
    repaint(requested_);
}

void DrawingArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (canvas_ == nullptr) {
        painter.fillRect(event->rect(), Qt::white);
    } else {
        canvas_->impl()->endPainter();
        const QImage& picture = canvas_->impl()->picture;
        const qreal dpr = picture.devicePixelRatio();
        if (dpr == 1.0) {
            // The picture is opaque and as large as the area: each rectangle is a straight
            // copy. Clipped to one rectangle at a time, Qt copies rows instead of blending
            // span by span through the area's region (the panels over it cut holes in it),
            // which would also start its thread pool.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            for (const QRect& r : event->region()) {
                painter.setClipRect(r);
                painter.drawImage(r.topLeft(), picture, r);
            }
        } else {
            for (const QRect& r : event->region())
                painter.drawImage(QRectF(r), picture,
                                  QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
        }
        painter.setClipRegion(event->region());
        CP::internal::paintOverlay(*canvas_, *this, painter);
    }
    requested_ -= event->region();
}

void DrawingArea::deliver(unsigned code, QPointF at) {
    if (canvas_ == nullptr) return;
    lastAt_ = at;
    const QPointer<DrawingArea> self(this);
    // A callback may destroy a mouse object or the window itself: walk a copy and check
    // that each mouse is still attached before calling it.
    const std::vector<CPMouse::Impl*> mice = canvas_->impl()->mice;
    for (CPMouse::Impl* mouse : mice) {
        if (self == nullptr || canvas_ == nullptr) return;
        const auto& attached = canvas_->impl()->mice;
        if (std::find(attached.begin(), attached.end(), mouse) == attached.end()) continue;
        if ((mouse->mask & code) == 0 || mouse->callback == nullptr) continue;
        const CP::WorldMap& map = canvas_->impl()->map;
        mouse->event = code;
        mouse->x = map.toWorldX(at.x());
        mouse->y = map.toWorldY(at.y());
        mouse->callback(*mouse->owner);
    }
    if (self != nullptr) showCursor();
}

void DrawingArea::showCursor() {
    // Qt puts an alien widget's cursor on its window only as it tracks the pointer's
    // entering and leaving. When the pointer leaves the window with the button held (a
    // drag out into another window), Qt shows the window's own arrow and, as the window
    // system reports no enter while the button is held, keeps it after the pointer came
    // back: for the rest of the drag and for every hover after it, until the pointer
    // crosses another widget. The area gets the events whenever its cursor is the one to
    // see (the pointer over it, or the mouse captured), so it shows its cursor itself.
    QWindow* handle = window()->windowHandle();
    if (handle != nullptr && handle->cursor().shape() != cursor().shape()) handle->setCursor(cursor());
}

void DrawingArea::setReleaseOwed(bool owed) {
    if (owed == releaseOwed_) return;
    releaseOwed_ = owed;
    if (owed)
        QCoreApplication::instance()->installEventFilter(menuWatch_);
    else
        QCoreApplication::instance()->removeEventFilter(menuWatch_);
}

void DrawingArea::endDrag() {
    if (!releaseOwed_) return;
    setReleaseOwed(false);
    deliver(CPMouse::LeftButtonUp, lastAt_);
}

void DrawingArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    // The second press of a double click comes as the double click alone.
    if (event->flags().testFlag(Qt::MouseEventCreatedDoubleClick)) return;
    // A release lost on the way (the pointer was over another program) ends its drag here.
    const QPointer<DrawingArea> self(this);
    endDrag();
    if (self == nullptr) return;
    setReleaseOwed(true);
    deliver(CPMouse::LeftButtonDown, event->position());
}

void DrawingArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    setReleaseOwed(false);
    deliver(CPMouse::LeftButtonUp, event->position());
}

void DrawingArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    const QPointer<DrawingArea> self(this);
    endDrag();
    if (self == nullptr) return;
    setReleaseOwed(true);
    deliver(CPMouse::LeftButtonDoubleClick, event->position());
}

void DrawingArea::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    // The button came up where the area could not see it (over a menu or dialog that has
    // closed since): the drag ends here, as that release would have ended it.
    if (releaseOwed_ && !event->buttons().testFlag(Qt::LeftButton)) {
        const QPointer<DrawingArea> self(this);
        lastAt_ = event->position();
        endDrag();
        if (self == nullptr) return;
    }
    deliver(CPMouse::Move, event->position());
}

void DrawingArea::contextMenuEvent(QContextMenuEvent* event) {
    if (canvas_ == nullptr) return;
    event->accept();
    canvas_->impl()->endPainter();
    showContextMenu(this, canvas_->impl()->picture, event->globalPos());
}

}  // namespace CP::internal
