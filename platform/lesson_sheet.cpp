// The lesson sheet's page: heading and date, the picture across the page's width at the
// page's resolution (one image pixel per dot), the values in two columns under it.
#include "platform/lesson_sheet.h"

#include <langinfo.h>

#include <algorithm>
#include <cstdint>

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>

#include "platform/internal/file_write.h"
#include "platform/internal/page_font.h"
#include "platform/internal/window_redraw.h"
#include "platform/window.h"

namespace CP {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

bool draw(QPainter& painter, const LessonSheet& sheet) {
    const QRect page = painter.viewport();
    const QFont headingFont = CP::internal::pageFont(16, true), textFont = CP::internal::pageFont(11, false);
    const QFontMetrics heading(headingFont, painter.device()), text(textFont, painter.device());
    const int gap = text.height();
    painter.setPen(Qt::black);

    painter.setFont(headingFont);
    painter.drawText(QRect(page.left(), page.top(), page.width(), heading.height()), Qt::AlignLeft, qt(sheet.title));
    painter.setFont(textFont);
    const QString date = QDateTime::fromSecsSinceEpoch(sheet.date, Qt::UTC).date().toString(Qt::ISODate);
    painter.drawText(QRect(page.left(), page.top(), page.width(), heading.height()), Qt::AlignRight | Qt::AlignBottom,
                     date);
    int y = page.top() + heading.height() + gap;

    if (sheet.picture != nullptr) {
        const CPSize logical = sheet.picture->drawingAreaSize();
        if (logical.width <= 0) return false;
        QImage image = CP::internal::redrawnPicture(*sheet.picture, qreal(page.width()) / logical.width);
        if (image.isNull()) return false;
        image.setDevicePixelRatio(1.0);  // one image pixel per dot
        painter.setRenderHint(QPainter::LosslessImageRendering, true);
        painter.drawImage(QPoint(page.left(), y), image);
        y += image.height() + gap;
    }

    int labelWidth = 0;
    for (const auto& [label, value] : sheet.values)
        labelWidth = std::max(labelWidth, text.horizontalAdvance(qt(label) + QStringLiteral(":")));
    for (const auto& [label, value] : sheet.values) {
        painter.drawText(QPoint(page.left(), y + text.ascent()), qt(label) + QStringLiteral(":"));
        painter.drawText(QPoint(page.left() + labelWidth + text.averageCharWidth() * 2, y + text.ascent()), qt(value));
        y += text.lineSpacing();
    }
    return y <= page.bottom();
}

}  // namespace

Paper localePaper() {
    const auto height = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
    return height == 279 ? Paper::Letter : Paper::A4;
}

bool writeLessonSheet(const std::string& path, const LessonSheet& sheet, std::string* reason) {
    const auto fail = [reason](const QString& why) {
        if (reason != nullptr) *reason = why.toStdString();
        return false;
    };
    // Made in memory and then written, so that a file that cannot be written leaves none.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(sheet.paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setResolution(kSheetDpi);
        writer.setTitle(qt(sheet.title));
        writer.setCreator(QStringLiteral("OCUL"));
        QPainter painter;
        if (!painter.begin(&writer)) return fail(QStringLiteral("the page could not be started"));
        const bool drawn = draw(painter, sheet);
        if (!painter.end() || !drawn) return fail(QStringLiteral("the page could not be drawn"));
    }
    QString why;
    if (CP::internal::writeFile(QFile::decodeName(QByteArray::fromStdString(path)), pdf, &why)) return true;
    return fail(why);
}

}  // namespace CP
