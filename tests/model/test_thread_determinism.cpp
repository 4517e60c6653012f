// The analyses the exercise's verdict and the windows' figures rest on give the same bits
// whatever number of threads their sweeps are split over: the best-focus searches, the point
// spread's sharpest focus and the defocus curves, on 1 thread and on 2 … 16.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/defocus_curve.h"
#include "model/eye_presets.h"
#include "model/point_spread.h"
#include "model/refraction.h"

namespace ocul::testing {
namespace {

bool sameBits(double p, double q) { return std::memcmp(&p, &q, sizeof p) == 0; }

/// Eyes of every kind of refraction, with and without glasses of both kinds.
std::vector<FocusSearch> scenes() {
    const Spectacles none;
    std::vector<FocusSearch> out;
    for (EyePreset preset : {EyePreset::Start, EyePreset::ShortSighted, EyePreset::FarSighted, EyePreset::Presbyopic}) {
        const Eye eye = *presetEye(preset);
        out.push_back({eye, none});
        out.push_back({roundestLens(eye), menuGlasses(none, 2.5)});
        out.push_back({relaxedLens(eye), menuGlasses(none, -4.0)});
    }
    return out;
}

constexpr unsigned kMostThreads = 16;

TEST(ThreadDeterminism, BestFociAreTheSameBitsOnEveryThreadCount) {
    const std::vector<FocusSearch> searches = scenes();
    const std::vector<BestFocus> one = bestFoci(searches, 1);
    for (unsigned threads = 2; threads <= kMostThreads; ++threads) {
        const std::vector<BestFocus> many = bestFoci(searches, threads);
        ASSERT_EQ(many.size(), one.size());
        for (std::size_t k = 0; k < one.size(); ++k) {
            EXPECT_TRUE(sameBits(many[k].vergence, one[k].vergence)) << threads << " threads, search " << k;
            EXPECT_TRUE(sameBits(many[k].blurArea, one[k].blurArea)) << threads << " threads, search " << k;
            EXPECT_EQ(many[k].beyondRange, one[k].beyondRange) << threads << " threads, search " << k;
        }
    }
}

TEST(ThreadDeterminism, TheSharpestFocusOfThePointSpreadIsTheSameBitsOnEveryThreadCount) {
    const std::vector<FocusSearch> all = scenes();
    for (std::size_t k = 0; k < all.size(); k += 2) {
        for (double pupil : {2.0, 6.0}) {
            const SpreadFocus one = spreadFocus(std::get<Eye>(all[k].eye), all[k].glasses, pupil, 1);
            for (unsigned threads = 2; threads <= kMostThreads; ++threads) {
                const SpreadFocus many = spreadFocus(std::get<Eye>(all[k].eye), all[k].glasses, pupil, threads);
                EXPECT_TRUE(sameBits(many.vergence, one.vergence) && sameBits(many.diameter, one.diameter) &&
                            many.beyondRange == one.beyondRange)
                    << "scene " << k << ", pupil " << pupil << ", " << threads << " threads";
            }
        }
    }
}

TEST(ThreadDeterminism, TheDefocusCurvesAreTheSameBitsOnEveryThreadCount) {
    for (const FocusSearch& scene : scenes()) {
        const std::vector<DefocusCurve> one = defocusCurves(scene.eye, scene.glasses, 1);
        for (unsigned threads = 2; threads <= kMostThreads; ++threads) {
            const std::vector<DefocusCurve> many = defocusCurves(scene.eye, scene.glasses, threads);
            ASSERT_EQ(many.size(), one.size());
            for (std::size_t c = 0; c < one.size(); ++c) {
                ASSERT_EQ(many[c].blurArea.size(), one[c].blurArea.size());
                for (std::size_t k = 0; k < one[c].blurArea.size(); ++k)
                    ASSERT_TRUE(sameBits(many[c].blurArea[k], one[c].blurArea[k]))
                        << threads << " threads, curve " << c << ", sample " << k;
            }
        }
    }
}

}  // namespace
}  // namespace ocul::testing
