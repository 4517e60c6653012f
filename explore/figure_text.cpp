// Texts of the figures, through the program's locale-free number formatting.
#include "explore/figure_text.h"

#include <cmath>

#include "model/text.h"

namespace ocul::explore {

namespace {

constexpr const char* kMinus = "\xE2\x88\x92";  // U+2212 MINUS SIGN

/// printf "%.<decimals>f" in the C locale, with a true minus sign and an optional plus.
std::string fixed(double value, int decimals, bool plus = false) {
    char buf[64];
    if (!formatFixed(buf, sizeof buf, std::fabs(value), 1, decimals)) return "–";
    std::string digits = buf;
    // A value that rounds to zero shows no sign.
    bool zero = true;
    for (char c : digits)
        if (c >= '1' && c <= '9') zero = false;
    if (zero) return digits;
    if (value < 0) return kMinus + digits;
    return plus ? "+" + digits : digits;
}

}  // namespace

std::string vergenceText(double dioptres) {
    if (!std::isfinite(dioptres)) return "–";
    return fixed(dioptres, 2, true) + " D";
}

std::string distanceText(double dioptres) {
    if (!std::isfinite(dioptres)) return "–";
    if (std::fabs(dioptres) < 0.0005) return "infinity";
    const double mm = 1000.0 / std::fabs(dioptres);
    const std::string length = mm >= 1000.0 ? fixed(mm / 1000.0, 2) + " m" : fixed(mm / 10.0, 1) + " cm";
    return dioptres < 0 ? length : length + " behind the eye";
}

std::string focusText(const BestFocus& focus) {
    if (focus.beyondRange < 0) return "nearer than 2.5 cm (< " + vergenceText(kNearestVergence) + ")";
    if (focus.beyondRange > 0) return "beyond " + vergenceText(kFarthestVergence);
    return distanceText(focus.vergence) + " (" + vergenceText(focus.vergence) + ")";
}

std::string refractiveErrorWord(double farVergence) {
    if (!std::isfinite(farVergence)) return "–";
    if (farVergence < -0.25) return "short-sighted (myopic)";
    if (farVergence > 0.25) return "far-sighted (hyperopic)";
    return "normal-sighted";
}

std::string glassesText(double power) {
    if (power == 0) return "none";
    return fixed(power, 1, true) + (power > 0 ? " dpt (convex)" : " dpt (concave)");
}

std::string millimetreText(double x) {
    if (!std::isfinite(x)) return "–";
    return fixed(x, 2) + " mm";
}

std::string clearVisionText(double vergence, double nearVergence, double farVergence) {
    if (!std::isfinite(vergence)) return "–";
    if (vergence < nearVergence) return "nearer than the near point: blurred";
    if (vergence > farVergence) return "beyond the far point: blurred";
    return "in the range of clear vision";
}

}  // namespace ocul::explore
