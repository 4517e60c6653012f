// The command line's report of a scene's figures.
#include "model/scene_report.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "model/geometry.h"
#include "model/glasses.h"
#include "model/refraction.h"
#include "model/state.h"

namespace ocul {

namespace {

// Gives the shortest text that reads back to the same double. JSON has no infinity or NaN, hence
// null. The 32 characters suffice, as the longest such text, like -1.7976931348623157e+308, has
// 24.
std::string number(double value) {
    if (!std::isfinite(value)) return "null";
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    const std::string text(buf, end);
    // to_chars would give "-0", which a JSON reader may take for an integer and so lose the sign.
    return value == 0 && std::signbit(value) ? "-0.0" : text;
}

}  // namespace

std::string sceneReport(const std::string& file) {
    const RefractionFigures figures = currentRefraction();
    const double area = f();
    std::string out = "{\n";
    // Inserts text unquoted, so callers pass finished JSON. Only the final field sets last, which
    // leaves out the comma.
    const auto field = [&](const char* name, const std::string& text, bool last = false) {
        out += "  \"" + std::string(name) + "\": " + text + (last ? "\n" : ",\n");
    };
    field("format", "\"" + std::string(kReportFormat) + "\"");
    field("version", "1");
    // dump adds the quotes and escapes. A path need not be valid UTF-8, and with replace the bad
    // bytes become replacement characters instead of raising an exception.
    field("file", file.empty() ? "null" : nlohmann::json(file).dump(-1, ' ', false,
                                                                     nlohmann::json::error_handler_t::replace));
    field("objectPoint", "{\"x\": " + number(a0) + ", \"y\": " + number(b0) + "}");
    // Infinity is caught before number, which would turn it into null; NaN still becomes null.
    field("blurArea", std::isinf(area) ? "\"inf\"" : number(area));
    field("lensRadii", "{\"front\": " + number(r[1]) + ", \"back\": " + number(r[2]) + "}");
    field("eyeLength", number(eyeLength()));
    // The glass radius is kept without glasses, so power 0 reports 0 directly and does not ask the
    // shape.
    field("glasses", "{\"power\": " + number(dpt) + ", \"powerFromShape\": " +
                         number(dpt == 0 ? 0.0 : glassesPower()) + "}");
    field("refraction", "{\"farPoint\": " + number(figures.farVergence) + ", \"nearPoint\": " + number(figures.nearVergence) +
                            ", \"amplitude\": " + number(figures.amplitude) + ", \"currentFocus\": " +
                            number(figures.currentFocus) + ", \"prescription\": " + number(figures.prescription) +
                            ", \"bestMenuGlasses\": " + number(figures.bestMenuPower) +
                            ", \"farPointWithBestGlasses\": " + number(figures.farPointWithBestGlasses.vergence) + "}",
          true);
    out += "}\n";
    return out;
}

}  // namespace ocul
