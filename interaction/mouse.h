#pragma once
/// Dragging the object point, the lens edge and the rear vertex of the retina.
class CPMouse;

namespace ocul {
/// The mouse object of the main window. Created by initMouse, destroyed by deletePointers.
extern CPMouse* pMouse;

void drawLines(CPMouse&);  ///< the one mouse callback of the program
void pressFct(bool& isNear1, bool& isNear2, bool& isNear3);
void caseNearFigure1();
void caseNearFigure2();
void caseNearFigure3();
void moveFct1();
void moveFct2();
void moveFct3();
void releaseFct();
/// Ends the press or drag in progress as the button's release does (capture and cursor given
/// back, the end of a drag announced); the release itself then ends nothing. A view change
/// calls it: what was grabbed in one view is not dragged through another.
void endDrag();

/// Whether the lens edge can be grabbed: in the magnified view, and not while an exercise
/// runs (its eye is judged with the lens relaxed, as a clinic relaxes accommodation).
bool lensEdgeGrabbable();

/// The steps of the three drags with the mouse at a world position (the keyboard takes
/// them too): the press on the object point, a move of the object point with the view's
/// limits, a press or move of the lens edge (height Y), of the retina (rear vertex at X).
void dragObjectPointTo(double X, double Y);
void moveObjectPointTo(double X, double Y);
/// Puts the object point at (X, Y) as a move of its drag does, without the drag's limits
/// (the keys keep them in their own way: interaction/keyboard.cpp).
void placeObjectPoint(double X, double Y);
void dragLensEdgeTo(double Y);
void dragRetinaTo(double X);
}  // namespace ocul
