#pragma once
/// Layouts of menus, dialogs and panels as plain data tables. The program keeps all of
/// its layouts together in one place and hands them to the platform by CPResourceId.
#include <span>

// A layout's texts are marked with QT_TRANSLATE_NOOP (platform/translate.h); the platform
// translates them when it builds the menu or dialog: menus in the context "Menu", dialogs
// and panels in "Dialog".
#include "platform/translate.h"

namespace CP {

enum class MenuItemKind {
    Command,    ///< runs its handler
    Check,      ///< a switch: choosing it flips its check mark, then runs its handler
    Choice,     ///< a command that is one of a choice (CPMenu::setChoiceOn says which is on)
    Separator,  ///< a line between groups of items (text and id unused)
};

struct MenuItemLayout {
    const char* text;  ///< with "&" before the mnemonic letter
    int id;            ///< item number the handler is registered under
    MenuItemKind kind = MenuItemKind::Command;
    const char* shortcut = nullptr;  ///< a key of the item's window, in Qt's portable text ("Ctrl+O")
};

struct MenuPopupLayout {
    const char* text;
    std::span<const MenuItemLayout> items;
};

struct MenuLayout {
    const char* name;
    std::span<const MenuPopupLayout> popups;
};

enum class ControlKind {
    PushButton,
    DefaultPushButton,   ///< takes Enter unless another push button has the focus
    Edit,                ///< one-line field with a border, scrolls horizontally
    Label,               ///< static left-aligned text (may hold several lines)
    RecessedFrame,
    HorizontalLine,
    VerticalLine,
};

/// One control; positions and sizes in dialog units (x: 1/4 of the average character
/// width of the dialog font, y: 1/8 of its character height).
struct ControlLayout {
    ControlKind kind;
    int id;            ///< control number, 0 for controls no program code binds
    int x, y, w, h;
    const char* text;  ///< initial text, nullptr for none
};

enum class DialogFrame {
    Caption,      ///< caption with system menu (dialogs)
    ThinBorder,   ///< thin border, no caption, no system menu (panels inside a window)
};

struct DialogLayout {
    const char* name;
    const char* title;
    const char* fontFace;
    int fontPointSize;
    DialogFrame frame;
    int x, y;          ///< dialog units, relative to the top-left of the owner's drawing area
    int w, h;          ///< dialog units
    std::span<const ControlLayout> controls;  ///< layout order = tab order
};

}  // namespace CP

/// Names a layout. The layout data must outlive every object built from it.
class CPResourceId {
public:
    constexpr CPResourceId(const CP::MenuLayout& menu) : menu_(&menu) {}
    constexpr CPResourceId(const CP::DialogLayout& dialog) : dialog_(&dialog) {}
    constexpr const CP::MenuLayout* menu() const { return menu_; }
    constexpr const CP::DialogLayout* dialog() const { return dialog_; }
private:
    const CP::MenuLayout* menu_ = nullptr;
    const CP::DialogLayout* dialog_ = nullptr;
};
