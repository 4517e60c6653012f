// Giving the keyboard focus back after a modal dialog or message box.
#include <QApplication>

#include "platform/internal/dialog_impl.h"

namespace CP::internal {

FocusReturn::FocusReturn() : focus_(QApplication::focusWidget()) {}

void FocusReturn::restore() {
    if (focus_ == nullptr || !focus_->isVisible()) return;
    // The window system hands the activation back some time later; the program goes on
    // at once (the setup dialog stays open for a field to be corrected), so Qt is told
    // now which window and widget have the keyboard.
    QWidget* window = focus_->window();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    focus_->setFocus(Qt::OtherFocusReason);
}

}  // namespace CP::internal
