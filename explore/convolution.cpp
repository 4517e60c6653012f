// Convolution of a picture by a point-spread function: a sum over the kernel's taps, or the
// product of FFTW transforms over a padded window.
#include "explore/convolution.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <mutex>

namespace ocul::explore {

namespace {

/// The smallest size >= n of the form 2^a 3^b 5^c 7^d with a >= 3 (FFTW's fastest sizes: an
/// odd size of the real transform is many times slower on many threads).
int transformSize(int n) {
    for (int m = (std::max(n, 8) + 7) / 8 * 8;; m += 8) {
        int k = m;
        for (int f : {2, 3, 5, 7})
            while (k % f == 0) k /= f;
        if (k == 1) return m;
    }
}

/// The kernel's radius rounded up to a multiple of this, so that a drag through many blur
/// sizes meets few transform sizes.
constexpr int kRadiusStep = 16;

int paddedRadius(const PointSpread& kernel) {
    return (kernel.centre() + kRadiusStep - 1) / kRadiusStep * kRadiusStep;
}

int nonZeroTaps(const PointSpread& kernel) {
    int taps = 0;
    for (double l : kernel.light) taps += l != 0 ? 1 : 0;
    return taps;
}

/// Threads of one transform of the chart's window: on more, FFTW's estimated plans run no
/// faster on this machine and for some sizes several times slower.
constexpr unsigned kMostTransformThreads = 4;

/// FFTW's planner is not thread-safe; the program makes plans on one thread, tests may not.
std::mutex plannerMutex;

/// FFTW's parallel loops on the program's own workers (model/parallel.h), which watch for the
/// next run between the analyses of a step, instead of FFTW's threads, which sleep on a
/// semaphore between transforms. A plan splits its work into the same jobs whoever runs them:
/// the same bits.
void poolLoop(void* (*work)(char*), char* jobs, std::size_t size, int count, void*) {
    parallelFor(std::size_t(count), [&](std::size_t begin, std::size_t end) {
        for (std::size_t k = begin; k < end; ++k) work(jobs + k * size);
    }, unsigned(count), 1);
}

/// A source's pixels as stored, and the ink of one.
const double* pixels(const Plane& source) { return source.value.data(); }
const std::uint8_t* pixels(const InkPlane& source) { return source.grey.data(); }
double ink(double value) { return value; }
double ink(std::uint8_t grey) { return kInkOfGrey[grey]; }

/// Rows first … last of a source's ink as doubles: a Plane's own, an InkPlane's converted
/// into `buffer`.
const double* sourceRows(const Plane& source, int first, int, std::vector<double>&) {
    return &source.value[std::size_t(first) * std::size_t(source.width)];
}
const double* sourceRows(const InkPlane& source, int first, int last, std::vector<double>& buffer) {
    const std::size_t begin = std::size_t(first) * std::size_t(source.width);
    buffer.resize(std::size_t(last - first + 1) * std::size_t(source.width));
    for (std::size_t k = 0; k < buffer.size(); ++k) buffer[k] = kInkOfGrey[source.grey[begin + k]];
    return buffer.data();
}

}  // namespace

Plane InkPlane::plane() const {
    Plane out(width, height);
    for (std::size_t k = 0; k < grey.size(); ++k) out.value[k] = kInkOfGrey[grey[k]];
    return out;
}

ConvolutionMethod fasterMethod(const PointSpread& kernel, int width, int height) {
    const double taps = nonZeroTaps(kernel);
    const int r = paddedRadius(kernel);
    const double p = transformSize(width + 2 * r), q = transformSize(height + 2 * r);
    // From the benchmarks: a tap over the window costs about a third of a transform point's
    // log term.
    const double directCost = taps * width * height;
    const double fourierCost = 3.0 * p * q * std::log2(p * q);
    return directCost <= fourierCost ? ConvolutionMethod::Direct : ConvolutionMethod::Fourier;
}

struct Convolver::Plans {
    // Single precision: a picture of grey levels needs no more, and it halves the work.
    int width = 0, height = 0;  // the real arrays, width fastest
    float* source = nullptr;         // the source window, then the result
    float* kernel = nullptr;         // zero but for the kernel's taps, wrapped round (0, 0)
    fftwf_complex* sourceSpectrum = nullptr;
    fftwf_complex* kernelSpectrum = nullptr;
    fftwf_plan forward = nullptr, inverse = nullptr;

    int spectrumSize() const { return height * (width / 2 + 1); }
    ~Plans() {
        std::lock_guard<std::mutex> lock(plannerMutex);
        fftwf_destroy_plan(forward);
        fftwf_destroy_plan(inverse);
        fftwf_free(source);
        fftwf_free(kernel);
        fftwf_free(sourceSpectrum);
        fftwf_free(kernelSpectrum);
    }
};

Convolver::Convolver(unsigned threads)
    : threads_(std::max(1u, threads)), transformThreads_(std::clamp(threads, 1u, kMostTransformThreads)) {
    std::lock_guard<std::mutex> lock(plannerMutex);
    static const bool threaded = [] {
        const bool ready = fftwf_init_threads() != 0;
        if (ready) fftwf_threads_set_callback(poolLoop, nullptr);
        return ready;
    }();
    (void)threaded;
}

Convolver::~Convolver() = default;

Convolver::Plans& Convolver::plansFor(int width, int height) {
    const auto found = std::find_if(plans_.begin(), plans_.end(),
                                    [&](const auto& p) { return p->width == width && p->height == height; });
    if (found != plans_.end()) {
        std::rotate(plans_.begin(), found, found + 1);  // the one used last goes first
        return *plans_.front();
    }
    if (plans_.size() >= std::size_t(kKeptPlanSizes)) {
        // The source's kept transform lives in the plans given up.
        const Plans& oldest = *plans_.back();
        if (kept_.width == oldest.width && kept_.height == oldest.height) kept_ = {};
        plans_.pop_back();
    }
    auto plans = std::make_unique<Plans>();
    plans->width = width;
    plans->height = height;
    const std::size_t reals = std::size_t(width) * height;
    plans->source = fftwf_alloc_real(reals);
    plans->kernel = fftwf_alloc_real(reals);
    std::fill(plans->kernel, plans->kernel + reals, 0.0f);
    plans->sourceSpectrum = fftwf_alloc_complex(std::size_t(plans->spectrumSize()));
    plans->kernelSpectrum = fftwf_alloc_complex(std::size_t(plans->spectrumSize()));
    {
        std::lock_guard<std::mutex> lock(plannerMutex);
        fftwf_plan_with_nthreads(int(transformThreads_));
        // Rows are the slow dimension: n0 = height, n1 = width. The inverse runs on the
        // kernel's spectrum, multiplied by the source's, into the source array.
        plans->forward = fftwf_plan_dft_r2c_2d(height, width, plans->source, plans->sourceSpectrum, FFTW_ESTIMATE);
        plans->inverse = fftwf_plan_dft_c2r_2d(height, width, plans->kernelSpectrum, plans->source, FFTW_ESTIMATE);
    }
    plans_.insert(plans_.begin(), std::move(plans));
    ++made_;
    return *plans_.front();
}

template <class Source>
void Convolver::convolve(const Source& source, long sourceKey, int left, int top, int width, int height,
                         const PointSpread& kernel, Plane& out) {
    convolve(source, sourceKey, left, top, width, height, kernel, out, fasterMethod(kernel, width, height));
}

template <class Source>
void Convolver::convolve(const Source& source, long sourceKey, int left, int top, int width, int height,
                         const PointSpread& kernel, Plane& out, ConvolutionMethod method) {
    last_ = method;
    if (out.width != width || out.height != height) out = Plane(width, height);
    if (width <= 0 || height <= 0) return;
    if (method == ConvolutionMethod::Direct)
        direct(source, left, top, width, height, kernel, out);
    else
        fourier(source, sourceKey, left, top, width, height, kernel, out);
}

template <class Source>
void Convolver::direct(const Source& source, int left, int top, int width, int height,
                       const PointSpread& kernel, Plane& out) const {
    struct Tap {
        int dx, dy;
        double light;
    };
    std::vector<Tap> taps;
    const int c = kernel.centre();
    for (int row = 0; row < kernel.size; ++row)
        for (int column = 0; column < kernel.size; ++column)
            if (kernel.at(column, row) != 0) taps.push_back({column - c, row - c, kernel.at(column, row)});
    parallelFor(std::size_t(height), [&](std::size_t begin, std::size_t end) {
        // The source rows these output rows reach, as doubles.
        const int firstRow = std::max(0, top + int(begin) - c);
        const int lastRow = std::min(source.height - 1, top + int(end) - 1 + c);
        std::vector<double> buffer;
        const double* rows = firstRow <= lastRow ? sourceRows(source, firstRow, lastRow, buffer) : nullptr;
        for (std::size_t j = begin; j < end; ++j) {
            double* __restrict line = &out.value[j * std::size_t(width)];
            for (int i = 0; i < width; ++i) line[i] = 0;
            for (const Tap& tap : taps) {
                // out(i, j) += k(dx, dy) * s(left + i - dx, top + j - dy)
                const int sy = top + int(j) - tap.dy;
                if (sy < 0 || sy >= source.height) continue;
                const int from = std::max(0, tap.dx - left), to = std::min(width, source.width + tap.dx - left);
                const double* __restrict src = rows + std::size_t(sy - firstRow) * source.width;
                for (int i = from; i < to; ++i) line[i] += tap.light * src[left + i - tap.dx];
            }
        }
    }, threads_, 8);
}

template <class Source>
void Convolver::fourier(const Source& source, long sourceKey, int left, int top, int width, int height,
                        const PointSpread& kernel, Plane& out) {
    const int r = paddedRadius(kernel);
    Plans& p = plansFor(transformSize(width + 2 * r), transformSize(height + 2 * r));
    // The window sits in the middle of the transform, at least r from its borders, so the
    // cyclic convolution equals the plain one over the window.
    const int mx = (p.width - width) / 2, my = (p.height - height) / 2;
    const int x0 = left - mx, y0 = top - my;
    const bool same = kept_.key == sourceKey && kept_.source == &source && kept_.left == x0 && kept_.top == y0 &&
                      kept_.width == p.width && kept_.height == p.height;
    if (!same) {
        // The source spectrum is kept in its own array: the inverse writes only the real one.
        for (int j = 0; j < p.height; ++j) {
            float* line = &p.source[std::size_t(j) * p.width];
            const int sy = y0 + j;
            for (int i = 0; i < p.width; ++i) {
                const int sx = x0 + i;
                const bool inside = sy >= 0 && sy < source.height && sx >= 0 && sx < source.width;
                line[i] = inside ? float(ink(pixels(source)[std::size_t(sy) * source.width + sx])) : 0.0f;
            }
        }
        fftwf_execute_dft_r2c(p.forward, p.source, p.sourceSpectrum);
        kept_ = {sourceKey, &source, x0, y0, p.width, p.height};
    }
    // The kernel with its centre on (0, 0), wrapped round; its taps are cleared again after
    // the transform, so the array stays zero elsewhere.
    const int c = kernel.centre();
    const auto placeKernel = [&](bool clear) {
        for (int row = 0; row < kernel.size; ++row) {
            float* line = &p.kernel[std::size_t((row - c + p.height) % p.height) * p.width];
            const double* from = &kernel.light[std::size_t(row) * kernel.size];
            // Columns c … size-1 at the start of the line, 0 … c-1 wrapped to its end.
            for (int column = 0; column < kernel.size; ++column) {
                const int kx = column >= c ? column - c : column - c + p.width;
                line[kx] = clear ? 0.0f : float(from[column]);
            }
        }
    };
    placeKernel(false);
    fftwf_execute_dft_r2c(p.forward, p.kernel, p.kernelSpectrum);
    placeKernel(true);

    const float scale = 1.0f / (float(p.width) * float(p.height));
    parallelFor(std::size_t(p.spectrumSize()), [&](std::size_t begin, std::size_t end) {
        for (std::size_t k = begin; k < end; ++k) {
            const float ar = p.sourceSpectrum[k][0], ai = p.sourceSpectrum[k][1];
            const float br = p.kernelSpectrum[k][0], bi = p.kernelSpectrum[k][1];
            p.kernelSpectrum[k][0] = (ar * br - ai * bi) * scale;
            p.kernelSpectrum[k][1] = (ar * bi + ai * br) * scale;
        }
    }, threads_, 16384);
    // The inverse overwrites the source array; its spectrum stays for the next kernel.
    fftwf_execute_dft_c2r(p.inverse, p.kernelSpectrum, p.source);
    parallelFor(std::size_t(height), [&](std::size_t begin, std::size_t end) {
        for (std::size_t j = begin; j < end; ++j) {
            const float* from = &p.source[(my + j) * std::size_t(p.width) + std::size_t(mx)];
            double* to = &out.value[j * std::size_t(width)];
            for (int i = 0; i < width; ++i) to[i] = from[i];
        }
    }, threads_, 32);
}

template void Convolver::convolve(const Plane&, long, int, int, int, int, const PointSpread&, Plane&);
template void Convolver::convolve(const InkPlane&, long, int, int, int, int, const PointSpread&, Plane&);
template void Convolver::convolve(const Plane&, long, int, int, int, int, const PointSpread&, Plane&,
                                  ConvolutionMethod);
template void Convolver::convolve(const InkPlane&, long, int, int, int, int, const PointSpread&, Plane&,
                                  ConvolutionMethod);

}  // namespace ocul::explore
