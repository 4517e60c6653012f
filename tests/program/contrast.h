#pragma once
// The contrast of two colours as the web's accessibility guidelines define it: relative
// luminance of sRGB, (lighter + 0.05) / (darker + 0.05).
#include <algorithm>
#include <cmath>

namespace programtest {

inline double luminance(int red, int green, int blue) {
    const auto channel = [](int c) {
        const double s = c / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(red) + 0.7152 * channel(green) + 0.0722 * channel(blue);
}

inline double contrastOf(double luminanceA, double luminanceB) {
    return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

}  // namespace programtest
