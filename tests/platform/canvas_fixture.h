#pragma once
// A window whose world coordinates are its pixels with y upward, and helpers to read
// its kept picture: world (i + 0.5, h - j - 0.5) is the centre of pixel (i, j).
#include <cstdint>
#include <memory>
#include <vector>

#include <QPoint>

#include "platform/internal/canvas_impl.h"
#include "platform/window.h"

namespace canvastest {

inline constexpr std::uint32_t kWhite = 0x00FFFFFF;
inline constexpr std::uint32_t kBlack = 0x00000000;
inline constexpr std::uint32_t kRed = 0x000000FF;   // colour-reference layout
inline constexpr std::uint32_t kBlue = 0x00FF0000;
inline constexpr std::uint32_t kGreen = 0x0000FF00;

struct PixelWindow {
    int w, h;
    std::unique_ptr<CPWindow> window;
    PixelWindow(int width, int height) : w(width), h(height) {
        window = std::make_unique<CPWindow>("canvas test", CPSize{w, h}, CPPosition{0, 0});
        window->window(0.0, w, 0.0, h);
        window->clear(CPColor(kWhite));
    }
    CPWindow* operator->() const { return window.get(); }
    double wx(double px) const { return px + 0.5; }       ///< world x of a pixel column's centre
    double wy(double py) const { return h - py - 0.5; }   ///< world y of a pixel row's centre
    void moveTo(double px, double py) { window->move(wx(px), wy(py)); }
    void lineTo(double px, double py) { window->draw(wx(px), wy(py)); }
    std::uint32_t at(int px, int py) const { return window->pixel(px, py); }
    std::vector<std::uint32_t> picture() const {
        std::vector<std::uint32_t> all;
        all.reserve(std::size_t(w) * std::size_t(h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) all.push_back(at(x, y));
        return all;
    }
    long count(std::uint32_t colour) const {
        long n = 0;
        for (std::uint32_t c : picture()) n += c == colour;
        return n;
    }
    const CP::internal::DrawingArea* area() const { return window->impl()->area; }
};

}  // namespace canvastest
