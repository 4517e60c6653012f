// Fonts and text: a font is asked for by its character height and average character
// width in world units; both are turned into pixels by the window's scales, and the
// font is sized and stretched to match. Text is drawn without antialiasing, in black,
// with the left end of its baseline at the current position.
#include <algorithm>
#include <cmath>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>

#include "platform/internal/canvas_impl.h"

namespace {

using CP::internal::kFarPixel;

// Larger glyphs than this are of no use on any screen and only fill the glyph cache.
constexpr double kMaxFontPixels = 4000.0;

QFont baseFont(const char* face) {
    QFont font(QString::fromUtf8(face != nullptr ? face : ""));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

/// The font of the face whose line height (ascent + descent) is closest to `height` pixels
/// and whose average character width is `width` pixels.
QFont fittedFont(const char* face, double height, double width) {
    QFont font = baseFont(face);
    font.setPixelSize(100);
    const double perPixel = QFontMetricsF(font).height() / 100.0;
    int size = std::max(1, int(std::lround(height / (perPixel > 0.0 ? perPixel : 1.0))));
    int best = size;
    double bestError = -1.0;
    for (int candidate = std::max(1, size - 1); candidate <= size + 1; ++candidate) {
        font.setPixelSize(candidate);
        const double error = std::fabs(QFontMetricsF(font).height() - height);
        if (bestError < 0.0 || error < bestError) {
            bestError = error;
            best = candidate;
        }
    }
    font.setPixelSize(best);
    const double average = QFontMetricsF(font).averageCharWidth();
    if (average > 0.0) {
        const double stretch = std::clamp(100.0 * width / average, 1.0, 4000.0);
        font.setStretch(int(std::lround(stretch)));
    }
    return font;
}

}  // namespace

void CPCanvas::textFont(const char* face, double height, double width) {
    Impl& d = *d_;
    const double h = std::fabs(height * d.map.scaleY());
    const double w = std::fabs(width * d.map.scaleX());
    // A font larger than any screen, or of no size, leaves the current font.
    if (!(h >= 0.5 && h <= kMaxFontPixels && w > 0.0 && w <= kMaxFontPixels)) return;
    d.font = fittedFont(face, h, w);
}

int CPCanvas::textWidth(const char* text) {
    if (text == nullptr) return 0;
    return QFontMetrics(d_->font).horizontalAdvance(QString::fromUtf8(text));
}

int CPCanvas::textHeight(const char* /*text: one line has one height*/) {
    return QFontMetrics(d_->font).height();
}

void CPCanvas::text(const char* text) {
    Impl& d = *d_;
    if (text == nullptr) return;
    if (onText) onText(text, d.curX, d.curY);
    const double px = d.map.toPixelX(d.curX);
    const double py = d.map.toPixelY(d.curY);
    if (!std::isfinite(px) || !std::isfinite(py) || std::fabs(px) > kFarPixel ||
        std::fabs(py) > kFarPixel || d.picture.isNull())
        return;
    const QString s = QString::fromUtf8(text);
    if (s.isEmpty()) return;
    const QPointF at(px, py);
    {
        QPainter p(&d.picture);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(d.font);
        p.setPen(QColor::fromRgb(CP::internal::toPixelValue(d.textColor.ref())));
        if (!d.background.isNone()) {
            p.setBackgroundMode(Qt::OpaqueMode);
            p.setBackground(QColor::fromRgb(CP::internal::toPixelValue(d.background.ref())));
        }
        p.drawText(at, s);
    }
    const QFontMetricsF metrics(d.font);
    const QRectF extent(px, py - metrics.ascent(), metrics.horizontalAdvance(s),
                        metrics.ascent() + metrics.descent());
    d.touch(extent.united(metrics.boundingRect(s).translated(at)), 2.0);
}
