// The lesson sheet of the scene on the screen.
#include "shell/lesson_sheet.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "explore/explore.h"
#include "model/exercise.h"
#include "model/scene_words.h"
#include "model/state_values.h"
#include "numeric/numeric_window.h"
#include "platform/app.h"
#include "platform/file_dialog.h"
#include "platform/translate.h"
#include "platform/types.h"
#include "render/main_window.h"
#include "shell/explore_access.h"

namespace ocul {

std::time_t sheetDate() {
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr) {
        long long seconds = 0;
        const char* end = epoch + std::strlen(epoch);
        const auto [at, error] = std::from_chars(epoch, end, seconds);
        if (error == std::errc() && at == end && at != epoch) return static_cast<std::time_t>(seconds);
    }
    return std::time(nullptr);
}

CP::LessonSheet lessonSheet() {
    CP::LessonSheet sheet;
    sheet.title = CP::translate("LessonSheet", "OCUL lesson sheet");
    sheet.picture = pWnd1;
    sheet.values = labelledValues();
    sheet.words = sceneInWords(currentEye(), currentSpectacles(), currentObjectPoint(), CP::translate);
    // An exercise not yet revealed asks the student for the Refraction window's figures.
    using explore::Window;
    for (const Window window : {Window::Refraction, Window::DefocusCurve, Window::EyeSees})
        if (window != Window::Refraction || !exerciseHidesFigures())
            if (std::optional<CP::SheetFigure> figure = analysis::sheetFigure(window)) sheet.figures.push_back(std::move(*figure));
    sheet.date = sheetDate();
    sheet.paper = CP::localePaper();
    return sheet;
}

void saveLessonSheet() {
    const std::string title = CP::translate("LessonSheet", "Save Lesson Sheet");
    const std::string path = CP::saveFileDialog(title.c_str(), "", CP::translate("LessonSheet", "PDF documents (*.pdf)").c_str());
    if (path.empty()) return;
    std::string reason;
    if (!CP::writeLessonSheet(path, lessonSheet(), &reason)) {
        const std::string text =
            CP::fillIn(CP::translate("LessonSheet", "The lesson sheet could not be saved as %1: %2."), {path, reason});
        CP::msgBox(title.c_str(), CP::MB_OK, text.c_str());
    }
}

}  // namespace ocul
