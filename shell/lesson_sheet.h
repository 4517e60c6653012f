#pragma once
/// Explore → Save Lesson Sheet…: the eye picture and the seven values on a page of PDF.
#include <ctime>

#include "platform/lesson_sheet.h"

namespace ocul {
/// The sheet of the scene as it is now: the main window's picture, the value boxes' texts
/// with their labels, the date and the locale's paper.
CP::LessonSheet lessonSheet();
/// The day a sheet shows: SOURCE_DATE_EPOCH (seconds since 1970) when it is set to a
/// number, so that tests and reproducible documents get a fixed date; else now.
std::time_t sheetDate();
/// Asks for a file and writes the sheet; a failure is told in a message box.
void saveLessonSheet();
}  // namespace ocul
