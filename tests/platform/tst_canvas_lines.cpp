// Lines on whole pixels: drawn again between the same points they cover exactly the same
// pixels (rays are erased that way), a line of no length draws nothing, and drawing and
// reading agree on the pixel a world point lies on. A one-colour box covers what its
// outline and fill would.
#include <QtTest>

#include <cmath>
#include <random>

#include "canvas_fixture.h"

using namespace canvastest;

class TestCanvasLines : public QObject {
    Q_OBJECT
private slots:
    void overpaintingCoversTheSamePixels_data();
    void overpaintingCoversTheSamePixels();
    void lineOfNoLengthDrawsNothing_data();
    void lineOfNoLengthDrawsNothing();
    void drawingAndReadingAgree_data();
    void drawingAndReadingAgree();
    void oneColourBoxCoversOutlineAndInside_data();
    void oneColourBoxCoversOutlineAndInside();
};

void TestCanvasLines::overpaintingCoversTheSamePixels_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("reach");  // how far beyond the window the end points may lie
    QTest::newRow("thin, inside") << 1 << 0.0;
    QTest::newRow("thin, clipped") << 1 << 400.0;
    QTest::newRow("figure pen, inside") << 2 << 0.0;
    QTest::newRow("figure pen, clipped") << 2 << 400.0;
}

void TestCanvasLines::overpaintingCoversTheSamePixels() {
    // Random segments of every slope, and the steep, shallow and diagonal ones a ray
    // has, drawn in red over blue and then again in blue: no red is left, and each
    // drawing in red lit exactly the pixels the blue one covered.
    QFETCH(int, width);
    QFETCH(double, reach);
    PixelWindow win(160, 120);
    win->penWidthM(width);
    std::mt19937 rng(12345);
    std::uniform_real_distribution<double> x(-reach, win.w + reach), y(-reach, win.h + reach);
    struct Segment { double x1, y1, x2, y2; };
    std::vector<Segment> segments = {{10.3, 10.7, 150.2, 11.9},  {20.5, 5.5, 21.4, 110.5},
                                     {5.5, 5.5, 115.5, 115.5},   {150.5, 5.5, 40.5, 115.5},
                                     {-300.0, 60.2, 500.0, 61.7}, {80.1, 115.9, 79.2, 2.1}};
    for (int k = 0; k < 300; ++k) segments.push_back({x(rng), y(rng), x(rng), y(rng)});
    for (const Segment& s : segments) {
        win->clear(CPColor(kBlue));
        win->penColor(CPColor(kRed));
        win->move(s.x1, s.y1);
        win->draw(s.x2, s.y2);
        const long red = win.count(kRed);
        win->penColor(CPColor(kBlue));
        win->move(s.x1, s.y1);
        win->draw(s.x2, s.y2);
        QVERIFY2(win.count(kRed) == 0, qPrintable(QString("%1,%2 -> %3,%4: %5 red left")
                                                      .arg(s.x1).arg(s.y1).arg(s.x2).arg(s.y2).arg(win.count(kRed))));
        // A segment inside the window always lights something.
        if (reach == 0.0) QVERIFY(red > 0);
    }
}

void TestCanvasLines::lineOfNoLengthDrawsNothing_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QPointF>("point");
    QTest::newRow("thin, pixel centre") << 1 << QPointF(40.5, 30.5);
    QTest::newRow("thin, pixel corner") << 1 << QPointF(40.0, 30.0);
    QTest::newRow("figure pen") << 2 << QPointF(12.25, 47.75);
}

void TestCanvasLines::lineOfNoLengthDrawsNothing() {
    // A ray blocked at the lens edge has all its points on the object point: its erasing
    // must not leave dots of the erasing colours in the air.
    QFETCH(int, width);
    QFETCH(QPointF, point);
    PixelWindow win(80, 60);
    win->penWidthM(width);
    win->penColor(CPColor(kRed));
    const std::vector<std::uint32_t> before = win.picture();
    win->move(point.x(), point.y());
    win->draw(point.x(), point.y());
    QVERIFY(win.picture() == before);
    // The shortest line that has a length lights its pixel.
    win->draw(point.x() + 0.01, point.y());
    QCOMPARE(win->pixelAt(point.x(), point.y()), kRed);
}

void TestCanvasLines::drawingAndReadingAgree_data() {
    // World windows whose rows fall on whole pixels (the main window's axis y = 0 lies on
    // the edge between two rows) and ones that do not.
    QTest::addColumn<int>("h");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");
    QTest::newRow("main window, axis on a row edge") << 720 << -20.2 << 20.2;
    QTest::newRow("small window, axis on a row edge") << 60 << -3.0 << 3.0;
    QTest::newRow("axis inside a row") << 71 << -3.0 << 3.0;
    QTest::newRow("uneven window") << 97 << -1.3 << 7.9;
}

void TestCanvasLines::drawingAndReadingAgree() {
    QFETCH(int, h);
    QFETCH(double, bottom);
    QFETCH(double, top);
    PixelWindow win(200, h);
    win->window(-52.0, 28.0, bottom, top);
    const double span = top - bottom;
    std::vector<double> heights = {0.0};  // the axis
    for (double f : {0.001, 0.1, 0.25, 0.5 - 1e-9, 0.75, 0.95}) heights.push_back(bottom + f * span);
    for (const double flat : heights) {
        win->clear(CPColor(kWhite));
        win->penColor(CPColor(kRed));
        win->move(-50.0, flat);
        win->draw(20.0, flat);  // horizontal line
        for (double x : {-49.0, -20.0, 0.0, 19.5})
            QVERIFY2(win->pixelAt(x, flat) == kRed, qPrintable(QString("y %1, x %2").arg(flat).arg(x)));
        // A vertical line read at its world x.
        win->move(-10.0, bottom + 0.05 * span);
        win->draw(-10.0, top - 0.05 * span);
        QCOMPARE(win->pixelAt(-10.0, bottom + 0.5 * span), kRed);
        // The border fill starts on the pixel that pixelAt reads: a row above a line the
        // seed is filled and the line is not.
        win->clear(CPColor(kWhite));
        win->penColor(CPColor(kBlack));
        win->move(-50.0, flat);
        win->draw(20.0, flat);
        const double pixelHeight = 1.5 * span / h;  // one and a half rows up
        win->fillColor(CPColor(kGreen));
        win->floodFill(-30.0, flat + pixelHeight, CPColor(kBlack));
        QVERIFY2(win->pixelAt(-30.0, flat + pixelHeight) == kGreen, qPrintable(QString("y %1").arg(flat)));
        QCOMPARE(win->pixelAt(-30.0, flat), kBlack);
    }
}

void TestCanvasLines::oneColourBoxCoversOutlineAndInside_data() {
    QTest::addColumn<QRectF>("box");  // world corners in a window of 1 unit per pixel
    QTest::newRow("on pixel centres") << QRectF(QPointF(10.5, 10.5), QPointF(30.5, 20.5));
    QTest::newRow("on pixel corners") << QRectF(QPointF(10.0, 10.0), QPointF(30.0, 20.0));
    QTest::newRow("anywhere") << QRectF(QPointF(7.37, 3.91), QPointF(52.02, 33.49));
    QTest::newRow("partly outside") << QRectF(QPointF(-5.3, 40.2), QPointF(20.7, 70.0));
}

void TestCanvasLines::oneColourBoxCoversOutlineAndInside() {
    // The value boxes erase their old number with a box whose outline and fill have the
    // same colour: it must cover what an outline in another colour and the fill cover.
    QFETCH(QRectF, box);
    PixelWindow one(64, 48), two(64, 48);
    one->penColor(CPColor(kRed));
    one->fillColor(CPColor(kRed));
    one->rectangle(box.left(), box.top(), box.right(), box.bottom());
    two->penColor(CPColor(kBlue));
    two->fillColor(CPColor(kRed));
    two->rectangle(box.right(), box.bottom(), box.left(), box.top());
    const std::vector<std::uint32_t> a = one.picture(), b = two.picture();
    long covered = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        QCOMPARE(a[k] == kRed, b[k] != kWhite);
        covered += a[k] == kRed;
    }
    QVERIFY(covered > 0);
}

QTEST_MAIN(TestCanvasLines)
#include "tst_canvas_lines.moc"
