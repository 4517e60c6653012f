// The standard file dialogs, modal over the active window.
#include "platform/file_dialog.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QString>

#include "platform/internal/bridge.h"
#include "platform/internal/dialog_impl.h"
#include "platform/save_file_dialog.h"

namespace CP {

namespace {

QString folderName(const std::string& folder) { return QFile::decodeName(QByteArray::fromStdString(folder)); }

std::string fileName(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

std::string openFileDialog(const char* caption, const std::string& folder, const char* filter) {
    CP::internal::ensureApplication();
    CP::internal::FocusReturn focus;
    QFileDialog dialog(QApplication::activeWindow(), QString::fromUtf8(caption), folderName(folder),
                       QString::fromUtf8(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setWindowModality(Qt::ApplicationModal);
    std::string chosen;
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        chosen = fileName(dialog.selectedFiles().first());
    focus.restore();
    return chosen;
}

std::string saveFileDialog(const char* caption, const std::string& folder, const char* filter) {
    CP::internal::ensureApplication();
    CP::internal::FocusReturn focus;
    const QString chosen = saveFileName(QApplication::activeWindow(), QString::fromUtf8(caption), folderName(folder),
                                        QStringList{QString::fromUtf8(filter)});
    focus.restore();
    return fileName(chosen);
}

}  // namespace CP
