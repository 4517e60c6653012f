#pragma once
/// The paraxial layer of the eye: each spherical surface and each gap as a 2×2 ray-transfer
/// matrix acting on (height y, reduced angle n·u), the system matrix from the first vertex to
/// the last, the total power and the cardinal points in world x (mm). Built from the same
/// values as the exact trace, so the two can be compared.
#include "model/eye.h"
#include "model/optical_system.h"

namespace ocul {

/// [A B; C D] acting on (y, n u): y' = A y + B n u, n' u' = C y + D n u.
struct TransferMatrix {
    double A = 1, B = 0, C = 0, D = 1;
};
/// this × right: right acts first.
TransferMatrix operator*(const TransferMatrix& left, const TransferMatrix& right);

/// A centred optical system between its first and last vertex.
struct ParaxialSystem {
    TransferMatrix matrix;
    double firstVertex = 0;   ///< mm, world x of the first surface's vertex
    double lastVertex = 0;    ///< mm, world x of the last surface's vertex
    double indexBefore = 1;   ///< index of the object space
    double indexAfter = 1;    ///< index of the image space
    /// Total power in dioptres: -C per mm, times 1000.
    double power() const { return -matrix.C * 1000.0; }
};

/// The cardinal points of a system, world x in mm: focal points F, F', principal points H,
/// H' and nodal points N, N'. Infinite where the power is 0 (an afocal system).
struct CardinalPoints {
    double power = 0;  ///< dioptres
    double frontFocal = 0, backFocal = 0;
    double frontPrincipal = 0, backPrincipal = 0;
    double frontNodal = 0, backNodal = 0;
};

/// Cornea, lens front and lens back of the eye (object space: medium 0, image space:
/// the vitreous body).
ParaxialSystem paraxialEye(const Eye& eye);
/// The glass's two surfaces, the air gap to the cornea, then the eye. Without glasses (power
/// 0) the eye alone.
ParaxialSystem paraxialEyeWithSpectacles(const Eye& eye, const Spectacles& glasses);
/// Any optical system (model/optical_system.h): its refracting surfaces, the image surface left
/// out; with surfaceCount >= 0 only its first surfaceCount surfaces (those in front of the
/// pupil, say). The conic constants do not enter: paraxially a conic is its vertex sphere.
ParaxialSystem paraxialSystem(const OpticalSystem& system, int surfaceCount = -1);
CardinalPoints cardinalPoints(const ParaxialSystem& system);

/// The object vergence at the cornea vertex (D, as in model/refraction.h) whose paraxial image
/// lies at world x = imageX (the retina's rear vertex, say): the paraxial far point of a
/// relaxed eye. Object at x = 1000 / V; infinity gives 0.
double paraxialObjectVergence(const ParaxialSystem& system, double imageX);

}  // namespace ocul
