#pragma once
/// Small value types of the platform layer shared by every window, canvas and dialog.
#include <cstdint>

/// A colour in the colour-reference layout: red in bits 0-7, green 8-15, blue 16-23,
/// top byte zero. CPColor(-1) is "no colour" (a transparent text background).
/// CPColor::scene() is the pen of the kept scene (CPCanvas::drawIntoScene): what is drawn
/// with it shows the scene's own pixels again.
class CPColor {
public:
    static constexpr CPColor scene() { return CPColor(kSceneRef); }
    constexpr CPColor() = default;
    constexpr CPColor(std::uint32_t ref) : ref_(ref) {}
    constexpr CPColor(int ref) : ref_(static_cast<std::uint32_t>(ref)) {}
    constexpr CPColor(int red, int green, int blue)
        : ref_((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16)) {}
    constexpr std::uint32_t ref() const { return ref_; }
    constexpr bool isNone() const { return (ref_ >> 24) != 0 && ref_ != kSceneRef; }
    constexpr bool isScene() const { return ref_ == kSceneRef; }
    constexpr int red() const { return ref_ & 0xFF; }
    constexpr int green() const { return (ref_ >> 8) & 0xFF; }
    constexpr int blue() const { return (ref_ >> 16) & 0xFF; }
    constexpr bool operator==(const CPColor&) const = default;
private:
    static constexpr std::uint32_t kSceneRef = 0x02000000u;
    std::uint32_t ref_ = 0;
};

/// A size in pixels (a window's drawing area).
struct CPSize {
    int width = 0;
    int height = 0;
};

/// A position in pixels (a window's outer top-left corner on the screen, or an offset).
struct CPPosition {
    int x = 0;
    int y = 0;
};

/// Fill style of ellipses, rectangles and flood fills.
enum CPFillStyle : int { HS_HOLLOW = -1, HS_SOLID = -2 };

/// System cursor shapes.
enum : int { IDC_ARROW = 32512, IDC_CROSS = 32515 };

/// Window-system metrics in pixels: sizing border, caption bar and one-line menu bar height.
enum : int { SM_CYCAPTION = 4, SM_CYMENU = 15, SM_CYFRAME = 33 };
int GetSystemMetrics(int index);

namespace CP {
/// A corner of a window's drawing area, for placing modeless panels.
enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };
/// Message box styles.
enum : int { MB_OK = 0 };
}  // namespace CP
