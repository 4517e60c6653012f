// Push buttons and edit fields of dialogs and panels, bound by control number. They may
// be constructed before the application object: the text they show is kept with the
// dialog and given to the widget whenever it exists.
#include "platform/internal/dialog_impl.h"

#include <QLineEdit>

void CPDialog::Impl::setText(int id, const std::string& newText) {
    Control& bound = controls[id];
    bound.text = newText;
    if (bound.widget == nullptr) return;
    CP::internal::applyControlText(bound.widget, newText);
    if (bound.widget->isVisible()) bound.widget->repaint();  // shown at once, not at the next dispatch
}

std::string CPDialog::Impl::text(int id) const {
    const auto found = controls.find(id);
    return found == controls.end() ? std::string() : found->second.text;
}

CPButtonBase::CPButtonBase(CPDialog& dialog, int control, Callback callback)
    : dialog_(dialog), control_(control) {
    dialog_.impl()->control(control_).callback = callback;
}

CPButtonBase::~CPButtonBase() {
    // The dialog object outlives its buttons (it is constructed first).
    dialog_.impl()->control(control_).callback = nullptr;
}

void CPButtonBase::setText(const char* text) { dialog_.impl()->setText(control_, text != nullptr ? text : ""); }

std::string CPButtonBase::text() const { return dialog_.impl()->text(control_); }

CPEdit::CPEdit(CPDialog& dialog, int control) : dialog_(dialog), control_(control) {
    dialog_.impl()->control(control_);
}

CPEdit::~CPEdit() = default;

void CPEdit::setText(const char* text) { dialog_.impl()->setText(control_, text != nullptr ? text : ""); }

std::string CPEdit::getText() const { return dialog_.impl()->text(control_); }

void CPEdit::setReadOnly(bool readOnly) {
    CPDialog::Impl::Control& bound = dialog_.impl()->control(control_);
    bound.readOnly = readOnly;
    if (auto* edit = qobject_cast<QLineEdit*>(bound.widget.data())) edit->setReadOnly(readOnly);
}
