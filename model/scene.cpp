// Scenes as JSON text: writing with the shortest round-trip numbers, reading with every field
// checked against what the program's drags, menus and dialogs can reach.
#include "model/scene.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "model/exercise.h"
#include "model/eye.h"
#include "model/navarro_outline.h"
#include "model/point_spread.h"
#include "model/refraction.h"
#include "model/view_table.h"
#include "model/words.h"

namespace ocul {

namespace {

using nlohmann::json;

/// The shortest text that reads back to the same double; negative zero keeps a decimal point
/// so that JSON readers keep its sign, and a value that is not finite is null.
std::string numberText(double value) {
    if (!std::isfinite(value)) return "null";
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    std::string text(buf, end);
    if (value == 0 && std::signbit(value)) text = "-0.0";
    return text;
}

std::string boolText(bool value) { return value ? "true" : "false"; }

std::string quoted(const std::string& text) { return json(text).dump(); }

template <std::size_t N>
std::string numbers(const std::array<double, N>& values) {
    std::string out = "[";
    for (std::size_t k = 0; k < N; ++k) out += (k ? ", " : "") + numberText(values[k]);
    return out + "]";
}

}  // namespace

std::string sceneToJson(const Scene& s) {
    std::string out = "{\n";
    const auto field = [&](const char* name, const std::string& text, bool last = false) {
        out += "  \"" + std::string(name) + "\": " + text + (last ? "\n" : ",\n");
    };
    field("format", quoted(kSceneFormat));
    field("version", std::to_string(s.realisticEye ? kSceneVersion : kClassicSceneVersion));
    field("a0", numberText(s.a0));
    field("b0", numberText(s.b0));
    field("x1", numberText(s.x1));
    field("r1", numberText(s.r1));
    field("x2", numberText(s.x2));
    field("r2", numberText(s.r2));
    field("v", numberText(s.v));
    field("tFactor", numberText(s.tFactor));
    field("n", numbers(s.n));
    field("ng", numberText(s.ng));
    field("dpt", numberText(s.dpt));
    field("rg", numberText(s.rg));
    field("xg", numbers(s.xg));
    const SceneView& view = s.view;
    field("view", "{\"step\": " + std::to_string(view.step) + ", \"left\": " + numberText(view.left) +
                      ", \"top\": " + numberText(view.top) + ", \"microscope\": " + boolText(view.microscope) +
                      ", \"leftMagnified\": " + boolText(view.leftMagnified) + ", \"savedStep\": " +
                      (view.savedStep ? std::to_string(*view.savedStep) : "null") + ", \"savedLeft\": " +
                      (view.savedStep ? numberText(view.savedLeft) : "null") + ", \"savedTop\": " +
                      (view.savedStep ? numberText(view.savedTop) : "null") + "}");
    field("presbyopicLimit", numberText(s.presbyopicLimit));
    std::string windows = "[";
    for (std::size_t k = 0; k < s.windows.size(); ++k) windows += (k ? ", " : "") + quoted(s.windows[k]);
    field("windows", windows + "]");
    field("pupil", numberText(s.pupil));
    field("light", "{\"stilesCrawford\": " + boolText(s.stilesCrawford) + ", \"abbeNumber\": " +
                       numberText(s.abbeNumber) + "}");
    field("chart", quoted(chartPlaceName(s.chart)));
    field("marks", "{\"farNear\": " + boolText(s.farNearMarks) + ", \"cardinal\": " +
                       boolText(s.cardinalMarks) + "}");
    if (s.realisticEye) {
        const SceneRealisticEye& e = *s.realisticEye;
        field("realisticEye", "{\"accommodation\": " + numberText(e.accommodation) + ", \"amplitude\": " +
                                  numberText(e.amplitude) + ", \"axialLength\": " + numberText(e.axialLength) + "}");
    }
    if (s.exercise) {
        const SceneExercise& e = *s.exercise;
        field("exercise", "{\"seed\": " + std::to_string(e.seed) + ", \"presbyopic\": " +
                              boolText(e.presbyopic) + ", \"tries\": " + std::to_string(e.tries) +
                              ", \"revealed\": " + boolText(e.revealed) + ", \"solved\": " +
                              boolText(e.solved) + "}",
              true);
    } else {
        field("exercise", "null", true);
    }
    out += "}\n";
    return out;
}

// --- Reachable lenses ------------------------------------------------------------------------

namespace {

/// The edge heights Y for which the radius search from `start` ends at radius + 0.005, as the
/// interval (low, high]; false when no height does.
bool heightsGivingRadius(double start, double arc, double limit, double radius, double* low,
                         double* high) {
    const auto reach = [&](double R) { return R * std::sin(arc / R); };
    double previous = std::numeric_limits<double>::quiet_NaN();
    double R = start;
    // The search walks this addition chain; a radius beyond its end is none it gives.
    for (int k = 0; k <= 20000; ++k) {
        if (R - 0.005 == radius) {
            *high = R >= limit ? std::numeric_limits<double>::infinity() : reach(R);
            if (k == 0) {
                *low = -std::numeric_limits<double>::infinity();
            } else {
                if (!(previous < limit)) return false;  // the search stopped before R
                *low = reach(previous);
            }
            return *low < *high;
        }
        if (R - 0.005 > radius || R >= limit) return false;
        previous = R;
        R += 0.01;
    }
    return false;
}

}  // namespace

bool lensReachable(double x1, double r1, double x2, double r2, double v, double presbyopicLimit) {
    const Eye start = startEye();
    if (x1 == start.centre[1] && r1 == start.radius[1] && x2 == start.centre[2] &&
        r2 == start.radius[2] && v == start.lensEdgeHeight)
        return true;
    const double l1 = start.arcLength[1], l2 = start.arcLength[2];
    const double u = start.lensEdgeX;
    double frontLow = 0, frontHigh = 0, backLow = 0, backHigh = 0;
    if (!heightsGivingRadius(2 * l1 / 3.14159, l1, 150.0, r1, &frontLow, &frontHigh)) return false;
    if (!heightsGivingRadius(2 * l2 / 3.14159, l2, 50.0, r2, &backLow, &backHigh)) return false;
    // The drag's clamps: the roundest lens (and the presbyopic limit) to the relaxed one.
    const double highest = l1 * 0.98;
    const double lowest = std::min(std::max(2 * l2 / 3.14159 * 1.17, presbyopicLimit), highest);
    const double low = std::max(frontLow, backLow);
    const double high = std::min({frontHigh, backHigh, highest});
    if (!(low < high && lowest <= high)) return false;
    if (!(x1 == u + r1 * std::cos(l1 / r1) && x2 == u - r2 * std::cos(l2 / r2))) return false;
    // The edge height follows from the front circle; where that circle misses x = u the
    // drag's height itself stays.
    Eye eye = start;
    eye.centre[1] = x1;
    eye.radius[1] = r1;
    eye.centre[2] = x2;
    eye.radius[2] = r2;
    eye.lensEdgeHeight = std::numeric_limits<double>::quiet_NaN();
    const double derived = withDerivedGeometry(eye).lensEdgeHeight;
    if (std::isnan(derived)) return v > low && v >= lowest && v <= high;
    return v == derived;
}

// --- Checking -------------------------------------------------------------------------------

namespace {

/// The field that is wrong and why: a pattern of the translations (context "SceneFile") with
/// the numbers and names to put in.
SceneRead fault(std::string field, const char* pattern, std::vector<std::string> arguments = {}) {
    SceneRead read{std::nullopt, std::move(field), fillIn(pattern, arguments), pattern, std::move(arguments)};
    return read;
}

bool isMenuPower(double power) {
    const double magnitude = std::fabs(power);
    return std::find(kMenuGlassPowers.begin(), kMenuGlassPowers.end(), magnitude) != kMenuGlassPowers.end();
}

/// Whether rg and xg are the shape the glasses menu gives a glass of power dpt, made of some
/// glass: the setup dialog changes the glass's index without reshaping the glass worn, so the
/// index it was shaped with need not be the scene's. That index, found back from the radius,
/// gives the centres; a file written by hand may round the numbers in their last digits.
bool isMenuShape(double dpt, double rg, const std::array<double, 2>& xg) {
    Spectacles glass;
    glass.power = dpt;
    glass.index = 1 + rg * std::fabs(dpt) / 2000.0;
    const Spectacles made = shaped(glass);
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(rg));
    const auto near = [&](double value, double menu) { return std::fabs(value - menu) <= tolerance; };
    return near(rg, made.radius) && near(xg[0], made.centre[0]) && near(xg[1], made.centre[1]);
}

}  // namespace

SceneRead checkScene(const Scene& s, const std::vector<std::string>& windowNames) {
    const auto finite = [](double value) { return std::isfinite(value); };
    const char* notFinite = QT_TRANSLATE_NOOP("SceneFile", "is not a finite number");
    if (!finite(s.a0)) return fault("a0", notFinite);
    if (!(s.a0 <= -25.0)) return fault("a0", QT_TRANSLATE_NOOP("SceneFile", "lies right of x = -25 mm, nearer than the figure can stand"));
    // The drag keeps the figure inside the view, and no view is wider than the widest.
    if (!(s.a0 >= viewOfStep(kWidestViewStep).left))
        return fault("a0", QT_TRANSLATE_NOOP("SceneFile", "lies left of the widest view, farther than the figure can be dragged"));
    if (!finite(s.b0)) return fault("b0", notFinite);
    if (std::fabs(s.a0) < 1.38 * std::fabs(s.b0))
        return fault("b0", QT_TRANSLATE_NOOP("SceneFile", "lies too far from the axis for a0 (more than atan(1 / 1.38) seen from the cornea)"));
    const std::pair<const char*, double> lens[] = {{"x1", s.x1}, {"r1", s.r1}, {"x2", s.x2}, {"r2", s.r2}, {"v", s.v}};
    for (const auto& [name, value] : lens)
        if (!finite(value)) return fault(name, notFinite);
    if (!finite(s.presbyopicLimit)) return fault("presbyopicLimit", notFinite);
    const double relaxedHeight = startEye().arcLength[1] * 0.98;
    if (!(s.presbyopicLimit >= 0 && s.presbyopicLimit < relaxedHeight))
        return fault("presbyopicLimit", QT_TRANSLATE_NOOP("SceneFile", "is outside 0 .. the relaxed lens's edge height"));
    if (!lensReachable(s.x1, s.r1, s.x2, s.r2, s.v, s.presbyopicLimit))
        return fault("x1, r1, x2, r2, v", QT_TRANSLATE_NOOP("SceneFile", "are neither the start lens nor a lens the lens drag gives"));
    if (!finite(s.tFactor)) return fault("tFactor", notFinite);
    if (!(1 / 1.3 < s.tFactor && s.tFactor < 1.3))
        return fault("tFactor", QT_TRANSLATE_NOOP("SceneFile", "is outside the retina drag's window (1 / 1.3, 1.3)"));
    for (int k = 0; k < 4; ++k)
        if (!finite(s.n[k])) return fault("n[" + std::to_string(k) + "]", notFinite);
    if (!finite(s.ng)) return fault("ng", notFinite);
    if (!finite(s.dpt)) return fault("dpt", notFinite);
    if (s.dpt != 0 && !isMenuPower(s.dpt)) return fault("dpt", QT_TRANSLATE_NOOP("SceneFile", "is neither 0 nor a power of the glasses menus"));
    if (!finite(s.rg)) return fault("rg", notFinite);
    for (int k = 0; k < 2; ++k)
        if (!finite(s.xg[k])) return fault("xg[" + std::to_string(k) + "]", notFinite);
    if (s.dpt != 0 && !isMenuShape(s.dpt, s.rg, s.xg))
        return fault("rg, xg", QT_TRANSLATE_NOOP("SceneFile", "are not the shape the glasses menu gives for dpt"));
    const SceneView& view = s.view;
    if (view.step < kWidestViewStep || view.step > kMagnifiedViewStep)
        return fault("view.step", QT_TRANSLATE_NOOP("SceneFile", "is not a step of the view table (-8 .. 2)"));
    const bool magnified = view.step == kMagnifiedViewStep;
    if (view.savedStep && (*view.savedStep < kWidestViewStep || *view.savedStep >= kMagnifiedViewStep))
        return fault("view.savedStep", QT_TRANSLATE_NOOP("SceneFile", "is not a normal view of the view table (-8 .. 1)"));
    if (view.microscope && !magnified) return fault("view.microscope", QT_TRANSLATE_NOOP("SceneFile", "is set for a normal view"));
    if (view.leftMagnified && magnified) return fault("view.leftMagnified", QT_TRANSLATE_NOOP("SceneFile", "is set for the magnified view"));
    if (magnified && !view.microscope && view.savedStep != kMagnifiedViewStep - 1)
        return fault("view.savedStep", QT_TRANSLATE_NOOP("SceneFile", "must be 1 when Zoom in reached the magnified view"));
    if ((magnified || view.leftMagnified) && !view.savedStep)
        return fault("view.savedStep", QT_TRANSLATE_NOOP("SceneFile", "is missing, yet the magnified view was reached"));
    // The edges: those of the step's view, up to what zooming out and in again changes.
    const auto near = [](double value, double table, double width) { return std::fabs(value - table) <= width * 1e-6; };
    const ViewBounds table = viewOfStep(view.step);
    const double width = table.right - table.left;
    if (!finite(view.left)) return fault("view.left", notFinite);
    if (!near(view.left, table.left, width)) return fault("view.left", QT_TRANSLATE_NOOP("SceneFile", "is not the left edge of the view's step"));
    if (!finite(view.top)) return fault("view.top", notFinite);
    if (!near(view.top, table.top, width)) return fault("view.top", QT_TRANSLATE_NOOP("SceneFile", "is not the top edge of the view's step"));
    if (view.savedStep) {
        const ViewBounds saved = viewOfStep(*view.savedStep);
        const double savedWidth = saved.right - saved.left;
        if (!finite(view.savedLeft)) return fault("view.savedLeft", notFinite);
        if (!near(view.savedLeft, saved.left, savedWidth))
            return fault("view.savedLeft", QT_TRANSLATE_NOOP("SceneFile", "is not the left edge of the saved view's step"));
        if (!finite(view.savedTop)) return fault("view.savedTop", notFinite);
        if (!near(view.savedTop, saved.top, savedWidth))
            return fault("view.savedTop", QT_TRANSLATE_NOOP("SceneFile", "is not the top edge of the saved view's step"));
    }
    for (std::size_t k = 0; k < s.windows.size(); ++k) {
        const std::string field = "windows[" + std::to_string(k) + "]";
        if (std::find(windowNames.begin(), windowNames.end(), s.windows[k]) == windowNames.end())
            return fault(field, QT_TRANSLATE_NOOP("SceneFile", "\"%1\" is no window of the program"), {s.windows[k]});
        if (std::find(s.windows.begin(), s.windows.begin() + long(k), s.windows[k]) != s.windows.begin() + long(k))
            return fault(field, QT_TRANSLATE_NOOP("SceneFile", "names a window twice"));
    }
    if (!finite(s.pupil)) return fault("pupil", notFinite);
    // The one pupil of every analysis, within the range the analyses accept.
    if (!(s.pupil >= kSmallestPupil && s.pupil <= kLargestPupil))
        return fault("pupil", QT_TRANSLATE_NOOP("SceneFile", "is outside %1 .. %2 mm"),
                     {numberText(kSmallestPupil), numberText(kLargestPupil)});
    if (!finite(s.abbeNumber)) return fault("light.abbeNumber", notFinite);
    if (!(s.abbeNumber >= kLowestAbbeNumber && s.abbeNumber <= kHighestAbbeNumber))
        return fault("light.abbeNumber", QT_TRANSLATE_NOOP("SceneFile", "is outside %1 .. %2"),
                     {numberText(kLowestAbbeNumber), numberText(kHighestAbbeNumber)});
    if (s.realisticEye) {
        const SceneRealisticEye& e = *s.realisticEye;
        if (!finite(e.amplitude)) return fault("realisticEye.amplitude", notFinite);
        if (!(e.amplitude > 0 && e.amplitude <= kNavarroMaxAccommodation))
            return fault("realisticEye.amplitude", QT_TRANSLATE_NOOP("SceneFile", "is outside (0, %1] D"),
                         {numberText(kNavarroMaxAccommodation)});
        if (!finite(e.accommodation)) return fault("realisticEye.accommodation", notFinite);
        if (!(e.accommodation >= 0 && e.accommodation <= e.amplitude))
            return fault("realisticEye.accommodation", QT_TRANSLATE_NOOP("SceneFile", "is outside 0 .. the amplitude"));
        if (!finite(e.axialLength)) return fault("realisticEye.axialLength", notFinite);
        if (!axialLengthAccepts(e.axialLength))
            return fault("realisticEye.axialLength", QT_TRANSLATE_NOOP("SceneFile", "is outside the retina drag's %1 .. %2 mm"),
                         {numberText(kShortestAxialLength), numberText(kLongestAxialLength)});
    }
    if (s.exercise) {
        if (!(s.exercise->tries >= 0 && s.exercise->tries <= kMaxExerciseTries))
            return fault("exercise.tries", QT_TRANSLATE_NOOP("SceneFile", "is outside 0 .. %1"), {std::to_string(kMaxExerciseTries)});
        if (!exerciseModel(s.exercise->seed, s.exercise->presbyopic, s.realisticEye.has_value()))
            return fault("exercise.seed", QT_TRANSLATE_NOOP("SceneFile", "gives no eye within the eye lengths of the retina drag"));
    }
    return {};
}

// --- Reading --------------------------------------------------------------------------------

namespace {

/// Takes the fields of one JSON object, remembering the first one that is missing or of the
/// wrong type.
class Fields {
public:
    Fields(const json& object, std::string prefix) : object_(object), prefix_(std::move(prefix)) {}

    bool ok() const { return field_.empty(); }
    SceneRead fault() const { return {std::nullopt, field_, fillIn(pattern_, arguments_), pattern_, arguments_}; }

    /// notType: the problem when the field is of another type ("is not a number").
    const json* take(const char* name, bool (json::*is)() const, const char* notType) {
        if (!ok()) return nullptr;
        const auto found = object_.find(name);
        if (found == object_.end()) return fail(name, QT_TRANSLATE_NOOP("SceneFile", "is missing"));
        if (!((*found).*is)()) {
            // A number that is not finite is written as null.
            if (found->is_null() && is == &json::is_number) return fail(name, QT_TRANSLATE_NOOP("SceneFile", "is not a finite number"));
            return fail(name, notType);
        }
        return &*found;
    }
    void number(const char* name, double* out) {
        if (const json* value = take(name, &json::is_number, QT_TRANSLATE_NOOP("SceneFile", "is not a number"))) *out = value->get<double>();
    }
    template <std::size_t N>
    void numbers(const char* name, std::array<double, N>* out) {
        const json* value = take(name, &json::is_array, QT_TRANSLATE_NOOP("SceneFile", "is not a list of numbers"));
        if (value == nullptr) return;
        if (value->size() != N) {
            fail(name, QT_TRANSLATE_NOOP("SceneFile", "must hold %1 numbers"), {std::to_string(N)});
            return;
        }
        for (std::size_t k = 0; k < N; ++k) {
            const json& item = (*value)[k];
            const std::string itemName = std::string(name) + "[" + std::to_string(k) + "]";
            if (!item.is_number()) {
                fail(itemName, item.is_null() ? QT_TRANSLATE_NOOP("SceneFile", "is not a finite number")
                                              : QT_TRANSLATE_NOOP("SceneFile", "is not a number"));
                return;
            }
            (*out)[k] = item.get<double>();
        }
    }
    void boolean(const char* name, bool* out) {
        if (const json* value = take(name, &json::is_boolean, QT_TRANSLATE_NOOP("SceneFile", "is not true or false"))) *out = value->get<bool>();
    }
    /// An integer within [lowest, highest]; with `present`, null is allowed and leaves it false.
    void integer(const char* name, long long lowest, long long highest, long long* out, bool* present = nullptr) {
        if (!ok()) return;
        const auto found = object_.find(name);
        if (found == object_.end()) {
            fail(name, QT_TRANSLATE_NOOP("SceneFile", "is missing"));
            return;
        }
        if (present != nullptr) {
            *present = !found->is_null();
            if (!*present) return;
        }
        if (!(found->is_number_integer() || found->is_number_unsigned())) {
            fail(name, QT_TRANSLATE_NOOP("SceneFile", "is not a whole number"));
            return;
        }
        if (found->is_number_unsigned() && found->get<unsigned long long>() > (unsigned long long)highest) {
            fail(name, QT_TRANSLATE_NOOP("SceneFile", "is out of range"));
            return;
        }
        const long long value = found->get<long long>();
        if (value < lowest || value > highest) {
            fail(name, QT_TRANSLATE_NOOP("SceneFile", "is out of range (%1 .. %2)"), {std::to_string(lowest), std::to_string(highest)});
            return;
        }
        *out = value;
    }
    const json* object(const char* name, bool orNull = false) {
        if (!ok()) return nullptr;
        const auto found = object_.find(name);
        if (found != object_.end() && orNull && found->is_null()) return nullptr;
        return take(name, &json::is_object, QT_TRANSLATE_NOOP("SceneFile", "is not an object"));
    }
    /// Adopts the first fault of the fields of a nested object.
    void adopt(const Fields& inner) {
        if (ok() && !inner.ok()) {
            field_ = inner.field_;
            problem_ = inner.problem_;
            pattern_ = inner.pattern_;
            arguments_ = inner.arguments_;
        }
    }

    std::string field_, problem_;
    const char* pattern_ = "";
    std::vector<std::string> arguments_;

private:
    const json* fail(const std::string& name, const char* pattern, std::vector<std::string> arguments = {}) {
        field_ = prefix_ + name;
        problem_ = fillIn(pattern, arguments);
        pattern_ = pattern;
        arguments_ = std::move(arguments);
        return nullptr;
    }
    const json& object_;
    std::string prefix_;
};

}  // namespace

SceneRead sceneFromJson(std::string_view text, const std::vector<std::string>& windowNames) {
    const json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) return fault("", QT_TRANSLATE_NOOP("SceneFile", "is not a JSON document"));
    if (!doc.is_object()) return fault("", QT_TRANSLATE_NOOP("SceneFile", "is not a JSON object"));
    Fields top(doc, "");
    if (const json* format = top.take("format", &json::is_string, QT_TRANSLATE_NOOP("SceneFile", "is not a text"))) {
        if (format->get<std::string>() != kSceneFormat)
            return fault("format", QT_TRANSLATE_NOOP("SceneFile", "is \"%1\", not an OCUL scene (\"%2\")"),
                         {format->get<std::string>(), kSceneFormat});
    }
    long long version = 0;
    top.integer("version", 1, std::numeric_limits<int>::max(), &version);
    if (!top.ok()) return top.fault();
    if (version > kSceneVersion)
        return fault("version", QT_TRANSLATE_NOOP("SceneFile", "is %1, newer than this program reads (%2)"),
                     {std::to_string(version), std::to_string(kSceneVersion)});

    Scene s;
    top.number("a0", &s.a0);
    top.number("b0", &s.b0);
    top.number("x1", &s.x1);
    top.number("r1", &s.r1);
    top.number("x2", &s.x2);
    top.number("r2", &s.r2);
    top.number("v", &s.v);
    top.number("tFactor", &s.tFactor);
    top.numbers("n", &s.n);
    top.number("ng", &s.ng);
    top.number("dpt", &s.dpt);
    top.number("rg", &s.rg);
    top.numbers("xg", &s.xg);
    if (const json* view = top.object("view")) {
        Fields f(*view, "view.");
        long long step = 0, saved = 0;
        bool hasSaved = false;
        f.integer("step", -1000, 1000, &step);
        f.number("left", &s.view.left);
        f.number("top", &s.view.top);
        f.boolean("microscope", &s.view.microscope);
        f.boolean("leftMagnified", &s.view.leftMagnified);
        f.integer("savedStep", -1000, 1000, &saved, &hasSaved);
        s.view.step = int(step);
        if (hasSaved) {
            s.view.savedStep = int(saved);
            f.number("savedLeft", &s.view.savedLeft);
            f.number("savedTop", &s.view.savedTop);
        }
        top.adopt(f);
    }
    top.number("presbyopicLimit", &s.presbyopicLimit);
    if (const json* windows = top.take("windows", &json::is_array, QT_TRANSLATE_NOOP("SceneFile", "is not a list of window names"))) {
        for (std::size_t k = 0; k < windows->size(); ++k) {
            const json& name = (*windows)[k];
            if (!name.is_string()) return fault("windows[" + std::to_string(k) + "]", QT_TRANSLATE_NOOP("SceneFile", "is not a window name"));
            s.windows.push_back(name.get<std::string>());
        }
    }
    top.number("pupil", &s.pupil);
    // Files written before the wave optics have no light: white light without the
    // Stiles–Crawford effect through crown glass, as the program starts.
    if (top.ok() && doc.contains("light")) {
        if (const json* light = top.object("light")) {
            Fields f(*light, "light.");
            f.boolean("stilesCrawford", &s.stilesCrawford);
            f.number("abbeNumber", &s.abbeNumber);
            top.adopt(f);
        }
    }
    if (top.ok() && doc.contains("chart")) {  // older files have none: the chart at the figure
        const json& chart = doc["chart"];
        const std::optional<ChartPlace> place =
            chart.is_string() ? chartPlaceNamed(chart.get<std::string>()) : std::nullopt;
        if (!place) return fault("chart", QT_TRANSLATE_NOOP("SceneFile", "is not \"figure\", \"distance\" or \"reading\""));
        s.chart = *place;
    }
    if (const json* marks = top.object("marks")) {
        Fields f(*marks, "marks.");
        f.boolean("farNear", &s.farNearMarks);
        f.boolean("cardinal", &s.cardinalMarks);
        top.adopt(f);
    }
    // Files from before the realistic eye hold the classic eye.
    if (const json* eye = version >= 2 && doc.contains("realisticEye") ? top.object("realisticEye", true) : nullptr) {
        Fields f(*eye, "realisticEye.");
        SceneRealisticEye e;
        f.number("accommodation", &e.accommodation);
        f.number("amplitude", &e.amplitude);
        f.number("axialLength", &e.axialLength);
        s.realisticEye = e;
        top.adopt(f);
    }
    if (top.ok() && !doc.contains("exercise")) return fault("exercise", QT_TRANSLATE_NOOP("SceneFile", "is missing"));
    if (const json* exercise = top.object("exercise", true)) {
        Fields f(*exercise, "exercise.");
        SceneExercise e;
        long long seed = 0, tries = 0;
        f.integer("seed", 0, std::numeric_limits<std::uint32_t>::max(), &seed);
        f.boolean("presbyopic", &e.presbyopic);
        f.integer("tries", 0, kMaxExerciseTries, &tries);
        f.boolean("revealed", &e.revealed);
        if (exercise->contains("solved")) f.boolean("solved", &e.solved);  // older files: not solved
        e.seed = std::uint32_t(seed);
        e.tries = int(tries);
        s.exercise = e;
        top.adopt(f);
    }
    if (!top.ok()) return top.fault();
    SceneRead checked = checkScene(s, windowNames);
    if (!checked.field.empty() || !checked.problem.empty()) return checked;
    return {s, "", "", "", {}};
}

}  // namespace ocul
