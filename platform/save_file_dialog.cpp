// The save dialog: the default suffix follows the chosen file type, so that Qt adds it to a
// name without an extension before it asks about replacing the file.
#include "platform/save_file_dialog.h"

#include <algorithm>

#include <QFileDialog>
#include <QRegularExpression>

namespace CP {

QString filterExtension(const QString& filter) {
    static const QRegularExpression firstPattern(QStringLiteral("\\(\\s*\\*\\.([A-Za-z0-9_]+)[\\s)]"));
    const QRegularExpressionMatch m = firstPattern.match(filter);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString saveFileName(QWidget* parent, const QString& caption, const QString& start,
                     const QStringList& filters, int* chosen) {
    QFileDialog dialog(parent, caption, start);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setWindowModality(Qt::ApplicationModal);
    const auto follow = [&dialog](const QString& filter) { dialog.setDefaultSuffix(filterExtension(filter)); };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
    if (!filters.isEmpty()) {
        dialog.selectNameFilter(filters.first());
        follow(filters.first());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    if (chosen != nullptr) *chosen = int(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())));
    return dialog.selectedFiles().first();
}

}  // namespace CP
