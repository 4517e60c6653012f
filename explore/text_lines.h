#pragma once
/// A text broken into lines that fit a width, for labels and axis titles whose room depends
/// on the window's size (a narrow column of the workspace).
#include <QString>

class QFontMetrics;

namespace ocul::explore {

/// The text as it is when each of its own lines fits `width` pixels; else its words (its own
/// line breaks read as spaces) in as few lines as fit, a word longer than the width on a line
/// of its own.
QString brokenToWidth(const QString& text, const QFontMetrics& metrics, int width);

}  // namespace ocul::explore
