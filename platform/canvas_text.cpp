// Fonts and text: a font is asked for by its character height and average character
// width in world units; both are turned into pixels by the window's scales, and the
// font is sized and stretched to match. Text is drawn without antialiasing, in black,
// with the left end of its baseline at the current position.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

using CP::internal::FittedFont;

/// The fitted fonts made so far, by face and pixel sizes (the program asks for a few).
struct FontKey {
    std::string face;
    double height, width;
};
struct FontCacheEntry {
    FontKey key;
    std::shared_ptr<const FittedFont> fitted;
};
constexpr std::size_t kFontCacheSize = 32;

std::shared_ptr<const FittedFont> cachedFont(const char* face, double height, double width) {
    static std::vector<FontCacheEntry> cache;
    const std::string_view name = face != nullptr ? face : "";
    for (const FontCacheEntry& e : cache)
        if (e.key.height == height && e.key.width == width && e.key.face == name) return e.fitted;
    if (cache.size() >= kFontCacheSize) cache.erase(cache.begin());
    auto fitted = std::make_shared<const FittedFont>(fittedFont(face, height, width));
    cache.push_back({{std::string(name), height, width}, fitted});
    return fitted;
}

/// Text widths in pixels of the latest texts, by font: a value box asks for the width of
/// the text it then writes.
struct WidthEntry {
    std::shared_ptr<const FittedFont> font;
    std::string text;
    int width;
    QRectF ink;  ///< the glyphs' bounding box, baseline origin
};
constexpr std::size_t kWidthCacheSize = 16;

const WidthEntry& measured(const std::shared_ptr<const FittedFont>& font, std::string_view text) {
    static std::vector<WidthEntry> cache;
    for (const WidthEntry& e : cache)
        if (e.font == font && e.text == text) return e;
    if (cache.size() >= kWidthCacheSize) cache.erase(cache.begin());
    const QString s = QString::fromUtf8(text.data(), qsizetype(text.size()));
    cache.push_back({font, std::string(text), font->metrics.horizontalAdvance(s),
                     font->metricsF.boundingRect(s)});
    return cache.back();
}

}  // namespace

void CPCanvas::textFont(const char* face, double height, double width) {
    Impl& d = *d_;
    const double h = std::fabs(height * d.map.scaleY());
    const double w = std::fabs(width * d.map.scaleX());
    // A font larger than any screen, or of no size, leaves the current font.
    if (!(h >= 0.5 && h <= kMaxFontPixels && w > 0.0 && w <= kMaxFontPixels)) return;
    d.fitted = cachedFont(face, h, w);
    d.font = d.fitted->font;
}

int CPCanvas::textWidth(const char* text) {
    if (text == nullptr) return 0;
    d_->fontInUse();
    return measured(d_->fitted, text).width;
}

int CPCanvas::textHeight(const char* /*text: one line has one height*/) {
    return d_->fontInUse().metrics.height();
}

void CPCanvas::text(const char* text) {
    Impl& d = *d_;
    if (text == nullptr) return;
    if (onText) onText(text, d.curX, d.curY);
    const double px = d.map.rasterX(d.curX);
    const double py = d.map.rasterY(d.curY);
    if (!std::isfinite(px) || !std::isfinite(py) || std::fabs(px) > kFarPixel ||
        std::fabs(py) > kFarPixel || d.picture.isNull())
        return;
    const QString s = QString::fromUtf8(text);
    if (s.isEmpty()) return;
    const FittedFont& f = d.fontInUse();
    const QPointF at(px, py);
    QPainter& p = d.targetPainter();
    p.setFont(f.font);
    p.setPen(QColor::fromRgb(CP::internal::toPixelValue(d.textColor.ref())));
    if (d.background.isNone() || d.background.isScene()) {
        p.setBackgroundMode(Qt::TransparentMode);
    } else {
        p.setBackgroundMode(Qt::OpaqueMode);
        p.setBackground(QColor::fromRgb(CP::internal::toPixelValue(d.background.ref())));
    }
    p.drawText(at, s);
    // The advance box (the background) and the glyphs' ink.
    const WidthEntry& m = measured(d.fitted, text);
    const QRectF extent(px, py - f.metricsF.ascent(), m.width, f.metricsF.ascent() + f.metricsF.descent());
    d.touch(extent.united(m.ink.translated(at)), 2.0);
}
