// The realistic eye's five-ray trace (a drag step would run it, twice for the object point),
// beside the classic eye's own trace and the general trace on the classic eye's surfaces.
#include <benchmark/benchmark.h>

#include <array>

#include "model/classic_system.h"
#include "model/navarro_eye.h"
#include "model/ray_trace.h"
#include "model/refraction.h"

namespace {

using namespace ocul;

void BM_NavarroFiveRays(benchmark::State& state) {
    NavarroEye eye;
    eye.pupilDiameter = 4.0;
    const ObjectPoint object = ObjectPoint::at(-400, 10);
    for (auto _ : state) {
        const FiveRayTrace trace = traceNavarroFiveRays(eye, {}, object);
        benchmark::DoNotOptimize(trace.blurArea);
    }
}
BENCHMARK(BM_NavarroFiveRays);

void BM_NavarroFiveRaysWithGlass(benchmark::State& state) {
    NavarroEye eye;
    eye.accommodation = 2.0;
    const Spectacles glass = shaped({-3.0, 1.523, 0, {}, 7.5});
    const ObjectPoint object = ObjectPoint::at(-400, 10);
    for (auto _ : state) {
        const FiveRayTrace trace = traceNavarroFiveRays(eye, glass, object);
        benchmark::DoNotOptimize(trace.blurArea);
    }
}
BENCHMARK(BM_NavarroFiveRaysWithGlass);

void BM_ClassicFiveRays(benchmark::State& state) {
    const Eye eye = startEye();
    const ObjectPoint object = ObjectPoint::at(-40, 0);
    for (auto _ : state) {
        const FiveRayTrace trace = traceFiveRays(eye, {}, object);
        benchmark::DoNotOptimize(trace.blurArea);
    }
}
BENCHMARK(BM_ClassicFiveRays);

void BM_GeneralTraceOnTheClassicEye(benchmark::State& state) {
    const Eye eye = startEye();
    const ObjectPoint object = ObjectPoint::at(-40, 0);
    for (auto _ : state) {
        const OpticalSystem system = classicSystem(eye, {});
        std::array<SystemRay, 5> rays;
        classicAimedRays(eye, object, kFiveRayHeights, rays);
        std::array<SystemRayPath, 5> paths;
        traceSystem(system, rays, paths);
        benchmark::DoNotOptimize(paths[4].point[4]);
    }
}
BENCHMARK(BM_GeneralTraceOnTheClassicEye);

}  // namespace

/// Every Refraction figure from scratch for the realistic eye, 6 mm pupil, on the given number
/// of threads (0: all cores).
void BM_NavarroRefractionFigures(benchmark::State& state) {
    NavarroEye eye;
    eye.pupilDiameter = 6.0;
    const unsigned threads = state.range(0) == 0 ? analysisThreads() : unsigned(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(refractionFigures(eye, {}, threads).farVergence);
}
BENCHMARK(BM_NavarroRefractionFigures)
    ->Arg(1)->Arg(0)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Arg(6)->Arg(8)->Arg(10)->Arg(12)
    ->Unit(benchmark::kMillisecond)->UseRealTime();

/// The same for the widest pupil (8 mm), whose five rays focus 2 D nearer than the paraxial
/// focus, and with a −3 dpt glass worn (4 mm pupil): one core / all cores.
void BM_NavarroRefractionFiguresWidePupil(benchmark::State& state) {
    NavarroEye eye;
    eye.pupilDiameter = 8.0;
    const unsigned threads = state.range(0) == 0 ? analysisThreads() : unsigned(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(refractionFigures(eye, {}, threads).farVergence);
}
BENCHMARK(BM_NavarroRefractionFiguresWidePupil)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NavarroRefractionFiguresWithGlass(benchmark::State& state) {
    NavarroEye eye;
    const Spectacles glass = menuGlasses(Spectacles{}, -3.0);
    const unsigned threads = state.range(0) == 0 ? analysisThreads() : unsigned(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(refractionFigures(eye, glass, threads).farVergence);
}
BENCHMARK(BM_NavarroRefractionFiguresWithGlass)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

/// What a lens step costs the Refraction window of the realistic eye (4 mm pupil): the figures
/// kept, the current focus searched afresh at each new accommodation. One core / all cores.
void BM_NavarroRefractionLensStep(benchmark::State& state) {
    RefractionCache cache(state.range(0) == 0 ? analysisThreads() : unsigned(state.range(0)));
    NavarroEye eye;
    int step = 0;
    for (auto _ : state) {
        eye.accommodation = 1.0 + 0.01 * (step++ % 200);  // a new lens state every step
        benchmark::DoNotOptimize(cache.figures(eye, {}).currentFocus);
    }
}
BENCHMARK(BM_NavarroRefractionLensStep)->Arg(1)->Arg(0)->UseRealTime();

BENCHMARK_MAIN();
