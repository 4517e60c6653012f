// Texts broken between their words to a width.
#include "explore/text_lines.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace ocul::explore {

QString brokenToWidth(const QString& text, const QFontMetrics& metrics, int width) {
    const QStringList own = text.split(QLatin1Char('\n'));
    if (std::all_of(own.begin(), own.end(), [&](const QString& line) { return metrics.horizontalAdvance(line) <= width; }))
        return text;
    QString broken, line;
    for (const QString& word : QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            broken += line + QLatin1Char('\n');
            line = word;
        } else {
            line = longer;
        }
    }
    return broken + line;
}

}  // namespace ocul::explore
