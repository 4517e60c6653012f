// The world-to-pixel mapping shared by drawing and the mouse: corners, centre, round trips,
// the right and bottom borders on the last pixel, and that a window's canvas and its
// picture use it.
#include <QtTest>

#include <cmath>
#include <vector>

#include "canvas_fixture.h"
#include "platform/world_map.h"

class TestWorldMap : public QObject {
    Q_OBJECT
private slots:
    void cornersAndCentre_data();
    void cornersAndCentre();
    void roundTrips_data() { cornersAndCentre_data(); }
    void roundTrips();
    void bordersFallOnTheLastPixel_data() { cornersAndCentre_data(); }
    void bordersFallOnTheLastPixel();
    void mousePositionsMapBackToTheirPixel_data() { cornersAndCentre_data(); }
    void mousePositionsMapBackToTheirPixel();
    void canvasDrawsWhereTheMapSays();
    void canvasDrawsAndReadsOnTheRightAndBottomBorder();
};

void TestWorldMap::cornersAndCentre_data() {
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("y2");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::newRow("main view at start") << -52.0 << 28.0 << -20.2 << 20.2 << 1728 << 720;
    QTest::newRow("numeric window") << 0.0 << 111.1 << 0.0 << 10.0 << 921 << 141;
    QTest::newRow("magnified, tiny world") << 1.0 << 1.001 << -0.0005 << 0.0005 << 640 << 480;
    QTest::newRow("one pixel") << -1.0 << 1.0 << -1.0 << 1.0 << 1 << 1;
    QTest::newRow("x running leftward") << 10.0 << -10.0 << 0.0 << 5.0 << 200 << 50;
}

void TestWorldMap::cornersAndCentre() {
    QFETCH(double, x1);
    QFETCH(double, x2);
    QFETCH(double, y1);
    QFETCH(double, y2);
    QFETCH(int, w);
    QFETCH(int, h);
    const CP::WorldMap m(x1, x2, y1, y2, w, h);
    const double tol = 1e-9 * std::max(w, h);
    struct Corner { double x, y, px, py; };
    const Corner corners[] = {
        {x1, y2, 0.0, 0.0},  // top-left
        {x2, y2, double(w), 0.0},
        {x1, y1, 0.0, double(h)},
        {x2, y1, double(w), double(h)},  // bottom-right
        {(x1 + x2) / 2, (y1 + y2) / 2, w / 2.0, h / 2.0},
    };
    for (const Corner& c : corners) {
        QVERIFY2(std::fabs(m.toPixelX(c.x) - c.px) <= tol, qPrintable(QString::number(m.toPixelX(c.x))));
        QVERIFY2(std::fabs(m.toPixelY(c.y) - c.py) <= tol, qPrintable(QString::number(m.toPixelY(c.y))));
        QVERIFY(std::fabs(m.toWorldX(c.px) - c.x) <= 1e-12 * std::max(1.0, std::fabs(x2 - x1)) * 8);
        QVERIFY(std::fabs(m.toWorldY(c.py) - c.y) <= 1e-12 * std::max(1.0, std::fabs(y2 - y1)) * 8);
    }
    // y grows upward: a higher world point lies on a smaller pixel row.
    QVERIFY(m.toPixelY(y2) < m.toPixelY(y1));
    QVERIFY(m.scaleY() < 0.0);
    QCOMPARE(m.scaleX() * (x2 - x1), double(w));
}

void TestWorldMap::roundTrips() {
    QFETCH(double, x1);
    QFETCH(double, x2);
    QFETCH(double, y1);
    QFETCH(double, y2);
    QFETCH(int, w);
    QFETCH(int, h);
    const CP::WorldMap m(x1, x2, y1, y2, w, h);
    const double xTol = 1e-12 * std::max({1.0, std::fabs(x1), std::fabs(x2)}) * 16;
    const double yTol = 1e-12 * std::max({1.0, std::fabs(y1), std::fabs(y2)}) * 16;
    // Points inside the view and beyond it (a captured mouse reports those).
    for (double fx : {-0.5, 0.0, 0.1234, 0.5, 0.999, 1.0, 2.5}) {
        for (double fy : {-1.0, 0.0, 0.37, 1.0, 3.0}) {
            const double x = x1 + fx * (x2 - x1);
            const double y = y1 + fy * (y2 - y1);
            QVERIFY(std::fabs(m.toWorldX(m.toPixelX(x)) - x) <= xTol * (1 + std::fabs(fx)));
            QVERIFY(std::fabs(m.toWorldY(m.toPixelY(y)) - y) <= yTol * (1 + std::fabs(fy)));
            const double px = fx * w, py = fy * h;
            QVERIFY(std::fabs(m.toPixelX(m.toWorldX(px)) - px) <= 1e-9 * (w + std::fabs(px)));
            QVERIFY(std::fabs(m.toPixelY(m.toWorldY(py)) - py) <= 1e-9 * (h + std::fabs(py)));
        }
    }
}

void TestWorldMap::bordersFallOnTheLastPixel() {
    QFETCH(double, x1);
    QFETCH(double, x2);
    QFETCH(double, y1);
    QFETCH(double, y2);
    QFETCH(int, w);
    QFETCH(int, h);
    const CP::WorldMap m(x1, x2, y1, y2, w, h);
    // The four borders of the view fall on the outermost pixels.
    QCOMPARE(m.columnOf(x1), 0.0);
    QCOMPARE(m.columnOf(x2), double(w - 1));
    QCOMPARE(m.rowOf(y2), 0.0);
    QCOMPARE(m.rowOf(y1), double(h - 1));
    // Just beyond the right and bottom borders a point is outside the area.
    const double beyondX = std::nextafter(x2, x2 + (x2 - x1));
    const double beyondY = std::nextafter(y1, y1 - (y2 - y1));
    QVERIFY(m.columnOf(beyondX) >= w);
    QVERIFY(m.rowOf(beyondY) >= h);
    // Every other point keeps the pixel floor(toPixel) names: inside, on pixel corners and
    // just inside the right and bottom borders, and outside the view.
    std::vector<double> fractions = {-0.5, 0.0, 1e-9, 0.25, 0.5, 0.999, 2.0};
    for (int i = 0; i <= w; ++i) fractions.push_back(double(i) / w);
    for (double f : fractions) {
        const double x = f == 1.0 ? std::nextafter(x2, x1) : x1 + f * (x2 - x1);
        const double y = f == 1.0 ? std::nextafter(y1, y2) : y2 - f * (y2 - y1);
        QCOMPARE(m.columnOf(x), std::floor(m.toPixelX(x)));
        QCOMPARE(m.rowOf(y), std::floor(m.toPixelY(y)));
    }
}

void TestWorldMap::mousePositionsMapBackToTheirPixel() {
    QFETCH(double, x1);
    QFETCH(double, x2);
    QFETCH(double, y1);
    QFETCH(double, y2);
    QFETCH(int, w);
    QFETCH(int, h);
    const CP::WorldMap m(x1, x2, y1, y2, w, h);
    // A mouse position inside pixel (i, j) is reported as a world point that is drawn, read
    // and filled on that same pixel, for every column and row of the area.
    for (int i = 0; i < w; ++i)
        for (double inside : {0.5, 0.999})
            QCOMPARE(m.columnOf(m.toWorldX(i + inside)), double(i));
    for (int j = 0; j < h; ++j)
        for (double inside : {0.5, 0.999})
            QCOMPARE(m.rowOf(m.toWorldY(j + inside)), double(j));
    // The area's far edges as positions (as a captured mouse can report them) come back on
    // the last column and row.
    QCOMPARE(m.columnOf(m.toWorldX(w)), double(w - 1));
    QCOMPARE(m.rowOf(m.toWorldY(h)), double(h - 1));
}

void TestWorldMap::canvasDrawsWhereTheMapSays() {
    // A window's canvas keeps the size of its drawing area when the world window changes,
    // and a dot drawn at a world point lands in the pixel the map names.
    canvastest::PixelWindow win(300, 200);
    win->window(-52.0, 28.0, -20.2, 20.2);
    const CP::WorldMap& m = win->worldMap();
    QCOMPARE(m.width(), 300);
    QCOMPARE(m.height(), 200);
    struct Point { double x, y; };
    for (const Point p : {Point{-40.0, 0.0}, Point{0.0, 0.0}, Point{20.0, -15.0}, Point{-51.9, 20.1}}) {
        win->clear(CPColor(canvastest::kWhite));
        win->penColor(CPColor(canvastest::kRed));
        // A line a quarter of a pixel long: one of no length draws nothing.
        win->move(p.x, p.y);
        win->draw(p.x + 0.25 / m.scaleX(), p.y);
        const int px = int(std::floor(m.toPixelX(p.x)));
        const int py = int(std::floor(m.toPixelY(p.y)));
        QCOMPARE(win.at(px, py), canvastest::kRed);
        QCOMPARE(win->pixelAt(p.x, p.y), canvastest::kRed);
    }
}

void TestWorldMap::canvasDrawsAndReadsOnTheRightAndBottomBorder() {
    // Lines along the right and the bottom border of the view, and a point on the
    // bottom-right corner: drawn on the last column and row, read back there, and a fill
    // seeded on the border starts there.
    canvastest::PixelWindow win(300, 200);
    win->window(-52.0, 28.0, -20.2, 20.2);
    win->penColor(CPColor(canvastest::kRed));
    win->move(28.0, 10.0);
    win->draw(28.0, 0.0);  // down the right border
    win->move(-40.0, -20.2);
    win->draw(-30.0, -20.2);  // along the bottom border
    const CP::WorldMap& m = win->worldMap();
    for (double y : {10.0, 5.0, 0.0}) QCOMPARE(win.at(299, int(m.rowOf(y))), canvastest::kRed);
    for (double x : {-40.0, -35.0, -30.0}) QCOMPARE(win.at(int(m.columnOf(x)), 199), canvastest::kRed);
    QCOMPARE(win->pixelAt(28.0, 5.0), canvastest::kRed);
    QCOMPARE(win->pixelAt(-35.0, -20.2), canvastest::kRed);
    // Nothing lies past the borders, and the columns and rows beside the lines are untouched.
    QCOMPARE(win.at(298, int(m.rowOf(5.0))), canvastest::kWhite);
    QCOMPARE(win.at(int(m.columnOf(-35.0)), 198), canvastest::kWhite);

    win->fillColor(CPColor(canvastest::kBlue));
    win->floodFill(28.0, -20.2, CPColor(canvastest::kRed));  // the bottom-right corner
    QCOMPARE(win.at(299, 199), canvastest::kBlue);
    QCOMPARE(win->pixelAt(28.0, -20.2), canvastest::kBlue);
    QCOMPARE(win.at(0, 0), canvastest::kBlue);
}

QTEST_MAIN(TestWorldMap)
#include "tst_worldmap.moc"
