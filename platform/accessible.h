#pragma once
/// What assistive technology (a screen reader) is told about a window's drawing area: a
/// name, a description of what it shows and how it is used, and the text of what it shows
/// now (its accessible value), which is announced only when asked to.
#include <string>

class CPWindow;

namespace CP {

void setAccessibleName(CPWindow& window, const std::string& name, const std::string& description);
/// Sets the area's accessible value; with `announce`, listening screen readers are told
/// that it changed.
void setAccessibleValue(CPWindow& window, const std::string& text, bool announce);
/// The value set last.
std::string accessibleValue(const CPWindow& window);

}  // namespace CP
