// The border fill: it stays inside one-pixel outlines drawn in diagonal steps, fills a
// closed circle exactly, crosses pixels that already have the fill colour, stops at the
// edges of the window, and does nothing from a seed on the border or outside the window.
#include <QtTest>

#include <cmath>
#include <functional>

#include "canvas_fixture.h"

using namespace canvastest;

class TestCanvasFill : public QObject {
    Q_OBJECT

private slots:
    void staysInsideOutlines_data();
    void staysInsideOutlines();
    void crossesPixelsAlreadyOfTheFillColour();
    void followsAWindingPassage_data();
    void followsAWindingPassage();
    void regionAlreadyFilledIsLeftAsItIs();
    void withoutBorderPixelsFillsTheWholePicture();
    void stopsAtTheWindowEdges();
    void seedsThatFillNothing_data();
    void seedsThatFillNothing();
};

using Outline = std::function<void(PixelWindow&)>;
Q_DECLARE_METATYPE(Outline)

namespace {

// A closed polygon of one-pixel lines through the given pixel corners.
void polygon(PixelWindow& win, std::initializer_list<QPoint> points) {
    win->penColor(CPColor(kBlack));
    win->penWidthM(1);
    const QPoint first = *points.begin();
    win.moveTo(first.x(), first.y());
    for (const QPoint& p : points) win.lineTo(p.x(), p.y());
    win.lineTo(first.x(), first.y());
}

/// For a convex outline in black: on every row, the pixels between the first and the last
/// black pixel that are not black are of the fill colour, and every pixel outside them is
/// white. Returns the number of filled pixels.
long checkConvexFill(const PixelWindow& win, std::uint32_t fill) {
    long filled = 0;
    for (int y = 0; y < win.h; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < win.w; ++x)
            if (win.at(x, y) == kBlack) {
                if (first < 0) first = x;
                last = x;
            }
        for (int x = 0; x < win.w; ++x) {
            const std::uint32_t c = win.at(x, y);
            if (first >= 0 && x > first && x < last && c != kBlack) {
                if (c != fill) {
                    QTest::qFail(qPrintable(QString("pixel (%1, %2) inside not filled").arg(x).arg(y)), __FILE__, __LINE__);
                    return -1;
                }
                ++filled;
            } else if ((first < 0 || x < first || x > last) && c != kWhite) {
                QTest::qFail(qPrintable(QString("pixel (%1, %2) outside changed").arg(x).arg(y)), __FILE__, __LINE__);
                return -1;
            }
        }
    }
    return filled;
}

}  // namespace

void TestCanvasFill::staysInsideOutlines_data() {
    QTest::addColumn<Outline>("outline");
    QTest::addColumn<QPoint>("seed");
    QTest::addColumn<long>("minFilled");
    QTest::newRow("diamond of 45-degree steps") << Outline([](PixelWindow& w) {
        polygon(w, {{60, 10}, {110, 60}, {60, 110}, {10, 60}});
    }) << QPoint(60, 60) << 4000L;
    QTest::newRow("shallow staircase triangle") << Outline([](PixelWindow& w) {
        polygon(w, {{5, 100}, {115, 80}, {70, 15}});
    }) << QPoint(70, 70) << 2000L;
    QTest::newRow("steep narrow triangle") << Outline([](PixelWindow& w) {
        polygon(w, {{50, 5}, {64, 115}, {44, 115}});
    }) << QPoint(54, 100) << 800L;
    QTest::newRow("closed circle outline") << Outline([](PixelWindow& w) {
        w->penColor(CPColor(kBlack));
        w->fillStyle(HS_HOLLOW);
        w->ellipse(w.wx(20), w.wy(20), w.wx(100), w.wy(100));
        w->fillStyle(HS_SOLID);
    }) << QPoint(60, 60) << 4500L;
    QTest::newRow("small circle") << Outline([](PixelWindow& w) {
        w->penColor(CPColor(kBlack));
        w->fillStyle(HS_HOLLOW);
        w->ellipse(w.wx(55), w.wy(55), w.wx(62), w.wy(62));
        w->fillStyle(HS_SOLID);
    }) << QPoint(58, 58) << 9L;
}

void TestCanvasFill::staysInsideOutlines() {
    QFETCH(Outline, outline);
    QFETCH(QPoint, seed);
    QFETCH(long, minFilled);
    PixelWindow win(121, 121);
    outline(win);
    QCOMPARE(win.at(seed.x(), seed.y()), kWhite);
    win->fillColor(CPColor(kRed));
    win->floodFill(win.wx(seed.x()), win.wy(seed.y()), CPColor(kBlack));
    const long filled = checkConvexFill(win, kRed);
    QVERIFY(filled >= minFilled);
    QCOMPARE(filled, win.count(kRed));
}

void TestCanvasFill::crossesPixelsAlreadyOfTheFillColour() {
    // A line of the fill colour splits the circle: the fill goes on beyond it, since only
    // the border colour stops it.
    PixelWindow win(121, 121);
    win->penColor(CPColor(kRed));
    win.moveTo(60, 0);
    win.lineTo(60, 120);
    win.moveTo(0, 60);
    win.lineTo(120, 60);
    win->penColor(CPColor(kBlack));
    win->fillStyle(HS_HOLLOW);
    win->ellipse(win.wx(10), win.wy(10), win.wx(110), win.wy(110));
    win->fillStyle(HS_SOLID);
    win->fillColor(CPColor(kRed));
    win->floodFill(win.wx(30), win.wy(40), CPColor(kBlack));
    for (const QPoint p : {QPoint(90, 40), QPoint(30, 90), QPoint(90, 90), QPoint(30, 40)})
        QCOMPARE(win.at(p.x(), p.y()), kRed);
    // The red lines' ends outside the circle are not reached through the border.
    QCOMPARE(win.at(0, 0), kWhite);
    QCOMPARE(win.at(120, 120), kWhite);
    QCOMPARE(win.at(60, 2), kRed);   // still the line's own pixel
    QCOMPARE(win.at(59, 2), kWhite);
}

void TestCanvasFill::followsAWindingPassage_data() {
    QTest::addColumn<QPoint>("seed");
    QTest::newRow("from the first bend") << QPoint(3, 3);
    QTest::newRow("from the middle") << QPoint(61, 40);
    QTest::newRow("from the far end") << QPoint(116, 76);
}

void TestCanvasFill::followsAWindingPassage() {
    // A box split by walls hanging alternately from the top and standing on the bottom:
    // one passage winding up and down, which the fill must follow back and forth.
    QFETCH(QPoint, seed);
    PixelWindow win(121, 81);
    win->penColor(CPColor(kBlack));
    win->fillStyle(HS_HOLLOW);
    win->rectangle(win.wx(1), win.wy(1), win.wx(119), win.wy(79));
    for (int x = 8, k = 0; x < 118; x += 7, ++k) {
        win.moveTo(x, k % 2 == 0 ? 1 : 6);
        win.lineTo(x, k % 2 == 0 ? 74 : 79);
    }
    win->fillStyle(HS_SOLID);
    win->fillColor(CPColor(kRed));
    QCOMPARE(win.at(seed.x(), seed.y()), kWhite);
    win->floodFill(win.wx(seed.x()), win.wy(seed.y()), CPColor(kBlack));
    for (int y = 0; y < win.h; ++y)
        for (int x = 0; x < win.w; ++x) {
            const bool inside = x > 1 && x < 119 && y > 1 && y < 79;
            const std::uint32_t c = win.at(x, y);
            if (inside)
                QVERIFY2(c == kBlack || c == kRed, qPrintable(QString("(%1, %2)").arg(x).arg(y)));
            else
                QVERIFY2(c == kBlack || c == kWhite, qPrintable(QString("(%1, %2)").arg(x).arg(y)));
        }
}

void TestCanvasFill::regionAlreadyFilledIsLeftAsItIs() {
    // Filling a region with the colour it already has ends, and changes no pixel.
    PixelWindow win(200, 150);
    win->clear(CPColor(kRed));
    polygon(win, {{20, 20}, {180, 30}, {100, 130}});
    const auto before = win.picture();
    win->fillColor(CPColor(kRed));
    win->floodFill(win.wx(100), win.wy(60), CPColor(kBlack));
    win->floodFill(win.wx(2), win.wy(2), CPColor(kBlack));
    QVERIFY(win.picture() == before);
}

void TestCanvasFill::withoutBorderPixelsFillsTheWholePicture() {
    // The outline is black, the border colour asked for is blue: nothing holds the fill.
    PixelWindow win(90, 70);
    polygon(win, {{10, 10}, {80, 10}, {80, 60}, {10, 60}});
    win->fillColor(CPColor(kGreen));
    win->floodFill(win.wx(40), win.wy(30), CPColor(kBlue));
    QCOMPARE(win.count(kGreen), long(win.w) * win.h);
}

void TestCanvasFill::stopsAtTheWindowEdges() {
    // A region that touches the right edge does not continue at the left edge of the next
    // row, nor wrap from the bottom to the top.
    PixelWindow win(64, 40);
    win->penColor(CPColor(kBlack));
    win.moveTo(8, 0);
    win.lineTo(8, 39);
    win->fillColor(CPColor(kBlue));
    win->floodFill(win.wx(40), win.wy(20), CPColor(kBlack));
    for (int y = 0; y < win.h; ++y) {
        for (int x = 0; x < 8; ++x) QCOMPARE(win.at(x, y), kWhite);
        for (int x = 9; x < win.w; ++x) QCOMPARE(win.at(x, y), kBlue);
    }
}

void TestCanvasFill::seedsThatFillNothing_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    QTest::newRow("on the border") << 40.5 << 20.0;
    QTest::newRow("left of the window") << -0.01 << 20.0;
    // (x = 80, the right border itself, lies on the last column and fills from there.)
    QTest::newRow("right of the window") << 80.01 << 20.0;
    QTest::newRow("above the window") << 20.0 << 50.01;
    QTest::newRow("below the window") << 20.0 << -3.0;
    QTest::newRow("x not a number") << nan << 20.0;
    QTest::newRow("y not a number") << 20.0 << nan;
    QTest::newRow("x infinite") << inf << 20.0;
    QTest::newRow("y minus infinite") << 20.0 << -inf;
    QTest::newRow("far off") << 1e300 << -1e300;
}

void TestCanvasFill::seedsThatFillNothing() {
    QFETCH(double, x);
    QFETCH(double, y);
    PixelWindow win(80, 50);
    win->penColor(CPColor(kBlack));
    win.moveTo(40, 0);
    win.lineTo(40, 49);  // pixel column 40: world x in [40, 41)
    const auto before = win.picture();
    win->fillColor(CPColor(kRed));
    win->floodFill(x, y, CPColor(kBlack));
    QVERIFY(win.picture() == before);
    // A seed inside still fills: the canvas is not left in a broken state.
    win->floodFill(10.0, 10.0, CPColor(kBlack));
    QCOMPARE(win.at(5, 5), kRed);
}

QTEST_MAIN(TestCanvasFill)
#include "tst_canvas_fill.moc"
