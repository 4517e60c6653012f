#pragma once
/// A window's picture drawn afresh at another resolution, for saving and printing it.
/// Internal to platform/ and its tests.
#include <QImage>
#include <QSize>

class CPWindow;

namespace CP::internal {
/// No picture drawn again is larger than this in either direction.
inline constexpr int kMaxPictureSide = 16384;
/// The pixel size of a picture of `logical` pixels at `scale` pixels per logical pixel.
QSize scaledPictureSize(QSize logical, qreal scale);
/// The window's picture drawn again by its redraw function with `scale` pixels per
/// logical pixel (device-pixel ratio `scale`); the window's own picture and drawing state
/// are left as they were. Null when the window has no redraw function, the picture would
/// be larger than kMaxPictureSide a side, or there is no memory for it.
QImage redrawnPicture(CPWindow& window, qreal scale);
}  // namespace CP::internal
