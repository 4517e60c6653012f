#pragma once
/// The views the zoom buttons reach from the start view, by step: step k > 0 is k zoom-in
/// steps, k < 0 is -k zoom-out steps, each computed as the buttons compute it. Step 2 is the
/// magnified view, which the microscope button also reaches.
#include <optional>

namespace ocul {

inline constexpr int kWidestViewStep = -8;
inline constexpr int kMagnifiedViewStep = 2;

/// The view rectangle in world millimetres; the right edge is always 28 and bottom = -top.
struct ViewBounds {
    double left = 0, right = 0, bottom = 0, top = 0;
    bool operator==(const ViewBounds&) const = default;
};

/// The view of a step of the table (kWidestViewStep .. kMagnifiedViewStep).
ViewBounds viewOfStep(int step);
/// The step whose view is this one: the same bits, or else, for a view reached by zooming in
/// and out again, the step of the same width to within a millionth; nullopt for no step.
std::optional<int> stepOfView(const ViewBounds& view);

}  // namespace ocul
