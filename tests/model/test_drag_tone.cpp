// The drag tone: higher as the blur shrinks, within its three octaves, low for no finite blur.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/drag_tone.h"

namespace ocul {

TEST(DragTone, RisesAsTheBlurShrinks) {
    double last = 0.0;
    for (double area = 100.0; area >= 1e-6; area /= 3.0) {
        const double pitch = tonePitch(area);
        EXPECT_GE(pitch, last) << area;
        EXPECT_GE(pitch, kLowestTone);
        EXPECT_LE(pitch, kHighestTone);
        if (area < kWidestBlur && area > kSharpestBlur) {
            EXPECT_GT(pitch, last) << area;
        }
        last = pitch;
    }
}

TEST(DragTone, ThreeOctavesOverFiveDecades) {
    struct Case {
        double area, pitch;
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case c : {Case{kWidestBlur, kLowestTone}, Case{50.0, kLowestTone}, Case{kSharpestBlur, kHighestTone},
                         Case{0.0, kHighestTone}, Case{inf, kLowestTone}, Case{std::nan(""), kLowestTone},
                         // Two decades under the widest blur: two fifths of the three octaves.
                         Case{0.1, kLowestTone * std::pow(2.0, 3.0 * 2.0 / 5.0)}})
        EXPECT_NEAR(tonePitch(c.area), c.pitch, 1e-9 * c.pitch) << c.area;
}

}  // namespace ocul
