// The main window's picture on the real program: the colour of every region at world
// points, for the start-up scene, with glasses, stretched and in the magnified views.
#include <QtTest>

#include <cmath>
#include <cstdint>

#include "fixture.h"
#include "interaction/views.h"
#include "model/geometry.h"
#include "model/glasses.h"
#include "model/state.h"
#include "model/trace.h"
#include "render/eye_drawing.h"
#include "render/rays_drawing.h"

using programtest::Picture;

namespace {

enum class Scene { Start, Convex3, Concave3, Stretched, OneZoomIn, Magnified, Microscope };
enum class Region { Air, Eye, Lens, Glass, Line };

std::uint32_t colourOf(Region region) {
    switch (region) {
    case Region::Air: return ocul::backColor;
    case Region::Eye: return ocul::eyeColor;
    case Region::Lens: return ocul::lenseColor;
    case Region::Glass: return ocul::glassesColor;
    case Region::Line: return ocul::lineColor;
    }
    return 0xFFFFFFFF;
}

/// Puts a glass of the given power in front of the eye and draws the scene anew.
void wearGlasses(double power) {
    ocul::dpt = power;
    ocul::glassesShape();
    ocul::eyeCalculation();
    ocul::drawEye();
    ocul::rayCalculation();
    ocul::drawRays1();
}

void enter(Scene scene) {
    switch (scene) {
    case Scene::Start: break;
    case Scene::Convex3: wearGlasses(3.0); break;
    case Scene::Concave3: wearGlasses(-3.0); break;
    case Scene::Stretched:
        ocul::tFactor = 1.2;
        ocul::redrawView();
        break;
    case Scene::OneZoomIn: ocul::zoomIn(); break;
    case Scene::Magnified:
        ocul::zoomIn();
        ocul::zoomIn();
        break;
    case Scene::Microscope: ocul::micro(); break;
    }
}

/// True when a pixel of the colour lies within one pixel of the pixel under (x, y): a
/// line through a world point may be rasterised one pixel off the point's own pixel.
bool colourNear(double x, double y, std::uint32_t colour) {
    const CP::WorldMap& map = ocul::pWnd1->worldMap();
    const int px = int(std::floor(map.toPixelX(x)));
    const int py = int(std::floor(map.toPixelY(y)));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (ocul::pWnd1->pixel(px + dx, py + dy) == colour) return true;
    return false;
}
bool lineNear(double x, double y) { return colourNear(x, y, ocul::lineColor); }

/// Number of pixels of a colour in the square of half-side `half` (world x units) around (x, y).
int pixelsAround(double x, double y, double half, std::uint32_t colour) {
    const CP::WorldMap& map = ocul::pWnd1->worldMap();
    const int x0 = int(std::floor(map.toPixelX(x - half))), x1 = int(std::floor(map.toPixelX(x + half)));
    const int y0 = int(std::floor(map.toPixelY(y + half))), y1 = int(std::floor(map.toPixelY(y - half)));
    int n = 0;
    for (int py = y0; py <= y1; ++py)
        for (int px = x0; px <= x1; ++px) n += ocul::pWnd1->pixel(px, py) == colour;
    return n;
}

}  // namespace

Q_DECLARE_METATYPE(Scene)
Q_DECLARE_METATYPE(Region)

class TestPicture : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture_.start(1920, 1080); }
    void cleanup() { fixture_.stop(); }

    void regionsHaveTheirColours_data();
    void regionsHaveTheirColours();
    void axesSpanTheViewAndCrossTheGlass_data();
    void axesSpanTheViewAndCrossTheGlass();
    void raysRunFromTheObjectPointToTheRetina_data();
    void raysRunFromTheObjectPointToTheRetina();
    void rearVertexMarkerOnlyInTheMagnifiedViews_data();
    void rearVertexMarkerOnlyInTheMagnifiedViews();
    void musclesStandAtTheLensEdge();
    void drawingTheEyeTwiceGivesTheSamePicture();
    void onlySceneColoursNoAntialiasing_data();
    void onlySceneColoursNoAntialiasing();
    void tickAtTheRightEndOfTheAxis_data();
    void tickAtTheRightEndOfTheAxis();
    void numericWindowOutlinedOnAllFourSides();

private:
    ProgramFixture fixture_;
};

void TestPicture::regionsHaveTheirColours_data() {
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<Region>("region");
    // Points chosen well away from outlines, rays and axes.
    const struct {
        const char* name;
        Scene scene;
        double x, y;
        Region region;
    } rows[] = {
        {"air in front of the eye", Scene::Start, -20.0, 10.0, Region::Air},
        {"air above the eye", Scene::Start, 10.0, 15.0, Region::Air},
        {"air below the eye", Scene::Start, 10.0, -15.0, Region::Air},
        {"air behind the eye", Scene::Start, 26.0, 5.0, Region::Air},
        {"aqueous humour above the axis", Scene::Start, 2.5, 4.5, Region::Eye},
        {"aqueous humour below the axis", Scene::Start, 2.5, -4.5, Region::Eye},
        {"vitreous body above", Scene::Start, 15.0, 6.0, Region::Eye},
        {"vitreous body below", Scene::Start, 15.0, -6.0, Region::Eye},
        {"vitreous body near the top", Scene::Start, 13.0, 10.2, Region::Eye},
        {"vitreous body near the back", Scene::Start, 22.0, 5.0, Region::Eye},
        {"lens above the axis", Scene::Start, 5.5, 3.5, Region::Lens},
        {"lens below the axis", Scene::Start, 5.5, -3.5, Region::Lens},
        {"eye in front of the upper muscle", Scene::Start, 4.5, 5.7, Region::Eye},
        {"eye behind the upper muscle", Scene::Start, 5.1, 5.7, Region::Eye},
        {"air just behind the unstretched eye", Scene::Start, 24.6, 3.0, Region::Air},
        {"stretched vitreous body", Scene::Stretched, 25.0, 3.0, Region::Eye},
        {"stretched eye, air further back", Scene::Stretched, 26.6, 3.0, Region::Air},
        {"convex glass", Scene::Convex3, -7.5, 10.0, Region::Glass},
        {"convex glass below", Scene::Convex3, -7.5, -10.0, Region::Glass},
        {"convex glass near its top", Scene::Convex3, -7.5, 18.7, Region::Glass},
        {"convex glass near its bottom", Scene::Convex3, -7.5, -18.7, Region::Glass},
        {"air above the convex glass", Scene::Convex3, -7.5, 19.5, Region::Air},
        {"air in front of the convex glass", Scene::Convex3, -11.0, 10.0, Region::Air},
        {"air between convex glass and eye", Scene::Convex3, -4.0, 10.0, Region::Air},
        {"eye behind the convex glass", Scene::Convex3, 2.5, 4.5, Region::Eye},
        {"concave glass", Scene::Concave3, -7.5, 10.0, Region::Glass},
        {"concave glass near its edge", Scene::Concave3, -8.8, 18.7, Region::Glass},
        {"air in front of the concave glass", Scene::Concave3, -11.0, 10.0, Region::Air},
        {"air between concave glass and eye", Scene::Concave3, -4.0, 10.0, Region::Air},
        {"lens behind the concave glass", Scene::Concave3, 5.5, 3.5, Region::Lens},
        {"microscope: body near the window's top", Scene::Microscope, 13.0, 10.0, Region::Eye},
        {"microscope: body near the window's bottom", Scene::Microscope, 13.0, -10.0, Region::Eye},
        {"microscope: vitreous body", Scene::Microscope, 20.0, 7.0, Region::Eye},
        {"microscope: aqueous humour", Scene::Microscope, 2.5, 4.5, Region::Eye},
        {"microscope: lens", Scene::Microscope, 5.5, 3.5, Region::Lens},
        {"microscope: air behind the eye", Scene::Microscope, 26.0, 9.0, Region::Air},
        {"microscope: air in front of the eye", Scene::Microscope, -5.0, 9.0, Region::Air},
        {"one step in: vitreous body", Scene::OneZoomIn, 15.0, 6.0, Region::Eye},
    };
    for (const auto& row : rows) QTest::newRow(row.name) << row.scene << row.x << row.y << row.region;
}

void TestPicture::regionsHaveTheirColours() {
    QFETCH(Scene, scene);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(Region, region);
    enter(scene);
    QCOMPARE(ocul::pWnd1->pixelAt(x, y), colourOf(region));
}

void TestPicture::axesSpanTheViewAndCrossTheGlass_data() {
    QTest::addColumn<Scene>("scene");
    QTest::newRow("start") << Scene::Start;
    QTest::newRow("convex glass") << Scene::Convex3;
    QTest::newRow("concave glass") << Scene::Concave3;
    QTest::newRow("microscope") << Scene::Microscope;
}

void TestPicture::axesSpanTheViewAndCrossTheGlass() {
    QFETCH(Scene, scene);
    enter(scene);
    const double width = ocul::xright - ocul::xleft;
    const double height = ocul::ytop - ocul::ybottom;
    // The optical axis across the whole view, through air, glass, eye and lens.
    for (double x : {ocul::xleft + 0.01 * width, -7.5, 2.5, 5.5, 15.0, ocul::xright - 0.01 * width})
        QVERIFY2(lineNear(x, 0.0), qPrintable(QString("optical axis at x = %1").arg(x)));
    // The vertical axis from bottom to top.
    for (double y : {ocul::ybottom + 0.01 * height, -0.3 * height, 0.3 * height, ocul::ytop - 0.01 * height})
        QVERIFY2(lineNear(0.0, y), qPrintable(QString("vertical axis at y = %1").arg(y)));
    // Just off the optical axis the glass and the eye show their own colours.
    const double offAxis = 0.02 * height;
    if (scene == Scene::Convex3 || scene == Scene::Concave3)
        QCOMPARE(ocul::pWnd1->pixelAt(-7.5, offAxis * 3), ocul::glassesColor);
}

void TestPicture::raysRunFromTheObjectPointToTheRetina_data() {
    QTest::addColumn<Scene>("scene");
    QTest::newRow("start") << Scene::Start;
    QTest::newRow("convex glass") << Scene::Convex3;
    QTest::newRow("magnified") << Scene::Magnified;
}

void TestPicture::raysRunFromTheObjectPointToTheRetina() {
    QFETCH(Scene, scene);
    enter(scene);
    // Every segment of rays 0, 1, 3 and 4 (ray 2 runs along the axis) shows at its middle,
    // wherever that lies in the view.
    const int segments[][2] = {{1, 2}, {2, 3}, {3, 4}};
    for (int i : {0, 1, 3, 4}) {
        for (const auto& seg : segments) {
            const double x = (ocul::a[seg[0]][i] + ocul::a[seg[1]][i]) / 2;
            const double y = (ocul::b[seg[0]][i] + ocul::b[seg[1]][i]) / 2;
            QVERIFY2(lineNear(x, y), qPrintable(QString("ray %1, points %2-%3").arg(i).arg(seg[0]).arg(seg[1])));
        }
        if (ocul::dpt != 0) {
            const double x = (ocul::ag[0][i] + ocul::ag[1][i]) / 2;
            const double y = (ocul::bg[0][i] + ocul::bg[1][i]) / 2;
            QVERIFY2(lineNear(x, y), qPrintable(QString("ray %1 inside the glass").arg(i)));
        }
        if (ocul::a0 > ocul::xleft) {
            const double x = (ocul::a[0][i] * 0.25 + ocul::a[1][i] * 0.75);
            const double y = (ocul::b[0][i] * 0.25 + ocul::b[1][i] * 0.75);
            if (ocul::dpt == 0) QVERIFY2(lineNear(x, y), qPrintable(QString("ray %1 in the air").arg(i)));
        }
    }
    // The figure's arms at the object point, when it is in the view.
    if (ocul::a0 > ocul::xleft) {
        const double diffy = ocul::ytop - ocul::ybottom;
        QVERIFY(lineNear(ocul::a0 - 0.004 * (ocul::xright - ocul::xleft), ocul::b0 - 0.017 * diffy));
    }
}

void TestPicture::rearVertexMarkerOnlyInTheMagnifiedViews_data() {
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<bool>("marked");
    QTest::newRow("start") << Scene::Start << false;
    QTest::newRow("one step in") << Scene::OneZoomIn << false;
    QTest::newRow("zoomed in to the limit") << Scene::Magnified << true;
    QTest::newRow("microscope") << Scene::Microscope << true;
}

void TestPicture::rearVertexMarkerOnlyInTheMagnifiedViews() {
    QFETCH(Scene, scene);
    QFETCH(bool, marked);
    enter(scene);
    QCOMPARE(ocul::normalView, !marked);
    // The lens is far from the back of the eye: any lens-coloured pixel there is the marker.
    const double half = (ocul::xright - ocul::xleft) / 300;
    const int found = pixelsAround(ocul::x[3] + ocul::tFactor * ocul::r[3], 0.0, half, ocul::lenseColor);
    if (marked)
        QVERIFY2(found > 10, qPrintable(QString::number(found)));
    else
        QCOMPARE(found, 0);
}

void TestPicture::musclesStandAtTheLensEdge() {
    // Lens-coloured lines at x = u from the lens edge (u, +-v) up to the eye wall (u, +-w).
    for (double sign : {1.0, -1.0})
        for (double t : {0.15, 0.5, 0.85}) {
            const double y = sign * (ocul::v + t * (ocul::w - ocul::v));
            QVERIFY2(colourNear(ocul::u, y, ocul::lenseColor), qPrintable(QString("y = %1").arg(y)));
        }
    // The muscles end at the eye wall.
    QCOMPARE(ocul::pWnd1->pixelAt(ocul::u, ocul::w + 1.0), ocul::backColor);
    QCOMPARE(ocul::pWnd1->pixelAt(ocul::u, -ocul::w - 1.0), ocul::backColor);
}

void TestPicture::drawingTheEyeTwiceGivesTheSamePicture() {
    wearGlasses(2.0);
    const Picture once = programtest::picture(ocul::pWnd1);
    ocul::drawEye();
    ocul::drawEye();
    ocul::drawRays1();
    QVERIFY(programtest::picture(ocul::pWnd1) == once);
}

void TestPicture::onlySceneColoursNoAntialiasing_data() {
    QTest::addColumn<Scene>("scene");
    QTest::newRow("start") << Scene::Start;
    QTest::newRow("convex glass") << Scene::Convex3;
    QTest::newRow("concave glass") << Scene::Concave3;
    QTest::newRow("microscope") << Scene::Microscope;
}

void TestPicture::onlySceneColoursNoAntialiasing() {
    QFETCH(Scene, scene);
    enter(scene);
    const Picture pic = programtest::picture(ocul::pWnd1);
    long others = 0;
    for (std::uint32_t c : pic.pixels) others += !programtest::sceneColour(c);
    QCOMPARE(others, 0L);
    // Each scene shows air, eye, lens and lines; the glass only with glasses.
    QVERIFY(pic.count(ocul::backColor) > 0 && pic.count(ocul::eyeColor) > 0);
    QVERIFY(pic.count(ocul::lenseColor) > 0 && pic.count(ocul::lineColor) > 0);
    QCOMPARE(pic.count(ocul::glassesColor) > 0, ocul::dpt != 0);
}

void TestPicture::tickAtTheRightEndOfTheAxis_data() {
    QTest::addColumn<Scene>("scene");
    QTest::newRow("start") << Scene::Start;
    QTest::newRow("microscope") << Scene::Microscope;
}

void TestPicture::tickAtTheRightEndOfTheAxis() {
    QFETCH(Scene, scene);
    enter(scene);
    // The tick hangs from the optical axis down the last pixel column, 2 % of the view
    // height long; the column before it is air there.
    const CP::WorldMap& map = ocul::pWnd1->worldMap();
    const int last = map.width() - 1;
    const int axisRow = int(map.rowOf(0.0));
    const int tickEnd = int(map.rowOf(-0.02 * (ocul::ytop - ocul::ybottom)));
    QVERIFY(tickEnd - axisRow >= 10);
    for (int row = axisRow; row <= tickEnd; ++row)
        QVERIFY2(ocul::pWnd1->pixel(last, row) == ocul::lineColor, qPrintable(QString("row %1").arg(row)));
    QCOMPARE(ocul::pWnd1->pixel(last, tickEnd + 2), ocul::backColor);
    QCOMPARE(ocul::pWnd1->pixel(last - 1, (axisRow + tickEnd) / 2), ocul::backColor);
}

void TestPicture::numericWindowOutlinedOnAllFourSides() {
    // The black outline of the numeric window runs along its outermost pixels on every side.
    const CPSize size = ocul::pWnd2->drawingAreaSize();
    const std::uint32_t black = 0;
    long missing = 0;
    for (int px = 0; px < size.width; ++px) {
        missing += ocul::pWnd2->pixel(px, 0) != black;
        missing += ocul::pWnd2->pixel(px, size.height - 1) != black;
    }
    for (int py = 0; py < size.height; ++py) {
        missing += ocul::pWnd2->pixel(0, py) != black;
        missing += ocul::pWnd2->pixel(size.width - 1, py) != black;
    }
    QCOMPARE(missing, 0L);
    // Inside the outline the window's own colour.
    QCOMPARE(ocul::pWnd2->pixel(1, size.height / 2), std::uint32_t(ocul::backColor2));
    QCOMPARE(ocul::pWnd2->pixel(size.width - 2, size.height - 2), std::uint32_t(ocul::backColor2));
}

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
