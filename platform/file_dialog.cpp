// The standard file dialogs, modal over the active window.
#include "platform/file_dialog.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QString>

#include "platform/internal/bridge.h"
#include "platform/internal/dialog_impl.h"

namespace CP {

namespace {

std::string run(QFileDialog::AcceptMode mode, const char* caption, const std::string& folder, const char* filter,
                const char* defaultSuffix) {
    CP::internal::ensureApplication();
    CP::internal::FocusReturn focus;
    QFileDialog dialog(QApplication::activeWindow(), QString::fromUtf8(caption), QFile::decodeName(QByteArray::fromStdString(folder)),
                       QString::fromUtf8(filter));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (defaultSuffix != nullptr) dialog.setDefaultSuffix(QString::fromUtf8(defaultSuffix));
    dialog.setWindowModality(Qt::ApplicationModal);
    std::string chosen;
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        chosen = QFile::encodeName(dialog.selectedFiles().first()).toStdString();
    focus.restore();
    return chosen;
}

}  // namespace

std::string openFileDialog(const char* caption, const std::string& folder, const char* filter) {
    return run(QFileDialog::AcceptOpen, caption, folder, filter, nullptr);
}

std::string saveFileDialog(const char* caption, const std::string& folder, const char* filter,
                           const char* defaultSuffix) {
    return run(QFileDialog::AcceptSave, caption, folder, filter, defaultSuffix);
}

}  // namespace CP
