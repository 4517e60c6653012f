#pragma once
/// The context menu of every window and its actions on the window's picture.
/// Internal to platform/ and its tests.
#include <vector>

#include <QImage>
#include <QSize>
#include <QString>

class QMenu;
class QPainter;
class QPrinter;
class QWidget;

namespace CP::internal {
/// One size the picture can be saved at: `scale` times the drawing area's size in
/// device-independent pixels, `pixels` the PNG's size.
struct PictureSize {
    int scale;
    QSize pixels;
};
/// The sizes offered for the picture of a drawing area: 1x, 2x and 4x when its window
/// can draw its picture again, as far as they stay within the largest picture; only 1x
/// otherwise.
std::vector<PictureSize> pictureSizes(QWidget* area);
/// The picture of a drawing area at `scale` times its size, drawn again at that resolution;
/// without a redraw function, the kept picture `shown`; with the marks shown over it (but
/// those for the screen only). Null when it cannot be made.
QImage pictureAt(QWidget* area, const QImage& shown, int scale);

/// Puts the picture on the clipboard.
void copyPicture(const QImage& picture);
/// Writes the picture as a PNG file. False when it could not be written, with the reason
/// in `reason` (when given).
bool savePicture(const QImage& picture, const QString& path, QString* reason = nullptr);
/// The printer resolution a picture is printed at: the printer's own, at most this.
inline constexpr int kMaxPrintDpi = 600;
/// Prints the picture of a drawing area on one page, its window's title above it and the
/// window's print caption under it, as large as the rest of the page allows, drawn again at
/// the printer's resolution (at most kMaxPrintDpi) and handed over losslessly.
/// A PDF file is written only when it is complete. False when it could not be printed,
/// with the reason in `reason` (when given).
bool printPicture(QWidget* area, const QImage& shown, QPrinter& printer, QString* reason = nullptr);
/// The menu "Copy Picture", "Save Picture As…", "Print…", "Print Preview…", owned by `area`.
QMenu* makeContextMenu(QWidget* area, const QImage& picture);
}  // namespace CP::internal
