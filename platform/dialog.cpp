// Dialogs and panels: the program-lifetime objects and their two ways of being shown,
// modally over a window with an event loop of their own, or as a panel inside a window.
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "platform/internal/bridge.h"
#include "platform/internal/dialog_impl.h"

// The dialog objects are constructed before the application object exists: only the
// bindings and texts are recorded here; no Qt object is touched.
CPDialog::Impl::Impl(const CP::DialogLayout* dialogLayout) : layout(dialogLayout) {
    if (layout == nullptr) return;
    for (const CP::ControlLayout& entry : layout->controls)
        if (entry.id != 0 && entry.text != nullptr) controls[entry.id].text = entry.text;
}

void CPDialog::Impl::press(int id) {
    const auto found = controls.find(id);
    if (found != controls.end() && found->second.callback != nullptr) found->second.callback();
}

CPDialog::CPDialog(CPResourceId layout) : d_(new Impl(layout.dialog())) {}

CPDialog::~CPDialog() {
    // Destroyed after the application object when the object lives for the whole
    // program: then the widgets are gone with the application (or are left to the
    // process's end), and must not be touched.
    if (QCoreApplication::instance() != nullptr && d_->widget != nullptr) delete d_->widget.data();
    delete d_;
}

void CPDialog::close(int code) {
    if (!d_->isOpen()) return;
    if (auto* dialog = qobject_cast<QDialog*>(d_->widget.data()))
        dialog->done(code);
    else
        d_->widget->hide();
}

bool CPDialog::isOpen() const { return d_->isOpen(); }

namespace CP::internal {

int runModal(CPDialog::Impl& impl, QWidget* owner, QPoint origin) {
    if (impl.isOpen()) return 0;  // already running: a second show of the same dialog does nothing
    auto* dialog = qobject_cast<QDialog*>(impl.ensureWidget(owner, true));
    if (dialog == nullptr) return 0;
    // Modal for the whole program: the owner, its panels and the other window take no
    // input while the dialog is open.
    dialog->setWindowModality(Qt::ApplicationModal);
    if (impl.layout != nullptr)
        dialog->move(origin + QPoint(unitsToPixelsX(impl.layout->x, impl.base),
                                     unitsToPixelsY(impl.layout->y, impl.base)));
    if (QWidget* first = impl.firstFocusControl()) first->setFocus(Qt::TabFocusReason);
    // Escape and the close button end the loop through reject(), code 0, without calling
    // any of the program's callbacks.
    FocusReturn focus;
    const QPointer<QDialog> guard(dialog);
    const int code = dialog->exec();
    // The widgets live only while the dialog is open; the texts stay with the bindings.
    // So each show starts afresh, and no dialog widget is left for the end of the program.
    if (guard != nullptr) {
        delete guard.data();
        for (auto& entry : impl.controls) entry.second.widget = nullptr;
    }
    focus.restore();
    return code;
}

void showPanel(CPDialog::Impl& impl, QWidget* area, CP::Corner corner, CPPosition offset) {
    if (area == nullptr) return;
    QWidget* panel = impl.ensureWidget(area, false);
    int x = offset.x;
    int y = offset.y;
    if (corner == CP::Corner::TopRight || corner == CP::Corner::BottomRight) x += area->width() - panel->width();
    if (corner == CP::Corner::BottomLeft || corner == CP::Corner::BottomRight) y += area->height() - panel->height();
    panel->move(x, y);
    panel->show();
    panel->raise();
}

}  // namespace CP::internal

int CPModalDialog::show(CPWindow* owner) {
    CP::internal::ensureApplication();
    QWidget* top = owner != nullptr ? CP::internal::topLevelWidget(owner) : nullptr;
    QWidget* area = owner != nullptr ? CP::internal::drawingArea(owner) : nullptr;
    QPoint origin;
    if (area != nullptr)
        origin = area->mapToGlobal(QPoint(0, 0));
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        origin = screen->availableGeometry().topLeft();
    return CP::internal::runModal(*d_, top, origin);
}

void CPModelessDialog::show(CPWindow* owner, CP::Corner corner, CPPosition offset) {
    if (owner == nullptr) return;
    CP::internal::ensureApplication();
    CP::internal::showPanel(*d_, CP::internal::drawingArea(owner), corner, offset);
}
