// The border fill: a scanline fill over the picture's pixel words. A pixel belongs to the
// region when it is not of the border colour and has not been visited by this fill; the
// visit stamps make the fill end even where the region already has the fill colour.
// Only pixels that share a side are neighbours, so a one-pixel outline drawn in diagonal
// steps holds the fill.
#include <algorithm>
#include <vector>

#include "platform/internal/canvas_impl.h"

namespace CP::internal {

QRect borderFill(std::uint32_t* bits, int width, int height, qsizetype strideWords, int sx,
                 int sy, std::uint32_t border, std::uint32_t fill,
                 std::vector<std::uint16_t>& stamps, std::uint16_t& generation) {
    if (bits == nullptr || width <= 0 || height <= 0) return {};
    if (sx < 0 || sy < 0 || sx >= width || sy >= height) return {};
    if (bits[sy * strideWords + sx] == border) return {};

    const std::size_t count = std::size_t(width) * std::size_t(height);
    if (stamps.size() != count) {
        stamps.assign(count, 0);
        generation = 0;
    }
    if (++generation == 0) {  // the stamps wrapped around: start afresh
        std::fill(stamps.begin(), stamps.end(), std::uint16_t(0));
        generation = 1;
    }
    const std::uint16_t gen = generation;

    struct Seed {
        int x, y;
    };
    std::vector<Seed> stack;
    stack.reserve(256);
    stack.push_back({sx, sy});
    int minX = width, maxX = -1, minY = height, maxY = -1;

    while (!stack.empty()) {
        const Seed s = stack.back();
        stack.pop_back();
        std::uint32_t* row = bits + s.y * strideWords;
        std::uint16_t* mark = stamps.data() + std::size_t(s.y) * std::size_t(width);
        if (row[s.x] == border || mark[s.x] == gen) continue;

        // The whole run of region pixels on this row through the seed.
        int left = s.x;
        while (left > 0 && row[left - 1] != border && mark[left - 1] != gen) --left;
        int right = s.x;
        while (right + 1 < width && row[right + 1] != border && mark[right + 1] != gen) ++right;
        std::fill(row + left, row + right + 1, fill);
        std::fill(mark + left, mark + right + 1, gen);
        minX = std::min(minX, left);
        maxX = std::max(maxX, right);
        minY = std::min(minY, s.y);
        maxY = std::max(maxY, s.y);

        // One seed for every run of region pixels directly above and below the run.
        for (const int ny : {s.y - 1, s.y + 1}) {
            if (ny < 0 || ny >= height) continue;
            const std::uint32_t* nrow = bits + ny * strideWords;
            const std::uint16_t* nmark = stamps.data() + std::size_t(ny) * std::size_t(width);
            int x = left;
            while (x <= right) {
                while (x <= right && (nrow[x] == border || nmark[x] == gen)) ++x;
                if (x > right) break;
                stack.push_back({x, ny});
                while (x <= right && nrow[x] != border && nmark[x] != gen) ++x;
            }
        }
    }
    if (maxX < 0) return {};
    return QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}

}  // namespace CP::internal
