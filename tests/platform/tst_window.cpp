// Windows: the drawing area has exactly the size asked for and cannot be resized, the
// window sits at its outer position, the metrics stack a second window right below a
// first one with a menu bar, closing turns isWindow() false, and the screen size can be
// pretended; a resized drawing area keeps its world edges and its corner, and pixels()
// reads the picture as pixel() does.
#include <QtTest>

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include "platform/internal/bridge.h"
#include "platform/internal/canvas_impl.h"
#include "platform/layout.h"
#include "platform/menu.h"
#include "platform/testing.h"
#include "platform/window.h"

namespace {
const CP::MenuItemLayout kFileItems[] = {{"E&xit", 1}};
const CP::MenuPopupLayout kPopups[] = {{"&File", kFileItems}};
const CP::MenuLayout kMenu = {"TestMenu", kPopups};
}  // namespace

class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void drawingAreaHasTheExactSize_data();
    void drawingAreaHasTheExactSize();
    void userCannotResize();
    void outerPositionAndTitle();
    void secondWindowStacksBelowTheFirst_data();
    void secondWindowStacksBelowTheFirst();
    void closingTurnsIsWindowFalse();
    void screenSize();
    void resizedTheAreaKeepsItsWorldEdgesAndCorner();
    void pixelsReadsThePictureAsPixelDoes();
};

void TestWindow::drawingAreaHasTheExactSize_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("withMenu");
    QTest::newRow("main window, 640 screen") << QSize(576, 320) << true;
    QTest::newRow("numeric window, 640 screen") << QSize(576, 88) << false;
    QTest::newRow("main window, 1024 screen") << QSize(921, 512) << true;
    QTest::newRow("narrower than its menu bar") << QSize(30, 20) << true;
    QTest::newRow("one pixel") << QSize(1, 1) << false;
}

void TestWindow::drawingAreaHasTheExactSize() {
    QFETCH(QSize, size);
    QFETCH(bool, withMenu);
    CPMenu menu(kMenu);
    CPWindow win("size", withMenu ? &menu : nullptr, CPSize{size.width(), size.height()}, CPPosition{0, 0});
    QCOMPARE(CP::internal::drawingArea(&win)->size(), size);
    QCOMPARE(win.drawingAreaSize().width, size.width());
    QCOMPARE(win.drawingAreaSize().height, size.height());
    // The kept picture covers the area and nothing more.
    QVERIFY(win.pixel(size.width() - 1, size.height() - 1) != 0xFFFFFFFFu);
    QCOMPARE(win.pixel(size.width(), 0), 0xFFFFFFFFu);
    QCOMPARE(win.pixel(0, size.height()), 0xFFFFFFFFu);
    QMainWindow* top = win.impl()->top;
    QCOMPARE(top->menuWidget() != nullptr, withMenu);
}

void TestWindow::userCannotResize() {
    CPWindow win("fixed", CPSize{300, 200}, CPPosition{0, 0});
    QWidget* top = CP::internal::topLevelWidget(&win);
    QCOMPARE(top->minimumSize(), top->maximumSize());
    top->resize(600, 500);
    QCoreApplication::processEvents();
    QCOMPARE(CP::internal::drawingArea(&win)->size(), QSize(300, 200));
    QCOMPARE(top->size(), top->minimumSize());
}

void TestWindow::outerPositionAndTitle() {
    CPWindow win("Eye Simulation", CPSize{200, 100}, CPPosition{37, 81});
    QWidget* top = CP::internal::topLevelWidget(&win);
    QCOMPARE(top->frameGeometry().topLeft(), QPoint(37, 81));
    QCOMPARE(top->windowTitle(), QStringLiteral("Eye Simulation"));
    QVERIFY(top->isVisible());
}

void TestWindow::secondWindowStacksBelowTheFirst_data() {
    QTest::addColumn<QSize>("first");
    QTest::newRow("640 x 480 screen") << QSize(576, 320);
    QTest::newRow("1024 x 768 screen") << QSize(921, 512);
}

void TestWindow::secondWindowStacksBelowTheFirst() {
    // The numeric window goes at the main window's outer height: two sizing borders, the
    // caption, the menu bar and the drawing area.
    QFETCH(QSize, first);
    CPMenu menu(kMenu);
    CPWindow main("main", &menu, CPSize{first.width(), first.height()}, CPPosition{0, 0});
    const int outer = 2 * GetSystemMetrics(SM_CYFRAME) + first.height() + GetSystemMetrics(SM_CYCAPTION) +
                      GetSystemMetrics(SM_CYMENU);
    QVERIFY(GetSystemMetrics(SM_CYMENU) > 10);
    CPWindow numeric("numeric", CPSize{first.width(), 88}, CPPosition{0, outer});
    const QRect above = CP::internal::topLevelWidget(&main)->frameGeometry();
    const QRect below = CP::internal::topLevelWidget(&numeric)->frameGeometry();
    QCOMPARE(above.height(), outer);
    QCOMPARE(below.top(), above.bottom() + 1);
    QCOMPARE(below.left(), above.left());
    // The menu bar's height is the metric's: the drawing area starts right below it.
    QCOMPARE(CP::internal::drawingArea(&main)->mapTo(CP::internal::topLevelWidget(&main), QPoint(0, 0)).y(),
             GetSystemMetrics(SM_CYMENU));
}

void TestWindow::closingTurnsIsWindowFalse() {
    CPWindow win("close me", CPSize{120, 80}, CPPosition{0, 0});
    QVERIFY(win.isWindow());
    QVERIFY(CP::internal::topLevelWidget(&win)->close());
    QVERIFY(!win.isWindow());
    // The object lives on until the program destroys it; drawing on it is harmless.
    win.move(0, 0);
    win.draw(50, 50);
    win.clear(CPColor(0));
    QCOMPARE(win.pixel(10, 10), 0u);
}

void TestWindow::screenSize() {
    CP::testing::overrideScreenSize(800, 600);
    QCOMPARE(CPWindow::screenWidth(), 800);
    QCOMPARE(CPWindow::screenHeight(), 600);
    CP::testing::overrideScreenSize(0, 0);
    const QSize real = QGuiApplication::primaryScreen()->size();
    QCOMPARE(CPWindow::screenWidth(), real.width());
    QCOMPARE(CPWindow::screenHeight(), real.height());
}

void TestWindow::resizedTheAreaKeepsItsWorldEdgesAndCorner() {
    CPMenu menu(kMenu);
    CPWindow win("resize", &menu, CPSize{400, 200}, CPPosition{10, 20});
    win.window(-52.0, 28.0, -20.2, 20.2);
    const QPoint corner = win.impl()->top->frameGeometry().topLeft();
    win.resizeDrawingArea(CPSize{220, 150});
    QCOMPARE(CP::internal::drawingArea(&win)->size(), QSize(220, 150));
    QCOMPARE(win.drawingAreaSize().width, 220);
    QCOMPARE(win.worldMap().width(), 220);
    QCOMPARE(win.worldMap().left(), -52.0);
    QCOMPARE(win.worldMap().right(), 28.0);
    QCOMPARE(win.worldMap().top(), 20.2);
    QCOMPARE(win.impl()->top->frameGeometry().topLeft(), corner);
    QCOMPARE(win.pixel(219, 149), 0x00FFFFFFu);  // blank until drawn again
    QCOMPARE(win.pixel(220, 0), 0xFFFFFFFFu);
    // Drawing reaches the new right edge, into the picture and the scene alike.
    win.drawIntoScene(true);
    win.penColor(CPColor(255, 0, 0));
    win.move(-52.0, 0.0);
    win.draw(28.0, 0.0);
    win.drawIntoScene(false);
    QCOMPARE(win.pixel(219, int(win.worldMap().rowOf(0.0))), 0x000000FFu);
}

void TestWindow::pixelsReadsThePictureAsPixelDoes() {
    CPWindow win("pixels", CPSize{97, 61}, CPPosition{0, 0});
    win.window(0.0, 97.0, 0.0, 61.0);
    win.penColor(CPColor(0, 128, 255));
    win.move(1.0, 1.0);
    win.draw(96.0, 60.0);
    win.move(0.0, 60.0);
    win.draw(96.0, 0.0);
    const std::vector<std::uint32_t> all = win.pixels();
    QCOMPARE(all.size(), std::size_t(97 * 61));
    std::vector<std::uint32_t> one;
    for (int py = 0; py < 61; ++py)
        for (int px = 0; px < 97; ++px) one.push_back(win.pixel(px, py));
    QVERIFY(all == one);
    QVERIFY(std::count(all.begin(), all.end(), 0x00FF8000u) > 90);
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
