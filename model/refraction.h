#pragma once
/// Refraction of the eye from its five rays: best focus, far and near point, refractive
/// error, amplitude of accommodation, the spectacle prescription and the best glasses of the
/// menus. Every figure is an object vergence V in dioptres at the cornea vertex: an object on
/// the axis at x = 1000 / V mm (V < 0 in front of the eye, 0 at infinity, V > 0 a beam
/// converging towards a point behind the cornea).
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "model/eye.h"
#include "model/eye_model.h"
#include "model/ray_trace.h"
#include "model/parallel.h"

namespace ocul {

/// The range in which the best focus is searched: 25 mm in front of the cornea to a beam
/// converging 50 mm behind it.
inline constexpr double kNearestVergence = -40.0;
inline constexpr double kFarthestVergence = 20.0;
/// The powers of the glasses menus (each convex and concave).
inline constexpr std::array<double, 18> kMenuGlassPowers = {
    0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 6.0, 6.5, 7.0, 7.5, 8.0, 8.5, 9.0};

/// The program's blur area (the "area" box, f()) of an object on the axis at vergence V:
/// the two rays above the axis and the axial ray traced, the two below mirrored.
double axialBlurArea(const EyeModel& eye, const Spectacles& glasses, double vergence);
/// The full spread in mm of the five rays on the retina (blurSpread) for the same object.
double axialBlurSpread(const EyeModel& eye, const Spectacles& glasses, double vergence);

/// axialBlurArea of one eye and glasses at many vergences. The ray along the axis runs along
/// it whatever the vergence (every slope it takes is a zero), so it is traced once and each
/// vergence traces the two rays above the axis: every value equals axialBlurArea's bit for bit.
/// Either eye model (model/eye_model.h), its rays at the five rays' positions. Keeps a copy
/// of the eye and a reference to the glasses, which must outlive it.
class AxialBlur {
public:
    AxialBlur(const EyeModel& eye, const Spectacles& glasses);
    double operator()(double vergence) const;
    /// The blur area and, from the same rays, their full spread in mm (blurSpread).
    struct Spot {
        double area = 0, spread = 0;
    };
    Spot spot(double vergence) const;

private:
    EyeModel eye_;
    const Spectacles& glasses_;
    Point axialRetina_;
};

/// Where a lens state focuses best: the vergence of the smallest axial blur area in
/// [kNearestVergence, kFarthestVergence], to 0.001 D.
struct BestFocus {
    double vergence = 0;
    double blurArea = 0;
    /// -1: the smallest value lies at the near end of the range (the focus is nearer still),
    /// +1: at the far end (beyond +20 D); 0: inside.
    int beyondRange = 0;
};
/// Coarse to fine: a 0.1 D grid over the range (split over `threads`), then golden-section
/// refinement around the three best local minima of the grid, so that the smallest of several
/// minima is found.
BestFocus bestFocus(const EyeModel& eye, const Spectacles& glasses, unsigned threads = 1);

/// One best-focus search of a batch.
struct FocusSearch {
    EyeModel eye;
    Spectacles glasses;
};
/// Several searches at once, their grids and refinements spread over `threads` together:
/// the same results as bestFocus of each, in the same order.
std::vector<BestFocus> bestFoci(std::span<const FocusSearch> searches, unsigned threads);
/// The same searches, each filling the grid only within 2 D of the vergence expected for it
/// (the whole grid where that is not a number or lies outside the range), and the whole grid
/// once more for each whose window's area does not rise from both its ends outwards. Where
/// the whole grid's best minima lie in the window the results are bestFoci's, bit for bit.
/// The realistic eye's windows instead grow outwards until the area rises from both ends
/// (its blur area has one minimum near the focus), and its rays are aimed from aims near
/// their own (NavarroAxialRetina, model/navarro_eye.h): its results are bestFoci's within
/// what the aims' tolerance leaves of the blur area (about 1e-10 of it; the vergences the same).
std::vector<BestFocus> bestFociNear(std::span<const FocusSearch> searches, std::span<const double> expected,
                                    unsigned threads);

/// The eye with its lens at the two clamps of the lens drag.
Eye relaxedLens(const Eye& eye);
Eye roundestLens(const Eye& eye);

/// The spectacle power that images infinity at the far point, for glasses `distance` mm in
/// front of the cornea: P = V / (1 + V d / 1000).
double spectaclePrescription(double farVergence, double distance);

/// The spectacles of the menus with the given power, the index and distance of `like`.
Spectacles menuGlasses(const Spectacles& like, double power);

/// The menu powers whose glasses the figures trace for a prescription P, nearest first.
std::vector<double> menuPowersNear(double prescription);

/// Where the far point of an eye of prescription P lies seen through a thin glass of the
/// given power `distance` mm in front of the cornea (a vergence at the cornea vertex).
double farPointThrough(double prescription, double power, double distance);

struct RefractionFigures {
    /// D: the far point (best focus of the relaxed lens; negative: short-sighted), the near
    /// point (of the roundest lens), farVergence - nearVergence, the best focus of the lens as
    /// it is, and P for the far point of the eye without glasses (whether glasses are worn or not).
    double farVergence = 0, nearVergence = 0, amplitude = 0, currentFocus = 0, prescription = 0;
    BestFocus farPoint, nearPoint, current;  ///< the searches behind the first figures
    BestFocus nakedFarPoint;  ///< the far point without glasses
    /// Of the menu powers nearest P, the one that brings the relaxed eye's far point nearest
    /// to infinity; 0 when no glass does better than none.
    double bestMenuPower = 0;
    BestFocus farPointWithBestGlasses;  ///< the far point through those glasses
};

/// All figures of an eye through the glasses it wears (figures of the corrected eye), with
/// the prescription and best menu glasses of the eye alone. The independent searches run in
/// searches split their grids over the analysis threads. Pure.
RefractionFigures refractionFigures(const EyeModel& eye, const Spectacles& glasses,
                                    unsigned threads = analysisThreads());

/// Keeps the searches of the last figures and reruns only those whose eye or glasses
/// changed: a lens step reruns the current focus alone; an object move reruns nothing.
/// One cache serves one thread.
class RefractionCache {
public:
    explicit RefractionCache(unsigned threads = analysisThreads()) : threads_(threads) {}
    RefractionFigures figures(const EyeModel& eye, const Spectacles& glasses);
    /// How many best-focus searches the cache has run (for tests and benchmarks).
    int searchesRun() const { return searches_; }

private:
    std::optional<BestFocus> find(const EyeModel& eye, const Spectacles& glasses) const;
    /// The searches wanted, those not kept run together as one batch.
    /// With expected vergences, those not kept search near them (bestFociNear).
    std::vector<BestFocus> search(const std::vector<FocusSearch>& wanted, const std::vector<double>& expected = {});

    struct Entry {
        EyeModel eye;
        Spectacles glasses;
        BestFocus focus;
        bool used = false;
    };
    static constexpr int kEntries = 32;
    std::array<Entry, kEntries> entries_{};
    int next_ = 0;
    int searches_ = 0;
    unsigned threads_;
};

/// The figures of the program-wide eye and glasses, leaving every program-wide variable as it
/// was. Cached between calls (user-interface thread only).
RefractionFigures currentRefraction();

}  // namespace ocul
