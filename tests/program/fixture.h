#pragma once
// The program's real start-up and shutdown for tests, on a pretended screen so that no
// window size depends on the machine; and a few readers of the pictures the program drew.
#include <QImage>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "interaction/mouse.h"
#include "model/chart_place.h"
#include "model/exercise.h"
#include "model/navarro_eye.h"
#include "model/state.h"
#include "numeric/numeric_window.h"
#include "platform/dialog.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "render/main_window.h"
#include "render/projector.h"
#include "shell/layouts.h"
#include "shell/ocul.h"
#include "shell/oculwind.h"

/// start(): the model as a fresh process holds it, then the program's start-up (gmain's
/// steps before the main loop). stop(): deletePointers and the pointers reset, so the next
/// start begins from nothing.
class ProgramFixture {
public:
    void start(int screenWidth = 1920, int screenHeight = 1080) {
        resetProcessState();
        CP::testing::overrideScreenSize(screenWidth, screenHeight);
        ocul::startUp();
    }

    void stop() {
        ocul::deletePointers();
        ocul::pWnd1 = nullptr;
        ocul::pWnd2 = nullptr;
        ocul::pMouse = nullptr;
        ocul::pMenu = nullptr;
        CP::testing::overrideScreenSize(0, 0);
    }

    /// What start-up does not set itself: the variables a program load initialises, and
    /// the microscope button's caption, which lives as long as the program.
    static void resetProcessState() {
        ocul::state = ocul::running;
        ocul::dpt = 0.0;
        ocul::glDist = 7.5;
        ocul::tFactor = 1.0;
        ocul::maxFactor = 1.3;
        ocul::presbyopicLimit = 0.0;
        ocul::showFarNearMarks = false;
        ocul::showCardinalMarks = false;
        ocul::pupilDiameter = 6.0;
        ocul::chartPlace = ocul::ChartPlace::Figure;
        ocul::exercise.reset();
        ocul::stilesCrawford = false;
        ocul::glassAbbeNumber = 58.6;
        ocul::realisticEye = false;
        ocul::accommodation = 0.0;
        ocul::accommodationAmplitude = ocul::kNavarroMaxAccommodation;
        ocul::axialLength = ocul::kNavarroAxialLength;
        ocul::rg = 0.0;
        ocul::xg[0] = ocul::xg[1] = 0.0;
        std::memset(ocul::ag, 0, sizeof ocul::ag);
        std::memset(ocul::bg, 0, sizeof ocul::bg);
        ocul::xleftOld = ocul::xrightOld = ocul::ybottomOld = ocul::ytopOld = 0.0;
        ocul::microButton.setText(ocul::layouts::microscope.controls[0].text);
    }
};

namespace programtest {

/// A window's picture, pixel by pixel (colour-reference layout).
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int px, int py) const { return pixels[std::size_t(py) * std::size_t(width) + std::size_t(px)]; }
    bool operator==(const Picture&) const = default;
    long count(std::uint32_t colour) const {
        long n = 0;
        for (std::uint32_t p : pixels) n += p == colour;
        return n;
    }
    /// True when (px, py) touches (in its 3 x 3 neighbourhood) a pixel of another colour.
    bool onBorder(int px, int py) const {
        const std::uint32_t c = at(px, py);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int qx = px + dx, qy = py + dy;
                if (qx < 0 || qy < 0 || qx >= width || qy >= height) continue;
                if (at(qx, qy) != c) return true;
            }
        return false;
    }
};

inline Picture picture(const CPWindow* window) {
    Picture pic;
    const CPSize size = window->drawingAreaSize();
    pic.width = size.width;
    pic.height = size.height;
    pic.pixels = window->pixels();
    return pic;
}

/// Writes a picture as a PNG, for looking at it.
inline bool savePng(const Picture& pic, const QString& path) {
    QImage image(pic.width, pic.height, QImage::Format_RGB32);
    for (int py = 0; py < pic.height; ++py)
        for (int px = 0; px < pic.width; ++px) {
            const std::uint32_t c = pic.at(px, py);
            image.setPixel(px, py, qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
        }
    return image.save(path, "PNG");
}

/// How a picture differs from a reference picture of the same size.
struct Difference {
    long total = 0;
    long inside = 0;       ///< differing pixels away from every colour border of the reference
    long strayLines = 0;   ///< lineColor pixels where the reference has none
    long missingLines = 0; ///< lineColor pixels of the reference that are gone
};

inline Difference compare(const Picture& now, const Picture& reference) {
    Difference d;
    for (int py = 0; py < now.height; ++py)
        for (int px = 0; px < now.width; ++px) {
            const std::uint32_t a = now.at(px, py), b = reference.at(px, py);
            if (a == b) continue;
            ++d.total;
            if (a == ocul::lineColor) ++d.strayLines;
            if (b == ocul::lineColor) ++d.missingLines;
            if (!reference.onBorder(px, py)) ++d.inside;
        }
    return d;
}

/// The colours the main window's scene is painted with (the regions, their outlines, the lines).
inline bool sceneColour(std::uint32_t c) {
    return c == ocul::backColor || c == ocul::eyeColor || c == ocul::lenseColor || c == ocul::glassesColor ||
           c == ocul::lineColor || c == ocul::eyeEdgeColor() || c == ocul::lensEdgeColor() ||
           c == ocul::glassesEdgeColor();
}

}  // namespace programtest
