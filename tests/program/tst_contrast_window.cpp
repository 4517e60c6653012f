// The Contrast (MTF) window on the real program: opened from the Explore menu, it plots the
// MTF of the chart's spreads against the pupil's diffraction limit and the neural threshold,
// and its acuity follows the pupil and the chart's distance.
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QtTest>

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

#include "explore/contrast_window.h"
#include "explore/explore.h"
#include "platform/internal/language_start.h"
#include "interaction/mouse.h"
#include "interaction/views.h"
#include "menu_fixture.h"
#include "model/chart_place.h"
#include "model/chart_spreads.h"
#include "model/change_notice.h"
#include "model/mtf.h"
#include "model/state.h"
#include "model/state_values.h"
#include "model/wave_focus.h"
#include "mouse_fixture.h"
#include "shell/explore_menu.h"

using namespace mousetest;
using Curve = ocul::explore::ContrastWindow::Curve;

namespace {

ocul::explore::ContrastWindow* window() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("ContrastWindow") && w->isVisible())
            return static_cast<ocul::explore::ContrastWindow*>(w);
    return nullptr;
}

void open() {
    QAction* action = menutest::menuAction(QStringLiteral("&Explore"), QStringLiteral("Contrast and Acuit&y (MTF)"));
    QVERIFY(action != nullptr);
    action->trigger();
    QVERIFY(window() != nullptr);
}

/// The decimal acuity a figure begins with ("1.48 (logMAR −0.17, 6/4.1), 44.4 c/deg").
double decimal(const QString& text) { return text.section(QLatin1Char(' '), 0, 0).toDouble(); }

/// Sets the analyses' pupil and puts the chart at the eye's sharpest focus in white light.
void focusedWith(double pupil) {
    ocul::pupilDiameter = pupil;
    const double focus =
        ocul::waveFocus(ocul::currentEye(), ocul::currentSpectacles(), pupil, ocul::whiteLight()).vergence;
    // The start eye's sharpest focus lies beyond infinity for small pupils: the beam then
    // converges on a point behind the eye, where the figure is placed.
    ocul::placeObjectPoint(1000.0 / focus, 0.0);
    ocul::announceChange(ocul::SceneChange::Pupil);
    QApplication::processEvents();
}

}  // namespace

class TestContrastWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { openProgramAfresh(); }
    void cleanup() { closeProgram(); }

    void plotsTheCurvesWithTheirLimits() {
        open();
        QCOMPARE(window()->windowTitle(), QStringLiteral("Contrast and Acuity (MTF)"));
        const QVector<QPointF> white = window()->plottedPoints(Curve::White);
        const QVector<QPointF> mono = window()->plottedPoints(Curve::At555);
        const QVector<QPointF> limit = window()->plottedPoints(Curve::DiffractionLimit);
        const QVector<QPointF> threshold = window()->plottedPoints(Curve::Threshold);
        QCOMPARE(white.size(), 121);
        QCOMPARE(white.front(), QPointF(0, 1));
        QCOMPARE(white.back().x(), 60.0);
        for (qsizetype k = 0; k < white.size(); ++k) {
            const double f = white[k].x();
            // No eye passes more contrast than its aberration-free pupil.
            QVERIFY2(white[k].y() <= limit[k].y() + 0.01 && mono[k].y() <= limit[k].y() + 0.01, qPrintable(QString::number(f)));
            QCOMPARE(threshold[k].y(), ocul::contrastThreshold(f));
            QCOMPARE(limit[k].y(), ocul::diffractionLimitedMtf(f, ocul::pupilCutoff(6.0, 555.0)));
        }
        QVERIFY(window()->figure("cutoff").startsWith(QStringLiteral("189 c/deg (6.0 mm")));
        // The figure's acuities are model/mtf.h's of the chart's spreads.
        const ocul::ChartSpreads& spreads = ocul::currentChartSpreads();
        QCOMPARE(decimal(window()->figure("acuityWhite")),
                 std::round(ocul::predictedAcuity(spreads[ocul::ChartLight::White]).decimal * 100) / 100);
        QCOMPARE(decimal(window()->figure("acuity555")),
                 std::round(ocul::predictedAcuity(spreads[ocul::ChartLight::At555]).decimal * 100) / 100);
    }

    // At its sharpest focus the eye resolves more through a middling pupil than through a
    // pinhole (diffraction) or a wide pupil (aberrations); white light never beats 555 nm
    // by much, the chromatic blur adding to the rest.
    void theAcuityPeaksAtAMiddlingPupil() {
        open();
        double acuity[3] = {};
        const double pupils[3] = {1.0, 3.0, 8.0};
        for (int k = 0; k < 3; ++k) {
            focusedWith(pupils[k]);
            QVERIFY(window()->figure("state").contains(QStringLiteral(" mm")));
            acuity[k] = decimal(window()->figure("acuityWhite"));
            QVERIFY2(acuity[k] <= decimal(window()->figure("acuity555")) + 0.1, qPrintable(window()->figure("acuityWhite")));
        }
        QVERIFY2(acuity[1] > acuity[0] && acuity[1] > acuity[2],
                 qPrintable(QStringLiteral("%1 %2 %3").arg(acuity[0]).arg(acuity[1]).arg(acuity[2])));
        // The pinhole's blur is diffraction's alone: its MTF lies near the limit.
        focusedWith(1.0);
        const QVector<QPointF> white = window()->plottedPoints(Curve::White);
        const QVector<QPointF> limit = window()->plottedPoints(Curve::DiffractionLimit);
        QVERIFY(std::fabs(white[20].y() - limit[20].y()) < 0.08);  // 10 c/deg
    }

    void followsTheChartsDistance() {
        open();
        for (int k = 0; k < 8; ++k) ocul::zoomOut();
        focusedWith(3.0);
        const double sharp = decimal(window()->figure("acuityWhite"));
        ocul::placeObjectPoint(ocul::a0 > 0 ? -500.0 : ocul::a0 / 2, 0.0);  // a dioptre or more nearer
        QApplication::processEvents();
        QVERIFY2(decimal(window()->figure("acuityWhite")) < sharp / 2, qPrintable(window()->figure("acuityWhite")));
    }

    // What the Eye Sees' chart at 6 m is the Contrast window's too; every drag step computes
    // the spreads of both windows once.
    void sharesTheChartsPlaceAndItsSpreadsWithWhatTheEyeSees() {
        open();
        menutest::menuAction(QStringLiteral("&Explore"), QStringLiteral("&What the Eye Sees"))->trigger();
        for (int k = 0; k < 8; ++k) ocul::zoomOut();
        press(ocul::a0, ocul::b0);
        drag(-300.0, 0.0);
        const int computed = ocul::chartSpreadsComputed();
        int steps = 0;
        const int key = ocul::addChangeListener([&](ocul::SceneChange c) { steps += ocul::dragStep(c); });
        for (double x : {-320.0, -340.0, -360.0}) drag(x, 0.0);
        ocul::removeChangeListener(key);
        QVERIFY(steps >= 3);
        QCOMPARE(ocul::chartSpreadsComputed(), computed + steps);
        release(-360.0, 0.0);
        QCOMPARE(ocul::chartSpreadsComputed(), computed + steps);  // the drag's end: the same spreads
        QVERIFY2(window()->figure("state").startsWith(QStringLiteral("For the chart at 36.")),
                 qPrintable(window()->figure("state")));
        ocul::chartPlace = ocul::ChartPlace::Distance;
        ocul::announceChange(ocul::SceneChange::Chart);
        QVERIFY2(window()->figure("state").startsWith(QStringLiteral("For the chart at 6.00 m")),
                 qPrintable(window()->figure("state")));
    }

    // A drag step draws the eye's curves quicker, segment by segment: the same points (the
    // acuity's MTF, every other sample), the picture within a shade at the curves' joins; the
    // drag's end draws exactly what the same scene shows without a drag.
    void aDragStepsCurvesAreTheSameAndSettleToTheSamePicture_data() {
        QTest::addColumn<bool>("lens");
        QTest::newRow("figure") << false;
        QTest::newRow("lens, magnified view") << true;
    }
    void aDragStepsCurvesAreTheSameAndSettleToTheSamePicture() {
        QFETCH(bool, lens);
        open();
        if (lens) ocul::micro();
        QWidget* plot = window()->plotWidget();
        const auto bitsOf = [](const QVector<QPointF>& points) {
            QVector<double> bits;
            for (const QPointF& p : points) bits << p.x() << p.y();
            return bits;
        };
        const auto curvesOfTheSpreads = [&] {
            // The MTF of the current spreads at the plot's 0.5 c/deg, computed afresh.
            const ocul::ChartSpreads& spreads = ocul::currentChartSpreads();
            QVector<double> bits;
            for (ocul::ChartLight light : {ocul::ChartLight::White, ocul::ChartLight::At555}) {
                const ocul::Mtf mtf = ocul::modulationTransfer(spreads[light], 0.5, ocul::kMtfLargestFrequency);
                for (int i = 0; i < 121; ++i)
                    bits << i * 0.5 << (std::size_t(i) < mtf.value.size() ? mtf.value[std::size_t(i)] : 0.0);
            }
            return bits;
        };
        const auto plotted = [&] {
            return bitsOf(window()->plottedPoints(Curve::White)) + bitsOf(window()->plottedPoints(Curve::At555));
        };
        const double edge = ocul::v, x = ocul::a0;
        press(lens ? ocul::u : x, lens ? edge : ocul::b0);
        for (double step : {0.04, 0.08}) lens ? drag(ocul::u, edge - step) : drag(x * (1 + step), 0.0);
        QApplication::processEvents();
        const QVector<double> during = plotted();
        QCOMPARE(during, curvesOfTheSpreads());
        const QImage duringTheDrag = plot->grab().toImage();
        release(lens ? ocul::u : x * 1.08, lens ? edge - 0.08 : 0.0);
        QApplication::processEvents();
        QCOMPARE(plotted(), during);
        const QImage afterTheDrag = plot->grab().toImage();
        // The same scene drawn without a drag.
        window()->refresh();
        QApplication::processEvents();
        const QImage unDragged = plot->grab().toImage();
        QCOMPARE(afterTheDrag, unDragged);
        // During the drag the curves differ only where the polyline's joins are: pixels on
        // the curves' antialiased edges (a sixth of the inked pixels or fewer, the largest
        // change 136 of 255 levels where two segments' edges overlap), nothing away from them.
        QCOMPARE(duringTheDrag.size(), unDragged.size());
        int differing = 0, inked = 0, away = 0, largest = 0;
        const QImage a = duringTheDrag.convertToFormat(QImage::Format_RGB32);
        const QImage b = unDragged.convertToFormat(QImage::Format_RGB32);
        const auto dark = [&](int px, int py) {
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const int cx = std::clamp(px + dx, 0, b.width() - 1), cy = std::clamp(py + dy, 0, b.height() - 1);
                    if (qGray(b.pixel(cx, cy)) < 160) return true;
                }
            return false;
        };
        for (int py = 0; py < b.height(); ++py)
            for (int px = 0; px < b.width(); ++px) {
                inked += qGray(b.pixel(px, py)) < 160;
                const QRgb p = a.pixel(px, py), q = b.pixel(px, py);
                if (p == q) continue;
                ++differing;
                largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
                away += dark(px, py) ? 0 : 1;
            }
        QCOMPARE(away, 0);
        QVERIFY2(differing < inked / 5, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(inked)));
        QVERIFY2(largest <= 160, qPrintable(QString::number(largest)));
    }

    // The realistic eye's wave optics are not traced: the window draws the pupil's limit and
    // the threshold and says that the eye's contrast waits for the classic eye.
    // The realistic eye has curves and acuities of its own, not the classic eye's kept; the
    // limit and the threshold are the pupil's and stay.
    void theRealisticEyeShowsItsOwnContrast() {
        open();
        const auto classicWhite = window()->plottedPoints(Curve::White);
        const auto limit = window()->plottedPoints(Curve::DiffractionLimit);
        QVERIFY(!classicWhite.isEmpty());
        menutest::menuAction(QStringLiteral("&Explore"), QStringLiteral("Eye Model &2: Realistic (Navarro, Accommodating)"))
            ->trigger();
        QVERIFY(ocul::realisticEye);
        const auto realisticWhite = window()->plottedPoints(Curve::White);
        QVERIFY(!realisticWhite.isEmpty());
        QVERIFY(realisticWhite != classicWhite);
        QVERIFY(!window()->plottedPoints(Curve::At555).isEmpty());
        QCOMPARE(window()->plottedPoints(Curve::DiffractionLimit), limit);
        QVERIFY2(window()->figure("acuityWhite").contains(QStringLiteral("logMAR")), qPrintable(window()->figure("acuityWhite")));
        menutest::menuAction(QStringLiteral("&Explore"), QStringLiteral("Eye Model &1: Classic"))->trigger();
        QCOMPARE(window()->plottedPoints(Curve::White), classicWhite);
    }
    // The legend stands beside the curves, never over them, at every width the workspace gives
    // the window, in English and German (longer names): wholly inside the plot, in two columns
    // where they fit side by side.
    void theLegendLeavesTheCurvesFree_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de"})
            for (int width : {0, 460, 860})
                QTest::newRow(qPrintable(QStringLiteral("%1 px, %2").arg(width).arg(QLatin1String(language))))
                    << width << QString::fromLatin1(language);
    }
    void theLegendLeavesTheCurvesFree() {
        QFETCH(int, width);
        QFETCH(QString, language);
        // English is the program's own texts: no start again.
        const mousetest::SpokenLanguage speaking(language == QStringLiteral("en") ? QStringLiteral("original") : language);
        if (language == QStringLiteral("en")) {
            open();
        } else {
            QAction* action = menutest::menuAction(QStringLiteral("&Erkunden"), QString::fromUtf8("K&ontrast und Sehschärfe (MTF)"));
            QVERIFY(action != nullptr);
            action->trigger();
        }
        ocul::explore::ContrastWindow* w = window();
        QVERIFY(w != nullptr);
        QCOMPARE(w->windowTitle().startsWith(QStringLiteral("Kontrast")), language == QStringLiteral("de"));
        w->resize(width == 0 ? w->minimumSizeHint().width() : width, w->height());
        QApplication::processEvents();
        auto* plot = static_cast<QCustomPlot*>(w->plotWidget());
        plot->replot(QCustomPlot::rpImmediateRefresh);
        const QRect curves = plot->axisRect()->rect();
        const QRect legend = plot->legend->outerRect();
        const QString where = QStringLiteral("legend %1,%2 %3x%4, curves %5,%6 %7x%8 in %9 px")
                                  .arg(legend.x()).arg(legend.y()).arg(legend.width()).arg(legend.height())
                                  .arg(curves.x()).arg(curves.y()).arg(curves.width()).arg(curves.height())
                                  .arg(plot->width());
        QVERIFY2(!legend.intersects(curves), qPrintable(where));
        QVERIFY2(plot->rect().contains(legend), qPrintable(where));
        // In a short column (the workspace shares its height) the curves keep room to be read.
        w->resize(w->width(), 300);
        QApplication::processEvents();
        plot->replot(QCustomPlot::rpImmediateRefresh);
        QVERIFY2(plot->axisRect()->rect().height() >= 150,
                 qPrintable(where + QStringLiteral(", curves %1 px tall at 300 px").arg(plot->axisRect()->rect().height())));
        QCOMPARE(plot->legend->itemCount(), int(Curve::Count));
        for (int k = 0; k < plot->legend->itemCount(); ++k) {
            const QRect item = plot->legend->item(k)->outerRect();
            QVERIFY2(plot->rect().contains(item) && item.width() >= plot->legend->item(k)->minimumOuterSizeHint().width(),
                     qPrintable(where + QStringLiteral(", item %1").arg(k)));
        }
        // Two columns where they fit; a narrow column stacks the four names.
        const int twoColumns = plot->legend->item(0)->minimumOuterSizeHint().width() +
                               plot->legend->item(1)->minimumOuterSizeHint().width();
        if (width == 860) QVERIFY2(plot->legend->columnCount() == 2, qPrintable(where));
        if (twoColumns > plot->width()) QVERIFY2(plot->legend->columnCount() == 1, qPrintable(where));
    }

    // Both axes' labels lie whole within the plot, also at the window's smallest size (the
    // plot at its least height, as a short workspace column leaves it), in English and German:
    // each line of a label is no longer than the plot's side it runs along, centred on the
    // axes.
    void theAxesLabelsLieWithinThePlot_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("smallest");
        for (const char* language : {"en", "de"})
            for (bool smallest : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(language), smallest ? QStringLiteral("smallest") : QStringLiteral("natural"))))
                    << QString::fromLatin1(language) << smallest;
    }
    void theAxesLabelsLieWithinThePlot() {
        QFETCH(QString, language);
        QFETCH(bool, smallest);
        const mousetest::SpokenLanguage speaking(language);
        ocul::openExploreWindow(ocul::explore::Window::Contrast);
        ocul::explore::ContrastWindow* w = window();
        QVERIFY(w != nullptr);
        if (smallest) w->resize(w->minimumSizeHint());
        QApplication::processEvents();
        auto* plot = static_cast<QCustomPlot*>(w->plotWidget());
        plot->replot(QCustomPlot::rpImmediateRefresh);
        const QRect axes = plot->axisRect()->rect();
        for (QCPAxis* axis : {plot->xAxis, plot->yAxis}) {
            const bool vertical = axis == plot->yAxis;
            const QFontMetricsF metrics(axis->labelFont());
            const double middle = vertical ? axes.center().y() : axes.center().x();
            const double side = vertical ? plot->height() : plot->width();
            for (const QString& line : axis->label().split(QLatin1Char('\n'))) {
                const double half = metrics.horizontalAdvance(line) / 2;
                QVERIFY2(middle - half >= 0 && middle + half <= side,
                         qPrintable(QStringLiteral("\"%1\": %2 px about %3 in %4 px").arg(line).arg(2 * half).arg(middle).arg(side)));
            }
        }
    }
};

QTEST_MAIN(TestContrastWindow)
#include "tst_contrast_window.moc"
