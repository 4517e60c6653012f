#pragma once
/// The frame a window manager puts around a top-level window of the program's own Qt widgets
/// (the analysis windows), for placing it by its outer rectangle.
class QWidget;

namespace CP {

struct FrameMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
};

/// The frame around a shown top-level widget, waited for briefly when the window manager has
/// not told it yet; all zero without a window manager (or on a windowing system other than X11).
FrameMargins frameMargins(QWidget* top);

}  // namespace CP
