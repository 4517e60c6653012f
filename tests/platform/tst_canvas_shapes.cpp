// Lines, arcs, ellipses and rectangles in the kept picture: exact colours, pen widths,
// arc direction and end points, fill styles, erasing by overpainting, what is scheduled
// for repainting, and coordinates that must draw nothing.
#include <QtTest>

#include <cmath>
#include <functional>
#include <numbers>

#include "canvas_fixture.h"
#include "platform/app.h"

using namespace canvastest;

class TestCanvasShapes : public QObject {
    Q_OBJECT
private slots:
    void colourReferenceLayout();
    void penWidths_data();
    void penWidths();
    void arcRunsCounterclockwise_data();
    void arcRunsCounterclockwise();
    void arcEndsOnTheRaysOfAnEllipse();
    void fillStyles_data();
    void fillStyles();
    void erasingALineLeavesNoTrace_data();
    void erasingALineLeavesNoTrace();
    void repaintCoversOnlyTheTouchedPixels_data();
    void repaintCoversOnlyTheTouchedPixels();
    void unusableCoordinatesDrawNothing_data();
    void unusableCoordinatesDrawNothing();
    void hugeButFiniteShapesStillDraw();
};

using Drawing = std::function<void(PixelWindow&)>;
Q_DECLARE_METATYPE(Drawing)

void TestCanvasShapes::colourReferenceLayout() {
    // Red in the low byte, blue in the third: what is drawn reads back the same way.
    PixelWindow win(20, 20);
    struct Row { CPColor colour; std::uint32_t ref; };
    const Row rows[] = {{CPColor(255, 0, 0), 0x0000FF}, {CPColor(0, 255, 0), 0x00FF00},
                        {CPColor(0, 0, 255), 0xFF0000}, {CPColor(191, 191, 0), 0x00BFBF},
                        {CPColor(0x00123456u), 0x123456}};
    for (const Row& r : rows) {
        win->penColor(r.colour);
        win.moveTo(3, 3);
        win.lineTo(15, 3);
        QCOMPARE(win.at(8, 3), r.ref);
        win->clear(r.colour);
        QCOMPARE(win.count(r.ref), 400L);
    }
    QCOMPARE(win.at(-1, 0), 0xFFFFFFFFu);
    QCOMPARE(win.at(0, 20), 0xFFFFFFFFu);
}

void TestCanvasShapes::penWidths_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("thin") << 1;
    QTest::newRow("figure") << 2;
    QTest::newRow("wide") << 5;
}

void TestCanvasShapes::penWidths() {
    QFETCH(int, width);
    PixelWindow win(60, 40);
    QCOMPARE(win->penWidthM(width), 1);
    QCOMPARE(win->penWidthM(width), width);
    win->penColor(CPColor(kBlack));
    win.moveTo(10, 20);
    win.lineTo(50, 20);
    // A horizontal line is as many pixels thick as the pen is wide, in the middle of it.
    int thickness = 0;
    for (int y = 0; y < win.h; ++y) thickness += win.at(30, y) == kBlack;
    QCOMPARE(thickness, width);
}

void TestCanvasShapes::arcRunsCounterclockwise_data() {
    // The circle of radius 30 around pixel (50, 50); rays given by a point in pixel
    // offsets from the centre, dx to the right and dy upward on the screen.
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QString>("quadrants");  // upper-right, upper-left, lower-left, lower-right
    QTest::newRow("three to twelve o'clock") << QPointF(40, 0) << QPointF(0, 40) << "UR";
    QTest::newRow("twelve to three o'clock") << QPointF(0, 40) << QPointF(40, 0) << "UL LL LR";
    QTest::newRow("twelve to six o'clock") << QPointF(0, 5) << QPointF(0, -5) << "UL LL";
    QTest::newRow("six to twelve o'clock") << QPointF(0, -5) << QPointF(0, 5) << "LR UR";
    QTest::newRow("lower-left quarter") << QPointF(-1, 0) << QPointF(0, -1) << "LL";
    QTest::newRow("same ray: whole circle") << QPointF(3, 3) << QPointF(6, 6) << "UR UL LL LR";
}

void TestCanvasShapes::arcRunsCounterclockwise() {
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QString, quadrants);
    PixelWindow win(101, 101);
    win->penColor(CPColor(kBlack));
    // World coordinates with y upward: pixel (50, 50) is the centre of the box.
    const double cx = 50.5, cy = win.h - 50.5;
    win->arc(cx - 30, cy - 30, cx + 30, cy + 30, cx + from.x(), cy + from.y(), cx + to.x(), cy + to.y());
    int count[4] = {0, 0, 0, 0};  // UR UL LL LR, leaving out a band along the axes
    for (int y = 0; y < win.h; ++y)
        for (int x = 0; x < win.w; ++x) {
            if (win.at(x, y) != kBlack || std::abs(x - 50) <= 2 || std::abs(y - 50) <= 2) continue;
            const bool right = x > 50, up = y < 50;
            ++count[up ? (right ? 0 : 1) : (right ? 3 : 2)];
        }
    const char* const names[] = {"UR", "UL", "LL", "LR"};
    for (int q = 0; q < 4; ++q) {
        const bool expected = quadrants.split(' ').contains(names[q]);
        QVERIFY2(expected ? count[q] > 20 : count[q] == 0,
                 qPrintable(QString("%1: %2 pixels").arg(names[q]).arg(count[q])));
    }
}

void TestCanvasShapes::arcEndsOnTheRaysOfAnEllipse() {
    // A flat ellipse (half axes 40 and 20 pixels), from the ray at 0 degrees to the ray at
    // 45 degrees (through a point far out): it ends where that ray meets the ellipse, at
    // x = y = 1 / sqrt(1/40^2 + 1/20^2) = 17.89 pixels from the centre (parametric angle
    // 63.4 degrees), beyond the point of parametric angle 45 degrees (28.3, 14.1).
    PixelWindow win(121, 81);
    win->penColor(CPColor(kBlack));
    const double cx = 60.5, cy = win.h - 40.5;
    win->arc(cx - 40, cy + 20, cx + 40, cy - 20, cx + 100, cy, cx + 90, cy + 90);
    const double end = 1.0 / std::sqrt(1.0 / 1600.0 + 1.0 / 400.0);
    auto litNear = [&](double dx, double dy, double radius) {
        for (int y = 0; y < win.h; ++y)
            for (int x = 0; x < win.w; ++x)
                if (win.at(x, y) == kBlack && std::hypot(x + 0.5 - (60.5 + dx), y + 0.5 - (40.5 - dy)) <= radius)
                    return true;
        return false;
    };
    QVERIFY(litNear(40, 0, 1.5));        // start on the ray at 0 degrees
    QVERIFY(litNear(end, end, 1.5));     // end on the ray at 45 degrees
    QVERIFY(litNear(28.3, 14.1, 1.5));   // on the way
    QVERIFY(!litNear(10.35, 19.32, 2.0)); // parametric 75 degrees: past the end
    QVERIFY(!litNear(0, 20, 3.0));       // nothing near the top of the ellipse
    QVERIFY(!litNear(-40, 0, 3.0));
}

void TestCanvasShapes::fillStyles_data() {
    QTest::addColumn<bool>("isEllipse");
    QTest::addColumn<int>("style");
    QTest::addColumn<quint32>("inside");
    QTest::newRow("solid rectangle") << false << int(HS_SOLID) << quint32(kRed);
    QTest::newRow("hollow rectangle") << false << int(HS_HOLLOW) << quint32(kGreen);
    QTest::newRow("solid ellipse") << true << int(HS_SOLID) << quint32(kRed);
    QTest::newRow("hollow ellipse") << true << int(HS_HOLLOW) << quint32(kGreen);
}

void TestCanvasShapes::fillStyles() {
    QFETCH(bool, isEllipse);
    QFETCH(int, style);
    QFETCH(quint32, inside);
    PixelWindow win(80, 60);
    win->clear(CPColor(kGreen));
    win->penColor(CPColor(kBlack));
    win->fillColor(CPColor(kRed));
    QCOMPARE(win->fillStyle(CPFillStyle(style)), HS_SOLID);  // the canvas starts solid
    // Opposite corners in either order.
    if (isEllipse)
        win->ellipse(win.wx(70), win.wy(50), win.wx(10), win.wy(10));
    else
        win->rectangle(win.wx(70), win.wy(50), win.wx(10), win.wy(10));
    QCOMPARE(win.at(40, 30), std::uint32_t(inside));
    QCOMPARE(win.at(40, 10), kBlack);  // outline at the top edge, middle
    QCOMPARE(win.at(10, 30), kBlack);  // left edge, middle
    QCOMPARE(win.at(2, 2), kGreen);
    QCOMPARE(win.at(77, 57), kGreen);
    QCOMPARE(win.count(kRed) > 0, CPFillStyle(style) == HS_SOLID);
}

void TestCanvasShapes::erasingALineLeavesNoTrace_data() {
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<int>("width");
    const QLineF lines[] = {{3.2, 4.7, 90.1, 61.3}, {88.0, 2.0, 5.5, 70.25}, {10, 10, 10, 70},
                            {2.7, 33.3, 97.9, 33.8}, {50.0, 50.0, 50.4, 50.2}, {1, 1, 99, 2.5}};
    for (int width : {1, 2}) {
        int k = 0;
        for (const QLineF& l : lines)
            QTest::newRow(qPrintable(QString("line %1, width %2").arg(++k).arg(width))) << l << width;
    }
}

void TestCanvasShapes::erasingALineLeavesNoTrace() {
    // Rays are erased by drawing them again in the colour under them.
    QFETCH(QLineF, line);
    QFETCH(int, width);
    PixelWindow win(100, 75);
    win->clear(CPColor(kBlue));
    win->penWidthM(width);
    win->penColor(CPColor(kRed));
    win->move(line.x1(), line.y1());
    win->draw(line.x2(), line.y2());
    QVERIFY(win.count(kRed) > 0);
    win->penColor(CPColor(kBlue));
    win->move(line.x1(), line.y1());
    win->draw(line.x2(), line.y2());
    QCOMPARE(win.count(kRed), 0L);
}

void TestCanvasShapes::repaintCoversOnlyTheTouchedPixels_data() {
    QTest::addColumn<Drawing>("drawing");
    QTest::addColumn<QRect>("touched");  // pixels the drawing must cover
    QTest::newRow("short line") << Drawing([](PixelWindow& w) {
        w.moveTo(100, 100);
        w.lineTo(110, 104);
    }) << QRect(QPoint(100, 100), QPoint(110, 104));
    QTest::newRow("small rectangle") << Drawing([](PixelWindow& w) {
        w->rectangle(w.wx(200), w.wy(50), w.wx(212), w.wy(60));
    }) << QRect(QPoint(200, 50), QPoint(212, 60));
    QTest::newRow("marker disc") << Drawing([](PixelWindow& w) {
        w->ellipse(w.wx(30), w.wy(150), w.wx(36), w.wy(156));
    }) << QRect(QPoint(30, 150), QPoint(36, 156));
    QTest::newRow("quarter arc") << Drawing([](PixelWindow& w) {
        w->arc(w.wx(250), w.wy(100), w.wx(270), w.wy(120), w.wx(300), w.wy(110), w.wx(260), w.wy(0));
    }) << QRect(QPoint(260, 100), QPoint(270, 110));
    QTest::newRow("fill of a small box") << Drawing([](PixelWindow& w) {
        w->fillStyle(HS_HOLLOW);
        w->rectangle(w.wx(150), w.wy(150), w.wx(160), w.wy(158));
        w->fillStyle(HS_SOLID);
        w->fillColor(CPColor(kRed));
        w->floodFill(w.wx(155), w.wy(154), CPColor(kBlack));
    }) << QRect(QPoint(150, 150), QPoint(160, 158));
    QTest::newRow("text") << Drawing([](PixelWindow& w) {
        w->textFont("Arial", 12.0, 6.0);
        w.moveTo(40, 40);
        w->text("1.0");
    }) << QRect(QPoint(41, 31), QPoint(55, 39));
}

void TestCanvasShapes::repaintCoversOnlyTheTouchedPixels() {
    QFETCH(Drawing, drawing);
    QFETCH(QRect, touched);
    PixelWindow win(320, 200);
    win->penColor(CPColor(kBlack));
    QCoreApplication::processEvents();  // the clear of the whole area is painted
    CPTimer::delay(-1);                 // (and anything left, at once, without a pause)
    QVERIFY(win.area()->pendingRegion().isEmpty());
    drawing(win);
    const QRect pending = win.area()->pendingRegion().boundingRect();
    QVERIFY2(pending.contains(touched), qPrintable(QString("pending %1,%2 %3x%4").arg(pending.x()).arg(pending.y()).arg(pending.width()).arg(pending.height())));
    // A few pixels of margin for the pen, not the whole window.
    QVERIFY(pending.width() <= touched.width() + 12);
    QVERIFY(pending.height() <= touched.height() + 12);
}

void TestCanvasShapes::unusableCoordinatesDrawNothing_data() {
    QTest::addColumn<Drawing>("drawing");
    const double values[] = {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, -2e6, 3e7};
    const char* const names[] = {"NaN", "inf", "-inf", "1e300", "-2e6", "3e7"};
    for (int k = 0; k < 6; ++k) {
        const double v = values[k];
        const QString n = names[k];
        QTest::newRow(qPrintable("line to x " + n)) << Drawing([v](PixelWindow& w) { w->move(5, 5); w->draw(v, 30); });
        QTest::newRow(qPrintable("line from y " + n)) << Drawing([v](PixelWindow& w) { w->move(5, v); w->draw(40, 30); });
        QTest::newRow(qPrintable("arc box " + n)) << Drawing([v](PixelWindow& w) { w->arc(10, 10, v, 40, 50, 20, 20, 50); });
        QTest::newRow(qPrintable("arc ray " + n)) << Drawing([v](PixelWindow& w) { w->arc(10, 10, 50, 40, v, 20, 20, 50); });
        QTest::newRow(qPrintable("ellipse " + n)) << Drawing([v](PixelWindow& w) { w->ellipse(10, v, 50, 40); });
        QTest::newRow(qPrintable("rectangle " + n)) << Drawing([v](PixelWindow& w) { w->rectangle(v, 10, 50, 40); });
        QTest::newRow(qPrintable("flood fill " + n)) << Drawing([v](PixelWindow& w) { w->floodFill(30, v, CPColor(kBlack)); });
        QTest::newRow(qPrintable("text at " + n)) << Drawing([v](PixelWindow& w) { w->move(v, 20); w->text("12.5"); });
        QTest::newRow(qPrintable("font of height " + n)) << Drawing([v](PixelWindow& w) {
            w->textFont("Arial", v, 5.0);
            w->move(10, 20);
            w->text("12.5");
        });
    }
}

void TestCanvasShapes::unusableCoordinatesDrawNothing() {
    QFETCH(Drawing, drawing);
    PixelWindow win(60, 50);
    win->penColor(CPColor(kRed));
    win->fillColor(CPColor(kRed));
    // A font for the text rows; the row with an unusable font height writes in this one.
    win->textFont("Arial", 10.0, 5.0);
    std::vector<std::uint32_t> before = win.picture();
    const bool isFontRow = QString(QTest::currentDataTag()).startsWith("font");
    drawing(win);
    if (isFontRow) {
        // The font was not changed: the text looks as with the font set before.
        PixelWindow reference(60, 50);
        reference->textFont("Arial", 10.0, 5.0);
        reference->move(10, 20);
        reference->text("12.5");
        before = reference.picture();
    }
    QVERIFY(win.picture() == before);
    // The canvas still draws afterwards.
    win->move(2, 2);
    win->draw(20, 2);
    QCOMPARE(win->pixelAt(10, 2), kRed);
}

void TestCanvasShapes::hugeButFiniteShapesStillDraw() {
    // Shapes reaching far beyond the window, but within reason, are drawn and clipped.
    PixelWindow win(80, 60);
    win->penColor(CPColor(kBlack));
    win->fillColor(CPColor(kRed));
    win->ellipse(-4e5, -4e5, 4e5, 4e5);  // the window lies deep inside the disc
    QCOMPARE(win.count(kRed), long(80 * 60));
    win->move(-9e5, 30.5);
    win->draw(9e5, 30.5);  // a line right across
    for (int x = 0; x < 80; ++x) QCOMPARE(win.at(x, 29), kBlack);
    win->arc(-9e5, 29.5 - 1.8e6, 9e5, 29.5, 0, 1e5, 1, -1e5);  // a huge circle's top, left half
    QVERIFY(win.count(kBlack) >= 80);
}

QTEST_MAIN(TestCanvasShapes)
#include "tst_canvas_shapes.moc"
