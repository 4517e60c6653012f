// The border fill: a scanline fill over the picture's pixel words. A pixel belongs to the
// region when it is not of the border colour and has not been visited by this fill.
// Visited pixels are first painted in a marker: the fill colour with a zero alpha byte,
// a value no pixel of the picture ever has (it is opaque RGB32, alpha 0xFF). The marker
// is then replaced by the fill colour along the spans that were painted. So the fill ends
// even where the region already has the fill colour, and needs no memory of its own
// beyond the list of spans. Only pixels that share a side are neighbours, so a one-pixel
// outline drawn in diagonal steps holds the fill.
#include <algorithm>
#include <bit>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/internal/canvas_impl.h"

namespace {

/// Pixels that stop the fill: the border colour and pixels already visited.
class Closed {
public:
    Closed(std::uint32_t border, std::uint32_t marker) : border_(border), marker_(marker) {
#if defined(__SSE2__)
        b_ = _mm_set1_epi32(int(border));
        m_ = _mm_set1_epi32(int(marker));
#endif
    }
    bool operator()(std::uint32_t p) const { return p == border_ || p == marker_; }

    /// The first x in [x, last] whose pixel is closed, or last + 1.
    int firstClosed(const std::uint32_t* row, int x, int last) const {
#if defined(__SSE2__)
        for (; x + 3 <= last; x += 4) {
            const unsigned mask = closedMask(row + x);
            if (mask != 0) return x + std::countr_zero(mask);
        }
#endif
        while (x <= last && !(*this)(row[x])) ++x;
        return x;
    }
    /// The first x in [x, last] whose pixel is open, or last + 1.
    int firstOpen(const std::uint32_t* row, int x, int last) const {
#if defined(__SSE2__)
        for (; x + 3 <= last; x += 4) {
            const unsigned mask = closedMask(row + x) ^ 0xFu;
            if (mask != 0) return x + std::countr_zero(mask);
        }
#endif
        while (x <= last && (*this)(row[x])) ++x;
        return x;
    }
    /// Going left from x (open), the leftmost x' >= 0 such that [x', x] is all open.
    int runStart(const std::uint32_t* row, int x) const {
#if defined(__SSE2__)
        while (x >= 4) {
            const unsigned mask = closedMask(row + x - 4);  // pixels x-4 .. x-1
            if (mask != 0) return x - 4 + (32 - std::countl_zero(mask));
            x -= 4;
        }
#endif
        while (x > 0 && !(*this)(row[x - 1])) --x;
        return x;
    }

private:
#if defined(__SSE2__)
    unsigned closedMask(const std::uint32_t* p) const {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hit = _mm_or_si128(_mm_cmpeq_epi32(v, b_), _mm_cmpeq_epi32(v, m_));
        return unsigned(_mm_movemask_ps(_mm_castsi128_ps(hit)));
    }
    __m128i b_, m_;
#endif
    std::uint32_t border_, marker_;
};

}  // namespace

namespace CP::internal {

QRect borderFill(std::uint32_t* bits, int width, int height, qsizetype strideWords, int sx,
                 int sy, std::uint32_t border, std::uint32_t fill) {
    if (bits == nullptr || width <= 0 || height <= 0) return {};
    if (sx < 0 || sy < 0 || sx >= width || sy >= height) return {};
    if (bits[sy * strideWords + sx] == border) return {};
    const std::uint32_t marker = fill & 0x00FFFFFFu;
    if (marker == border) return {};  // only if the border is no colour of the picture
    const Closed closed(border, marker);

    // A seed remembers the span of the row it came from (already visited), so that the
    // way back to that row needs to look only beyond that span.
    struct Seed {
        int x, y, dir, parentLeft, parentRight;
    };
    struct Span {
        int y, left, right;
    };
    std::vector<Seed> stack;
    std::vector<Span> spans;
    stack.reserve(512);
    spans.reserve(1024);
    stack.push_back({sx, sy, 0, 1, 0});

    const auto seedRuns = [&](int ny, int from, int to, int dir, int left, int right) {
        const std::uint32_t* nrow = bits + ny * strideWords;
        int x = from;
        while (x <= to) {
            x = closed.firstOpen(nrow, x, to);
            if (x > to) break;
            stack.push_back({x, ny, dir, left, right});
            x = closed.firstClosed(nrow, x, to);
        }
    };

    while (!stack.empty()) {
        const Seed s = stack.back();
        stack.pop_back();
        std::uint32_t* row = bits + s.y * strideWords;
        if (closed(row[s.x])) continue;

        // The whole run of region pixels on this row through the seed.
        const int left = closed.runStart(row, s.x);
        const int right = closed.firstClosed(row, s.x, width - 1) - 1;
        std::fill(row + left, row + right + 1, marker);
        spans.push_back({s.y, left, right});

        // Onward (away from the row the seed came from) the whole run is looked at;
        // back towards that row only what lies beyond the span already visited there.
        for (const int dir : {-1, 1}) {
            const int ny = s.y + dir;
            if (ny < 0 || ny >= height) continue;
            if (s.dir != 0 && dir == -s.dir) {
                if (left < s.parentLeft) seedRuns(ny, left, std::min(right, s.parentLeft - 1), dir, left, right);
                if (right > s.parentRight) seedRuns(ny, std::max(left, s.parentRight + 1), right, dir, left, right);
            } else {
                seedRuns(ny, left, right, dir, left, right);
            }
        }
    }

    int minX = width, maxX = -1, minY = height, maxY = -1;
    for (const Span& span : spans) {
        std::uint32_t* row = bits + span.y * strideWords;
        std::fill(row + span.left, row + span.right + 1, fill);
        minX = std::min(minX, span.left);
        maxX = std::max(maxX, span.right);
        minY = std::min(minY, span.y);
        maxY = std::max(maxY, span.y);
    }
    if (maxX < 0) return {};
    return QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}

}  // namespace CP::internal
