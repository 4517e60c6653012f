// The blocked radius search returns exactly the radius of the one-step-at-a-time search.
#include <cstring>

#include "model_fixture.h"

namespace ocul::testing {
namespace {

/// The plain accommodation search: add 0.01 while the arc of length arc on radius R stays
/// below height and R is below limit.
double steppedSearch(double start, double arc, double height, double limit) {
    double R = start;
    while (R * std::sin(arc / R) < height && R < limit) R = R + 0.01;
    return R;
}

bool sameBits(double p, double q) { return std::memcmp(&p, &q, sizeof p) == 0; }

struct Search {
    const char* surface;
    double arc;
    double limit;
};

TEST_F(ModelTest, BlockedSearchEqualsSteppedSearchBitForBit) {
    const Search searches[] = {{"front", l[1], 150.0}, {"back", l[2], 50.0}};
    for (const auto& s : searches) {
        const double start = 2 * s.arc / 3.14159;
        // 20 000 heights from below the quarter-circle radius to beyond the arc length
        // (where only the limit stops the search).
        constexpr int kCount = 20000;
        const double lo = 0.5 * start, hi = s.arc * 1.01;
        int differing = 0;
        for (int k = 0; k <= kCount; ++k) {
            const double height = lo + (hi - lo) * k / kCount;
            const double fast = lensRadiusSearch(start, s.arc, height, s.limit);
            const double plain = steppedSearch(start, s.arc, height, s.limit);
            if (!sameBits(fast, plain)) {
                ++differing;
                ADD_FAILURE() << s.surface << " height " << height << ": " << fast << " vs " << plain;
                if (differing > 5) break;
            }
        }
        EXPECT_EQ(differing, 0) << s.surface;
    }
}

TEST_F(ModelTest, BlockedSearchEqualsSteppedSearchAtTheEdges) {
    const double start1 = 2 * l[1] / 3.14159;
    const double start2 = 2 * l[2] / 3.14159;
    const double R2 = start2;
    const double heights[] = {
        R2 * 1.17, l[1] * 0.98, std::nextafter(R2 * 1.17, 0.0), std::nextafter(l[1] * 0.98, 10.0),
        4.2, 0.0, -1.0, start1, start2, l[1], l[2], std::nextafter(l[1], 0.0), 1e308,
        INFINITY, -INFINITY, NAN,
    };
    // Heights that sit exactly on a radius of the chain: the condition flips there.
    double chain = start1;
    double onChain[8];
    for (int k = 0; k < 8; ++k) {
        for (int step = 0; step < 97; ++step) chain = chain + 0.01;
        onChain[k] = chain * std::sin(l[1] / chain);
    }
    for (double height : heights) {
        EXPECT_TRUE(sameBits(lensRadiusSearch(start1, l[1], height, 150.0),
                             steppedSearch(start1, l[1], height, 150.0))) << "front " << height;
        EXPECT_TRUE(sameBits(lensRadiusSearch(start2, l[2], height, 50.0),
                             steppedSearch(start2, l[2], height, 50.0))) << "back " << height;
    }
    for (double height : onChain) {
        for (double h : {height, std::nextafter(height, 0.0), std::nextafter(height, 10.0)})
            EXPECT_TRUE(sameBits(lensRadiusSearch(start1, l[1], h, 150.0),
                                 steppedSearch(start1, l[1], h, 150.0))) << "front " << h;
    }
}

TEST_F(ModelTest, SearchStopsAtTheLimits) {
    // An edge higher than the arc can ever reach: the searches end at their limits.
    EXPECT_GE(lensRadiusSearch(2 * l[1] / 3.14159, l[1], 1e9, 150.0), 150.0);
    EXPECT_LT(lensRadiusSearch(2 * l[1] / 3.14159, l[1], 1e9, 150.0), 150.01);
    EXPECT_GE(lensRadiusSearch(2 * l[2] / 3.14159, l[2], 1e9, 50.0), 50.0);
    EXPECT_LT(lensRadiusSearch(2 * l[2] / 3.14159, l[2], 1e9, 50.0), 50.01);
    // A height already reached at the start: no step at all.
    EXPECT_EQ(lensRadiusSearch(3.0, l[1], 0.5, 150.0), 3.0);
}

}  // namespace
}  // namespace ocul::testing
