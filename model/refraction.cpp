// Best focus by a grid and golden-section refinement; the refraction figures built on it.
#include "model/refraction.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/parallel.h"
#include "model/ray_trace.h"
#include "model/state_values.h"

namespace ocul {

namespace {

/// The blur area of the axial ray's retina point and the two rays above the axis, mirrored.
double mirroredArea(Point axial, Point middle, Point outer) {
    const Point retina[5] = {{outer.x, -outer.y}, {middle.x, -middle.y}, axial, middle, outer};
    return blurArea(retina);
}

}  // namespace

AxialBlur::AxialBlur(const EyeModel& eye, const Spectacles& glasses) : eye_(eye), glasses_(glasses) {
    static constexpr double axis[1] = {0.0};
    RayPath ray[1];
    traceModelRays(eye, glasses, ObjectPoint::onAxisAtVergence(-1.0), axis, ray);
    axialRetina_ = ray[0].point[4];
}

double AxialBlur::operator()(double vergence) const {
    static constexpr double heights[2] = {1.5, 3.0};
    RayPath rays[2];
    traceModelRays(eye_, glasses_, ObjectPoint::onAxisAtVergence(vergence), heights, rays);
    return mirroredArea(axialRetina_, rays[0].point[4], rays[1].point[4]);
}

AxialBlur::Spot AxialBlur::spot(double vergence) const {
    static constexpr double heights[2] = {1.5, 3.0};
    RayPath rays[2];
    traceModelRays(eye_, glasses_, ObjectPoint::onAxisAtVergence(vergence), heights, rays);
    const Point middle = rays[0].point[4], outer = rays[1].point[4];
    const Point retina[5] = {{outer.x, -outer.y}, {middle.x, -middle.y}, axialRetina_, middle, outer};
    return {mirroredArea(axialRetina_, middle, outer), blurSpread(retina)};
}

double axialBlurSpread(const EyeModel& eye, const Spectacles& glasses, double vergence) {
    return AxialBlur(eye, glasses).spot(vergence).spread;
}

double axialBlurArea(const EyeModel& eye, const Spectacles& glasses, double vergence) {
    // Rays 2, 3 and 4 of the program's five; an object on the axis images rays 1 and 0 as the
    // mirror images of 3 and 4 (the trace is odd in the height, bit for bit).
    static constexpr double heights[3] = {0.0, 1.5, 3.0};
    RayPath rays[3];
    traceModelRays(eye, glasses, ObjectPoint::onAxisAtVergence(vergence), heights, rays);
    return mirroredArea(rays[0].point[4], rays[1].point[4], rays[2].point[4]);
}

namespace {

constexpr int kGridSteps = 600;  // 0.1 D
constexpr double kResolution = 0.001;
constexpr int kRefinedMinima = 3;

double gridVergence(int k) {
    return kNearestVergence + (kFarthestVergence - kNearestVergence) * k / kGridSteps;
}

/// A blur area that can be compared: not a number counts as no focus at all.
double comparable(double area) { return std::isnan(area) ? INFINITY : area; }

struct Sample {
    double vergence, area;
};

/// Golden-section search for the smallest area in [lo, hi], given the area at both ends;
/// returns the best point evaluated.
Sample refine(const AxialBlur& area, Sample lo, Sample hi) {
    constexpr double invPhi = 0.6180339887498949;
    Sample best = lo.area <= hi.area ? lo : hi;
    double a = lo.vergence, b = hi.vergence;
    double c = b - (b - a) * invPhi, d = a + (b - a) * invPhi;
    double fc = comparable(area(c));
    double fd = comparable(area(d));
    while (b - a > kResolution / 2) {
        if (fc <= fd) {
            if (fc < best.area) best = {c, fc};
            b = d;
            d = c;
            fd = fc;
            c = b - (b - a) * invPhi;
            fc = comparable(area(c));
        } else {
            if (fd < best.area) best = {d, fd};
            a = c;
            c = d;
            fc = fd;
            d = a + (b - a) * invPhi;
            fd = comparable(area(d));
        }
    }
    if (fc < best.area) best = {c, fc};
    if (fd < best.area) best = {d, fd};
    return best;
}

}  // namespace

namespace {

using Grid = std::array<double, kGridSteps + 1>;

/// The refinement of a filled grid: golden section around its best local minima.
BestFocus refineGrid(const AxialBlur& area, const Grid& grid) {
    // The grid's local minima (an end counts with its one neighbour), best first.
    std::vector<int> minima;
    for (int k = 0; k <= kGridSteps; ++k) {
        const bool left = k == 0 || grid[k] <= grid[k - 1];
        const bool right = k == kGridSteps || grid[k] <= grid[k + 1];
        if (left && right) minima.push_back(k);
    }
    std::sort(minima.begin(), minima.end(), [&](int p, int q) { return grid[p] < grid[q]; });
    if (minima.size() > kRefinedMinima) minima.resize(kRefinedMinima);

    Sample best{gridVergence(0), grid[0]};
    for (int k = 1; k <= kGridSteps; ++k)
        if (grid[k] < best.area) best = {gridVergence(k), grid[k]};
    for (int k : minima) {
        const int lo = std::max(0, k - 1), hi = std::min(kGridSteps, k + 1);
        const Sample s = refine(area, {gridVergence(lo), grid[lo]}, {gridVergence(hi), grid[hi]});
        if (s.area < best.area) best = s;
    }
    BestFocus focus{best.vergence, best.area, 0};
    if (best.vergence <= kNearestVergence + kResolution) focus.beyondRange = -1;
    if (best.vergence >= kFarthestVergence - kResolution) focus.beyondRange = +1;
    return focus;
}

}  // namespace

std::vector<BestFocus> bestFoci(std::span<const FocusSearch> searches, unsigned threads) {
    const std::size_t n = searches.size();
    std::vector<Grid> grids(n);
    std::vector<AxialBlur> areas;
    areas.reserve(n);
    for (const FocusSearch& s : searches) areas.emplace_back(s.eye, s.glasses);
    // Every grid point of every search in one pass, then the refinements side by side.
    constexpr std::size_t points = kGridSteps + 1;
    parallelFor(n * points, [&](std::size_t begin, std::size_t end) {
        for (std::size_t j = begin; j < end; ++j) {
            const int k = int(j % points);
            grids[j / points][k] = comparable(areas[j / points](gridVergence(k)));
        }
    }, threads, 32);
    std::vector<BestFocus> out(n);
    parallelFor(n, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) out[i] = refineGrid(areas[i], grids[i]);
    }, threads, 1);
    return out;
}

BestFocus bestFocus(const EyeModel& eye, const Spectacles& glasses, unsigned threads) {
    const FocusSearch one{eye, glasses};
    return bestFoci(std::span<const FocusSearch>(&one, 1), threads)[0];
}

Eye relaxedLens(const Eye& eye) { return accommodated(eye, relaxedLensHeight(eye)); }

Eye roundestLens(const Eye& eye) { return accommodated(eye, roundestLensHeight(eye)); }

double spectaclePrescription(double farVergence, double distance) {
    return farVergence / (1 + farVergence * distance / 1000);
}

Spectacles menuGlasses(const Spectacles& like, double power) {
    Spectacles glasses = like;
    glasses.power = power;
    return shaped(glasses);
}

namespace {

/// The menu powers (convex and concave) nearest p: the two nearest below it and the two
/// nearest above it, nearest first.
std::vector<double> candidatePowers(double p) {
    std::vector<double> powers;
    for (double q : kMenuGlassPowers) {
        powers.push_back(q);
        powers.push_back(-q);
    }
    std::sort(powers.begin(), powers.end());
    std::vector<double> below, above;
    for (auto it = powers.rbegin(); it != powers.rend(); ++it)
        if (*it <= p && below.size() < 2) below.push_back(*it);
    for (double q : powers)
        if (q > p && above.size() < 2) above.push_back(q);
    std::vector<double> out(below.begin(), below.end());
    out.insert(out.end(), above.begin(), above.end());
    std::stable_sort(out.begin(), out.end(),
                     [p](double a, double b) { return std::fabs(a - p) < std::fabs(b - p); });
    return out;
}

}  // namespace

std::vector<double> menuPowersNear(double prescription) { return candidatePowers(prescription); }

std::optional<BestFocus> RefractionCache::find(const EyeModel& eye, const Spectacles& glasses) const {
    for (const Entry& entry : entries_)
        if (entry.used && entry.eye == eye && entry.glasses == glasses) return entry.focus;
    return std::nullopt;
}

std::vector<BestFocus> RefractionCache::search(const std::vector<FocusSearch>& wanted) {
    // Each answer is taken before the new searches are written into the ring, which may
    // overwrite a slot read here; a search of non-finite values never equals itself and is
    // never found again, so every answer comes from here, not from a second look-up.
    std::vector<std::optional<BestFocus>> kept(wanted.size());
    std::vector<std::size_t> batchIndex(wanted.size());
    std::vector<FocusSearch> missing;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const FocusSearch& w = wanted[i];
        kept[i] = find(w.eye, w.glasses);
        if (kept[i]) continue;
        std::size_t j = 0;
        while (j < missing.size() && !(missing[j].eye == w.eye && missing[j].glasses == w.glasses)) ++j;
        if (j == missing.size()) missing.push_back(w);
        batchIndex[i] = j;
    }
    const std::vector<BestFocus> found = bestFoci(missing, threads_);
    for (std::size_t i = 0; i < missing.size(); ++i) {
        entries_[next_] = {missing[i].eye, missing[i].glasses, found[i], true};
        next_ = (next_ + 1) % kEntries;
        ++searches_;
    }
    std::vector<BestFocus> out;
    for (std::size_t i = 0; i < wanted.size(); ++i) out.push_back(kept[i] ? *kept[i] : found[batchIndex[i]]);
    return out;
}

RefractionFigures RefractionCache::figures(const EyeModel& eye, const Spectacles& worn) {
    Spectacles none = worn;
    none.power = 0;  // the eye alone: the shape of a glass taken off does not matter then
    none.radius = 0;
    none.centre = {0, 0};
    const Spectacles& glasses = worn.worn() ? worn : none;

    // First the eye through its glasses and the eye alone, all at once ...
    const EyeModel relaxed = relaxedModel(eye);
    const std::vector<BestFocus> first =
        search({{relaxed, glasses}, {roundestModel(eye), glasses}, {eye, glasses}, {relaxed, none}});
    RefractionFigures out;
    out.farPoint = first[0];
    out.nearPoint = first[1];
    out.current = first[2];
    out.nakedFarPoint = first[3];
    out.farVergence = out.farPoint.vergence;
    out.nearVergence = out.nearPoint.vergence;
    out.amplitude = out.farVergence - out.nearVergence;
    out.currentFocus = out.current.vergence;
    out.prescription = spectaclePrescription(out.nakedFarPoint.vergence, glasses.distance);

    // ... then the menu glasses nearest the prescription, all at once.
    const std::vector<double> powers = candidatePowers(out.prescription);
    std::vector<FocusSearch> trials;
    for (double power : powers) trials.push_back({relaxed, menuGlasses(none, power)});
    const std::vector<BestFocus> through = search(trials);
    out.bestMenuPower = 0;
    out.farPointWithBestGlasses = out.nakedFarPoint;
    for (std::size_t i = 0; i < powers.size(); ++i) {
        if (std::fabs(through[i].vergence) < std::fabs(out.farPointWithBestGlasses.vergence)) {
            out.bestMenuPower = powers[i];
            out.farPointWithBestGlasses = through[i];
        }
    }
    return out;
}

RefractionFigures refractionFigures(const EyeModel& eye, const Spectacles& glasses, unsigned threads) {
    RefractionCache cache(threads);
    return cache.figures(eye, glasses);
}

RefractionFigures currentRefraction() {
    static RefractionCache cache;
    return cache.figures(currentEyeModel(), currentSpectacles());
}

}  // namespace ocul
