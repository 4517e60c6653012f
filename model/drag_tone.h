#pragma once
/// The pitch of the tone that follows a drag (the optional sound): the smaller the blur on the
/// retina, the higher the tone, so that the focus can be found by ear.

namespace ocul {

inline constexpr double kLowestTone = 220.0;    ///< Hz, at a blur of kWidestBlur and above
inline constexpr double kHighestTone = 1760.0;  ///< Hz, at a blur of kSharpestBlur and below
inline constexpr double kWidestBlur = 10.0;     ///< mm²
inline constexpr double kSharpestBlur = 1e-4;   ///< mm²

/// The tone for a blur area (mm²): three octaves over the five decades between the widest and
/// the sharpest blur, evenly on the logarithm of the area; the lowest tone for a blur that is
/// not a finite number.
double tonePitch(double blurArea);

}  // namespace ocul
