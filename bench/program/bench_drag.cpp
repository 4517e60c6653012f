// One drag step of the object point and one of the lens edge, end to end: a real mouse
// move event delivered to the main window's drawing area, through the platform's mouse
// object to the program's callback, the recomputation and the partial redraw. The window
// has the size it gets on a 1920 x 1080 screen.
//
// Variants "...AndRepaint" also let Qt paint what the step scheduled, and report the
// repainted share of the drawing area as the counter "repainted".
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include <cstdlib>

#include "offscreen_main.h"
#include "drag_driver.h"
#include "interaction/mouse.h"
#include "model/geometry.h"
#include "model/trace.h"
#include "numeric/numeric_window.h"
#include "render/axes_figure.h"
#include "render/eye_drawing.h"
#include "render/handle_mark.h"
#include "shell/explore_menu.h"
#include "render/rays_drawing.h"
#include "interaction/views.h"
#include "model/state.h"
#include "platform/internal/bridge.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "render/main_window.h"
#include "shell/ocul.h"
#include "shell/oculwind.h"

namespace {

using namespace dragbench;

void objectPoint(benchmark::State& state, bool repaint) {
    Program program;
    send(QEvent::MouseButtonPress, -40.0, 0.0, Qt::LeftButton);
    dragSteps(state, -38.0, 3.0, -42.0, -2.0, repaint);
    send(QEvent::MouseButtonRelease, -42.0, -2.0, Qt::NoButton);
}

void lensEdge(benchmark::State& state, bool repaint) {
    Program program;
    ocul::micro();
    send(QEvent::MouseButtonPress, ocul::u, ocul::v, Qt::LeftButton);
    dragSteps(state, ocul::u, 4.4, ocul::u, 4.6, repaint);
    send(QEvent::MouseButtonRelease, ocul::u, 4.6, Qt::NoButton);
}

/// The same drags with the realistic eye: its lens handle moved between 2 and 6 D.
void realisticObjectPoint(benchmark::State& state) {
    Program program;
    ocul::chooseEyeModel(true);
    send(QEvent::MouseButtonPress, -40.0, 0.0, Qt::LeftButton);
    dragSteps(state, -38.0, 3.0, -42.0, -2.0, false);
    send(QEvent::MouseButtonRelease, -42.0, -2.0, Qt::NoButton);
}
void realisticLens(benchmark::State& state) {
    Program program;
    ocul::chooseEyeModel(true);
    ocul::micro();
    double x = 0, y = 0;
    ocul::handlePosition(ocul::Handle::LensEdge, &x, &y);
    send(QEvent::MouseButtonPress, x, y, Qt::LeftButton);
    dragSteps(state, x, 4.5, x, 4.3, false);
    send(QEvent::MouseButtonRelease, x, 4.3, Qt::NoButton);
}

void BM_ObjectPointStep(benchmark::State& state) { objectPoint(state, false); }
void BM_RealisticObjectPointStep(benchmark::State& state) { realisticObjectPoint(state); }
void BM_RealisticLensStep(benchmark::State& state) { realisticLens(state); }
void BM_ObjectPointStepAndRepaint(benchmark::State& state) { objectPoint(state, true); }
void BM_LensStep(benchmark::State& state) { lensEdge(state, false); }
void BM_LensStepAndRepaint(benchmark::State& state) { lensEdge(state, true); }

// The parts of an object-point step, to see where its time goes.
void BM_PartRayTrace(benchmark::State& state) {
    Program program;
    for (auto _ : state) ocul::rayCalculation();
}
void BM_PartEraseAndDrawRays(benchmark::State& state) {
    Program program;
    for (auto _ : state) {
        ocul::drawRays0();
        ocul::drawRays1();
    }
}
void BM_PartThreeValueBoxes(benchmark::State& state) {
    Program program;
    for (auto _ : state) {
        ocul::newButton(1, ocul::a0);
        ocul::newButton(2, ocul::b0);
        ocul::newButton(3, ocul::f());
    }
}
/// One short line on the main window's canvas: the cost of a single drawing primitive.
void BM_PartOneLine(benchmark::State& state) {
    Program program;
    for (auto _ : state) {
        ocul::pWnd1->move(-45.0, 5.0);
        ocul::pWnd1->draw(-44.0, 6.0);
    }
}
/// The lens step without its model step and rays: in the kept scene the old lens refilled,
/// lens and muscles drawn again; then the axes over it.
void BM_PartLensRepaint(benchmark::State& state) {
    Program program;
    ocul::micro();
    CPWindow& c = *ocul::pWnd1;
    for (auto _ : state) {
        c.drawIntoScene(true);
        c.fillColor(CPColor(ocul::eyeColor));
        c.floodFill(ocul::u, 0.0, CPColor(ocul::eyeColor));
        ocul::drawLense();
        ocul::drawMuscles();
        c.drawIntoScene(false);
        ocul::coordSystem();
    }
}

// Qt alone, for comparison with one primitive of the canvas: a painter opened on an
// image of the main window's size for one short line, and the same line with one painter
// kept open; and scheduling a repaint of a small rectangle of a widget.
void BM_QtPainterPerLine(benchmark::State& state) {
    QImage image(1728, 720, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (auto _ : state) {
        QPainter p(&image);
        p.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawLine(QPointF(100.5, 100.5), QPointF(121.5, 118.5));
    }
}
void BM_QtLineOnOpenPainter(benchmark::State& state) {
    QImage image(1728, 720, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (auto _ : state) p.drawLine(QPointF(100.5, 100.5), QPointF(121.5, 118.5));
}
void BM_QtWidgetUpdateSmallRect(benchmark::State& state) {
    Program program;
    QWidget* w = area();
    int i = 0;
    for (auto _ : state) {
        w->update(QRect((i * 37) % 1600, (i * 11) % 600, 24, 20));
        if ((++i & 63) == 0) {
            state.PauseTiming();
            QApplication::processEvents();
            state.ResumeTiming();
        }
    }
}

}  // namespace

BENCHMARK(BM_PartRayTrace)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartEraseAndDrawRays)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartThreeValueBoxes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartOneLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartLensRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QtPainterPerLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QtLineOnOpenPainter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QtWidgetUpdateSmallRect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ObjectPointStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ObjectPointStepAndRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LensStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LensStepAndRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RealisticObjectPointStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RealisticLensStep)->Unit(benchmark::kMicrosecond);

OCUL_OFFSCREEN_BENCHMARK_MAIN()
