// The What the Eye Sees window on the real program: opened from the Explore menu with the
// 6/6 row in view; its chart and figures follow the figure's drags, the lens, the glasses of
// the menus and its own pupil control, which every other window hears of.
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <QtTest>

#include "explore/reduced_blur.h"

#include <algorithm>

#include "explore/eye_sees_window.h"
#include "explore/figure_text.h"
#include "explore/reduced_blur.h"
#include "platform/internal/language_start.h"
#include "interaction/mouse.h"
#include "interaction/views.h"
#include "model/change_notice.h"
#include "model/chart_spreads.h"
#include "model/colour_weights.h"
#include "model/point_spread.h"
#include "model/pupil_refraction.h"
#include "model/geometry.h"
#include "model/state.h"
#include "model/state_values.h"
#include "model/wave_focus.h"
#include "shell/explore_menu.h"
#include "mouse_fixture.h"
#include "menu_fixture.h"

using namespace mousetest;
using ocul::explore::EyeSeesWindow;

namespace {

EyeSeesWindow* window() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("EyeSeesWindow") && w->isVisible()) return static_cast<EyeSeesWindow*>(w);
    return nullptr;
}

QString figure(const char* name) { return window() == nullptr ? QStringLiteral("<no window>") : window()->figure(name); }

void choose(const QString& menu, const char* item) {
    QAction* action = menutest::menuAction(menu, QString::fromUtf8(item));
    QVERIFY2(action != nullptr, item);
    action->trigger();
}

void open() { choose(QStringLiteral("&Explore"), "&What the Eye Sees"); }

/// The darkest grey of the chart as seen: 0 where a letter is black, near 255 when blurred away.
int darkest(const QImage& seen) {
    int low = 255;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x) low = std::min(low, qGray(seen.pixel(x, y)));
    return low;
}

/// The 80 % diameter shown, read back from its text ("14.3′").
double shownSpread() { return figure("spread").chopped(1).toDouble(); }

/// Moves the figure as a user does, to x (the view reaching that far).
void moveFigure(double x) {
    press(ocul::a0, ocul::b0);
    drag((ocul::a0 + x) / 2, 0.0);
    drag(x, 0.0);
    release(x, 0.0);
}

/// How sharp one channel of the chart looks between two columns: the energy of its steps from
/// pixel to pixel as seen, over that of the sharp ink's steps on a card of the same level.
double sharpness(const EyeSeesWindow* w, int channel, int from, int to) {
    const QImage& seen = w->chartView()->seen();
    const auto& ink = w->chartView()->chart().ink;
    const int top = w->chartView()->verticalScrollBar()->value();
    double blurred = 0, sharp = 0, card = 0;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = from; x + 1 < to; ++x) {
            const QRgb a = seen.pixel(x, y), b = seen.pixel(x + 1, y);
            const int p = channel == 0 ? qRed(a) : channel == 1 ? qGreen(a) : qBlue(a);
            const int q = channel == 0 ? qRed(b) : channel == 1 ? qGreen(b) : qBlue(b);
            blurred += double(p - q) * (p - q);
            const double d = ink.at(x, top + y) - ink.at(x + 1, top + y);
            sharp += d * d;
            if (ink.at(x, top + y) == 0) card = std::max(card, double(p));
        }
    return sharp > 0 && card > 0 ? blurred / (card * card * sharp) : 0.0;
}

/// Puts the chart at a residual refraction from the sharpest focus of the eye in white light
/// (D: negative, the eye focuses in front of the chart, as an under-corrected myope's).
void chartAtResidual(double residual) {
    const double focus =
        ocul::waveFocus(ocul::currentEye(), ocul::currentSpectacles(), ocul::currentWavePupil(), ocul::whiteLight())
            .vergence;
    ocul::placeObjectPoint(1000.0 / (focus - residual), 0.0);
    ocul::announceChange(ocul::SceneChange::DragEnd);  // as the drag's release does
    QApplication::processEvents();
}

}  // namespace

class TestEyeSeesWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { openProgram(); }
    void cleanup() { closeProgram(); }

    void opensFromTheExploreMenuWithTheNormalRowInView() {
        QVERIFY(window() == nullptr);
        open();
        QVERIFY(window() != nullptr);
        QCOMPARE(window()->windowTitle(), QStringLiteral("What the Eye Sees"));
        auto* view = window()->chartView();
        const int top = view->verticalScrollBar()->value();
        const auto& chart = view->chart();
        const int row = ocul::explore::kNormalAcuityRow;
        QVERIFY(chart.rowTop[row] >= top);
        QVERIFY(chart.rowTop[row] + chart.rowHeight[row] <= top + view->viewport()->height());
        // The chart is taller than the window: it scrolls.
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        QCOMPARE(view->seen().width(), ocul::explore::kChartWidth);
        // The figure at 4 cm blurs the chart by far more than 40′ per coarse pixel: reduced.
        QCOMPARE(view->reduction(), 5);
        QCOMPARE(figure("pupilText"), QStringLiteral("6.0 mm"));
        QVERIFY(figure("spread").endsWith(QString::fromUtf8("\u2032")));
        QVERIFY(figure("distance").startsWith(QStringLiteral("The chart stands at 4.0 cm")));
        // Choosing it again raises the same window.
        EyeSeesWindow* first = window();
        open();
        QCOMPARE(window(), first);
    }

    void followsTheFigureWithoutSearchingTheFocusAgain() {
        open();
        ocul::zoomOut();
        ocul::zoomOut();
        const int searches = window()->focusSearches();
        const QString spread = figure("spread");
        const QImage before = window()->chartView()->seen();
        press(ocul::a0, ocul::b0);
        drag(-70.0, 1.0);
        QVERIFY2(figure("spread") != spread, "every drag step blurs the chart for the new distance");
        QVERIFY(window()->chartView()->seen() != before);
        drag(-90.0, 2.0);
        release(-90.0, 2.0);
        QVERIFY(shownSpread() < spread.chopped(1).toDouble());
        QCOMPARE(window()->focusSearches(), searches);
        // The chart stands on the axis: the figure's height does not enter.
        const QString atThisDistance = figure("spread");
        const double x = ocul::a0;
        press(ocul::a0, ocul::b0);
        drag(-90.0, 8.0);
        release(-90.0, 8.0);
        QCOMPARE(ocul::a0, x);
        QVERIFY(ocul::b0 > 7.5);
        QCOMPARE(figure("spread"), atThisDistance);
        // Each lens step makes another eye, whose sharpest focus a step would search again:
        // the window searches none during the drag, dims the focus it showed and says that
        // it is updating; the release searches the whole range once and shows that answer.
        ocul::micro();
        int lensSteps = 0;
        const int key = ocul::addChangeListener([&](ocul::SceneChange c) { lensSteps += c == ocul::SceneChange::Lens; });
        const int narrow = window()->narrowFocusSearches();
        const QString focusBefore = figure("focus");
        auto* focusLabel = window()->findChild<QLabel*>(QStringLiteral("focus"));
        auto* updating = window()->findChild<QLabel*>(QStringLiteral("updating"));
        QVERIFY(focusLabel->isEnabled());
        QVERIFY(updating->isHidden());
        const double edge = ocul::v;
        press(ocul::u, edge);
        for (double down : {0.05, 0.1, 0.15, 0.2, 0.25, 0.3}) drag(ocul::u, edge - down);
        QVERIFY(lensSteps > 0);
        QCOMPARE(window()->focusSearches(), searches);
        QCOMPARE(window()->narrowFocusSearches(), narrow);
        QCOMPARE(figure("focus"), focusBefore);
        QVERIFY(!focusLabel->isEnabled());
        QVERIFY(window()->updating());
        QVERIFY(!updating->isHidden());
        QVERIFY2(figure("updating").contains(QStringLiteral("sharpest focus")), qPrintable(figure("updating")));
        release(ocul::u, edge - 0.3);
        ocul::removeChangeListener(key);
        QCOMPARE(window()->focusSearches(), searches + 1);
        QVERIFY2(figure("focus") != focusBefore, qPrintable(figure("focus")));
        QVERIFY(focusLabel->isEnabled());
        QVERIFY(!window()->updating());
        QVERIFY(updating->isHidden());
    }

    // "Sharpest at" is the sharpest image in white light that the Refraction window's pupil
    // column and the exercise give, diffraction and all: through the 1 mm pinhole its 80 %
    // circle is diffraction's (1.79 λ/D ≈ 3.4′), not the traced rays' near-point.
    void theSharpestFocusIsThePupilColumnsInWhiteLight() {
        for (const bool realistic : {false, true}) {
            ocul::chooseEyeModel(realistic);
            for (const double pupil : {1.0, 6.0}) {
                ocul::pupilDiameter = pupil;
                ocul::announceChange(ocul::SceneChange::Pupil);
                open();
                const ocul::SpreadFocus seen = ocul::currentPupilRefraction().current;
                const QString expected = QString::fromStdString(ocul::explore::focusText(seen) + ",\n" +
                                                                ocul::explore::encircledText(seen.diameter));
                QCOMPARE(figure("focus"), expected);
                if (pupil == 1.0) QVERIFY2(seen.diameter > 3.0, qPrintable(figure("focus")));
            }
        }
        ocul::chooseEyeModel(false);
        ocul::pupilDiameter = 6.0;
        ocul::announceChange(ocul::SceneChange::Pupil);
    }

    void theShortSightedEyeSeesTheFarChartSharpThroughGlasses() {
        choose(QStringLiteral("&Explore"), "S&hort-Sighted Eye (\u22123 D)");
        open();
        for (int k = 0; k < 8; ++k) ocul::zoomOut();
        moveFigure(-1000.0);
        QVERIFY(figure("distance").startsWith(QStringLiteral("The chart stands at 1.00 m")));
        const double naked = shownSpread();
        const int nakedDarkest = darkest(window()->chartView()->seen());
        // The 80 % circle is the spread's wide halo; the letters are read by its sharp core,
        // of the rays near the pupil's centre, which this eye's spherical aberration focuses
        // near 1 m: the MTF keeps the band of 6/9's letters above their threshold.
        QCOMPARE(figure("readable"), QStringLiteral("6/9 (20/30, stroke 1.50\u2032)"));
        choose(QStringLiteral("Con&cav Lense"), "1.5 dpt");
        QVERIFY(figure("distance").endsWith(QStringLiteral("seen through the glasses.")));
        // The glasses draw the halo in: half the circle, darker letters; but they defocus the
        // core that read the small rows, and the letters' band keeps its contrast only to 6/18.
        QVERIFY2(shownSpread() < naked / 2, qPrintable(figure("spread")));
        QCOMPARE(figure("readable"), QStringLiteral("6/18 (20/60, stroke 3.00\u2032)"));
        QVERIFY(darkest(window()->chartView()->seen()) < nakedDarkest - 30);
        QCOMPARE(window()->chartView()->reduction(), 1);  // a sharp chart at the full resolution
        choose(QStringLiteral("Con&cav Lense"), "No Glasses");
        QCOMPARE(shownSpread(), naked);
    }

    void followsTheIndicesAndThePresets() {
        open();
        const QString focus = figure("focus");
        const int searches = window()->focusSearches();
        // A stronger lens (index 1.42 instead of 1.38) focuses nearer.
        menutest::runSetup([](QWidget* dialog) {
            menutest::typeInto(menutest::setupFields(dialog)[2], QStringLiteral("1.42"));
            menutest::clickButton(dialog, menutest::okButton);
        });
        QVERIFY2(figure("focus") != focus, qPrintable(figure("focus")));
        QCOMPARE(window()->focusSearches(), searches + 1);
        const QString stronger = figure("focus");
        choose(QStringLiteral("&Explore"), "&Normal-Sighted Eye");
        QVERIFY(figure("focus") != stronger);
        QCOMPARE(window()->focusSearches(), searches + 2);
    }

    void thePupilControlSetsThePupilForEveryWindow_data() {
        QTest::addColumn<bool>("realistic");
        QTest::newRow("classic eye") << false;
        QTest::newRow("realistic eye") << true;
    }

    void thePupilControlSetsThePupilForEveryWindow() {
        // The realistic eye's five rays cross its pupil: the main window's rays and blur area
        // follow the pupil too, the classic eye's stay.
        QFETCH(bool, realistic);
        ocul::chooseEyeModel(realistic);
        const double area = ocul::f();
        open();
        auto* slider = window()->findChild<QSlider*>(QStringLiteral("pupil"));
        QVERIFY(slider != nullptr);
        const QString focus = figure("focus");
        const double spread = shownSpread();
        std::vector<ocul::SceneChange> heard;
        const int key = ocul::addChangeListener([&](ocul::SceneChange c) { heard.push_back(c); });
        slider->setFocus();
        for (int k = 0; k < 3; ++k) QTest::keyClick(slider, Qt::Key_PageDown);
        ocul::removeChangeListener(key);
        QCOMPARE(ocul::pupilDiameter, 3.0);
        QCOMPARE(heard, std::vector<ocul::SceneChange>(3, ocul::SceneChange::Pupil));
        QCOMPARE(figure("pupilText"), QStringLiteral("3.0 mm"));
        QVERIFY(figure("focus") != focus);
        QVERIFY(shownSpread() < spread);
        if (realistic) {
            QVERIFY(ocul::f() < area / 2);
            QCOMPARE(compareWithRedraw().total, 0L);
        } else {
            QCOMPARE(ocul::f(), area);
        }
        // The slider stops at the 1 mm pinhole.
        for (int k = 0; k < 5; ++k) QTest::keyClick(slider, Qt::Key_PageDown);
        QCOMPARE(ocul::pupilDiameter, 1.0);
        QCOMPARE(figure("pupilText"), QStringLiteral("1.0 mm"));
        // and at 8 mm.
        for (int k = 0; k < 9; ++k) QTest::keyClick(slider, Qt::Key_PageUp);
        QCOMPARE(ocul::pupilDiameter, 8.0);
        QCOMPARE(figure("pupilText"), QStringLiteral("8.0 mm"));
    }

    // The eye focuses blue light in front of red: a myopic residual (the eye focusing in front
    // of the chart) leaves the longer wavelengths sharper, a hyperopic one the shorter. The
    // duochrome's halves and the colour card's channels show it.
    void theRedSideIsSharperForAMyopeAndTheGreenForAHyperope_data() {
        QTest::addColumn<int>("card");
        QTest::addColumn<double>("residual");
        QTest::addColumn<int>("sharper");  // the channel: 0 red, 1 green, 2 blue
        QTest::addColumn<int>("blurrier");
        QTest::newRow("duochrome, -0.5 D") << 1 << -0.5 << 0 << 1;
        QTest::newRow("duochrome, +0.5 D") << 1 << +0.5 << 1 << 0;
        QTest::newRow("colour, -0.5 D") << 0 << -0.5 << 0 << 2;
        QTest::newRow("colour, +0.5 D") << 0 << +0.5 << 2 << 0;
    }
    void theRedSideIsSharperForAMyopeAndTheGreenForAHyperope() {
        QFETCH(int, card);
        QFETCH(double, residual);
        QFETCH(int, sharper);
        QFETCH(int, blurrier);
        choose(QStringLiteral("&Explore"), "S&hort-Sighted Eye (\u22123 D)");
        open();
        for (int k = 0; k < 8; ++k) ocul::zoomOut();
        window()->findChild<QSlider*>(QStringLiteral("pupil"))->setValue(6);  // 3 mm
        window()->findChild<QComboBox*>(QStringLiteral("card"))->setCurrentIndex(card);
        QCOMPARE(window()->chartView()->card(), card == 1 ? ocul::explore::ChartView::Card::Duochrome
                                                          : ocul::explore::ChartView::Card::Colour);
        chartAtResidual(residual);
        QVERIFY(window()->chartSpreads().diffraction);
        const int split = ocul::explore::ChartView::duochromeSplit();
        const int left = ocul::explore::kLabelColumn, right = ocul::explore::kChartWidth;
        // The duochrome's red half is on the left, its green half on the right.
        const auto partOf = [&](int channel) {
            if (card == 0) return sharpness(window(), channel, left, right);
            return channel == 0 ? sharpness(window(), 0, left, split) : sharpness(window(), 1, split, right);
        };
        const double a = partOf(sharper), b = partOf(blurrier);
        QVERIFY2(a > 1.1 * b, qPrintable(QStringLiteral("%1 against %2").arg(a).arg(b)));
        // The spreads agree: the sharper part's 80 % circle is the smaller.
        const auto light = [&](int channel) {
            if (card == 1) return channel == 0 ? ocul::ChartLight::DuochromeRed : ocul::ChartLight::DuochromeGreen;
            return channel == 0 ? ocul::ChartLight::Red : channel == 1 ? ocul::ChartLight::Green : ocul::ChartLight::Blue;
        };
        const ocul::ChartSpreads& spreads = window()->chartSpreads();
        QVERIFY(ocul::encircledDiameter(spreads[light(sharper)]) < ocul::encircledDiameter(spreads[light(blurrier)]));
    }

    void theGlassDispersesByItsAbbeNumber() {
        // A strong concave glass: a flint's dispersion adds to the eye's chromatic difference.
        choose(QStringLiteral("Con&cav Lense"), "6.0 dpt");
        open();
        auto* abbe = window()->findChild<QDoubleSpinBox*>(QStringLiteral("abbe"));
        QVERIFY(abbe != nullptr);
        QCOMPARE(abbe->value(), ocul::kCrownAbbeNumber);
        const QString crown = figure("spread");
        std::vector<ocul::SceneChange> heard;
        const int key = ocul::addChangeListener([&](ocul::SceneChange c) { heard.push_back(c); });
        abbe->setValue(30.0);
        ocul::removeChangeListener(key);
        QCOMPARE(heard, std::vector<ocul::SceneChange>{ocul::SceneChange::Glasses});
        QCOMPARE(ocul::glassAbbeNumber, 30.0);
        QVERIFY2(figure("spread") != crown, qPrintable(crown));
        const double flint = ocul::chromaticDifference(ocul::currentEye(), ocul::currentSpectacles(), 450, 650, 30.0);
        const double crownDifference = ocul::chromaticDifference(ocul::currentEye(), ocul::currentSpectacles());
        QVERIFY(std::fabs(flint - crownDifference) > 0.05);
        abbe->setValue(ocul::kCrownAbbeNumber);
        QCOMPARE(figure("spread"), crown);
    }

    // A drag step blurs the chart once, by white light, on the card's colours; the drag's end
    // blurs each part of the card by its own light, and that picture is the one the same
    // scene gives without a drag, bit for bit.
    void aDragBlursByWhiteLightAndItsEndInTheCardsColours_data() {
        QTest::addColumn<int>("card");
        QTest::addColumn<bool>("lens");  // the lens dragged, else the figure
        QTest::addColumn<int>("pupil");  // half millimetres
        QTest::newRow("colour card, figure, 3 mm (diffraction)") << 0 << false << 6;
        QTest::newRow("colour card, figure, 6 mm (traced rays)") << 0 << false << 12;
        QTest::newRow("duochrome, figure, 3 mm") << 1 << false << 6;
        QTest::newRow("colour card, lens, 4 mm") << 0 << true << 8;
    }
    void aDragBlursByWhiteLightAndItsEndInTheCardsColours() {
        QFETCH(int, card);
        QFETCH(bool, lens);
        QFETCH(int, pupil);
        choose(QStringLiteral("&Explore"), "S&hort-Sighted Eye (\u22123 D)");
        open();
        for (int k = 0; k < 8; ++k) ocul::zoomOut();
        moveFigure(-700.0);
        window()->findChild<QSlider*>(QStringLiteral("pupil"))->setValue(pupil);
        window()->findChild<QComboBox*>(QStringLiteral("card"))->setCurrentIndex(card);
        if (lens) ocul::micro();
        ocul::explore::ChartView* view = window()->chartView();
        QVERIFY(view->inColour());
        QVERIFY(!window()->updating());
        const int blurs = view->blursRun();
        const std::vector<double> steps = {0.04, 0.08, 0.12};
        const double edge = ocul::v, x = ocul::a0;
        int dragSteps = 0;
        const int key = ocul::addChangeListener([&](ocul::SceneChange c) { dragSteps += ocul::dragStep(c); });
        press(lens ? ocul::u : x, lens ? edge : ocul::b0);
        for (double step : steps) lens ? drag(ocul::u, edge - step) : drag(x * (1 + step), 0.0);
        ocul::removeChangeListener(key);
        QVERIFY(dragSteps >= int(steps.size()));
        QCOMPARE(view->blursRun(), blurs + dragSteps);
        QVERIFY(!view->inColour());
        QVERIFY(window()->updating());
        QVERIFY2(figure("updating").contains(QStringLiteral("colours")), qPrintable(figure("updating")));
        const QImage duringTheDrag = view->seen();
        // One blur for every part of the card: the white card grey, each half of the
        // duochrome its filter's colour darkened alike.
        const int split = ocul::explore::ChartView::duochromeSplit();
        bool alike = true;
        for (int y = 0; y < duringTheDrag.height(); y += 3)
            for (int column = 0; column < duringTheDrag.width(); column += 3) {
                const QRgb p = duringTheDrag.pixel(column, y);
                if (card == 0) alike = alike && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
                else alike = alike && (column < split ? qRed(p) >= qGreen(p) : qGreen(p) >= qRed(p));
            }
        QVERIFY(alike);
        release(lens ? ocul::u : x * (1 + steps.back()), lens ? edge - steps.back() : 0.0);
        QVERIFY(view->inColour());
        QVERIFY(!window()->updating());
        QCOMPARE(view->blursRun(), blurs + dragSteps + (card == 0 ? 3 : 2));
        const QImage afterTheDrag = view->seen();
        QVERIFY(afterTheDrag != duringTheDrag);
        // The same scene blurred without a drag: the other card and back blurs it afresh.
        auto* cards = window()->findChild<QComboBox*>(QStringLiteral("card"));
        cards->setCurrentIndex(1 - card);
        QVERIFY(view->seen() != afterTheDrag);
        cards->setCurrentIndex(card);
        QVERIFY(view->inColour());
        QCOMPARE(view->seen(), afterTheDrag);
    }

    // A drag step blurs at the step's coarser resolution the slighter blurs near the eye's
    // focus too (within kStepBlurTolerance, tests/explore/tst_reduced_blur.cpp); the drag's
    // end blurs at the full rule's, the picture the scene gives without a drag.
    void aDragStepReducesASlighterBlurAndItsEndDoesNot() {
        open();
        for (int k = 0; k < 8; ++k) ocul::zoomOut();
        window()->findChild<QSlider*>(QStringLiteral("pupil"))->setValue(12);
        chartAtResidual(-0.6);
        ocul::explore::ChartView* view = window()->chartView();
        QCOMPARE(view->reduction(), ocul::explore::reductionFor(view->corePixels()));
        const double x = ocul::a0;
        int coarser = 0, dragSteps = 0;
        const int key = ocul::addChangeListener([&](ocul::SceneChange c) { dragSteps += ocul::dragStep(c); });
        press(x, ocul::b0);
        for (double step : {0.002, 0.004, 0.006}) {
            drag(x * (1 + step), 0.0);
            const double core = view->corePixels();
            qInfo("step core %.1f px: reduction %d", core, view->reduction());
            QCOMPARE(view->reduction(), ocul::explore::stepReductionFor(core));
            coarser += view->reduction() > ocul::explore::reductionFor(core);
        }
        ocul::removeChangeListener(key);
        QVERIFY(dragSteps >= 3);
        QVERIFY(coarser >= 2);
        release(x * 1.006, 0.0);
        QCOMPARE(view->reduction(), ocul::explore::reductionFor(view->corePixels()));
        const QImage afterTheDrag = view->seen();
        auto* cards = window()->findChild<QComboBox*>(QStringLiteral("card"));
        cards->setCurrentIndex(1);
        cards->setCurrentIndex(0);
        QCOMPARE(view->seen(), afterTheDrag);
    }

    // In the workspace's column beside the main window, with the other windows of a lesson
    // open: the window is no wider than the column and never scrolls sideways; its chart is
    // as wide as the room allows, the figures beside it or below.
    void fitsItsColumnWithoutScrollingSideways_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("1024 x 768") << 1024 << 768;
        QTest::newRow("1366 x 768") << 1366 << 768;
        QTest::newRow("1920 x 1080") << 1920 << 1080;
        QTest::newRow("2560 x 1440") << 2560 << 1440;
    }
    void fitsItsColumnWithoutScrollingSideways() {
        QFETCH(int, width);
        QFETCH(int, height);
        closeProgram();
        ProgramFixture().start(width, height);
        choose(QStringLiteral("&Explore"), "&Refraction");
        choose(QStringLiteral("&Explore"), "Defoc&us Curve");
        open();
        choose(QStringLiteral("&Explore"), "Contrast and Acuit&y (MTF)");
        QApplication::processEvents();
        EyeSeesWindow* w = window();
        QVERIFY(w != nullptr);
        QVERIFY2(w->width() <= width - int(width * 0.55) + 1, qPrintable(QString::number(w->width())));
        auto* scroll = w->findChild<QAbstractScrollArea*>();
        QVERIFY(scroll != nullptr);
        QVERIFY(scroll != w->chartView());
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        // The chart: all of it where the column allows, else its middle, never less than
        // its labels and the 6/6 row.
        const int seen = w->chartView()->seen().width();
        QVERIFY2(seen >= 360, qPrintable(QString::number(seen)));
        QCOMPARE(w->chartView()->left(), (ocul::explore::kChartWidth - seen) / 2);
        // Every figure inside the body's width.
        for (const char* name : {"spread", "strehl", "readable", "focus", "compare"}) {
            const QLabel* label = w->findChild<QLabel*>(QString::fromUtf8(name));
            QVERIFY(label != nullptr);
            const QPoint right = label->mapTo(w->body(), QPoint(label->width(), 0));
            QVERIFY2(right.x() <= w->body()->width(), name);
        }
    }

    // The card and the Abbe number are reached by Tab after the pupil and the row labels, in the
    // order they stand, and by letters of their own that no other control of the window and
    // no menu of the main window (F, V, C, E) uses.
    void theCardAndTheGlassAreReachedByTabAndByTheirLetters() {
        open();
        QStringList chain;
        QWidget* start = window()->findChild<QComboBox*>(QStringLiteral("chartPlace"));
        QWidget* w = start;
        do {
            if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isVisibleTo(window()) && w->isEnabled() &&
                !w->objectName().isEmpty())
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != start && chain.size() < 40);
        const QStringList order = {QStringLiteral("chartPlace"), QStringLiteral("pupil"), QStringLiteral("acuityLabels"),
                                   QStringLiteral("card"), QStringLiteral("abbe")};
        int at = -1;
        for (const QString& name : order) {
            const int next = chain.indexOf(name, at + 1);
            QVERIFY2(next > at, qPrintable(name + QStringLiteral(" in ") + chain.join(QLatin1Char(' '))));
            at = next;
        }
        QString letters;
        for (QLabel* label : window()->findChildren<QLabel*>()) {
            const QChar letter = menutest::mnemonic(label->text()).toUpper();
            if (letter.isNull()) continue;
            QVERIFY2(label->buddy() != nullptr, qPrintable(label->text()));
            QVERIFY2(!letters.contains(letter), qPrintable(label->text()));
            QVERIFY2(!QStringLiteral("FVCE").contains(letter), qPrintable(label->text()));
            letters += letter;
        }
        QVERIFY(letters.contains(QLatin1Char('A')) && letters.contains(QLatin1Char('B')));
    }

    void rowLabelsSwitchBetweenMetresAndFeet() {
        open();
        auto* view = window()->chartView();
        auto* labels = window()->findChild<QComboBox*>(QStringLiteral("acuityLabels"));
        const QImage metres = view->viewport()->grab().toImage();
        labels->setCurrentIndex(1);
        const QImage feet = view->viewport()->grab().toImage();
        const QRect column(0, 0, ocul::explore::kLabelColumn, metres.height());
        const QRect letters(ocul::explore::kLabelColumn, 0, metres.width() - ocul::explore::kLabelColumn,
                            metres.height());
        QVERIFY(metres.copy(column) != feet.copy(column));
        QCOMPARE(metres.copy(letters), feet.copy(letters));
    }
    // Every text of the window stands whole in its label, figures beside the chart, for a
    // pinhole and a wide pupil, in English and German (longer words): no figure is cut at the
    // column's edge ("… within a circle of") nor loses a line below.
    void everyTextStandsWholeInItsLabel_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("pupil");
        for (const char* language : {"en", "de"})
            for (double pupil : {1.0, 6.0})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 mm").arg(QLatin1String(language)).arg(pupil))) << QString::fromLatin1(language) << pupil;
    }
    void everyTextStandsWholeInItsLabel() {
        QFETCH(QString, language);
        QFETCH(double, pupil);
        // English is the program's own texts: no start again.
        const mousetest::SpokenLanguage speaking(language == QStringLiteral("en") ? QStringLiteral("original") : language);
        if (language == QStringLiteral("en"))
            open();
        else
            choose(QStringLiteral("&Erkunden"), "&Was das Auge sieht");
        EyeSeesWindow* w = window();
        QVERIFY(w != nullptr);
        ocul::placeObjectPoint(-1000.0, 0.0);
        ocul::pupilDiameter = pupil;
        ocul::announceChange(ocul::SceneChange::ObjectPoint);
        ocul::announceChange(ocul::SceneChange::Pupil);
        w->resize(1000, 860);
        QApplication::processEvents();
        int seen = 0;
        for (QLabel* label : w->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(w) || label->text().isEmpty()) continue;
            ++seen;
            const QRect room = label->contentsRect();
            const QString where = QStringLiteral("%1 \"%2\" in %3 x %4").arg(label->objectName(), label->text()).arg(room.width()).arg(room.height());
            if (label->wordWrap()) {
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(where));
                continue;
            }
            // As the label draws it: a letter's "&" underlines the letter and takes no room.
            const QRect text = label->fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, label->text());
            QVERIFY2(text.width() <= room.width() && text.height() <= room.height() + 1, qPrintable(where));
        }
        QVERIFY2(seen >= 15, qPrintable(QString::number(seen)));
    }
};

QTEST_MAIN(TestEyeSeesWindow)
#include "tst_eye_sees_window.moc"
