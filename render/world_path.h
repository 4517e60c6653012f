#pragma once
/// Polylines in world coordinates that leave out every segment with an end the canvas
/// cannot draw to (not finite, or so far off that the canvas leaves the line out). The
/// model may hold such values (an index read from the setup dialog can make a radius
/// infinite); such a point is not drawn, and the line starts again at the next point that
/// is. Drawing and erasing the same points therefore cover the same pixels, and complete()
/// tells whether an outline was drawn without a gap.
#include <cmath>

#include "platform/canvas.h"

namespace ocul {

inline bool finitePoint(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

class WorldPath {
public:
    explicit WorldPath(CPCanvas& canvas) : canvas_(canvas) {}

    /// Makes (x, y) the current point.
    void moveTo(double x, double y) {
        down_ = canvas_.reaches(x, y);
        if (down_)
            canvas_.move(x, y);
        else
            complete_ = false;
    }
    /// A line from the current point to (x, y), which becomes current. Without a current
    /// point that is drawn to it only moves there.
    void lineTo(double x, double y) {
        if (!canvas_.reaches(x, y)) {
            down_ = false;
            complete_ = false;
            return;
        }
        if (down_)
            canvas_.draw(x, y);
        else
            canvas_.move(x, y);
        down_ = true;
    }
    /// True while no point has been left out: the line is drawn without gaps.
    bool complete() const { return complete_; }

private:
    CPCanvas& canvas_;
    bool down_ = false;
    bool complete_ = true;
};

/// A small filled disc of the given radius, centred on (cx, cy): the ellipse inscribed in
/// the square of side 2 * radius in world units. False when it could not be drawn.
inline bool marker(CPCanvas& canvas, double cx, double cy, double radius) {
    if (!finitePoint(cx, cy) || !std::isfinite(radius)) return false;
    if (!canvas.reaches(cx - radius, cy + radius) || !canvas.reaches(cx + radius, cy - radius)) return false;
    canvas.ellipse(cx - radius, cy + radius, cx + radius, cy - radius);
    return true;
}

/// Flood fill from a seed, left out when the seed is not a finite point.
inline void fillFrom(CPCanvas& canvas, double x, double y, CPColor border) {
    if (finitePoint(x, y)) canvas.floodFill(x, y, border);
}

}  // namespace ocul
