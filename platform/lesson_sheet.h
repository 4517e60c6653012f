#pragma once
/// A lesson sheet: a PDF that hands a class what the screen shows. Its first page holds a
/// window's picture drawn again at print resolution, its values, the scene in words and the
/// date; a second page, when there are figures, the other windows' pictures drawn again at
/// the page's resolution, all at one scale, as large as they fit.
#include <ctime>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/types.h"

class CPWindow;
class QImage;

namespace CP {

enum class Paper { A4, Letter };

/// The paper of the user's locale (LC_PAPER, as Qt set the process locale from the
/// environment): Letter where its sheets are 279 mm high, else A4.
Paper localePaper();

/// Another window's picture on the sheet.
struct SheetFigure {
    std::string heading;
    CPSize size;  ///< in the window's pixels
    /// The picture drawn again with `dpr` image pixels to each of the window's pixels.
    std::function<QImage(double dpr)> draw;
};

struct LessonSheet {
    std::string title;                                        ///< the sheet's heading
    CPWindow* picture = nullptr;                              ///< drawn again by its redraw
    std::vector<std::pair<std::string, std::string>> values;  ///< label, value with its unit
    std::string words;                                        ///< the scene in words
    std::vector<SheetFigure> figures;                         ///< on the second page
    std::time_t date = 0;                                     ///< the day printed (UTC)
    Paper paper = Paper::A4;
};

/// The resolution of the sheet's page and its picture, in dots per inch.
inline constexpr int kSheetDpi = 300;
/// A window's pixel on the screen, in inches: a figure is printed no larger than it shows.
inline constexpr double kScreenDpi = 96;

/// The scale the sheet's figures are drawn at (image pixels, one per dot, to a window's pixel):
/// the largest at which they all fit on the second page, no larger than on the screen.
double figureScale(const LessonSheet& sheet);

/// Writes the sheet as a PDF file, complete or not at all. False when it could not be
/// written, with the reason in `reason` (when given).
bool writeLessonSheet(const std::string& path, const LessonSheet& sheet, std::string* reason = nullptr);

}  // namespace CP
