// The What the Eye Sees window on the real program: opened from the Explore menu with the
// 6/6 row in view; its chart and figures follow the figure's drags, the lens, the glasses of
// the menus and its own pupil control, which every other window hears of.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <QtTest>

#include <algorithm>

#include "explore/eye_sees_window.h"
#include "model/change_notice.h"
#include "model/point_spread.h"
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
        // Each lens step makes another eye: its sharpest focus is searched again, once, near
        // the last one; the release searches the whole range and shows that answer.
        ocul::micro();
        int lensSteps = 0;
        const int key = ocul::addChangeListener([&](ocul::SceneChange c) { lensSteps += c == ocul::SceneChange::Lens; });
        const int narrow = window()->narrowFocusSearches();
        const double edge = ocul::v;
        press(ocul::u, edge);
        for (double down : {0.05, 0.1, 0.15, 0.2, 0.25, 0.3}) drag(ocul::u, edge - down);
        QCOMPARE(window()->focusSearches() + window()->narrowFocusSearches(), searches + narrow + lensSteps);
        QVERIFY(window()->narrowFocusSearches() > narrow);
        const QString duringTheDrag = figure("focus");
        const int full = window()->focusSearches();
        release(ocul::u, edge - 0.3);
        ocul::removeChangeListener(key);
        QVERIFY(lensSteps > 0);
        QCOMPARE(window()->focusSearches(), full + 1);
        QCOMPARE(figure("focus"), duringTheDrag);  // one focus here: the narrow search found it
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
        // near 1 m: the MTF keeps 6/6 above the threshold.
        QCOMPARE(figure("readable"), QStringLiteral("6/6 (20/20, stroke 1.00\u2032)"));
        choose(QStringLiteral("Con&cav Lense"), "1.5 dpt");
        QVERIFY(figure("distance").endsWith(QStringLiteral("seen through the glasses.")));
        // The glasses draw the halo in: half the circle, darker letters; the core, defocused
        // a little, still reads the next row.
        QVERIFY2(shownSpread() < naked / 2, qPrintable(figure("spread")));
        QCOMPARE(figure("readable"), QStringLiteral("6/7.5 (20/25, stroke 1.25\u2032)"));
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

    void thePupilControlSetsThePupilForEveryWindow() {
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
        // The slider stops at 1 mm, the pinhole.
        for (int k = 0; k < 5; ++k) QTest::keyClick(slider, Qt::Key_PageDown);
        QCOMPARE(ocul::pupilDiameter, 1.0);
        QCOMPARE(figure("pupilText"), QStringLiteral("1.0 mm"));
        // and at 8 mm.
        for (int k = 0; k < 9; ++k) QTest::keyClick(slider, Qt::Key_PageUp);
        QCOMPARE(ocul::pupilDiameter, 8.0);
        QCOMPARE(figure("pupilText"), QStringLiteral("8.0 mm"));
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
};

QTEST_MAIN(TestEyeSeesWindow)
#include "tst_eye_sees_window.moc"
