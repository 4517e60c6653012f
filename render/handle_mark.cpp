// The mark around the handle that the keyboard moves.
#include "render/handle_mark.h"

#include "model/navarro_outline.h"
#include "model/state.h"
#include "model/state_values.h"

namespace ocul {

Handle selectedHandle = Handle::None;

void handlePosition(Handle handle, double* hx, double* hy) {
    if (realisticEye && (handle == Handle::LensEdge || handle == Handle::Retina)) {
        const NavarroOutline o = navarroOutline(currentRealisticEye());
        *hx = handle == Handle::LensEdge ? o.lensHandle.x : o.retina.vertex;
        *hy = handle == Handle::LensEdge ? o.lensHandle.y : 0.0;
        return;
    }
    switch (handle) {
        case Handle::ObjectPoint:
            *hx = a0;
            *hy = b0;
            return;
        case Handle::LensEdge:
            *hx = u;
            *hy = v;
            return;
        case Handle::Retina:
            *hx = x[3] + r[3] * tFactor;
            *hy = 0.0;
            return;
        case Handle::None:
            break;
    }
    *hx = 0.0;
    *hy = 0.0;
}

std::vector<CP::OverlayMark> handleMarks() {
    if (selectedHandle == Handle::None) return {};
    double hx = 0, hy = 0;
    handlePosition(selectedHandle, &hx, &hy);
    CP::OverlayMark outer;
    outer.x = hx;
    outer.y = hy;
    outer.frame = true;
    outer.screenOnly = true;  // a selection is no part of a copied or printed picture
    outer.up = 9;
    outer.width = 2;
    outer.colour = CPColor(0, 0, 0);
    CP::OverlayMark inner = outer;
    inner.up = 7;
    inner.width = 1;
    inner.colour = CPColor(255, 255, 255);
    return {outer, inner};
}

}  // namespace ocul
