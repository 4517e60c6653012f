#pragma once
/// Marks shown over a window's picture: painted onto the screen at every repaint after the
/// picture, never drawn into it, so the picture and every fill and ray erase that reads it
/// stay exactly as they are, and a mark that moves leaves nothing behind. A copied, saved or
/// printed picture shows them too, but for those shown on the screen only.
#include <string>
#include <vector>

#include "platform/types.h"

class CPWindow;

namespace CP {

/// A vertical tick through a world point, with an optional label beside it; or, with
/// `frame`, the outline of a square around the point.
struct OverlayMark {
    double x = 0, y = 0;     ///< world point of the tick's foot (the frame's centre)
    int up = 6, down = 6;    ///< pixels the tick reaches above and below the point (frame: up)
    int width = 1;           ///< pixels
    CPColor colour{0, 0, 0};
    std::string label;       ///< UTF-8, may be empty
    bool labelAbove = true;  ///< the label above the tick, else below it
    bool frame = false;      ///< a square's outline, `up` pixels from the point to each side, `width` thick
    /// Shown on the screen only, never in a copied, saved or printed picture (a selection).
    bool screenOnly = false;

    bool operator==(const OverlayMark&) const = default;
};

/// Replaces the window's marks and repaints where the old and the new ones are.
void setOverlay(CPWindow& window, std::vector<OverlayMark> marks);
/// The marks shown now.
const std::vector<OverlayMark>& overlay(const CPWindow& window);

}  // namespace CP
