// The chart's blur: a point in focus leaves the chart as it is by either method, the FFT and
// the direct sum agree on a real blur, plans are made once per size and only the last few
// sizes' kept, however often the window is resized; the chart's rows have
// their angular size, and the smallest readable row follows the blur's diameter.
#include <QtTest>

#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "explore/convolution.h"
#include "explore/letter_chart.h"
#include "model/eye.h"
#include "model/point_spread.h"

using namespace ocul;
using namespace ocul::explore;

namespace {

PointSpread delta() {
    PointSpread psf;
    psf.size = 3;
    psf.light = {0, 0, 0, 0, 1, 0, 0, 0, 0};
    return psf;
}

PointSpread blurAt(double vergence, double pupil) {
    return pointSpread(traceSpreadFan(startEye(), {}, ObjectPoint::onAxisAtVergence(vergence), pupil),
                       kChartPixelsPerArcmin, 241);
}

/// The largest difference between a window of the source (a Plane or an InkPlane) and a plane.
template <class Source>
double largestDifference(const Source& source, int left, int top, const Plane& out) {
    double worst = 0;
    for (int j = 0; j < out.height; ++j)
        for (int i = 0; i < out.width; ++i) {
            const int x = left + i, y = top + j;
            const double s = x >= 0 && y >= 0 && x < source.width && y < source.height ? source.at(x, y) : 0.0;
            worst = std::max(worst, std::fabs(out.at(i, j) - s));
        }
    return worst;
}

/// Bytes the allocator has handed out, the large blocks it maps of their own included.
std::size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

const LetterChart& chart() {
    static const LetterChart drawn = drawLetterChart();
    return drawn;
}

}  // namespace

class TestConvolution : public QObject {
    Q_OBJECT
private slots:
    void aPointInFocusLeavesTheChartUnchanged() {
        Convolver convolver(4);
        // Windows at the top, in the middle, reaching past the bottom and the right edge.
        const int windows[][4] = {{0, 0, 640, 480}, {0, 700, 640, 480}, {100, chart().ink.height - 200, 640, 300}};
        for (const auto& w : windows) {
            for (ConvolutionMethod method : {ConvolutionMethod::Direct, ConvolutionMethod::Fourier}) {
                Plane out;
                convolver.convolve(chart().ink, 1, w[0], w[1], w[2], w[3], delta(), out, method);
                QCOMPARE(out.width, w[2]);
                QCOMPARE(out.height, w[3]);
                const double worst = largestDifference(chart().ink, w[0], w[1], out);
                if (method == ConvolutionMethod::Direct)
                    QCOMPARE(worst, 0.0);
                else
                    QVERIFY2(worst < 1e-6, qPrintable(QString::number(worst)));  // single precision
            }
        }
    }

    void theFourierTransformAndTheDirectSumAgree() {
        Convolver convolver(4);
        for (double vergence : {-0.2, 2.0}) {
            const PointSpread psf = blurAt(vergence, 3.0);
            QVERIFY(psf.size > 9);
            Plane direct, fourier;
            convolver.convolve(chart().ink, 1, 0, 900, 640, 480, psf, direct, ConvolutionMethod::Direct);
            convolver.convolve(chart().ink, 1, 0, 900, 640, 480, psf, fourier, ConvolutionMethod::Fourier);
            double worst = 0;
            for (std::size_t k = 0; k < direct.value.size(); ++k)
                worst = std::max(worst, std::fabs(direct.value[k] - fourier.value[k]));
            QVERIFY2(worst < 1e-5, qPrintable(QString::number(worst)));
            // A blur spreads the ink without adding or losing any, and moves it.
            Plane whole;
            convolver.convolve(chart().ink, 1, 0, 0, kChartWidth, chart().ink.height, psf, whole);
            double ink = 0, blurredInk = 0;
            for (std::size_t k = 0; k < whole.value.size(); ++k) {
                ink += kInkOfGrey[chart().ink.grey[k]];
                blurredInk += whole.value[k];
            }
            QVERIFY2(std::fabs(blurredInk - ink) < 1e-5 * ink, qPrintable(QString::number(blurredInk / ink - 1)));
            QVERIFY(largestDifference(chart().ink, 0, 900, direct) > 0.2);
        }
    }

    void plansAreMadeOncePerSizeAndTheSourceTransformIsKept() {
        Convolver convolver(2);
        const PointSpread small = blurAt(2.0, 3.0), large = blurAt(-4.0, 6.0);
        Plane first, again;
        convolver.convolve(chart().ink, 1, 0, 0, 640, 480, small, first, ConvolutionMethod::Fourier);
        QCOMPARE(convolver.plansMade(), 1);
        convolver.convolve(chart().ink, 1, 0, 0, 640, 480, large, again, ConvolutionMethod::Fourier);
        QCOMPARE(convolver.plansMade(), 2);
        // Back to the first size: its plans and, on the same window, the same result.
        convolver.convolve(chart().ink, 1, 0, 0, 640, 480, small, again, ConvolutionMethod::Fourier);
        QCOMPARE(convolver.plansMade(), 2);
        QCOMPARE(again.value, first.value);
        // Another picture under the same key would be a caller's error; a new key is transformed anew.
        Plane blank(chart().ink.width, chart().ink.height);
        convolver.convolve(blank, 2, 0, 0, 640, 480, small, again, ConvolutionMethod::Fourier);
        QCOMPARE(*std::max_element(again.value.begin(), again.value.end()), 0.0);
    }

    void resizingTheWindowKeepsThePlansOfTheLastSizesOnly() {
        // Every window size is a transform size of its own. The heap in use after the last
        // sizes again is what it was after them the first time: the plans and arrays of the
        // sizes in between are given back (each pair holds two windows' floats and spectra).
        Convolver convolver(2);
        const PointSpread psf = blurAt(-4.0, 6.0);
        Plane out;
        const auto windowOfSize = [&](int k) {
            convolver.convolve(chart().ink, 1, 0, 0, 400 + 24 * (k % 40), 300 + 24 * (k / 40), psf, out,
                               ConvolutionMethod::Fourier);
        };
        const int kept = Convolver::kKeptPlanSizes;
        const int last[] = {0, 130, 220, 299};  // as many sizes as are kept, of distinct transforms
        static_assert(std::size(last) == std::size_t(Convolver::kKeptPlanSizes));
        for (int k : last) windowOfSize(k);
        QCOMPARE(convolver.plansKept(), kept);
        const int firstPlans = convolver.plansMade();
        const std::size_t before = heapInUse();
        for (int k = 0; k < 300; ++k) windowOfSize(k);
        // The window met many transform sizes, and kept the plans of a few.
        QVERIFY2(convolver.plansMade() > 100 + firstPlans, qPrintable(QString::number(convolver.plansMade())));
        QVERIFY(convolver.plansKept() <= kept);
        for (int k : last) windowOfSize(k);
        QCOMPARE(convolver.plansKept(), kept);
        const std::size_t after = heapInUse();
        // A size given up and met again is planned anew and blurs as before.
        windowOfSize(150);
        const Plane first = out;
        for (int k : last) windowOfSize(k);
        windowOfSize(150);
        QCOMPARE(out.value, first.value);
        if (before == 0) QSKIP("the allocator in use does not count the heap (a sanitizer build)");
        QVERIFY2(double(after) <= 1.1 * double(before),
                 qPrintable(QStringLiteral("heap in use %1 -> %2 bytes").arg(before).arg(after)));
    }

    void theFasterMethodByKernelSize() {
        QCOMPARE(fasterMethod(delta(), 640, 480), ConvolutionMethod::Direct);
        QCOMPARE(fasterMethod(blurAt(-4.0, 6.0), 640, 480), ConvolutionMethod::Fourier);
    }

    void rowsHaveTheirAngularSize() {
        // Each row's ink spans five strokes at the chart's scale, and no row touches the next.
        for (std::size_t k = 0; k < kChartRows.size(); ++k) {
            int first = -1, last = -1;
            for (int row = chart().rowTop[k] - 4; row < chart().rowTop[k] + chart().rowHeight[k] + 4; ++row) {
                double ink = 0;
                for (int column = 0; column < kChartWidth; ++column) ink += chart().ink.at(column, row);
                if (ink > 0.5) {
                    if (first < 0) first = row;
                    last = row;
                }
            }
            const double want = 5 * kChartRows[k].stroke * kChartPixelsPerArcmin;
            QVERIFY2(std::fabs((last - first + 1) - want) <= 1.5, kChartRows[k].metric);
            QVERIFY(first >= chart().rowTop[k] - 1);
            // Nothing in the labels' column: the labels are drawn sharp over the blurred chart.
            for (int row = first; row <= last; ++row)
                for (int column = 0; column < kLabelColumn; ++column) QCOMPARE(chart().ink.at(column, row), 0.0);
        }
        QCOMPARE(kChartRows[kNormalAcuityRow].stroke, 1.0);
    }

    void theSmallestReadableRowHasAStrokeLargerThanTheBlur() {
        const struct {
            double blur;
            const char* row;
        } rows[] = {{0.3, "6/3"}, {0.5, "6/3.8"}, {0.99, "6/6"}, {1.0, "6/7.5"}, {14.3, "6/120"}, {19.99, "6/120"}};
        for (const auto& r : rows) QCOMPARE(kChartRows[std::size_t(smallestReadableRow(r.blur))].metric, r.row);
        QCOMPARE(smallestReadableRow(20.0), -1);
        QCOMPARE(smallestReadableRow(INFINITY), -1);
    }
};

QTEST_MAIN(TestConvolution)
#include "tst_convolution.moc"
