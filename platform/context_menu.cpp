// The context menu every window has on the right mouse button: copy the picture to the
// clipboard, save it as a PNG file chosen in the file dialog (at the window's size or two
// or four times it, drawn again at that resolution), print it at the printer's resolution,
// or look at the print first. A picture that cannot be written is told in a message box
// naming the file and the reason.
#include <algorithm>

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMenu>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>

#include "platform/internal/canvas_impl.h"
#include "platform/internal/context_menu.h"
#include "platform/internal/file_write.h"
#include "platform/internal/overlay_paint.h"
#include "platform/internal/page_font.h"
#include "platform/internal/window_redraw.h"
#include "platform/save_file_dialog.h"
#include "platform/window.h"

namespace {

/// The window whose drawing area this is.
CPWindow* windowOf(QWidget* area) {
    auto* drawing = dynamic_cast<CP::internal::DrawingArea*>(area);
    return drawing != nullptr ? dynamic_cast<CPWindow*>(drawing->canvas()) : nullptr;
}

/// The window whose drawing area this is, when it can draw its picture again.
CPWindow* redrawableWindow(QWidget* area) {
    CPWindow* window = windowOf(area);
    return window != nullptr && window->redraw ? window : nullptr;
}

/// The picture with the marks shown over it that belong in a copy, a file or a printout.
QImage withMarks(QWidget* area, QImage picture) {
    auto* drawing = dynamic_cast<CP::internal::DrawingArea*>(area);
    if (drawing != nullptr && drawing->canvas() != nullptr)
        CP::internal::paintOverlayForExport(*drawing->canvas(), *area, picture);
    return picture;
}

/// The drawing area's size in device-independent pixels.
QSize logicalSize(QWidget* area, const QImage& shown) {
    if (CPWindow* window = redrawableWindow(area)) {
        const CPSize size = window->drawingAreaSize();
        return QSize(size.width, size.height);
    }
    return shown.deviceIndependentSize().toSize();
}

/// A PDF file as the printer's output, rather than a printer of the system.
bool printsToPdfFile(QPrinter& printer) {
    const QPaintEngine* engine = printer.paintEngine();
    // While a preview is drawn the printer's engine is the preview's own.
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() &&
           engine != nullptr && engine->type() == QPaintEngine::Pdf;
}

/// The text printed under the picture: the window's caption when it has one.
QString printCaptionOf(QWidget* area) {
    CPWindow* window = windowOf(area);
    return window != nullptr && window->printCaption ? QString::fromStdString(window->printCaption()) : QString();
}

/// Draws the window's title at the top of the painter's page, the picture under it as large
/// as the rest of the page allows with its proportions kept (one image pixel per device
/// pixel of the page where it can), and the window's caption right under the picture.
bool drawOnPage(QPainter& painter, QWidget* area, const QImage& shown) {
    const QRect page = painter.viewport();
    const QSize logical = logicalSize(area, shown);
    if (logical.isEmpty() || page.isEmpty()) return false;
    const QString title = area->window()->windowTitle();
    const QString caption = printCaptionOf(area);
    const QFont titleFont = CP::internal::pageFont(14, true), captionFont = CP::internal::pageFont(10, false);
    const QFontMetrics titleMetrics(titleFont, painter.device()), captionMetrics(captionFont, painter.device());
    const int gap = captionMetrics.height() / 2;
    const int titleHeight = title.isEmpty() ? 0 : titleMetrics.height() + gap;
    const QRect captionBox = captionMetrics.boundingRect(QRect(QPoint(0, 0), page.size()), Qt::TextWordWrap, caption);
    const int captionHeight = caption.isEmpty() ? 0 : captionBox.height() + gap;
    const QRect room(page.left(), page.top() + titleHeight, page.width(), page.height() - titleHeight - captionHeight);
    if (room.isEmpty()) return false;
    const QSize target = logical.scaled(room.size(), Qt::KeepAspectRatio);
    // The scale at which the picture fills the room's width, or its height when that binds.
    const qreal fit = target.width() == room.width() ? qreal(target.width()) / logical.width()
                                                     : qreal(target.height()) / logical.height();
    const qreal largest = qreal(CP::internal::kMaxPictureSide) / std::max(logical.width(), logical.height());
    const qreal scale = std::min(fit, largest);
    QImage image;
    if (CPWindow* window = redrawableWindow(area)) image = CP::internal::redrawnPicture(*window, scale);
    const bool exact = !image.isNull() && scale == fit;
    if (image.isNull()) image = shown;
    image = withMarks(area, image);
    const QSize placed = exact ? image.size() : target;
    const QRect at(QPoint(room.left() + (room.width() - placed.width()) / 2, room.top()), placed);
    // PDF keeps the image as it is (no JPEG), so the printout has the picture's exact colours.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.drawImage(QRectF(at), image, QRectF(image.rect()));
    painter.setPen(Qt::black);
    if (!title.isEmpty()) {
        painter.setFont(titleFont);
        painter.drawText(QRect(page.left(), page.top(), page.width(), titleMetrics.height()), Qt::AlignHCenter, title);
    }
    if (!caption.isEmpty()) {
        painter.setFont(captionFont);
        painter.drawText(QRect(page.left(), at.bottom() + 1 + gap, page.width(), captionHeight),
                         Qt::AlignHCenter | Qt::TextWordWrap, caption);
    }
    return true;
}

/// A printer for the picture of a drawing area: named after its window, the page turned
/// to landscape when the picture is wider than tall (the dialogs still let the user turn it).
void preparePrinter(QPrinter& printer, QWidget* area, const QImage& shown) {
    printer.setDocName(area->window()->windowTitle());
    const QSize logical = logicalSize(area, shown);
    printer.setPageOrientation(logical.width() > logical.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void tellFailure(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

QString nativePath(const QString& path) { return QDir::toNativeSeparators(path); }

void printFailed(QWidget* area, QPrinter& printer, const QString& reason) {
    const QString where = printer.outputFileName().isEmpty()
                              ? QCoreApplication::translate("ContextMenu", "on %1").arg(printer.printerName())
                              : QCoreApplication::translate("ContextMenu", "to %1")
                                    .arg(nativePath(printer.outputFileName()));
    tellFailure(area, QCoreApplication::translate("ContextMenu", "Print"),
                QCoreApplication::translate("ContextMenu", "The picture could not be printed %1: %2.")
                    .arg(where, reason));
}

}  // namespace

namespace CP::internal {

std::vector<PictureSize> pictureSizes(QWidget* area) {
    std::vector<PictureSize> sizes;
    if (redrawableWindow(area) == nullptr) {
        auto* drawing = dynamic_cast<DrawingArea*>(area);
        const QImage shown = drawing != nullptr && drawing->canvas() != nullptr
                                 ? pictureOf(drawing->canvas())
                                 : QImage();
        if (!shown.isNull()) sizes.push_back({1, shown.size()});
        return sizes;
    }
    const QSize logical = logicalSize(area, QImage());
    for (int scale : {1, 2, 4}) {
        const QSize pixels = scaledPictureSize(logical, scale);
        if (pixels.width() <= kMaxPictureSide && pixels.height() <= kMaxPictureSide)
            sizes.push_back({scale, pixels});
    }
    return sizes;
}

QImage pictureAt(QWidget* area, const QImage& shown, int scale) {
    if (CPWindow* window = redrawableWindow(area)) return withMarks(area, redrawnPicture(*window, scale));
    return scale == 1 ? withMarks(area, shown) : QImage();
}

void copyPicture(const QImage& picture) { QGuiApplication::clipboard()->setImage(picture); }

bool savePicture(const QImage& picture, const QString& path, QString* reason) {
    if (path.isEmpty()) {
        if (reason != nullptr) *reason = QStringLiteral("no file name");
        return false;
    }
    if (picture.isNull()) {
        if (reason != nullptr) *reason = QStringLiteral("not enough memory for the picture");
        return false;
    }
    // Encoded first, so that a file that cannot be written is told as such.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture)) {
        if (reason != nullptr) *reason = writer.errorString();
        return false;
    }
    return writeFile(path, png, reason);
}

bool printPicture(QWidget* area, const QImage& shown, QPrinter& printer, QString* reason) {
    if (printer.resolution() > kMaxPrintDpi) printer.setResolution(kMaxPrintDpi);
    if (printsToPdfFile(printer)) {
        // Made in memory and then written, so that a file that cannot be written is told.
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setPdfVersion(printer.pdfVersion());
            writer.setPageLayout(printer.pageLayout());
            writer.setResolution(printer.resolution());
            writer.setTitle(printer.docName());
            writer.setCreator(printer.creator());
            QPainter painter;
            if (!painter.begin(&writer) || !drawOnPage(painter, area, shown) || !painter.end()) {
                if (reason != nullptr) *reason = QStringLiteral("the page could not be drawn");
                return false;
            }
        }
        return writeFile(printer.outputFileName(), pdf, reason);
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (reason != nullptr) *reason = QStringLiteral("the printer could not be started");
        return false;
    }
    if (!drawOnPage(painter, area, shown) || !painter.end()) {
        if (reason != nullptr) *reason = QStringLiteral("the page could not be drawn");
        return false;
    }
    return true;
}

QMenu* makeContextMenu(QWidget* area, const QImage& picture) {
    auto* menu = new QMenu(area);
    // Each action works on the window's picture as it is when the menu opened; the program
    // does not change it while a menu or one of these dialogs is open.
    menu->addAction(QCoreApplication::translate("ContextMenu", "Copy Picture"), menu,
                    [area, picture] { copyPicture(withMarks(area, picture)); });
    menu->addAction(QCoreApplication::translate("ContextMenu", "Save Picture As\u2026"), menu, [area, picture] {
        const std::vector<PictureSize> sizes = pictureSizes(area);
        if (sizes.empty()) return;
        QStringList filters;
        for (const PictureSize& s : sizes)
            filters << QCoreApplication::translate("ContextMenu", "PNG image %1\u00D7, %2 \u00D7 %3 pixels (*.png)")
                           .arg(s.scale)
                           .arg(s.pixels.width())
                           .arg(s.pixels.height());
        int index = 0;
        const QString path = saveFileName(area, QCoreApplication::translate("ContextMenu", "Save Picture As"), QString(),
                                          filters, &index);
        if (path.isEmpty()) return;
        QString reason;
        if (!savePicture(pictureAt(area, picture, sizes[std::size_t(index)].scale), path, &reason))
            tellFailure(area, QCoreApplication::translate("ContextMenu", "Save Picture As"),
                        QCoreApplication::translate("ContextMenu", "The picture could not be saved as %1: %2.")
                            .arg(nativePath(path), reason));
    });
    menu->addAction(QCoreApplication::translate("ContextMenu", "Print\u2026"), menu, [area, picture] {
        QPrinter printer(QPrinter::HighResolution);
        preparePrinter(printer, area, picture);
        QPrintDialog dialog(&printer, area);
        if (dialog.exec() != QDialog::Accepted) return;
        QString reason;
        if (!printPicture(area, picture, printer, &reason)) printFailed(area, printer, reason);
    });
    menu->addAction(QCoreApplication::translate("ContextMenu", "Print Preview\u2026"), menu, [area, picture] {
        QPrinter printer(QPrinter::HighResolution);
        preparePrinter(printer, area, picture);
        QPrintPreviewDialog preview(&printer, area);
        preview.setWindowTitle(QCoreApplication::translate("ContextMenu", "Print Preview"));
        // The same drawing for the preview's pages and for printing from the preview.
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [area, picture](QPrinter* target) {
                             QString reason;
                             if (!printPicture(area, picture, *target, &reason))
                                 printFailed(area, *target, reason);
                         });
        preview.exec();
    });
    return menu;
}

void showContextMenu(QWidget* area, const QImage& picture, QPoint globalPos) {
    QMenu* menu = makeContextMenu(area, picture);
    menu->exec(globalPos);
    delete menu;
}

}  // namespace CP::internal
