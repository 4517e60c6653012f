// The window's picture drawn again at another resolution: the program's redraw runs on a
// fresh canvas with the window's size and world mapping, whose picture has `scale` device
// pixels per logical pixel. Pens, fills and text are all sized in logical pixels, so the
// picture comes out the same, only finer.
#include <cmath>
#include <utility>

#include "platform/internal/canvas_impl.h"
#include "platform/internal/window_redraw.h"
#include "platform/window.h"

namespace CP::internal {

QSize scaledPictureSize(QSize logical, qreal scale) {
    return QSize(int(logical.width() * scale + 0.5), int(logical.height() * scale + 0.5));
}

QImage redrawnPicture(CPWindow& window, qreal scale) {
    if (!window.redraw || !(scale > 0.0)) return {};
    const CPSize area = window.drawingAreaSize();
    const QSize size = scaledPictureSize(QSize(area.width, area.height), scale);
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) return {};

    // The drawing state of a new window (the program's full redraw assumes no more), with
    // the window's world mapping. No widget shows it, so nothing is scheduled for repainting.
    CPCanvas::Impl fresh;
    fresh.picture = QImage(size, QImage::Format_RGB32);
    if (fresh.picture.isNull()) return {};  // not enough memory
    fresh.picture.setDevicePixelRatio(scale);
    fresh.picture.fill(0xFFFFFFFFu);
    fresh.dpr = scale;
    fresh.map = window.worldMap();
    fresh.font = QFont(QStringLiteral("Arial"));
    fresh.font.setPixelSize(16);
    fresh.font.setStyleStrategy(QFont::NoAntialias);

    // The window's own state waits in `fresh` meanwhile; its painter must not stay open on
    // a picture that changes hands.
    CPCanvas::Impl& own = *window.impl();
    own.endPainter();
    const auto onText = std::exchange(window.onText, nullptr);  // the texts are no new output
    std::swap(own, fresh);
    window.redraw();
    own.endPainter();
    std::swap(own, fresh);
    window.onText = onText;
    return std::move(fresh.picture);
}

}  // namespace CP::internal
