// The eye, spectacles and object point as values: the pure trace agrees with the program-wide
// one, runs on many threads with the same bits, and handles parallel and converging beams.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "model/eye.h"
#include "model/ray_trace.h"
#include "model/state_values.h"
#include "model_fixture.h"
#include "random_session.h"

namespace ocul::testing {
namespace {

TEST_F(ModelTest, StartEyeIsTheEyeTheProgramStartsWith) {
    EXPECT_TRUE(startEye() == currentEye());
    const Eye eye = startEye();
    EXPECT_NEAR(eye.lensEdgeX, 4.819355, 5e-7);
    EXPECT_NEAR(eye.radius[3], 10.743693, 5e-7);
}

TEST_F(ModelTest, PureStepsLeaveTheProgramWideModelAlone) {
    const Eye before = currentEye();
    const double x1 = x[1], tf = tFactor, a40 = a[4][0];
    const auto lens = accommodatedTo(before, 4.2);
    ASSERT_TRUE(lens.has_value());
    const auto longer = stretchedTo(before, 25.0);
    ASSERT_TRUE(longer.has_value());
    EXPECT_FALSE(stretchedTo(before, 30.0).has_value()) << "beyond the stretch window";
    EXPECT_FALSE(stretchedTo(before, NAN).has_value());
    (void)traceFiveRays(*lens, currentSpectacles(), ObjectPoint::at(-30.0, 4.0));
    EXPECT_TRUE(currentEye() == before);
    EXPECT_EQ(x[1], x1);
    EXPECT_EQ(tFactor, tf);
    EXPECT_EQ(a[4][0], a40);
    // ... and give what the program-wide steps give.
    accommodate(4.2 * 1.0);
    EXPECT_TRUE(currentEye() == *lens);
    startModel();
    stretchEye(25.0);
    EXPECT_EQ(tFactor, longer->retinaStretch);
}

TEST(EyeValues, AccommodationRefusesAndClamps) {
    const Eye eye = startEye();
    const double relaxed = relaxedLensHeight(eye);
    const double roundest = roundestLensHeight(eye);
    ASSERT_LT(roundest, relaxed);
    struct Row {
        double mouseY;
        bool accepted;
        double height;
    };
    const Row rows[] = {
        {eye.arcLength[1] * 1.0, true, relaxed},   // above the upper clamp
        {-eye.arcLength[1] * 1.0, true, relaxed},  // the lower edge of the lens alike
        {roundest / 1.17 * 1.1, true, roundest},   // below the lower clamp
        {4.5, true, 4.5},
        {eye.arcLength[1] * 1.06, false, 0},
        {3.6, false, 0},
        {NAN, false, 0},
        {INFINITY, false, 0},
    };
    for (const auto& row : rows) {
        const auto height = accommodationHeight(eye, row.mouseY);
        ASSERT_EQ(height.has_value(), row.accepted) << row.mouseY;
        if (row.accepted) {
            EXPECT_EQ(*height, row.height) << row.mouseY;
        }
        EXPECT_EQ(accommodatedTo(eye, row.mouseY).has_value(), row.accepted) << row.mouseY;
    }
    // The roundest lens is more curved than the relaxed one.
    EXPECT_LT(accommodated(eye, roundest).radius[1], accommodated(eye, relaxed).radius[1]);
}

TEST(EyeValues, FanRaysAtTheFiveHeightsAreTheFiveRays) {
    // Every ray is traced on its own: a 41-ray fan holds the program's five rays bit for bit.
    std::vector<double> heights;
    for (int k = 0; k <= 40; ++k) heights.push_back(-3.0 + k * 0.15);
    const int fiveAt[] = {0, 10, 20, 30, 40};
    const Eye eye = stretchedTo(startEye(), 25.2).value();
    for (double power : {0.0, 3.0, -4.5}) {
        const Spectacles glasses = shaped({power, 1.523, 0, {}, 7.5});
        const ObjectPoint object = ObjectPoint::at(-45.0, 6.0);
        std::vector<RayPath> fan(heights.size());
        traceRays(eye, glasses, object, heights, fan);
        const FiveRayTrace five = traceFiveRays(eye, glasses, object);
        for (int i = 0; i < 5; ++i) {
            ASSERT_EQ(heights[fiveAt[i]], kFiveRayHeights[i]);
            EXPECT_TRUE(fan[fiveAt[i]].point == five.rays[i].point) << power << " ray " << i;
            EXPECT_EQ(fan[fiveAt[i]].stopped, five.rays[i].stopped);
        }
    }
}

TEST(EyeValues, BeamsThroughInfinityChangeContinuously) {
    // Vergence -0.001 D (a point 1 m in front), 0 (parallel rays) and +0.001 D (a beam
    // converging on a point 1 m behind the cornea): the retina points move linearly through
    // infinity, the parallel beam's midway between the other two. A converging beam traced
    // the wrong way would land on the same side as the diverging one.
    const Eye eye = startEye();
    const Spectacles none;
    const FiveRayTrace parallel = traceFiveRays(eye, none, ObjectPoint::onAxisAtVergence(0.0));
    EXPECT_TRUE(ObjectPoint::onAxisAtVergence(0.0).atInfinity);
    const ObjectPoint diverging = ObjectPoint::onAxisAtVergence(-1.0);
    const ObjectPoint converging = ObjectPoint::onAxisAtVergence(1.0);
    EXPECT_EQ(diverging.x, -1000.0);
    EXPECT_EQ(converging.x, 1000.0);
    const FiveRayTrace before = traceFiveRays(eye, none, diverging);
    const FiveRayTrace behind = traceFiveRays(eye, none, converging);
    for (int i : {0, 1, 3, 4}) {
        const double y0 = parallel.rays[i].point[4].y;
        const double down = before.rays[i].point[4].y - y0;
        const double up = behind.rays[i].point[4].y - y0;
        EXPECT_GT(std::fabs(up - down), 1e-3) << "ray " << i << " moves with the vergence";
        EXPECT_LT(std::fabs(up + down), 0.02 * std::fabs(up - down)) << "ray " << i;
    }
    // Parallel rays of slope 0 enter at their cornea heights, unbent before the cornea.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(parallel.rays[i].slope[0], 0.0);
        EXPECT_EQ(parallel.rays[i].point[1].y, kFiveRayHeights[i]);
    }
    // A converging beam focuses nearer the lens than parallel rays, a diverging one farther.
    const auto axisCrossing = [](const RayPath& ray) {
        return ray.point[3].x - ray.point[3].y / ray.slope[3];
    };
    EXPECT_LT(axisCrossing(behind.rays[1]), axisCrossing(parallel.rays[1]));
    EXPECT_GT(axisCrossing(before.rays[1]), axisCrossing(parallel.rays[1]));
}

/// The states a random session passes through, as values.
struct State {
    Eye eye;
    Spectacles glasses;
    ObjectPoint object;
};

std::vector<State> sessionStates(int count) {
    startModel();
    RandomSession session(0x0C011u);
    std::vector<State> states;
    for (int k = 0; k < count; ++k) {
        session.step();
        states.push_back({currentEye(), currentSpectacles(), currentObjectPoint()});
    }
    return states;
}

void hashTrace(BitHash& hash, const FiveRayTrace& trace) {
    for (const RayPath& ray : trace.rays) {
        for (const Point& p : ray.point) {
            hash.add(p.x);
            hash.add(p.y);
        }
        hash.add(ray.glassFront.x);
        hash.add(ray.glassBack.y);
        hash.add(ray.stopped ? 1.0 : 0.0);
        for (double s : ray.slope) hash.add(s);
    }
    hash.add(trace.blurArea);
}

std::uint64_t hashRange(const std::vector<State>& states, std::size_t from, std::size_t to) {
    BitHash hash;
    for (std::size_t k = from; k < to; ++k)
        hashTrace(hash, traceFiveRays(states[k].eye, states[k].glasses, states[k].object));
    return hash.value();
}

TEST(EyeValues, EightThreadsTraceTheSameBitsAsOne) {
    const std::vector<State> states = sessionStates(10000);
    // Each thread traces every state, all at once, and in its own order of chunks.
    constexpr int kThreads = 8;
    constexpr std::size_t kChunks = 10;
    const std::size_t chunk = states.size() / kChunks;
    std::vector<std::uint64_t> alone(kChunks);
    for (std::size_t c = 0; c < kChunks; ++c) alone[c] = hashRange(states, c * chunk, (c + 1) * chunk);

    std::vector<std::vector<std::uint64_t>> together(kThreads, std::vector<std::uint64_t>(kChunks));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (std::size_t j = 0; j < kChunks; ++j) {
                const std::size_t c = (j + std::size_t(t)) % kChunks;
                together[t][c] = hashRange(states, c * chunk, (c + 1) * chunk);
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t)
        for (std::size_t c = 0; c < kChunks; ++c) EXPECT_EQ(together[t][c], alone[c]) << t << " " << c;
}

TEST(EyeValues, PureTraceOfEverySessionStateIsTheProgramsTrace) {
    // The program-wide trace is the pure trace written back: after each step of a session the
    // variables hold exactly what traceFiveRays gives for the gathered values.
    startModel();
    RandomSession session(0xBEEFu);
    for (int k = 0; k < 3000; ++k) {
        session.step();
        const FiveRayTrace pure = traceFiveRays(currentEye(), currentSpectacles(), currentObjectPoint());
        for (int i = 0; i < 5; ++i) {
            for (int p = 0; p < 5; ++p) {
                ASSERT_EQ(std::memcmp(&pure.rays[i].point[p].x, &a[p][i], sizeof(double)), 0) << k;
                ASSERT_EQ(std::memcmp(&pure.rays[i].point[p].y, &b[p][i], sizeof(double)), 0) << k;
            }
        }
        const double area = f();
        ASSERT_EQ(std::memcmp(&pure.blurArea, &area, sizeof area), 0) << k;
    }
}

}  // namespace
}  // namespace ocul::testing
