// The cursor the user sees: the crosshair over a handle that a press would grab and for the
// whole of a drag that grabbed something, the arrow elsewhere, whatever way the pointer went
// before. What shows is the cursor of the main window's window-system window, not the one
// the drawing area asked for: the two part when the pointer leaves the window in a drag.
#include <QEnterEvent>
#include <QTest>
#include <QWindow>

#include "mouse_fixture.h"

using namespace mousetest;

namespace {

QWidget* mainWindow() { return area()->window(); }

/// The cursor the window system shows over the main window (and everywhere while the
/// drawing area holds the mouse).
Qt::CursorShape shownCursor() { return mainWindow()->windowHandle()->cursor().shape(); }

/// What the window system reports when the pointer crosses the main window's border with
/// the button held. Going out it reports the leave; coming back in, X11 reports an enter
/// that Qt drops while a button is held, so none reaches the widgets (enterReported false).
void pointerLeaves() {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(mainWindow()->windowHandle(), &leave);
}
void pointerEnters(double x, double y) {
    const QPointF at = area()->mapTo(mainWindow(), pixelOf(x, y));
    QEnterEvent enter(at, at, mainWindow()->mapToGlobal(at));
    QCoreApplication::sendEvent(mainWindow()->windowHandle(), &enter);
}

enum class Start { ObjectPoint, LensEdge, EmptySpace };
enum class Out { Below, Left, Above, Right };

QPointF startAt(Start s) {
    switch (s) {
    case Start::ObjectPoint: return {ocul::a0, ocul::b0};
    case Start::LensEdge: return {ocul::u, ocul::v};
    case Start::EmptySpace: return {-8.0, 8.0};  // clear of every handle in both views
    }
    return {};
}

/// A point beyond the view on the given side, as far out as the pointer may go.
QPointF outside(Out side, QPointF from) {
    const double w = ocul::xright - ocul::xleft, h = ocul::ytop - ocul::ybottom;
    switch (side) {
    case Out::Below: return {from.x(), ocul::ybottom - 0.2 * h};
    case Out::Left: return {ocul::xleft - 0.1 * w, from.y()};
    case Out::Above: return {from.x(), ocul::ytop + 0.1 * h};
    case Out::Right: return {ocul::xright + 0.1 * w, from.y()};
    }
    return from;
}

}  // namespace

Q_DECLARE_METATYPE(Start)
Q_DECLARE_METATYPE(Out)

class TestMouseCursor : public QObject {
    Q_OBJECT
private slots:
    void init() { openProgram(); }
    void cleanup() { closeProgram(); }

    void crosshairWhateverTheRoute_data();
    void crosshairWhateverTheRoute();
};

// A drag leaves the main window, its first move or a later one, and comes back, with or
// without an enter reported; during it the cursor keeps the shape of its press (the
// crosshair when something was grabbed), and after its release hovering shows the
// crosshair over a handle and the arrow elsewhere.
void TestMouseCursor::crosshairWhateverTheRoute_data() {
    QTest::addColumn<bool>("magnified");
    QTest::addColumn<Start>("start");
    QTest::addColumn<Out>("out");
    QTest::addColumn<bool>("firstMoveOut");
    QTest::addColumn<bool>("enterReported");
    QTest::newRow("figure from the bottom edge down into the numeric window")
        << false << Start::ObjectPoint << Out::Below << true << false;
    QTest::newRow("figure out to the left first") << false << Start::ObjectPoint << Out::Left << true << false;
    QTest::newRow("figure out above the menu bar first") << false << Start::ObjectPoint << Out::Above << true << false;
    QTest::newRow("figure out after a move inside") << false << Start::ObjectPoint << Out::Below << false << false;
    QTest::newRow("figure out and back with an enter") << false << Start::ObjectPoint << Out::Below << true << true;
    QTest::newRow("lens edge out to the right first") << true << Start::LensEdge << Out::Right << true << false;
    QTest::newRow("lens edge out above first") << true << Start::LensEdge << Out::Above << true << false;
    QTest::newRow("nothing grabbed, out below first") << false << Start::EmptySpace << Out::Below << true << false;
}

void TestMouseCursor::crosshairWhateverTheRoute() {
    QFETCH(bool, magnified);
    QFETCH(Start, start);
    QFETCH(Out, out);
    QFETCH(bool, firstMoveOut);
    QFETCH(bool, enterReported);
    if (magnified) ocul::micro();
    const bool grabs = start != Start::EmptySpace;
    const QPointF at = startAt(start);
    const QPointF empty = startAt(Start::EmptySpace);

    // Over empty space first: the arrow, so that a press on empty space keeps it.
    hover(empty.x(), empty.y());
    QCOMPARE(shownCursor(), Qt::ArrowCursor);
    hover(at.x(), at.y());
    QCOMPARE(shownCursor(), grabs ? Qt::CrossCursor : Qt::ArrowCursor);
    const Qt::CursorShape during = shownCursor();

    press(at.x(), at.y());
    QCOMPARE(shownCursor(), during);
    if (!firstMoveOut) {
        drag(at.x() + 0.5, at.y() + 0.5);
        QCOMPARE(shownCursor(), during);
    }
    pointerLeaves();
    const QPointF far = outside(out, at);
    drag(far.x(), far.y());
    QCOMPARE(shownCursor(), during);
    drag(far.x() + 1.0, far.y() - 1.0);
    QCOMPARE(shownCursor(), during);
    // Back over the drawing area, still dragging.
    const QPointF back = {(at.x() + ocul::xleft) / 2.0 + 1.0, at.y() / 2.0};
    if (enterReported) pointerEnters(back.x(), back.y());
    drag(back.x(), back.y());
    QCOMPARE(shownCursor(), during);
    release(back.x(), back.y());
    QCOMPARE(shownCursor(), Qt::ArrowCursor);

    // Hovering: the crosshair over the handle wherever it is now, the arrow elsewhere.
    const QPointF handle = start == Start::LensEdge ? QPointF(ocul::u, ocul::v) : QPointF(ocul::a0, ocul::b0);
    hover(empty.x() + 0.5, empty.y());
    QCOMPARE(shownCursor(), Qt::ArrowCursor);
    hover(handle.x(), handle.y());
    QCOMPARE(cursorShape(), Qt::CrossCursor);  // what the program asked for
    QCOMPARE(shownCursor(), Qt::CrossCursor);  // what the user sees
    hover(empty.x(), empty.y() + 0.5);
    QCOMPARE(shownCursor(), Qt::ArrowCursor);
    hover(handle.x(), handle.y());
    QCOMPARE(shownCursor(), Qt::CrossCursor);
}

QTEST_MAIN(TestMouseCursor)
#include "tst_mouse_cursor.moc"
