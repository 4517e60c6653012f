#pragma once
/// The eye and the spectacles as values: what a trace needs, copied freely by any analysis.
///
/// Same conventions as the program-wide variables (model/state.h): world millimetres, the
/// cornea vertex at the origin, light towards +x, surface k = 0 cornea, 1 lens front, 2 lens
/// back, 3 retina; medium k = 0 outside, 1 aqueous humour, 2 lens, 3 vitreous body. Every
/// function here is pure: it reads only its arguments and may run on any thread.
#include <array>
#include <optional>

namespace ocul {

/// A schematic eye of four spherical surfaces, the crystalline lens in one accommodation
/// state, and the retina stretched horizontally about its centre.
struct Eye {
    std::array<double, 4> centre{};   ///< mm, x of the centre of surface circle k
    std::array<double, 4> radius{};   ///< mm, radius of surface circle k
    std::array<double, 4> index{};    ///< refractive index of medium k
    double axialLength = 0;           ///< mm, x of the unstretched retina's rear vertex (xr)
    double lensEdgeX = 0;             ///< mm, x where the two lens surfaces meet (u)
    double lensEdgeHeight = 0;        ///< mm, half-height of the lens at its edge (v)
    double limbusHeight = 0;          ///< mm, half-height where cornea meets retina at x = u (w)
    std::array<double, 3> arcLength{};  ///< mm, [1], [2]: arc of each lens surface, vertex to edge
    double retinaStretch = 1;         ///< horizontal stretch of the retina about centre[3] (tFactor)
    double maxStretch = 1.3;          ///< the stretch stays strictly within (1 / max, max)
    /// mm, the smallest lens edge height the lens drag reaches (a presbyopic lens that cannot
    /// round as far as a young one); 0: the lens's own clamp.
    double presbyopicLimit = 0;

    bool operator==(const Eye&) const = default;
};

/// Spectacles: one symmetric glass of two equal spherical surfaces, centred at x = -distance.
struct Spectacles {
    double power = 0;               ///< dioptres; 0 = no glasses, > 0 convex, < 0 concave
    double index = 1.523;           ///< refractive index of the glass
    double radius = 0;              ///< mm, radius of both surfaces
    std::array<double, 2> centre{};  ///< mm, x of the centres of the front (0) and back (1) circles
    double distance = 7.5;          ///< mm, the glass's mid-plane in front of the cornea vertex

    bool worn() const { return power != 0; }
    bool operator==(const Spectacles&) const = default;
};

/// The start eye of the program: Le Grand-like radii, relaxed lens, unstretched retina, with
/// its derived geometry (lens edge, limbus, retina circle, arc lengths).
Eye startEye();

/// The geometry that follows from the free values: centre[0] = radius[0], the lens edge
/// height, the limbus height and the retina circle through (axialLength, 0) and (u, ±w).
/// Where a square root would be of a negative number the old values stay.
Eye withDerivedGeometry(Eye eye);

/// The lens edge x: where the lens front and back circles meet.
double lensEdgeX(const Eye& eye);
/// The arc lengths of the lens surfaces from vertex to edge; arcLength[0] is 0.
std::array<double, 3> lensArcLengths(const Eye& eye);

/// Accommodation, first half: the lens edge height a drag to mouseY asks for, clamped to the
/// lens's range; nullopt when the request is refused (outside the grab window, or NaN).
std::optional<double> accommodationHeight(const Eye& eye, double mouseY);
/// Accommodation, second half: the lens bulged or flattened to edge height clampedY, keeping
/// the arc lengths of both surfaces and the edge at lensEdgeX, then the derived geometry.
Eye accommodated(const Eye& eye, double clampedY);
/// Both halves: the eye with its lens dragged to mouseY, or nullopt when refused.
std::optional<Eye> accommodatedTo(const Eye& eye, double mouseY);
/// The largest and smallest edge heights the lens drag accepts (relaxed and roundest lens).
double relaxedLensHeight(const Eye& eye);
double roundestLensHeight(const Eye& eye);

/// Eye length: true when a retina drag to mouseX is inside the stretch window.
bool eyeLengthAccepts(const Eye& eye, double mouseX);
/// The retina stretch that puts the stretched rear vertex at mouseX.
double retinaStretchFor(const Eye& eye, double mouseX);
/// The eye with its retina dragged to mouseX, or nullopt when the drag is refused.
std::optional<Eye> stretchedTo(const Eye& eye, double mouseX);
/// x of the stretched rear vertex, centre[3] + retinaStretch * radius[3].
double stretchedRearVertex(const Eye& eye);

/// The glass for spectacles.power and .index: radius and centres; no glass keeps the shape.
Spectacles shaped(Spectacles glasses);
/// The power of the glass computed back from its shape with its index (0 with no glass).
double backComputedPower(const Spectacles& glasses);

/// The radius search of the accommodation step: starting at start and adding 0.01 again
/// and again, the first R for which R * sin(arc / R) < height && R < limit is false.
/// Returns the same bits as that stepping loop but evaluates the sine far less often.
/// Ends for every finite limit.
double lensRadiusSearch(double start, double arc, double height, double limit);

}  // namespace ocul
