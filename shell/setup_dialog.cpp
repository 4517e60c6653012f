// The setup dialog "Info Box": the five refractive indices of the model.
#include "platform/dialog.h"

#include <cstddef>
#include <optional>
#include <string>

#include "model/change_notice.h"
#include "model/geometry.h"
#include "model/glasses.h"
#include "model/state.h"
#include "model/state_values.h"
#include "model/text.h"
#include "model/trace.h"
#include "numeric/numeric_window.h"
#include "platform/app.h"
#include "platform/translate.h"
#include "platform/window.h"
#include "render/eye_drawing.h"
#include "render/main_window.h"
#include "render/rays_drawing.h"
#include "shell/layouts.h"
#include "shell/ocul.h"

namespace ocul {

// Program-lifetime objects, constructed in this order and destroyed in reverse.
CPModalDialog dlg(CPResourceId(layouts::infoBox));
CPEdit infoField0(dlg, 101);  // n[0], outside medium
CPEdit infoField1(dlg, 102);  // n[1], aqueous humour
CPEdit infoField2(dlg, 103);  // n[2], lens
CPEdit infoField3(dlg, 104);  // n[3], vitreous body
CPEdit infoField4(dlg, 108);  // ng, spectacle glass
CPPushButton shutButton(dlg, 105, shutMenuSetup);
CPPushButton cancelButton(dlg, 106, cancelMenuSetup);
CPPushButton defaultButton(dlg, 107, defaultMenuSetup);

namespace {

constexpr const char* caption = QT_TRANSLATE_NOOP("Setup", "Good Morning");
constexpr std::size_t fieldCount = 5;

CPEdit* const fields[fieldCount] = {&infoField0, &infoField1, &infoField2, &infoField3, &infoField4};

/// The text a field shows for an index. Four decimals, at least three characters, in the
/// C locale: the text reads back as the value rounded to four decimals in every user's
/// locale.
void indexText(char (&strValue)[20], double value) {
    if (formatFixed(strValue, sizeof strValue, value, 3, 4)) return;
    // From 1e14 up (from -1e13 down) that needs more than 19 characters. Then take the
    // fewest significant digits that read back as exactly this value, or the whole number
    // without decimals (exact from 2^53 up, where every double is an integer, to 1e19);
    // when nothing exact fits (more than 14 digits with an exponent of 19 or more), the
    // most digits that fit.
    const auto exact = [&] {
        const std::optional<double> back = readDouble(strValue);
        return back && *back == value;
    };
    int widest = 0;
    for (int digits = 1; digits <= 17; ++digits) {
        if (!formatGeneral(strValue, sizeof strValue, value, digits)) continue;
        if (exact()) return;
        widest = digits;
    }
    if (formatFixed(strValue, sizeof strValue, value, 1, 0) && exact()) return;
    // One digit always fits ("-1e+308" has 7 characters); the guard keeps the field
    // terminated whatever happens.
    if (widest == 0 || !formatGeneral(strValue, sizeof strValue, value, widest)) strValue[0] = '\0';
}

}  // namespace

void menuSetup() {
    char strValue[20];
    // The realistic eye's media are its own (shown, not editable); the outside medium and the
    // glass are the program's for either eye.
    const NavarroEye realistic = currentRealisticEye();
    const double shown[4] = {n[0], realistic.media.aqueous, realistic.media.lens, realistic.media.vitreous};
    for (std::size_t k = 0; k < 4; ++k) {
        indexText(strValue, realisticEye ? shown[k] : n[k]);
        fields[k]->setText(strValue);
        fields[k]->setReadOnly(realisticEye && k > 0);
    }
    indexText(strValue, ng);
    infoField4.setText(strValue);

    dlg.show(pWnd1);

    // Closed by OK, Cancel, Escape or Close: the glass in place keeps its shape (rg), so
    // a new glass index gives it another power.
    newButton(7, dpt == 0.0 ? 0.0 : glassesPower());
}

void shutMenuSetup() {
    std::string strValue[fieldCount];
    for (std::size_t k = 0; k < fieldCount; ++k) strValue[k] = fields[k]->getText();

    // Every field is tested for emptiness before any number is read.
    for (const std::string& text : strValue) {
        if (text.empty()) {
            CP::msgBox(CP::translate("Setup", caption).c_str(), CP::MB_OK, CP::translate("Setup", "Enter new values").c_str());
            return;
        }
    }

    // Each text is read as a stream reads a double in the classic locale: leading blanks
    // skipped, the longest number at the start taken, the rest ignored. A decimal comma
    // ("1,45", as the German labels invite) counts as the point.
    std::optional<double> value[fieldCount];
    bool allRead = true;
    for (std::size_t k = 0; k < fieldCount; ++k) {
        value[k] = readDouble(strValue[k]);
        allRead = allRead && value[k].has_value();
    }
    if (!allRead) {
        CP::msgBox(CP::translate("Setup", caption).c_str(), CP::MB_OK,
                   CP::translate("Setup", "Enter floating point values").c_str());
        return;
    }

    // Any number that reads is stored, physically sensible or not; the model and the
    // drawing cope with the rest.
    for (std::size_t k = 0; k < 4; ++k)
        if (!realisticEye || k == 0) n[k] = *value[k];
    ng = *value[4];

    dlg.close(1);
    pWnd1->clear(backColor);
    eyeCalculation();
    drawEye();
    rayCalculation();
    drawRays1();
    newButton(3, f());
    announceChange(SceneChange::Indices);
}

void cancelMenuSetup() {
    dlg.close(1);
}

void defaultMenuSetup() {
    for (std::size_t k = 0; k < 4; ++k)
        if (!realisticEye || k == 0) fields[k]->setText(nValue[k]);
    infoField4.setText(ngValue);
}

}  // namespace ocul
