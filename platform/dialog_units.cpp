// Conversion of layout dialog units to pixels from the metrics of the layout's font.
#include "platform/dialog_units.h"

#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace CP::internal {

namespace {

// units * base / divisor, rounded to nearest with halves away from zero, in 64 bits so
// no layout value can overflow.
int scaleRounded(int units, int base, int divisor) {
    const long long product = static_cast<long long>(units) * base;
    const long long half = divisor / 2;
    const long long result = product >= 0 ? (product + half) / divisor : -((-product + half) / divisor);
    return static_cast<int>(result);
}

}  // namespace

void installFontSubstitutes() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // "MS Sans Serif" is the classic dialog font; DejaVu Sans has letter widths close to
    // it, Liberation Sans is metric-compatible with Arial.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QFont layoutFont(const CP::DialogLayout& layout) {
    installFontSubstitutes();
    QFont font(QString::fromUtf8(layout.fontFace ? layout.fontFace : ""));
    font.setPointSize(layout.fontPointSize > 0 ? layout.fontPointSize : 8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

DialogBaseUnits baseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    DialogBaseUnits base;
    base.averageCharWidth = (letters / 26 + 1) / 2;
    base.charHeight = metrics.height();
    return base;
}

int unitsToPixelsX(int units, DialogBaseUnits base) { return scaleRounded(units, base.averageCharWidth, 4); }

int unitsToPixelsY(int units, DialogBaseUnits base) { return scaleRounded(units, base.charHeight, 8); }

QRect controlRect(const CP::ControlLayout& control, DialogBaseUnits base) {
    return QRect(unitsToPixelsX(control.x, base), unitsToPixelsY(control.y, base),
                 unitsToPixelsX(control.w, base), unitsToPixelsY(control.h, base));
}

QSize dialogSize(const CP::DialogLayout& layout, DialogBaseUnits base) {
    return QSize(unitsToPixelsX(layout.w, base), unitsToPixelsY(layout.h, base));
}

}  // namespace CP::internal
