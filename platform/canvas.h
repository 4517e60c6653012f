#pragma once
/// Drawing in world coordinates on a window's drawing area. The picture is kept in an
/// image (at the screen's device-pixel ratio): every call draws into it at once and
/// schedules a repaint of only the pixels it touched. No antialiasing, so flood fills
/// and overpainting see exact colours. Non-finite or far-off coordinates draw nothing of
/// that primitive.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/types.h"
#include "platform/world_map.h"

class CPCanvas {
public:
    CPCanvas(const CPCanvas&) = delete;
    CPCanvas& operator=(const CPCanvas&) = delete;
    virtual ~CPCanvas();

    /// Maps x1 to the left edge, x2 to the right, y1 to the bottom, y2 to the top.
    void window(double x1, double x2, double y1, double y2);
    const CP::WorldMap& worldMap() const;
    /// True while the window is open; false once the user has closed it.
    bool isWindow() const;

    CPColor penColor(CPColor c);     ///< returns the previous pen colour
    CPColor fillColor(CPColor c);    ///< returns the previous fill colour
    int penWidthM(int width);        ///< returns the previous pen width
    CPFillStyle fillStyle(CPFillStyle style);  ///< returns the previous style
    CPColor bkColor(CPColor c);      ///< text background; CPColor(-1) = transparent

    void move(double x, double y);
    void draw(double x, double y);
    /// Outline of the ellipse inscribed in the box (x1, y1)-(x2, y2), counterclockwise on
    /// screen from the ray through (x3, y3) to the ray through (x4, y4).
    void arc(double x1, double y1, double x2, double y2,
             double x3, double y3, double x4, double y4);
    void ellipse(double x1, double y1, double x2, double y2);
    void rectangle(double x1, double y1, double x2, double y2);
    void clear(CPColor c);
    /// Border fill from the seed, stepping only between pixels that share a side. While
    /// drawing into the scene it reads the scene, not the picture.
    void floodFill(double x, double y, CPColor border);

    /// The kept scene: a second copy of the picture that holds only what was drawn into it,
    /// the static part of the picture without what moves over it. While drawIntoScene(true)
    /// is in force every primitive draws into the scene, and flood fills read the scene
    /// only, so that nothing drawn over the scene (rays, axes, marks) can lead a fill
    /// astray; when it ends, the picture takes over the scene wherever the scene was drawn
    /// into (what lay on top there is gone and is drawn again by its owner). The pen
    /// CPColor::scene() puts the scene's pixels back: a line drawn with it gives its pixels
    /// their colour in the scene; a rectangle, an ellipse or an arc puts back its whole
    /// box. The scene starts as a copy of the picture. Returns the previous setting.
    bool drawIntoScene(bool on);
    /// True when lines to the world point are drawn: finite, and not so far off that the
    /// primitive is left out.
    bool reaches(double x, double y) const;

    /// Font with a character height and an average character width in world units.
    void textFont(const char* face, double height, double width);
    int textWidth(const char* text);   ///< pixels
    int textHeight(const char* text);  ///< pixels
    /// Writes text with the left end of its baseline at the current position.
    void text(const char* text);

    /// Pixel of the kept picture, colour-reference layout; (px, py) in drawing-area
    /// pixels from the top-left. Outside the area: 0xFFFFFFFF.
    std::uint32_t pixel(int px, int py) const;
    /// Every pixel of the kept picture as pixel() reads them, row by row from the top-left,
    /// read in one pass.
    std::vector<std::uint32_t> pixels() const;
    /// Pixel under a world point.
    std::uint32_t pixelAt(double x, double y) const;
    /// Called with every text written and its world position (for checks of the output).
    std::function<void(std::string_view text, double x, double y)> onText;

    struct Impl;
    Impl* impl() const { return d_.get(); }

protected:
    CPCanvas();
    std::unique_ptr<Impl> d_;
};
