// Best focus by a grid and golden-section refinement; the refraction figures built on it.
#include "model/refraction.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/paraxial.h"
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
    Point retina[1];
    traceModelRetina(eye, glasses, ObjectPoint::onAxisAtVergence(-1.0), axis, retina);
    axialRetina_ = retina[0];
}

double AxialBlur::operator()(double vergence) const {
    static constexpr double heights[2] = {1.5, 3.0};
    Point retina[2];
    traceModelRetina(eye_, glasses_, ObjectPoint::onAxisAtVergence(vergence), heights, retina);
    return mirroredArea(axialRetina_, retina[0], retina[1]);
}

AxialBlur::Spot AxialBlur::spot(double vergence) const {
    static constexpr double heights[2] = {1.5, 3.0};
    Point ends[2];
    traceModelRetina(eye_, glasses_, ObjectPoint::onAxisAtVergence(vergence), heights, ends);
    const Point middle = ends[0], outer = ends[1];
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
    Point retina[3];
    traceModelRetina(eye, glasses, ObjectPoint::onAxisAtVergence(vergence), heights, retina);
    return mirroredArea(retina[0], retina[1], retina[2]);
}

namespace {

/// The blur area a search reads: AxialBlur's, or for the realistic eye in the shortened
/// searches, that of the same rays with their aims started near where they end
/// (NavarroAxialRetina).
class SearchBlur {
public:
    SearchBlur(const FocusSearch& s, bool startedAims) {
        static constexpr double fractions[2] = {1.5 / kFiveRayReach, 3.0 / kFiveRayReach};
        if (const NavarroEye* eye = std::get_if<NavarroEye>(&s.eye); eye && startedAims) {
            rays_.emplace(*eye, s.glasses, fractions);
            static constexpr double axis[1] = {0.0};
            Point retina[1];
            traceModelRetina(s.eye, s.glasses, ObjectPoint::onAxisAtVergence(-1.0), axis, retina);
            axialRetina_ = retina[0];
        } else {
            axial_.emplace(s.eye, s.glasses);
        }
    }
    double operator()(double vergence) const {
        if (axial_) return (*axial_)(vergence);
        Point retina[2];
        (*rays_)(vergence, retina);
        return mirroredArea(axialRetina_, retina[0], retina[1]);
    }

private:
    std::optional<AxialBlur> axial_;
    std::optional<NavarroAxialRetina> rays_;
    Point axialRetina_;  ///< the ray along the axis, traced once as AxialBlur traces it
};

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
Sample refine(const SearchBlur& area, Sample lo, Sample hi) {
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

/// The grid points a search fills: all of them, or a window of them.
struct GridSpan {
    int first = 0, last = kGridSteps;
    /// A window that grows outwards, a few points at a time, while its area still falls
    /// towards an edge, until it rises there (or the range ends): the realistic eye's, whose
    /// blur area has one minimum near the focus, so that a wide pupil's focus far from the
    /// paraxial one is found without the whole grid.
    bool grows = false;
};

/// Grid points a growing window adds at a time.
constexpr int kGrowthSteps = 5;  // 0.5 D

/// A grid filled over a span, read for its refinement: the best grid point and the grid's
/// local minima (an end counts with its one neighbour), best first, at most kRefinedMinima.
struct GridMinima {
    Sample best;
    std::array<int, kRefinedMinima> minima{};
    int count = 0;
};

GridMinima gridMinima(const Grid& grid, GridSpan span) {
    std::vector<int> minima;
    for (int k = span.first; k <= span.last; ++k) {
        const bool left = k == span.first || grid[k] <= grid[k - 1];
        const bool right = k == span.last || grid[k] <= grid[k + 1];
        if (left && right) minima.push_back(k);
    }
    std::sort(minima.begin(), minima.end(), [&](int p, int q) { return grid[p] < grid[q]; });
    GridMinima m;
    m.count = int(std::min<std::size_t>(minima.size(), kRefinedMinima));
    std::copy(minima.begin(), minima.begin() + m.count, m.minima.begin());
    m.best = {gridVergence(span.first), grid[span.first]};
    for (int k = span.first + 1; k <= span.last; ++k)
        if (grid[k] < m.best.area) m.best = {gridVergence(k), grid[k]};
    return m;
}

/// The golden-section refinement around one local minimum k of the grid.
Sample refineMinimum(const SearchBlur& area, const Grid& grid, int k) {
    const int lo = std::max(0, k - 1), hi = std::min(kGridSteps, k + 1);
    return refine(area, {gridVergence(lo), grid[lo]}, {gridVergence(hi), grid[hi]});
}

/// The best of the grid and its refined minima, taken in the order of the minima.
BestFocus bestOf(const GridMinima& m, std::span<const Sample> refined) {
    Sample best = m.best;
    for (const Sample& s : refined)
        if (s.area < best.area) best = s;
    BestFocus focus{best.vergence, best.area, 0};
    if (best.vergence <= kNearestVergence + kResolution) focus.beyondRange = -1;
    if (best.vergence >= kFarthestVergence - kResolution) focus.beyondRange = +1;
    return focus;
}

/// Whether a window of the grid may stand for the whole grid: the area rises from both of its
/// inner ends outwards (an end of the range needs no rise), so no edge of the window is a local
/// minimum and none of the window's minima has a neighbour outside it.
bool windowHoldsItsMinima(const Grid& grid, GridSpan span) {
    return (span.first == 0 || grid[span.first] > grid[span.first + 1]) &&
           (span.last == kGridSteps || grid[span.last] > grid[span.last - 1]);
}

/// The searches over their spans of the grid. Windows alone: each search, grid and
/// refinements, on one thread, the searches side by side (a growing window grown there).
/// Otherwise every grid point of every search in one pass, then the refinements side by side.
/// With startedAims the realistic eye's rays are aimed as NavarroAxialRetina aims them.
std::vector<BestFocus> searchSpans(std::span<const FocusSearch> searches, std::span<GridSpan> spans,
                                   unsigned threads, std::vector<Grid>& grids, bool startedAims) {
    const std::size_t n = searches.size();
    grids.resize(n);
    std::vector<std::optional<SearchBlur>> areas(n);
    if (std::all_of(spans.begin(), spans.end(), [](GridSpan s) { return s.last - s.first < kGridSteps; })) {
        // Windows alone: each search, its grid and its refinements, is one piece of work of a
        // few dozen traces, and the searches run side by side (waking the workers once).
        std::vector<BestFocus> out(n);
        parallelFor(n, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) {
                const SearchBlur& area = areas[i].emplace(searches[i], startedAims);
                Grid& grid = grids[i];
                GridSpan& span = spans[i];
                const auto fill = [&](int from, int to) {
                    for (int k = from; k <= to; ++k) grid[k] = comparable(area(gridVergence(k)));
                };
                fill(span.first, span.last);
                if (span.grows) {
                    while (span.first > 0 && !(grid[span.first] > grid[span.first + 1])) {
                        const int from = std::max(0, span.first - kGrowthSteps);
                        fill(from, span.first - 1);
                        span.first = from;
                    }
                    while (span.last < kGridSteps && !(grid[span.last] > grid[span.last - 1])) {
                        const int to = std::min(kGridSteps, span.last + kGrowthSteps);
                        fill(span.last + 1, to);
                        span.last = to;
                    }
                }
                const GridMinima m = gridMinima(grid, span);
                std::array<Sample, kRefinedMinima> refined;
                for (int j = 0; j < m.count; ++j) refined[std::size_t(j)] = refineMinimum(area, grid, m.minima[j]);
                out[i] = bestOf(m, std::span(refined.data(), std::size_t(m.count)));
            }
        }, threads, 1);
        return out;
    }
    for (std::size_t i = 0; i < n; ++i) areas[i].emplace(searches[i], startedAims);
    std::vector<std::size_t> ends(n);  // the points of searches 0 … i
    std::size_t points = 0;
    for (std::size_t i = 0; i < n; ++i) ends[i] = points += std::size_t(spans[i].last - spans[i].first + 1);
    parallelFor(points, [&](std::size_t begin, std::size_t end) {
        std::size_t i = std::size_t(std::upper_bound(ends.begin(), ends.end(), begin) - ends.begin());
        for (std::size_t j = begin; j < end; ++j) {
            while (j >= ends[i]) ++i;
            const std::size_t start = i == 0 ? 0 : ends[i - 1];
            const int k = spans[i].first + int(j - start);
            grids[i][k] = comparable((*areas[i])(gridVergence(k)));
        }
    }, threads, 32);
    // Every refinement of every search side by side: each is a chain of a dozen traces, the
    // longest piece of work in the search.
    std::vector<GridMinima> minima(n);
    std::vector<std::array<std::size_t, 2>> refinements;  // (search, minimum)
    for (std::size_t i = 0; i < n; ++i) {
        minima[i] = gridMinima(grids[i], spans[i]);
        for (int j = 0; j < minima[i].count; ++j) refinements.push_back({i, std::size_t(j)});
    }
    std::vector<std::array<Sample, kRefinedMinima>> refined(n);
    parallelFor(refinements.size(), [&](std::size_t begin, std::size_t end) {
        for (std::size_t r = begin; r < end; ++r) {
            const auto [i, j] = refinements[r];
            refined[i][j] = refineMinimum(*areas[i], grids[i], minima[i].minima[j]);
        }
    }, threads, 1);
    std::vector<BestFocus> out(n);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = bestOf(minima[i], std::span(refined[i].data(), std::size_t(minima[i].count)));
    return out;
}

/// Grid points on either side of the expected focus that a window search fills.
constexpr int kWindowSteps = 20;  // 2 D

}  // namespace

std::vector<BestFocus> bestFoci(std::span<const FocusSearch> searches, unsigned threads) {
    std::vector<Grid> grids;
    std::vector<GridSpan> spans(searches.size());
    return searchSpans(searches, spans, threads, grids, false);
}

std::vector<BestFocus> bestFociNear(std::span<const FocusSearch> searches, std::span<const double> expected,
                                    unsigned threads) {
    std::vector<GridSpan> spans(searches.size());
    for (std::size_t i = 0; i < searches.size(); ++i) {
        const double k =
            std::round((expected[i] - kNearestVergence) / (kFarthestVergence - kNearestVergence) * kGridSteps);
        if (!(k >= 0 && k <= kGridSteps)) continue;  // not finite, or outside the range: the whole grid
        spans[i] = {std::max(0, int(k) - kWindowSteps), std::min(kGridSteps, int(k) + kWindowSteps),
                    std::holds_alternative<NavarroEye>(searches[i].eye)};
    }
    std::vector<Grid> grids;
    std::vector<BestFocus> out = searchSpans(searches, spans, threads, grids, true);
    // Where a window may not hold the grid's best minima, the whole grid once more.
    std::vector<std::size_t> again;
    std::vector<FocusSearch> whole;
    for (std::size_t i = 0; i < searches.size(); ++i)
        if (!windowHoldsItsMinima(grids[i], spans[i])) {
            again.push_back(i);
            whole.push_back(searches[i]);
        }
    std::vector<GridSpan> wholeSpans(whole.size());
    const std::vector<BestFocus> full = searchSpans(whole, wholeSpans, threads, grids, true);
    for (std::size_t j = 0; j < again.size(); ++j) out[again[j]] = full[j];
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

double farPointThrough(double prescription, double power, double distance) {
    // The far point seen through the glass lies where the glass images it at P: at the
    // vergence P - power in the glass's plane, distance mm in front of the cornea.
    const double atGlass = prescription - power;
    return atGlass / (1 - atGlass * distance / 1000);
}

std::optional<BestFocus> RefractionCache::find(const EyeModel& eye, const Spectacles& glasses) const {
    for (const Entry& entry : entries_)
        if (entry.used && entry.eye == eye && entry.glasses == glasses) return entry.focus;
    return std::nullopt;
}

std::vector<BestFocus> RefractionCache::search(const std::vector<FocusSearch>& wanted,
                                               const std::vector<double>& expected) {
    // Each answer is taken before the new searches are written into the ring, which may
    // overwrite a slot read here; a search of non-finite values never equals itself and is
    // never found again, so every answer comes from here, not from a second look-up.
    std::vector<std::optional<BestFocus>> kept(wanted.size());
    std::vector<std::size_t> batchIndex(wanted.size());
    std::vector<FocusSearch> missing;
    std::vector<double> missingExpected;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const FocusSearch& w = wanted[i];
        kept[i] = find(w.eye, w.glasses);
        if (kept[i]) continue;
        std::size_t j = 0;
        while (j < missing.size() && !(missing[j].eye == w.eye && missing[j].glasses == w.glasses)) ++j;
        if (j == missing.size()) {
            missing.push_back(w);
            if (!expected.empty()) missingExpected.push_back(expected[i]);
        }
        batchIndex[i] = j;
    }
    const std::vector<BestFocus> found =
        expected.empty() ? bestFoci(missing, threads_) : bestFociNear(missing, missingExpected, threads_);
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

    // First the eye alone and the near point and current focus through the glasses, all at once ...
    const EyeModel relaxed = relaxedModel(eye), roundest = roundestModel(eye);
    const std::vector<FocusSearch> alone = {{relaxed, none}, {roundest, glasses}, {eye, glasses}};
    // ... the realistic eye's near its paraxial foci: its blur area has one minimum, which its
    // spherical aberration moves from the paraxial focus by a fraction of a dioptre for a small
    // pupil and by up to about three for the widest (the window grows towards it), where the
    // classic eye's blur area has more than one minimum over the range.
    std::vector<double> paraxial;
    if (const NavarroEye* realistic = std::get_if<NavarroEye>(&eye))
        for (const FocusSearch& s : alone)
            paraxial.push_back(paraxialObjectVergence(modelParaxial(s.eye, s.glasses), realistic->axialLength));
    const std::vector<BestFocus> first = search(alone, paraxial);
    RefractionFigures out;
    out.nakedFarPoint = first[0];
    out.nearPoint = first[1];
    out.current = first[2];
    out.prescription = spectaclePrescription(out.nakedFarPoint.vergence, glasses.distance);

    // ... then the far point through the glasses worn and through the menu glasses nearest the
    // prescription, all at once, each searched near the eye's far point as a thin glass at the
    // glasses' distance moves it.
    const std::vector<double> powers = candidatePowers(out.prescription);
    std::vector<FocusSearch> trials = {{relaxed, glasses}};
    std::vector<double> expected = {farPointThrough(out.prescription, glasses.power, glasses.distance)};
    for (double power : powers) {
        trials.push_back({relaxed, menuGlasses(none, power)});
        expected.push_back(farPointThrough(out.prescription, power, glasses.distance));
    }
    const std::vector<BestFocus> through = search(trials, expected);
    out.farPoint = through[0];
    out.farVergence = out.farPoint.vergence;
    out.nearVergence = out.nearPoint.vergence;
    out.amplitude = out.farVergence - out.nearVergence;
    out.currentFocus = out.current.vergence;
    out.bestMenuPower = 0;
    out.farPointWithBestGlasses = out.nakedFarPoint;
    for (std::size_t i = 0; i < powers.size(); ++i) {
        if (std::fabs(through[i + 1].vergence) < std::fabs(out.farPointWithBestGlasses.vergence)) {
            out.bestMenuPower = powers[i];
            out.farPointWithBestGlasses = through[i + 1];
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
