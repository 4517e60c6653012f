#pragma once
/// A top-level window with a title, an optional menu bar and a drawing area of a fixed
/// pixel size that the user cannot resize. Shown at once when constructed; destroying it
/// closes it (with its panels) and detaches every mouse object attached to it.
#include <functional>
#include <string>

#include "platform/canvas.h"
#include "platform/types.h"

class CPMenu;
class QWidget;

class CPWindow : public CPCanvas {
public:
    CPWindow(const char* title, CPMenu* menu, CPSize drawingArea, CPPosition outerTopLeft);
    CPWindow(const char* title, CPSize drawingArea, CPPosition outerTopLeft);
    ~CPWindow() override;

    static int screenWidth();
    static int screenHeight();

    CPSize drawingAreaSize() const;
    /// The window's outer frame on the screen (title bar and borders included where a
    /// window manager draws them), for placing other windows beside it.
    CPPosition frameTopLeft() const;
    CPSize frameSize() const;
    /// The window's top-level widget, to own the windows kept above it (the analysis
    /// windows are its tool windows).
    QWidget* topLevel() const;
    /// Gives the drawing area another size, its outer top-left corner staying where it is:
    /// the world window keeps its edges, the picture is blank (white) until drawn again, and
    /// panels shown on the area stay where they were put.
    void resizeDrawingArea(CPSize drawingArea);
    /// Gives the window the keyboard focus (its drawing area takes the keys).
    void takeFocus();

    /// Draws the whole picture afresh from the program's state, as a full redraw does.
    /// When set, the framework calls it to draw the picture again at a higher resolution
    /// (saving and printing the picture), on a canvas of the window's size whose pixels
    /// are finer; it must draw on this window only and change nothing but its pixels.
    std::function<void()> redraw;
    /// When set, the text a printout puts under the picture (the window's title goes above it).
    std::function<std::string()> printCaption;
};
