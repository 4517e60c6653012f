// The Defocus Curve window on the real program: opened from the Explore menu, it plots the
// model's curves, marks the figure with the "area" box's blur, follows the drags of the
// figure, the lens and the retina (an object move draws the figure's layer alone), glasses
// and presets, and saves what it shows as CSV, PNG and SVG.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <qcustomplot.h>

#include <clocale>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "explore/defocus_window.h"
#include "model/change_notice.h"
#include "model/defocus_curve.h"
#include "model/pupil_refraction.h"
#include "model/ray_trace.h"
#include "model/refraction.h"
#include "model/state_values.h"
#include "model/text.h"
#include "menu_fixture.h"
#include "mouse_fixture.h"

using namespace mousetest;
using ocul::explore::DefocusWindow;

namespace {

DefocusWindow* window() {
    DefocusWindow* w = ocul::explore::defocusWindow();
    return w != nullptr && w->isVisible() ? w : nullptr;
}

void choose(const char* popup, const char* item) {
    QAction* action = menutest::menuAction(QString::fromUtf8(popup), QString::fromUtf8(item));
    QVERIFY2(action != nullptr, item);
    action->trigger();
}
void explore(const char* item) { choose("&Explore", item); }
void openWindow() {
    explore("Defoc&us Curve");
    QVERIFY(window() != nullptr);
}

QString text(const char* label) { return window()->findChild<QLabel*>(QString::fromUtf8(label))->text(); }

/// The blur of the program's figure read from the axial curve at its x alone.
double axialBlurOfFigure() { return ocul::axialBlurArea(ocul::currentEye(), ocul::currentSpectacles(), 1000.0 / ocul::a0); }

bool samePoints(const QVector<QPointF>& a, const QVector<QPointF>& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype k = 0; k < a.size(); ++k)
        if (a[k] != b[k] && !(std::isnan(a[k].y()) && std::isnan(b[k].y()))) return false;
    return true;
}

/// The pointer moved over a widget with no button down, the event sent straight to it: on the
/// offscreen platform QTest's mouseMove does not reach the plot of this window.
void moveOver(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

}  // namespace

class TestDefocusWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { openProgram(); }
    void cleanup() { closeProgram(); }

    void opensFromTheExploreMenuWithTheModelsCurves() {
        QVERIFY(window() == nullptr);
        openWindow();
        DefocusWindow* w = window();
        QCOMPARE(w->windowTitle(), QStringLiteral("Defocus Curve"));
        // No glasses: three curves, named in the legend, plotted from the model's numbers.
        const std::vector<ocul::DefocusCurve> want = ocul::defocusCurves(ocul::currentEye(), ocul::currentSpectacles());
        QCOMPARE(w->visibleCurves(), 3);
        QCOMPARE(w->curveName(0), QStringLiteral("Current lens"));
        QCOMPARE(w->curveName(1), QStringLiteral("Relaxed lens"));
        QCOMPARE(w->curveName(2), QStringLiteral("Roundest lens"));
        for (int c = 0; c < 3; ++c) {
            const QVector<QPointF> points = w->plottedPoints(c);
            QCOMPARE(points.size(), ocul::kCurveSamples);
            for (int k = 0; k < ocul::kCurveSamples; ++k) {
                const int sample = ocul::kCurveSamples - 1 - k;
                QCOMPARE(points[k].x(), ocul::curveVergence(sample));
                QCOMPARE(points[k].y(), want[c].blurArea[sample]);
            }
        }
        // The start figure on the axis: its mark is the "area" box's f(), on the current curve.
        QCOMPARE(w->figureMark().x(), -25.0);
        QCOMPARE(w->figureMark().y(), ocul::f());
        QCOMPARE(w->figureMark().y(), want[0].blurArea[225]);
        QVERIFY2(w->figureText().contains(QStringLiteral("4.0 cm")) &&
                     w->figureText().contains(QString::fromUtf8("0.835 mm²")),
                 qPrintable(w->figureText()));
        QVERIFY(text("note").contains(QStringLiteral("on the axis")));
        // Infinity to 25 mm: the start eye's far point lies in front of it.
        QCOMPARE(w->vergenceRange(), QPointF(-40.0, 0.0));
        // Choosing it again raises the same window.
        openWindow();
        QCOMPARE(window(), w);
    }

    void anObjectDragMovesOnlyTheMarkAndAFigureOffTheAxisUsesItsXAlone() {
        openWindow();
        DefocusWindow* w = window();
        const std::vector<ocul::DefocusCurve> curves = w->curves();
        const int full = w->fullReplots(), marks = w->markReplots();
        int moves = 0;
        const int key = ocul::addChangeListener([&](ocul::SceneChange change) {
            if (change == ocul::SceneChange::ObjectPoint) ++moves;
        });
        press(-40.0, 0.0);
        drag(-50.0, 0.0);
        QVERIFY(moves > 0);
        QCOMPARE(w->markReplots(), marks + moves);
        QCOMPARE(w->figureMark().x(), 1000.0 / ocul::a0);
        QCOMPARE(w->figureMark().y(), ocul::f());  // still on the axis
        drag(-70.0, 2.0);
        release(-70.0, 2.0);
        ocul::removeChangeListener(key);
        QCOMPARE(w->markReplots(), marks + moves);
        QCOMPARE(w->fullReplots(), full);  // the curves stay as they were
        QVERIFY(ocul::b0 != 0);
        QCOMPARE(w->figureMark().x(), 1000.0 / ocul::a0);
        QCOMPARE(w->figureMark().y(), axialBlurOfFigure());
        QVERIFY2(w->figureMark().y() != ocul::f(), "off the axis the area box differs from the axial curve");
        const ocul::RefractionFigures r = ocul::currentRefraction();
        QCOMPARE(w->clearVision(), QPointF(r.farVergence, r.nearVergence));
        QVERIFY2(text("note").contains(QStringLiteral("off the axis")), qPrintable(text("note")));
        for (std::size_t c = 0; c < curves.size(); ++c) QCOMPARE(w->curves()[c].blurArea, curves[c].blurArea);
    }

    void followsTheLensAndTheRetinaRecomputingOnlyWhatChanged() {
        openWindow();
        DefocusWindow* w = window();
        ocul::micro();
        const std::vector<ocul::DefocusCurve> before = w->curves();
        press(ocul::u, ocul::v);
        drag(ocul::u, ocul::v - 0.3);
        release(ocul::u, ocul::v);
        std::vector<ocul::DefocusCurve> now = w->curves();
        QVERIFY2(now[0].blurArea != before[0].blurArea, "a lens step changes the current lens's curve");
        QCOMPARE(now[1].blurArea, before[1].blurArea);
        QCOMPARE(now[2].blurArea, before[2].blurArea);
        QCOMPARE(w->figureMark().y(), axialBlurOfFigure());  // the magnified view moved the figure
        const QVector<QPointF> plotted = w->plottedPoints(0);
        QCOMPARE(plotted[0].y(), now[0].blurArea[ocul::kCurveSamples - 1]);

        const double rear = ocul::eyeLength();
        press(rear, 0.0);
        drag(rear + 0.8, 0.0);
        release(rear + 0.8, 0.0);
        const std::vector<ocul::DefocusCurve> longer = w->curves();
        for (int c = 0; c < 3; ++c) QVERIFY2(longer[c].blurArea != now[c].blurArea, "a longer eye changes every curve");
        // The far and near point lines are the Refraction figures of the longer eye.
        const ocul::RefractionFigures r = ocul::currentRefraction();
        QCOMPARE(w->clearVision(), QPointF(r.farVergence, r.nearVergence));
        QCOMPARE(w->figureMark().y(), axialBlurOfFigure());
    }

    void aLensStepDrawsTheCurrentLensLayerAloneAndShowsWhatAFullReplotShows() {
        // Lens steps in the magnified view, with and without glasses, rounder and back: each
        // step's picture on the screen is the picture of the whole plot drawn again; most steps
        // draw the current lens's layer alone, one that changes the axes' range the whole plot.
        const struct {
            const char* glasses;
            double from, to;
        } drags[] = {{"No Glasses", 0.0, -0.3}, {"3.0 dpt", -0.3, 0.0}};
        openWindow();
        DefocusWindow* w = window();
        ocul::micro();
        for (const auto& d : drags) {
            choose("Con&cav Lense", d.glasses);
            const double edge = ocul::v;
            const int layered = w->lensReplots();
            press(ocul::u, edge);
            for (int k = 1; k <= 12; ++k) {
                drag(ocul::u, edge + d.from + (d.to - d.from) * k / 12);
                const QImage stepped = w->shownPlot();
                const std::vector<ocul::DefocusCurve> curves = w->curves();
                const QPointF mark = w->figureMark();
                w->refresh();
                QCOMPARE(w->curves().size(), curves.size());
                for (std::size_t c = 0; c < curves.size(); ++c) QCOMPARE(w->curves()[c].blurArea, curves[c].blurArea);
                QCOMPARE(w->figureMark(), mark);
                QVERIFY2(w->shownPlot() == stepped, qPrintable(QStringLiteral("%1, step %2").arg(d.glasses).arg(k)));
            }
            release(ocul::u, ocul::v);
            QVERIFY2(w->lensReplots() > layered + 6, qPrintable(QString::number(w->lensReplots() - layered)));
        }
    }

    // A lens drag's steps draw the current lens's curves quicker, segment by segment: the
    // picture differs from the polyline's only on those curves (beyond 4 pixels of them, by
    // their antialiased rim's faint tint alone), where two segments' ends overlap; the drag's
    // end draws exactly what the same scene shows without a drag.
    void aLensDragsCurvesDifferOnlyOnTheirEdgesAndSettleToTheSamePicture_data() {
        QTest::addColumn<QString>("glasses");
        QTest::newRow("no glasses") << QStringLiteral("No Glasses");
        QTest::newRow("glasses on") << QStringLiteral("3.0 dpt");
    }
    void aLensDragsCurvesDifferOnlyOnTheirEdgesAndSettleToTheSamePicture() {
        QFETCH(QString, glasses);
        openWindow();
        DefocusWindow* w = window();
        ocul::micro();
        choose("Con&cav Lense", qPrintable(glasses));
        const double edge = ocul::v;
        press(ocul::u, edge);
        for (int k = 1; k <= 3; ++k) drag(ocul::u, edge - 0.02 * k);
        QApplication::processEvents();
        const QImage duringTheDrag = w->shownPlot().convertToFormat(QImage::Format_RGB32);
        release(ocul::u, edge - 0.06);
        QApplication::processEvents();
        const QImage afterTheDrag = w->shownPlot();
        w->refresh();
        QApplication::processEvents();
        const QImage unDragged = w->shownPlot();
        QCOMPARE(afterTheDrag, unDragged);
        const QImage b = unDragged.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(duringTheDrag.size(), b.size());
        // On the current lens's curves (those of its layer): within 4 pixels of one of their
        // pixels, of their colours.
        auto* plot = qobject_cast<QCustomPlot*>(w->plotWidget());
        QVERIFY(plot != nullptr);
        std::vector<QColor> current;
        for (int g = 0; g < plot->graphCount(); ++g)
            if (plot->graph(g)->layer()->name() == QStringLiteral("currentLens") && plot->graph(g)->visible())
                current.push_back(plot->graph(g)->pen().color());
        QVERIFY(!current.empty());
        const auto onTheCurve = [&](int px, int py) {
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -4; dx <= 4; ++dx) {
                    const int cx = std::clamp(px + dx, 0, b.width() - 1), cy = std::clamp(py + dy, 0, b.height() - 1);
                    const QRgb p = b.pixel(cx, cy);
                    for (const QColor& c : current)
                        if (std::abs(qRed(p) - c.red()) + std::abs(qGreen(p) - c.green()) + std::abs(qBlue(p) - c.blue()) < 60)
                            return true;
                }
            return false;
        };
        int differing = 0, inked = 0, away = 0, largest = 0;
        for (int py = 0; py < b.height(); ++py)
            for (int px = 0; px < b.width(); ++px) {
                inked += qGray(b.pixel(px, py)) < 200;
                if (duringTheDrag.pixel(px, py) == b.pixel(px, py)) continue;
                ++differing;
                const QRgb p = duringTheDrag.pixel(px, py), q = b.pixel(px, py);
                const int change = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                             std::abs(qBlue(p) - qBlue(q))});
                largest = std::max(largest, change);
                away += !onTheCurve(px, py) && change > 24 ? 1 : 0;
            }
        qInfo("%d differing of %d inked, %d away, largest %d", differing, inked, away, largest);
        QCOMPARE(away, 0);
        QVERIFY2(differing > 0, "a drag step draws the curves by segments");
        QVERIFY2(differing < inked / 3, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(inked)));
        QVERIFY2(largest <= 192, qPrintable(QString::number(largest)));
    }

    void glassesAddTheirCurvesAndAFarSightedEyeShowsTheSideBeyondInfinity() {
        explore("S&hort-Sighted Eye (\u22123 D)");
        openWindow();
        DefocusWindow* w = window();
        const std::vector<ocul::DefocusCurve> naked = w->curves();
        choose("Con&cav Lense", "3.0 dpt");
        QCOMPARE(w->visibleCurves(), 6);
        QCOMPARE(w->curveName(0), QStringLiteral("Current lens, through the glasses"));
        QCOMPARE(w->curveName(4), QStringLiteral("Relaxed lens, without glasses"));
        // Without the glasses the curves are those of the eye before they were put on.
        for (int c = 0; c < 3; ++c) QCOMPARE(w->curves()[3 + c].blurArea, naked[c].blurArea);
        QCOMPARE(w->figureMark().y(), ocul::f());
        // The range of clear vision through the glasses.
        const ocul::RefractionFigures through = ocul::currentRefraction();
        QVERIFY(std::fabs(through.farVergence) < 0.3);
        QCOMPARE(w->clearVision(), QPointF(through.farVergence, through.nearVergence));
        choose("Con&cav Lense", "No Glasses");
        QCOMPARE(w->visibleCurves(), 3);
        QCOMPARE(w->curveName(1), QStringLiteral("Relaxed lens"));

        QCOMPARE(w->vergenceRange().y(), 0.0);
        explore("Far-Si&ghted Eye (+2 D)");
        const ocul::RefractionFigures r = ocul::currentRefraction();
        QVERIFY(r.farVergence > 1.9);
        QVERIFY2(w->vergenceRange().y() > r.farVergence && w->vergenceRange().y() <= ocul::kCurveFarthest,
                 "the far point beyond infinity is in view");
    }

    void indicesFromTheSetupDialogRetraceEveryCurve() {
        openWindow();
        DefocusWindow* w = window();
        const std::vector<ocul::DefocusCurve> before = w->curves();
        const menutest::DialogRun run = menutest::runSetup([](QWidget* dialog) {
            menutest::typeInto(menutest::setupFields(dialog)[2], QStringLiteral("1,45"));  // the lens
            menutest::clickButton(dialog, 105);                                            // OK
        });
        QVERIFY(run.opened && !run.leftOpen);
        QCOMPARE(ocul::n[2], 1.45);
        for (int c = 0; c < 3; ++c) QVERIFY2(w->curves()[c].blurArea != before[c].blurArea, "a new lens index");
        QCOMPARE(w->curves()[1].blurArea,
                 ocul::defocusCurves(ocul::currentEye(), ocul::currentSpectacles())[1].blurArea);
        QCOMPARE(w->figureMark().y(), ocul::f());
    }

    void zoomAndDiameterChangeTheViewNotTheCurves() {
        openWindow();
        DefocusWindow* w = window();
        const ocul::RefractionFigures r = ocul::currentRefraction();
        auto* zoom = w->findChild<QCheckBox*>(QStringLiteral("zoom"));
        QTest::mouseClick(zoom, Qt::LeftButton);
        QVERIFY(zoom->isChecked());
        const QPointF range = w->vergenceRange();
        QVERIFY2(range.x() < r.nearVergence && range.x() > r.nearVergence - 2, qPrintable(QString::number(range.x())));
        QVERIFY(range.y() > r.farVergence && range.y() < r.farVergence + 2);
        QTest::mouseClick(zoom, Qt::LeftButton);
        QCOMPARE(w->vergenceRange(), QPointF(-40.0, 0.0));

        auto* choice = w->findChild<QComboBox*>(QStringLiteral("blurChoice"));
        choice->setCurrentIndex(1);
        const QVector<QPointF> points = w->plottedPoints(1);
        // The diameter is the five rays' full spread on the retina, not the area's circle.
        for (int k : {0, 100, 200, 300})
            QCOMPARE(points[k].y(), w->curves()[1].blurSpread[ocul::kCurveSamples - 1 - k] * 1000);
        // The start figure's rays spread about 2 mm wide: whole micrometres.
        const double spread = ocul::axialBlurSpread(ocul::currentEye(), ocul::currentSpectacles(), 1000.0 / ocul::a0);
        QVERIFY(spread > 1.5 * ocul::blurDiameter(ocul::f()));
        const QString um = QString::number(std::round(spread * 1000), 'f', 0);
        QVERIFY2(w->figureText().endsWith(QStringLiteral("\n") + um + QString::fromUtf8(" µm")), qPrintable(w->figureText()));
        choice->setCurrentIndex(0);
        QCOMPARE(w->plottedPoints(1)[0].y(), w->curves()[1].blurArea[ocul::kCurveSamples - 1]);
    }

    void thePupilsBlurIsAThirdWayWithItsOwnFarAndNearPoint() {
        choose("&Explore", "S&hort-Sighted Eye (\u22123 D)");
        openWindow();
        QVERIFY(window()->pupilCurvesTraced() == 0);  // traced only once shown
        const QPointF fiveRays = window()->clearVision();
        window()->findChild<QComboBox*>(QStringLiteral("blurChoice"))->setCurrentIndex(2);
        QCOMPARE(window()->visibleCurves(), 3);
        // A preset's lens is relaxed: the current and the relaxed lens share one trace.
        QCOMPARE(window()->pupilCurvesTraced(), 2);
        // The curves are the pupil's blur of each lens state, and the far and near point the
        // pupil's: this eye's spherical aberration puts them farther than the five rays'.
        const ocul::Eye eye = ocul::currentEye();
        const ocul::Spectacles glasses = ocul::currentSpectacles();
        for (int c = 0; c < 3; ++c) {
            const std::vector<double> want =
                ocul::pupilBlurCurve(ocul::withLens(eye, window()->curves()[std::size_t(c)].lens), glasses, 6.0);
            const QVector<QPointF> points = window()->plottedPoints(c);
            QCOMPARE(points.size(), qsizetype(ocul::kCurveSamples));
            for (int k = 0; k < ocul::kCurveSamples; ++k)
                QCOMPARE(points[k].y(), want[std::size_t(ocul::kCurveSamples - 1 - k)]);
        }
        const ocul::PupilRefractionFigures p = ocul::currentPupilRefraction();
        QCOMPARE(window()->clearVision(), QPointF(p.farVergence, p.nearVergence));
        QVERIFY(p.farVergence > fiveRays.x() + 0.25);
        QVERIFY(window()->shownItemTexts().join(QLatin1Char(' ')).contains(QStringLiteral("far point (pupil)")));
        // The relaxed lens's curve is smallest at the pupil's far point, to a sample.
        const QVector<QPointF> relaxed = window()->plottedPoints(1);
        QVERIFY(window()->curves()[1].lens == ocul::LensState::Relaxed);
        const auto sharpest = std::min_element(relaxed.begin(), relaxed.end(),
                                               [](QPointF a, QPointF b) { return a.y() < b.y(); });
        QVERIFY2(std::fabs(sharpest->x() - p.farVergence) <= ocul::kCurveStep, qPrintable(QString::number(sharpest->x())));
        // An object move traces nothing; its mark reads the current lens's curve.
        press(ocul::a0, ocul::b0);
        drag(-120.0, 0.0);
        release(-120.0, 0.0);
        QCOMPARE(window()->pupilCurvesTraced(), 2);
        QVERIFY2(window()->figureText().endsWith(QString::fromUtf8("\u2032")), qPrintable(window()->figureText()));
        // A lens step waits for the drag's end, which traces the current lens's curve alone.
        ocul::micro();
        const QVector<QPointF> before = window()->plottedPoints(0);
        press(ocul::u, ocul::v);
        drag(ocul::u, ocul::v - 0.3);
        QCOMPARE(window()->pupilCurvesTraced(), 2);
        QVERIFY(samePoints(window()->plottedPoints(0), before));
        release(ocul::u, ocul::v);
        QCOMPARE(window()->pupilCurvesTraced(), 3);
        QVERIFY(!samePoints(window()->plottedPoints(0), before));
        // Another pupil traces the curves of that pupil; back to the first, they are kept.
        ocul::pupilDiameter = 3.0;
        ocul::announceChange(ocul::SceneChange::Pupil);
        QCOMPARE(window()->pupilCurvesTraced(), 6);
        ocul::pupilDiameter = 6.0;
        ocul::announceChange(ocul::SceneChange::Pupil);
        QCOMPARE(window()->pupilCurvesTraced(), 6);
        // Back to the area: the five rays' far and near point again.
        window()->findChild<QComboBox*>(QStringLiteral("blurChoice"))->setCurrentIndex(0);
        QCOMPARE(window()->clearVision(), fiveRays);
    }

    void hoveringACurveReadsItsBlur() {
        openWindow();
        DefocusWindow* w = window();
        // The roundest lens's curve at -20 D (5 cm), a sample.
        const int k = 200;
        QCOMPARE(ocul::curveVergence(k), -20.0);
        const double area = w->curves()[2].blurArea[k];
        QApplication::processEvents();  // the plot laid out at its final size
        moveOver(w->plotWidget(), w->pixelOf(-20.0, area));
        QVERIFY2(text("hover").startsWith(QStringLiteral("Roundest lens at 5.0 cm (")), qPrintable(text("hover")));
        char buf[32];
        ocul::formatGeneral(buf, sizeof buf, area, 3);
        QVERIFY2(text("hover").endsWith(QString::fromUtf8(buf) + QString::fromUtf8(" mm²")), qPrintable(text("hover")));
        moveOver(w->plotWidget(), QPoint(3, 3));
        QCOMPARE(text("hover"), QStringLiteral("Point at a curve to read its blur."));
    }

    void savesCsvPngAndSvgAndCopies() {
        explore("S&hort-Sighted Eye (\u22123 D)");
        choose("Con&cav Lense", "3.0 dpt");
        openWindow();
        DefocusWindow* w = window();
        QStringList items;
        for (QAction* a : w->findChild<QMenu*>(QStringLiteral("plotMenu"))->actions()) items << a->text();
        QCOMPARE(items, QStringList({QStringLiteral("&Copy"), QString::fromUtf8("Save as &PNG…"),
                                     QString::fromUtf8("Save as &SVG…"), QString::fromUtf8("Save Points as CS&V…")}));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());

        // CSV: the plotted points read back, and a decimal-comma locale changes no byte.
        QVERIFY(w->saveCsv(dir.filePath(QStringLiteral("c.csv"))));
        const std::string oldLocale = std::setlocale(LC_ALL, nullptr);
        const QLocale oldDefault;
        QVERIFY(std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const bool saved = w->saveCsv(dir.filePath(QStringLiteral("de.csv")));
        std::setlocale(LC_ALL, oldLocale.c_str());
        QLocale::setDefault(oldDefault);
        QVERIFY(saved);
        QFile c(dir.filePath(QStringLiteral("c.csv"))), de(dir.filePath(QStringLiteral("de.csv")));
        QVERIFY(c.open(QIODevice::ReadOnly) && de.open(QIODevice::ReadOnly));
        const QByteArray csv = c.readAll();
        QCOMPARE(de.readAll(), csv);
        const QList<QByteArray> lines = csv.trimmed().split('\n');
        QCOMPARE(lines.size(), 1 + ocul::kCurveSamples);
        QVERIFY(lines[0].startsWith("vergence_D,distance_mm,current_lens_with_glasses_blur_mm2,"));
        for (int curve = 0; curve < 6; ++curve) {
            const QVector<QPointF> points = w->plottedPoints(curve);
            for (int k = 0; k < ocul::kCurveSamples; ++k) {
                const QList<QByteArray> f = lines[1 + k].split(',');
                QCOMPARE(f.size(), 8);
                const QPointF plotted = points[ocul::kCurveSamples - 1 - k];
                QCOMPARE(ocul::readDouble(f[0].toStdString()), plotted.x());
                QCOMPARE(ocul::readDouble(f[2 + curve].toStdString()), plotted.y());
            }
        }

        // PNG at twice the plot's pixels; SVG with its texts and lines as vectors.
        QVERIFY(w->savePng(dir.filePath(QStringLiteral("p.png"))));
        const QImage png(dir.filePath(QStringLiteral("p.png")));
        QCOMPARE(png.size(), w->plotWidget()->size() * 2);
        QVERIFY(w->saveSvg(dir.filePath(QStringLiteral("p.svg"))));
        QFile svg(dir.filePath(QStringLiteral("p.svg")));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray drawing = svg.readAll();
        QVERIFY(drawing.contains("<svg"));
        QVERIFY(drawing.contains(">far point"));
        QVERIFY(drawing.contains(">Relaxed lens, without glasses<"));
        QVERIFY(drawing.count("<polyline") >= 6);
        QVERIFY2(!drawing.contains("<image"), "no picture of pixels inside");

        QApplication::clipboard()->clear();
        w->copyToClipboard();
        QCOMPARE(QApplication::clipboard()->image().size(), w->plotWidget()->size());
    }

    void anExportThatCannotBeWrittenSaysWhyAndAFullDiskLeavesTheOldFile() {
        openWindow();
        DefocusWindow* w = window();
        using Save = bool (*)(DefocusWindow*, const QString&, QString*);
        const std::pair<const char*, Save> exports[] = {
            {"c.csv", [](DefocusWindow* d, const QString& p, QString* r) { return d->saveCsv(p, r); }},
            {"p.png", [](DefocusWindow* d, const QString& p, QString* r) { return d->savePng(p, r); }},
            {"p.svg", [](DefocusWindow* d, const QString& p, QString* r) { return d->saveSvg(p, r); }},
        };
        QTemporaryDir dir;
        for (const auto& [name, save] : exports) {
            QString reason;
            QVERIFY(!save(w, dir.filePath(QStringLiteral("no/such/folder/")) + QLatin1String(name), &reason));
            QCOMPARE(reason, QStringLiteral("No such file or directory"));
        }
        // On a full disk of the test's own (run_on_small_disk.sh): each export over an old one.
        const QString disk = qEnvironmentVariable("OCUL_SMALL_DISK");
        if (disk.isEmpty()) QSKIP("the full disk needs a small file system of its own (run_on_small_disk.sh)");
        explore("S&hort-Sighted Eye (\u22123 D)");
        choose("Con&cav Lense", "3.0 dpt");
        for (const auto& [name, save] : exports) {
            const QString path = disk + QLatin1Char('/') + QLatin1String(name);
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("the old export") == 14);
            old.close();
        }
        {
            QFile filler(disk + QStringLiteral("/filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            while (filler.write(QByteArray(4096, 'x')) == 4096) {
            }
            while (filler.write("x", 1) == 1) {
            }
        }
        for (const auto& [name, save] : exports) {
            const QString path = disk + QLatin1Char('/') + QLatin1String(name);
            QString reason;
            QVERIFY2(!save(w, path, &reason), name);
            QVERIFY2(reason == QStringLiteral("No space left on device"), qPrintable(QString::fromLatin1(name) + QStringLiteral(": ") + reason));
            QFile old(path);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("the old export"));
        }
        QCOMPARE(QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({QStringLiteral("c.csv"), QStringLiteral("filler"), QStringLiteral("p.png"),
                              QStringLiteral("p.svg")}));
    }

    void theSavesAddTheirTypesExtensionToATypedName() {
        openWindow();
        DefocusWindow* w = window();
        auto* menu = w->findChild<QMenu*>(QStringLiteral("plotMenu"));
        QVERIFY(menu != nullptr);
        QTemporaryDir dir;
        const struct {
            const char* action;
            const char* typed;
            const char* saved;
        } cases[] = {
            {"Save as &PNG\u2026", "curve", "curve.png"},
            {"Save as &SVG\u2026", "curve", "curve.svg"},
            {"Save Points as CS&V\u2026", "curve", "curve.csv"},
            {"Save as &SVG\u2026", "kept.SVG", "kept.SVG"},
        };
        for (const auto& c : cases) {
            QAction* action = nullptr;
            for (QAction* a : menu->actions())
                if (a->text() == QString::fromUtf8(c.action)) action = a;
            QVERIFY2(action != nullptr, c.action);
            bool seen = false;
            menutest::answerFileDialog(dir.path(), QString::fromUtf8(c.typed), &seen);
            action->trigger();
            QVERIFY(seen);
            QVERIFY2(QFileInfo(dir.filePath(QString::fromUtf8(c.saved))).size() > 0, c.saved);
        }
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("curve"))));
    }

    // The distance scale over the plot names its round distances apart at every width the
    // workspace gives the window, the whole range or zoomed to the range of clear vision:
    // no two labels touch ("30 cm15 cm"), infinity is always named, and a wide plot names more;
    // the vergence axis's label below is never wider than the axes.
    void theDistanceScalesLabelsNeverRunTogether_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("zoomed");
        for (int width : {0, 460, 700, 1200})
            for (bool zoomed : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1 px%2").arg(width == 0 ? QStringLiteral("narrowest") : QString::number(width),
                                                                          zoomed ? QStringLiteral(", zoomed") : QString())))
                    << width << zoomed;
    }
    void theDistanceScalesLabelsNeverRunTogether() {
        QFETCH(int, width);
        QFETCH(bool, zoomed);
        openWindow();
        DefocusWindow* w = window();
        if (zoomed) QTest::mouseClick(w->findChild<QCheckBox*>(QStringLiteral("zoom")), Qt::LeftButton);
        w->resize(width == 0 ? w->minimumSizeHint().width() : width, w->height());
        QApplication::processEvents();
        auto* plot = w->findChild<QCustomPlot*>(QStringLiteral("plot"));
        QVERIFY(plot != nullptr);
        plot->replot(QCustomPlot::rpImmediateRefresh);
        QCPAxis* axis = plot->xAxis2;
        const QVector<double> ticks = axis->tickVector();
        const QVector<QString> labels = axis->tickVectorLabels();
        QCOMPARE(labels.size(), ticks.size());
        QVERIFY2(ticks.size() >= 2, qPrintable(QString::number(ticks.size())));
        if (!zoomed) QVERIFY(labels.contains(QStringLiteral("\u221e")));
        const QFontMetricsF metrics(axis->tickLabelFont());
        std::vector<std::pair<double, double>> spans;  // left and right pixel of each label
        for (qsizetype k = 0; k < ticks.size(); ++k) {
            const double x = axis->coordToPixel(ticks[k]);
            const double half = metrics.horizontalAdvance(labels[k]) / 2;
            spans.emplace_back(x - half, x + half);
        }
        std::sort(spans.begin(), spans.end());
        QString all = labels.toList().join(QStringLiteral(" | "));
        for (std::size_t k = 1; k < spans.size(); ++k)
            QVERIFY2(spans[k].first - spans[k - 1].second >= metrics.horizontalAdvance(QLatin1Char(' ')),
                     qPrintable(QStringLiteral("%1 px: %2").arg(plot->axisRect()->width()).arg(all)));
        if (width == 1200 && !zoomed) QVERIFY2(ticks.size() >= 8, qPrintable(all));
        // The vergence axis's label, on two lines where one is too long, within the axes' width.
        const QFontMetricsF labelMetrics(plot->xAxis->labelFont());
        for (const QString& line : plot->xAxis->label().split(QLatin1Char('\n')))
            QVERIFY2(labelMetrics.horizontalAdvance(line) <= plot->axisRect()->width() + 1,
                     qPrintable(QStringLiteral("%1 px: %2").arg(plot->axisRect()->width()).arg(line)));
        if (width >= 700) QVERIFY2(!plot->xAxis->label().contains(QLatin1Char('\n')), qPrintable(plot->xAxis->label()));
    }

    // The far and near point's labels stand wholly within the axes, whichever side of its line
    // that puts each, for the five rays' and the pupil's far and near point, narrow or wide.
    void theFarAndNearPointsLabelsStayWithinTheAxes_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("blur");
        QTest::addColumn<bool>("shortSighted");
        for (int width : {0, 460, 900})
            for (int blur : {0, 2})
                for (bool shortSighted : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("%1 px, %2%3").arg(width).arg(blur == 0 ? QStringLiteral("area") : QStringLiteral("pupil"),
                                                                              shortSighted ? QStringLiteral(", -3 D") : QString())))
                        << width << blur << shortSighted;
    }
    void theFarAndNearPointsLabelsStayWithinTheAxes() {
        QFETCH(int, width);
        QFETCH(int, blur);
        QFETCH(bool, shortSighted);
        if (shortSighted) choose("&Explore", "S&hort-Sighted Eye (\u22123 D)");
        openWindow();
        DefocusWindow* w = window();
        w->findChild<QComboBox*>(QStringLiteral("blurChoice"))->setCurrentIndex(blur);
        w->resize(width == 0 ? w->minimumSizeHint().width() : width, w->height());
        QApplication::processEvents();
        auto* plot = w->findChild<QCustomPlot*>(QStringLiteral("plot"));
        plot->replot(QCustomPlot::rpImmediateRefresh);
        const QRect axes = plot->axisRect()->rect();
        int labels = 0;
        for (int k = 0; k < plot->itemCount(); ++k) {
            const auto* label = qobject_cast<QCPItemText*>(plot->item(k));
            if (label == nullptr || !label->visible() || !label->text().contains(QStringLiteral(" point"))) continue;
            ++labels;
            const QRectF box(label->topLeft->pixelPosition(), label->bottomRight->pixelPosition());
            QVERIFY2(box.left() >= axes.left() - 0.5 && box.right() <= axes.right() + 0.5,
                     qPrintable(QStringLiteral("\"%1\" from %2 to %3, axes %4 to %5")
                                    .arg(label->text()).arg(box.left()).arg(box.right()).arg(axes.left()).arg(axes.right())));
        }
        QCOMPARE(labels, 2);
    }

    // The far and near point's labels never cover each other, also where the two points lie
    // close on the axis (the start eye's 2.03 m and 10.6 cm at the narrowest, the presbyopic
    // eye's single dioptre of accommodation), in a window as short as a column of the
    // workspace makes it (its plot at its least height) or tall: the near point's label stands
    // below the far point's then, both within the axes.
    void theFarAndNearPointsLabelsNeverOverlap_data() {
        QTest::addColumn<QString>("eye");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("shortWindow");
        QTest::addColumn<int>("blur");
        const char* eyes[] = {"&Start Eye", "&Presbyopic Eye", "&Normal-Sighted Eye", "Far-Si&ghted Eye (+2 D)",
                              "S&hort-Sighted Eye (\u22123 D)"};
        for (const char* eye : eyes)
            for (int width : {0, 460, 900})
                for (bool shortWindow : {true, false})
                    for (int blur : {0, 2})
                        QTest::newRow(qPrintable(QStringLiteral("%1, %2 px, %3, %4").arg(QString::fromUtf8(eye).remove(QLatin1Char('&'))).arg(width)
                                                     .arg(shortWindow ? QStringLiteral("short") : QStringLiteral("tall"))
                                                     .arg(blur == 0 ? QStringLiteral("area") : QStringLiteral("pupil"))))
                            << QString::fromUtf8(eye) << width << shortWindow << blur;
    }
    void theFarAndNearPointsLabelsNeverOverlap() {
        QFETCH(QString, eye);
        QFETCH(int, width);
        QFETCH(bool, shortWindow);
        QFETCH(int, blur);
        choose("&Explore", eye.toUtf8().constData());
        openWindow();
        DefocusWindow* w = window();
        w->findChild<QComboBox*>(QStringLiteral("blurChoice"))->setCurrentIndex(blur);
        w->resize(width == 0 ? w->minimumSizeHint().width() : width, shortWindow ? 140 : 900);
        QApplication::processEvents();
        auto* plot = w->findChild<QCustomPlot*>(QStringLiteral("plot"));
        plot->replot(QCustomPlot::rpImmediateRefresh);
        const QRectF axes = QRectF(plot->axisRect()->rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
        std::vector<std::pair<QString, QRectF>> boxes;
        for (int k = 0; k < plot->itemCount(); ++k) {
            const auto* label = qobject_cast<QCPItemText*>(plot->item(k));
            if (label == nullptr || !label->visible() || !label->text().contains(QStringLiteral(" point"))) continue;
            const QRectF box(label->topLeft->pixelPosition(), label->bottomRight->pixelPosition());
            boxes.emplace_back(label->text(), box);
            QVERIFY2(axes.contains(box), qPrintable(label->text()));
        }
        QCOMPARE(boxes.size(), std::size_t(2));
        const auto where = [&](const std::pair<QString, QRectF>& b) {
            return QStringLiteral("\"%1\" %2,%3 to %4,%5").arg(QString(b.first).replace(QLatin1Char('\n'), QLatin1Char(' ')))
                .arg(b.second.left()).arg(b.second.top()).arg(b.second.right()).arg(b.second.bottom());
        };
        QVERIFY2(!boxes[0].second.intersects(boxes[1].second), qPrintable(where(boxes[0]) + QStringLiteral(" over ") + where(boxes[1])));
    }

    void neverTakesFocusFromADrag() {
        openWindow();
        QWidget* main = menutest::mainWindowWidget();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QWidget* focus = QApplication::focusWidget();
        int steps = 0, stolen = 0;
        const int key = ocul::addChangeListener([&](ocul::SceneChange) {
            ++steps;
            if (QApplication::activeWindow() != main || QApplication::focusWidget() != focus) ++stolen;
        });
        const int marks = window()->markReplots();
        press(-40.0, 0.0);
        for (int step = 1; step <= 5; ++step) drag(-40.0 - 3 * step, 0.0);
        release(-55.0, 0.0);
        QTest::qWait(20);
        ocul::removeChangeListener(key);
        QVERIFY(steps >= 5);
        QCOMPARE(stolen, 0);
        QCOMPARE(QApplication::activeWindow(), main);
        QVERIFY(window()->markReplots() >= marks + 5);
    }
};

QTEST_MAIN(TestDefocusWindow)
#include "tst_defocus_window.moc"
