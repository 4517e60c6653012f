// The numeric output window: the texts of the value boxes for every kind of value, the
// start-up values, the labels, and the erasing of an old value.
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "fixture.h"
#include "model/geometry.h"
#include "model/state.h"
#include "model/trace.h"
#include "numeric/numeric_window.h"

using programtest::Picture;

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();
// UTF-8 bytes outside ASCII, so the expected texts are turned into QString with fromUtf8 before
// they are compared.
const char* const enDash = "\xE2\x80\x93";

/// Every text written into the numeric window, with its world position.
struct Written {
    std::string text;
    // x is the left end of the text and y its baseline; the centring tests add half the text width
    // to x to find the middle.
    double x, y;
};

// Listens on the window's onText callback for as long as it lives. There is one callback slot and
// the destructor empties it rather than restoring an earlier handler, so two recorders must not
// overlap in one test.
class Recorder {
public:
    Recorder() {
        ocul::pWnd2->onText = [this](std::string_view text, double x, double y) {
            // A string_view does not own its characters, so the text is copied to outlast the
            // callback.
            texts.push_back({std::string(text), x, y});
        };
    }
    ~Recorder() { ocul::pWnd2->onText = nullptr; }
    // The callback holds this object's address, and a copy's destructor would unhook the recorder
    // still in use, so copying is ruled out.
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    std::vector<Written> texts;
};

/// Box k spans x = 12k - 9 .. 12k, y = 4 .. 7.
double boxLeft(int k) { return 12.0 * k - 9.0; }

double worldWidth(const std::string& text) {
    // Text is measured in pixels; dividing by the map's scale gives world units, and fabs drops
    // the sign of an axis that runs the other way.
    return std::fabs(ocul::pWnd2->textWidth(text.c_str()) / ocul::pWnd2->worldMap().scaleX());
}
double worldHeight(const std::string& text) {
    return std::fabs(ocul::pWnd2->textHeight(text.c_str()) / ocul::pWnd2->worldMap().scaleY());
}

/// Pixels of the numeric window inside the world rectangle (x0..x1, y0..y1).
std::vector<std::uint32_t> pixelsIn(double x0, double y0, double x1, double y1) {
    const CP::WorldMap& map = ocul::pWnd2->worldMap();
    std::vector<std::uint32_t> pixels;
    // World y grows upwards and pixel rows downwards, so the loop starts at y1. Rounding the start
    // up and stopping before the rounded-down end keeps to pixels wholly inside the rectangle; one
    // thinner than a pixel gives an empty vector.
    for (int py = int(std::ceil(map.toPixelY(y1))); py < int(std::floor(map.toPixelY(y0))); ++py)
        for (int px = int(std::ceil(map.toPixelX(x0))); px < int(std::floor(map.toPixelX(x1))); ++px)
            pixels.push_back(ocul::pWnd2->pixel(px, py));
    return pixels;
}

/// Colours met on the vertical pixel line at world x between heights y0 and y1.
bool colourOnColumn(double x, double y0, double y1, std::uint32_t colour) {
    const CP::WorldMap& map = ocul::pWnd2->worldMap();
    const int px = int(std::floor(map.toPixelX(x)));
    // Both ends are rounded down and included, so a pixel the range merely touches counts too,
    // unlike in pixelsIn. y1 must be the upper height, or the loop does not run.
    for (int py = int(std::floor(map.toPixelY(y1))); py <= int(std::floor(map.toPixelY(y0))); ++py)
        if (ocul::pWnd2->pixel(px, py) == colour) return true;
    return false;
}

/// Colours met on the horizontal pixel line at world y between x0 and x1.
bool colourOnRow(double y, double x0, double x1, std::uint32_t colour) {
    const CP::WorldMap& map = ocul::pWnd2->worldMap();
    const int py = int(std::floor(map.toPixelY(y)));
    for (int px = int(std::floor(map.toPixelX(x0))); px <= int(std::floor(map.toPixelX(x1))); ++px)
        if (ocul::pWnd2->pixel(px, py) == colour) return true;
    return false;
}

}  // namespace

class TestNumeric : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around each data row as well as each plain test, so what one
    // row writes into the boxes or the model does not reach the next.
    void init() { fixture_.start(1920, 1080); }
    void cleanup() { fixture_.stop(); }

    void boxTexts_data();
    void boxTexts();
    void boxTextsFitSmallBuffers_data();
    void boxTextsFitSmallBuffers();
    void startUpBoxesReadTheStartValues();
    void labelsAreCentredUnderTheirBoxes();
    void valuesAreCentredInTheirBoxes();
    void shorterValueFullyReplacesALongerOne_data();
    void shorterValueFullyReplacesALongerOne();
    void blockedOuterRayShowsInfInTheAreaBoxOnly();
    void emptyBoxesAreSunkenFrames_data();
    void emptyBoxesAreSunkenFrames();

private:
    ProgramFixture fixture_;
};

// Box 3 takes three decimals, the others here one, while the result has at most 14 characters. In
// box 3, 1234567890.125 has exactly 14 and stays; 12345678901.5 would become 12345678901.500 with
// 15, so six significant digits in exponent form replace it. In box 7, 5.7e12 with one decimal
// would also need 15.
void TestNumeric::boxTexts_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    const struct {
        const char* name;
        int box;
        double value;
        const char* text;
    } rows[] = {
        {"object point x", 1, -40.0, "-40.0"},
        {"object point y", 2, 0.0, "0.0"},
        {"start-up area", 3, 0.83521, "0.835"},
        {"r1 rounds to one decimal", 4, 4.98, "5.0"},
        {"area keeps three decimals", 3, 4.98, "4.980"},
        {"eye length", 6, 24.0, "24.0"},
        {"small negative keeps its sign like printf", 1, -0.04, "-0.0"},
        {"negative zero", 2, -0.0, "-0.0"},
        {"small negative area", 3, -0.0004, "-0.000"},
        {"fourteen characters still fit", 1, -12345678901.5, "-12345678901.5"},
        {"area of fourteen characters", 3, 1234567890.125, "1234567890.125"},
        {"area 1.8e11 in a shorter form", 3, 1.8e11, "1.8e+11"},
        {"power 5.7e12 in a shorter form", 7, 5.7e12, "5.7e+12"},
        {"fifteen characters in a shorter form", 3, 12345678901.5, "1.23457e+10"},
        {"huge negative", 1, -1e300, "-1e+300"},
        {"most negative double", 5, -std::numeric_limits<double>::max(), "-1.79769e+308"},
        {"not a number", 3, notANumber, enDash},
        {"negative not a number", 1, -notANumber, enDash},
        {"infinite", 3, infinity, "inf"},
        {"negative infinite", 7, -infinity, "-inf"},
    };
    for (const auto& row : rows) QTest::newRow(row.name) << row.box << row.value << QString::fromUtf8(row.text);
}

void TestNumeric::boxTexts() {
    QFETCH(int, box);
    QFETCH(double, value);
    QFETCH(QString, text);
    char out[32];
    // Filling the buffer with a non-zero byte means the comparison cannot pass on a terminator
    // that happened to be there already.
    std::memset(out, 'x', sizeof out);
    ocul::formatBoxValue(out, sizeof out, box, value);
    QCOMPARE(QString::fromUtf8(out), text);
    // strlen counts bytes, so the dash counts as three here.
    QVERIFY(std::strlen(out) <= 14);
    // newButton writes the same text into the box (the trace's rays reach the retina here).
    Recorder recorder;
    ocul::newButton(box, value);
    QCOMPARE(recorder.texts.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(recorder.texts[0].text), text);
}

void TestNumeric::boxTextsFitSmallBuffers_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("text");
    // Five characters and the terminator fill the six bytes exactly; with size 4 three characters
    // are left, and with size 1 none.
    QTest::newRow("room for all") << 6 << "-40.0";
    QTest::newRow("cut") << 4 << "-40";
    QTest::newRow("only the terminator") << 1 << "";
}

void TestNumeric::boxTextsFitSmallBuffers() {
    QFETCH(int, size);
    QFETCH(QString, text);
    char out[8];
    std::memset(out, 'x', sizeof out);
    ocul::formatBoxValue(out, std::size_t(size), 1, -40.0);
    QCOMPARE(QString::fromUtf8(out), text);
    // The bytes from size onwards must still hold the filler, which shows that nothing was written
    // past the size passed in, although the real array is longer.
    for (int i = size; i < int(sizeof out); ++i) QCOMPARE(out[i], 'x');
}

void TestNumeric::startUpBoxesReadTheStartValues() {
    // Taken before anything is redrawn, since the calls below paint over the same window.
    const Picture atStartUp = programtest::picture(ocul::pWnd2);
    // Writing the window again from the start-up model gives the very same picture, and
    // these are the texts it writes.
    Recorder recorder;
    ocul::pWnd2->penColor(CPColor(0, 0, 0));  // the pen a new window starts with
    ocul::drawSecondWindow();
    ocul::showData();
    // Ordered by box number, so box k takes values[k - 1]; box 7 has no model variable here and
    // starts at 0.
    const double values[] = {ocul::a0, ocul::b0, ocul::f(), ocul::r[1], ocul::r[2], ocul::xr, 0.0};
    for (int k = 1; k <= 7; ++k) ocul::newButton(k, values[k - 1]);
    QCOMPARE(programtest::picture(ocul::pWnd2), atStartUp);

    const char* const expected[] = {"-40.0", "0.0", "0.835", "10.0", "6.0", "24.0", "0.0"};
    std::vector<std::string> shown;
    for (const Written& w : recorder.texts)
        if (w.y > 4.0 && w.y < 7.0) shown.push_back(w.text);
    QCOMPARE(shown.size(), std::size_t(7));
    for (int k = 0; k < 7; ++k) QCOMPARE(QString::fromStdString(shown[k]), QString(expected[k]));
}

void TestNumeric::labelsAreCentredUnderTheirBoxes() {
    Recorder recorder;
    ocul::showData();
    const char* const labels[] = {"x-coord", "y-coord", "area", "r1 lense", "r2 lense", "eye length", "dpt glasses", " ", " "};
    QCOMPARE(recorder.texts.size(), std::size_t(9));
    for (int k = 1; k <= 9; ++k) {
        const Written& w = recorder.texts[k - 1];
        QCOMPARE(QString::fromStdString(w.text), QString(labels[k - 1]));
        QCOMPARE(w.y, 1.0);
        // Box 1 spans 3 to 12, so its label must be centred on 7.5, which is boxLeft(1) + 4.5.
        // Boxes 8 and 9 get a blank label that is still written and still centred.
        const double centre = w.x + worldWidth(w.text) / 2;
        QVERIFY2(std::fabs(centre - (boxLeft(k) + 4.5)) < 1e-9, qPrintable(QString("label %1").arg(k)));
    }
    // A label is visible: black text below box 6.
    QVERIFY(colourOnRow(1.3, boxLeft(6), boxLeft(6) + 9.0, ocul::rgb(0, 0, 0)));
}

void TestNumeric::valuesAreCentredInTheirBoxes() {
    Recorder recorder;
    for (int k = 1; k <= 7; ++k) ocul::newButton(k, -k * 11.25);
    QCOMPARE(recorder.texts.size(), std::size_t(7));
    for (int k = 1; k <= 7; ++k) {
        const Written& w = recorder.texts[k - 1];
        const double centreX = w.x + worldWidth(w.text) / 2;
        QVERIFY(std::fabs(centreX - (boxLeft(k) + 4.5)) < 1e-9);
        // Half of the height left over in the 3-unit box goes below the text: a text 1 unit high
        // would have its baseline at 5.0.
        QVERIFY(std::fabs(w.y - (4.0 + (3.0 - worldHeight(w.text)) / 2)) < 1e-9);
        QVERIFY(w.y > 4.0 && w.y < 5.5);  // the baseline a little below the middle
    }
}

void TestNumeric::shorterValueFullyReplacesALongerOne_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<double>("longer");
    QTest::addColumn<double>("shorter");
    QTest::newRow("x-coord") << 1 << -1234.5 << 0.0;
    QTest::newRow("area") << 3 << 888.888 << 0.5;
    // Here the first text is the dash, so the row checks that the special text is erased too,
    // whatever its length.
    QTest::newRow("area after not a number") << 3 << notANumber << 1.0;
    QTest::newRow("dpt glasses") << 7 << -8.5 << 1.0;
}

void TestNumeric::shorterValueFullyReplacesALongerOne() {
    QFETCH(int, box);
    QFETCH(double, longer);
    QFETCH(double, shorter);
    ocul::newButton(box, shorter);
    // The reference is the short value drawn over the start-up value. The last comparison covers
    // the whole window, so remains of the longer text outside the box would show as well.
    const Picture direct = programtest::picture(ocul::pWnd2);
    ocul::newButton(box, longer);
    const Picture withLonger = programtest::picture(ocul::pWnd2);
    // Without a visible change in between, the final comparison would prove nothing.
    QVERIFY(!(withLonger == direct));
    ocul::newButton(box, shorter);
    QVERIFY(programtest::picture(ocul::pWnd2) == direct);
}

void TestNumeric::blockedOuterRayShowsInfInTheAreaBoxOnly() {
    ocul::b0 = 15.0;  // the outermost ray is blocked at the lens edge
    // Setting b0 alone leaves the old ray points in place; they must be recalculated before f()
    // and newButton use them.
    ocul::rayCalculation();
    // A blocked ray has its points collapsed onto the object point, so its last x equals a0. This
    // confirms the set-up for either outer ray, 0 or 4.
    QVERIFY(ocul::a[4][0] == ocul::a0 || ocul::a[4][4] == ocul::a0);
    Recorder recorder;
    ocul::newButton(3, ocul::f());
    // A finite value still reads inf, so newButton decides this from the rays and not from the
    // number it is given. Box 2 shows its own value in the same state.
    ocul::newButton(3, 0.25);
    ocul::newButton(2, ocul::b0);
    QCOMPARE(recorder.texts.size(), std::size_t(3));
    QCOMPARE(QString::fromStdString(recorder.texts[0].text), QStringLiteral("inf"));
    QCOMPARE(QString::fromStdString(recorder.texts[1].text), QStringLiteral("inf"));
    QCOMPARE(QString::fromStdString(recorder.texts[2].text), QStringLiteral("15.0"));
}

void TestNumeric::emptyBoxesAreSunkenFrames_data() {
    QTest::addColumn<int>("box");
    QTest::newRow("box 8") << 8;
    QTest::newRow("box 9") << 9;
}

void TestNumeric::emptyBoxesAreSunkenFrames() {
    QFETCH(int, box);
    const double xl = boxLeft(box), xr = xl + 9.0;
    // The inset of 0.1 keeps pixels of the frame out of the sample. Box 8, for example, is read
    // from 87.1 to 95.9.
    for (std::uint32_t c : pixelsIn(xl + 0.1, 4.1, xr - 0.1, 6.9)) QCOMPARE(c, ocul::backColor2);
    const std::uint32_t white = ocul::rgb(255, 255, 255), dark = ocul::rgb(191, 191, 0);
    const double mx = xl + 4.5, my = 5.5;
    // The frame lies in the one-unit strip outside the box, here y = 3 to 4. Sampling from 3.2 to
    // 3.8 stays clear of both the interior and the surroundings.
    QVERIFY(colourOnColumn(mx, 3.2, 3.8, white));  // bottom edge
    QVERIFY(colourOnRow(my, xr + 0.2, xr + 0.8, white));  // right edge
    QVERIFY(colourOnColumn(mx, 7.2, 7.8, dark));  // top edge
    QVERIFY(colourOnRow(my, xl - 0.8, xl - 0.2, dark));  // left edge
    // Light below and right with dark above and left makes the box look sunken; these two checks
    // fail if an edge carries both colours.
    QVERIFY(!colourOnColumn(mx, 3.2, 3.8, dark));
    QVERIFY(!colourOnColumn(mx, 7.2, 7.8, white));
}

QTEST_MAIN(TestNumeric)
#include "tst_numeric.moc"
