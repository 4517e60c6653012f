#pragma once
/// Eyes to start a lesson from: the start eye, and eyes whose eye length is solved so that
/// the relaxed eye without glasses has a given far point, one of them presbyopic.
#include <optional>

#include "model/eye.h"
#include "model/navarro_eye.h"

namespace ocul {

enum class EyePreset {
    Start,          ///< the eye the program starts with
    NormalSighted,  ///< far point at infinity (0 D)
    ShortSighted,   ///< far point at -3 D (33 cm)
    FarSighted,     ///< far point at +2 D (behind the eye)
    Presbyopic,     ///< normal-sighted, with 1 D of accommodation left
};

/// The far point each preset is solved for, and the accommodation the presbyopic eye keeps.
inline constexpr double kShortSightedFarPoint = -3.0;
inline constexpr double kFarSightedFarPoint = 2.0;
inline constexpr double kPresbyopicAmplitude = 1.0;

/// The eye with its retina stretched so that the best focus of its relaxed lens without
/// glasses lies at farVergence (to within 0.002 D), its lens relaxed; nullopt when no eye
/// length within the stretch range reaches that far point.
std::optional<Eye> eyeWithFarPoint(const Eye& eye, double farVergence);

/// The eye with a presbyopic limit on its lens drag such that the near point lies `amplitude`
/// dioptres nearer than the far point; nullopt when the lens cannot reach so far.
std::optional<Eye> withAccommodationLeft(const Eye& eye, double amplitude);

/// A preset eye: from the start eye (its surfaces, media and lens), with the eye length
/// solved for the far point and the lens relaxed (the start eye keeps its start lens).
std::optional<Eye> presetEye(EyePreset preset);

/// The realistic eye of a preset: the relaxed eye of Navarro et al. (1985), the start preset
/// with its own 24 mm, the others with the axial length that puts the paraxial image of the
/// preset's far point on the retina (axial ametropia), the presbyopic one with an amplitude of
/// kPresbyopicAmplitude.
NavarroEye realisticPresetEye(EyePreset preset);

}  // namespace ocul
