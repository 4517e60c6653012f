// The letter chart drawn as ink: each letter a DejaVu Sans Bold glyph scaled to the row's
// letter height, spaced by one letter width, the rows one letter height apart.
#include "explore/letter_chart.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace ocul::explore {

LetterChart drawLetterChart() {
    LetterChart chart;
    int height = 0;
    for (std::size_t k = 0; k < kChartRows.size(); ++k) {
        const int letter = int(std::lround(5 * kChartRows[k].stroke * kChartPixelsPerArcmin));
        height += std::max(letter * 3 / 5, 18);  // the space above the row, at least a label's height
        chart.rowTop[k] = height;
        chart.rowHeight[k] = letter;
        height += letter;
    }
    height += 60;
    QImage card(kChartWidth, height, QImage::Format_Grayscale8);
    card.fill(255);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(100);
    const double centre = kLabelColumn + (kChartWidth - kLabelColumn) / 2.0;
    for (std::size_t k = 0; k < kChartRows.size(); ++k) {
        const std::string letters = kChartRows[k].letters;
        const double size = 5 * kChartRows[k].stroke * kChartPixelsPerArcmin;
        const double rowWidth = size * (2 * double(letters.size()) - 1);
        for (std::size_t i = 0; i < letters.size(); ++i) {
            QPainterPath glyph;
            glyph.addText(0, 0, font, QString(QChar(letters[i])));
            const QRectF box = glyph.boundingRect();
            // Scaled to the letter's height, centred in its square.
            const double scale = size / box.height();
            const double left = centre - rowWidth / 2 + 2 * size * double(i);
            QTransform fit;
            fit.translate(left + size / 2, chart.rowTop[k] + size / 2);
            fit.scale(scale, scale);
            fit.translate(-box.center().x(), -box.center().y());
            painter.drawPath(fit.map(glyph));
        }
    }
    painter.end();
    chart.ink = InkPlane(kChartWidth, height);
    for (int row = 0; row < height; ++row) {
        const uchar* line = card.constScanLine(row);
        std::copy(line, line + kChartWidth, chart.ink.grey.begin() + std::ptrdiff_t(row) * kChartWidth);
    }
    return chart;
}

int smallestReadableRow(double blurDiameter) {
    int found = -1;
    for (std::size_t k = 0; k < kChartRows.size(); ++k)
        if (kChartRows[k].stroke > blurDiameter) found = int(k);
    return found;
}

}  // namespace ocul::explore
