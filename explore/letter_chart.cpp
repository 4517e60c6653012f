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

namespace {

QFont chartFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(100);
    return font;
}

/// The glyph scaled to the letter's height, centred on (x, y).
void drawLetter(QPainter& painter, const QFont& font, char letter, double size, double x, double y) {
    QPainterPath glyph;
    glyph.addText(0, 0, font, QString(QChar(letter)));
    const QRectF box = glyph.boundingRect();
    const double scale = size / box.height();
    QTransform fit;
    fit.translate(x, y);
    fit.scale(scale, scale);
    fit.translate(-box.center().x(), -box.center().y());
    painter.drawPath(fit.map(glyph));
}

/// Black ink on a white card, antialiased.
void startInk(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
}

Plane inkOf(const QImage& card) {
    Plane ink(card.width(), card.height());
    for (int row = 0; row < card.height(); ++row) {
        const uchar* line = card.constScanLine(row);
        for (int column = 0; column < card.width(); ++column) ink.at(column, row) = 1.0 - line[column] / 255.0;
    }
    return ink;
}

}  // namespace

LetterPlace letterPlace(const LetterChart& chart, std::size_t row, std::size_t index) {
    const double size = 5 * kChartRows[row].stroke * kChartPixelsPerArcmin;
    const double rowWidth = size * (2 * double(std::string(kChartRows[row].letters).size()) - 1);
    const double centre = kLabelColumn + (kChartWidth - kLabelColumn) / 2.0;
    // Each letter in its square, one letter width apart.
    const double left = centre - rowWidth / 2 + 2 * size * double(index);
    return {left + size / 2, chart.rowTop[row] + size / 2, size};
}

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
    startInk(painter);
    const QFont font = chartFont();
    for (std::size_t k = 0; k < kChartRows.size(); ++k) {
        const std::string letters = kChartRows[k].letters;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const LetterPlace place = letterPlace(chart, k, i);
            drawLetter(painter, font, letters[i], place.size, place.x, place.y);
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

Plane letterInk(char letter, double size, int width, int height, double x, double y) {
    QImage card(width, height, QImage::Format_Grayscale8);
    card.fill(255);
    QPainter painter(&card);
    startInk(painter);
    drawLetter(painter, chartFont(), letter, size, x, y);
    painter.end();
    return inkOf(card);
}

int smallestReadableRow(double blurDiameter) {
    int found = -1;
    for (std::size_t k = 0; k < kChartRows.size(); ++k)
        if (kChartRows[k].stroke > blurDiameter) found = int(k);
    return found;
}

}  // namespace ocul::explore
