#pragma once
/// Left-button and move events of one window's drawing area, in that window's world
/// coordinates. While a handler runs no other event is dispatched. Every press and double
/// click is followed by exactly one LeftButtonUp: where the button came up, or, when a menu
/// or modal dialog took the mouse first, at the last position delivered, or at the first
/// move that shows the button up.
class CPWindow;

class CPMouse {
public:
    /// Event codes; registerEvents takes their union as its mask.
    enum : unsigned {
        LeftButtonDown = 0x0100,
        LeftButtonUp = 0x0200,
        LeftButtonDoubleClick = 0x0800,
        Move = 0x8000,
    };
    using Callback = void (*)(CPMouse&);

    explicit CPMouse(CPWindow* window);
    ~CPMouse();
    CPMouse(const CPMouse&) = delete;
    CPMouse& operator=(const CPMouse&) = delete;

    void registerEvents(unsigned mask, Callback callback);
    unsigned event() const;   ///< code of the event being handled
    double userX() const;     ///< world x of the event; continues beyond the view while captured
    double userY() const;
    void setCapture(CPWindow* window);
    void releaseCapture();
    void setCursor(int idc);  ///< IDC_CROSS or IDC_ARROW

    struct Impl;
    Impl* impl() const { return d_; }
private:
    Impl* d_;
};
