#pragma once
/// Writing a file the program made in memory (a picture, a printout, a lesson sheet).
/// Internal to platform/.
#include <QByteArray>
#include <QString>

namespace CP::internal {
/// Writes the bytes to the file whole or not at all (CP::saveWhole); false with the
/// system's reason when they did not all get there.
bool writeFile(const QString& path, const QByteArray& bytes, QString* reason);
}  // namespace CP::internal
