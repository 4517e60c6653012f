// The Defocus Curve window's costs: a full recompute of the curves (three lens states at
// every vergence, the model alone, on one thread and on all), the window's whole update with
// the plot drawn, and an object drag step with the window open: the program's step, the
// window's own part (the figure's mark moved, its layer drawn, the plot repainted), and the
// real mouse move with everything Qt paints after it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <cstdlib>

#include "offscreen_main.h"
#include "explore/defocus_window.h"
#include "interaction/mouse.h"
#include "model/change_notice.h"
#include "model/defocus_curve.h"
#include "model/eye.h"
#include "model/parallel.h"
#include "model/state.h"
#include "platform/internal/bridge.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "render/main_window.h"
#include "shell/explore_menu.h"
#include "shell/ocul.h"
#include "shell/oculwind.h"

namespace {

QWidget* area() { return CP::internal::drawingArea(ocul::pWnd1); }

void send(QEvent::Type type, double x, double y, Qt::MouseButtons buttons) {
    const CP::WorldMap& m = ocul::pWnd1->worldMap();
    const QPoint p(int(m.toPixelX(x)), int(m.toPixelY(y)));
    QMouseEvent event(type, QPointF(p), QPointF(area()->mapToGlobal(p)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(area(), &event);
}

struct Program {
    explicit Program(bool window) {
        CP::testing::overrideScreenSize(1920, 1080);
        ocul::startUp();
        if (window) ocul::openExploreWindow(ocul::explore::Window::DefocusCurve);
        QApplication::processEvents();
    }
    ~Program() {
        ocul::deletePointers();
        CP::testing::overrideScreenSize(0, 0);
    }
};

/// Three lens states, kCurveSamples vergences each, no glasses: what a lens-shape change of
/// the whole eye (indices, a preset, the retina) costs the window before it draws.
void BM_DefocusCurvesRecompute(benchmark::State& state) {
    const ocul::Eye eye = ocul::startEye();
    const unsigned threads = state.range(0) == 0 ? ocul::analysisThreads() : unsigned(state.range(0));
    for (auto _ : state) {
        auto curves = ocul::defocusCurves(eye, ocul::Spectacles{}, threads);
        benchmark::DoNotOptimize(curves.data());
    }
    state.counters["threads"] = threads;
}

/// The window's whole update on a change of the eye: the curves fetched again (all traced:
/// the eye alternates between two lengths that the cache no longer holds), the refraction
/// figures, and the plot drawn and repainted.
void BM_DefocusWindowFullUpdate(benchmark::State& state) {
    Program program(true);
    ocul::explore::DefocusWindow* w = ocul::explore::defocusWindow();
    long step = 0;
    const double stretch = ocul::tFactor;
    for (auto _ : state) {
        // Every step a new stretch: neither the curves nor the figures are kept.
        ocul::tFactor = stretch * (1 + 1e-6 * double(++step));
        w->refresh();
        w->plotWidget()->repaint();
    }
    ocul::tFactor = stretch;
}

/// The window's part of an object drag step: the mark moved, its layer drawn again and
/// (argument 1) the plot repainted at once.
void BM_DefocusWindowMarkStep(benchmark::State& state) {
    Program program(true);
    ocul::explore::DefocusWindow* w = ocul::explore::defocusWindow();
    const bool repaint = state.range(0) != 0;
    const double x0 = ocul::a0;
    long step = 0;
    for (auto _ : state) {
        ocul::a0 = (++step & 1) != 0 ? x0 - 2 : x0 + 2;
        w->follow(ocul::SceneChange::ObjectPoint);
        if (repaint) w->plotWidget()->repaint();
    }
    ocul::a0 = x0;
}

/// A real drag step of the figure, with everything Qt paints after it, the window open or not.
void objectDragStep(benchmark::State& state, bool window) {
    Program program(window);
    send(QEvent::MouseButtonPress, -40.0, 0.0, Qt::LeftButton);
    long steps = 0;
    for (auto _ : state) {
        const bool odd = (steps++ & 1) != 0;
        send(QEvent::MouseMove, odd ? -38.0 : -42.0, odd ? 0.0 : 0.0, Qt::LeftButton);
        QApplication::processEvents();
    }
    send(QEvent::MouseButtonRelease, -42.0, 0.0, Qt::NoButton);
}
void BM_ObjectDragStepWindowClosed(benchmark::State& state) { objectDragStep(state, false); }
void BM_ObjectDragStepWindowOpen(benchmark::State& state) { objectDragStep(state, true); }

}  // namespace

BENCHMARK(BM_DefocusCurvesRecompute)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_DefocusWindowFullUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_DefocusWindowMarkStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ObjectDragStepWindowClosed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ObjectDragStepWindowOpen)->Unit(benchmark::kMicrosecond);

OCUL_OFFSCREEN_BENCHMARK_MAIN()
