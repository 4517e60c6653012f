// Straight lines written directly into the rows of the kept picture. The end points are
// whole device pixels; the pixels between follow the exact integer rule below, so a line
// drawn again between the same end points covers exactly the same pixels (rays are erased
// by drawing them again with the pixels of the kept scene). Clipping restricts the range of
// steps and never moves an end point, so a clipped line lights the same pixels as the
// visible part of the whole line.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/internal/canvas_impl.h"

namespace {

/// The image a line is drawn into, and what its pixels become: `colour`, or with a source
/// laid out like the image, the source's pixel at the same place.
struct Target {
    std::uint32_t* bits;
    int width, height;
    qsizetype stride;
    std::uint32_t colour;
    const std::uint32_t* source;

    /// The pixel at `at`; Copy tells whether the source is given (a template argument, so
    /// that each kind of line keeps a loop of its own, as lean as a plain one).
    template <bool Copy>
    void set(qsizetype at) const {
        if constexpr (Copy)
            bits[at] = source[at];
        else
            bits[at] = colour;
    }
    /// `count` pixels of one row from `at` on.
    template <bool Copy>
    void setRun(qsizetype at, long long count) const {
        if constexpr (Copy) {
            // The runs of a slanting line are short: a call of memcpy would cost more.
            if (count <= 16)
                for (long long k = 0; k < count; ++k) bits[at + k] = source[at + k];
            else
                std::memcpy(bits + at, source + at, std::size_t(count) * sizeof(std::uint32_t));
        } else {
            CP::internal::fillPixels(bits + at, count, colour);
        }
    }
};

/// The steps t0..t1 of a line whose major coordinate lies inside the picture (none when
/// t0 > t1), and q(t0) = floor((2 t0 m + n) / (2 n)) with its remainder.
struct Steps {
    long long t0, t1, q, rest;
};

Steps visibleSteps(long long majorSize, long long major0, long long n, long long m, int majorStep) {
    Steps s{0, n, 0, 0};
    if (majorStep > 0) {
        s.t0 = std::max(s.t0, -major0);
        s.t1 = std::min(s.t1, majorSize - 1 - major0);
    } else {
        s.t0 = std::max(s.t0, major0 - (majorSize - 1));
        s.t1 = std::min(s.t1, major0);
    }
    if (n != 0) {
        const long long num = 2 * s.t0 * m + n;
        s.q = num / (2 * n);
        s.rest = num % (2 * n);
    }
    return s;
}

/// Walks the line along its major axis: at step t (0 <= t <= n) the major coordinate is
/// major0 + majorStep * t and the minor one minor0 + minorStep * q(t), with
/// q(t) = floor((2 t m + n) / (2 n)), the nearest whole number to t m / n (halves upward).
/// `span` pixels across the major axis are painted at each step, starting `lo` from the
/// line. XMajor tells which image axis is the major one.
template <bool XMajor, bool Copy>
QRect walk(const Target& g, long long major0, long long minor0, long long n, long long m,
           int majorStep, int minorStep, int span, int lo) {
    const long long minorSize = XMajor ? g.height : g.width;
    auto [t0, t1, q, rest] = visibleSteps(XMajor ? g.width : g.height, major0, n, m, majorStep);
    if (t0 > t1) return {};
    const long long twoN = 2 * n, twoM = 2 * m;
    long long major = major0 + majorStep * t0;
    long long lowMinor = minorSize, highMinor = -1;
    const auto plot = [&](long long atMajor, long long minor) {
        const long long from = std::max(minor, 0LL);
        const long long to = std::min(minor + span - 1, minorSize - 1);
        if (from > to) return;
        lowMinor = std::min(lowMinor, from);
        highMinor = std::max(highMinor, to);
        if constexpr (XMajor) {
            for (long long y = from; y <= to; ++y) g.template set<Copy>(y * g.stride + atMajor);
        } else {
            g.template setRun<Copy>(atMajor * g.stride + from, to - from + 1);
        }
    };
    for (long long t = t0; t <= t1; ++t) {
        plot(major, minor0 + minorStep * q + lo);
        major += majorStep;
        rest += twoM;
        if (rest >= twoN && twoN != 0) {
            rest -= twoN;
            ++q;
            // A thin line steps sideways before it steps on: its pixels share sides, so
            // an outline of such lines has no gaps at its corners for a fill to miss.
            if (span == 1 && t < t1) plot(major - majorStep, minor0 + minorStep * q + lo);
        }
    }
    if (highMinor < 0) return {};
    const long long majorA = major0 + majorStep * t0, majorB = major0 + majorStep * t1;
    const int majorLow = int(std::min(majorA, majorB)), majorHigh = int(std::max(majorA, majorB));
    return XMajor ? QRect(QPoint(majorLow, int(lowMinor)), QPoint(majorHigh, int(highMinor)))
                  : QRect(QPoint(int(lowMinor), majorLow), QPoint(int(highMinor), majorHigh));
}

/// The same pixels as walk() for a line one pixel wide, written a run at a time: the
/// steps that share a minor coordinate form one run along the major axis, and the side
/// step puts the first pixel of each later run on the major coordinate of the last pixel
/// of the run before (when that pixel is not the line's last one inside the picture).
template <bool XMajor, bool Copy>
QRect walkThin(const Target& g, long long major0, long long minor0, long long n, long long m,
               int majorStep, int minorStep) {
    const long long minorSize = XMajor ? g.height : g.width;
    auto [t0, t1, q, rest] = visibleSteps(XMajor ? g.width : g.height, major0, n, m, majorStep);
    if (t0 > t1) return {};
    const long long twoN = 2 * n, twoM = 2 * m;
    long long lowMinor = minorSize, highMinor = -1;
    // Paints the steps first..last (first <= last) at the minor coordinate `minor`.
    const auto run = [&](long long first, long long last, long long minor) {
        if (minor < 0 || minor >= minorSize) return;
        lowMinor = std::min(lowMinor, minor);
        highMinor = std::max(highMinor, minor);
        const long long a = major0 + majorStep * first, b = major0 + majorStep * last;
        const long long lowMajor = std::min(a, b), count = std::max(a, b) - lowMajor + 1;
        if constexpr (XMajor) {
            g.template setRun<Copy>(minor * g.stride + lowMajor, count);
        } else {
            qsizetype at = lowMajor * g.stride + minor;
            for (long long k = 0; k < count; ++k, at += g.stride) g.template set<Copy>(at);
        }
    };
    long long t = t0;      // the first step of the current minor coordinate
    long long from = t0;   // the first pixel of its run (t, or t - 1 after a side step)
    while (true) {
        if (twoM == 0) {
            run(from, t1, minor0 + minorStep * q);
            break;
        }
        // Steps until the minor coordinate moves on: the least k with rest + k 2m >= 2n.
        const long long k = (twoN - rest + twoM - 1) / twoM;
        const long long last = t + k - 1;
        if (last >= t1) {
            run(from, t1, minor0 + minorStep * q);
            break;
        }
        run(from, last, minor0 + minorStep * q);
        rest += k * twoM - twoN;
        ++q;
        t = last + 1;
        from = last;
    }
    if (highMinor < 0) return {};
    const long long majorA = major0 + majorStep * t0, majorB = major0 + majorStep * t1;
    const int majorLow = int(std::min(majorA, majorB)), majorHigh = int(std::max(majorA, majorB));
    return XMajor ? QRect(QPoint(majorLow, int(lowMinor)), QPoint(majorHigh, int(highMinor)))
                  : QRect(QPoint(int(lowMinor), majorLow), QPoint(int(highMinor), majorHigh));
}

}  // namespace

namespace CP::internal {

QRect drawSegment(std::uint32_t* bits, int width, int height, qsizetype strideWords, long long x0,
                  long long y0, long long x1, long long y1, int thickness, std::uint32_t colour,
                  const std::uint32_t* source) {
    const Target g{bits, width, height, strideWords, colour, source};
    const long long dx = x1 - x0, dy = y1 - y0;
    const long long adx = std::llabs(dx), ady = std::llabs(dy);
    thickness = std::max(thickness, 1);
    // A thick line keeps its width across its direction: the span along the minor axis
    // grows with the slope (never narrower than the pen).
    const auto spanOf = [&](long long major) {
        if (thickness == 1 || major == 0) return thickness;
        const double length = std::hypot(double(adx), double(ady));
        return std::max(thickness, int(std::lround(thickness * length / double(major))));
    };
    const auto draw = [&]<bool Copy>() {
        // The span lies across the line, its middle pixel (or the lower of the two middle
        // ones) on the line.
        if (thickness == 1) {
            if (adx >= ady) return walkThin<true, Copy>(g, x0, y0, adx, ady, dx < 0 ? -1 : 1, dy < 0 ? -1 : 1);
            return walkThin<false, Copy>(g, y0, x0, ady, adx, dy < 0 ? -1 : 1, dx < 0 ? -1 : 1);
        }
        if (adx >= ady) {
            const int span = spanOf(adx);
            return walk<true, Copy>(g, x0, y0, adx, ady, dx < 0 ? -1 : 1, dy < 0 ? -1 : 1, span, -(span / 2));
        }
        const int span = spanOf(ady);
        return walk<false, Copy>(g, y0, x0, ady, adx, dy < 0 ? -1 : 1, dx < 0 ? -1 : 1, span, -(span / 2));
    };
    return source != nullptr ? draw.template operator()<true>() : draw.template operator()<false>();
}

}  // namespace CP::internal
