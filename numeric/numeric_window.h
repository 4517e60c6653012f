#pragma once
/// The numeric output window: nine framed value boxes with labels.
#include <cstddef>

class CPWindow;

namespace ocul {
/// "Numeric Output - measures in [mm] or [mm2]". Created by initWindow.
extern CPWindow* pWnd2;

void drawSecondWindow();  ///< paints the background
void showData();          ///< the nine frames and labels
void rectButton(double xl, double yb, double xr, double yt, const char* txt);
/// Shows xy in value box nr (1..7): "%3.3f" for box 3 (or "inf"), "%3.1f" otherwise.
void newButton(int nr, double xy);
/// The text newButton shows for a value: the format of the box in the C locale; a shorter
/// exact form ("%.6g") when that does not fit 14 characters; "–" for a value that is not
/// a number.
void formatBoxValue(char* out, std::size_t size, int nr, double xy);
}  // namespace ocul
