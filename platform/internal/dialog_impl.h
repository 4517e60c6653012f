#pragma once
/// The inner state of a dialog or panel: the bindings of its controls by number, the
/// texts they show, and its widgets once it has been shown. The state exists from the
/// dialog object's construction (possibly before the application object); the widgets
/// are made on the first show. Internal to platform/ and its tests.
#include <map>
#include <string>

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include "platform/dialog.h"
#include "platform/dialog_units.h"

struct CPDialog::Impl {
    struct Control {
        CPButtonBase::Callback callback = nullptr;
        std::string text;  ///< UTF-8; what the control shows (kept while it has no widget)
        bool readOnly = false;  ///< an edit field that takes no typing
        QPointer<QWidget> widget;
    };

    const CP::DialogLayout* layout = nullptr;
    std::map<int, Control> controls;  ///< numbered controls of the layout and bound numbers
    QPointer<QWidget> widget;         ///< the QDialog, or the panel frame
    CP::internal::DialogBaseUnits base;

    explicit Impl(const CP::DialogLayout* dialogLayout);

    Control& control(int id) { return controls[id]; }
    void setText(int id, const std::string& text);
    std::string text(int id) const;
    void press(int id);  ///< a button was clicked: call the program's callback

    /// Builds the widgets, replacing any made for another parent or kind: a modal dialog
    /// (a QDialog owned by the top-level `parent`, may be null) or a panel (a child frame
    /// of the drawing area `parent`). Returns the dialog widget.
    QWidget* ensureWidget(QWidget* parent, bool modal);
    /// The first control of the layout that takes the keyboard focus.
    QWidget* firstFocusControl() const;
    bool isOpen() const { return widget != nullptr && widget->isVisible(); }
};

namespace CP::internal {
/// Remembers which widget has the keyboard focus and gives it back after a modal dialog
/// or message box has closed, without waiting for the window system to hand the
/// activation back.
class FocusReturn {
public:
    FocusReturn();
    void restore();
private:
    QPointer<QWidget> focus_;
};
/// Shows a text in a control widget (button, edit field or label).
void applyControlText(QWidget* control, const std::string& text);
/// Runs a dialog modally with the given top-level owner (may be null); `origin` is the
/// global position of the top-left of the owner's drawing area. Returns the close code.
int runModal(CPDialog::Impl& dialog, QWidget* owner, QPoint origin);
/// Opens a panel as a child of `area` with its `corner` at that corner of the area,
/// moved by `offset`.
void showPanel(CPDialog::Impl& dialog, QWidget* area, CP::Corner corner, CPPosition offset);
}  // namespace CP::internal
