// Erasing the rays and the figure, and pictures of a model holding values that are not
// finite: the ray layer comes off without traces, and no odd value breaks the picture.
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "fixture.h"
#include "interaction/views.h"
#include "model/geometry.h"
#include "model/glasses.h"
#include "model/state.h"
#include "model/trace.h"
#include "numeric/numeric_window.h"
#include "render/eye_drawing.h"
#include "render/rays_drawing.h"

using programtest::Picture;

namespace {

using Setup = std::function<void()>;

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

/// The static picture of the current model (eye, glasses, axes), without rays and figure.
Picture staticPicture() {
    ocul::pWnd1->window(ocul::xleft, ocul::xright, ocul::ybottom, ocul::ytop);
    ocul::eyeCalculation();
    ocul::drawEye();
    return programtest::picture(ocul::pWnd1);
}

void setGlass(double power) {
    ocul::dpt = power;
    ocul::glassesShape();
}

/// The index of glass that gives a glass of radius `radius` for the power `power`.
double indexForRadius(double radius, double power) { return 1.0 + radius * std::fabs(power) / 2000.0; }

}  // namespace

Q_DECLARE_METATYPE(Setup)

class TestPictureRays : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture_.start(1920, 1080); }
    void cleanup() { fixture_.stop(); }

    void erasingLeavesTheStaticPicture_data();
    void erasingLeavesTheStaticPicture();
    void drawEraseDrawGivesTheSameRays_data();
    void drawEraseDrawGivesTheSameRays();
    void glassThinnerThanItsHeightIsClosedAndFilled_data();
    void glassThinnerThanItsHeightIsClosedAndFilled();
    void valuesThatAreNotFiniteLeaveThePictureWhole_data();
    void valuesThatAreNotFiniteLeaveThePictureWhole();

private:
    ProgramFixture fixture_;
};

void TestPictureRays::erasingLeavesTheStaticPicture_data() {
    QTest::addColumn<Setup>("setup");
    QTest::newRow("start") << Setup([] {});
    QTest::newRow("object point high") << Setup([] {
        ocul::a0 = -30.0;
        ocul::b0 = 6.0;
    });
    QTest::newRow("outer rays blocked") << Setup([] { ocul::b0 = 15.0; });
    QTest::newRow("convex glass") << Setup([] { setGlass(3.0); });
    QTest::newRow("concave glass") << Setup([] { setGlass(-3.0); });
    QTest::newRow("strong convex glass, object point low") << Setup([] {
        setGlass(9.0);
        ocul::b0 = -4.0;
    });
    QTest::newRow("magnified, concave glass") << Setup([] {
        setGlass(-2.0);
        ocul::zoomIn();
        ocul::zoomIn();
    });
    QTest::newRow("stretched eye") << Setup([] { ocul::tFactor = 1.25; });
}

void TestPictureRays::erasingLeavesTheStaticPicture() {
    QFETCH(Setup, setup);
    setup();
    const Picture bare = staticPicture();
    ocul::rayCalculation();
    ocul::drawRays1();
    const Picture withRays = programtest::picture(ocul::pWnd1);
    QVERIFY2(programtest::compare(withRays, bare).strayLines > 100, "the rays were drawn");

    ocul::rayCalculation();
    ocul::drawRays0();
    const programtest::Difference d = programtest::compare(programtest::picture(ocul::pWnd1), bare);
    // No trace of a ray or of the figure is left anywhere in the window, and every region
    // and outline keeps its colour to the pixel; only the axes are gone where the rays and
    // the figure lay over them (drawRays1 puts those back).
    QCOMPARE(d.strayLines, 0L);
    QCOMPARE(d.inside, 0L);
    QCOMPARE(d.total, d.missingLines);
}

void TestPictureRays::drawEraseDrawGivesTheSameRays_data() { erasingLeavesTheStaticPicture_data(); }

void TestPictureRays::drawEraseDrawGivesTheSameRays() {
    QFETCH(Setup, setup);
    setup();
    staticPicture();
    ocul::rayCalculation();
    ocul::drawRays1();
    const Picture first = programtest::picture(ocul::pWnd1);
    for (int round = 0; round < 3; ++round) {
        ocul::rayCalculation();
        ocul::drawRays0();
        ocul::rayCalculation();
        ocul::drawRays1();
    }
    const programtest::Difference d = programtest::compare(programtest::picture(ocul::pWnd1), first);
    QCOMPARE(d.strayLines, 0L);
    QCOMPARE(d.missingLines, 0L);
    QCOMPARE(d.inside, 0L);
}

void TestPictureRays::glassThinnerThanItsHeightIsClosedAndFilled_data() {
    QTest::addColumn<double>("power");
    QTest::addColumn<double>("radius");
    QTest::newRow("convex, radius 10") << 3.0 << 10.0;
    QTest::newRow("concave, radius 10") << -3.0 << 10.0;
    QTest::newRow("convex, radius 18.95") << 2.0 << 18.95;
    QTest::newRow("concave, radius 4") << -9.0 << 4.0;
}

void TestPictureRays::glassThinnerThanItsHeightIsClosedAndFilled() {
    QFETCH(double, power);
    QFETCH(double, radius);
    ocul::ng = indexForRadius(radius, power);
    setGlass(power);
    QVERIFY(std::fabs(ocul::rg - radius) < 1e-9);
    const Picture pic = staticPicture();
    // The glass reaches as high as its surfaces do, filled inside and no further. Probed
    // at 0.4 of the radius: a convex glass of radius 18.95 is only 5 mm thick on the axis,
    // so its two surfaces already cross at a height of about 9.41 mm.
    QCOMPARE(ocul::pWnd1->pixelAt(-ocul::glDist, 0.4 * radius), ocul::glassesColor);
    QCOMPARE(ocul::pWnd1->pixelAt(-ocul::glDist, -0.4 * radius), ocul::glassesColor);
    QCOMPARE(ocul::pWnd1->pixelAt(-ocul::glDist, radius + 0.5), ocul::backColor);
    QCOMPARE(ocul::pWnd1->pixelAt(-ocul::glDist, -radius - 0.5), ocul::backColor);
    // The fill did not leak: the air around and the eye are as without a glass.
    QCOMPARE(ocul::pWnd1->pixelAt(-45.0, 15.0), ocul::backColor);
    QCOMPARE(ocul::pWnd1->pixelAt(15.0, 6.0), ocul::eyeColor);
    QCOMPARE(ocul::pWnd1->pixelAt(5.5, 3.5), ocul::lenseColor);
    long others = 0;
    for (std::uint32_t c : pic.pixels) others += !programtest::sceneColour(c);
    QCOMPARE(others, 0L);
    // Rays through such a glass are drawn and erased like any others.
    ocul::rayCalculation();
    ocul::drawRays1();
    ocul::rayCalculation();
    ocul::drawRays0();
    QCOMPARE(programtest::compare(programtest::picture(ocul::pWnd1), pic).strayLines, 0L);
}

void TestPictureRays::valuesThatAreNotFiniteLeaveThePictureWhole_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<bool>("glassDrawn");
    QTest::addColumn<bool>("eyeFilled");
    QTest::newRow("object point x NaN") << Setup([] { ocul::a0 = notANumber; }) << false << true;
    QTest::newRow("object point y infinite") << Setup([] { ocul::b0 = infinity; }) << false << true;
    QTest::newRow("glass of radius 0 (glass index 1)") << Setup([] {
        ocul::ng = 1.0;
        setGlass(3.0);
    }) << false << true;
    QTest::newRow("glass index NaN") << Setup([] {
        ocul::ng = notANumber;
        setGlass(-3.0);
    }) << false << true;
    QTest::newRow("glass index infinite") << Setup([] {
        ocul::ng = infinity;
        setGlass(2.0);
    }) << false << true;
    QTest::newRow("lens index NaN") << Setup([] { ocul::n[2] = notANumber; }) << false << true;
    QTest::newRow("glass and object point NaN") << Setup([] {
        setGlass(4.0);
        ocul::a0 = notANumber;
    }) << true << true;
    // Without a back to the eye its outline is open: it is drawn but not filled, since the
    // fill would run out over the whole window.
    QTest::newRow("retina stretch NaN") << Setup([] { ocul::tFactor = notANumber; }) << false << false;
    QTest::newRow("retina stretch infinite") << Setup([] { ocul::tFactor = infinity; }) << false << false;
}

void TestPictureRays::valuesThatAreNotFiniteLeaveThePictureWhole() {
    QFETCH(Setup, setup);
    QFETCH(bool, glassDrawn);
    QFETCH(bool, eyeFilled);
    setup();
    ocul::redrawView();
    ocul::rayCalculation();
    ocul::drawRays0();
    ocul::rayCalculation();
    ocul::drawRays1();
    const Picture pic = programtest::picture(ocul::pWnd1);
    long others = 0;
    for (std::uint32_t c : pic.pixels) others += !programtest::sceneColour(c);
    QCOMPARE(others, 0L);
    // The air around the eye is untouched, the lens drawn and filled.
    QCOMPARE(ocul::pWnd1->pixelAt(-45.0, 15.0), ocul::backColor);
    QCOMPARE(ocul::pWnd1->pixelAt(10.0, 15.0), ocul::backColor);
    QCOMPARE(ocul::pWnd1->pixelAt(5.5, 3.5), ocul::lenseColor);
    QCOMPARE(ocul::pWnd1->pixelAt(2.5, 4.5), eyeFilled ? ocul::eyeColor : ocul::backColor);
    QCOMPARE(ocul::pWnd1->pixelAt(15.0, 6.0), eyeFilled ? ocul::eyeColor : ocul::backColor);
    QCOMPARE(pic.count(ocul::glassesColor) > 0, glassDrawn);
}

QTEST_MAIN(TestPictureRays)
#include "tst_picture_rays.moc"
