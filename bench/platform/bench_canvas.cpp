// Drawing into a window's kept picture: the border fill of a large region, clearing the
// main window's picture (next to a plain fill of the same image), short lines, one arc.
// Run with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <cmath>
#include <memory>

#include "platform/internal/canvas_impl.h"
#include "platform/window.h"

namespace {

// The main window's drawing area on a 1600 x 1000 screen.
constexpr int kW = 1440, kH = 666;

std::unique_ptr<CPWindow> makeWindow() {
    auto win = std::make_unique<CPWindow>("bench", CPSize{kW, kH}, CPPosition{0, 0});
    win->window(0.0, kW, 0.0, kH);
    win->clear(CPColor(0x808000));
    return win;
}

void BM_FloodFillLargeRegion(benchmark::State& state) {
    auto win = makeWindow();
    // A circle of radius 250 pixels: about 196 000 pixels inside.
    win->penColor(CPColor(0));
    win->fillStyle(HS_HOLLOW);
    win->ellipse(720 - 250, 333 - 250, 720 + 250, 333 + 250);
    win->fillStyle(HS_SOLID);
    int colour = 0;
    long filled = 0;
    for (auto _ : state) {
        // Alternate the fill colour so that every round really fills.
        win->fillColor(CPColor((colour++ & 1) ? 0x0000FF : 0x00FF00));
        win->floodFill(720.0, 333.0, CPColor(0));
    }
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) filled += win->pixel(x, y) == win->pixel(720, 333);
    state.counters["pixels"] = double(filled);
    state.counters["ns_per_pixel"] = benchmark::Counter(double(filled) * double(state.iterations()) / 1e9,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FloodFillLargeRegion)->Unit(benchmark::kMicrosecond);

void BM_BorderFillOnBits(benchmark::State& state) {
    // The fill alone, on the bits of an image holding the same circle.
    auto win = makeWindow();
    win->penColor(CPColor(0));
    win->fillStyle(HS_HOLLOW);
    win->ellipse(720 - 250, 333 - 250, 720 + 250, 333 + 250);
    QImage image = CP::internal::pictureOf(win.get());
    image.detach();
    auto* bits = reinterpret_cast<std::uint32_t*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / 4;
    int colour = 0;
    for (auto _ : state) {
        const std::uint32_t fill = (colour++ & 1) ? 0xFFFF0000u : 0xFF00FF00u;
        benchmark::DoNotOptimize(CP::internal::borderFill(bits, kW, kH, stride, 720, 333, 0xFF000000u, fill));
    }
}
BENCHMARK(BM_BorderFillOnBits)->Unit(benchmark::kMicrosecond);

void BM_Clear(benchmark::State& state) {
    auto win = makeWindow();
    int k = 0;
    for (auto _ : state) win->clear(CPColor((k++ & 1) ? 0x808000 : 0x00FFFF));
}
BENCHMARK(BM_Clear)->Unit(benchmark::kMicrosecond);

void BM_PlainImageFill(benchmark::State& state) {
    // The same picture, filled directly: what clearing can at best cost.
    QImage image(kW, kH, QImage::Format_RGB32);
    int k = 0;
    for (auto _ : state) {
        image.fill((k++ & 1) ? 0xFF008080u : 0xFFFFFF00u);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PlainImageFill)->Unit(benchmark::kMicrosecond);

void BM_ThousandShortLines(benchmark::State& state) {
    auto win = makeWindow();
    win->penColor(CPColor(0xFFFFFF));
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const double x = 100.0 + (i * 37) % 1200, y = 50.0 + (i * 53) % 560;
            win->move(x, y);
            win->draw(x + 12.5, y + 7.25);
        }
    }
}
BENCHMARK(BM_ThousandShortLines)->Unit(benchmark::kMicrosecond);

void BM_OneArc(benchmark::State& state) {
    // An eye surface: a circle of radius 300 pixels, the left third of it.
    auto win = makeWindow();
    win->penColor(CPColor(0xFFFFFF));
    for (auto _ : state)
        win->arc(420, 33, 1020, 633, 500, 633, 500, 33);
}
BENCHMARK(BM_OneArc)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
