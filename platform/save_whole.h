#pragma once
/// Files the program exports (pictures, printouts, drawings, tables, lesson sheets), written
/// whole or not at all.
#include <functional>

class QIODevice;
class QString;

namespace CP {

/// Writes the file at path through QSaveFile: `write` fills a new file beside the old one
/// (beside the file a link leads to), which is renamed over it once complete, so that a full
/// disk or a crash leaves the old file as it was. A device or a pipe is not replaced. False
/// when it did not all get there, with the system's reason in `reason` (when given).
bool saveWhole(const QString& path, const std::function<bool(QIODevice&)>& write, QString* reason = nullptr);

}  // namespace CP
