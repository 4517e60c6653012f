#pragma once
/// The letter chart of a distance test: rows of Sloan-like letters five strokes tall, from a
/// 20′ stroke (6/120) to a 0.5′ stroke (6/3), drawn at a fixed angular scale as ink (1 on a
/// letter, 0 on the white card) for the eye's blur to spread.
#include <array>
#include <string>

#include "explore/convolution.h"

namespace ocul::explore {

/// Pixels per arcminute of the chart: its letters keep their angular size.
inline constexpr double kChartPixelsPerArcmin = 3.0;
/// The chart's width in pixels (the label column and the letters).
inline constexpr int kChartWidth = 640;
/// Pixels at the chart's left kept free of letters for the rows' labels.
inline constexpr int kLabelColumn = 110;

struct ChartRow {
    double stroke;        ///< arcmin, the width of a letter's stroke; the letter is 5 strokes tall
    const char* metric;   ///< "6/6": the distance in metres at which the stroke subtends 1′
    const char* feet;     ///< "20/20"
    const char* letters;
};
inline constexpr std::array<ChartRow, 12> kChartRows = {{
    {20, "6/120", "20/400", "H"},
    {10, "6/60", "20/200", "ZR"},
    {6, "6/36", "20/120", "DVK"},
    {4, "6/24", "20/80", "CNOS"},
    {3, "6/18", "20/60", "RHSZK"},
    {2, "6/12", "20/40", "ONDVC"},
    {1.5, "6/9", "20/30", "KCRHN"},
    {1.25, "6/7.5", "20/25", "ZSVOD"},
    {1, "6/6", "20/20", "HNKCR"},
    {0.8, "6/4.8", "20/16", "DOVSZ"},
    {0.63, "6/3.8", "20/12.5", "CZRKH"},
    {0.5, "6/3", "20/10", "NSDOV"},
}};
/// The row with a 1′ stroke.
inline constexpr int kNormalAcuityRow = 8;

/// The chart as ink (kept as the card's grey levels), with where each row's letters lie
/// (pixels from the top).
struct LetterChart {
    InkPlane ink;
    std::array<int, kChartRows.size()> rowTop{}, rowHeight{};
};
LetterChart drawLetterChart();

/// Where letter `index` of row `row` stands on the chart: its centre (pixels) and its height.
struct LetterPlace {
    double x = 0, y = 0, size = 0;
};
LetterPlace letterPlace(const LetterChart& chart, std::size_t row, std::size_t index);

/// One letter of the chart's font as ink, `size` pixels tall, centred on (x, y) of a card of
/// width × height: the same ink the chart has there, for observers that compare the chart's
/// letters with templates.
Plane letterInk(char letter, double size, int width, int height, double x, double y);

/// The smallest row whose stroke is larger than a blur diameter (arcmin); -1 when none is.
int smallestReadableRow(double blurDiameter);

}  // namespace ocul::explore
