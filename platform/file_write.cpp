// Writing a document made in memory to its file.
#include "platform/internal/file_write.h"

#include <QFile>
#include <QFileInfo>

namespace CP::internal {

bool writeFile(const QString& path, const QByteArray& bytes, QString* reason) {
    const bool existed = QFileInfo::exists(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (reason != nullptr) *reason = file.errorString();
        return false;
    }
    if (file.write(bytes) == bytes.size() && file.flush()) {
        file.close();
        if (file.error() == QFileDevice::NoError) return true;
    }
    if (reason != nullptr) *reason = file.errorString();
    file.close();
    // A full disk leaves a cut-off file behind; it is no document.
    if (!existed && QFileInfo(path).isFile()) QFile::remove(path);
    return false;
}

}  // namespace CP::internal
