// Convolution of a picture by a point-spread function: a sum over the kernel's taps, or the
// product of FFTW transforms over a padded window.
#include "explore/convolution.h"

#include <fftw3.h>

#include <cmath>
#include <complex>
#include <mutex>

namespace ocul::explore {

namespace {

/// The smallest size >= n of the form 2^a 3^b 5^c (FFTW's fastest sizes).
int transformSize(int n) {
    for (int m = std::max(n, 1);; ++m) {
        int k = m;
        for (int f : {2, 3, 5})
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

/// FFTW's planner is not thread-safe; the program makes plans on one thread, tests may not.
std::mutex plannerMutex;

}  // namespace

ConvolutionMethod fasterMethod(const PointSpread& kernel, int width, int height) {
    const double taps = nonZeroTaps(kernel);
    const int r = paddedRadius(kernel);
    const double p = transformSize(width + 2 * r), q = transformSize(height + 2 * r);
    // Measured on the benchmarks: a tap costs about a tenth of an FFT point's log term.
    const double directCost = taps * width * height;
    const double fourierCost = 10.0 * p * q * std::log2(p * q);
    return directCost <= fourierCost ? ConvolutionMethod::Direct : ConvolutionMethod::Fourier;
}

struct Convolver::Plans {
    int width = 0, height = 0;  // the real arrays, width fastest
    double* real = nullptr;
    fftw_complex* sourceSpectrum = nullptr;
    fftw_complex* productSpectrum = nullptr;
    double* kernelReal = nullptr;
    fftw_complex* kernelSpectrum = nullptr;
    fftw_plan forward = nullptr, inverse = nullptr;

    int spectrumSize() const { return height * (width / 2 + 1); }
    ~Plans() {
        std::lock_guard<std::mutex> lock(plannerMutex);
        fftw_destroy_plan(forward);
        fftw_destroy_plan(inverse);
        fftw_free(real);
        fftw_free(sourceSpectrum);
        fftw_free(productSpectrum);
        fftw_free(kernelReal);
        fftw_free(kernelSpectrum);
    }
};

Convolver::Convolver(unsigned threads) : threads_(std::max(1u, threads)) {
    std::lock_guard<std::mutex> lock(plannerMutex);
    static const bool threaded = fftw_init_threads() != 0;
    (void)threaded;
}

Convolver::~Convolver() = default;

Convolver::Plans& Convolver::plansFor(int width, int height) {
    auto& slot = plans_[{width, height}];
    if (!slot) {
        auto plans = std::make_unique<Plans>();
        plans->width = width;
        plans->height = height;
        const std::size_t reals = std::size_t(width) * height;
        plans->real = fftw_alloc_real(reals);
        plans->kernelReal = fftw_alloc_real(reals);
        plans->sourceSpectrum = fftw_alloc_complex(std::size_t(plans->spectrumSize()));
        plans->productSpectrum = fftw_alloc_complex(std::size_t(plans->spectrumSize()));
        plans->kernelSpectrum = fftw_alloc_complex(std::size_t(plans->spectrumSize()));
        std::lock_guard<std::mutex> lock(plannerMutex);
        fftw_plan_with_nthreads(int(threads_));
        // Rows are the slow dimension: n0 = height, n1 = width.
        plans->forward = fftw_plan_dft_r2c_2d(height, width, plans->real, plans->sourceSpectrum, FFTW_ESTIMATE);
        plans->inverse = fftw_plan_dft_c2r_2d(height, width, plans->productSpectrum, plans->real, FFTW_ESTIMATE);
        slot = std::move(plans);
    }
    return *slot;
}

void Convolver::convolve(const Plane& source, long sourceKey, int left, int top, int width, int height,
                         const PointSpread& kernel, Plane& out) {
    convolve(source, sourceKey, left, top, width, height, kernel, out, fasterMethod(kernel, width, height));
}

void Convolver::convolve(const Plane& source, long sourceKey, int left, int top, int width, int height,
                         const PointSpread& kernel, Plane& out, ConvolutionMethod method) {
    last_ = method;
    if (out.width != width || out.height != height) out = Plane(width, height);
    if (width <= 0 || height <= 0) return;
    if (method == ConvolutionMethod::Direct)
        direct(source, left, top, width, height, kernel, out);
    else
        fourier(source, sourceKey, left, top, width, height, kernel, out);
}

void Convolver::direct(const Plane& source, int left, int top, int width, int height,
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
        for (std::size_t j = begin; j < end; ++j) {
            double* line = &out.value[j * std::size_t(width)];
            for (int i = 0; i < width; ++i) line[i] = 0;
            for (const Tap& tap : taps) {
                // out(i, j) += k(dx, dy) * s(left + i - dx, top + j - dy)
                const int sy = top + int(j) - tap.dy;
                if (sy < 0 || sy >= source.height) continue;
                const int from = std::max(0, tap.dx - left), to = std::min(width, source.width + tap.dx - left);
                const double* src = &source.value[std::size_t(sy) * source.width];
                for (int i = from; i < to; ++i) line[i] += tap.light * src[left + i - tap.dx];
            }
        }
    }, threads_, 8);
}

void Convolver::fourier(const Plane& source, long sourceKey, int left, int top, int width, int height,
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
        for (int j = 0; j < p.height; ++j) {
            double* line = &p.real[std::size_t(j) * p.width];
            const int sy = y0 + j;
            for (int i = 0; i < p.width; ++i) {
                const int sx = x0 + i;
                const bool inside = sy >= 0 && sy < source.height && sx >= 0 && sx < source.width;
                line[i] = inside ? source.value[std::size_t(sy) * source.width + sx] : 0.0;
            }
        }
        fftw_execute_dft_r2c(p.forward, p.real, p.sourceSpectrum);
        kept_ = {sourceKey, &source, x0, y0, p.width, p.height};
    }
    // The kernel with its centre on (0, 0), wrapped round.
    std::fill(p.kernelReal, p.kernelReal + std::size_t(p.width) * p.height, 0.0);
    const int c = kernel.centre();
    for (int row = 0; row < kernel.size; ++row)
        for (int column = 0; column < kernel.size; ++column) {
            const int kx = (column - c + p.width) % p.width, ky = (row - c + p.height) % p.height;
            p.kernelReal[std::size_t(ky) * p.width + kx] = kernel.at(column, row);
        }
    fftw_execute_dft_r2c(p.forward, p.kernelReal, p.kernelSpectrum);
    const double scale = 1.0 / (double(p.width) * p.height);
    for (int k = 0; k < p.spectrumSize(); ++k) {
        const double ar = p.sourceSpectrum[k][0], ai = p.sourceSpectrum[k][1];
        const double br = p.kernelSpectrum[k][0], bi = p.kernelSpectrum[k][1];
        p.productSpectrum[k][0] = (ar * br - ai * bi) * scale;
        p.productSpectrum[k][1] = (ar * bi + ai * br) * scale;
    }
    // The inverse overwrites the real array: the kept source transform stays in its spectrum.
    fftw_execute_dft_c2r(p.inverse, p.productSpectrum, p.kernelReal);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            out.value[std::size_t(j) * width + i] = p.kernelReal[std::size_t(my + j) * p.width + mx + i];
}

}  // namespace ocul::explore
