#pragma once
/// The paint side of platform/overlay.h, for the drawing area's paint event.
class CPCanvas;
class QImage;
class QPainter;
class QWidget;

namespace CP::internal {

/// Paints the canvas's marks over what the painter has painted of its picture.
void paintOverlay(const CPCanvas& canvas, QWidget& area, QPainter& painter);
/// Paints the canvas's marks but those for the screen only over `image`, a picture of the
/// drawing area at any device-pixel ratio (a copy, a saved picture, a printout).
void paintOverlayForExport(const CPCanvas& canvas, const QWidget& area, QImage& image);
/// Drops a canvas's marks (the window is going away).
void forgetOverlay(const CPCanvas& canvas);

}  // namespace CP::internal
