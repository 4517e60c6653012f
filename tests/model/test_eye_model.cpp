// Either eye behind one interface: the classic eye keeps its own trace's bits, the realistic
// eye goes through the general trace, both in the classic trace's shapes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "model/eye_model.h"

namespace ocul::testing {
namespace {

TEST(EyeModel, TheClassicEyeKeepsItsOwnTrace) {
    const Eye eye = startEye();
    const Spectacles glass = shaped({3.0, 1.523, 0, {}, 7.5});
    for (const ObjectPoint& object : {ObjectPoint::at(-40, 0), ObjectPoint::at(-25, 4), ObjectPoint::infinitelyFar()}) {
        const FiveRayTrace direct = traceFiveRays(eye, glass, object);
        const FiveRayTrace through = traceModelFiveRays(EyeModel{eye}, glass, object);
        EXPECT_EQ(through.blurArea, direct.blurArea);
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(through.rays[i].point, direct.rays[i].point) << i;
        // A fan at pupil positions is the classic fan at those shares of the pupil's radius.
        const std::array<double, 3> positions = {0.0, 0.5, 1.0};
        std::array<RayPath, 3> fan, cornea;
        traceModelFan(EyeModel{eye}, glass, object, 6.0, positions, fan);
        const std::array<double, 3> heights = {0.0, 1.5, 3.0};
        traceRays(eye, glass, object, heights, cornea);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(fan[i].point, cornea[i].point) << i;
    }
    const CardinalPoints own = cardinalPoints(paraxialEyeWithSpectacles(eye, glass));
    EXPECT_EQ(cardinalPoints(modelParaxial(EyeModel{eye}, glass)).backNodal, own.backNodal);
    // The general system of either model has the same paraxial figures as its own layer.
    EXPECT_NEAR(cardinalPoints(paraxialSystem(modelSystem(EyeModel{eye}, glass))).backFocal, own.backFocal, 1e-9);
}

TEST(EyeModel, TheRealisticEyeThroughItsPupil) {
    NavarroEye eye;
    eye.pupilDiameter = 3.0;
    const ObjectPoint object = ObjectPoint::at(-500, 0);
    const FiveRayTrace five = traceModelFiveRays(EyeModel{eye}, {}, object);
    EXPECT_EQ(five.blurArea, traceNavarroFiveRays(eye, {}, object).blurArea);
    // The fan's pupil is the one asked for, not the eye's: its edge ray passes a 5 mm pupil
    // and meets the cornea farther out than the five rays' edge ray at 3 mm.
    const std::array<double, 2> positions = {0.0, 1.0};
    std::array<RayPath, 2> fan;
    traceModelFan(EyeModel{eye}, {}, object, 5.0, positions, fan);
    EXPECT_FALSE(fan[1].stopped);
    EXPECT_GT(std::fabs(fan[1].point[1].y), std::fabs(five.rays[4].point[1].y));
    EXPECT_EQ(fan[0].point[4].y, 0.0);
    EXPECT_GT(cardinalPoints(modelParaxial(EyeModel{eye}, {})).power, 60.0);
}

TEST(EyeModel, RetinaPointsAreThoseOfTheRays) {
    // The retina alone, as the refraction searches read it: point 4 of the rays at the same
    // heights, for both eyes, with and without a glass, near and far, beyond the rim (stopped
    // rays, whose point 4 is their start) and more heights than one batch.
    NavarroEye realistic;
    realistic.pupilDiameter = 6.0;
    realistic.accommodation = 1.5;
    const EyeModel eyes[] = {EyeModel{startEye()}, EyeModel{realistic}};
    const Spectacles glasses[] = {{}, shaped({-3.0, 1.523, 0, {}, 7.5}), shaped({4.0, 1.523, 0, {}, 7.5})};
    const ObjectPoint objects[] = {ObjectPoint::onAxisAtVergence(-1.0), ObjectPoint::onAxisAtVergence(-8.0),
                                   ObjectPoint::onAxisAtVergence(2.0), ObjectPoint::at(-300, 6)};
    std::vector<double> heights;
    for (int i = 0; i <= 20; ++i) heights.push_back(-4.0 + 8.0 * i / 20);
    for (const EyeModel& eye : eyes)
        for (const Spectacles& g : glasses)
            for (const ObjectPoint& object : objects) {
                SCOPED_TRACE(::testing::Message() << (eye.index() == 0 ? "classic" : "realistic") << ", glass "
                                                  << g.power << ", object " << object.x << " " << object.y);
                std::vector<RayPath> rays(heights.size());
                traceModelRays(eye, g, object, heights, rays);
                std::vector<Point> retina(heights.size());
                traceModelRetina(eye, g, object, heights, retina);
                bool anyStopped = false;
                for (std::size_t i = 0; i < heights.size(); ++i) {
                    EXPECT_EQ(retina[i], rays[i].point[4]) << heights[i] << " mm";
                    anyStopped = anyStopped || rays[i].stopped;
                }
                if (eye.index() == 1) {
                    EXPECT_TRUE(anyStopped);  // the fan reaches past the pupil
                }
            }
}

}  // namespace
}  // namespace ocul::testing
