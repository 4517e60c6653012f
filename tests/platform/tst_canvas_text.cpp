// Text in world units: a font asked for by character height and average character width
// in world units gets those sizes in pixels at the window's scales; text is written in
// black with the left end of its baseline at the current position.
#include <QtTest>

#include <QFontInfo>
#include <QFontMetricsF>

#include <cmath>

#include "canvas_fixture.h"

using namespace canvastest;

class TestCanvasText : public QObject {
    Q_OBJECT
private slots:
    void arialIsTheMetricCompatibleFace();
    void extentsFollowTheScales_data();
    void extentsFollowTheScales();
    void baselineAndColour();
    void background_data();
    void background();
    void everyTextIsReported();
};

void TestCanvasText::arialIsTheMetricCompatibleFace() {
    PixelWindow win(100, 50);
    win->textFont("Arial", 16.0, 7.0);
    QCOMPARE(QFontInfo(win->impl()->font).family(), QStringLiteral("Liberation Sans"));
}

void TestCanvasText::extentsFollowTheScales_data() {
    // Window size and world window: scales in pixels per unit are w / xRange and h / yRange.
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<double>("xRange");
    QTest::addColumn<double>("yRange");
    QTest::addColumn<double>("tol");  // pixels
    QTest::newRow("numeric window, 1920 screen") << 1728 << 198 << 111.1 << 10.0 << 1.0;
    QTest::newRow("numeric window, 640 screen") << 576 << 88 << 111.1 << 10.0 << 1.0;
    QTest::newRow("numeric window, 1024 screen") << 921 << 141 << 111.1 << 10.0 << 1.0;
    QTest::newRow("square scales") << 400 << 400 << 20.0 << 20.0 << 1.0;
    QTest::newRow("tall narrow letters") << 200 << 600 << 40.0 << 10.0 << 1.0;
}

void TestCanvasText::extentsFollowTheScales() {
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(double, xRange);
    QFETCH(double, yRange);
    QFETCH(double, tol);
    PixelWindow win(w, h);
    win->window(0.0, xRange, 0.0, yRange);
    const double sx = std::fabs(win->worldMap().scaleX());
    const double sy = std::fabs(win->worldMap().scaleY());
    win->textFont("Arial", 1.0, 1.0);
    // One y unit of character height, one x unit of average character width.
    QVERIFY2(std::fabs(win->textHeight("-40.0") - sy) <= tol,
             qPrintable(QString("height %1 for %2").arg(win->textHeight("-40.0")).arg(sy)));
    const double average = QFontMetricsF(win->impl()->font).averageCharWidth();
    QVERIFY2(std::fabs(average - sx) <= tol + 0.02 * sx, qPrintable(QString("average %1 for %2").arg(average).arg(sx)));
    // Twice the width in world units: texts twice as wide, as high as before.
    const int narrow = win->textWidth("x-coord 0.835");
    win->textFont("Arial", 1.0, 2.0);
    const int wide = win->textWidth("x-coord 0.835");
    QVERIFY2(std::abs(wide - 2 * narrow) <= 2 + narrow / 25, qPrintable(QString("%1 vs %2").arg(wide).arg(narrow)));
    QVERIFY(std::fabs(win->textHeight("x") - sy) <= tol);
    QCOMPARE(win->textWidth(""), 0);
}

void TestCanvasText::baselineAndColour() {
    // "H" has no descender: its black pixels lie above the baseline row, starting near the
    // current position, whatever the pen colour.
    PixelWindow win(120, 80);
    win->penColor(CPColor(kRed));
    win->textFont("Arial", 30.0, 14.0);
    win.moveTo(20, 60);  // the baseline is the top edge of pixel row 60
    win->text("H");
    int top = win.h, bottom = -1, left = win.w, right = -1;
    for (int y = 0; y < win.h; ++y)
        for (int x = 0; x < win.w; ++x) {
            const std::uint32_t c = win.at(x, y);
            QVERIFY(c == kWhite || c == kBlack);  // no antialiasing, no pen colour
            if (c == kBlack) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    QVERIFY(bottom >= 58 && bottom <= 60);
    QVERIFY(top < 60 - 15);  // a capital of a 30-pixel font is about 20 pixels high
    QVERIFY(left >= 20 && left <= 25);
    QVERIFY(right > left + 8);
}

void TestCanvasText::background_data() {
    QTest::addColumn<int>("background");
    QTest::addColumn<bool>("painted");
    QTest::newRow("transparent") << -1 << false;
    QTest::newRow("opaque green") << int(kGreen) << true;
}

void TestCanvasText::background() {
    QFETCH(int, background);
    QFETCH(bool, painted);
    PixelWindow win(120, 60);
    win->clear(CPColor(kBlue));
    win->bkColor(CPColor(background));
    win->textFont("Arial", 20.0, 9.0);
    win.moveTo(10, 40);
    win->text("1.0");
    QVERIFY(win.count(kBlack) > 10);
    QCOMPARE(win.count(kGreen) > 50, painted);
    if (!painted) QCOMPARE(win.count(kBlue) + win.count(kBlack), long(120 * 60));
    QCOMPARE(win.at(2, 2), kBlue);  // outside the text's box in both cases
}

void TestCanvasText::everyTextIsReported() {
    PixelWindow win(100, 50);
    std::vector<std::pair<std::string, QPointF>> seen;
    win->onText = [&](std::string_view text, double x, double y) { seen.emplace_back(std::string(text), QPointF(x, y)); };
    win->move(12.5, 7.25);
    win->text("0.835");
    win->move(40.0, 20.0);
    win->text("inf");
    QCOMPARE(seen.size(), std::size_t(2));
    QCOMPARE(seen[0].first, std::string("0.835"));
    QCOMPARE(seen[0].second, QPointF(12.5, 7.25));
    QCOMPARE(seen[1].first, std::string("inf"));
    QCOMPARE(seen[1].second, QPointF(40.0, 20.0));
}

QTEST_MAIN(TestCanvasText)
#include "tst_canvas_text.moc"
