// Marks painted over a window's picture on the screen only.
#include "platform/overlay.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <cmath>
#include <map>

#include "platform/internal/bridge.h"
#include "platform/internal/overlay_paint.h"
#include "platform/window.h"

namespace CP {

namespace {

// The two lists run in step: labels[k] belongs to marks[k], and a mark without a label keeps its
// place with a null image.
struct Shown {
    std::vector<OverlayMark> marks;
    std::vector<QImage> labels;  ///< each mark's label, rendered once when the marks are set
    QRegion painted;  ///< where the marks were last painted, in widget coordinates
};

// Entries are keyed by the canvas's address, so one must be erased before that address can belong
// to another window.
std::map<const CPCanvas*, Shown>& shown() {
    static std::map<const CPCanvas*, Shown> all;
    return all;
}

QFont labelFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    return font;
}

/// A label in its colour on a transparent ground, at the screen's pixel ratio.
QImage renderLabel(const OverlayMark& mark, double dpr) {
    // The null image tells place() to leave the text box empty, which keeps the label out of both
    // region and painting.
    if (mark.label.empty()) return QImage();
    const QFont font = labelFont();
    const QFontMetrics metrics(font);
    const QString text = QString::fromStdString(mark.label);
    const QSize size(metrics.boundingRect(text).width() + 4, metrics.height());
    // The image is allocated in device pixels, then given the ratio so that the painter works in
    // widget units: a 40 x 15 label at ratio 2 has 80 x 30 pixels.
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    // A new QImage holds uninitialised pixels, so it is cleared before the text goes on.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(QColor(mark.colour.red(), mark.colour.green(), mark.colour.blue()));
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    return image;
}

/// Where a mark lands on the widget, with its label's box.
struct Placed {
    bool visible = false;
    QPointF foot;
    QRectF tick, text;
};

Placed place(const CPCanvas& canvas, const QWidget& area, const OverlayMark& mark, const QImage& label) {
    Placed p;
    const WorldMap& map = canvas.worldMap();
    const double dpr = area.devicePixelRatioF();
    const double px = map.toPixelX(mark.x) / dpr, py = map.toPixelY(mark.y) / dpr;
    // This comes before the range test because every comparison with NaN is false and would let
    // the point through.
    if (!std::isfinite(px) || !std::isfinite(py)) return p;
    // Only the foot decides: a mark whose foot lies outside is dropped whole, even if its tick or
    // label would reach into the area.
    if (px < 0 || py < 0 || px > area.width() || py > area.height()) return p;
    p.visible = true;
    // The middle of the pixel: 10.7 becomes 10.5.
    p.foot = QPointF(std::floor(px) + 0.5, std::floor(py) + 0.5);
    // With the foot at 10.5 and `up` 6 the square runs from 4.5 to 16.5. A tick's box reaches
    // `width` to either side, twice as wide as the bar painted in it.
    if (mark.frame)
        p.tick = QRectF(p.foot.x() - mark.up, p.foot.y() - mark.up, 2.0 * mark.up, 2.0 * mark.up);
    else
        p.tick = QRectF(p.foot.x() - mark.width, p.foot.y() - mark.up, 2.0 * mark.width, mark.up + mark.down);
    if (!label.isNull()) {
        const QSizeF size = label.deviceIndependentSize();
        const double top = mark.labelAbove ? p.tick.top() - size.height() - 1 : p.tick.bottom() + 1;
        // Rounded down to whole widget coordinates: a label 30 wide over a foot at 10.5 starts at
        // -5, not -4.5.
        p.text = QRectF(QPointF(std::floor(p.foot.x() - size.width() / 2), std::floor(top)), size);
    }
    return p;
}

QRegion regionOf(const CPCanvas& canvas, const QWidget& area, const Shown& s) {
    QRegion region;
    for (std::size_t k = 0; k < s.marks.size(); ++k) {
        const OverlayMark& mark = s.marks[k];
        const Placed p = place(canvas, area, mark, s.labels[k]);
        if (!p.visible) continue;
        // Rounded outwards with one pixel to spare: 4.5 to 16.5 becomes 4 to 17, then 3 to 18.
        region += p.tick.toAlignedRect().adjusted(-1, -1, 1, 1);
        if (!p.text.isEmpty()) region += p.text.toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    return region;
}

}  // namespace

void setOverlay(CPWindow& window, std::vector<OverlayMark> marks) {
    QWidget* area = internal::drawingArea(&window);
    // The first call for a window creates its empty entry, so setting no marks there returns at
    // the comparison below.
    Shown& s = shown()[&window];
    if (marks == s.marks) return;  // nothing moved: nothing to repaint
    s.marks = std::move(marks);
    s.labels.clear();
    const double dpr = area != nullptr ? area->devicePixelRatioF() : 1.0;
    for (const OverlayMark& mark : s.marks) s.labels.push_back(renderLabel(mark, dpr));
    // Without a drawing area the marks are still kept, and overlay() returns them.
    if (area == nullptr) return;
    const QRegion now = regionOf(window, *area, s);
    // The old region is included so that marks that moved or went away are wiped by the repaint;
    // it must be read before `painted` is replaced.
    area->update(s.painted + now);
    s.painted = now;
}

// Looks up without creating an entry. The reference is to the stored list, so it follows later
// setOverlay calls and ends with forgetOverlay.
const std::vector<OverlayMark>& overlay(const CPWindow& window) {
    static const std::vector<OverlayMark> none;
    const auto found = shown().find(&window);
    return found == shown().end() ? none : found->second.marks;
}

namespace internal {

namespace {

void paintMark(QPainter& painter, const OverlayMark& mark, const Placed& p, const QImage& label) {
    const QColor colour(int(mark.colour.red()), int(mark.colour.green()), int(mark.colour.blue()));
    if (mark.frame) {
        // Four bars, each `width` thick, along the inside of the square.
        const QRectF box = p.tick.translated(-0.5, -0.5);
        const double t = mark.width;
        painter.fillRect(QRectF(box.left(), box.top(), box.width(), t), colour);
        painter.fillRect(QRectF(box.left(), box.bottom() - t, box.width(), t), colour);
        painter.fillRect(QRectF(box.left(), box.top(), t, box.height()), colour);
        painter.fillRect(QRectF(box.right() - t, box.top(), t, box.height()), colour);
    } else {
        painter.fillRect(QRectF(p.foot.x() - mark.width / 2.0, p.tick.top(), mark.width, mark.up + mark.down), colour);
    }
    if (!p.text.isEmpty()) painter.drawImage(p.text.topLeft(), label);
}

void preparePainter(QPainter& painter) {
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

}  // namespace

void paintOverlay(const CPCanvas& canvas, QWidget& area, QPainter& painter) {
    const auto found = shown().find(&canvas);
    if (found == shown().end() || found->second.marks.empty()) return;
    Shown& s = found->second;
    painter.save();
    preparePainter(painter);
    for (std::size_t k = 0; k < s.marks.size(); ++k) {
        const Placed p = place(canvas, area, s.marks[k], s.labels[k]);
        if (p.visible) paintMark(painter, s.marks[k], p, s.labels[k]);
    }
    painter.restore();
    // The view may have changed since the marks were set: keep what was painted now.
    s.painted = regionOf(canvas, area, s);
}

void paintOverlayForExport(const CPCanvas& canvas, const QWidget& area, QImage& image) {
    const auto found = shown().find(&canvas);
    if (found == shown().end() || image.isNull()) return;
    QPainter painter(&image);
    preparePainter(painter);
    for (const OverlayMark& mark : found->second.marks) {
        if (mark.screenOnly) continue;
        // The label at the picture's own resolution, as sharp as its lines.
        const QImage label = renderLabel(mark, image.devicePixelRatio());
        const Placed p = place(canvas, area, mark, label);
        if (p.visible) paintMark(painter, mark, p, label);
    }
}

// The window's destructor calls this first, so a later window at the same address doesn't inherit
// the marks. A canvas without an entry is no error.
void forgetOverlay(const CPCanvas& canvas) { shown().erase(&canvas); }

}  // namespace internal
}  // namespace CP
