#pragma once
/// Dialog units: layouts give positions and sizes in units of the dialog font, a quarter
/// of its average character width horizontally and an eighth of its character height
/// vertically, so a layout fits its texts whatever the screen's resolution.
/// Internal to platform/ and its tests (includes Qt).
#include <QFont>
#include <QRect>
#include <QSize>

#include "platform/layout.h"

namespace CP::internal {

/// The base units of a font in pixels: average character width and character height.
struct DialogBaseUnits {
    int averageCharWidth = 0;
    int charHeight = 0;
};

/// Maps the layouts' font names onto installed metric-compatible free fonts.
/// Idempotent; needs the application object.
void installFontSubstitutes();

/// The font a layout names, at its point size (substitutes installed).
QFont layoutFont(const CP::DialogLayout& layout);

/// Base units of a font: the average width of the 52 letters A-Z, a-z (rounded as
/// (total / 26 + 1) / 2) and the font's line height.
DialogBaseUnits baseUnits(const QFont& font);

/// Dialog units to pixels, rounded to the nearest pixel (halves away from zero).
int unitsToPixelsX(int units, DialogBaseUnits base);
int unitsToPixelsY(int units, DialogBaseUnits base);

/// A control's rectangle and a dialog's size in pixels.
QRect controlRect(const CP::ControlLayout& control, DialogBaseUnits base);
QSize dialogSize(const CP::DialogLayout& layout, DialogBaseUnits base);

}  // namespace CP::internal
