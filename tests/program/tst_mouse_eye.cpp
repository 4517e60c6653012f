// Dragging the lens edge (accommodation) and the rear vertex of the retina (eye length)
// in the magnified view: which positions are taken, that a refused position leaves the
// drag going, the value boxes, and the picture each step leaves.
#include <QTest>

#include "mouse_fixture.h"

using namespace mousetest;

namespace {

/// Checks after a lens step: boxes 3 to 5, and the picture against a full redraw: the old
/// lens repainted, the axis and the rays whole, nothing of the old rays left.
void checkLensStep(const BoxTexts& boxes) {
    QCOMPARE(boxes[3], boxText(3, ocul::f()));
    QCOMPARE(boxes[4], boxText(4, ocul::r[1]));
    QCOMPARE(boxes[5], boxText(5, ocul::r[2]));
    Picture stepped, fresh;
    const Difference d = compareWithRedraw(&stepped, &fresh);
    QCOMPARE(d.strayLines, 0L);
    QCOMPARE(d.missingLines, 0L);
    QCOMPARE(d.inside, 0L);
    // The lens covers as many pixels as in the redraw (none of the old lens is left over).
    QVERIFY(std::labs(stepped.count(ocul::lenseColor) - fresh.count(ocul::lenseColor)) <= d.total);
}

/// A retina step redraws the whole window: identical to a full redraw.
void checkRetinaStep(const BoxTexts& boxes) {
    QCOMPARE(boxes[3], boxText(3, ocul::f()));
    QCOMPARE(boxes[6], boxText(6, ocul::eyeLength()));
    Picture stepped, fresh;
    const Difference d = compareWithRedraw(&stepped, &fresh);
    QCOMPARE(d.total, 0L);
}

double rearVertex() { return ocul::x[3] + ocul::r[3] * ocul::tFactor; }

}  // namespace

class TestMouseEye : public QObject {
    Q_OBJECT
private slots:
    void init() {
        openProgram();
        ocul::micro();
    }
    void cleanup() { closeProgram(); }

    void lensSameFromEveryImageOfTheHandle();
    void lensDragSteps_data();
    void lensDragSteps();
    void lensAfterMovingTheObjectPoint_data();
    void lensAfterMovingTheObjectPoint();
    void retinaWindowAndBoxSix();
};

// The lens handle is (±u, ±v); dragged to the same |y| from any of its four images the
// lens comes out the same. Heights beyond the clamps (4.0 -> R2 * 1.17 ≈ 4.1261,
// 5.1 -> l1 * 0.98 ≈ 4.8901) make the result independent of the pixel grid.
void TestMouseEye::lensSameFromEveryImageOfTheHandle() {
    struct Row {
        const char* name;
        double sx, sy;  // signs of the image of the handle pressed, and of the drag target
    };
    const Row rows[] = {{"above", 1, 1}, {"below", 1, -1}, {"mirror above", -1, 1}, {"mirror below", -1, -1}};
    for (double height : {4.0, 5.1}) {
        std::vector<Lens> lenses;
        for (const Row& row : rows) {
            closeProgram();
            openProgram();
            ocul::micro();
            BoxTexts boxes;
            press(row.sx * ocul::u, row.sy * ocul::v);
            QVERIFY2(boxes.writes(4) == 1, row.name);
            drag(row.sx * ocul::u + 0.3, row.sy * height);
            QVERIFY2(boxes.writes(4) == 2, row.name);
            lenses.push_back(Lens::current());
            release(row.sx * ocul::u, row.sy * height);
        }
        for (std::size_t i = 1; i < lenses.size(); ++i) QVERIFY2(lenses[i] == lenses[0], rows[i].name);
        const double clamped = height < 4.5 ? 2.0 * ocul::l[2] / 3.14159 * 1.17 : ocul::l[1] * 0.98;
        QVERIFY(std::fabs(lenses[0].v - clamped) < 0.01);
        QVERIFY(std::fabs(lenses[0].v - (height < 4.5 ? 4.1261 : 4.8901)) < 0.01);
    }
}

// A sequence of lens steps within one drag: accepted steps reshape the lens (the edge
// height follows |y|), refused ones (|y| outside about 3.7029 .. 5.2394) change nothing,
// draw nothing and leave the drag going.
void TestMouseEye::lensDragSteps_data() {
    QTest::addColumn<QList<double>>("heights");
    QTest::newRow("down, refused, on") << QList<double>{4.4, 3.6, 4.2};
    QTest::newRow("up, refused, back") << QList<double>{4.7, 5.3, 4.3};
    QTest::newRow("across the axis") << QList<double>{4.3, -4.6, -3.5, 4.5};
    QTest::newRow("clamped at both ends") << QList<double>{3.8, 5.2};
}

void TestMouseEye::lensDragSteps() {
    QFETCH(QList<double>, heights);
    press(ocul::u, ocul::v);
    for (double y : heights) {
        const double ay = std::fabs(y);
        const bool refused = ay < 3.7029 || ay > 5.2394;
        const Lens before = Lens::current();
        const Picture pictureBefore = picture();
        BoxTexts boxes;
        drag(-ocul::u + 0.5, y);  // x does not matter
        if (refused) {
            QVERIFY(Lens::current() == before);
            QCOMPARE(boxes.totalWrites(), 0);
            QVERIFY(picture() == pictureBefore);
            continue;
        }
        const double want = std::min(std::max(ay, 4.1261), 4.8901);
        QVERIFY2(std::fabs(ocul::v - want) < 0.01 + pixelY(), qPrintable(QString::number(ocul::v)));
        checkLensStep(boxes);
    }
    release(0.0, 0.0);
    QCOMPARE(cursorShape(), Qt::ArrowCursor);
}

// The lens step erases the rays of the current object point before reshaping; with the
// point off the axis the rays cross the lens obliquely and nothing of them may remain.
// From high or low object points no erased ray crosses the optical axis behind the lens,
// so only the overpainting of the axis keeps the refill of the old lens from running
// along the black axis out of the eye.
void TestMouseEye::lensAfterMovingTheObjectPoint_data() {
    QTest::addColumn<double>("toX");  // where the object point is dragged in the start view
    QTest::addColumn<double>("toY");
    QTest::newRow("off the axis") << -30.0 << 8.0;
    QTest::newRow("high, at the elevation limit") << -20.0 << 20.0;
    QTest::newRow("low") << -20.0 << -17.0;
}

void TestMouseEye::lensAfterMovingTheObjectPoint() {
    QFETCH(double, toX);
    QFETCH(double, toY);
    ocul::micro();  // back to the start view to reach the object point
    press(-40.0, 0.0);
    drag(toX, toY);
    release(toX, toY);
    ocul::micro();
    QVERIFY(!ocul::normalView);
    BoxTexts boxes;
    press(ocul::u, -ocul::v);
    drag(ocul::u, -4.35);
    checkLensStep(boxes);
    drag(ocul::u, 4.75);
    checkLensStep(boxes);
    release(ocul::u, 4.75);
}

// The retina follows the pointer's x strictly inside x3 + r3 / 1.3 .. x3 + r3 * 1.3
// (about 21.5207 .. 27.2231); box 6 shows the new eye length, which is the pointer's x.
// Outside, the step is ignored and the drag goes on. (Each accepted step pauses 0.16 s.)
void TestMouseEye::retinaWindowAndBoxSix() {
    BoxTexts boxes;
    press(24.0, 0.0);
    QCOMPARE(boxes.writes(6), 1);
    QVERIFY(std::fabs(ocul::eyeLength() - 24.0) <= pixelX());
    checkRetinaStep(boxes);

    struct Step {
        double x;
        bool accepted;
    };
    const Step steps[] = {{21.45, false}, {21.6, true}, {27.3, false}, {27.15, true}, {28.5, false}};
    for (const Step& s : steps) {
        const double tFactor0 = ocul::tFactor;
        const Picture before = picture();
        boxes.forget();
        drag(s.x, 3.0);  // y does not matter
        if (!s.accepted) {
            QCOMPARE(ocul::tFactor, tFactor0);
            QCOMPARE(boxes.totalWrites(), 0);
            QVERIFY(picture() == before);
            continue;
        }
        QVERIFY(std::fabs(ocul::eyeLength() - s.x) <= pixelX());
        QVERIFY(ocul::tFactor > 1.0 / ocul::maxFactor && ocul::tFactor < ocul::maxFactor);
        checkRetinaStep(boxes);
    }
    release(27.15, 3.0);

    // The handle moved with the stretched vertex: grabbable there, no longer at 24.
    hover(rearVertex(), 0.0);
    QCOMPARE(cursorShape(), Qt::CrossCursor);
    hover(24.0, 0.0);
    QCOMPARE(cursorShape(), Qt::ArrowCursor);
}

QTEST_MAIN(TestMouseEye)
#include "tst_mouse_eye.moc"
