#pragma once
class CPWindow;

namespace ocul {
/// The main window "Eye Simulation"; the whole eye scene is drawn on its canvas.
/// Created by initWindow, destroyed by deletePointers.
extern CPWindow* pWnd1;
}  // namespace ocul
