// The reduced blur: block means of the chart, the point spread gathered onto the same blocks,
// the convolution at the coarse scale and its bilinear enlargement.
#include "explore/reduced_blur.h"

#include <algorithm>
#include <cmath>

namespace ocul::explore {

namespace {

/// floor(n / d) for any sign of n, d > 0.
int floorDiv(int n, int d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }

}  // namespace

namespace {

int reductionAt(double corePixels, double perFactor) {
    if (!std::isfinite(corePixels)) return 1;
    for (int factor : {5, 3})
        if (corePixels >= perFactor * factor) return factor;
    return 1;
}

}  // namespace

int reductionFor(double corePixels) { return reductionAt(corePixels, kCorePixelsPerFactor); }

int stepReductionFor(double corePixels) { return reductionAt(corePixels, kStepCorePixelsPerFactor); }

PointSpread reducedSpread(const PointSpread& spread, int factor, unsigned threads) {
    // Offset d from the centre lies in the block of coarse offset D when |d - factor D| <=
    // (factor - 1) / 2.
    const int half = (factor - 1) / 2;
    const int c = spread.centre();
    const int radius = (c + half) / factor;
    PointSpread coarse;
    coarse.pixelsPerArcmin = spread.pixelsPerArcmin / factor;
    coarse.cutShare = spread.cutShare;
    coarse.size = 2 * radius + 1;
    coarse.light.assign(std::size_t(coarse.size) * coarse.size, 0.0);
    std::vector<std::size_t> block(std::size_t(spread.size));  // coarse column or row of each
    for (int k = 0; k < spread.size; ++k) block[std::size_t(k)] = std::size_t(floorDiv(k - c + half, factor) + radius);
    // The coarse rows split over the threads, each gathering its own fine rows in their order:
    // every coarse pixel sums the same taps in the same order on any number of threads.
    parallelFor(std::size_t(coarse.size), [&](std::size_t begin, std::size_t end) {
        for (int row = 0; row < spread.size; ++row) {
            const std::size_t into = block[std::size_t(row)];
            if (into < begin || into >= end) continue;
            double* to = &coarse.light[into * std::size_t(coarse.size)];
            const double* from = &spread.light[std::size_t(row) * std::size_t(spread.size)];
            for (int column = 0; column < spread.size; ++column) to[block[std::size_t(column)]] += from[column];
        }
    }, threads, 4);
    return coarse;
}

namespace {

template <class Picture>
Plane blockMeans(const Picture& picture, int factor) {
    Plane coarse((picture.width + factor - 1) / factor, (picture.height + factor - 1) / factor);
    const double share = 1.0 / (double(factor) * factor);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) coarse.at(x / factor, y / factor) += picture.at(x, y) * share;
    return coarse;
}

}  // namespace

Plane reducedPlane(const Plane& picture, int factor) { return blockMeans(picture, factor); }
Plane reducedPlane(const InkPlane& picture, int factor) { return blockMeans(picture, factor); }

template <class Source>
void ReducedBlur::blur(Convolver& convolver, const Source& source, long sourceKey, int left, int top, int width,
                       int height, const PointSpread& kernel, int factor, Plane& out) {
    if (factor <= 1) {
        convolver.convolve(source, sourceKey, left, top, width, height, kernel, out);
        return;
    }
    auto kept = std::find_if(reduced_.begin(), reduced_.end(),
                             [&](const Reduced& r) { return r.key == sourceKey && r.factor == factor; });
    if (kept == reduced_.end()) {
        reduced_.push_back({sourceKey, factor, reducedPlane(source, factor)});
        kept = reduced_.end() - 1;
    }
    // Coarse pixel I stands at full position factor I + half; the window's pixels lie
    // between the coarse ones from first to last.
    const int half = (factor - 1) / 2;
    const int firstX = floorDiv(left - half, factor), lastX = floorDiv(left + width - 1 - half, factor) + 1;
    const int firstY = floorDiv(top - half, factor), lastY = floorDiv(top + height - 1 - half, factor) + 1;
    // The coarse source's key: another picture than the full one of the same key.
    coarseConvolver_.convolve(kept->picture, -sourceKey * 8 - factor, firstX, firstY, lastX - firstX + 1,
                              lastY - firstY + 1, reducedSpread(kernel, factor, std::min(convolver.threads(), kEnlargementThreads)), coarse_);
    if (out.width != width || out.height != height) out = Plane(width, height);
    // Bilinear weights of the full pixels between two coarse ones: the same for every block.
    std::vector<int> column(static_cast<std::size_t>(width));
    std::vector<double> across(static_cast<std::size_t>(width));
    for (int i = 0; i < width; ++i) {
        const int x = left + i - half;
        column[std::size_t(i)] = floorDiv(x, factor) - firstX;
        across[std::size_t(i)] = double(x - floorDiv(x, factor) * factor) / factor;
    }
    parallelFor(std::size_t(height), [&](std::size_t begin, std::size_t end) {
        for (int j = int(begin); j < int(end); ++j) {
            const int y = top + j - half;
            const int row = floorDiv(y, factor) - firstY;
            const double down = double(y - floorDiv(y, factor) * factor) / factor;
            const double* upper = &coarse_.value[std::size_t(row) * coarse_.width];
            const double* lower = upper + coarse_.width;
            double* line = &out.value[std::size_t(j) * width];
            for (int i = 0; i < width; ++i) {
                const int k = column[std::size_t(i)];
                const double a = across[std::size_t(i)];
                const double above = upper[k] + (upper[k + 1] - upper[k]) * a;
                const double below = lower[k] + (lower[k + 1] - lower[k]) * a;
                line[i] = above + (below - above) * down;
            }
        }
    }, std::min(convolver.threads(), kEnlargementThreads), 32);
}

template void ReducedBlur::blur(Convolver&, const Plane&, long, int, int, int, int, const PointSpread&, int, Plane&);
template void ReducedBlur::blur(Convolver&, const InkPlane&, long, int, int, int, int, const PointSpread&, int,
                                Plane&);

}  // namespace ocul::explore
