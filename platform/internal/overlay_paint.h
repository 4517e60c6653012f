#pragma once
/// The paint side of platform/overlay.h, for the drawing area's paint event.
class CPCanvas;
class QPainter;
class QWidget;

namespace CP::internal {

/// Paints the canvas's marks over what the painter has painted of its picture.
void paintOverlay(const CPCanvas& canvas, QWidget& area, QPainter& painter);
/// Drops a canvas's marks (the window is going away).
void forgetOverlay(const CPCanvas& canvas);

}  // namespace CP::internal
