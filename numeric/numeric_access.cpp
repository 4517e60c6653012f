// The numeric window for screen readers: its seven values as one text with labels and
// units, announced when they settle.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "model/change_notice.h"
#include "numeric/numeric_window.h"
#include "platform/accessible.h"
#include "platform/translate.h"
#include "platform/window.h"

namespace ocul {

namespace {

struct Box {
    const char* label;
    const char* unit;
};
const Box boxes[9] = {{QT_TRANSLATE_NOOP("NumericWindow", "x-coord"), "mm"},
                      {QT_TRANSLATE_NOOP("NumericWindow", "y-coord"), "mm"},
                      {QT_TRANSLATE_NOOP("NumericWindow", "area"), "mm\u00B2"},
                      {QT_TRANSLATE_NOOP("NumericWindow", "r1 lense"), "mm"},
                      {QT_TRANSLATE_NOOP("NumericWindow", "r2 lense"), "mm"},
                      {QT_TRANSLATE_NOOP("NumericWindow", "eye length"), "mm"},
                      {QT_TRANSLATE_NOOP("NumericWindow", "dpt glasses"), "dpt"},
                      {" ", ""},
                      {" ", ""}};

/// A box's text is a number unless it is one of the marks for no finite value.
bool finiteText(const char* text) {
    return *text != '\0' && std::strcmp(text, "inf") != 0 && std::strcmp(text, "-inf") != 0 &&
           std::strcmp(text, "\xE2\x80\x93") != 0;
}

int listener = 0;

}  // namespace

std::string boxLabel(int nr) { return CP::translate("NumericWindow", boxes[nr - 1].label); }

std::vector<std::pair<std::string, std::string>> labelledValues() {
    std::vector<std::pair<std::string, std::string>> values;
    for (int nr = 1; nr <= 7; ++nr) {
        const Box& box = boxes[nr - 1];
        std::string value = shownBoxText(nr);
        if (finiteText(value.c_str())) {
            value += ' ';
            value += box.unit;
        }
        values.emplace_back(boxLabel(nr), std::move(value));
    }
    return values;
}

std::string valuesText() {
    std::string text;
    for (const auto& [label, value] : labelledValues()) {
        if (!text.empty()) text += "; ";
        text += label + ": " + value;
    }
    return text;
}

void initNumericAccess() {
    CP::setAccessibleName(*pWnd2, CP::translate("NumericWindow", "Numeric output"),
                          CP::translate("NumericWindow",
                                        "The scene's values: the object point's x and y, the area of the blur spot on "
                                        "the retina, the radii of the lens's front and back surfaces, the eye's length "
                                        "and the power of the glasses."));
    CP::setAccessibleText(*pWnd2, valuesText(), false);
    // One listener however often the program is started in one process.
    if (listener != 0) removeChangeListener(listener);
    static std::string announced;
    announced = valuesText();
    listener = addChangeListener([](SceneChange change) {
        if (pWnd2 == nullptr) return;
        const std::string now = valuesText();
        // Announced once they settle, and only when they changed (a view or a switch of the
        // marks leaves them as they are).
        const bool announce = !dragStep(change) && now != announced;
        if (announce) announced = now;
        CP::setAccessibleText(*pWnd2, now, announce);
    });
}

}  // namespace ocul
