// What a press grabs and what the cursor shows: the grab limit against the squared
// distance, the handles of the lens and the retina only in the magnified view, the order
// in which handles win, presses on empty space, and double clicks.
#include <QTest>

#include "mouse_fixture.h"

using namespace mousetest;

namespace {

enum class View { Start, OneZoomIn, TwoZoomIns, Microscope, BackOut, Widest };

void goTo(View view) {
    switch (view) {
    case View::Start: break;
    case View::OneZoomIn: ocul::zoomIn(); break;
    case View::TwoZoomIns: ocul::zoomIn(); ocul::zoomIn(); break;
    case View::Microscope: ocul::micro(); break;
    case View::BackOut: ocul::zoomIn(); ocul::zoomIn(); ocul::zoomOut(); break;
    case View::Widest:
        for (int i = 0; i < 8; ++i) ocul::zoomOut();
        break;
    }
}

/// What a press grabbed, told by the value boxes it rewrote.
enum class Grab { Nothing, ObjectPoint, Lens, Retina };

Grab grabbedBy(const BoxTexts& boxes) {
    if (boxes.writes(1) > 0) return Grab::ObjectPoint;
    if (boxes.writes(4) > 0) return Grab::Lens;
    if (boxes.writes(6) > 0) return Grab::Retina;
    return Grab::Nothing;
}

enum class Handle { ObjectPoint, LensTop, LensBottom, LensMirror, Retina, Empty };

QPointF handlePosition(Handle h) {
    switch (h) {
    case Handle::ObjectPoint: return {ocul::a0, ocul::b0};
    case Handle::LensTop: return {ocul::u, ocul::v};
    case Handle::LensBottom: return {ocul::u, -ocul::v};
    case Handle::LensMirror: return {-ocul::u, ocul::v};
    case Handle::Retina: return {ocul::x[3] + ocul::r[3] * ocul::tFactor, 0.0};
    case Handle::Empty: return {-8.0, 8.0};
    }
    return {};
}

}  // namespace

Q_DECLARE_METATYPE(View)
Q_DECLARE_METATYPE(Grab)
Q_DECLARE_METATYPE(Handle)

class TestMouseGrab : public QObject {
    Q_OBJECT
private slots:
    void init() { openProgram(); }
    void cleanup() { closeProgram(); }

    void grabLimit_data();
    void grabLimit();
    void handlesByView_data();
    void handlesByView();
    void pressOnEmptySpaceFreezesTheCursor_data();
    void pressOnEmptySpaceFreezesTheCursor();
    void doubleClickDoesNotMoveThePoint();
    void objectPointWinsOverTheRetinaMirror();
    void captureFromPressToRelease();
};

// The grab limit is (view width) / 20 in mm², compared with the squared distance: 2 mm in
// the 80 mm start view, 8 mm in the 1280 mm widest view.
void TestMouseGrab::grabLimit_data() {
    QTest::addColumn<View>("view");
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<bool>("grabbed");
    QTest::newRow("start, 1.9 mm right") << View::Start << 1.9 << 0.0 << true;
    QTest::newRow("start, 1.9 mm left") << View::Start << -1.9 << 0.0 << true;
    QTest::newRow("start, 1.9 mm up") << View::Start << 0.0 << 1.9 << true;
    QTest::newRow("start, diagonal 1.84 mm") << View::Start << 1.3 << -1.3 << true;
    QTest::newRow("start, 2.1 mm right") << View::Start << 2.1 << 0.0 << false;
    QTest::newRow("start, 2.1 mm down") << View::Start << 0.0 << -2.1 << false;
    QTest::newRow("start, diagonal 2.12 mm") << View::Start << -1.5 << 1.5 << false;
    QTest::newRow("start, 3 mm: the limit is not a distance") << View::Start << 3.0 << 0.0 << false;
    QTest::newRow("widest, 7 mm") << View::Widest << 7.0 << 0.0 << true;
    QTest::newRow("widest, 9 mm") << View::Widest << -9.0 << 0.0 << false;
}

void TestMouseGrab::grabLimit() {
    QFETCH(View, view);
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(bool, grabbed);
    goTo(view);
    const double x0 = ocul::a0, y0 = ocul::b0;
    const double px = x0 + dx, py = y0 + dy;

    hover(px, py);
    QCOMPARE(cursorShape(), grabbed ? Qt::CrossCursor : Qt::ArrowCursor);

    BoxTexts boxes;
    press(px, py);
    if (grabbed) {
        // The press moves the object point under the pointer.
        QVERIFY(std::fabs(ocul::a0 - px) <= pixelX());
        QVERIFY(std::fabs(ocul::b0 - py) <= pixelY());
        QCOMPARE(grabbedBy(boxes), Grab::ObjectPoint);
        QCOMPARE(boxes[1], boxText(1, ocul::a0));
        QCOMPARE(boxes[2], boxText(2, ocul::b0));
        QCOMPARE(boxes[3], boxText(3, ocul::f()));
        // and the drag follows the pointer
        drag(px - 3.0 * dx - 1.0, py);
        QVERIFY(std::fabs(ocul::a0 - (px - 3.0 * dx - 1.0)) <= pixelX());
    } else {
        QCOMPARE(ocul::a0, x0);
        QCOMPARE(ocul::b0, y0);
        drag(px - 5.0, py + 1.0);
        QCOMPARE(ocul::a0, x0);
        QCOMPARE(ocul::b0, y0);
        QCOMPARE(boxes.totalWrites(), 0);
    }
    release(px, py);
    QCOMPARE(cursorShape(), Qt::ArrowCursor);
}

// Lens edge and retina are handles only in the magnified view (two zoom-ins or the
// microscope button); the lens handle has four images: (±u, ±v).
void TestMouseGrab::handlesByView_data() {
    QTest::addColumn<View>("view");
    QTest::addColumn<Handle>("handle");
    QTest::addColumn<Grab>("grab");
    QTest::newRow("start: object point") << View::Start << Handle::ObjectPoint << Grab::ObjectPoint;
    QTest::newRow("start: lens edge") << View::Start << Handle::LensTop << Grab::Nothing;
    QTest::newRow("start: retina") << View::Start << Handle::Retina << Grab::Nothing;
    QTest::newRow("start: empty space") << View::Start << Handle::Empty << Grab::Nothing;
    QTest::newRow("one zoom-in: lens edge") << View::OneZoomIn << Handle::LensTop << Grab::Nothing;
    QTest::newRow("one zoom-in: retina") << View::OneZoomIn << Handle::Retina << Grab::Nothing;
    QTest::newRow("two zoom-ins: lens edge above") << View::TwoZoomIns << Handle::LensTop << Grab::Lens;
    QTest::newRow("two zoom-ins: lens edge below") << View::TwoZoomIns << Handle::LensBottom << Grab::Lens;
    QTest::newRow("two zoom-ins: lens mirror (-u, v)") << View::TwoZoomIns << Handle::LensMirror << Grab::Lens;
    QTest::newRow("two zoom-ins: retina") << View::TwoZoomIns << Handle::Retina << Grab::Retina;
    QTest::newRow("two zoom-ins: empty space") << View::TwoZoomIns << Handle::Empty << Grab::Nothing;
    QTest::newRow("microscope: lens edge") << View::Microscope << Handle::LensTop << Grab::Lens;
    QTest::newRow("microscope: retina") << View::Microscope << Handle::Retina << Grab::Retina;
    QTest::newRow("zoomed out of magnified: lens edge") << View::BackOut << Handle::LensTop << Grab::Nothing;
    QTest::newRow("zoomed out of magnified: retina") << View::BackOut << Handle::Retina << Grab::Nothing;
}

void TestMouseGrab::handlesByView() {
    QFETCH(View, view);
    QFETCH(Handle, handle);
    QFETCH(Grab, grab);
    goTo(view);
    const QPointF at = handlePosition(handle);
    const double tFactor0 = ocul::tFactor;
    const Lens lens0 = Lens::current();

    hover(at.x(), at.y());
    QCOMPARE(cursorShape(), grab == Grab::Nothing ? Qt::ArrowCursor : Qt::CrossCursor);

    BoxTexts boxes;
    press(at.x(), at.y());
    QCOMPARE(grabbedBy(boxes), grab);
    QCOMPARE(cursorShape(), grab == Grab::Nothing ? Qt::ArrowCursor : Qt::CrossCursor);
    switch (grab) {
    case Grab::ObjectPoint:
        QVERIFY(std::fabs(ocul::a0 - at.x()) <= pixelX());
        QCOMPARE(boxes[1], boxText(1, ocul::a0));
        QCOMPARE(boxes.writes(4) + boxes.writes(6), 0);
        break;
    case Grab::Lens:
        QCOMPARE(boxes[4], boxText(4, ocul::r[1]));
        QCOMPARE(boxes[5], boxText(5, ocul::r[2]));
        QCOMPARE(ocul::tFactor, tFactor0);
        break;
    case Grab::Retina:
        QCOMPARE(boxes[6], boxText(6, ocul::eyeLength()));
        QVERIFY(std::fabs(ocul::eyeLength() - at.x()) <= pixelX());
        QVERIFY(Lens::current() == lens0);
        break;
    case Grab::Nothing:
        QCOMPARE(boxes.totalWrites(), 0);
        QCOMPARE(ocul::tFactor, tFactor0);
        QVERIFY(Lens::current() == lens0);
        break;
    }
    release(at.x(), at.y());
    QCOMPARE(cursorShape(), Qt::ArrowCursor);
}

// A press that grabs nothing leaves everything as it is, and while the button is held the
// cursor keeps whatever shape it had, over handles or not; the release shows the arrow.
void TestMouseGrab::pressOnEmptySpaceFreezesTheCursor_data() {
    QTest::addColumn<bool>("crossBefore");
    QTest::newRow("cross before the press") << true;
    QTest::newRow("arrow before the press") << false;
}

void TestMouseGrab::pressOnEmptySpaceFreezesTheCursor() {
    QFETCH(bool, crossBefore);
    const Qt::CursorShape frozen = crossBefore ? Qt::CrossCursor : Qt::ArrowCursor;
    hover(crossBefore ? -40.5 : -10.0, crossBefore ? 0.5 : 10.0);
    QCOMPARE(cursorShape(), frozen);

    const Picture before = picture();
    BoxTexts boxes;
    press(-10.0, -10.0);
    QCOMPARE(cursorShape(), frozen);
    for (const QPointF& p : {QPointF(-40.0, 0.0), QPointF(-20.0, 5.0), QPointF(-39.5, -0.5)}) {
        drag(p.x(), p.y());
        QCOMPARE(cursorShape(), frozen);
        QCOMPARE(ocul::a0, -40.0);
        QCOMPARE(ocul::b0, 0.0);
    }
    QCOMPARE(boxes.totalWrites(), 0);
    QVERIFY(picture() == before);
    release(-39.5, -0.5);
    QCOMPARE(cursorShape(), Qt::ArrowCursor);
    // Released: hovering works again.
    hover(-40.0, 0.0);
    QCOMPARE(cursorShape(), Qt::CrossCursor);
}

// The second press of a double click arrives as a double-click event: it grabs nothing,
// and moves after it drag nothing, even with the button down.
void TestMouseGrab::doubleClickDoesNotMoveThePoint() {
    press(-40.5, 0.5);
    release(-40.5, 0.5);
    const double a0 = ocul::a0, b0 = ocul::b0;
    QVERIFY(std::fabs(a0 - -40.5) <= pixelX());

    BoxTexts boxes;
    doubleClick(-39.5, -0.5);
    QCOMPARE(ocul::a0, a0);
    QCOMPARE(ocul::b0, b0);
    drag(-35.0, 3.0);
    QCOMPARE(ocul::a0, a0);
    QCOMPARE(ocul::b0, b0);
    release(-35.0, 3.0);
    QCOMPARE(ocul::a0, a0);
    QCOMPARE(boxes.totalWrites(), 0);
    QCOMPARE(cursorShape(), Qt::ArrowCursor);
}

// In the magnified view the retina handle has a mirror image at x = -(x3 + r3 tFactor),
// about -24; an object point at -25 lies within the grab limit of both. The object point
// is tested first and wins. (The view starts at -12, so this press lies left of the
// drawing area; the mapping continues linearly there.)
void TestMouseGrab::objectPointWinsOverTheRetinaMirror() {
    ocul::micro();
    ocul::a0 = -25.0;
    ocul::b0 = 0.0;
    ocul::redrawView();
    const double mirror = -(ocul::x[3] + ocul::r[3] * ocul::tFactor);
    QVERIFY(std::fabs(mirror - -24.0) < 1e-9);
    const double tFactor0 = ocul::tFactor;

    BoxTexts boxes;
    press(-24.5, 0.2);
    QCOMPARE(grabbedBy(boxes), Grab::ObjectPoint);
    QCOMPARE(ocul::a0, -25.0);  // the press keeps the point at x <= -25
    QCOMPARE(boxes.writes(6), 0);
    // The drag goes on with the object point: in this view (from -12) its steps keep it at -25.
    boxes.forget();
    drag(-27.0, 0.5);
    QCOMPARE(ocul::a0, -25.0);
    QVERIFY(std::fabs(ocul::b0 - 0.5) <= pixelY());
    QCOMPARE(boxes.writes(2), 1);
    QCOMPARE(ocul::tFactor, tFactor0);
    release(-27.0, 0.5);
}

// The drawing area holds the mouse from every press to its release, grab or no grab, so
// a drag goes on outside the window.
void TestMouseGrab::captureFromPressToRelease() {
    for (const QPointF& p : {QPointF(-40.0, 0.0), QPointF(-10.0, -10.0)}) {
        QVERIFY(QWidget::mouseGrabber() == nullptr);
        press(p.x(), p.y());
        QVERIFY(QWidget::mouseGrabber() == area());
        release(p.x(), p.y());
        QVERIFY(QWidget::mouseGrabber() == nullptr);
    }
}

QTEST_MAIN(TestMouseGrab)
#include "tst_mouse_grab.moc"
