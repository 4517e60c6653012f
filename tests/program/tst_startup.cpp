// Start-up on pretended screens: the sizes and places of the two windows and the two
// panels, the main loop's tests, and shutdown.
#include <QtTest>
#include <QWidget>

#include <cfenv>
#include <cmath>

#include "fixture.h"
#include "interaction/views.h"
#include "platform/app.h"
#include "platform/internal/bridge.h"
#include "platform/internal/dialog_impl.h"

namespace {

QWidget* topOf(const CPWindow* window) { return CP::internal::topLevelWidget(window); }
QWidget* areaOf(const CPWindow* window) { return CP::internal::drawingArea(window); }
// The result can be null, so the tests check it with QVERIFY before they use the widget.
QWidget* panelOf(const CPDialog& dialog) { return dialog.impl()->widget; }

}  // namespace

// Every test starts the program itself, because the screen size has to be chosen before the
// windows exist; cleanup() is the matching stop.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test and after each data row, also when a check has failed,
    // since a failed check merely returns from the test function. Four rows of sizes thus mean
    // four separate starts and stops, and no row sees the windows of the one before.
    void cleanup() { fixture_.stop(); }

    // Qt Test finds the table of a test by its name plus "_data", so the two must be renamed
    // together.
    void windowSizesFollowTheScreen_data();
    void windowSizesFollowTheScreen();
    void numericWindowLiesDirectlyBelowTheMainWindow_data();
    void numericWindowLiesDirectlyBelowTheMainWindow();
    void panelsLieFlushInTheirCorners_data();
    void panelsLieFlushInTheirCorners();
    void windowsTitlesAndWorldWindows();
    void startsRunningWithCleanFloatingPointFlags();
    void mainLoopEndsAtOnceWhenQuitting();
    void mainLoopEndsWhenEitherWindowIsClosed_data();
    void mainLoopEndsWhenEitherWindowIsClosed();

private:
    ProgramFixture fixture_;
};

// The column names and types must match the QFETCH lines of the test, which look them up by name
// at run time.
void TestStartup::windowSizesFollowTheScreen_data() {
    QTest::addColumn<int>("sw");
    QTest::addColumn<int>("sh");
    QTest::addColumn<int>("mainWidth");
    QTest::addColumn<int>("mainHeight");
    QTest::addColumn<int>("numericWidth");
    QTest::addColumn<int>("numericHeight");
    // 90 % of the width; 0.666666667 and 0.184 of the height, truncated.
    QTest::newRow("640x480") << 640 << 480 << 576 << 320 << 576 << 88;
    QTest::newRow("800x600") << 800 << 600 << 720 << 400 << 720 << 110;
    // Truncation shows here: 0.9 * 1024 = 921.6 gives 921, and 0.184 * 768 = 141.3 gives 141.
    // Rounding would give 922 for the width and fail this row.
    QTest::newRow("1024x768") << 1024 << 768 << 921 << 512 << 921 << 141;
    QTest::newRow("1920x1080") << 1920 << 1080 << 1728 << 720 << 1728 << 198;
}

void TestStartup::windowSizesFollowTheScreen() {
    QFETCH(int, sw);
    QFETCH(int, sh);
    QFETCH(int, mainWidth);
    QFETCH(int, mainHeight);
    QFETCH(int, numericWidth);
    QFETCH(int, numericHeight);
    fixture_.start(sw, sh);
    QCOMPARE(ocul::pWnd1->drawingAreaSize().width, mainWidth);
    QCOMPARE(ocul::pWnd1->drawingAreaSize().height, mainHeight);
    QCOMPARE(ocul::pWnd2->drawingAreaSize().width, numericWidth);
    QCOMPARE(ocul::pWnd2->drawingAreaSize().height, numericHeight);
    // The picture fills the whole drawing area.
    QCOMPARE(ocul::pWnd1->pixel(0, 0), ocul::backColor);
    // Pixel indices start at 0, so the last one is the size minus 1. Together the two opposite
    // corners show that the picture reaches all four borders.
    QCOMPARE(ocul::pWnd1->pixel(mainWidth - 1, mainHeight - 1), ocul::backColor);
    QCOMPARE(ocul::pWnd2->pixel(numericWidth / 2, 1), ocul::backColor2);
}

void TestStartup::numericWindowLiesDirectlyBelowTheMainWindow_data() {
    QTest::addColumn<int>("sw");
    QTest::addColumn<int>("sh");
    QTest::newRow("1024x768") << 1024 << 768;
    QTest::newRow("1920x1080") << 1920 << 1080;
}

void TestStartup::numericWindowLiesDirectlyBelowTheMainWindow() {
    QFETCH(int, sw);
    QFETCH(int, sh);
    fixture_.start(sw, sh);
    // frameGeometry() counts a window's title bar and borders if it has them, so the windows are
    // compared by their outer edges.
    const QRect main = topOf(ocul::pWnd1)->frameGeometry();
    const QRect numeric = topOf(ocul::pWnd2)->frameGeometry();
    QCOMPARE(main.topLeft(), QPoint(0, 0));
    QCOMPARE(numeric.left(), main.left());
    QCOMPARE(numeric.width(), main.width());
    // QRect::bottom() is the last row inside the rectangle, top + height - 1. The row directly
    // below is therefore bottom() + 1: no gap and no overlap.
    QCOMPARE(numeric.top(), main.bottom() + 1);
}

void TestStartup::panelsLieFlushInTheirCorners_data() {
    QTest::addColumn<int>("sw");
    QTest::addColumn<int>("sh");
    QTest::newRow("1024x768") << 1024 << 768;
    QTest::newRow("1920x1080") << 1920 << 1080;
}

void TestStartup::panelsLieFlushInTheirCorners() {
    QFETCH(int, sw);
    QFETCH(int, sh);
    fixture_.start(sw, sh);
    QWidget* area = areaOf(ocul::pWnd1);
    QWidget* zoomPanel = panelOf(ocul::myButtonBar);
    QWidget* microPanel = panelOf(ocul::myMicroscope);
    // A failed QVERIFY leaves the test, so the lines below never use a null panel.
    QVERIFY(zoomPanel != nullptr && microPanel != nullptr);
    QVERIFY(zoomPanel->isVisible() && microPanel->isVisible());
    // A child's geometry is given in its parent's coordinates. Only with the drawing area as
    // parent can the corners below be compared with its width and height.
    QCOMPARE(zoomPanel->parentWidget(), area);
    QCOMPARE(microPanel->parentWidget(), area);
    const QRect zoom = zoomPanel->frameGeometry();
    const QRect microscope = microPanel->frameGeometry();
    // bottomRight() is the last pixel inside the panel. On the 1024x768 screen the area is
    // 921x512, so the corner must be (920, 511).
    QCOMPARE(zoom.bottomRight(), QPoint(area->width() - 1, area->height() - 1));
    QCOMPARE(microscope.topRight(), QPoint(area->width() - 1, 0));
    // Each panel has its own size; the zoom panel is the taller, the microscope the wider.
    QVERIFY(zoom.height() > microscope.height());
    QVERIFY(microscope.width() > zoom.width());
    // The ampersand marks the shortcut letter and is part of the text returned.
    QCOMPARE(QString::fromStdString(ocul::inButton.text()), QStringLiteral("Zoom &in"));
    QCOMPARE(QString::fromStdString(ocul::outButton.text()), QStringLiteral("Zoom &out"));
    QCOMPARE(QString::fromStdString(ocul::microButton.text()), QStringLiteral("&max zoom"));
    // The cast gives both sides the same pointer type, which QCOMPARE needs.
    QCOMPARE(ocul::pMicroButton, static_cast<CPButtonBase*>(&ocul::microButton));
}

void TestStartup::windowsTitlesAndWorldWindows() {
    fixture_.start(1024, 768);
    QCOMPARE(topOf(ocul::pWnd1)->windowTitle(), QStringLiteral("Eye Simulation"));
    QCOMPARE(topOf(ocul::pWnd2)->windowTitle(), QStringLiteral("Numeric Output - measures in [mm] or [mm2]"));
    const CP::WorldMap& main = ocul::pWnd1->worldMap();
    QCOMPARE(main.left(), -52.0);
    QCOMPARE(main.right(), 28.0);
    QCOMPARE(main.bottom(), -20.2);
    QCOMPARE(main.top(), 20.2);
    // QCOMPARE allows doubles a small relative error, which leaves no room around zero: left and
    // bottom must be exactly 0.0.
    const CP::WorldMap& numeric = ocul::pWnd2->worldMap();
    QCOMPARE(numeric.left(), 0.0);
    QCOMPARE(numeric.right(), 111.1);
    QCOMPARE(numeric.bottom(), 0.0);
    QCOMPARE(numeric.top(), 10.0);
    QVERIFY(ocul::pMouse != nullptr);
    QVERIFY(ocul::pMenu != nullptr);
}

void TestStartup::startsRunningWithCleanFloatingPointFlags() {
    // A pending flag from before start-up must not survive it.
    volatile double zero = 0.0;
    // Volatile operands keep the compiler from working out the quotient beforehand; the division
    // has to run to raise the flag.
    volatile double quotient = 1.0 / zero;
    (void)quotient;
    // Makes sure a flag really is pending; otherwise the check after the start would pass without
    // proving anything.
    QVERIFY(std::fetestexcept(FE_DIVBYZERO) != 0);
    fixture_.start();
    QCOMPARE(std::fetestexcept(FE_ALL_EXCEPT), 0);
    QCOMPARE(ocul::state, ocul::running);
}

void TestStartup::mainLoopEndsAtOnceWhenQuitting() {
    fixture_.start();
    // A press of Zoom in waiting in the queue: a loop that finds the program quitting
    // must not dispatch it.
    QWidget* zoomPanel = panelOf(ocul::myButtonBar);
    QVERIFY(zoomPanel != nullptr);
    const double xleftBefore = ocul::xleft;
    // A queued call runs only when an event loop takes it from the queue, so at this point nothing
    // has zoomed yet.
    QMetaObject::invokeMethod(
        zoomPanel, [] { ocul::zoomIn(); }, Qt::QueuedConnection);
    ocul::quit();
    QCOMPARE(ocul::state, ocul::quitting);
    ocul::mainLoop();
    // The left edge of the view serves as the witness: had the loop dispatched the waiting zoom,
    // it would have moved.
    QCOMPARE(ocul::xleft, xleftBefore);
    // Quitting closes nothing by itself.
    QVERIFY(ocul::pWnd1->isWindow());
    QVERIFY(ocul::pWnd2->isWindow());
}

void TestStartup::mainLoopEndsWhenEitherWindowIsClosed_data() {
    QTest::addColumn<bool>("closeMain");
    QTest::newRow("main window closed") << true;
    QTest::newRow("numeric window closed") << false;
}

void TestStartup::mainLoopEndsWhenEitherWindowIsClosed() {
    QFETCH(bool, closeMain);
    fixture_.start();
    // One test body covers both directions: the row picks the window to close, and the other one
    // must survive.
    CPWindow* closed = closeMain ? ocul::pWnd1 : ocul::pWnd2;
    CPWindow* other = closeMain ? ocul::pWnd2 : ocul::pWnd1;
    // The user closes the window while the loop runs.
    QTimer::singleShot(0, topOf(closed), [closed] { topOf(closed)->close(); });
    // Should the close not end the loop, this ends it instead and the checks below fail.
    QTimer guard;
    // The timer is a local object, so it dies with the test and cannot quit the program of a later
    // one.
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { ocul::quit(); });
    guard.start(20000);
    ocul::mainLoop();
    QVERIFY(!closed->isWindow());
    QVERIFY(other->isWindow());
    // Tells the two ways out apart: the guard's quit() would have left the state at quitting, so
    // running means that the close itself ended the loop.
    QCOMPARE(ocul::state, ocul::running);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
