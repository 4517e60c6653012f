// The numeric output window: a row of nine sunken boxes with labels, seven of which show
// the model's main numbers.
#include "numeric/numeric_window.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/geometry.h"
#include "model/glasses.h"
#include "model/state.h"
#include "model/text.h"
#include "platform/window.h"

namespace ocul {

CPWindow* pWnd2 = nullptr;
bool contrastFrames = false;

namespace {

/// Room for a value's text: 14 characters and the terminating zero.
constexpr std::size_t valueSize = 15;
/// The mark shown for a value that is not a number: an en dash, in UTF-8.
constexpr const char* notANumber = "\xE2\x80\x93";

/// The texts the seven value boxes show, by box number (0 unused).
char shownTexts[8][valueSize] = {};

const CPColor noColour(-1);  // transparent text background
const CPColor white(255, 255, 255);
const CPColor darkYellow(191, 191, 0);

void setFont() { pWnd2->textFont("Arial", 1.0, 1.0); }

/// The longest value the boxes show in their own format, by which the digits are sized.
constexpr const char* widestValue = "-1252.0";

/// Extent of a text in world units of the numeric window.
double worldWidth(const char* text) {
    return std::fabs(pWnd2->textWidth(text) / pWnd2->worldMap().scaleX());
}
double worldHeight(const char* text) {
    return std::fabs(pWnd2->textHeight(text) / pWnd2->worldMap().scaleY());
}

/// Copies text into out (size > 0), cut where it does not fit, always terminated.
void copyText(char* out, std::size_t size, const char* text) {
    if (size == 0) return;
    std::size_t length = std::strlen(text);
    if (length >= size) length = size - 1;
    std::memcpy(out, text, length);
    out[length] = '\0';
}

/// The font of the values: the labels' font, or in projector mode the tallest (in steps of
/// a twentieth of a unit) at which the widest value fits inside the part of the box a value
/// is erased from, its characters narrowed for that at most to 3/4 of the labels' width
/// (the labels' font is stretched by about 4/3 over the face's own proportions).
/// Found again only when the window's scale changes.
void setValueFont() {
    if (!contrastFrames) {
        setFont();
        return;
    }
    static double scaleX = 0, scaleY = 0, height = 1.0, width = 1.0;
    const CP::WorldMap& map = pWnd2->worldMap();
    if (map.scaleX() != scaleX || map.scaleY() != scaleY) {
        scaleX = map.scaleX();
        scaleY = map.scaleY();
        const double roomX = 0.88 * 9.0, roomY = 0.8 * 3.0;
        height = width = 1.0;
        for (double h = roomY; h > 1.0; h -= 0.05) {
            pWnd2->textFont("Arial", h, h);
            const double w = std::min(h, h * roomX / worldWidth(widestValue));
            if (w < 0.75 * h) continue;
            pWnd2->textFont("Arial", h, w);
            if (worldWidth(widestValue) <= roomX && worldHeight(widestValue) <= roomY) {
                height = h;
                width = w;
                break;
            }
        }
    }
    pWnd2->textFont("Arial", height, width);
}

}  // namespace

void formatBoxValue(char* out, std::size_t size, int nr, double xy) {
    char text[valueSize] = "";
    if (std::isnan(xy)) {
        copyText(out, size, notANumber);
        return;
    }
    if (std::isinf(xy)) {
        copyText(out, size, xy > 0 ? "inf" : "-inf");
        return;
    }
    const int decimals = nr == 3 ? 3 : 1;
    // A value too long for the box in its own format is shown in six significant digits.
    if (!formatFixed(text, sizeof text, xy, 3, decimals)) formatGeneral(text, sizeof text, xy, 6);
    copyText(out, size, text);
}

void drawSecondWindow() {
    pWnd2->fillColor(CPColor(backColor2));
    pWnd2->rectangle(xright2, ytop2, xleft2, ybottom2);
}

void showData() {
    for (int k = 1; k <= 9; ++k) rectButton(12 * k - 9, 4.0, 12 * k, 7.0, boxLabel(k).c_str());
    setFont();
    pWnd2->bkColor(noColour);
}

void rectButton(double xl, double yb, double xr, double yt, const char* txt) {
    CPCanvas& canvas = *pWnd2;
    // Light bottom and right edges, dark top and left edges: the box looks sunk in.
    const CPColor black(0, 0, 0);
    const int oldWidth = canvas.penWidthM(contrastFrames ? 2 : 1);
    canvas.penColor(contrastFrames ? black : white);
    canvas.move(xl - 0.5, yb - 0.5);
    canvas.draw(xr + 0.5, yb - 0.5);
    canvas.draw(xr + 0.5, yt + 0.5);
    canvas.penColor(contrastFrames ? black : darkYellow);
    canvas.draw(xl - 0.5, yt + 0.5);
    canvas.draw(xl - 0.5, yb - 0.5);
    canvas.penWidthM(oldWidth);

    // The label, centred under the box, its baseline one box height below the box.
    setFont();
    const double width = worldWidth(txt);
    canvas.bkColor(noColour);
    canvas.move(xl + (xr - xl - width) / 2, yb - (yt - yb));
    canvas.text(txt);
}

void newButton(int nr, double xy) {
    CPCanvas& canvas = *pWnd2;
    const double xl = 12 * nr - 9;
    const double xr = xl + 9.0;
    const double yb = 4.0;
    const double yt = 7.0;
    canvas.bkColor(noColour);
    char strValue[valueSize];
    formatBoxValue(strValue, sizeof strValue, nr, xy);

    // Erase the old value inside the frame, leaving frame and label alone.
    canvas.penColor(CPColor(backColor2));
    canvas.fillColor(CPColor(backColor2));
    canvas.rectangle(xl + 0.06 * (xr - xl), yt - 0.1 * (yt - yb), xr - 0.06 * (xr - xl), yb + 0.1 * (yt - yb));
    setValueFont();

    // The trace collapses a ray blocked at the lens edge onto the object point: when an
    // outermost ray does not reach the retina the blur spot has no finite size.
    if (nr == 3 && (a[4][0] == a0 || a[4][4] == a0)) copyText(strValue, sizeof strValue, "inf");

    if (nr >= 1 && nr <= 7) copyText(shownTexts[nr], valueSize, strValue);

    const double width = worldWidth(strValue);
    const double height = worldHeight(strValue);
    canvas.move(xl + (xr - xl - width) / 2, yb + (yt - yb - height) / 2);
    canvas.text(strValue);
}

}  // namespace ocul

namespace ocul {

const char* shownBoxText(int nr) { return nr >= 1 && nr <= 7 ? shownTexts[nr] : ""; }

void redrawNumericWindow() {
    pWnd2->penColor(CPColor(0, 0, 0));
    drawSecondWindow();
    showData();
    rewriteValueBoxes();
}

void rewriteValueBoxes() {
    newButton(1, a0);
    newButton(2, b0);
    newButton(3, f());
    newButton(4, lensFrontRadius());
    newButton(5, lensBackRadius());
    newButton(6, eyeLength());
    newButton(7, dpt == 0.0 ? 0.0 : glassesPower());
}

}  // namespace ocul
