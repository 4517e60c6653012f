#pragma once
/// Writing a file the program made in memory (a picture, a printout, a lesson sheet).
/// Internal to platform/.
#include <QByteArray>
#include <QString>

namespace CP::internal {
/// Writes the bytes to the file; false with the reason when they did not all get there (a
/// file that did not exist before is then removed again, as it holds no complete document).
bool writeFile(const QString& path, const QByteArray& bytes, QString* reason);
}  // namespace CP::internal
