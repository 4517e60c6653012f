// The drawing area of a window: repaints from the kept picture and hands the left
// button's presses, releases and double clicks and every move to the mouse objects
// attached to the window, in the window's world coordinates at the time of the event.
#include <algorithm>

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

#include "platform/internal/canvas_impl.h"

namespace CP::internal {

DrawingArea::DrawingArea(CPCanvas* canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);  // moves are reported with and without a button held
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

void DrawingArea::schedule(const QRect& rect) {
    if (rect.isEmpty()) return;
    pending_ += rect;
    update(rect);
}

void DrawingArea::flush() {
    if (pending_.isEmpty() || !isVisible()) return;
    repaint(pending_);
}

void DrawingArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (canvas_ == nullptr) {
        painter.fillRect(event->rect(), Qt::white);
    } else {
        const QImage& picture = canvas_->impl()->picture;
        const qreal dpr = picture.devicePixelRatio();
        for (const QRect& r : event->region())
            painter.drawImage(QRectF(r), picture,
                              QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
    }
    pending_ -= event->region();
}

void DrawingArea::deliver(unsigned code, QMouseEvent* event) {
    if (canvas_ == nullptr) return;
    const QPointF at = event->position();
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
}

void DrawingArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    // The second press of a double click comes as the double click alone.
    if (event->flags().testFlag(Qt::MouseEventCreatedDoubleClick)) return;
    deliver(CPMouse::LeftButtonDown, event);
}

void DrawingArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    deliver(CPMouse::LeftButtonUp, event);
}

void DrawingArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    deliver(CPMouse::LeftButtonDoubleClick, event);
}

void DrawingArea::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    deliver(CPMouse::Move, event);
}

void DrawingArea::contextMenuEvent(QContextMenuEvent* event) {
    if (canvas_ == nullptr) return;
    event->accept();
    showContextMenu(this, canvas_->impl()->picture, event->globalPos());
}

}  // namespace CP::internal
