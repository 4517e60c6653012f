// The lesson sheet's pages: heading and date, the picture across the page's width at the
// page's resolution (one image pixel per dot), the values in two columns under it, the scene
// in words; then the figures, in rows, at the largest scale that puts them all on one page.
#include "platform/lesson_sheet.h"

#include <langinfo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QImage>

#include "platform/internal/file_write.h"
#include "platform/internal/page_font.h"
#include "platform/internal/window_redraw.h"
#include "platform/window.h"

namespace CP {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

/// The figures' rows and their scale (dots per window pixel): bit k of `breaks` starts a
/// new row after figure k.
struct FigureLayout {
    double scale = 0;
    unsigned breaks = 0;
};

/// Where each figure goes in its layout, a heading line above each picture. False when
/// they do not fit on the page.
bool placeFigures(const std::vector<SheetFigure>& figures, const FigureLayout& layout, QSize page,
                  int headingHeight, int gap, std::vector<QPoint>* places = nullptr) {
    int x = 0, y = 0, rowHeight = 0;
    for (std::size_t k = 0; k < figures.size(); ++k) {
        const int width = int(std::ceil(figures[k].size.width * layout.scale));
        const int height = headingHeight + int(std::ceil(figures[k].size.height * layout.scale));
        if (k > 0 && ((layout.breaks >> (k - 1)) & 1u) != 0) {
            y += rowHeight + gap;
            x = rowHeight = 0;
        }
        if (x + width > page.width()) return false;
        if (places != nullptr) places->push_back(QPoint(x, y));
        x += width + gap;
        rowHeight = std::max(rowHeight, height);
    }
    return y + rowHeight <= page.height();
}

/// Of every way to break the figures into rows (in their order), the one that shows them
/// largest, no larger than a window on the screen.
FigureLayout figureLayout(const std::vector<SheetFigure>& figures, QSize page, int headingHeight, int gap) {
    FigureLayout best;
    if (figures.empty() || figures.size() > 8) return best;
    for (unsigned breaks = 0; breaks < (1u << (figures.size() - 1)); ++breaks) {
        FigureLayout fits{0, breaks}, fails{double(kSheetDpi) / kScreenDpi, breaks};
        if (placeFigures(figures, fails, page, headingHeight, gap)) {
            fits = fails;
        } else {
            for (int step = 0; step < 40; ++step) {
                const FigureLayout half{(fits.scale + fails.scale) / 2, breaks};
                (placeFigures(figures, half, page, headingHeight, gap) ? fits : fails) = half;
            }
        }
        if (fits.scale > best.scale) best = fits;
    }
    return best;
}

QFont figureHeadingFont() { return CP::internal::pageFont(11, true); }

/// The layout of the figures on a page of the painter's device.
FigureLayout figureLayout(const std::vector<SheetFigure>& figures, QPaintDevice* device, QRect page) {
    const QFontMetrics heading(figureHeadingFont(), device);
    return figureLayout(figures, page.size(), heading.height(), heading.height());
}

bool drawFigures(QPainter& painter, const std::vector<SheetFigure>& figures) {
    const QRect page = painter.viewport();
    const QFont headingFont = figureHeadingFont();
    const QFontMetrics heading(headingFont, painter.device());
    const int gap = heading.height();
    const FigureLayout layout = figureLayout(figures, painter.device(), page);
    std::vector<QPoint> places;
    if (layout.scale <= 0 || !placeFigures(figures, layout, page.size(), heading.height(), gap, &places)) return false;
    painter.setFont(headingFont);
    for (std::size_t k = 0; k < figures.size(); ++k) {
        const QPoint at = page.topLeft() + places[k];
        painter.drawText(QPoint(at.x(), at.y() + heading.ascent()), qt(figures[k].heading));
        QImage image = figures[k].draw(layout.scale);
        if (image.isNull()) return false;
        image.setDevicePixelRatio(1.0);  // one image pixel per dot
        painter.drawImage(QPoint(at.x(), at.y() + heading.height()), image);
    }
    return true;
}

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
    if (!sheet.words.empty()) {
        const QRect words(page.left(), y + gap, page.width(), page.bottom() - y - gap);
        const QRect used = painter.boundingRect(words, Qt::TextWordWrap, qt(sheet.words));
        painter.drawText(words, Qt::TextWordWrap, qt(sheet.words));
        y = used.bottom();
    }
    return y <= page.bottom();
}

}  // namespace

Paper localePaper() {
    const auto height = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
    return height == 279 ? Paper::Letter : Paper::A4;
}

void setUp(QPdfWriter& writer, const LessonSheet& sheet) {
    writer.setPageSize(QPageSize(sheet.paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(kSheetDpi);
}

double figureScale(const LessonSheet& sheet) {
    QBuffer none;
    none.open(QIODevice::WriteOnly);
    QPdfWriter writer(&none);
    setUp(writer, sheet);
    return figureLayout(sheet.figures, &writer, writer.pageLayout().paintRectPixels(kSheetDpi)).scale;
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
        setUp(writer, sheet);
        writer.setTitle(qt(sheet.title));
        writer.setCreator(QStringLiteral("OCUL"));
        QPainter painter;
        if (!painter.begin(&writer)) return fail(QStringLiteral("the page could not be started"));
        painter.setRenderHint(QPainter::LosslessImageRendering, true);  // pictures kept as they are
        bool drawn = draw(painter, sheet);
        if (drawn && !sheet.figures.empty()) {
            drawn = writer.newPage() && drawFigures(painter, sheet.figures);
        }
        if (!painter.end() || !drawn) return fail(QStringLiteral("the page could not be drawn"));
    }
    QString why;
    if (CP::internal::writeFile(QFile::decodeName(QByteArray::fromStdString(path)), pdf, &why)) return true;
    return fail(why);
}

}  // namespace CP
