// The window manager's frame around a top-level window, read from the X server through
// the connection Qt uses (the EWMH properties _NET_SUPPORTING_WM_CHECK, _NET_SUPPORTED and
// _NET_FRAME_EXTENTS). On other windowing systems nothing is known.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>

#include "platform/internal/window_frame.h"

namespace {

// Each query borrows Qt's xcb connection, looks up the atoms it needs by name and blocks until the
// server replies; nothing is cached between calls. The helpers turn a missing connection, atom,
// property or window into a null, none or empty value, which the public functions pass on as a
// default result or nullopt. requestFrameExtents alone waits for no answer to its message: what
// the window manager sets in response is read later with frameExtents. Replies come from malloc,
// so Reply releases them with free.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// Null without an application object or when Qt runs on another platform than X11. Qt owns the
// connection, so it must not be closed here.
xcb_connection_t* connection() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The 1 means "only if it exists": a name that no client has interned yields XCB_ATOM_NONE instead
// of a new atom, as does a failed request.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr));
    return reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

/// The 32-bit values of a window's property of the given type; empty when it has none.
std::vector<uint32_t> property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                               xcb_atom_t type) {
    if (name == XCB_ATOM_NONE) return {};
    // Reads without deleting, from offset 0. The length counts 32-bit units, so at most 1024
    // values arrive.
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 1024), nullptr));
    // For a property of another type the server still replies, with the actual type and no data; a
    // missing property has format 0.
    if (reply == nullptr || reply->format != 32 || reply->type != type) return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 16 bytes make 4 values. They are copied because the reply is freed
    // on return.
    return std::vector<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

xcb_window_t rootWindow(xcb_connection_t* c) {
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    return screens.rem > 0 ? screens.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

// winId() would create a native window, so the created flag is tested first and a mere query has
// no such side effect.
xcb_window_t nativeWindow(QWidget* top) {
    return top != nullptr && top->isWindow() && top->testAttribute(Qt::WA_WState_Created)
               ? xcb_window_t(top->winId())
               : xcb_window_t(XCB_WINDOW_NONE);
}

}  // namespace

namespace CP::internal {

WindowManagerSupport windowManagerSupport() {
    WindowManagerSupport support;
    xcb_connection_t* c = connection();
    if (c == nullptr) return support;
    const xcb_window_t root = rootWindow(c);
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    // A window manager that has ended may leave its property on the root behind; the check
    // window it names exists, and names itself, only while the window manager runs.
    const std::vector<uint32_t> named = property(c, root, check, XCB_ATOM_WINDOW);
    if (named.empty()) return support;
    // If the named window is gone, the request fails and the result is empty.
    const std::vector<uint32_t> self = property(c, named[0], check, XCB_ATOM_WINDOW);
    if (self.empty() || self[0] != named[0]) return support;
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    for (uint32_t supported : property(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM)) {
        if (supported == extents) support.setsFrameExtents = true;
        if (supported == request) support.answersFrameRequests = true;
    }
    // Requests are answered through the extents property, so they count only when that is
    // supported too.
    support.answersFrameRequests = support.answersFrameRequests && support.setsFrameExtents;
    return support;
}

void requestFrameExtents(QWidget* top) {
    xcb_connection_t* c = connection();
    if (c == nullptr || top == nullptr) return;
    const xcb_window_t window = xcb_window_t(top->winId());  // made now if not yet
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    // The message goes to the root window, where this mask reaches the window manager;
    // event.window tells which window is meant.
    xcb_send_event(c, 0, rootWindow(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    // No reply is awaited that would push the queued message out, so it is flushed here.
    xcb_flush(c);
}

std::optional<QMargins> frameExtents(QWidget* top) {
    xcb_connection_t* c = connection();
    const xcb_window_t window = nativeWindow(top);
    if (c == nullptr || window == XCB_WINDOW_NONE) return std::nullopt;
    // left, right, top, bottom
    const std::vector<uint32_t> v = property(c, window, atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (v.size() != 4) return std::nullopt;
    // QMargins takes left, top, right, bottom: the values 1, 2, 30, 4 become QMargins(1, 30, 2,
    // 4).
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

// Translates the window's own origin to root coordinates, so the frame is not included and the
// result is in X pixels, not scaled to Qt's logical ones.
std::optional<QPoint> clientTopLeft(QWidget* top) {
    xcb_connection_t* c = connection();
    const xcb_window_t window = nativeWindow(top);
    if (c == nullptr || window == XCB_WINDOW_NONE) return std::nullopt;
    const Reply<xcb_translate_coordinates_reply_t> reply(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, rootWindow(c), 0, 0), nullptr));
    if (reply == nullptr) return std::nullopt;
    return QPoint(reply->dst_x, reply->dst_y);
}

}  // namespace CP::internal
