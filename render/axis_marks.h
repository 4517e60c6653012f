#pragma once
/// The Explore menu's marks on the optical axis of the main window: the far point and the
/// near point with their labels, and the cardinal points F, H, N, N', H', F' of the paraxial
/// eye (of eye and glasses while glasses are worn). They lie over the picture, never in it.
#include <vector>

#include "platform/overlay.h"

namespace ocul {

/// The marks that the switches showFarNearMarks and showCardinalMarks ask for now (none while
/// an exercise hides its figures).
std::vector<CP::OverlayMark> axisMarks();
/// Shows axisMarks() and the keyboard's selection mark (render/handle_mark.h) over the
/// main window (nothing when both switches are off and no handle is selected).
void updateAxisMarks();

}  // namespace ocul
