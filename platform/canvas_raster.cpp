// Lines, arcs, ellipses, rectangles, clearing and the border fill, drawn at once into
// the kept picture without antialiasing, so that every pixel has exactly the colour it
// was painted with. Each call schedules a repaint of only the pixels it touched.
//
// Pixel (i, j) covers [i, i+1) x [j, j+1) of the mapping: a world point lies on the pixel
// floor(px), floor(py) of its raster position (WorldMap::rasterX/Y, which puts the right
// and bottom borders on the last column and row), where lines start and end, outlines pass
// and fills begin, and which pixelAt reads. Qt's aliased raster lights that same pixel for
// a point placed there unshifted.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>

#include <QPainter>
#include <QPainterPath>

#include "platform/internal/canvas_impl.h"

namespace {

using CP::internal::kFarPixel;
using CP::internal::toPixelValue;

bool usable(double v) { return std::isfinite(v) && std::fabs(v) <= kFarPixel; }

/// The logical pixel position of a world point, or nothing when it is far off or not
/// a number.
std::optional<QPointF> toPixel(const CP::WorldMap& map, double x, double y) {
    const double px = map.rasterX(x);
    const double py = map.rasterY(y);
    if (!usable(px) || !usable(py)) return std::nullopt;
    return QPointF(px, py);
}

QColor qColor(CPColor c) { return QColor::fromRgb(toPixelValue(c.ref())); }

/// Sets the canvas's pen and brush on a painter of the picture or the scene.
QPainter& withPenAndBrush(CPCanvas::Impl& d, QPainter& p, bool withBrush) {
    if (d.pen.isNone())
        p.setPen(Qt::NoPen);
    else
        p.setPen(QPen(qColor(d.pen), d.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    if (withBrush && d.style == HS_SOLID && !d.fill.isNone() && !d.fill.isScene())
        p.setBrush(qColor(d.fill));
    else
        p.setBrush(Qt::NoBrush);
    return p;
}

/// The device pixel a logical position lies on.
long long devicePixel(double logical, qreal dpr) { return (long long)std::floor(logical * dpr); }

/// A rectangle of device pixels as the logical pixels it covers.
QRectF toLogical(const QRect& r, qreal dpr) {
    return QRectF(r.x() / dpr, r.y() / dpr, r.width() / dpr, r.height() / dpr);
}

/// How far a primitive may reach beyond its mathematical outline, in logical pixels.
double margin(const CPCanvas::Impl& d) { return d.penWidth + 2.0; }

/// Draws a shape outlined by the pen and filled by the brush into the picture (the scene
/// while drawing into it); with the scene's pen, puts the scene back over the shape's box
/// instead. `bounds` is the box in logical pixels.
template <typename Shape>
void paintShape(CPCanvas::Impl& d, const QRectF& bounds, bool withBrush, Shape&& shape) {
    const QRectF touched = bounds.normalized().adjusted(-margin(d), -margin(d), margin(d), margin(d));
    if (d.pen.isScene()) {
        const qreal dpr = d.dpr;
        d.restoreFromScene(QRectF(touched.x() * dpr, touched.y() * dpr, touched.width() * dpr,
                                  touched.height() * dpr)
                               .toAlignedRect());
    } else {
        shape(withPenAndBrush(d, d.targetPainter(), withBrush));
    }
    d.touch(touched, 0.0);
}

/// The box with the given opposite corners, in raster positions, or nothing.
std::optional<QRectF> box(const CPCanvas::Impl& d, double x1, double y1, double x2, double y2) {
    const auto a = toPixel(d.map, x1, y1);
    const auto b = toPixel(d.map, x2, y2);
    if (!a || !b) return std::nullopt;
    return QRectF(*a, *b).normalized();
}

}  // namespace

void CPCanvas::draw(double x, double y) {
    Impl& d = *d_;
    const auto from = toPixel(d.map, d.curX, d.curY);
    const auto to = toPixel(d.map, x, y);
    d.curX = x;
    d.curY = y;
    if (!from || !to || d.picture.isNull() || d.pen.isNone()) return;
    // A line to the current position itself has no length and lights nothing.
    if (*from == *to) return;
    // The scene's pen needs a scene to put back.
    if (d.pen.isScene() && d.scene.isNull()) return;
    const qreal dpr = d.dpr;
    // A pen of width w is w logical pixels wide on the screen: w * dpr device pixels.
    const int thickness = std::max(1, int(std::lround(d.penWidth * dpr)));
    const long long x0 = devicePixel(from->x(), dpr), y0 = devicePixel(from->y(), dpr);
    const long long x1 = devicePixel(to->x(), dpr), y1 = devicePixel(to->y(), dpr);
    const qsizetype stride = d.picture.bytesPerLine() / qsizetype(sizeof(std::uint32_t));
    const std::uint32_t colour = toPixelValue(d.pen.ref());
    const std::uint32_t* source =
        d.pen.isScene() ? reinterpret_cast<const std::uint32_t*>(d.scene.constBits()) : nullptr;
    std::uint32_t* bits = source != nullptr ? d.bitsForWriting() : d.targetBits();
    const QRect written = CP::internal::drawSegment(bits, d.picture.width(), d.picture.height(), stride, x0,
                                                    y0, x1, y1, thickness, colour, source);
    if (!written.isEmpty()) d.touch(toLogical(written, dpr), 0.0);
}

void CPCanvas::arc(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4) {
    Impl& d = *d_;
    const auto outline = box(d, x1, y1, x2, y2);
    const auto p3 = toPixel(d.map, x3, y3);
    const auto p4 = toPixel(d.map, x4, y4);
    if (!outline || !p3 || !p4 || d.picture.isNull() || d.pen.isNone()) return;
    const QRectF r = *outline;
    const QPointF c = r.center();
    const double rx = r.width() / 2.0;
    const double ry = r.height() / 2.0;
    // The point of the ellipse on the ray from the centre through p is at the parametric
    // angle atan2(dy / ry, dx / rx), with dy measured upward on the screen; Qt's arcs
    // take that angle counterclockwise on the screen from three o'clock.
    const auto angleOf = [&](QPointF p) {
        const double dx = p.x() - c.x();
        const double dy = c.y() - p.y();
        return std::atan2(dy * rx, dx * ry) * (180.0 / std::numbers::pi);
    };
    const double start = angleOf(*p3);
    double sweep = angleOf(*p4) - start;
    while (sweep <= 0.0) sweep += 360.0;  // the same ray twice: the whole ellipse
    QPainterPath path;
    path.arcMoveTo(r, start);
    path.arcTo(r, start, sweep);
    paintShape(d, path.boundingRect(), false, [&](QPainter& p) { p.drawPath(path); });
}

void CPCanvas::ellipse(double x1, double y1, double x2, double y2) {
    Impl& d = *d_;
    const auto outline = box(d, x1, y1, x2, y2);
    if (!outline || d.picture.isNull()) return;
    paintShape(d, *outline, true, [&](QPainter& p) { p.drawEllipse(*outline); });
}

void CPCanvas::rectangle(double x1, double y1, double x2, double y2) {
    Impl& d = *d_;
    const auto outline = box(d, x1, y1, x2, y2);
    if (!outline || d.picture.isNull()) return;
    const bool boxFill = d.style == HS_SOLID && !d.fill.isNone() && !d.fill.isScene() && d.fill == d.pen &&
                         d.penWidth == 1 && d.dpr == 1.0;
    if (boxFill) {
        // A solid box in one colour: its outline runs through the pixels of its corners,
        // so it covers exactly the rows and columns from corner to corner. Filled directly.
        const QRect pixels(QPoint(int(std::floor(outline->left())), int(std::floor(outline->top()))),
                           QPoint(int(std::floor(outline->right())), int(std::floor(outline->bottom()))));
        const QRect clipped = pixels.intersected(d.picture.rect());
        if (clipped.isEmpty()) return;
        std::uint32_t* bits = d.targetBits();
        const qsizetype stride = d.picture.bytesPerLine() / qsizetype(sizeof(std::uint32_t));
        const std::uint32_t colour = toPixelValue(d.fill.ref());
        // The first row filled, the others copied from it.
        std::uint32_t* first = bits + clipped.top() * stride + clipped.left();
        CP::internal::fillPixels(first, clipped.width(), colour);
        for (int row = clipped.top() + 1; row <= clipped.bottom(); ++row)
            std::memcpy(bits + row * stride + clipped.left(), first,
                        std::size_t(clipped.width()) * sizeof(std::uint32_t));
        d.touch(QRectF(clipped), 0.0);
        return;
    }
    paintShape(d, *outline, true, [&](QPainter& p) { p.drawRect(*outline); });
}

void CPCanvas::clear(CPColor c) {
    Impl& d = *d_;
    if (d.picture.isNull()) return;
    d.endPainter();
    const std::uint32_t colour = toPixelValue(c.isNone() || c.isScene() ? 0x00FFFFFFu : c.ref());
    d.target().fill(colour);
    if (d.intoScene) {
        d.touch(QRectF(0, 0, d.map.width(), d.map.height()), 0.0);
        return;
    }
    d.touchAll();
}

void CPCanvas::floodFill(double x, double y, CPColor border) {
    Impl& d = *d_;
    if (d.picture.isNull() || d.style != HS_SOLID || d.fill.isNone() || d.fill.isScene()) return;
    const double px = std::floor(d.map.rasterX(x) * d.dpr);
    const double py = std::floor(d.map.rasterY(y) * d.dpr);
    if (!(px >= 0.0 && py >= 0.0 && px < d.picture.width() && py < d.picture.height())) return;
    d.endPainter();
    // Drawing into the scene, the fill reads and fills the scene.
    std::uint32_t* bits = d.targetBits();
    const qsizetype stride = d.picture.bytesPerLine() / qsizetype(sizeof(std::uint32_t));
    const QRect filled = CP::internal::borderFill(
        bits, d.picture.width(), d.picture.height(), stride, int(px), int(py),
        toPixelValue(border.ref()), toPixelValue(d.fill.ref()));
    if (filled.isEmpty()) return;
    const QRectF logical(filled.x() / d.dpr, filled.y() / d.dpr, filled.width() / d.dpr,
                         filled.height() / d.dpr);
    d.touch(logical, 1.0);
}
