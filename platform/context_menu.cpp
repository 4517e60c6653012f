// The context menu every window has on the right mouse button: copy the picture to the
// clipboard, save it as a PNG file chosen in the file dialog, or print it.
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/internal/canvas_impl.h"
#include "platform/internal/context_menu.h"

namespace CP::internal {

void copyPicture(const QImage& picture) { QGuiApplication::clipboard()->setImage(picture); }

bool savePicture(const QImage& picture, const QString& path) {
    if (path.isEmpty()) return false;
    return picture.save(path, "PNG");
}

bool printPicture(const QImage& picture, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // As large as the page allows, keeping the picture's proportions.
    const QRect page = painter.viewport();
    QSize size = picture.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(picture.rect());
    painter.drawImage(0, 0, picture);
    return painter.end();
}

QMenu* makeContextMenu(QWidget* area, const QImage& picture) {
    auto* menu = new QMenu(area);
    // Each action works on a copy of the picture as it was when the menu opened.
    menu->addAction(QStringLiteral("Copy Picture"), menu, [picture] { copyPicture(picture); });
    menu->addAction(QStringLiteral("Save Picture As\u2026"), menu, [area, picture] {
        QString path = QFileDialog::getSaveFileName(area, QStringLiteral("Save Picture As"),
                                                    QString(), QStringLiteral("PNG image (*.png)"));
        if (path.isEmpty()) return;
        if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) path += QStringLiteral(".png");
        savePicture(picture, path);
    });
    menu->addAction(QStringLiteral("Print\u2026"), menu, [area, picture] {
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, area);
        if (dialog.exec() == QDialog::Accepted) printPicture(picture, printer);
    });
    return menu;
}

void showContextMenu(QWidget* area, const QImage& picture, QPoint globalPos) {
    QMenu* menu = makeContextMenu(area, picture);
    menu->exec(globalPos);
    delete menu;
}

}  // namespace CP::internal
