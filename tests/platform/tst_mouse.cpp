// The mouse: each left-button event kind and every move reach the callback with their
// code and world position; a double click arrives as its own kind without a press; while
// captured, positions outside the window continue linearly; every press gets one release,
// also when a menu or modal dialog takes the mouse; cursors, and the one the window shows;
// a mouse object outliving its window does nothing.
#include <QtTest>

#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QWindow>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/internal/bridge.h"
#include "platform/mouse.h"
#include "platform/window.h"

namespace {

struct Seen {
    unsigned code;
    double x, y;
};
std::vector<Seen> seen;
CPWindow* captureWindow = nullptr;

void record(CPMouse& m) { seen.push_back({m.event(), m.userX(), m.userY()}); }

// Like the program: capture at every press, release at every release.
void recordAndCapture(CPMouse& m) {
    record(m);
    if (m.event() == CPMouse::LeftButtonDown) m.setCapture(captureWindow);
    if (m.event() == CPMouse::LeftButtonUp) m.releaseCapture();
}

constexpr unsigned kAll = CPMouse::LeftButtonDown | CPMouse::LeftButtonUp | CPMouse::LeftButtonDoubleClick | CPMouse::Move;

}  // namespace

class TestMouse : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void eachKindReachesTheCallback_data();
    void eachKindReachesTheCallback();
    void onlyTheRegisteredKinds();
    void doubleClickArrivesAsItsOwnKind();
    void captureContinuesBeyondTheWindow_data();
    void captureContinuesBeyondTheWindow();
    void positionsFollowTheCurrentWorldWindow();
    void moveWithTheButtonUpEndsThePress();
    void takerOfTheMouseEndsThePress_data();
    void takerOfTheMouseEndsThePress();
    void lostReleaseEndsBeforeTheNextPress();
    void cursorShapes();
    void theWindowShowsTheAreasCursor();
    void mouseOutlivingItsWindowDoesNothing();

private:
    CPWindow* win = nullptr;
    CPMouse* mouse = nullptr;
    QWidget* area() const { return CP::internal::drawingArea(win); }
    QWindow* handle() const { return CP::internal::topLevelWidget(win)->windowHandle(); }
    /// A point of the drawing area in the top-level window's coordinates.
    QPoint inWindow(QPoint p) const { return area()->mapTo(CP::internal::topLevelWidget(win), p); }
    double worldX(double px) const { return win->worldMap().toWorldX(px); }
    double worldY(double py) const { return win->worldMap().toWorldY(py); }
};

void TestMouse::init() {
    seen.clear();
    win = new CPWindow("mouse", CPSize{400, 200}, CPPosition{0, 0});
    win->window(-52.0, 28.0, -20.2, 20.2);
    captureWindow = win;
    mouse = new CPMouse(win);
    mouse->registerEvents(kAll, recordAndCapture);
}

void TestMouse::cleanup() {
    delete win;  // the window first, as the program does
    delete mouse;
    win = nullptr;
    mouse = nullptr;
}

void TestMouse::eachKindReachesTheCallback_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPoint>("pixel");
    QTest::newRow("press") << int(CPMouse::LeftButtonDown) << QPoint(10, 20);
    QTest::newRow("release") << int(CPMouse::LeftButtonUp) << QPoint(399, 199);
    QTest::newRow("double click") << int(CPMouse::LeftButtonDoubleClick) << QPoint(200, 100);
    QTest::newRow("move") << int(CPMouse::Move) << QPoint(1, 1);
}

void TestMouse::eachKindReachesTheCallback() {
    QFETCH(int, kind);
    QFETCH(QPoint, pixel);
    switch (kind) {
    case CPMouse::LeftButtonDown: QTest::mousePress(area(), Qt::LeftButton, {}, pixel); break;
    case CPMouse::LeftButtonUp: QTest::mouseRelease(area(), Qt::LeftButton, {}, pixel); break;
    case CPMouse::LeftButtonDoubleClick: QTest::mouseDClick(area(), Qt::LeftButton, {}, pixel); break;
    default: QTest::mouseMove(handle(), inWindow(pixel)); break;
    }
    QCOMPARE(seen.size(), std::size_t(1));
    QCOMPARE(seen[0].code, unsigned(kind));
    QCOMPARE(seen[0].x, worldX(pixel.x()));
    QCOMPARE(seen[0].y, worldY(pixel.y()));
    if (kind == CPMouse::LeftButtonDown) QTest::mouseRelease(area(), Qt::LeftButton, {}, pixel);
}

void TestMouse::onlyTheRegisteredKinds() {
    mouse->registerEvents(CPMouse::LeftButtonDown, record);
    QTest::mouseMove(handle(), inWindow(QPoint(50, 50)));
    QTest::mouseClick(handle(), Qt::LeftButton, {}, inWindow(QPoint(60, 50)));
    // The right button is not the program's (its context menu is the framework's own).
    QTest::mouseClick(area(), Qt::RightButton, {}, QPoint(70, 50));
    QCOMPARE(seen.size(), std::size_t(1));
    QCOMPARE(seen[0].code, unsigned(CPMouse::LeftButtonDown));
    QCOMPARE(seen[0].x, worldX(60));
}

void TestMouse::doubleClickArrivesAsItsOwnKind() {
    // Two quick clicks through the window system: press, release, double click, release.
    QTest::mouseDClick(handle(), Qt::LeftButton, {}, inWindow(QPoint(120, 80)));
    // (Moves to the click position may come first; they are not part of the clicks.)
    std::vector<Seen> clicks;
    for (const Seen& s : seen)
        if (s.code != CPMouse::Move) clicks.push_back(s);
    std::vector<unsigned> codes;
    for (const Seen& s : clicks) codes.push_back(s.code);
    const std::vector<unsigned> expected = {CPMouse::LeftButtonDown, CPMouse::LeftButtonUp,
                                            CPMouse::LeftButtonDoubleClick, CPMouse::LeftButtonUp};
    QCOMPARE(codes, expected);
    QCOMPARE(clicks[2].x, worldX(120));
    QCOMPARE(clicks[2].y, worldY(80));
}

void TestMouse::captureContinuesBeyondTheWindow_data() {
    QTest::addColumn<QPoint>("outside");  // drawing-area pixels
    QTest::newRow("left and above") << QPoint(-30, -25);
    QTest::newRow("right") << QPoint(450, 100);
    QTest::newRow("below") << QPoint(10, 260);
}

void TestMouse::captureContinuesBeyondTheWindow() {
    QFETCH(QPoint, outside);
    QTest::mousePress(handle(), Qt::LeftButton, {}, inWindow(QPoint(100, 100)));
    QVERIFY(QWidget::mouseGrabber() == area());
    seen.clear();
    QTest::mouseMove(handle(), inWindow(outside));
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, inWindow(outside));
    QCOMPARE(seen.size(), std::size_t(2));
    QCOMPARE(seen[0].code, unsigned(CPMouse::Move));
    QCOMPARE(seen[1].code, unsigned(CPMouse::LeftButtonUp));
    for (int k = 0; k <= 1; ++k) {
        QCOMPARE(seen[k].x, worldX(outside.x()));
        QCOMPARE(seen[k].y, worldY(outside.y()));
    }
    // The values lie beyond the view: further than any point inside it.
    QVERIFY(seen[0].x < -52.0 || seen[0].x > 28.0 || seen[0].y < -20.2 || seen[0].y > 20.2);
    QVERIFY(QWidget::mouseGrabber() == nullptr);  // released with the button
}

void TestMouse::positionsFollowTheCurrentWorldWindow() {
    QTest::mouseMove(handle(), inWindow(QPoint(200, 50)));
    win->window(0.0, 4.0, 0.0, 2.0);  // as a zoom does
    QTest::mouseMove(handle(), inWindow(QPoint(100, 150)));
    QCOMPARE(seen.size(), std::size_t(2));
    QCOMPARE(seen[0].x, -12.0);
    QCOMPARE(seen[1].x, 1.0);
    QCOMPARE(seen[1].y, 0.5);
}

// The release was lost (it went where the area could not see it): the first move that shows
// the button up ends the press there, as that release would have, and is a move after it.
void TestMouse::moveWithTheButtonUpEndsThePress() {
    QTest::mousePress(handle(), Qt::LeftButton, {}, inWindow(QPoint(100, 100)));
    QTest::mouseMove(handle(), inWindow(QPoint(120, 90)));
    seen.clear();
    for (int k = 0; k < 2; ++k) {
        QMouseEvent bare(QEvent::MouseMove, QPointF(150, 60), area()->mapToGlobal(QPointF(150, 60)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(area(), &bare);
    }
    std::vector<unsigned> codes;
    for (const Seen& s : seen) codes.push_back(s.code);
    const std::vector<unsigned> expected = {CPMouse::LeftButtonUp, CPMouse::Move, CPMouse::Move};
    QCOMPARE(codes, expected);
    QCOMPARE(seen[0].x, worldX(150));
    QCOMPARE(seen[0].y, worldY(60));
    QVERIFY(QWidget::mouseGrabber() == nullptr);
    QTest::mouseRelease(area(), Qt::LeftButton, {}, QPoint(150, 60));  // QTest's own button state
}

// A menu or a modal dialog opening while the button is held takes the mouse: the press
// ends at once, at the last position the area saw, and the capture goes with it. A window
// that is neither (a plain second window) leaves the drag alone.
void TestMouse::takerOfTheMouseEndsThePress_data() {
    QTest::addColumn<QString>("taker");
    QTest::addColumn<bool>("ends");
    QTest::newRow("menu") << QStringLiteral("menu") << true;
    QTest::newRow("modal dialog") << QStringLiteral("modal") << true;
    QTest::newRow("window-modal dialog over it") << QStringLiteral("window-modal") << true;
    QTest::newRow("modeless window") << QStringLiteral("modeless") << false;
}

void TestMouse::takerOfTheMouseEndsThePress() {
    QFETCH(QString, taker);
    QFETCH(bool, ends);
    QTest::mousePress(handle(), Qt::LeftButton, {}, inWindow(QPoint(100, 100)));
    QTest::mouseMove(handle(), inWindow(QPoint(130, 70)));
    seen.clear();
    std::unique_ptr<QWidget> other;
    if (taker == "menu") {
        auto* menu = new QMenu;
        other.reset(menu);
        menu->addAction(QStringLiteral("item"));
        menu->popup(area()->mapToGlobal(QPoint(130, 70)));
    } else {
        auto* dialog = new QDialog(taker == "window-modal" ? CP::internal::topLevelWidget(win) : nullptr);
        other.reset(dialog);
        if (taker != "modeless")
            dialog->setWindowModality(taker == "modal" ? Qt::ApplicationModal : Qt::WindowModal);
        dialog->show();
    }
    QTRY_VERIFY(other->isVisible());
    if (ends) {
        QCOMPARE(seen.size(), std::size_t(1));
        QCOMPARE(seen[0].code, unsigned(CPMouse::LeftButtonUp));
        QCOMPARE(seen[0].x, worldX(130));
        QCOMPARE(seen[0].y, worldY(70));
        QVERIFY(QWidget::mouseGrabber() != area());
    } else {
        QCOMPARE(seen.size(), std::size_t(0));
        QVERIFY(QWidget::mouseGrabber() == area());
    }
    // The button comes up over the menu or dialog, which then closes; beside a modeless
    // window the captured area sees it itself.
    if (ends)
        QTest::mouseRelease(other.get(), Qt::LeftButton, {}, other->rect().center());
    else
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, inWindow(QPoint(130, 70)));
    other.reset();
    QTest::mouseMove(handle(), inWindow(QPoint(140, 60)));
    std::size_t releases = 0;
    for (const Seen& s : seen) releases += s.code == CPMouse::LeftButtonUp ? 1 : 0;
    QCOMPARE(releases, std::size_t(1));
    QVERIFY(QWidget::mouseGrabber() == nullptr);
}

// A press whose release never came (no move either) is ended before the next press.
void TestMouse::lostReleaseEndsBeforeTheNextPress() {
    QTest::mousePress(area(), Qt::LeftButton, {}, QPoint(40, 30));
    QTest::mousePress(area(), Qt::LeftButton, {}, QPoint(60, 50));
    QTest::mouseRelease(area(), Qt::LeftButton, {}, QPoint(60, 50));
    std::vector<unsigned> codes;
    for (const Seen& s : seen) codes.push_back(s.code);
    const std::vector<unsigned> expected = {CPMouse::LeftButtonDown, CPMouse::LeftButtonUp,
                                            CPMouse::LeftButtonDown, CPMouse::LeftButtonUp};
    QCOMPARE(codes, expected);
    QCOMPARE(seen[1].x, worldX(40));  // where the first press was last seen
    QCOMPARE(seen[1].y, worldY(30));
}

void TestMouse::cursorShapes() {
    mouse->setCursor(IDC_CROSS);
    QCOMPARE(area()->cursor().shape(), Qt::CrossCursor);
    mouse->setCursor(IDC_ARROW);
    QCOMPARE(area()->cursor().shape(), Qt::ArrowCursor);
}

// What shows is the window's cursor. Qt leaves the window's arrow on it when the pointer
// leaves with the button held; the next event the area handles shows the area's cursor again.
void TestMouse::theWindowShowsTheAreasCursor() {
    // The pointer comes over the area through the window system (enter, then move).
    QTest::mouseMove(area(), QPoint(40, 40));
    mouse->setCursor(IDC_CROSS);
    QTest::mouseMove(area(), QPoint(50, 50));
    QCOMPARE(handle()->cursor().shape(), Qt::CrossCursor);
    QTest::mousePress(handle(), Qt::LeftButton, {}, inWindow(QPoint(50, 50)));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(handle(), &leave);
    QTest::mouseMove(handle(), inWindow(QPoint(50, 260)));
    QCOMPARE(handle()->cursor().shape(), Qt::CrossCursor);
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, inWindow(QPoint(50, 100)));
    QTest::mouseMove(handle(), inWindow(QPoint(60, 100)));
    QCOMPARE(handle()->cursor().shape(), Qt::CrossCursor);
    mouse->setCursor(IDC_ARROW);
    QTest::mouseMove(handle(), inWindow(QPoint(70, 100)));
    QCOMPARE(handle()->cursor().shape(), Qt::ArrowCursor);
}

void TestMouse::mouseOutlivingItsWindowDoesNothing() {
    CPWindow* other = new CPWindow("short-lived", CPSize{100, 100}, CPPosition{0, 0});
    CPMouse* orphan = new CPMouse(other);
    orphan->registerEvents(kAll, record);
    orphan->setCapture(other);
    QVERIFY(QWidget::mouseGrabber() != nullptr);
    delete other;
    QVERIFY(QWidget::mouseGrabber() == nullptr);
    orphan->setCapture(win);
    orphan->setCursor(IDC_CROSS);
    orphan->releaseCapture();
    orphan->registerEvents(kAll, record);
    QVERIFY(QWidget::mouseGrabber() == nullptr);
    QCOMPARE(area()->cursor().shape(), Qt::ArrowCursor);
    delete orphan;
    // The remaining window's mouse still works.
    QTest::mouseMove(handle(), inWindow(QPoint(5, 5)));
    QCOMPARE(seen.size(), std::size_t(1));
}

QTEST_MAIN(TestMouse)
#include "tst_mouse.moc"
