// Colour: the media's published dispersion, the glass's Abbe number, the light's weights, the
// chromatic difference of focus against the chromatic eye of Thibos and co-workers, and the
// foci of blue, red and white light.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "model/colour_weights.h"
#include "model/dispersion.h"
#include "model/paraxial.h"
#include "model/wave_focus.h"

namespace ocul {
namespace {

TEST(Colour, TheCauchyFitsGiveTheirEyesIndicesAt555nm) {
    // Atchison & Smith scale their fits to the Gullstrand number 1 eye at 555 nm: aqueous
    // 1.336, lens 1.406, vitreous 1.336; the indices fall towards the red.
    const double expected[] = {1.0, 1.336, 1.406, 1.336};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(publishedIndex(k, 555.0), expected[k], 2e-6) << k;
        if (k > 0) {
            EXPECT_GT(publishedIndex(k, 450.0), publishedIndex(k, 555.0));
            EXPECT_GT(publishedIndex(k, 555.0), publishedIndex(k, 650.0));
        }
    }
    // The humours disperse about as water does (n_F − n_C = 0.0060), the lens more (the
    // fits set them a little above water: 0.0066 and 0.0065).
    const auto fc = [](int k) { return publishedIndex(k, kLineF) - publishedIndex(k, kLineC); };
    EXPECT_NEAR(fc(1), 0.0060, 0.001);
    EXPECT_NEAR(fc(3), 0.0060, 0.001);
    EXPECT_GT(fc(2), fc(1));
    EXPECT_EQ(publishedIndex(4, 555.0), 1.0);
}

TEST(Colour, TheEyesOwnIndicesStandFor589nm) {
    Eye eye = startEye();
    eye.index = {1.0, 1.34, 1.41, 1.33};
    EXPECT_EQ(eyeAtWavelength(eye, kReferenceWavelength), eye);
    for (double wavelength : {430.0, 500.0, 670.0}) {
        const Eye coloured = eyeAtWavelength(eye, wavelength);
        EXPECT_EQ(coloured.index[0], 1.0);
        for (int k = 1; k < 4; ++k)
            EXPECT_NEAR(coloured.index[std::size_t(k)] - eye.index[std::size_t(k)],
                        publishedIndex(k, wavelength) - publishedIndex(k, kReferenceWavelength), 1e-15);
        EXPECT_EQ(coloured.radius, eye.radius);
        EXPECT_EQ(coloured.centre, eye.centre);
    }
}

TEST(Colour, TheGlassPowerDispersesByItsAbbeNumber) {
    // A glass's power changes between the F and C lines by P / V.
    for (double power : {-4.0, 3.0}) {
        for (double abbe : {kCrownAbbeNumber, 30.0}) {
            Spectacles glasses;
            glasses.power = power;
            glasses = shaped(glasses);
            const double pf = backComputedPower(spectaclesAtWavelength(glasses, kLineF, abbe));
            const double pc = backComputedPower(spectaclesAtWavelength(glasses, kLineC, abbe));
            EXPECT_NEAR(pf - pc, backComputedPower(glasses) / abbe, 0.02 * std::fabs(power) / abbe)
                << power << " D, V " << abbe;
        }
    }
    EXPECT_EQ(spectaclesAtWavelength(Spectacles{}, 450.0), Spectacles{});
    EXPECT_EQ(glassIndexAt(1.523, 58.6, kReferenceWavelength), 1.523);
}

TEST(Colour, WhiteLightAndTheChannelsAreWeightedMixtures) {
    const auto sum = [](const Spectrum& s) { return std::accumulate(s.weight.begin(), s.weight.end(), 0.0); };
    const auto mean = [](const Spectrum& s) {
        double m = 0;
        for (std::size_t i = 0; i < s.size(); ++i) m += s.weight[i] * s.wavelength[i];
        return m;
    };
    const Spectrum white = whiteLight();
    ASSERT_GE(white.size(), 7u);
    EXPECT_EQ(white.wavelength.front(), 430.0);
    EXPECT_EQ(white.wavelength.back(), 670.0);
    EXPECT_NEAR(sum(white), 1.0, 1e-12);
    // V(λ) peaks at 555 nm: the white light's centre lies near it.
    EXPECT_NEAR(mean(white), 560.0, 10.0);
    const Spectrum red = channelLight(Channel::Red), green = channelLight(Channel::Green),
                   blue = channelLight(Channel::Blue);
    for (const Spectrum* s : {&red, &green, &blue}) EXPECT_NEAR(sum(*s), 1.0, 1e-12);
    EXPECT_GT(mean(red), mean(green));
    EXPECT_GT(mean(green), mean(blue));
    EXPECT_GT(mean(red), 600.0);
    EXPECT_LT(mean(blue), 480.0);
}

TEST(Colour, ChromaticDifferenceOfFocusAgainstThibosChromaticEye) {
    // Thibos et al. 1992: D(λ) = p − 0.63346 / (λ − 0.21410), λ in µm.
    const auto thibos = [](double nm) { return 1.68524 - 0.63346 / (nm / 1000 - 0.21410); };
    const double reference = thibos(650) - thibos(450);
    EXPECT_NEAR(reference, 1.23, 0.005);
    const Eye eye = startEye();
    const double difference = chromaticDifference(eye, {});
    EXPECT_NEAR(difference, reference, 0.15 * reference);
    // Blue light is focused in front of red: its far point lies nearer (more negative).
    EXPECT_LT(paraxialVergenceAt(eye, {}, 450), paraxialVergenceAt(eye, {}, 650));
    // At 589.3 nm the eye is the program's own.
    EXPECT_EQ(paraxialVergenceAt(eye, {}, kReferenceWavelength),
              paraxialObjectVergence(paraxialEye(eye), stretchedRearVertex(eye)));
    // Glasses add their own colour: a convex crown glass adds to the eye's.
    Spectacles plus;
    plus.power = 4.0;
    plus = shaped(plus);
    EXPECT_GT(chromaticDifference(eye, plus), difference);
    EXPECT_GT(chromaticDifference(eye, plus, 450, 650, 30.0), chromaticDifference(eye, plus));
}

TEST(Colour, WhiteLightFocusesBetweenBlueAndRedAndLessSharply) {
    const Eye eye = startEye();
    const auto focus = [&](const Spectrum& light) { return waveFocus(eye, {}, 6.0, light, FocusCriterion::HighestStrehl); };
    const WaveFocus blue = focus(monochromatic(450)), red = focus(monochromatic(650));
    const WaveFocus green = focus(monochromatic(555)), white = focus(whiteLight());
    EXPECT_LT(blue.vergence, white.vergence);
    EXPECT_LT(white.vergence, red.vergence);
    EXPECT_LT(white.strehl, green.strehl);
    // A small pupil the same way.
    EXPECT_LT(waveFocus(eye, {}, 3.0, whiteLight(), FocusCriterion::HighestStrehl).strehl,
              waveFocus(eye, {}, 3.0, monochromatic(555), FocusCriterion::HighestStrehl).strehl);
}

}  // namespace
}  // namespace ocul
