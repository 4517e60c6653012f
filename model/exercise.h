#pragma once
/// "Find the Prescription": an eye with a hidden refractive error made from a seed, so that a
/// whole class can be given the same eye, and the verdict on the glasses a student tries.
#include <cstdint>
#include <optional>

#include "model/eye.h"
#include "model/refraction.h"
#include "model/scene.h"

namespace ocul {

/// The hidden refractive errors lie in this range (far point vergences, dioptres).
inline constexpr double kExerciseMostShortSighted = -6.0;
inline constexpr double kExerciseMostFarSighted = 4.0;

/// The far point the seed gives, in [-6, +4] D to 0.01 D, the same on every machine.
double exerciseFarPoint(std::uint32_t seed);
/// The exercise's eye: the start eye with its eye length solved for exerciseFarPoint(seed),
/// its lens relaxed; presbyopic keeps 1 D of accommodation. nullopt where no eye length in
/// the retina drag's window reaches that far point.
std::optional<Eye> exerciseEye(std::uint32_t seed, bool presbyopic);

enum class Verdict {
    Right,      ///< the best glasses of the menus (or none, when none is best)
    TooWeak,    ///< the right kind of lens, too little power
    TooStrong,  ///< the right kind of lens, too much power (or any glass when none is best)
    WrongKind,  ///< convex for a short-sighted eye, concave for a far-sighted one
    NoGlasses,  ///< no glasses on an eye that needs some
};
/// The verdict on the glasses of power `worn` from the eye's Refraction figures.
Verdict checkGlasses(const RefractionFigures& figures, double worn);
/// The verdict in words for the student.
const char* verdictText(Verdict verdict);

/// The exercise in progress, if any (user-interface thread only). While it runs and is not
/// revealed, the Refraction window hides its figures.
extern std::optional<SceneExercise> exercise;
bool exerciseHidesFigures();

}  // namespace ocul
