// The projector mode: the contrast of its palette, its wide lines and large markers, the
// numeric window's black frames, and the switch in the Explore menu, kept between runs.
#include <QtTest>

#include <algorithm>
#include <iterator>
#include <vector>
#include <cmath>
#include <cstdint>

#include "contrast.h"
#include "fixture.h"
#include "interaction/views.h"
#include "menu_fixture.h"
#include "model/state.h"
#include "shell/glasses_handlers.h"
#include "render/projector.h"

using programtest::Picture;

namespace {

/// Relative luminance of a colour of the program (0x00BBGGRR).
double luminance(std::uint32_t ref) {
    return programtest::luminance(int(ref & 0xFF), int((ref >> 8) & 0xFF), int((ref >> 16) & 0xFF));
}

double contrast(std::uint32_t a, std::uint32_t b) { return programtest::contrastOf(luminance(a), luminance(b)); }

QAction* projectorItem() { return menutest::menuAction("&Explore", "Pro&jector Mode"); }

/// The length of the run of `colour` through (px, py) along a row (across = true) or a column.
int runLength(const Picture& pic, int px, int py, std::uint32_t colour, bool across) {
    int n = 0;
    for (int k = -10; k <= 10; ++k) {
        const int qx = across ? px + k : px, qy = across ? py : py + k;
        if (qx >= 0 && qy >= 0 && qx < pic.width && qy < pic.height) n += pic.at(qx, qy) == colour;
    }
    return n;
}

/// The runs of one colour along a row of the picture, from px0 to px1 (exclusive).
struct Run {
    std::uint32_t colour;
    int from, length;
};
std::vector<Run> runsAlong(const Picture& pic, int py, int px0, int px1) {
    std::vector<Run> runs;
    for (int px = px0; px < px1; ++px) {
        const std::uint32_t c = pic.at(px, py);
        if (runs.empty() || runs.back().colour != c)
            runs.push_back({c, px, 1});
        else
            ++runs.back().length;
    }
    return runs;
}

/// The box of the pixels of a colour inside a rectangle of the picture (empty: none).
QRect inkBox(const Picture& pic, const QRect& in, std::uint32_t colour) {
    QRect box;
    for (int py = in.top(); py <= in.bottom(); ++py)
        for (int px = in.left(); px <= in.right(); ++px)
            if (pic.at(px, py) == colour) box |= QRect(px, py, 1, 1);
    return box;
}

/// The pixels of a world rectangle of the numeric window.
QRect numericPixels(double xl, double yb, double xr, double yt) {
    const CP::WorldMap& map = ocul::pWnd2->worldMap();
    const int left = int(std::ceil(map.toPixelX(xl))), right = int(std::floor(map.toPixelX(xr))) - 1;
    const int top = int(std::ceil(map.toPixelY(yt))), bottom = int(std::floor(map.toPixelY(yb))) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

class TestProjector : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(settingsDir_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    }
    void init() { QSettings("OCUL", "ocul").clear(); }
    void cleanup() {
        fixture_.stop();
        ocul::projectorMode = false;
        ocul::contrastFrames = false;
    }

    void paletteContrasts_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<double>("least");
        const ocul::Palette p = ocul::projectorPalette();
        // The dark lines against every region they cross; neighbouring regions.
        QTest::newRow("lines on air") << int(p.line) << int(p.air) << 4.5;
        QTest::newRow("lines on the eye") << int(p.line) << int(p.eye) << 4.5;
        QTest::newRow("lines on the lens") << int(p.line) << int(p.lens) << 4.5;
        QTest::newRow("lines on glass") << int(p.line) << int(p.glasses) << 4.5;
        QTest::newRow("air and eye") << int(p.air) << int(p.eye) << 1.5;
        QTest::newRow("eye and lens") << int(p.eye) << int(p.lens) << 1.5;
        QTest::newRow("air and glass") << int(p.air) << int(p.glasses) << 1.5;
        QTest::newRow("numeric frames on their ground") << int(p.numericFrame) << int(p.numericBack) << 4.5;
    }
    void paletteContrasts() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(double, least);
        const double ratio = contrast(std::uint32_t(first), std::uint32_t(second));
        QVERIFY2(ratio >= least, qPrintable(QStringLiteral("%1:1").arg(ratio)));
    }

    void startColoursFailTheProjectorsContrast() {
        // Why the mode exists: the eye's magenta on the olive air is about 1.3:1.
        fixture_.start(800, 600);
        QVERIFY(contrast(ocul::eyeColor, ocul::backColor) < 1.5);
    }

    void modeDrawsWideLinesAndIsKept() {
        fixture_.start(1024, 768);
        const Picture start = programtest::picture(ocul::pWnd1);
        const Picture startNumeric = programtest::picture(ocul::pWnd2);
        QAction* item = projectorItem();
        QVERIFY(item != nullptr && item->isCheckable() && !item->isChecked());
        item->trigger();
        QVERIFY(ocul::projectorMode);
        QCOMPARE(ocul::backColor, ocul::projectorPalette().air);
        const Picture pic = programtest::picture(ocul::pWnd1);
        for (std::uint32_t c : pic.pixels) QVERIFY(programtest::sceneColour(c));
        // The vertical axis through the cornea vertex, above the eye, in air: 3 pixels wide.
        const CP::WorldMap& map = ocul::pWnd1->worldMap();
        const int px = int(std::floor(map.toPixelX(0.0))), py = int(std::floor(map.toPixelY(16.0)));
        QCOMPARE(runLength(pic, px, py, ocul::lineColor, true), 3);
        // The optical axis left of the figure, where no ray runs: 3 pixels high.
        const int qx = int(std::floor(map.toPixelX(-50.0))), qy = int(std::floor(map.toPixelY(0.0)));
        QCOMPARE(runLength(pic, qx, qy, ocul::lineColor, false), 3);
        // The numeric window's frames in black.
        const Picture numeric = programtest::picture(ocul::pWnd2);
        QVERIFY(numeric.count(0x000000) > 0);
        QVERIFY(startNumeric.count(0x000000) == 0 || numeric.count(0x000000) > startNumeric.count(0x000000));
        fixture_.stop();

        // Kept: the next start is in projector mode, with the start eye.
        fixture_.start(1024, 768);
        QVERIFY(ocul::projectorMode);
        QVERIFY(projectorItem()->isChecked());
        QCOMPARE(ocul::a0, -40.0);
        QVERIFY(programtest::picture(ocul::pWnd1) == pic);
        projectorItem()->trigger();
        QVERIFY(!ocul::projectorMode);
        // Off again: the start picture, to the pixel, in both windows.
        QVERIFY(programtest::picture(ocul::pWnd1) == start);
        QVERIFY(programtest::picture(ocul::pWnd2) == startNumeric);
    }

    void regionEdgesStandOutFromBothSides_data() {
        QTest::addColumn<double>("power");  // the glass worn
        QTest::addColumn<double>("y");      // mm, a row above the rays
        QTest::addColumn<int>("edges");     // outline crossings at least on the row
        // Through the cornea, the lens's two surfaces and the back of the eye; through the
        // eye alone; through a glass and the eye.
        QTest::newRow("through the lens") << 0.0 << 3.5 << 4;
        QTest::newRow("through the eye") << 0.0 << 8.0 << 2;
        QTest::newRow("through a glass") << 2.0 << 10.0 << 4;
    }
    void regionEdgesStandOutFromBothSides() {
        QFETCH(double, power);
        QFETCH(double, y);
        QFETCH(int, edges);
        fixture_.start(1024, 768);
        projectorItem()->trigger();
        if (power != 0) ocul::insLense20();
        const Picture pic = programtest::picture(ocul::pWnd1);
        const CP::WorldMap& map = ocul::pWnd1->worldMap();
        const int py = int(std::floor(map.toPixelY(y)));
        // Left of the glass's and the eye's outlines, to the window's right edge.
        const std::vector<Run> runs = runsAlong(pic, py, int(std::floor(map.toPixelX(-15.0))), pic.width);
        const std::uint32_t outlines[] = {ocul::eyeEdgeColor(), ocul::lensEdgeColor(), ocul::glassesEdgeColor()};
        int crossings = 0;
        for (std::size_t k = 0; k + 1 < runs.size(); ++k) {
            const double ratio = contrast(runs[k].colour, runs[k + 1].colour);
            QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1:1 between %2 and %3 at pixel %4")
                                                  .arg(ratio)
                                                  .arg(runs[k].colour, 6, 16)
                                                  .arg(runs[k + 1].colour, 6, 16)
                                                  .arg(runs[k + 1].from)));
            crossings += std::find(std::begin(outlines), std::end(outlines), runs[k].colour) != std::end(outlines);
        }
        QVERIFY2(crossings >= edges, qPrintable(QString::number(crossings)));
    }

    void numericDigitsFillTheirBoxesAndCaptionsContrast() {
        fixture_.start(1024, 768);
        const Picture before = programtest::picture(ocul::pWnd2);
        const QRect firstBox = numericPixels(3.0 + 0.06 * 9, 4.0 + 0.1 * 3, 12.0 - 0.06 * 9, 7.0 - 0.1 * 3);
        const int normalHeight = inkBox(before, firstBox, 0x000000).height();
        projectorItem()->trigger();
        // The widest value the box shows in its format, as a figure 1252 mm away makes it.
        ocul::newButton(1, -1252.0);
        QCOMPARE(QString::fromUtf8(ocul::shownBoxText(1)), QStringLiteral("-1252.0"));
        const Picture pic = programtest::picture(ocul::pWnd2);
        // The digits inside the part of the box a value is erased from, from edge to edge
        // nearly, and far taller than the normal mode's.
        const QRect frameInside = numericPixels(3.0 - 0.4, 4.0 - 0.4, 12.0 + 0.4, 7.0 + 0.4);
        const QRect ink = inkBox(pic, frameInside.adjusted(3, 3, -3, -3), 0x000000);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(firstBox.contains(ink), qPrintable(QStringLiteral("ink %1,%2 %3x%4").arg(ink.x()).arg(ink.y())
                                                        .arg(ink.width()).arg(ink.height())));
        QVERIFY2(ink.width() >= 0.8 * firstBox.width() || ink.height() >= 0.8 * firstBox.height(),
                 qPrintable(QStringLiteral("%1x%2 of %3x%4").arg(ink.width()).arg(ink.height())
                                .arg(firstBox.width()).arg(firstBox.height())));
        QVERIFY2(ink.height() >= 13 && ink.height() >= normalHeight + 4,
                 qPrintable(QStringLiteral("%1 px, normal %2 px").arg(ink.height()).arg(normalHeight)));
        qInfo("digits %d px tall in projector mode, %d px in normal mode", ink.height(), normalHeight);
        // The captions under the boxes: their darkest pixel against the window's ground.
        const QRect captions = numericPixels(3.0, 0.5, 12.0 * 7, 3.4);
        double least = 21.0;
        bool inked = false;
        for (int py = captions.top(); py <= captions.bottom(); ++py)
            for (int px = captions.left(); px <= captions.right(); ++px)
                if (pic.at(px, py) != ocul::backColor2) inked = true;
        QVERIFY(inked);
        std::uint32_t darkest = ocul::backColor2;
        for (int py = captions.top(); py <= captions.bottom(); ++py)
            for (int px = captions.left(); px <= captions.right(); ++px)
                if (luminance(pic.at(px, py)) < luminance(darkest)) darkest = pic.at(px, py);
        least = contrast(darkest, ocul::backColor2);
        QVERIFY2(least >= 4.5, qPrintable(QString::number(least)));
    }

private:
    QTemporaryDir settingsDir_;
    ProgramFixture fixture_;
};

QTEST_MAIN(TestProjector)
#include "tst_projector.moc"
