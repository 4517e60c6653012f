#pragma once
/// The static picture of the main window: eye outline and body, lens, ciliary muscles,
/// glasses (when dpt != 0) and the axes.
namespace ocul {
void drawEye();             ///< clears pWnd1 to backColor and draws the whole static picture
void drawRetinaHornskin();  ///< cornea, retina, the eye's filled body and its markers
void drawLense();           ///< lens outline, edge markers and fill
void drawMuscles();         ///< the two ciliary muscles at x = u
/// Paints the lens and its muscles over in the colour of the eye's inside, leaving the eye
/// as a full redraw without them has it (into the kept scene, with the outline's pen width).
void eraseLens();
}  // namespace ocul
