#pragma once
// Drives modal dialogs and message boxes from inside their own event loop: the action
// runs once a modal widget is active. If none appears, every open dialog is rejected so
// that the test fails instead of hanging.
#include <functional>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

namespace modal_driver {

inline void whenModal(std::function<void(QWidget*)> action, int triesLeft = 400) {
    QTimer::singleShot(0, [action = std::move(action), triesLeft]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            action(modal);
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
