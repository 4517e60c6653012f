// Fills that stay inside the region they are meant for, whatever the refractive indices:
// a glass chosen after an odd glass index was stored, and the lens refill of a lens drag
// with an odd index of the aqueous humour, leave air, eye and lens their colours.
#include <QTest>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "model/geometry.h"
#include "model/trace.h"
#include "mouse_fixture.h"
#include "render/eye_drawing.h"
#include "render/rays_drawing.h"
#include "shell/glasses_handlers.h"

using namespace mousetest;

namespace {

/// What the setup dialog's OK does once it has stored the indices.
void redrawAfterNewIndices() {
    ocul::pWnd1->clear(ocul::backColor);
    ocul::eyeCalculation();
    ocul::drawEye();
    ocul::rayCalculation();
    ocul::drawRays1();
    ocul::newButton(3, ocul::f());
}

/// How many pixels of the picture each region colour covers.
struct Census {
    long air, eye, lens, glass, lines, all;
    static Census of(const Picture& p) {
        return {p.count(ocul::backColor), p.count(ocul::eyeColor), p.count(ocul::lenseColor),
                p.count(ocul::glassesColor), p.count(ocul::lineColor), long(p.width) * p.height};
    }
};

QString describe(const Census& c) {
    return QString("air %1, eye %2, lens %3, glass %4, lines %5 of %6 pixels")
        .arg(c.air).arg(c.eye).arg(c.lens).arg(c.glass).arg(c.lines).arg(c.all);
}

}  // namespace

class TestPictureFills : public QObject {
    Q_OBJECT
private slots:
    void init() { openProgram(); }
    void cleanup() { closeProgram(); }

    void glassChosenAfterAnOddIndexFillsNoMoreThanTheGlass_data();
    void glassChosenAfterAnOddIndexFillsNoMoreThanTheGlass();
    void lensDragWithAnOddAqueousIndexRefillsOnlyTheLens_data();
    void lensDragWithAnOddAqueousIndexRefillsOnlyTheLens();
};

void TestPictureFills::glassChosenAfterAnOddIndexFillsNoMoreThanTheGlass_data() {
    QTest::addColumn<double>("index");
    QTest::addColumn<bool>("microscope");
    QTest::addColumn<bool>("sensible");  // a real glass: filled, never larger than this
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        double index;
        bool sensible;
    } rows[] = {
        {"1.523 (the start index)", 1.523, true},
        {"1.01 (thinner than its height at 4 dpt and more)", 1.01, true},
        {"0.5", 0.5, false},
        {"0.95", 0.95, false},
        {"0", 0.0, false},
        {"-1.5", -1.5, false},
        {"1e-300", 1e-300, false},
        {"1e17 (radius far beyond the rounding of its centre)", 1e17, false},
        {"1e200", 1e200, false},
        {"-1e300", -1e300, false},
        {"infinite", inf, false},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (bool microscope : {false, true})
        for (const auto& row : rows)
            QTest::newRow(qPrintable(QString(row.name) + (microscope ? ", microscope" : "")))
                << row.index << microscope << row.sensible;
}

void TestPictureFills::glassChosenAfterAnOddIndexFillsNoMoreThanTheGlass() {
    QFETCH(double, index);
    QFETCH(bool, microscope);
    QFETCH(bool, sensible);
    if (microscope) ocul::micro();
    const Census bare = Census::of(picture());
    ocul::ng = index;  // stored by the setup dialog, which takes any number that reads
    redrawAfterNewIndices();
    // Every glass of both menus, chosen after the index was stored.
    for (const auto* commands : {&ocul::convexCommands, &ocul::concaveCommands})
        for (std::size_t row = 0; row < commands->size(); ++row) {
            (*commands)[row]();
            const Picture pic = picture();
            const Census c = Census::of(pic);
            const QString what = QString("%1 dpt: ").arg(ocul::dpt) + describe(c);
            // The eye and the lens keep their colours but for the rays drawn over them.
            QVERIFY2((c.eye + c.lens + c.lines) * 100 >= (bare.eye + bare.lens) * 97, qPrintable(what));
            QVERIFY2((c.lens + c.lines) * 10 >= bare.lens * 9, qPrintable(what));
            if (!sensible) {
                // No glass to fill: at most its outline is drawn.
                QVERIFY2(c.glass * 100 <= c.all, qPrintable(what));
                continue;
            }
            // A real glass is filled, and its colour stays inside the box of its outline:
            // surfaces on circles of radius rg about xg[0] (front) and xg[1] (back), up to
            // the height top, grown by half a millimetre. (A convex glass of a radius
            // little above its half-height has surfaces that cross; its outline is then a
            // bow tie, between the vertices and the corners.)
            QVERIFY2(c.glass * 500 > c.all, qPrintable(what));
            const double bulge = ocul::dpt > 0 ? 1.0 : -1.0;
            const double top = std::min(19.0, ocul::rg);
            const double side = std::sqrt(ocul::rg * ocul::rg - top * top);
            const double xs[] = {ocul::xg[0] - bulge * ocul::rg, ocul::xg[0] - bulge * side,
                                 ocul::xg[1] + bulge * ocul::rg, ocul::xg[1] + bulge * side};
            const double left = *std::min_element(std::begin(xs), std::end(xs)) - 0.5;
            const double right = *std::max_element(std::begin(xs), std::end(xs)) + 0.5;
            const CP::WorldMap& m = ocul::pWnd1->worldMap();
            long outside = 0;
            for (int py = 0; py < pic.height; ++py)
                for (int px = 0; px < pic.width; ++px) {
                    if (pic.at(px, py) != ocul::glassesColor) continue;
                    const double x = m.toWorldX(px + 0.5), y = m.toWorldY(py + 0.5);
                    outside += x < left || x > right || std::fabs(y) > top + 0.5;
                }
            QVERIFY2(outside == 0, qPrintable(QString("%1 pixels outside the glass; ").arg(outside) + what));
        }
    // The glass is gone again with "no glasses", and so is its colour.
    ocul::noGlasses();
    QCOMPARE(Census::of(picture()).glass, 0L);
}

void TestPictureFills::lensDragWithAnOddAqueousIndexRefillsOnlyTheLens_data() {
    QTest::addColumn<int>("medium");
    QTest::addColumn<double>("index");
    QTest::newRow("aqueous 0.5") << 1 << 0.5;
    QTest::newRow("aqueous -1.5") << 1 << -1.5;
    QTest::newRow("aqueous 1e-300") << 1 << 1e-300;
    QTest::newRow("aqueous 1e200") << 1 << 1e200;
    QTest::newRow("lens 0.5") << 2 << 0.5;
    QTest::newRow("vitreous 0.2") << 3 << 0.2;
}

void TestPictureFills::lensDragWithAnOddAqueousIndexRefillsOnlyTheLens() {
    QFETCH(int, medium);
    QFETCH(double, index);
    ocul::n[medium] = index;
    redrawAfterNewIndices();
    for (bool withGlass : {false, true}) {
        if (withGlass) ocul::insLense20();
        ocul::micro();
        press(ocul::u, ocul::v);
        for (double height : {4.3, 4.6, 4.9, 4.2, 4.75}) {
            drag(ocul::u, height);
            // Every lens step leaves exactly the picture a full redraw of its model gives.
            Picture stepped, fresh;
            const Difference d = compareWithRedraw(&stepped, &fresh);
            QVERIFY2(d.total == 0, qPrintable(QString("height %1: %2 pixels differ (%3 inside regions); ")
                                                  .arg(height).arg(d.total).arg(d.inside) +
                                              describe(Census::of(stepped))));
        }
        release(ocul::u, 4.75);
        ocul::micro();
    }
}

QTEST_MAIN(TestPictureFills)
#include "tst_picture_fills.moc"
