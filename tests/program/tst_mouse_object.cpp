// Dragging the object point: the limits of the press and of the drag steps, the value
// boxes, and the picture each step leaves (no trace of the old rays or figure).
#include <QTest>

#include "mouse_fixture.h"

using namespace mousetest;

namespace {

/// Every check of the picture and the boxes after an object-point step. Erasing paints
/// each old segment in the colour of the region it crosses, so single pixels of outlines
/// it crosses may take the neighbouring colour; `reach` is how far (in pixels) from a
/// colour border such a pixel may lie: 1, or 2 where the eye is only a few pixels tall.
void checkObjectStep(const BoxTexts& boxes, int reach = 1) {
    QCOMPARE(boxes[1], boxText(1, ocul::a0));
    QCOMPARE(boxes[2], boxText(2, ocul::b0));
    QCOMPARE(boxes[3], boxText(3, ocul::f()));
    Picture stepped, fresh;
    const Difference d = compareWithRedraw(&stepped, &fresh);
    QCOMPARE(d.strayLines, 0L);
    QCOMPARE(d.missingLines, 0L);
    std::string where;
    const long away = differencesAwayFromBorders(stepped, fresh, reach, &where);
    QVERIFY2(away == 0, where.c_str());
}

}  // namespace

class TestMouseObject : public QObject {
    Q_OBJECT
private slots:
    void init() { openProgram(); }
    void cleanup() { closeProgram(); }

    void dragLimits_data();
    void dragLimits();
    void pressKeepsOnlyTheMinus25Limit_data();
    void pressKeepsOnlyTheMinus25Limit();
    void longDragLeavesNoTrace();
    void dragStepsInTheWidestView();
    void erasingABlockedRayLeavesNoDot();
};

// One drag step from the start point towards a target: the view bounds, the -25 mm limit
// and the elevation limit |a0| >= 1.38 |b0|. "exact" columns are NaN where the value only
// follows the pointer (to within one pixel).
void TestMouseObject::dragLimits_data() {
    QTest::addColumn<double>("toX");
    QTest::addColumn<double>("toY");
    QTest::addColumn<double>("wantA0");  // NaN: the pointer's x
    QTest::addColumn<double>("wantB0");  // NaN: the pointer's y
    QTest::addColumn<bool>("elevated");  // a0 pushed to -1.38 |b0|
    const double follow = std::nan("");
    QTest::newRow("free move") << -35.0 << 4.0 << follow << follow << false;
    QTest::newRow("right of -25 stops at -25") << -10.0 << 0.0 << -25.0 << follow << false;
    QTest::newRow("inside the eye stops at -25") << 10.0 << -1.0 << -25.0 << follow << false;
    QTest::newRow("left of the view stops at xleft") << -70.0 << 2.0 << -52.0 << follow << false;
    QTest::newRow("above the view stops at ytop") << -40.0 << 30.0 << follow << 20.2 << false;
    QTest::newRow("below the view stops at ybottom") << -45.0 << -25.0 << follow << -20.2 << false;
    QTest::newRow("b0 = 20: no closer than -27.6") << -20.0 << 20.0 << follow << follow << true;
    QTest::newRow("below the axis, elevated") << -26.0 << -19.0 << follow << follow << true;
    QTest::newRow("at the limit angle's edge, not elevated") << -30.0 << -19.0 << follow << follow << false;
    QTest::newRow("top right corner") << 0.0 << 40.0 << follow << 20.2 << true;
}

void TestMouseObject::dragLimits() {
    QFETCH(double, toX);
    QFETCH(double, toY);
    QFETCH(double, wantA0);
    QFETCH(double, wantB0);
    QFETCH(bool, elevated);

    press(-40.0, 0.0);
    BoxTexts boxes;
    drag(toX, toY);

    if (std::isnan(wantB0))
        QVERIFY2(std::fabs(ocul::b0 - toY) <= pixelY(), qPrintable(QString::number(ocul::b0)));
    else
        QCOMPARE(ocul::b0, wantB0);
    if (elevated) {
        QCOMPARE(ocul::a0, -1.38 * std::fabs(ocul::b0));
    } else if (std::isnan(wantA0)) {
        QVERIFY2(std::fabs(ocul::a0 - toX) <= pixelX(), qPrintable(QString::number(ocul::a0)));
    } else {
        QCOMPARE(ocul::a0, wantA0);
    }
    // The limits hold for every step: never right of -25, never inside the 35.93 deg cone.
    QVERIFY(ocul::a0 <= -25.0);
    QVERIFY(std::fabs(ocul::a0) >= 1.38 * std::fabs(ocul::b0));
    QVERIFY(ocul::b0 <= ocul::ytop && ocul::b0 >= ocul::ybottom);
    checkObjectStep(boxes);
    release(toX, toY);
}

// The press applies the -25 mm limit only: neither the elevation limit nor, through the
// mouse, anything else. First the point is dragged near a spot, then pressed again.
void TestMouseObject::pressKeepsOnlyTheMinus25Limit_data() {
    QTest::addColumn<double>("atX");   // where the point is dragged first
    QTest::addColumn<double>("atY");
    QTest::addColumn<double>("pressX");
    QTest::addColumn<double>("pressY");
    QTest::addColumn<double>("wantA0");  // NaN: the pointer's x
    const double follow = std::nan("");
    QTest::newRow("press at -24.0 puts it at -25.0") << -25.5 << 1.0 << -24.0 << 1.0 << -25.0;
    QTest::newRow("press at -24.9") << -25.5 << -1.0 << -24.9 << -1.5 << -25.0;
    QTest::newRow("press at -26.0 follows") << -25.5 << 1.0 << -26.0 << 0.5 << follow;
    // At the top of the view the drag pushes the point to -27.876; a press just right of
    // it, inside the elevation cone, is taken as it is.
    QTest::newRow("press inside the elevation cone") << -20.0 << 20.2 << -26.5 << 20.0 << follow;
}

void TestMouseObject::pressKeepsOnlyTheMinus25Limit() {
    QFETCH(double, atX);
    QFETCH(double, atY);
    QFETCH(double, pressX);
    QFETCH(double, pressY);
    QFETCH(double, wantA0);

    press(-40.0, 0.0);
    drag(atX, atY);
    release(atX, atY);

    BoxTexts boxes;
    press(pressX, pressY);
    QVERIFY(boxes.writes(1) == 1);  // grabbed
    if (std::isnan(wantA0))
        QVERIFY2(std::fabs(ocul::a0 - pressX) <= pixelX(), qPrintable(QString::number(ocul::a0)));
    else
        QCOMPARE(ocul::a0, wantA0);
    QVERIFY(std::fabs(ocul::b0 - pressY) <= pixelY());
    checkObjectStep(boxes);
    release(pressX, pressY);
    // Only the release happened: the point stays where the press put it.
    if (!std::isnan(wantA0)) QCOMPARE(ocul::a0, wantA0);
}

// Many small steps in a row, above and below the axis and along the edge of the view,
// then a check of the picture: erasing must cover exactly what was drawn, step after step.
void TestMouseObject::longDragLeavesNoTrace() {
    press(-40.0, 0.0);
    BoxTexts boxes;
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        drag(-40.0 + 12.0 * t, 18.0 * std::sin(6.283 * t));
    }
    drag(-51.5, -20.0);
    drag(-30.0, 0.0);
    checkObjectStep(boxes);
    // The picture after the drag is the start picture with the point moved; back to the
    // start point it is the start picture again, pixel for pixel where no border is.
    drag(-40.0, 0.0);
    checkObjectStep(boxes);
    release(-40.0, 0.0);
}

// In the widest view the figure and the rays are only a few pixels long; steps must still
// leave nothing behind.
void TestMouseObject::dragStepsInTheWidestView() {
    for (int i = 0; i < 8; ++i) ocul::zoomOut();
    press(-40.0, 0.0);
    BoxTexts boxes;
    for (const QPointF& p : {QPointF(-200.0, 100.0), QPointF(-1000.0, -300.0), QPointF(-60.0, 10.0)}) {
        drag(p.x(), p.y());
        QVERIFY(std::fabs(ocul::b0 - p.y()) <= pixelY());
        checkObjectStep(boxes, 2);
    }
    release(-60.0, 10.0);
}

// From (-40, 15) ray 0 is blocked at the lens edge: all its points lie on the object
// point, and it is neither drawn nor erased visibly. Dragging away must leave the air
// there in the background colour.
void TestMouseObject::erasingABlockedRayLeavesNoDot() {
    press(-40.0, 0.0);
    drag(-40.0, 15.0);
    const double blockedX = ocul::a0, blockedY = ocul::b0;
    QCOMPARE(ocul::a[4][0], ocul::a0);  // ray 0 collapsed onto the object point
    BoxTexts boxes;
    drag(-45.0, -5.0);
    QCOMPARE(ocul::pWnd1->pixelAt(blockedX, blockedY), ocul::backColor);
    checkObjectStep(boxes);
    release(-45.0, -5.0);
}

QTEST_MAIN(TestMouseObject)
#include "tst_mouse_object.moc"
