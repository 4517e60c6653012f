// The accommodating schematic eye of Navarro et al. (1985) with the wide-angle values of
// Escudero-Sanz and Navarro (1999), as an optical system, and its five rays.
#include "model/navarro_eye.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/classic_system.h"
#include "model/paraxial.h"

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

OpticalSystem eyeAlone(const NavarroEye& eye);

}  // namespace

double axialLengthForFarPoint(const NavarroEye& eye, double farPointVergence) {
    NavarroEye relaxed = eye;
    relaxed.accommodation = 0;
    const ParaxialSystem p = paraxialSystem(eyeAlone(relaxed));
    // The object at x = 1000 / V (n = 1 in front): reduced vergence L = n / l at the first
    // vertex, L' = (D L − C) / (A − B L) behind the last, the image n' / L' behind it.
    const TransferMatrix& M = p.matrix;
    const double L = farPointVergence / 1000 * p.indexBefore;
    const double Lprime = (M.D * L - M.C) / (M.A - M.B * L);
    return p.lastVertex + p.indexAfter / Lprime;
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
    system.indexBefore = eye.outsideIndex;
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

namespace {

/// The aim searches end when the ray meets its point of the stop to this share of the radius.
constexpr double kAimTolerance = 1e-10;

}  // namespace

namespace {

/// What the aim searches read of a system with a stop: the entrance pupil, the stop's radius and
/// the surfaces up to the stop, the stop as the image surface and open.
struct AimFront {
    EntrancePupil pupil;
    double stopRadius = 0;
    OpticalSystem front;
};

AimFront aimFront(const OpticalSystem& system, int stop) {
    AimFront a;
    a.pupil = entrancePupil(system);
    a.stopRadius = system.surface[std::size_t(stop)].semiAperture;
    a.front = system;
    a.front.count = stop + 1;
    a.front.surface[std::size_t(stop)].semiAperture = INFINITY;
    return a;
}

/// Where an aim search may start, for one ray: its entrance-pupil height and the change of that
/// height per change of the stop height (how far to step for the first miss).
struct AimStart {
    double height = 0, slope = 0;
};

/// Aims the rays at their points of the stop. Each search starts from the paraxial pupil, or,
/// with `starts`, from starts[i] (a ray whose search meets a number that is not finite is then
/// aimed afresh from the paraxial pupil). With `found`, found[i] is where ray i's search ended
/// and the slope of its last step.
void aimAtStop(const AimFront& aim, const ObjectPoint& object, std::span<const double> pupilFractions,
               std::span<SystemRay> rays, std::span<const AimStart> starts = {}, std::span<AimStart> found = {}) {
    const std::size_t count = pupilFractions.size() < rays.size() ? pupilFractions.size() : rays.size();
    const EntrancePupil& pupil = aim.pupil;
    const double stopRadius = aim.stopRadius;
    const OpticalSystem& front = aim.front;
    const bool warm = !starts.empty();
    // The searches of up to 16 rays run side by side: each step traces the rays still searching
    // together.
    constexpr std::size_t kBatch = 16;
    for (std::size_t first = 0; first < count; first += kBatch) {
        const std::size_t n = count - first < kBatch ? count - first : kBatch;
        std::array<double, kBatch> target{}, h0{}, f0{}, h{}, f{};
        std::array<bool, kBatch> searching{}, lost{};
        std::array<std::size_t, kBatch> which{};
        std::array<SystemRay, kBatch> batch;
        std::array<double, kBatch> reached;
        // The stop heights f of the rays aimed at the heights h of the rays still searching;
        // NaN for a ray that is stopped on the way.
        auto evaluate = [&](std::array<double, kBatch>& heights, std::array<double, kBatch>& out) {
            std::size_t m = 0;
            for (std::size_t i = 0; i < n; ++i) {
                if (!searching[i]) continue;
                which[m] = i;
                batch[m++] = rayFromObject(object, {pupil.x, heights[i]});
            }
            traceSystemHeights(front, std::span(batch.data(), m), std::span(reached.data(), m));
            for (std::size_t j = 0; j < m; ++j) out[which[j]] = reached[j];
        };
        const double tolerance = kAimTolerance * stopRadius;
        auto settle = [&](std::size_t i, double value) {
            if (!std::isfinite(value)) {
                h[i] = target[i] / pupil.magnification;  // keep the paraxial aim
                searching[i] = false;
                lost[i] = warm;
            } else if (std::fabs(value - target[i]) <= tolerance) {
                searching[i] = false;
            }
        };
        for (std::size_t i = 0; i < n; ++i) {
            // A rim ray aims just inside the rim, so that the search's last error cannot take it out.
            target[i] = pupilFractions[first + i] * stopRadius * (1 - kAimTolerance);
            h0[i] = h[i] = warm ? starts[first + i].height : target[i] / pupil.magnification;
            searching[i] = true;
        }
        evaluate(h0, f0);
        for (std::size_t i = 0; i < n; ++i) settle(i, f0[i]);
        for (std::size_t i = 0; i < n; ++i)
            if (searching[i])
                h[i] = warm ? h0[i] + (target[i] - f0[i]) * starts[first + i].slope
                            : h0[i] + (target[i] - f0[i]) / pupil.magnification;
        // The slope of each ray's last step, for a search started from where this one ends.
        const bool keepSlopes = !found.empty();
        std::array<double, kBatch> slope;
        if (keepSlopes)
            for (std::size_t i = 0; i < n; ++i) slope[i] = warm ? starts[first + i].slope : 1 / pupil.magnification;
        auto learn = [&](std::size_t i) {
            if (keepSlopes && std::isfinite(f[i]) && std::isfinite(f0[i]) && f[i] != f0[i])
                slope[i] = (h[i] - h0[i]) / (f[i] - f0[i]);
        };
        evaluate(h, f);
        for (std::size_t i = 0; i < n; ++i)
            if (searching[i]) {
                learn(i);
                settle(i, f[i]);
            }
        for (int step = 0; step < 8; ++step) {
            bool any = false;
            for (std::size_t i = 0; i < n; ++i) {
                if (!searching[i]) continue;
                if (f[i] == f0[i]) {  // no progress left in doubles
                    searching[i] = false;
                    continue;
                }
                const double next = h[i] + (target[i] - f[i]) * (h[i] - h0[i]) / (f[i] - f0[i]);
                h0[i] = h[i];
                f0[i] = f[i];
                h[i] = next;
                any = true;
            }
            if (!any) break;
            evaluate(h, f);
            for (std::size_t i = 0; i < n; ++i)
                if (searching[i]) {
                    learn(i);
                    settle(i, f[i]);
                }
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (lost[i]) {  // afresh from the paraxial pupil
                aimAtStop(aim, object, pupilFractions.subspan(first + i, 1), rays.subspan(first + i, 1), {},
                          found.empty() ? found : found.subspan(first + i, 1));
                continue;
            }
            rays[first + i] = rayFromObject(object, {pupil.x, h[i]});
            if (!found.empty()) found[first + i] = {h[i], std::isfinite(slope[i]) ? slope[i] : 1 / pupil.magnification};
        }
    }
}

}  // namespace

void pupilAimedRays(const OpticalSystem& system, const ObjectPoint& object,
                    std::span<const double> pupilFractions, std::span<SystemRay> rays) {
    const std::size_t count = pupilFractions.size() < rays.size() ? pupilFractions.size() : rays.size();
    const int stop = system.find(SurfaceRole::Stop);
    if (stop < 0) {
        const double x = system.count > 0 ? system.surface[0].vertex : 0.0;
        for (std::size_t i = 0; i < count; ++i) rays[i] = rayFromObject(object, {x, pupilFractions[i]});
        return;
    }
    aimAtStop(aimFront(system, stop), object, pupilFractions, rays);
}

namespace {

/// Everything of a trace through the eye that depends on the eye and the glasses only, not on
/// the object point: the system, its stop's aim data and where the classic RayPath reads it.
struct PreparedEye {
    NavarroEye eye;
    Spectacles glasses;
    OpticalSystem system;
    AimFront aim;
    std::uint32_t angles = 0;
    RayPathSurfaces read;
};

void prepare(PreparedEye& p, const NavarroEye& eye, const Spectacles& glasses) {
    p.eye = eye;
    p.glasses = glasses;
    p.system = navarroSystem(eye, glasses);
    p.aim = aimFront(p.system, p.system.find(SurfaceRole::Stop));
    // The angles the classic trace's RayPath keeps: at the glass, the cornea's front and the lens.
    p.angles = 0;
    for (SurfaceRole role : {SurfaceRole::GlassFront, SurfaceRole::GlassBack, SurfaceRole::Cornea,
                             SurfaceRole::LensFront, SurfaceRole::LensBack})
        if (const int k = p.system.find(role); k >= 0) p.angles |= 1u << k;
    p.read = rayPathSurfaces(p.system);
}

/// The searches over object distances (the refraction figures, the pupil column) trace the same
/// eye behind the same glasses many times over: each thread keeps the last eye it prepared and
/// builds it again only when a value of the eye or the glasses differs in any bit, so that a
/// trace gives the same numbers whether it found its eye prepared or not.
// The bitwise comparison needs values without padding: all doubles.
static_assert(sizeof(NavarroEye) == 9 * sizeof(double) && sizeof(Spectacles) == 6 * sizeof(double));
const PreparedEye& preparedEye(const NavarroEye& eye, const Spectacles& glasses) {
    thread_local PreparedEye last;
    thread_local bool filled = false;
    if (!filled || std::memcmp(&last.eye, &eye, sizeof eye) != 0 ||
        std::memcmp(&last.glasses, &glasses, sizeof glasses) != 0) {
        prepare(last, eye, glasses);
        filled = true;
    }
    return last;
}

}  // namespace

namespace {

/// Aims the rays at the given shares of the pupil in batches, traces each batch with `trace`
/// (the prepared system, the rays, their paths) and hands every ray to `take` (its index, its
/// traced path, where it starts).
template <class Trace, class Take>
void traceAimedBatches(const PreparedEye& p, const ObjectPoint& object, std::span<const double> pupilFractions,
                       std::size_t count, Trace trace, Take take) {
    constexpr std::size_t kBatch = 16;
    std::array<SystemRay, kBatch> rays;
    std::array<SystemRayPath, kBatch> traced;
    for (std::size_t first = 0; first < count; first += kBatch) {
        const std::size_t n = count - first < kBatch ? count - first : kBatch;
        aimAtStop(p.aim, object, pupilFractions.subspan(first, n), std::span(rays.data(), n));
        trace(std::span(rays.data(), n), std::span(traced.data(), n));
        for (std::size_t i = 0; i < n; ++i)
            take(first + i, traced[i], object.atInfinity ? rays[i].origin : Point{object.x, object.y});
    }
}

}  // namespace

void traceNavarroRays(const NavarroEye& eye, const Spectacles& glasses, const ObjectPoint& object,
                      std::span<const double> pupilFractions, std::span<RayPath> paths) {
    const std::size_t count = pupilFractions.size() < paths.size() ? pupilFractions.size() : paths.size();
    const PreparedEye& p = preparedEye(eye, glasses);
    traceAimedBatches(
        p, object, pupilFractions, count,
        [&](std::span<const SystemRay> rays, std::span<SystemRayPath> traced) { traceSystem(p.system, rays, traced, p.angles); },
        [&](std::size_t k, const SystemRayPath& traced, Point start) { paths[k] = asRayPath(traced, start, p.read); });
}

void traceNavarroRetina(const NavarroEye& eye, const Spectacles& glasses, const ObjectPoint& object,
                        std::span<const double> pupilFractions, std::span<Point> retina) {
    const std::size_t count = pupilFractions.size() < retina.size() ? pupilFractions.size() : retina.size();
    const PreparedEye& p = preparedEye(eye, glasses);
    const int key = p.read.keys[3];  // the retina
    traceAimedBatches(
        p, object, pupilFractions, count,
        [&](std::span<const SystemRay> rays, std::span<SystemRayPath> traced) { traceSystemPaths(p.system, rays, traced); },
        [&](std::size_t k, const SystemRayPath& traced, Point start) {
            retina[k] = traced.stopped() ? start : key < 0 ? Point{} : traced.point[std::size_t(key + 1)];
        });
}

namespace {

/// D, the spacing of the five aims a NavarroAxialRetina starts from (centred on the paraxial
/// focus), and how far from the middle one the aims still start there. The polynomial through
/// them meets a rim ray's aim of a 6 mm pupil to 1e-13 mm within 2.5 D, 2e-11 mm at 4 D (the
/// search's tolerance is 3e-10 mm), where the middle aim alone is 1e-5 mm off at 1 D.
constexpr double kAnchorStep = 1.0;
constexpr double kAnchorReach = 4.0;

/// The object point on the axis at this vergence.
ObjectPoint axialObject(double vergence) { return ObjectPoint::onAxisAtVergence(vergence); }

}  // namespace

NavarroAxialRetina::NavarroAxialRetina(const NavarroEye& eye, const Spectacles& glasses,
                                       std::span<const double> pupilFractions)
    : eye_(eye), glasses_(glasses), count_(std::min(pupilFractions.size(), kMaxRays)) {
    std::copy_n(pupilFractions.begin(), count_, fractions_.begin());
    const PreparedEye& p = preparedEye(eye_, glasses_);
    const double focus = paraxialObjectVergence(paraxialSystem(p.system), eye_.axialLength);
    if (!std::isfinite(focus) || p.aim.stopRadius <= 0 || !std::isfinite(p.aim.pupil.magnification)) return;
    focus_ = focus;
    const std::span<const double> fractions(fractions_.data(), count_);
    std::array<SystemRay, kMaxRays> rays;
    std::array<AimStart, kMaxRays> found;
    for (int a = 0; a < kAnchors; ++a) {
        aimAtStop(p.aim, axialObject(focus_ + (a - kAnchors / 2) * kAnchorStep), fractions,
                  std::span(rays.data(), count_), {}, std::span(found.data(), count_));
        for (std::size_t i = 0; i < count_; ++i) {
            if (!std::isfinite(found[i].height)) return;
            heights_[i][std::size_t(a)] = found[i].height;
            if (a == kAnchors / 2) slopes_[i] = found[i].slope;
        }
    }
    anchored_ = true;
}

void NavarroAxialRetina::operator()(double vergence, std::span<Point> retina) const {
    const std::size_t count = std::min(retina.size(), count_);
    const PreparedEye& p = preparedEye(eye_, glasses_);
    const ObjectPoint object = axialObject(vergence);
    const int key = p.read.keys[3];  // the retina, as traceNavarroRetina reads it
    std::array<SystemRay, kMaxRays> rays;
    // Paths made once per thread and traced over without clearing (traceSystemPoints): only
    // the points the rays reached are read.
    thread_local std::array<SystemRayPath, kMaxRays> traced, searchedPaths;
    const auto end = [&](std::size_t i) {
        const Point start = object.atInfinity ? rays[i].origin : Point{object.x, object.y};
        retina[i] = traced[i].stopped() ? start : key < 0 ? Point{} : traced[i].point[std::size_t(key + 1)];
    };
    if (!anchored_ || !(std::fabs(vergence - focus_) <= kAnchorReach)) {
        aimAtStop(p.aim, object, std::span(fractions_.data(), count), std::span(rays.data(), count));
        traceSystemPoints(p.system, std::span(rays.data(), count), std::span(traced.data(), count));
        for (std::size_t i = 0; i < count; ++i) end(i);
        return;
    }
    // The polynomial through the aims, in Lagrange's form: the weights of the nodes u = −2 … 2
    // at u, the vergence in steps from the middle one.
    const double u = (vergence - focus_) / kAnchorStep;
    std::array<double, kAnchors> weight;
    for (int a = 0; a < kAnchors; ++a) {
        double w = 1;
        for (int b = 0; b < kAnchors; ++b)
            if (b != a) w *= (u - (b - kAnchors / 2)) / double(a - b);
        weight[std::size_t(a)] = w;
    }
    std::array<AimStart, kMaxRays> starts;
    for (std::size_t i = 0; i < count; ++i) {
        double h = 0;
        for (std::size_t a = 0; a < kAnchors; ++a) h += weight[a] * heights_[i][a];
        starts[i] = {h, slopes_[i]};
        rays[i] = rayFromObject(object, {p.aim.pupil.x, h});
    }
    // The rays at their first aims through the whole eye: the trace to the stop is the aim
    // search's first step, bit for bit, so a ray that meets its point of the stop there is the
    // search's ray and its trace is done. The others search on from there, as aimAtStop would.
    traceSystemPoints(p.system, std::span(rays.data(), count), std::span(traced.data(), count));
    const int stop = p.aim.front.count - 1;
    const double tolerance = kAimTolerance * p.aim.stopRadius;
    std::array<std::size_t, kMaxRays> again;
    std::array<double, kMaxRays> againFractions;
    std::array<AimStart, kMaxRays> againStarts;
    std::size_t m = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double target = fractions_[i] * p.aim.stopRadius * (1 - kAimTolerance);
        const double y = traced[i].hits > stop ? traced[i].point[std::size_t(stop + 1)].y : double(NAN);
        if (std::isfinite(y) && std::fabs(y - target) <= tolerance) {
            end(i);
        } else {
            again[m] = i;
            againFractions[m] = fractions_[i];
            againStarts[m++] = starts[i];
        }
    }
    if (m == 0) return;
    std::array<SystemRay, kMaxRays> searched;
    aimAtStop(p.aim, object, std::span(againFractions.data(), m), std::span(searched.data(), m),
              std::span(againStarts.data(), m));
    traceSystemPoints(p.system, std::span(searched.data(), m), std::span(searchedPaths.data(), m));
    for (std::size_t j = 0; j < m; ++j) {
        rays[again[j]] = searched[j];
        traced[again[j]] = searchedPaths[j];
        end(again[j]);
    }
}

FiveRayTrace traceNavarroFiveRays(const NavarroEye& eye, const Spectacles& glasses, const ObjectPoint& object) {
    FiveRayTrace trace;
    traceNavarroRays(eye, glasses, object, kFiveRayPupilFractions, trace.rays);
    std::array<Point, 5> retina;
    for (std::size_t i = 0; i < 5; ++i) retina[i] = trace.rays[i].point[4];
    trace.blurArea = blurArea(retina);
    return trace;
}

}  // namespace ocul
