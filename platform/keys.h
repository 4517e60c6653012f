#pragma once
/// Keys pressed in a window, whichever of its widgets has the keyboard focus (its drawing
/// area or a button of a panel over it), before that widget sees them. Modal dialogs, menus
/// and the menu bar keep their keys.
class CPWindow;
class QWidget;

namespace CP {

/// The keys a window can take: the arrows, Escape, the digits 1, 2, 3 (of the main
/// keyboard or the keypad) and F2.
enum class Key { Left, Right, Up, Down, Escape, Digit1, Digit2, Digit3, F2 };

struct KeyPress {
    Key key = Key::Escape;
    bool shift = false;  ///< Shift held
};

/// Called at each press (auto-repeat included) of one of the keys; returns true when it
/// used the key, which then goes nowhere else, or false to leave the key to the widgets.
using KeyHandler = bool (*)(KeyPress press);

/// Sets the window's handler (nullptr: none).
void setKeyHandler(CPWindow& window, KeyHandler handler);

/// Shift+F10 and the Menu key open a window's right-button menu over the middle of its
/// drawing area, in every window with one; each drawing area calls this when it is made.
void enableKeyboardContextMenus();

/// In a window without a drawing area, Shift+F10 and the Menu key open the right-button menu
/// of this widget (over its middle) wherever the focus is in the window; in a window without
/// one, the menu of the widget with the focus.
void openMenuByKeys(QWidget* widget);

}  // namespace CP
