// Splitting analyses over worker threads: every item exactly once, whoever calls, and the
// analyses the exercise's verdict rests on give the same bits on every thread count.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "model/chart_spreads.h"
#include "model/defocus_curve.h"
#include "model/diffraction_spread.h"
#include "model/eye_presets.h"
#include "model/mtf.h"
#include "model/parallel.h"
#include "model/point_spread.h"
#include "model/refraction.h"

namespace ocul::testing {
namespace {

/// Runs parallelFor and counts how often each item was visited.
std::vector<int> visits(std::size_t count, unsigned threads) {
    std::vector<std::atomic<int>> seen(count);
    parallelFor(count, [&](std::size_t begin, std::size_t end) {
        ASSERT_LE(begin, end);
        ASSERT_LE(end, count);
        for (std::size_t k = begin; k < end; ++k) seen[k].fetch_add(1);
    }, threads);
    std::vector<int> out;
    for (auto& s : seen) out.push_back(s.load());
    return out;
}

TEST(Parallel, EveryItemExactlyOnce) {
    for (std::size_t count : {0u, 1u, 15u, 16u, 17u, 1000u, 1001u, 4099u}) {
        for (unsigned threads : {1u, 2u, 3u, 8u, 64u, analysisThreads()}) {
            const auto seen = visits(count, threads);
            for (std::size_t k = 0; k < count; ++k)
                ASSERT_EQ(seen[k], 1) << "count " << count << " threads " << threads << " item " << k;
        }
    }
}

TEST(Parallel, CallersOnSeveralThreadsAtOnceEachGetAllTheirItems) {
    // While one thread's analysis holds the pool, the others run theirs on their own thread.
    std::vector<std::thread> callers;
    std::atomic<int> wrong{0};
    for (int c = 0; c < 6; ++c) {
        callers.emplace_back([&] {
            for (int round = 0; round < 20; ++round) {
                for (int v : visits(777, 8)) wrong += v != 1;
            }
        });
    }
    for (auto& t : callers) t.join();
    EXPECT_EQ(wrong.load(), 0);
}

/// The same bits, not merely equal values (a -0 for a 0 would pass ==).
bool sameBits(double p, double q) { return std::memcmp(&p, &q, sizeof p) == 0; }

/// run(threads) gives an analysis's values on that many threads: 2 to 16 give one thread's bits.
template <class Run>
void expectTheSameBitsOnEveryThreadCount(const Run& run) {
    const std::vector<double> one = run(1);
    for (unsigned threads = 2; threads <= 16; ++threads) {
        const std::vector<double> many = run(threads);
        ASSERT_EQ(many.size(), one.size());
        for (std::size_t k = 0; k < one.size(); ++k)
            ASSERT_TRUE(sameBits(many[k], one[k])) << threads << " threads, value " << k << ": " << many[k]
                                                   << " against " << one[k];
    }
}

TEST(Parallel, TheAnalysesGiveTheSameBitsOnEveryThreadCount) {
    // Eyes with one focus and with the far point behind the eye, through glasses and without.
    const Eye start = startEye();
    const Eye farSighted = *eyeWithFarPoint(start, kFarSightedFarPoint);
    const Spectacles minusTwo = menuGlasses(Spectacles{}, -2.0);
    const std::vector<FocusSearch> searches = {
        {start, {}}, {start, minusTwo}, {farSighted, {}}, {relaxedLens(start), minusTwo}, {roundestLens(farSighted), {}}};

    const auto run = [&](unsigned threads) {
        std::vector<double> bits;
        for (const BestFocus& f : bestFoci(searches, threads)) bits.insert(bits.end(), {f.vergence, double(f.beyondRange)});
        for (double pupil : {2.0, 6.0}) {
            const SpreadFocus f = spreadFocus(start, minusTwo, pupil, threads);
            bits.insert(bits.end(), {f.vergence, f.diameter, double(f.beyondRange)});
        }
        for (const DefocusCurve& c : defocusCurves(farSighted, minusTwo, threads))
            bits.insert(bits.end(), c.blurArea.begin(), c.blurArea.end());
        return bits;
    };
    expectTheSameBitsOnEveryThreadCount(run);
}

TEST(Parallel, AnAnalysisCalledFromWithinAPartRunsOnItsOwnThreadAndVisitsEveryItem) {
    // A spread's picture or an MTF asked for inside another analysis's part: the inner call
    // cannot have the pool (it serves the outer run) and runs on the part's thread.
    std::vector<std::atomic<int>> seen(64 * 300);
    parallelFor(64, [&](std::size_t begin, std::size_t end) {
        for (std::size_t outer = begin; outer < end; ++outer)
            parallelFor(300, [&](std::size_t b, std::size_t e) {
                for (std::size_t k = b; k < e; ++k) seen[outer * 300 + k].fetch_add(1);
            }, analysisThreads(), 8);
    }, analysisThreads(), 1);
    int wrong = 0;
    for (auto& s : seen) wrong += s.load() != 1;
    EXPECT_EQ(wrong, 0);
}

TEST(Parallel, TheChartsFiguresGiveTheSameBitsOnEveryThreadCount) {
    // The acuity's MTF (its frequencies split over the threads) and the spread's picture (its
    // columns split) of a sharp and a defocused wave spread and a geometric one (3 mm pupil): the figures What the Eye
    // Sees and the Contrast window show, the same on every machine.
    const Eye start = startEye();
    std::vector<RadialSpread> spreads;
    int wave = 0;
    for (double vergence : {-25.0, -1.0, 0.0}) {
        const ChartSpreads chart = chartSpreads(start, {}, ObjectPoint::onAxisAtVergence(vergence), 3.0, {}, 1);
        spreads.push_back(chart[ChartLight::White]);
        spreads.push_back(chart[ChartLight::At555]);
        wave += chart.diffraction ? 1 : 0;
    }
    ASSERT_TRUE(wave > 0 && wave < 3) << "wave and geometric spreads both";
    const auto run = [&](unsigned threads) {
        std::vector<double> bits;
        // The wave spreads themselves, every wavelength's radii split over the threads.
        const ChartSpreads chart = chartSpreads(start, {}, ObjectPoint::onAxisAtVergence(-1.0), 3.0, {}, threads);
        for (const RadialSpread& s : chart.light) bits.insert(bits.end(), s.intensity.begin(), s.intensity.end());
        for (const RadialSpread& s : spreads) {
            const Acuity a = predictedAcuity(s, threads);
            bits.push_back(a.frequency);
            bits.insert(bits.end(), a.mtf.value.begin(), a.mtf.value.end());
            const PointSpread picture = spreadPicture(s, 3.0, 241, threads);
            bits.insert(bits.end(), {double(picture.size), picture.cutShare});
            bits.insert(bits.end(), picture.light.begin(), picture.light.end());
        }
        return bits;
    };
    ASSERT_GT(run(1).size(), spreads.size() * 300);
    expectTheSameBitsOnEveryThreadCount(run);
}

TEST(Parallel, EachWavelengthOfASplitSpectrumIsItsOwnSpreadBitForBit) {
    // One wavelength alone lies on its own grid: split into parts of radii over the threads,
    // its spread is the one diffractionSpread makes in one piece.
    const Eye start = startEye();
    for (double vergence : {-1.0, 0.0})
        for (double wavelength : {430.0, 555.0, 670.0}) {
            const ObjectPoint chart = ObjectPoint::onAxisAtVergence(vergence);
            const RadialSpread whole = monochromaticSpread(start, {}, chart, 3.0, wavelength);
            const std::vector<double> one = {wavelength};
            const std::vector<RadialSpread> split = spectralSpreads(start, {}, chart, 3.0, one, {}, analysisThreads());
            ASSERT_EQ(split.size(), 1u);
            ASSERT_GT(whole.samples(), 100);
            ASSERT_EQ(split[0].samples(), whole.samples());
            for (int m = 0; m < whole.samples(); ++m) {
                const std::size_t k = std::size_t(m);
                ASSERT_TRUE(sameBits(split[0].intensity[k], whole.intensity[k]) &&
                            sameBits(split[0].enclosed[k], whole.enclosed[k]) &&
                            sameBits(split[0].radius[k], whole.radius[k]))
                    << vergence << " D, " << wavelength << " nm, radius " << m;
            }
            EXPECT_TRUE(sameBits(split[0].strehl, whole.strehl));
        }
}

}  // namespace
}  // namespace ocul::testing
