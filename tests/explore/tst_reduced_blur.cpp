// The chart blurred at the resolution its point spread allows: for every blur wide enough to
// be reduced, the reduced blur differs from the full one by less than the stated share of the
// ink everywhere in the window (under 4 of the 255 grey levels the window shows); a sharp or
// slight blur is not reduced; the gathered point spread keeps its light and its centre.
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

#include "explore/convolution.h"
#include "explore/letter_chart.h"
#include "explore/reduced_blur.h"
#include "model/eye.h"
#include "model/point_spread.h"

using namespace ocul;
using namespace ocul::explore;

namespace {

const LetterChart& chart() {
    static const LetterChart drawn = drawLetterChart();
    return drawn;
}

struct Blur {
    PointSpread spread;
    double corePixels;  // the 80 % diameter in chart pixels
};

Blur blurAt(double vergence, double pupil) {
    const SpreadFan fan = traceSpreadFan(startEye(), {}, ObjectPoint::onAxisAtVergence(vergence), pupil);
    return {pointSpread(fan, kChartPixelsPerArcmin, 241), encircledDiameter(fan) * kChartPixelsPerArcmin};
}

double largestDifference(const Plane& p, const Plane& q) {
    double worst = 0;
    for (std::size_t k = 0; k < p.value.size(); ++k) worst = std::max(worst, std::fabs(p.value[k] - q.value[k]));
    return worst;
}

/// The chart's windows the reductions are compared in: at the top, in the middle, and reaching
/// past the chart's bottom and left edge.
std::vector<std::array<int, 4>> chartWindows() {
    return {{0, 0, 640, 480}, {0, 913, 640, 333}, {-7, chart().ink.height - 250, 640, 300}};
}

/// Blurs every chart window by `blur` at full resolution and reduced by each factor up to
/// `allowed`; each reduced blur must lie within `tolerance` of the full one. Gives the largest
/// difference seen (check QTest::currentTestFailed() after it).
double compareReductions(const char* rule, double vergence, double pupil, const Blur& blur, int allowed,
                         double tolerance) {
    Convolver convolver(4);
    ReducedBlur reduced;
    double worstOfAll = 0;
    for (int factor = 3; factor <= allowed; factor += 2)
        for (const auto& w : chartWindows()) {
            Plane full, coarse;
            convolver.convolve(chart().ink, 1, w[0], w[1], w[2], w[3], blur.spread, full);
            reduced.blur(convolver, chart().ink, 1, w[0], w[1], w[2], w[3], blur.spread, factor, coarse);
            [&] {
                QCOMPARE(coarse.width, w[2]);
                QCOMPARE(coarse.height, w[3]);
            }();
            const double worst = largestDifference(full, coarse);
            worstOfAll = std::max(worstOfAll, worst);
            qInfo("%s: %g D, %g mm: core %.1f px, factor %d, window at %d: largest difference %.4f", rule, vergence,
                  pupil, blur.corePixels, factor, w[1], worst);
            [&] { QVERIFY2(worst <= tolerance, qPrintable(QString::number(worst))); }();
            if (QTest::currentTestFailed()) return worstOfAll;
        }
    return worstOfAll;
}

}  // namespace

class TestReducedBlur : public QObject {
    Q_OBJECT
private slots:
    void aReducedBlurEqualsTheFullOneWithinTheTolerance() {
        // Blurs from just wide enough for a factor of 3 to the widest, in every chart window.
        const struct {
            double vergence, pupil;
        } blurs[] = {{-3.5, 6.0}, {-4.0, 6.0}, {-5.0, 6.0}, {-6.0, 4.0}, {-6.0, 6.0}, {-12.0, 6.0}, {-25.0, 4.0}};
        int factors[6] = {};
        for (const auto& b : blurs) {
            const Blur blur = blurAt(b.vergence, b.pupil);
            const int allowed = reductionFor(blur.corePixels);
            ++factors[allowed];
            compareReductions("drag end", b.vergence, b.pupil, blur, allowed, kReducedBlurTolerance);
            if (QTest::currentTestFailed()) return;
        }
        QVERIFY(factors[3] >= 2 && factors[5] >= 2);  // the table reaches both reductions
    }

    void aStepsReducedBlurEqualsTheFullOneWithinItsTolerance() {
        // The slighter blurs a drag step reduces: from a core just wide enough for a factor of
        // 3 to one reduced by 5 at the step's rule but not at the drag end's.
        const struct {
            double vergence, pupil;
        } blurs[] = {{-0.25, 6.0}, {-0.6, 6.0}, {-1.0, 6.0}, {-0.5, 3.0}, {-1.0, 3.0}, {-1.5, 3.0}, {-3.0, 4.0}};
        int factors[6] = {};
        double worstOfAll = 0;
        for (const auto& b : blurs) {
            const Blur blur = blurAt(b.vergence, b.pupil);
            const int allowed = stepReductionFor(blur.corePixels);
            QVERIFY(allowed >= reductionFor(blur.corePixels));
            ++factors[allowed];
            worstOfAll = std::max(worstOfAll, compareReductions("step", b.vergence, b.pupil, blur, allowed, kStepBlurTolerance));
            if (QTest::currentTestFailed()) return;
        }
        QVERIFY(factors[3] >= 2 && factors[5] >= 2);  // the table reaches both reductions
        QVERIFY(worstOfAll > kReducedBlurTolerance);   // and blurs the drag end does not reduce
    }

    void theChartKeptAsGreyLevelsBlursToTheBitsOfItsDoubles() {
        // The window's chart keeps its ink as the card's grey levels: every blur of it, by the
        // direct sum, the transforms and at each reduction, must be the bits of the same blur of
        // the ink as doubles (the chart as it was kept before).
        const Plane doubles = chart().ink.plane();
        QCOMPARE(doubles.value.size(), chart().ink.grey.size());
        QCOMPARE(*std::max_element(doubles.value.begin(), doubles.value.end()), 1.0);
        QCOMPARE(*std::min_element(doubles.value.begin(), doubles.value.end()), 0.0);
        const int windows[][4] = {{0, 0, 640, 480}, {-7, chart().ink.height - 250, 640, 300}};
        Convolver fromGrey(4), fromDoubles(4);
        ReducedBlur greyBlur, doublesBlur;
        int compared = 0;
        for (double vergence : {-0.3, -1.0, -6.0}) {
            const Blur blur = blurAt(vergence, 6.0);
            for (const auto& w : windows) {
                for (ConvolutionMethod method : {ConvolutionMethod::Direct, ConvolutionMethod::Fourier}) {
                    Plane grey, dbl;
                    fromGrey.convolve(chart().ink, 1, w[0], w[1], w[2], w[3], blur.spread, grey, method);
                    fromDoubles.convolve(doubles, 2, w[0], w[1], w[2], w[3], blur.spread, dbl, method);
                    QVERIFY(grey.value == dbl.value);
                    ++compared;
                }
                for (int factor : {3, 5}) {
                    Plane grey, dbl;
                    greyBlur.blur(fromGrey, chart().ink, 1, w[0], w[1], w[2], w[3], blur.spread, factor, grey);
                    doublesBlur.blur(fromDoubles, doubles, 2, w[0], w[1], w[2], w[3], blur.spread, factor, dbl);
                    QVERIFY(grey.value == dbl.value);
                    ++compared;
                }
            }
        }
        QCOMPARE(compared, 3 * 2 * 4);
    }

    void aReducedBlurHasTheSameBitsOnEveryThreadCount() {
        // The enlargement is split by rows over the convolver's threads: on any number, every
        // pixel of every window (one shorter than a split's rows, one past the chart's edges)
        // is the one thread's.
        const int windows[][4] = {{0, 0, 640, 480}, {5, 400, 333, 17}, {-7, chart().ink.height - 250, 640, 300}};
        const Blur blur = blurAt(-6.0, 6.0);
        Convolver one(1);
        ReducedBlur oneBlur;
        for (unsigned threads : {2u, 3u, 4u, 15u}) {
            Convolver many(threads);
            ReducedBlur manyBlur;
            for (const auto& w : windows)
                for (int factor : {3, 5}) {
                    Plane alone, split;
                    oneBlur.blur(one, chart().ink, 1, w[0], w[1], w[2], w[3], blur.spread, factor, alone);
                    manyBlur.blur(many, chart().ink, 1, w[0], w[1], w[2], w[3], blur.spread, factor, split);
                    QCOMPARE(split.width, w[2]);
                    QCOMPARE(split.height, w[3]);
                    QVERIFY2(split.value == alone.value, qPrintable(QStringLiteral("%1 threads, factor %2, window at %3")
                                                                        .arg(threads).arg(factor).arg(w[1])));
                }
        }
    }

    void aSharpOrSlightBlurIsNotReduced() {
        const double cores[] = {0, 1, 3 * kCorePixelsPerFactor - 0.01, INFINITY, NAN};
        for (double core : cores) QCOMPARE(reductionFor(core), 1);
        QCOMPARE(reductionFor(3 * kCorePixelsPerFactor), 3);
        QCOMPARE(reductionFor(5 * kCorePixelsPerFactor), 5);
        // The window's blur of the start eye's 6/6 row at 6 m is the full one.
        const Blur far = blurAt(-0.17, 3.0);
        QCOMPARE(reductionFor(far.corePixels), 1);
        Convolver convolver(2);
        ReducedBlur reduced;
        Plane full, same;
        convolver.convolve(chart().ink, 1, 0, 900, 640, 300, far.spread, full);
        reduced.blur(convolver, chart().ink, 1, 0, 900, 640, 300, far.spread, 1, same);
        QCOMPARE(same.value, full.value);
    }

    void theGatheredSpreadKeepsItsLightAndItsCentre() {
        // A lopsided spread: each tap's light lands in the block that holds it.
        PointSpread spread;
        spread.size = 9;
        spread.light.assign(81, 0.0);
        spread.light[4 * 9 + 4] = 0.5;   // the centre
        spread.light[4 * 9 + 5] = 0.25;  // one right: still the centre's block at factor 3
        spread.light[0] = 0.125;         // (-4, -4): block (-1, -1)
        spread.light[8 * 9 + 6] = 0.125; // (+2, +4): block (+1, +1)
        const PointSpread coarse = reducedSpread(spread, 3);
        QCOMPARE(coarse.size, 3);
        QCOMPARE(coarse.at(1, 1), 0.75);
        QCOMPARE(coarse.at(0, 0), 0.125);
        QCOMPARE(coarse.at(2, 2), 0.125);
        QCOMPARE(std::accumulate(coarse.light.begin(), coarse.light.end(), 0.0), 1.0);
        // Block means: a picture of ones stays ones inside, its last partial block less.
        Plane ones(7, 4);
        std::fill(ones.value.begin(), ones.value.end(), 1.0);
        const Plane means = reducedPlane(ones, 3);
        QCOMPARE(means.width, 3);
        QCOMPARE(means.height, 2);
        QCOMPARE(means.at(0, 0), 1.0);
        QCOMPARE(means.at(2, 0), 1.0 / 3);
        QCOMPARE(means.at(0, 1), 1.0 / 3);
    }
};

QTEST_MAIN(TestReducedBlur)
#include "tst_reduced_blur.moc"
