#pragma once
/// The handle chosen from the keyboard (object point, lens edge or rear vertex of the
/// retina) and the mark that shows it over the main window's picture, never in it.
#include <vector>

#include "platform/overlay.h"

namespace ocul {

enum class Handle { None, ObjectPoint, LensEdge, Retina };

/// The handle the arrow keys move; None at start.
extern Handle selectedHandle;

/// Where a handle is now in world mm: (a0, b0), the lens edge (u, v), the stretched rear
/// vertex of the retina on the axis.
void handlePosition(Handle handle, double* hx, double* hy);
/// The selection mark: a black square with a white one inside, clear on every region of
/// the picture; nothing when no handle is selected.
std::vector<CP::OverlayMark> handleMarks();

}  // namespace ocul
