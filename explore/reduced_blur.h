#pragma once
/// The chart's blur at the resolution its point spread allows: a blurred chart holds no
/// detail finer than the point spread's core, so a wide blur is computed on the chart reduced
/// by an odd factor (each block of factor × factor pixels one pixel, its mean), by the point
/// spread gathered onto the same coarser pixels, and enlarged again by bilinear interpolation.
/// The work of the transform falls with the square of the factor. Plain C++: no Qt.
#include <vector>

#include "explore/convolution.h"
#include "model/point_spread.h"

namespace ocul::explore {

/// How much a blur may be reduced: the largest odd factor (1, 3 or 5) whose coarse pixel is at
/// least kCorePixelsPerFactor times smaller than the point spread's core (its 80 % diameter,
/// in chart pixels). 1 for a core that is not finite.
int reductionFor(double corePixels);
/// The reduction a blur shown during a drag step may take: the same rule at
/// kStepCorePixelsPerFactor, so that the slighter blurs of a figure or lens near the eye's
/// focus are reduced too. The drag's end blurs again at reductionFor's.
int stepReductionFor(double corePixels);
/// Chart pixels of core per factor of reduction. The 80 % circle of a defocused eye's blur
/// has a sharp rim, whose edges the blurred letters show: at this ratio a reduced blur
/// differs from the full one by at most kReducedBlurTolerance (tests/explore/tst_reduced_blur.cpp).
inline constexpr double kCorePixelsPerFactor = 40.0;
/// The largest difference of a reduced blur from the full one, as a share of black ink: 1.5 %
/// of the chart's contrast, under 4 of the window's 255 grey levels, on a blur whose letters
/// are at least 40′ wide smudges.
inline constexpr double kReducedBlurTolerance = 0.015;
/// Chart pixels of core per factor of reduction during a drag step: a core of 30 pixels or
/// more (10′) is blurred at a third of the resolution, one of 50 or more at a fifth.
inline constexpr double kStepCorePixelsPerFactor = 10.0;
/// The largest difference of a step's reduced blur from the full one, as a share of black
/// ink (tests/explore/tst_reduced_blur.cpp): the letters' edges of a picture shown for one
/// step of a moving blur, drawn bit for bit again when the drag ends.
inline constexpr double kStepBlurTolerance = 0.10;

/// The point spread gathered onto pixels `factor` times larger (factor odd): each tap's light
/// goes to the coarse pixel whose block holds it, the centre staying on the centre; on up to
/// `threads` threads, the same bits on any number.
PointSpread reducedSpread(const PointSpread& spread, int factor, unsigned threads = 1);
/// The picture in blocks of factor × factor pixels, each block's mean (pixels beyond the
/// picture count as 0, as the convolution counts them).
Plane reducedPlane(const Plane& picture, int factor);
Plane reducedPlane(const InkPlane& picture, int factor);

/// Blurs one source picture at the reduction a kernel allows, keeping the reduced pictures.
/// A reduced blur's transforms run on the calling thread alone: they are so small that waking
/// workers costs more than they save; its enlargement, a third of its time, is split by rows
/// over up to kEnlargementThreads of the convolver's threads, every pixel the same bits
/// (bench/program/bench_eye_sees.cpp, BM_ReducedBlur).
class ReducedBlur {
public:
    /// Threads of the enlargement: on more, the rows' share of each is too small to pay for
    /// the wake.
    static constexpr unsigned kEnlargementThreads = 4;
    /// The window (left, top, width × height) of source blurred by kernel into out, computed
    /// at 1/factor of the resolution (factor 1: convolver's own blur, on its threads).
    /// sourceKey names the source, a Plane or an InkPlane, as for Convolver::convolve.
    template <class Source>
    void blur(Convolver& convolver, const Source& source, long sourceKey, int left, int top, int width, int height,
              const PointSpread& kernel, int factor, Plane& out);

private:
    struct Reduced {
        long key = 0;
        int factor = 0;
        Plane picture;
    };
    std::vector<Reduced> reduced_;
    Convolver coarseConvolver_{1};
    Plane coarse_;
};

}  // namespace ocul::explore
