#pragma once
/// What assistive technology (a screen reader) is told about a window's drawing area: a
/// name, a description of what it shows and how it is used, and the text of what it shows
/// now. The text is the area's accessible Text (what AT-SPI clients read and hear change);
/// listening screen readers are told of a change only when asked to.
#include <string>

class CPWindow;

namespace CP {

void setAccessibleName(CPWindow& window, const std::string& name, const std::string& description);
/// Sets the area's text; with `announce`, listening screen readers are told that it
/// changed (a text update from the old text to the new one).
void setAccessibleText(CPWindow& window, const std::string& text, bool announce);
/// The text set last.
std::string accessibleText(const CPWindow& window);

}  // namespace CP
