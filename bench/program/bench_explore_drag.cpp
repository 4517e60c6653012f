// Drag steps with the Refraction window open and the axis marks on: the object point (the
// figures stay; the figure's own line and nothing else changes) and the lens edge (the current
// focus is searched again, the marks of the lens's cardinal points move), painted included.
#include <cstdlib>

#include "offscreen_main.h"
#include "drag_driver.h"
#include "interaction/views.h"
#include "model/state.h"
#include "platform/menu.h"
#include "shell/explore_menu.h"
#include "shell/layouts.h"

namespace {

using namespace dragbench;

/// The program with the Refraction window open and both kinds of marks switched on.
struct ExploringProgram : Program {
    ExploringProgram() {
        ocul::openExploreWindow(ocul::explore::Window::Refraction);
        ocul::pMenu->setChecked(ocul::layouts::farNearMarksId, true);
        ocul::pMenu->setChecked(ocul::layouts::cardinalMarksId, true);
        ocul::toggleFarNearMarks();  // as choosing the items does: read the marks, redraw
        ocul::toggleCardinalMarks();
        QApplication::processEvents();
    }
};

/// The argument: 1 lets Qt paint what each step scheduled (both windows), 0 the step alone.
void BM_ObjectPointStepRefractionOpen(benchmark::State& state) {
    ExploringProgram program;
    send(QEvent::MouseButtonPress, -40.0, 0.0, Qt::LeftButton);
    dragSteps(state, -38.0, 3.0, -42.0, -2.0, state.range(0) != 0);
    send(QEvent::MouseButtonRelease, -42.0, -2.0, Qt::NoButton);
}

void BM_LensStepRefractionOpen(benchmark::State& state) {
    ExploringProgram program;
    ocul::micro();
    send(QEvent::MouseButtonPress, ocul::u, ocul::v, Qt::LeftButton);
    dragSteps(state, ocul::u, 4.4, ocul::u, 4.6, state.range(0) != 0);
    send(QEvent::MouseButtonRelease, ocul::u, 4.6, Qt::NoButton);
}

/// Lens steps to ever new edge heights (a drag back and forth between two heights would find
/// every search in the caches): what a student's slow drag costs.
void lensSweep(benchmark::State& state) {
    ocul::micro();
    send(QEvent::MouseButtonPress, ocul::u, ocul::v, Qt::LeftButton);
    QApplication::processEvents();
    const double u = ocul::u;
    long step = 0;
    for (auto _ : state) {
        const long k = step++ % 400;  // more heights than any cache keeps
        send(QEvent::MouseMove, u, 4.2 + 0.004 * double(k < 200 ? k : 400 - k), Qt::LeftButton);
        QApplication::processEvents();
    }
    send(QEvent::MouseButtonRelease, u, ocul::v, Qt::NoButton);
}

/// The argument: 1 with the Refraction window (and its pupil column) open, 0 without it;
/// the Defocus Curve and What the Eye Sees open in both.
void BM_LensSweepEveryWindowOpen(benchmark::State& state) {
    Program program;
    if (state.range(0) != 0) ocul::openExploreWindow(ocul::explore::Window::Refraction);
    ocul::openExploreWindow(ocul::explore::Window::DefocusCurve);
    ocul::openExploreWindow(ocul::explore::Window::EyeSees);
    QApplication::processEvents();
    lensSweep(state);
}

void BM_LensSweepRefractionOnly(benchmark::State& state) {
    Program program;
    ocul::openExploreWindow(ocul::explore::Window::Refraction);
    QApplication::processEvents();
    lensSweep(state);
}

/// The two halves alone: the window open without marks, the marks without the window.
void BM_ObjectPointStepWindowOnly(benchmark::State& state) {
    Program program;
    ocul::openExploreWindow(ocul::explore::Window::Refraction);
    QApplication::processEvents();
    send(QEvent::MouseButtonPress, -40.0, 0.0, Qt::LeftButton);
    dragSteps(state, -38.0, 3.0, -42.0, -2.0, true);
    send(QEvent::MouseButtonRelease, -42.0, -2.0, Qt::NoButton);
}

void BM_ObjectPointStepMarksOnly(benchmark::State& state) {
    Program program;
    ocul::pMenu->setChecked(ocul::layouts::farNearMarksId, true);
    ocul::pMenu->setChecked(ocul::layouts::cardinalMarksId, true);
    ocul::toggleFarNearMarks();
    ocul::toggleCardinalMarks();
    QApplication::processEvents();
    send(QEvent::MouseButtonPress, -40.0, 0.0, Qt::LeftButton);
    dragSteps(state, -38.0, 3.0, -42.0, -2.0, true);
    send(QEvent::MouseButtonRelease, -42.0, -2.0, Qt::NoButton);
}

}  // namespace

BENCHMARK(BM_ObjectPointStepWindowOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ObjectPointStepMarksOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ObjectPointStepRefractionOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LensStepRefractionOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LensSweepRefractionOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LensSweepEveryWindowOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

OCUL_OFFSCREEN_BENCHMARK_MAIN()
