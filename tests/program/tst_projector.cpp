// The projector mode: the contrast of its palette, its wide lines and large markers, the
// numeric window's black frames, and the switch in the Explore menu, kept between runs.
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "fixture.h"
#include "interaction/views.h"
#include "menu_fixture.h"
#include "model/state.h"
#include "render/projector.h"

using programtest::Picture;

namespace {

/// Relative luminance of a colour (sRGB, as the contrast ratio of the web's accessibility
/// guidelines defines it).
double luminance(std::uint32_t ref) {
    const auto channel = [](int c) {
        const double s = c / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(int(ref & 0xFF)) + 0.7152 * channel(int((ref >> 8) & 0xFF)) +
           0.0722 * channel(int((ref >> 16) & 0xFF));
}

double contrast(std::uint32_t a, std::uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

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

private:
    QTemporaryDir settingsDir_;
    ProgramFixture fixture_;
};

QTEST_MAIN(TestProjector)
#include "tst_projector.moc"
