// The accommodating schematic eye of Navarro et al. (1985) with the wide-angle values of
// Escudero-Sanz and Navarro (1999), as an optical system, and its five rays.
#include "model/navarro_eye.h"

#include <algorithm>
#include <cmath>

#include "model/classic_system.h"

namespace ocul {

NavarroShape navarroShape(double accommodation) {
    const double A = accommodation;
    const double L = std::log(A + 1);
    NavarroShape s;
    s.corneaFrontRadius = 7.72;
    s.corneaFrontConic = -0.26;
    s.corneaThickness = 0.55;
    s.corneaBackRadius = 6.50;
    s.corneaBackConic = 0.0;
    s.anteriorChamber = 3.05 - 0.05 * L;
    s.lensFrontRadius = 10.2 - 1.75 * L;
    s.lensFrontConic = -3.1316 - 0.34 * L;
    s.lensThickness = 4.0 + 0.1 * L;
    s.lensBackRadius = -6.0 + 0.2294 * L;
    s.lensBackConic = -1.0 - 0.125 * L;
    s.retinaRadius = -12.0;
    s.lensIndexIncrease = 9e-5 * (10 * A + A * A);
    return s;
}

EntrancePupil entrancePupil(const OpticalSystem& system) {
    const int stop = system.find(SurfaceRole::Stop);
    if (stop < 0) return {};
    // The surfaces in front of the stop and the gap to it, as one matrix from the first vertex
    // to the stop plane. A ray from the axial point E crosses the stop's centre when
    // A (x_first − x_E) + B n = 0; the stop is E's image, magnified by A.
    const ParaxialSystem p = paraxialSystem(system, stop + 1);
    const TransferMatrix& M = p.matrix;
    return {p.firstVertex + M.B * p.indexBefore / M.A, M.A};
}

namespace {

ConicSurface surface(double vertex, double radius, double conic, double indexAfter, SurfaceRole role) {
    ConicSurface s;
    s.vertex = vertex;
    s.curvature = 1 / radius;
    s.conic = conic;
    s.indexAfter = indexAfter;
    s.role = role;
    return s;
}

/// The eye's own surfaces, the stop's semi-aperture still open.
OpticalSystem eyeAlone(const NavarroEye& eye) {
    const double A = std::clamp(eye.accommodation, 0.0, std::max(0.0, eye.amplitude));
    const NavarroShape s = navarroShape(A);
    const EyeMedia& n = eye.media;
    OpticalSystem system;
    system.indexBefore = 1.0;
    const double corneaBack = s.corneaThickness;
    const double lensFront = corneaBack + s.anteriorChamber;
    const double lensBack = lensFront + s.lensThickness;
    system.add(surface(0.0, s.corneaFrontRadius, s.corneaFrontConic, n.cornea, SurfaceRole::Cornea));
    system.add(surface(corneaBack, s.corneaBackRadius, s.corneaBackConic, n.aqueous, SurfaceRole::CorneaBack));
    ConicSurface stop;  // the iris lies on the lens front's vertex plane (Escudero-Sanz and Navarro 1999)
    stop.vertex = lensFront;
    stop.indexAfter = n.aqueous;
    stop.role = SurfaceRole::Stop;
    system.add(stop);
    system.add(surface(lensFront, s.lensFrontRadius, s.lensFrontConic, n.lens + s.lensIndexIncrease,
                       SurfaceRole::LensFront));
    system.add(surface(lensBack, s.lensBackRadius, s.lensBackConic, n.vitreous, SurfaceRole::LensBack));
    system.add(surface(eye.axialLength, s.retinaRadius, 0.0, n.vitreous, SurfaceRole::Retina));
    return system;
}

}  // namespace

OpticalSystem navarroSystem(const NavarroEye& eye, const Spectacles& glasses) {
    OpticalSystem own = eyeAlone(eye);
    const int stop = own.find(SurfaceRole::Stop);
    own.surface[std::size_t(stop)].semiAperture = entrancePupil(own).magnification * eye.pupilDiameter / 2;
    if (!glasses.worn()) return own;
    OpticalSystem system;
    system.indexBefore = own.indexBefore;
    addSpectacles(system, glasses);
    for (int k = 0; k < own.count; ++k) system.add(own.surface[std::size_t(k)]);
    return system;
}

void pupilAimedRays(const OpticalSystem& system, const ObjectPoint& object,
                    std::span<const double> pupilFractions, std::span<SystemRay> rays) {
    const std::size_t count = pupilFractions.size() < rays.size() ? pupilFractions.size() : rays.size();
    const int stop = system.find(SurfaceRole::Stop);
    if (stop < 0) {
        const double x = system.count > 0 ? system.surface[0].vertex : 0.0;
        for (std::size_t i = 0; i < count; ++i) rays[i] = rayFromObject(object, {x, pupilFractions[i]});
        return;
    }
    const EntrancePupil pupil = entrancePupil(system);
    const double stopRadius = system.surface[std::size_t(stop)].semiAperture;
    // The surfaces up to the stop, the stop as the image surface and open.
    OpticalSystem front = system;
    front.count = stop + 1;
    front.surface[std::size_t(stop)].semiAperture = INFINITY;
    for (std::size_t i = 0; i < count; ++i) {
        const double target = pupilFractions[i] * stopRadius;
        // The stop height of the ray aimed at entrance pupil height h; NaN when it is stopped.
        auto stopHeight = [&](double h) {
            const SystemRay ray = rayFromObject(object, {pupil.x, h});
            SystemRayPath path;
            traceSystemPaths(front, std::span(&ray, 1), std::span(&path, 1));
            return path.stopped() ? NAN : path.point[std::size_t(stop + 1)].y;
        };
        double h0 = target / pupil.magnification;
        double f0 = stopHeight(h0);
        double h = h0, f = f0;
        const double tolerance = 1e-13 * std::max(1.0, std::fabs(target));
        if (std::isfinite(f0) && std::fabs(f0 - target) > tolerance) {
            h = h0 + (target - f0) / pupil.magnification;
            f = stopHeight(h);
            for (int step = 0; step < 8 && std::isfinite(f) && std::fabs(f - target) > tolerance && f != f0; ++step) {
                const double next = h + (target - f) * (h - h0) / (f - f0);
                h0 = h;
                f0 = f;
                h = next;
                f = stopHeight(h);
            }
            if (!std::isfinite(f)) h = target / pupil.magnification;  // keep the paraxial aim
        }
        rays[i] = rayFromObject(object, {pupil.x, h});
    }
}

FiveRayTrace traceNavarroFiveRays(const NavarroEye& eye, const Spectacles& glasses, const ObjectPoint& object) {
    const OpticalSystem system = navarroSystem(eye, glasses);
    std::array<SystemRay, 5> rays;
    pupilAimedRays(system, object, kFiveRayPupilFractions, rays);
    std::array<SystemRayPath, 5> paths;
    traceSystem(system, rays, paths);
    FiveRayTrace trace;
    std::array<Point, 5> retina;
    for (std::size_t i = 0; i < 5; ++i) {
        const Point start = object.atInfinity ? rays[i].origin : Point{object.x, object.y};
        trace.rays[i] = asRayPath(system, paths[i], start);
        retina[i] = trace.rays[i].point[4];
    }
    trace.blurArea = blurArea(retina);
    return trace;
}

}  // namespace ocul
