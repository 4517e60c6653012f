#pragma once
/// The realistic eye: the accommodation-dependent schematic eye of Navarro, Santamaría and
/// Bescós (1985, J. Opt. Soc. Am. A 2, 1273), with the wide-angle values of Escudero-Sanz and
/// Navarro (1999, J. Opt. Soc. Am. A 16, 1881) for the unaccommodated eye where they differ.
/// Cornea front and back, pupil, lens front and back are conics; the lens's radii, conic
/// constants, thickness, the anterior chamber's depth and the lens index follow the published
/// functions of the accommodation A (dioptres); the retina is a sphere whose place (the axial
/// length) is a value of its own. Pure functions on values.
#include <array>
#include <span>

#include "model/eye.h"
#include "model/optical_system.h"
#include "model/ray_trace.h"

namespace ocul {

/// Refractive indices of the four media at one wavelength; the colour code shifts them.
struct EyeMedia {
    double cornea = 0, aqueous = 0, lens = 0, vitreous = 0;
    bool operator==(const EyeMedia&) const = default;
};

/// Escudero-Sanz and Navarro (1999), Table 1, at 589.3 nm: the Le Grand indices of the 1985
/// eye with the cornea's 1.376. The lens index is that of the unaccommodated lens.
inline constexpr EyeMedia kMedia589 = {1.376, 1.3374, 1.42, 1.336};
/// The same table at 543 nm, the wavelength at which their eye is emmetropic.
inline constexpr EyeMedia kMedia543 = {1.3777, 1.3391, 1.4222, 1.3377};

/// mm, the axial length of the 1985 eye (0.55 + 3.05 + 4.0 + 16.40): its retina lies at the
/// paraxial focus at 589.3 nm.
inline constexpr double kNavarroAxialLength = 24.0;
/// mm, the axial length of the wide-angle eye (vitreous 16.3203 mm, Escudero-Sanz and Navarro
/// 1999): its retina lies at the paraxial focus at 543 nm.
inline constexpr double kWideAngleAxialLength = 23.9203;
/// mm, the range of axial lengths the retina drag will offer.
inline constexpr double kShortestAxialLength = 21.5;
inline constexpr double kLongestAxialLength = 27.2;
/// D, the accommodation range of the 1985 eye's functions.
inline constexpr double kNavarroMaxAccommodation = 10.0;

struct NavarroEye {
    double accommodation = 0;                   ///< D, A of the 1985 functions, 0 … amplitude
    double amplitude = kNavarroMaxAccommodation;  ///< D, the largest accommodation (presbyopia lowers it)
    double axialLength = kNavarroAxialLength;   ///< mm, x of the retina's vertex
    double pupilDiameter = 4.0;                 ///< mm, the entrance pupil (the pupil as seen from outside)
    EyeMedia media = kMedia589;                 ///< indices of the unaccommodated eye
    double outsideIndex = 1.0;                  ///< the medium in front of the eye (air)
    bool operator==(const NavarroEye&) const = default;
};

/// The shape of the eye at accommodation A: Navarro et al. (1985), Table 4, with
/// L = ln(A + 1): lens front radius 10.2 − 1.75 L, conic −3.1316 − 0.34 L; lens back radius
/// −6.0 + 0.2294 L, conic −1.0 − 0.125 L; anterior chamber 3.05 − 0.05 L; lens thickness
/// 4.0 + 0.1 L; lens index n + 9e-5 (10 A + A²). Cornea (Navarro et al. 1985; Escudero-Sanz and
/// Navarro 1999): front radius 7.72 mm, conic −0.26, thickness 0.55 mm; back radius 6.50 mm,
/// conic 0. Retina (Escudero-Sanz and Navarro 1999): radius −12.0 mm, a sphere. For A >= 0.
struct NavarroShape {
    double corneaFrontRadius, corneaFrontConic, corneaThickness;
    double corneaBackRadius, corneaBackConic;
    double anteriorChamber;  ///< mm, cornea back vertex to lens front vertex (the pupil lies there)
    double lensFrontRadius, lensFrontConic;
    double lensThickness;
    double lensBackRadius, lensBackConic;
    double retinaRadius;
    double lensIndexIncrease;  ///< added to the unaccommodated lens index
};
NavarroShape navarroShape(double accommodation);

/// Axial myopia and hyperopia: the axial length (mm) that puts the retina at the paraxial image
/// of the far point at vergence V (D at the cornea vertex, as model/refraction.h; 0 emmetropia,
/// −3 a myope of 3 D) for the eye relaxed; the rest of the eye as it is.
double axialLengthForFarPoint(const NavarroEye& eye, double farPointVergence);

/// The entrance pupil of a system with a stop: the stop's image through the surfaces in front
/// of it, paraxially, seen from the object space.
struct EntrancePupil {
    double x = 0;              ///< mm, world x of its centre
    double magnification = 1;  ///< stop radius / entrance pupil radius
};
EntrancePupil entrancePupil(const OpticalSystem& system);

/// The eye as an optical system, with the spectacles in front when they are worn (same glass
/// surfaces as the classic eye's), the stop's semi-aperture set so that the entrance pupil has
/// the eye's pupil diameter. The accommodation is clamped to 0 … amplitude.
OpticalSystem navarroSystem(const NavarroEye& eye, const Spectacles& glasses);

/// Where the five rays cross the pupil, as fractions of its radius: (i − 2) / 2.
inline constexpr std::array<double, 5> kFiveRayPupilFractions = {-1.0, -0.5, 0.0, 0.5, 1.0};

/// Rays from the object point (a point at infinity: from kParallelRayStart in front of the
/// entrance pupil) aimed so that each crosses the stop at its fraction of the stop's radius:
/// aimed first at the paraxial entrance pupil (spectacles included), then corrected by the
/// secant method on the real ray until it meets its point of the stop to 1e-10 of the stop's
/// radius (a rim ray aims that much inside the rim). The ring of the pupil a ray stands for
/// is then that of the real pupil, and no aimed ray is stopped by the iris. A system without a stop is aimed at its first vertex plane, heights as fractions
/// of 1 mm.
void pupilAimedRays(const OpticalSystem& system, const ObjectPoint& object,
                    std::span<const double> pupilFractions, std::span<SystemRay> rays);

/// Rays through the pupil at the given fractions of its radius, read as the classic trace's
/// RayPath (model/classic_system.h): point 1 the cornea's front, 2 and 3 the lens, 4 the retina.
void traceNavarroRays(const NavarroEye& eye, const Spectacles& glasses, const ObjectPoint& object,
                      std::span<const double> pupilFractions, std::span<RayPath> paths);

/// Where those rays end: point 4 of traceNavarroRays' paths (the retina, or the ray's start for
/// a stopped ray), bit for bit, without the angles a RayPath keeps, for searches that read the
/// retina alone.
void traceNavarroRetina(const NavarroEye& eye, const Spectacles& glasses, const ObjectPoint& object,
                        std::span<const double> pupilFractions, std::span<Point> retina);

/// traceNavarroRetina's rays for objects on the axis at many vergences of one eye behind one
/// glass (the searches for the refraction figures): each ray's aim search starts from its aims
/// at five vergences around the eye's paraxial focus (1 D apart), read off the polynomial
/// through them, and steps by the slope the search found there, instead of starting from the
/// paraxial pupil (2 % off at the rim of a wide pupil). The rays meet their points of the stop
/// within the same tolerance, mostly at the first aim, so that most rays are traced once
/// through the whole eye and not to the stop first; the retina points differ from
/// traceNavarroRetina's by what that tolerance allows. Farther than 4 D from the paraxial focus
/// the aims start from the paraxial pupil, as traceNavarroRetina's. Immutable once made: any
/// thread may call it.
class NavarroAxialRetina {
public:
    static constexpr std::size_t kMaxRays = 4;
    /// Up to kMaxRays rays at the given fractions of the pupil's radius.
    NavarroAxialRetina(const NavarroEye& eye, const Spectacles& glasses, std::span<const double> pupilFractions);
    /// Where the rays from the point on the axis at this vergence end (point 4 of their paths):
    /// retina[i] for ray i < min(retina.size(), the rays).
    void operator()(double vergence, std::span<Point> retina) const;

private:
    NavarroEye eye_;
    Spectacles glasses_;
    std::size_t count_ = 0;
    std::array<double, kMaxRays> fractions_{};
    static constexpr int kAnchors = 5;
    double focus_ = 0;  ///< D, the middle of the five vergences
    /// The rays' entrance-pupil heights at focus_ − 2 … focus_ + 2 D, and the slope of their
    /// searches at focus_.
    std::array<std::array<double, kAnchors>, kMaxRays> heights_{};
    std::array<double, kMaxRays> slopes_{};
    bool anchored_ = false;
};

/// The five rays of the realistic eye in the shape of the classic trace, with their blur area.
FiveRayTrace traceNavarroFiveRays(const NavarroEye& eye, const Spectacles& glasses, const ObjectPoint& object);

}  // namespace ocul
