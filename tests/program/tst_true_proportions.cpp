// True proportions: the view keeps its width and centre and takes the height that gives a
// millimetre as many pixels up as across, in every view, so that the eye's outline is drawn
// of circles; the switch in the Explore menu, kept between runs as a setting.
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fixture.h"
#include "interaction/views.h"
#include "menu_fixture.h"
#include "model/state.h"
#include "platform/world_map.h"
#include "shell/layouts.h"

using programtest::Picture;

namespace {

/// How far the outline's pixels lie from one circle, in pixels: the boundary pixels of the
/// eye's region towards the air, each pixel's centre measured from the circle's centre.
struct ArcFit {
    int pixels = 0;
    int off = 0;         ///< pixels with no point within one pixel of the circle
    double worst = 0.0;  ///< how much farther than one pixel the worst of them is
};

/// Boundary pixels of the eye towards the air with x in (fromX, toX), measured against the
/// circle about (cx, 0) of radius `radius`, all in world mm.
ArcFit fitArc(const Picture& pic, const CP::WorldMap& map, double cx, double radius, double fromX, double toX,
              double skipReach) {
    ArcFit fit;
    const double scale = map.scaleX();
    for (int py = 1; py + 1 < pic.height; ++py)
        for (int px = 1; px + 1 < pic.width; ++px) {
            if (pic.at(px, py) != ocul::eyeColor) continue;
            const bool towardsAir = pic.at(px - 1, py) == ocul::backColor || pic.at(px + 1, py) == ocul::backColor ||
                                    pic.at(px, py - 1) == ocul::backColor || pic.at(px, py + 1) == ocul::backColor;
            if (!towardsAir) continue;
            const double x = map.toWorldX(px + 0.5), y = map.toWorldY(py + 0.5);
            if (!(x > fromX && x < toX)) continue;
            // The discs over the joints of the outline and the grab marker at the back of the
            // eye (in the magnified view) are no part of an arc.
            const double retina = std::hypot(ocul::x[3] - ocul::u, ocul::w);
            const double discs[3][2] = {{ocul::u, ocul::w}, {ocul::x[3], retina},
                                        {ocul::x[3] + ocul::r[3] * ocul::tFactor, 0.0}};
            bool onDisc = false;
            for (const auto& d : discs) onDisc |= std::hypot((x - d[0]) * scale, (std::fabs(y) - d[1]) * scale) < skipReach;
            if (onDisc) continue;
            // The pixel's square, in pixels from the circle's centre: its nearest and farthest
            // points against the band one pixel to either side of the circle.
            const double qx = map.toPixelX(cx), qy = map.toPixelY(0.0), R = radius * scale;
            const double nx = std::clamp(qx, double(px), px + 1.0), ny = std::clamp(qy, double(py), py + 1.0);
            const double fx = std::fabs(px - qx) > std::fabs(px + 1.0 - qx) ? px : px + 1.0;
            const double fy = std::fabs(py - qy) > std::fabs(py + 1.0 - qy) ? py : py + 1.0;
            const double dmin = std::hypot(nx - qx, ny - qy), dmax = std::hypot(fx - qx, fy - qy);
            const double beyond = std::max({dmin - (R + 1), (R - 1) - dmax, 0.0});
            ++fit.pixels;
            if (beyond > 0) ++fit.off;
            fit.worst = std::max(fit.worst, beyond);
        }
    return fit;
}

/// The view letters: i zoom in, o zoom out, m the microscope button.
void views(const QString& steps) {
    for (QChar c : steps) {
        if (c == 'i') ocul::zoomIn();
        if (c == 'o') ocul::zoomOut();
        if (c == 'm') ocul::micro();
    }
}

}  // namespace

class TestTrueProportions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(settingsDir_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    }
    void init() { QSettings("OCUL", "ocul").clear(); }
    void cleanup() {
        ocul::trueProportions = false;
        fixture_.stop();
    }

    void arcsOfTheOutlineLieOnTheirCircles_data();
    void arcsOfTheOutlineLieOnTheirCircles();
    void viewKeepsWidthAndCentre();
    void switchIsKeptBetweenRunsAndTheEyeIsNot();
    void objectPointStaysInTheViewShown();

private:
    QTemporaryDir settingsDir_;
    ProgramFixture fixture_;
};

void TestTrueProportions::arcsOfTheOutlineLieOnTheirCircles_data() {
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<QString>("steps");
    for (const auto& screen : {std::pair{1024, 768}, std::pair{1920, 1080}, std::pair{1080, 1920}})
        for (const char* steps : {"", "i", "m", "oo"}) {
            const std::string name = std::to_string(screen.first) + "x" + std::to_string(screen.second) +
                                     " view '" + steps + "'";
            QTest::newRow(name.c_str()) << screen.first << screen.second << QString(steps);
        }
}

void TestTrueProportions::arcsOfTheOutlineLieOnTheirCircles() {
    QFETCH(int, screenWidth);
    QFETCH(int, screenHeight);
    QFETCH(QString, steps);
    fixture_.start(screenWidth, screenHeight);
    QAction* item = menutest::menuAction("&Explore", "True Proportions (E&qual Axes)");
    QVERIFY(item != nullptr);
    QVERIFY(item->isCheckable() && !item->isChecked());
    item->trigger();
    QVERIFY(ocul::trueProportions);
    views(steps);
    const CP::WorldMap& map = ocul::pWnd1->worldMap();
    const Picture pic = programtest::picture(ocul::pWnd1);
    const double cornea = std::hypot(ocul::x[0] - ocul::u, ocul::w);
    const double retina = std::hypot(ocul::x[3] - ocul::u, ocul::w);
    // The joints' discs reach (xright - xleft) / 300 from the joint: a few pixels more kept clear.
    const double skip = map.width() / 300.0 + 4;
    const ArcFit front = fitArc(pic, map, ocul::x[0], cornea, -1e9, ocul::u, skip);
    const ArcFit back = fitArc(pic, map, ocul::x[3], retina, ocul::u, 1e9, skip);
    for (const ArcFit* fit : {&front, &back}) {
        QVERIFY2(fit->pixels > 20, qPrintable(QString::number(fit->pixels)));
        // The outline's edge towards the air lies on the circle within one pixel: some point
        // of each of its pixels is within a pixel of it.
        QVERIFY2(fit->off == 0, qPrintable(QStringLiteral("%1 of %2 pixels off, by up to %3 pixels more")
                                               .arg(fit->off)
                                               .arg(fit->pixels)
                                               .arg(fit->worst)));
    }
    QVERIFY(std::fabs(map.scaleX() + map.scaleY()) < 1e-9 * map.scaleX());
}

void TestTrueProportions::viewKeepsWidthAndCentre() {
    fixture_.start(1920, 1080);
    ocul::trueProportions = true;
    for (const char* steps : {"", "i", "i", "o", "m", "m", "o"}) {
        views(steps);
        ocul::redrawView();
        const CP::WorldMap& map = ocul::pWnd1->worldMap();
        QCOMPARE(map.left(), ocul::xleft);
        QCOMPARE(map.right(), ocul::xright);
        QVERIFY(std::fabs((map.top() + map.bottom()) / 2 - (ocul::ytop + ocul::ybottom) / 2) < 1e-12);
        const double height = (map.right() - map.left()) * map.height() / map.width();
        QVERIFY(std::fabs((map.top() - map.bottom()) - height) < 1e-9 * height);
    }
    // Switched off, the view shown is the view's own again.
    ocul::trueProportions = false;
    ocul::redrawView();
    QCOMPARE(ocul::pWnd1->worldMap().top(), ocul::ytop);
    QCOMPARE(ocul::pWnd1->worldMap().bottom(), ocul::ybottom);
}

void TestTrueProportions::switchIsKeptBetweenRunsAndTheEyeIsNot() {
    fixture_.start(1920, 1080);
    const Picture startPicture = programtest::picture(ocul::pWnd1);
    QAction* item = menutest::menuAction("&Explore", "True Proportions (E&qual Axes)");
    item->trigger();
    ocul::a0 = -30.0;  // the scene changes; a new start must not bring it back
    fixture_.stop();
    ocul::trueProportions = false;

    fixture_.start(1920, 1080);
    QVERIFY(ocul::trueProportions);
    QVERIFY(menutest::menuAction("&Explore", "True Proportions (E&qual Axes)")->isChecked());
    QCOMPARE(ocul::a0, -40.0);
    QVERIFY(std::fabs(ocul::pWnd1->worldMap().scaleX() + ocul::pWnd1->worldMap().scaleY()) < 1e-9);
    menutest::menuAction("&Explore", "True Proportions (E&qual Axes)")->trigger();
    QVERIFY(!ocul::trueProportions);
    // Off again, the picture is the start picture to the pixel.
    QVERIFY(programtest::picture(ocul::pWnd1) == startPicture);
    fixture_.stop();

    fixture_.start(1920, 1080);
    QVERIFY(!ocul::trueProportions);
}

void TestTrueProportions::objectPointStaysInTheViewShown() {
    // On a portrait screen the view shown is taller than the view's step's 40.4 mm.
    fixture_.start(1080, 1920);
    ocul::trueProportions = true;
    ocul::redrawView();
    const CP::WorldMap& map = ocul::pWnd1->worldMap();
    QVERIFY(map.top() > ocul::ytop);
    ocul::moveObjectPointTo(-60.0, map.top() + 10.0);
    QCOMPARE(ocul::b0, map.top());
    ocul::moveObjectPointTo(-60.0, map.bottom() - 10.0);
    QCOMPARE(ocul::b0, map.bottom());
}

QTEST_MAIN(TestTrueProportions)
#include "tst_true_proportions.moc"
