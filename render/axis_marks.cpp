// The far, near and cardinal points marked over the main window's optical axis.
#include "render/axis_marks.h"

#include <cmath>
#include <string>

#include "model/exercise.h"
#include "model/paraxial.h"
#include "model/refraction.h"
#include "model/state.h"
#include "model/state_values.h"
#include "platform/translate.h"
#include "render/handle_mark.h"
#include "render/projector.h"
#include "render/main_window.h"

namespace ocul {

namespace {

const CPColor pointColour(255, 255, 255);  // far and near point: white, clear on air and eye
const CPColor projectorPointColour(0, 0, 170);  // dark blue on the projector's white air
const CPColor cardinalColour(0, 0, 0);

/// An object vergence's place on the axis; not a place when at infinity or not finite.
bool axisX(const BestFocus& focus, double* x) {
    if (focus.beyondRange != 0 || !(std::fabs(focus.vergence) > 0)) return false;
    *x = 1000.0 / focus.vergence;
    return std::isfinite(*x);
}

void addPoint(std::vector<CP::OverlayMark>& marks, double x, const std::string& label, bool above) {
    if (!(x >= xleft && x <= xright)) return;  // only what lies in the view
    CP::OverlayMark m;
    m.x = x;
    m.y = 0.0;
    m.up = 10;
    m.down = 10;
    m.width = 2;
    m.colour = projectorMode ? projectorPointColour : pointColour;
    m.label = label;
    m.labelAbove = above;
    marks.push_back(m);
}

void addCardinal(std::vector<CP::OverlayMark>& marks, double x, const char* label, bool above) {
    if (!(x >= xleft && x <= xright)) return;
    CP::OverlayMark m;
    m.x = x;
    m.y = 0.0;
    m.up = above ? 5 : 0;
    m.down = above ? 0 : 5;
    m.width = 1;
    m.colour = cardinalColour;
    m.label = label;
    m.labelAbove = above;
    marks.push_back(m);
}

}  // namespace

std::vector<CP::OverlayMark> axisMarks() {
    std::vector<CP::OverlayMark> marks;
    // The far and near point and the eye's power are what an exercise asks for.
    if (exerciseHidesFigures()) return marks;
    if (showFarNearMarks) {
        const RefractionFigures r = currentRefraction();
        double x = 0;
        if (axisX(r.farPoint, &x)) addPoint(marks, x, CP::translate("AxisMarks", "far point"), true);
        if (axisX(r.nearPoint, &x)) addPoint(marks, x, CP::translate("AxisMarks", "near point"), false);
    }
    if (showCardinalMarks) {
        const CardinalPoints c = cardinalPoints(modelParaxial(currentEyeModel(), currentSpectacles()));
        // Front points labelled below the axis, back points above: H and H', N and N' lie
        // a fraction of a millimetre apart.
        addCardinal(marks, c.frontFocal, "F", false);
        addCardinal(marks, c.frontPrincipal, "H", false);
        addCardinal(marks, c.frontNodal, "N", false);
        addCardinal(marks, c.backPrincipal, "H'", true);
        addCardinal(marks, c.backNodal, "N'", true);
        addCardinal(marks, c.backFocal, "F'", true);
    }
    return marks;
}

void updateAxisMarks() {
    if (pWnd1 == nullptr) return;
    if (!showFarNearMarks && !showCardinalMarks && selectedHandle == Handle::None && CP::overlay(*pWnd1).empty())
        return;
    std::vector<CP::OverlayMark> marks = axisMarks();
    for (CP::OverlayMark& m : handleMarks()) marks.push_back(m);
    CP::setOverlay(*pWnd1, std::move(marks));
}

}  // namespace ocul
