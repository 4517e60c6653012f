#pragma once
/// The linear mapping of a world rectangle onto a drawing area of w x h pixels, y upward.
/// Shared by drawing and the mouse. Pixel coordinates are logical pixels from the top-left
/// corner of the drawing area; pixel (i, j) covers [i, i+1) x [j, j+1), and the last column
/// and row also hold the area's right and bottom border.
#include <cmath>

namespace CP {

class WorldMap {
public:
    constexpr WorldMap() = default;
    constexpr WorldMap(double x1, double x2, double y1, double y2, int w, int h)
        : x1_(x1), x2_(x2), y1_(y1), y2_(y2), w_(w), h_(h) {}
    constexpr double toPixelX(double x) const { return (x - x1_) * w_ / (x2_ - x1_); }
    constexpr double toPixelY(double y) const { return (y2_ - y) * h_ / (y2_ - y1_); }
    constexpr double toWorldX(double px) const { return x1_ + px * (x2_ - x1_) / w_; }
    constexpr double toWorldY(double py) const { return y2_ - py * (y2_ - y1_) / h_; }
    /// Where a world point is drawn, read back and filled from, in pixels: toPixelX/Y, except
    /// that a point exactly on the right border (x = right()) or the bottom border
    /// (y = bottom()), which the mapping puts on the far edge of the area, is put on the last
    /// column or row, so that what is drawn there is seen.
    constexpr double rasterX(double x) const { return x == x2_ ? w_ - 1.0 : toPixelX(x); }
    constexpr double rasterY(double y) const { return y == y1_ ? h_ - 1.0 : toPixelY(y); }
    /// The column and row of the pixel a world point lies on (outside 0 .. width() - 1 or
    /// 0 .. height() - 1 when the point lies outside the view).
    double columnOf(double x) const { return std::floor(rasterX(x)); }
    double rowOf(double y) const { return std::floor(rasterY(y)); }
    /// Pixels per world unit (signed: negative in y, since y grows upward).
    constexpr double scaleX() const { return w_ / (x2_ - x1_); }
    constexpr double scaleY() const { return -h_ / (y2_ - y1_); }
    constexpr int width() const { return w_; }
    constexpr int height() const { return h_; }
    constexpr double left() const { return x1_; }
    constexpr double right() const { return x2_; }
    constexpr double bottom() const { return y1_; }
    constexpr double top() const { return y2_; }
private:
    double x1_ = 0, x2_ = 1, y1_ = 0, y2_ = 1;
    int w_ = 1, h_ = 1;
};

}  // namespace CP
