// The message box: a caption, a text and one OK button, no icon, preceded by the default
// beep and modal for the whole program. The keyboard focus goes back where it was.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include "platform/app.h"
#include "platform/internal/bridge.h"
#include "platform/internal/dialog_impl.h"

namespace CP {

int msgBox(const char* caption, int /*style: only MB_OK exists*/, const char* text) {
    CP::internal::ensureApplication();
    CP::internal::FocusReturn focus;
    QWidget* over = QApplication::activeModalWidget();
    if (over == nullptr) over = QApplication::activeWindow();

    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(caption != nullptr ? caption : ""),
                    QString::fromUtf8(text != nullptr ? text : ""), QMessageBox::Ok, over);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));  // in every language, as the program writes it
    QApplication::beep();
    box.exec();

    focus.restore();
    return 1;  // the OK button's code, the only way out of the box
}

}  // namespace CP
