#pragma once
/// The save dialog of every command that writes a file, for the Qt code of platform/ and
/// explore/: a name typed without an extension gets the one of the file type chosen in the
/// dialog, and the dialog asks before it replaces that file.
#include <QString>
#include <QStringList>

class QWidget;

namespace CP {

/// The extension a file filter names first, without the dot: "PNG images (*.png)" -> "png",
/// "Pictures (*.jpg *.jpeg)" -> "jpg"; empty when it names none ("All files (*)").
QString filterExtension(const QString& filter);

/// The standard save dialog over `parent`, starting at `start` (a folder or a suggested file
/// name) with the file types `filters` ("Scenes (*.ocul)"), the first one chosen. Returns the
/// path with the chosen type's extension, or an empty string when the user cancels; the index
/// of the chosen type in *chosen.
QString saveFileName(QWidget* parent, const QString& caption, const QString& start,
                     const QStringList& filters, int* chosen = nullptr);

}  // namespace CP
