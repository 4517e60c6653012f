#pragma once
// Drives modal dialogs and message boxes from inside their own event loop: the action
// runs once a modal widget is active. Whatever the action leaves open is closed after
// it (a failed check returns early), and if no modal widget appears every open dialog is
// rejected, so that a test fails instead of hanging.
#include <functional>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace modal_driver {

inline void whenModal(std::function<void(QWidget*)> action, int triesLeft = 400) {
    QTimer::singleShot(0, [action = std::move(action), triesLeft]() mutable {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            // isActiveWindow() is already true for a dialog over the active window; wait
            // until the dialog itself has the activation and so the keyboard.
            if (!QTest::qWaitFor([&] { return modal == nullptr || QApplication::activeWindow() == modal; }))
                qWarning("the modal widget did not become active");
            if (modal != nullptr) action(modal.data());
            if (modal != nullptr && modal->isVisible()) {
                if (auto* d = qobject_cast<QDialog*>(modal.data()))
                    d->reject();
                else
                    modal->close();
            }
            return;
        }
        if (triesLeft > 0) {
            whenModal(std::move(action), triesLeft - 1);
            return;
        }
        qWarning("no modal widget appeared");
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d != nullptr && d->isVisible()) d->reject();
    });
}

}  // namespace modal_driver
