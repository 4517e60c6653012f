// Moving the object point, the lens edge and the retina from the keyboard. A key press is
// one step of the mouse drag of that handle with the mouse moved by the key's distance
// from where the handle is: the same limits, redraws and value boxes.
#include "interaction/keyboard.h"

#include <string>

#include "interaction/mouse.h"
#include "model/change_notice.h"
#include "model/state.h"
#include "platform/accessible.h"
#include "platform/keys.h"
#include "platform/window.h"
#include "render/axis_marks.h"
#include "render/handle_mark.h"
#include "render/main_window.h"

namespace ocul {

namespace {

/// The lens edge and the retina can be grabbed only in the magnified view.
bool grabbable(Handle handle) { return handle == Handle::ObjectPoint || !normalView; }

const char* handleName(Handle handle) {
    switch (handle) {
        case Handle::ObjectPoint: return "object point";
        case Handle::LensEdge: return "lens edge";
        case Handle::Retina: return "retina";
        case Handle::None: break;
    }
    return "nothing";
}

/// Tells assistive technology what the arrows move now.
void describeSelection(bool announce) {
    CP::setAccessibleValue(*pWnd1, std::string("Selected: ") + handleName(selectedHandle), announce);
}

void select(Handle handle) {
    if (selectedHandle == handle) return;
    selectedHandle = handle;
    updateAxisMarks();
    describeSelection(true);
}

/// One arrow press on the selected handle; dx, dy in steps (-1, 0, 1).
void moveSelected(int dx, int dy, bool shift) {
    double hx = 0, hy = 0;
    handlePosition(selectedHandle, &hx, &hy);
    switch (selectedHandle) {
        case Handle::ObjectPoint: {
            const double step = keyStep(false, shift);
            moveObjectPointTo(hx + dx * step, hy + dy * step);
            break;
        }
        case Handle::LensEdge:
            // The drag follows the height of the mouse only.
            if (dy == 0) return;
            dragLensEdgeTo(hy + dy * keyStep(true, shift));
            break;
        case Handle::Retina:
            // ... and the retina its x only.
            if (dx == 0) return;
            dragRetinaTo(hx + dx * keyStep(false, shift));
            break;
        case Handle::None:
            return;
    }
    // A key press is a whole drag: it ends at once.
    announceChange(SceneChange::DragEnd);
}

}  // namespace

double keyStep(bool lensEdge, bool shift) {
    if (lensEdge) return shift ? 0.01 : 0.05;
    return shift ? 0.1 : 1.0;
}

bool handleKey(CP::KeyPress press) {
    if (pWnd1 == nullptr) return false;
    // A zoom out of the magnified view lets the lens edge and the retina go.
    if (selectedHandle != Handle::None && !grabbable(selectedHandle)) select(Handle::None);
    using CP::Key;
    switch (press.key) {
        case Key::Digit1:
            select(Handle::ObjectPoint);
            return true;
        case Key::Digit2:
        case Key::Digit3: {
            const Handle h = press.key == Key::Digit2 ? Handle::LensEdge : Handle::Retina;
            if (!grabbable(h)) return false;
            select(h);
            return true;
        }
        case Key::Escape:
            if (selectedHandle == Handle::None) return false;
            select(Handle::None);
            return true;
        default:
            break;
    }
    if (selectedHandle == Handle::None) return false;
    const int dx = press.key == Key::Right ? 1 : press.key == Key::Left ? -1 : 0;
    const int dy = press.key == Key::Up ? 1 : press.key == Key::Down ? -1 : 0;
    moveSelected(dx, dy, press.shift);
    return true;
}

void initKeys() {
    selectedHandle = Handle::None;
    CP::setKeyHandler(*pWnd1, handleKey);
    CP::setAccessibleName(*pWnd1, "Eye cross-section",
                          "The eye in section, in millimetres, with the figure at the object point and five "
                          "rays refracted to the retina. Keys: 1 selects the object point, 2 the lens edge "
                          "and 3 the retina (these two in the magnified view); the arrow keys move it by "
                          "1 mm, with Shift by 0.1 mm (the lens edge by 0.05 mm, with Shift 0.01 mm); "
                          "Escape lets it go.");
    describeSelection(false);
}

}  // namespace ocul
