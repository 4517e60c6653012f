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
}  // namespace ocul
