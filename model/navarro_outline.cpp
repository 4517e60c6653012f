// The realistic eye's drawn cross-section and its drag rules.
#include "model/navarro_outline.h"

#include <algorithm>
#include <cmath>

namespace ocul {

namespace {

Point onSurface(const ConicSurface& s, double y) { return {s.vertex + sag(s, y), y}; }

double clampedAccommodation(const NavarroEye& eye) {
    return std::clamp(eye.accommodation, 0.0, std::max(0.0, eye.amplitude));
}

}  // namespace

double NavarroOutline::globeHeightAt(double x) const {
    const double d = x - globeCentre;
    const double h2 = globeRadius * globeRadius - d * d;
    return h2 >= 0 ? std::sqrt(h2) : NAN;
}

NavarroOutline navarroOutline(const NavarroEye& eye) {
    const OpticalSystem system = navarroSystem(eye, Spectacles{});
    const auto at = [&](SurfaceRole role) { return system.surface[std::size_t(system.find(role))]; };
    NavarroOutline o;
    o.corneaFront = at(SurfaceRole::Cornea);
    o.corneaBack = at(SurfaceRole::CorneaBack);
    o.lensFront = at(SurfaceRole::LensFront);
    o.lensBack = at(SurfaceRole::LensBack);
    o.retina = at(SurfaceRole::Retina);
    const ConicSurface stop = at(SurfaceRole::Stop);
    o.irisX = stop.vertex;
    o.pupilRadius = stop.semiAperture;
    o.limbusFront = onSurface(o.corneaFront, kLimbusHeight);
    o.limbusBack = onSurface(o.corneaBack, kLimbusHeight);
    // The circle about the axis through the limbus and the retina's vertex.
    const double L = o.retina.vertex, xl = o.limbusFront.x, yl = o.limbusFront.y;
    o.globeCentre = (L * L - xl * xl - yl * yl) / (2 * (L - xl));
    o.globeRadius = L - o.globeCentre;
    o.equator = kRelaxedEquator - kEquatorPerDioptre * clampedAccommodation(eye);
    o.equatorFront = onSurface(o.lensFront, o.equator);
    o.equatorBack = onSurface(o.lensBack, o.equator);
    o.lensHandle = {(o.equatorFront.x + o.equatorBack.x) / 2, o.equator};
    return o;
}

std::optional<double> accommodationForHandle(const NavarroEye& eye, double mouseY) {
    const double Y = std::fabs(mouseY);
    const double margin = kEquatorPerDioptre * 10;
    const double lowest = kRelaxedEquator - kEquatorPerDioptre * kNavarroMaxAccommodation;
    if (!(Y >= lowest - margin && Y <= kRelaxedEquator + margin)) return std::nullopt;
    return std::clamp((kRelaxedEquator - Y) / kEquatorPerDioptre, 0.0, std::max(0.0, eye.amplitude));
}

bool axialLengthAccepts(double mouseX) {
    return kShortestAxialLength < mouseX && mouseX < kLongestAxialLength;
}

}  // namespace ocul
