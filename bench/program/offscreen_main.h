#pragma once
// The main routine of the program benchmarks: Google Benchmark on Qt's offscreen platform
// unless another is asked for.
#include <benchmark/benchmark.h>

#include <cstdlib>

/// Defines main() for a benchmark program of the real program's windows.
#define OCUL_OFFSCREEN_BENCHMARK_MAIN()                                       \
    int main(int argc, char** argv) {                                          \
        setenv("QT_QPA_PLATFORM", "offscreen", 0);                             \
        benchmark::Initialize(&argc, argv);                                    \
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;      \
        benchmark::RunSpecifiedBenchmarks();                                   \
        benchmark::Shutdown();                                                 \
        return 0;                                                              \
    }
