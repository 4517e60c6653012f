#pragma once
/// The view of the main window: zoom in, zoom out, and the microscope button.
class CPButtonBase;

namespace ocul {
/// The microscope panel's button, whose caption tells which way it will go.
/// Set by the shell when it opens the panels; the views change its text.
extern CPButtonBase* pMicroButton;

void zoomIn();
void zoomOut();
void micro();
/// window(), clear, eyeCalculation, drawEye, rayCalculation, drawRays1: after a view change.
void redrawView();
}  // namespace ocul
