// A window's keys: one filter on the application sees every key press first, and hands
// those meant for a window with a handler to that handler.
#include "platform/keys.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include <map>
#include <optional>

#include "platform/internal/bridge.h"
#include "platform/internal/canvas_impl.h"
#include "platform/window.h"

namespace CP {

namespace {

/// Shift+F10 or the Menu key (without other modifiers).
bool contextMenuKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Menu) return mods == Qt::NoModifier;
    return event.key() == Qt::Key_F10 && mods == Qt::ShiftModifier;
}

/// The property that marks the widget whose menu the keys open in its window.
constexpr const char* menuProperty = "oculMenuByKeys";

/// The widget whose menu the keys open in a window: its drawing area, else the widget marked
/// for it, else the one with the focus.
QWidget* menuWidget(QWidget* window) {
    // DrawingArea has no meta-object of its own: findChild would take any widget for it.
    QWidget* marked = nullptr;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (dynamic_cast<internal::DrawingArea*>(child) != nullptr) return child;
        if (marked == nullptr && child->property(menuProperty).toBool()) marked = child;
    }
    if (marked != nullptr) return marked;
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && focus->window() == window && focus->contextMenuPolicy() != Qt::NoContextMenu &&
                   focus->contextMenuPolicy() != Qt::PreventContextMenu
               ? focus
               : nullptr;
}

/// Opens the right-button menu of the window's drawing area (or marked widget) as the
/// keyboard does it.
bool openContextMenu(QWidget* window) {
    QWidget* area = menuWidget(window);
    if (area == nullptr || !area->isVisible()) return false;
    const QPoint middle = area->rect().center();
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, middle, area->mapToGlobal(middle));
    QCoreApplication::sendEvent(area, &menuEvent);
    return true;
}

std::optional<Key> keyOf(const QKeyEvent& event, bool* shift) {
    *shift = event.modifiers().testFlag(Qt::ShiftModifier);
    // Other modifiers belong to shortcuts and mnemonics.
    const Qt::KeyboardModifiers others =
        event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (others != Qt::NoModifier) return std::nullopt;
    switch (event.key()) {
        case Qt::Key_Left: return Key::Left;
        case Qt::Key_Right: return Key::Right;
        case Qt::Key_Up: return Key::Up;
        case Qt::Key_Down: return Key::Down;
        case Qt::Key_Escape: return Key::Escape;
        case Qt::Key_1: return Key::Digit1;
        case Qt::Key_2: return Key::Digit2;
        case Qt::Key_3: return Key::Digit3;
        case Qt::Key_F2: return Key::F2;
        default: break;
    }
    return std::nullopt;
}

class KeyFilter : public QObject {
public:
    std::map<const QWidget*, KeyHandler> handlers;  ///< by the window's top-level widget

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        // The menu bar's own keyboard navigation keeps its arrows and Escape.
        if (qobject_cast<QMenuBar*>(widget) != nullptr) return false;
        if (contextMenuKey(*static_cast<QKeyEvent*>(event))) return openContextMenu(widget->window());
        const auto found = handlers.find(widget->window());
        if (found == handlers.end() || found->second == nullptr) return false;
        bool shift = false;
        const auto key = keyOf(*static_cast<QKeyEvent*>(event), &shift);
        if (!key) return false;
        // The event may pass up from the focus widget to its parents: the handler's answer
        // does not change on the way, so asking it again at each of them is harmless.
        return found->second(KeyPress{*key, shift});
    }
};

KeyFilter* filter() {
    static QPointer<KeyFilter> kept;
    if (kept == nullptr) {
        kept = new KeyFilter;
        kept->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(kept);
    }
    return kept;
}

}  // namespace

void enableKeyboardContextMenus() { filter(); }

void openMenuByKeys(QWidget* widget) {
    filter();
    widget->setProperty(menuProperty, true);
}

void setKeyHandler(CPWindow& window, KeyHandler handler) {
    QWidget* top = internal::topLevelWidget(&window);
    if (top == nullptr) return;
    KeyFilter* f = filter();
    if (handler == nullptr) {
        f->handlers.erase(top);
        return;
    }
    if (f->handlers.find(top) == f->handlers.end())
        QObject::connect(top, &QObject::destroyed, f, [f, top] { f->handlers.erase(top); });
    f->handlers[top] = handler;
}

}  // namespace CP
