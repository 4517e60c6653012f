#pragma once
/// The sharpest image of a point on the axis for a pupil, and how far (in dioptres) it lies
/// from the paraxial focus: the spherical aberration as the eye's refraction sees it. A fan of
/// rays across the pupil, each standing for its ring of the pupil (the system taken as
/// symmetric about its axis), judged by the least root-mean-square spot or by the least RMS
/// wavefront error. With each ray's last segment y = a + b x, the spot's mean square radius
/// Σ w (a + b X)² / Σ w is smallest at X = −Σ w a b / Σ w b², in closed form.
#include <functional>
#include <span>

#include "model/optical_system.h"
#include "model/ray_trace.h"

namespace ocul {

/// Rays of the fan: the ring midpoints of kRmsRings equal-width rings of the pupil.
inline constexpr int kRmsRings = 200;

struct RmsFocus {
    double x = 0;          ///< mm, world x of the plane of the least spot
    double rmsRadius = 0;  ///< mm, its root-mean-square radius
    int raysPassing = 0;   ///< rays of the fan that reached the image surface
};

/// Aims rays at the given pupil heights (heights span, rays span).
using FanAim = std::function<void(std::span<const double>, std::span<SystemRay>)>;

/// The least-RMS plane for the fan aimed by `aim` over pupil heights 0 … pupilRadius; rays
/// that are stopped are left out. NaN x when no ray passes.
RmsFocus leastRmsFocus(const OpticalSystem& system, const FanAim& aim, double pupilRadius);

/// The same fan's wavefront, least-squares fitted: the sharpest image by the least RMS
/// wavefront error, the focus the Zernike defocus term describes. The wavefront W over the
/// entrance pupil height y follows from each ray's transverse aberration ε at the paraxial
/// image plane, dW/dy = P ε (P the system's power: a defocus of V dioptres gives
/// ε = −V y / P there); W ≈ c₀ + c₂ y² weighted by ring area gives the shift −2 c₂ (D), positive
/// when the wide pupil focuses in front of the paraxial focus. To first order in the aberration.
double wavefrontFocusShift(const OpticalSystem& system, const FanAim& aim, double pupilRadius);

/// The dioptric distance between the paraxial focus of an object at infinity and the
/// least-RMS image plane of the pupil: the object vergence whose paraxial image lies on that
/// plane (D). Positive when the wide pupil focuses in front of the paraxial focus (positive
/// spherical aberration: the eye is that much more myopic with this pupil).
double sphericalAberrationShift(const OpticalSystem& system, const FanAim& aim, double pupilRadius);

}  // namespace ocul
