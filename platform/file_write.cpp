// Writing a document made in memory to its file, whole or not at all.
#include "platform/internal/file_write.h"
#include "platform/save_whole.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QString>

namespace CP {

bool saveWhole(const QString& path, const std::function<bool(QIODevice&)>& write, QString* reason) {
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile()) {
        if (reason != nullptr) *reason = QStringLiteral("it is not a regular file");
        return false;
    }
    QSaveFile file(path);
    // Unbuffered: QSaveFile's commit does not see a write that fails only when its buffer is
    // flushed, and would rename the cut-off file into place. A writer that does not tell of
    // a failed write (QSvgGenerator) leaves the error on the file, which commit would clear.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && write(file) &&
                         file.error() == QFileDevice::NoError;
    if (written && file.commit()) return true;
    if (reason != nullptr)
        *reason = file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("the file could not be written");
    return false;
}

}  // namespace CP

namespace CP::internal {

bool writeFile(const QString& path, const QByteArray& bytes, QString* reason) {
    return saveWhole(path, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); }, reason);
}

}  // namespace CP::internal
