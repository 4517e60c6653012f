// The two redraws of the main window on the offscreen platform, at the window size of a
// 1920 x 1080 screen: the full redraw after a change of view, glasses or eye, and the
// ray-layer update that every mouse move of an object-point drag makes.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "fixture.h"
#include "model/geometry.h"
#include "model/state.h"
#include "model/trace.h"
#include "numeric/numeric_window.h"
#include "render/eye_drawing.h"
#include "render/rays_drawing.h"

namespace {

void fullRedraw(benchmark::State& state) {
    for (auto _ : state) {
        ocul::drawEye();
        ocul::rayCalculation();
        ocul::drawRays1();
    }
}

void rayLayerUpdate(benchmark::State& state) {
    // The object point moves a little between updates, as in a drag.
    const double start = ocul::b0;
    int step = 0;
    for (auto _ : state) {
        ocul::rayCalculation();
        ocul::drawRays0();
        ocul::b0 = start + 0.01 * (step++ % 100);
        ocul::rayCalculation();
        ocul::drawRays1();
        ocul::newButton(1, ocul::a0);
        ocul::newButton(2, ocul::b0);
        ocul::newButton(3, ocul::f());
    }
    ocul::b0 = start;
}

// The two halves of the ray-layer update, to tell where its time goes.
void raysEraseAndDraw(benchmark::State& state) {
    for (auto _ : state) {
        ocul::rayCalculation();
        ocul::drawRays0();
        ocul::rayCalculation();
        ocul::drawRays1();
    }
}

void threeValueBoxes(benchmark::State& state) {
    for (auto _ : state) {
        ocul::newButton(1, ocul::a0);
        ocul::newButton(2, ocul::b0);
        ocul::newButton(3, ocul::f());
    }
}

BENCHMARK(fullRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(rayLayerUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(raysEraseAndDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(threeValueBoxes)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    ProgramFixture program;
    program.start(1920, 1080);
    benchmark::RunSpecifiedBenchmarks();
    program.stop();
    benchmark::Shutdown();
    return 0;
}
