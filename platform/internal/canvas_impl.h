#pragma once
/// The inner state of a window's canvas: the kept picture, the drawing state in world
/// coordinates, the widgets that show it and the mouse objects attached to it.
/// Internal to platform/ and its tests.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QMargins>
#include <QPainter>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include "platform/canvas.h"
#include "platform/mouse.h"
#include "platform/world_map.h"

class QMainWindow;

namespace CP::internal {

/// Coordinates beyond this many pixels from the drawing area's origin are treated as
/// far off: the primitive is not drawn (nothing on any screen is that large, and Qt's
/// integer rasteriser must never see such values).
inline constexpr double kFarPixel = 1.0e6;

/// Colour-reference value (0x00BBGGRR) to the picture's pixel value (0xFFRRGGBB) and back.
constexpr std::uint32_t toPixelValue(std::uint32_t ref) {
    return 0xFF000000u | ((ref & 0xFFu) << 16) | (ref & 0xFF00u) | ((ref >> 16) & 0xFFu);
}
constexpr std::uint32_t toColorRef(std::uint32_t pixel) {
    return ((pixel >> 16) & 0xFFu) | (pixel & 0xFF00u) | ((pixel & 0xFFu) << 16);
}

class DrawingArea;

/// Sets `count` pixels from `row` on to `colour`: a few stores, then the written part copied
/// onto what follows, doubling (a copy moves many pixels per instruction, a loop of stores
/// one).
inline void fillPixels(std::uint32_t* row, long long count, std::uint32_t colour) {
    long long done = std::min<long long>(count, 16);
    for (long long k = 0; k < done; ++k) row[k] = colour;
    while (done < count) {
        const long long part = std::min(done, count - done);
        std::memcpy(row + done, row, std::size_t(part) * sizeof(std::uint32_t));
        done += part;
    }
}

/// A font fitted to a character height and width in pixels, with its metrics, made once
/// per face and size: fitting and matching a font is far dearer than drawing a text.
struct FittedFont {
    QFont font;
    QFontMetricsF metricsF;
    QFontMetrics metrics;
    explicit FittedFont(const QFont& f) : font(f), metricsF(f), metrics(f) {}
};

}  // namespace CP::internal

struct CPCanvas::Impl {
    QImage picture;       ///< the kept picture, device pixels, Format_RGB32
    /// The kept scene: the part of the picture drawn while drawing into the scene, as large
    /// as the picture and laid out like it (same stride), so that a pixel offset names the
    /// same pixel in both. Null until the canvas first draws into it.
    QImage scene;
    bool intoScene = false;  ///< primitives draw into the scene, not the picture
    /// Device pixels drawn into the scene that the picture has not taken over yet; they
    /// are copied over when drawing into the scene ends (or when pixel() or pictureOf()
    /// read the picture before that; no event is handled while drawing into the scene).
    QRect sceneAhead;
    qreal dpr = 1.0;      ///< device pixels per logical pixel
    CP::WorldMap map;     ///< world -> logical pixels of the drawing area
    bool closed = false;  ///< the user closed the window

    // Drawing state.
    CPColor pen{0};
    CPColor fill{0x00FFFFFFu};
    CPColor background{-1};
    CPColor textColor{0};  ///< text is always black
    int penWidth = 1;
    CPFillStyle style = HS_SOLID;
    double curX = 0.0, curY = 0.0;  ///< current position, world coordinates
    QFont font;
    /// `font` with its metrics; null until first needed after `font` was set directly.
    std::shared_ptr<const CP::internal::FittedFont> fitted;
    /// The fitted font of `font`, made on first use.
    const CP::internal::FittedFont& fontInUse();

    /// One painter kept open on the picture between the primitives drawn by Qt (declared
    /// after the picture, so it ends before the picture goes).
    std::unique_ptr<QPainter> painter;
    /// The open painter, begun when needed; its pen, brush and font are the caller's to set.
    QPainter& openPainter();
    /// Ends the painter: before the picture's bits are read, written or copied directly.
    void endPainter();
    /// The picture's pixels for writing directly (the painter ended when the picture is
    /// shared, so both always write the same pixels).
    std::uint32_t* bitsForWriting();
    /// A painter kept open on the scene, for drawing into it.
    std::unique_ptr<QPainter> scenePainter;
    /// Makes the scene a copy of the picture when it does not exist yet or has another size.
    void ensureScene();
    /// What the primitives draw into: the scene while drawing into it, else the picture;
    /// its open painter and its pixels for writing directly.
    QImage& target() { return intoScene ? scene : picture; }
    QPainter& targetPainter();
    std::uint32_t* targetBits();
    /// Puts the scene's pixels back over a rectangle of device pixels of the picture.
    void restoreFromScene(const QRect& device);
    /// Copies into the picture what was drawn into the scene since the last time.
    void catchUp();

    QPointer<QMainWindow> top;                 ///< the top-level window
    /// The frame a window manager put around it (left, top, right, bottom), once known.
    std::optional<QMargins> frame;
    QPointer<CP::internal::DrawingArea> area;  ///< shows the picture, takes the mouse
    std::vector<CPMouse::Impl*> mice;          ///< attached mouse objects

    /// Schedules a repaint of a rectangle of logical pixels (clipped to the area).
    void touch(const QRectF& logical, double margin);
    void touchAll();
};

struct CPMouse::Impl {
    CPMouse* owner = nullptr;
    CPCanvas::Impl* canvas = nullptr;  ///< null once the window is gone
    unsigned mask = 0;
    CPMouse::Callback callback = nullptr;
    unsigned event = 0;
    double x = 0.0, y = 0.0;
};

namespace CP::internal {

/// The widget that shows a window's kept picture and delivers its mouse events.
class DrawingArea : public QWidget {
public:
    DrawingArea(CPCanvas* canvas, QWidget* parent);
    CPCanvas* canvas() const { return canvas_; }
    /// The part of the area scheduled for repainting and not painted yet.
    QRegion pendingRegion() const;
    /// Marks a rectangle for repainting. The rectangles are collected (neighbours merged)
    /// and handed to Qt at once when it comes to repaint the window.
    void schedule(const QRect& rect);
    /// Paints the pending part at once (before a pause, so the user sees each step).
    void flush();
    void detach() { canvas_ = nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    /// Hands one event at a position of the area to the attached mouse objects.
    void deliver(unsigned code, QPointF at);
    /// A left press is being delivered (true) or its release (false); while one is owed,
    /// the application is watched for menus opening.
    void setReleaseOwed(bool owed);
    /// Delivers the release a left press is owed at the last position delivered, when the
    /// real one cannot come (a menu or modal dialog took the mouse) or was lost.
    void endDrag();
    /// Shows the area's cursor on its window, where Qt may have left another.
    void showCursor();
    /// Hands the collected rectangles to Qt as one update.
    void post();
    CPCanvas* canvas_;
    std::vector<QRect> dirty_;  ///< marked, not handed to Qt yet
    QRegion requested_;         ///< handed to Qt, not painted yet
    bool updateAsked_ = false;  ///< a repaint of the window is scheduled
    bool releaseOwed_ = false;  ///< a left press was delivered, its release not yet
    QPointF lastAt_;            ///< the position of the last event delivered
    QObject* menuWatch_;        ///< on the application while a release is owed
};

/// The context menu of every window: copy, save and print the kept picture.
void showContextMenu(QWidget* area, const QImage& picture, QPoint globalPos);
/// The picture of a canvas as logical pixels (device-pixel ratio kept).
QImage pictureOf(const CPCanvas* canvas);

/// Fills, in an opaque 32-bit image (every pixel's top byte 0xFF), the region 4-connected
/// to (sx, sy) whose pixels are not `border`, with `fill` (both opaque too).
/// Returns the bounding rectangle of the filled pixels (empty when nothing was filled).
QRect borderFill(std::uint32_t* bits, int width, int height, qsizetype strideWords, int sx,
                 int sy, std::uint32_t border, std::uint32_t fill);

/// Draws the straight line between the pixels (x0, y0) and (x1, y1), both ends included,
/// `thickness` pixels wide, into an opaque 32-bit image, clipped to it. The same end points
/// always give the same pixels. With `source` (an image laid out like `bits`) each pixel of
/// the line takes the source's pixel instead of `colour`. Returns the bounding rectangle
/// of the pixels written.
QRect drawSegment(std::uint32_t* bits, int width, int height, qsizetype strideWords, long long x0,
                  long long y0, long long x1, long long y1, int thickness, std::uint32_t colour,
                  const std::uint32_t* source = nullptr);

}  // namespace CP::internal

namespace CP::internal {
/// The canvases of every window that exists, oldest first.
std::vector<CPCanvas::Impl*>& liveCanvases();
/// The screen size pretended by tests; 0 x 0 when the real screen counts.
extern int screenOverrideWidth;
extern int screenOverrideHeight;
}  // namespace CP::internal
