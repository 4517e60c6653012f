#pragma once
/// The context menu of every window and its three actions on the kept picture.
/// Internal to platform/ and its tests.
#include <QImage>
#include <QString>

class QMenu;
class QPrinter;
class QWidget;

namespace CP::internal {
/// Puts the picture on the clipboard.
void copyPicture(const QImage& picture);
/// Writes the picture as a PNG file; false when it could not be written.
bool savePicture(const QImage& picture, const QString& path);
/// Prints the picture on one page, as large as the page allows.
bool printPicture(const QImage& picture, QPrinter& printer);
/// The menu "Copy Picture", "Save Picture As…", "Print…", owned by `area`.
QMenu* makeContextMenu(QWidget* area, const QImage& picture);
}  // namespace CP::internal
