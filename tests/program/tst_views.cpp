// The views: zoom in and out about the fixed right edge, their limits, the microscope
// view and the way back, the captions of the microscope button, the redraw, and the
// panel buttons' keys pressed in quick succession.
#include <QtTest>

#include <cmath>
#include <string>

#include "fixture.h"
#include "interaction/views.h"
#include "model/state.h"
#include "platform/internal/bridge.h"

using programtest::Picture;

namespace {

/// Presses the buttons named by the letters: i Zoom in, o Zoom out, m the microscope button.
void press(const QString& buttons) {
    // The handlers run one after another, so each letter acts on the view the one before it left.
    // Letters other than i, o and m are passed over, and an empty string leaves the start view as
    // it is.
    for (QChar c : buttons) {
        if (c == 'i') ocul::zoomIn();
        if (c == 'o') ocul::zoomOut();
        if (c == 'm') ocul::micro();
    }
}

// The text keeps its & mark, so the table below tells "last view" from "&last view".
QString shownCaption() { return QString::fromStdString(ocul::microButton.text()); }

// Half a unit of the sixth decimal, the most that rounding a table value can shift it.
constexpr double viewTolerance = 5e-7;  // the table's values are given to six decimals

}  // namespace

// Qt Test calls init() and cleanup() around every test function and every data row, so each row
// counts its steps from a newly started program.
class TestViews : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture_.start(1920, 1080); }
    void cleanup() { fixture_.stop(); }

    void viewsCaptionsAndMode_data();
    void viewsCaptionsAndMode();
    void microscopeViewIsTheViewOfTwoZoomInSteps();
    void microscopeReturnsToTheSavedView_data();
    void microscopeReturnsToTheSavedView();
    void viewChangesNeitherTheObjectPointNorTheNumericWindow();
    void everyQuickPressOfAPanelButtonsKeyIsOnePress_data();
    void everyQuickPressOfAPanelButtonsKeyIsOnePress();

private:
    // Restarted by init() for each row; a test may also stop and start it itself, and cleanup()
    // then stops the second run.
    ProgramFixture fixture_;
};

// One step changes the width by a factor of the square root of 2 with the right edge held at 28.
// The start width is 80, so one step in gives 56.568542 and xleft = -28.568542, and eight steps
// out give 80 * 16 = 1280 and xleft = -1252. The right and bottom edges need no column, as the
// test derives them.
void TestViews::viewsCaptionsAndMode_data() {
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<double>("xleft");
    QTest::addColumn<double>("ytop");
    QTest::addColumn<bool>("normal");
    QTest::addColumn<QString>("caption");
    const struct {
        const char* name;
        const char* buttons;
        double xleft, ytop;
        bool normal;
        const char* caption;
    } rows[] = {
        {"start", "", -52.0, 20.2, true, "&max zoom"},
        {"one step in", "i", -28.568542, 14.283557, true, "&max zoom"},
        {"two steps in reach the magnified view", "ii", -12.0, 10.1, false, "last view"},
        {"a third step in does nothing", "iii", -12.0, 10.1, false, "last view"},
        {"one step out", "o", -85.137085, 28.567114, true, "&max zoom"},
        {"two steps out", "oo", -132.0, 40.4, true, "&max zoom"},
        {"eight steps out, the widest", "oooooooo", -1252.0, 323.2, true, "&max zoom"},
        {"a ninth step out does nothing", "ooooooooo", -1252.0, 323.2, true, "&max zoom"},
        {"after the widest, in again", "oooooooooi", -877.096680, 228.536912, true, "&max zoom"},
        {"two out, three in: not yet magnified", "ooiii", -28.568542, 14.283557, true, "&max zoom"},
        {"two out, four in: magnified", "ooiiii", -12.0, 10.1, false, "last view"},
        {"zoom out leaves the magnified view", "iio", -28.568542, 14.283557, true, "&zoom max"},
        {"microscope from the start", "m", -12.0, 10.1, false, "&last view"},
        {"microscope and back", "mm", -52.0, 20.2, true, "&zoom max"},
        {"microscope after zooming in to the limit", "iim", -28.568542, 14.283557, true, "&zoom max"},
        {"microscope from far out and back", "ooomm", -198.274170, 57.134228, true, "&zoom max"},
        {"zoom in refused in the microscope view", "mi", -12.0, 10.1, false, "&last view"},
        {"zoom out from the microscope view", "mo", -28.568542, 14.283557, true, "&zoom max"},
        {"microscope view again after leaving it", "mmm", -12.0, 10.1, false, "&last view"},
    };
    // The values must be streamed in the order of the addColumn calls above.
    for (const auto& row : rows)
        QTest::newRow(row.name) << QString(row.buttons) << row.xleft << row.ytop << row.normal << QString(row.caption);
}

void TestViews::viewsCaptionsAndMode() {
    QFETCH(QString, buttons);
    QFETCH(double, xleft);
    QFETCH(double, ytop);
    QFETCH(bool, normal);
    QFETCH(QString, caption);
    press(buttons);
    // QCOMPARE would allow a relative difference of only about 1e-12, too fine for six-decimal
    // values, so these two edges get their own tolerance. The message prints nine decimals to show
    // a miss beyond the sixth.
    QVERIFY2(std::fabs(ocul::xleft - xleft) < viewTolerance,
             qPrintable(QString::number(ocul::xleft, 'f', 9)));
    QVERIFY2(std::fabs(ocul::ytop - ytop) < viewTolerance,
             qPrintable(QString::number(ocul::ytop, 'f', 9)));
    QCOMPARE(ocul::xright, 28.0);
    QCOMPARE(ocul::ybottom, -ocul::ytop);
    QCOMPARE(ocul::normalView, normal);
    QCOMPARE(shownCaption(), caption);
    // The window shows exactly the view.
    const CP::WorldMap& map = ocul::pWnd1->worldMap();
    QCOMPARE(map.left(), ocul::xleft);
    QCOMPARE(map.right(), ocul::xright);
    // The vertical edges match only while ocul::trueProportions is off; with it on, the map's
    // height follows the window's shape.
    QCOMPARE(map.bottom(), ocul::ybottom);
    QCOMPARE(map.top(), ocul::ytop);
    // Width and height keep the ratio 80 : 40.4.
    QVERIFY(std::fabs((ocul::xright - ocul::xleft) / (ocul::ytop - ocul::ybottom) - 80.0 / 40.4) < 1e-12);
}

void TestViews::microscopeViewIsTheViewOfTwoZoomInSteps() {
    press("ii");
    const Picture zoomed = programtest::picture(ocul::pWnd1);
    // The magnified view has to be left first, because the microscope button pressed there leads
    // out of it, as the "iim" row shows.
    press("o");
    press("m");
    QCOMPARE(ocul::xleft, -12.0);
    QVERIFY(programtest::picture(ocul::pWnd1) == zoomed);
}

// None of these starts is the magnified view, where the first press of m would leave instead of
// enter.
void TestViews::microscopeReturnsToTheSavedView_data() {
    QTest::addColumn<QString>("before");
    QTest::newRow("from the start") << "";
    QTest::newRow("from one step in") << "i";
    QTest::newRow("from three steps out") << "ooo";
}

void TestViews::microscopeReturnsToTheSavedView() {
    QFETCH(QString, before);
    press(before);
    const Picture saved = programtest::picture(ocul::pWnd1);
    const double view[] = {ocul::xleft, ocul::xright, ocul::ybottom, ocul::ytop};
    press("m");
    // Without this check a button that did nothing would pass the comparisons that follow.
    QVERIFY(!(programtest::picture(ocul::pWnd1) == saved));
    press("m");
    const double back[] = {ocul::xleft, ocul::xright, ocul::ybottom, ocul::ytop};
    for (int k = 0; k < 4; ++k) QCOMPARE(back[k], view[k]);
    QVERIFY(programtest::picture(ocul::pWnd1) == saved);
}

void TestViews::viewChangesNeitherTheObjectPointNorTheNumericWindow() {
    const Picture numeric = programtest::picture(ocul::pWnd2);
    // The presses go to one step in, magnified, back to one step in, microscope, back again, the
    // start view and one step out. The object point is checked after each, so a failure shows at
    // the press that moved it.
    for (const char* buttons : {"i", "i", "o", "m", "m", "o", "o"}) {
        press(buttons);
        QCOMPARE(ocul::a0, -40.0);
        QCOMPARE(ocul::b0, 0.0);
        // The ray trace follows the redraw: the rays still start at the object point.
        QCOMPARE(ocul::a[0][0], -40.0);
    }
    QVERIFY(programtest::picture(ocul::pWnd2) == numeric);
}

// Both columns of a row must spell the same presses. A lost press shows as a different view: "oo"
// ends at xleft = -132, a single o at -85.137085. In the "iii" row the third press meets the zoom
// limit.
void TestViews::everyQuickPressOfAPanelButtonsKeyIsOnePress_data() {
    // The keys of the buttons' underlined letters, pressed with no pause between them, and
    // the same presses made by the buttons' handlers.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("buttons");
    const int in = Qt::Key_I, out = Qt::Key_O, micro = Qt::Key_M;
    QTest::newRow("Alt+O five times") << QList<int>{out, out, out, out, out} << "ooooo";
    QTest::newRow("Alt+O twice") << QList<int>{out, out} << "oo";
    QTest::newRow("Alt+I three times: the magnified view") << QList<int>{in, in, in} << "iii";
    QTest::newRow("Alt+O, Alt+I, Alt+O") << QList<int>{out, in, out} << "oio";
    QTest::newRow("Alt+O three times, Alt+M") << QList<int>{out, out, out, micro} << "ooom";
}

// The keys are played in one run and the handlers in a second, and the results of the two are
// compared.
void TestViews::everyQuickPressOfAPanelButtonsKeyIsOnePress() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, buttons);
    QWidget* top = CP::internal::topLevelWidget(ocul::pWnd1);
    QVERIFY(top != nullptr);
    top->activateWindow();
    // Qt delivers shortcuts only to the active window, so the keys must wait for it.
    QVERIFY(QTest::qWaitForWindowActive(top));
    for (int key : keys) QTest::keyClick(top->windowHandle(), Qt::Key(key), Qt::AltModifier);
    // Read before the event loop gets time in qWait, so that a press acting late would make these
    // values differ from the later ones.
    const double atOnce[] = {ocul::xleft, ocul::ytop};
    QTest::qWait(300);  // longer than any button's delayed release
    const double later[] = {ocul::xleft, ocul::ytop};
    const bool normal = ocul::normalView;
    const QString caption = shownCaption();
    const Picture byKeys = programtest::picture(ocul::pWnd1);

    // The restart puts the view back to the start; otherwise the handlers' steps would be added to
    // those of the keys. All results of the first run are therefore copied out before this.
    fixture_.stop();
    fixture_.start(1920, 1080);
    press(buttons);
    // The same bits, not merely close: the same steps in the same order.
    QVERIFY(later[0] == ocul::xleft && later[1] == ocul::ytop);
    QVERIFY2(atOnce[0] == ocul::xleft && atOnce[1] == ocul::ytop, "a press acted later than it was made");
    QCOMPARE(normal, ocul::normalView);
    QCOMPARE(caption, shownCaption());
    QVERIFY(byKeys == programtest::picture(ocul::pWnd1));
}

// The class with Q_OBJECT is declared in a source file, not a header, so its moc output has to be
// included after it.
QTEST_MAIN(TestViews)
#include "tst_views.moc"
