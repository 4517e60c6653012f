#pragma once
/// The numeric output window: nine framed value boxes with labels.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class CPWindow;

namespace ocul {
/// "Numeric Output - measures in [mm] or [mm2]". Created by initWindow.
extern CPWindow* pWnd2;

/// Black frames on the boxes (the projector mode) instead of the sunken look.
extern bool contrastFrames;

void drawSecondWindow();  ///< paints the background
void showData();          ///< the nine frames and labels
void rectButton(double xl, double yb, double xr, double yt, const char* txt);
/// Shows xy in value box nr (1..7): "%3.3f" for box 3 (or "inf"), "%3.1f" otherwise.
void newButton(int nr, double xy);
/// All seven value boxes with the scene as it is now: the object point, the blur area, the
/// lens radii, the (stretched) eye length and the power of the glass in place (0 without).
void rewriteValueBoxes();
/// The whole window drawn again as at start (the background's rectangle with the canvas's
/// first pen, black, around it), the frames, labels and every value.
void redrawNumericWindow();
/// The text newButton shows for a value: the format of the box in the C locale; a shorter
/// exact form ("%.6g") when that does not fit 14 characters; "–" for a value that is not
/// a number.
void formatBoxValue(char* out, std::size_t size, int nr, double xy);
/// The text value box nr (1..7) shows now ("" before its first value).
const char* shownBoxText(int nr);
/// The seven values as the boxes show them, each with its label and its unit (none after a
/// value that is not finite): {"x-coord", "-40.0 mm"}, …, {"dpt glasses", "0.0 dpt"}.
std::vector<std::pair<std::string, std::string>> labelledValues();
/// The label under value box `nr` (1 … 9; the last two are blank) in the language in use.
std::string boxLabel(int nr);
/// The seven values with their labels and units, as one text for assistive technology:
/// "x-coord: -40.0 mm; y-coord: 0.0 mm; area: 0.014 mm²; …; dpt glasses: 0.0 dpt".
std::string valuesText();
/// Names and describes the numeric window for assistive technology and keeps its value
/// text following the scene: updated at every change, announced when a drag ends or a
/// command changed the values, never at a drag's steps (after initWindow).
void initNumericAccess();
}  // namespace ocul
