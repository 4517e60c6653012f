#pragma once
/// The static picture of the main window: eye outline and body, lens, ciliary muscles,
/// glasses (when dpt != 0) and the axes.
namespace ocul {
void drawEye();             ///< clears pWnd1 to backColor and draws the whole static picture
void drawRetinaHornskin();  ///< cornea, retina, the eye's filled body and its markers
void drawLense();           ///< lens outline, edge markers and fill
void drawMuscles();         ///< the two ciliary muscles at x = u
}  // namespace ocul
