#pragma once
/// A lesson sheet: one page of PDF that hands a class what the screen shows, a window's
/// picture drawn again at print resolution with its values under it and the date.
#include <ctime>
#include <string>
#include <utility>
#include <vector>

class CPWindow;

namespace CP {

enum class Paper { A4, Letter };

/// The paper of the user's locale (LC_PAPER, as Qt set the process locale from the
/// environment): Letter where its sheets are 279 mm high, else A4.
Paper localePaper();

struct LessonSheet {
    std::string title;                                        ///< the sheet's heading
    CPWindow* picture = nullptr;                              ///< drawn again by its redraw
    std::vector<std::pair<std::string, std::string>> values;  ///< label, value with its unit
    std::time_t date = 0;                                     ///< the day printed (UTC)
    Paper paper = Paper::A4;
};

/// The resolution of the sheet's page and its picture, in dots per inch.
inline constexpr int kSheetDpi = 300;

/// Writes the sheet as a PDF file, complete or not at all. False when it could not be
/// written, with the reason in `reason` (when given).
bool writeLessonSheet(const std::string& path, const LessonSheet& sheet, std::string* reason = nullptr);

}  // namespace CP
