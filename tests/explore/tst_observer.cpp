// The acuity the MTF predicts against an observer reading the blurred chart itself: each
// blurred letter of a row, with noise, is matched against the chart's own letters blurred by
// the same point spread (the template nearest in the sum of squares, the ideal observer of
// white noise); a row is read when at least 3 of its 5 letters (3/5 of a shorter row's) are
// named right. The observer reads a sharp chart to its smallest rows and fewer rows through
// more blur. Its smallest readable row against the MTF's (model/mtf.h) over a table of eyes,
// glasses, pupils from 1 to 8 mm and distances from 25 cm to the chart at 6 m: where the two
// lie more than one row apart today the check is an expected failure, named with the state
// and both rows, so that a criterion that comes to agree shows up as an unexpected pass.
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "explore/convolution.h"
#include "explore/letter_chart.h"
#include "model/diffraction_spread.h"
#include "model/eye_presets.h"
#include "model/mtf.h"
#include "model/refraction.h"

using namespace ocul;
using namespace ocul::explore;

namespace {

/// The letters of the chart (Sloan's ten), the observer's choices.
constexpr std::string_view kLetters = "CDHKNORSVZ";
/// The noise on the retinal image, per pixel of the chart (3 per arcmin), in units of the
/// ink's full contrast: fixed for every state.
constexpr double kNoise = 0.5;
/// Threads of the spreads and the sums: a few, as the suite runs many tests at once.
constexpr unsigned kThreads = 4;

/// A normal deviate from the generator by Box and Muller (the standard's distributions
/// differ between libraries; its engines do not).
double gaussian(std::mt19937& g) {
    const double u1 = (double(g()) + 1.0) / 4294967297.0, u2 = double(g()) / 4294967296.0;
    return std::sqrt(-2 * std::log(u1)) * std::cos(6.283185307179586 * u2);
}

const LetterChart& chart() {
    static const LetterChart drawn = drawLetterChart();
    return drawn;
}

/// The cell of a letter: the square of twice its height about its centre (the letters stand
/// one letter width apart).
struct Cell {
    int left, top, side;
};
Cell cellOf(const LetterPlace& place) {
    const int side = std::max(8, int(std::lround(2 * place.size)));
    return {int(std::floor(place.x - side / 2.0)), int(std::floor(place.y - side / 2.0)), side};
}

/// How many of row k's letters the observer names right through the blur.
int lettersRead(const Plane& blurredChart, int chartTop, std::size_t row, const PointSpread& kernel,
                Convolver& convolver, std::mt19937& g) {
    const std::string letters = kChartRows[row].letters;
    std::map<std::pair<double, double>, std::vector<Plane>> kept;
    int right = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const LetterPlace place = letterPlace(chart(), row, i);
        const Cell cell = cellOf(place);
        // The templates: every letter drawn where this one stands in its cell, blurred alike
        // (the letters of a row whose cells fall alike on the pixels share them).
        const double dx = place.x - cell.left, dy = place.y - cell.top;
        std::vector<Plane>& templates = kept[{dx, dy}];
        static long card = 1000;  // each card its own transform: none is kept for another
        if (templates.empty())
            for (char c : kLetters) {
                Plane blurred;
                convolver.convolve(letterInk(c, place.size, cell.side, cell.side, dx, dy), ++card, 0, 0, cell.side,
                                   cell.side, kernel, blurred);
                templates.push_back(std::move(blurred));
            }
        double best = INFINITY;
        char named = 0;
        std::vector<double> seen(std::size_t(cell.side) * cell.side);
        for (int y = 0; y < cell.side; ++y)
            for (int x = 0; x < cell.side; ++x) {
                const int cx = cell.left + x, cy = cell.top + y - chartTop;
                const double v = cx >= 0 && cy >= 0 && cx < blurredChart.width && cy < blurredChart.height
                                     ? blurredChart.at(cx, cy) : 0.0;
                seen[std::size_t(y) * cell.side + x] = v + kNoise * gaussian(g);
            }
        for (std::size_t t = 0; t < templates.size(); ++t) {
            double distance = 0;
            for (std::size_t p = 0; p < seen.size(); ++p) {
                const double d = seen[p] - templates[t].value[p];
                distance += d * d;
            }
            if (distance < best) {
                best = distance;
                named = kLetters[t];
            }
        }
        right += named == letters[i];
    }
    return right;
}

/// The smallest row (index) the observer reads, −1 when none; read[k] the letters named right.
int observerRow(const Plane& blurred, int top, const PointSpread& kernel, Convolver& convolver, std::mt19937& g,
                std::array<int, kChartRows.size()>& read) {
    int smallest = -1;
    for (int row = 0; row < int(kChartRows.size()); ++row) {
        read[std::size_t(row)] = lettersRead(blurred, top, std::size_t(row), kernel, convolver, g);
        const int letters = int(std::string(kChartRows[std::size_t(row)].letters).size());
        if (5 * read[std::size_t(row)] >= 3 * letters) smallest = row;
    }
    return smallest;
}

struct State {
    const char* eye;
    Eye lens;
    double glasses;  ///< D, 0: none
    double pupil;    ///< mm
    double distance; ///< m, of the chart
    /// Whether the MTF's verdict lies within one row of the observer's today (see above).
    bool agrees = true;
};

struct Verdicts {
    int mtfRow = -1, observerRow = -1;
    std::array<int, kChartRows.size()> read{};
};

Verdicts judge(const State& s) {
    const Spectacles glasses = s.glasses == 0 ? Spectacles{} : menuGlasses(Spectacles{}, s.glasses);
    const RadialSpread spread = spectralSpread(s.lens, glasses, ObjectPoint::onAxisAtVergence(-1.0 / s.distance),
                                               s.pupil, whiteLight(), {}, kThreads);
    Verdicts v;
    std::array<double, kChartRows.size()> strokes{};
    for (std::size_t k = 0; k < strokes.size(); ++k) strokes[k] = kChartRows[k].stroke;
    v.mtfRow = smallestReadableRow(predictedAcuity(spread), strokes);
    const PointSpread kernel = spreadPicture(spread, kChartPixelsPerArcmin, 481);
    // One convolver for every state: its plans are made once per size.
    static Convolver convolver(kThreads);
    Plane blurred;
    convolver.convolve(chart().ink, 1, 0, 0, chart().ink.width, chart().ink.height, kernel, blurred);
    std::mt19937 g(20270101);
    v.observerRow = observerRow(blurred, 0, kernel, convolver, g, v.read);
    return v;
}

}  // namespace

class TestObserver : public QObject {
    Q_OBJECT
private slots:
    void theObserverReadsASharpChartAndLessThroughBlur() {
        // In focus through 2 mm (near the diffraction limit) the observer reads 6/6 and
        // smaller; 1 and 2.5 D beyond the focus it loses rows, and loses more the farther.
        const Eye eye = startEye();
        const double focus = 0.55;  // D, the start lens's white-light focus through 2 mm
        int rows[3] = {};
        const double defocus[3] = {0, 1, 2.5};
        for (int k = 0; k < 3; ++k) {
            const Verdicts v = judge({"start", eye, 0, 2, -1 / (focus - defocus[k])});
            rows[k] = v.observerRow;
        }
        QVERIFY2(rows[0] >= kNormalAcuityRow, qPrintable(QString::number(rows[0])));
        QVERIFY(rows[1] < rows[0]);
        QVERIFY(rows[2] < rows[1]);
        QVERIFY(rows[2] >= 0);
    }

    void theMtfVerdictAgainstTheObserver() {
        const Eye start = startEye();
        const Eye myope = *presetEye(EyePreset::ShortSighted);
        // Today the verdict lies within one row of the observer in two of these states only:
        // the MTF's first crossing of the threshold counts every letter lost beyond the first
        // zero of a defocused OTF (too strict for defocus and the pinhole), and a threshold
        // at a peak sensitivity of 200 keeps the sharp core of a 6–8 mm spread above it while
        // the halo hides the letters from the observer (too lenient there).
        const std::vector<State> table = {
            {"start", start, 0, 1, 6, false},         {"start", start, 0, 4, 0.25, false},
            {"start", start, 0, 6, 1, false},         {"start", start, 0, 8, 6, false},
            {"-3 D", myope, 0, 2, 1, true},           {"-3 D", myope, 0, 8, 0.25, false},
            {"-3 D, -3 D glasses", myope, -3, 1, 1, false}, {"-3 D, -3 D glasses", myope, -3, 3, 6, false},
            {"-3 D, -3 D glasses", myope, -3, 8, 0.5, true},
        };
        for (const State& s : table) {
            const Verdicts v = judge(s);
            QString read;
            for (int k : v.read) read += QString::number(k);
            const QString state = QStringLiteral("%1, %2 mm, chart at %3 m: MTF row %4, observer %5 (letters read %6)")
                                      .arg(QString::fromUtf8(s.eye)).arg(s.pupil).arg(s.distance)
                                      .arg(v.mtfRow).arg(v.observerRow).arg(read);
            qInfo("%s", qPrintable(state));
            if (!s.agrees) QEXPECT_FAIL("", qPrintable(state), Continue);
            QVERIFY2(std::abs(v.mtfRow - v.observerRow) <= 1, qPrintable(state));
        }
    }
};

QTEST_MAIN(TestObserver)
#include "tst_observer.moc"
