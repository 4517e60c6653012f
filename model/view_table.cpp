// The table of views the zoom buttons reach, computed as the buttons compute them.
#include "model/view_table.h"

#include <cmath>

namespace ocul {

ViewBounds viewOfStep(int step) {
    ViewBounds view{-52.0, 28.0, -20.2, 20.2};
    const double s = std::sqrt(2.0);
    const double f = 1 / s;
    for (int k = 0; k < step; ++k) {
        view.left = view.left + (1 - f) * (view.right - view.left);
        view.top = f * view.top;
        view.bottom = f * view.bottom;
    }
    for (int k = 0; k > step; --k) {
        view.left = view.left - (s - 1) * (view.right - view.left);
        view.top = s * view.top;
        view.bottom = s * view.bottom;
    }
    return view;
}

std::optional<int> stepOfView(const ViewBounds& view) {
    for (int step = kWidestViewStep; step <= kMagnifiedViewStep; ++step)
        if (viewOfStep(step) == view) return step;
    // Zooming out and in again may leave the last bits of a step's view different.
    for (int step = kWidestViewStep; step <= kMagnifiedViewStep; ++step) {
        const ViewBounds table = viewOfStep(step);
        const double width = table.right - table.left;
        const auto near = [&](double a, double b) { return std::fabs(a - b) <= width * 1e-6; };
        if (view.right == table.right && near(view.left, table.left) && near(view.top, table.top) &&
            near(view.bottom, table.bottom))
            return step;
    }
    return std::nullopt;
}

}  // namespace ocul
