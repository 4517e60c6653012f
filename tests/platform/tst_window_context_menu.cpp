// The context menu every window has on the right button: its entries; copying, saving and
// printing the picture; saving at two and four times the size; and that a picture that
// cannot be written (a full disk, a missing or read-only folder, a device) is told, naming
// the file and the reason. Root writes into read-only folders: those cases run again under an
// unprivileged user (platform.tst_window_context_menu_unprivileged); the full disk is a small
// file system of the test's own (platform.tst_window_context_menu_full_disk), where a picture
// saved over an old one must leave the old one byte for byte.
#include <QtTest>

#include <unistd.h>

#include <memory>
#include <string>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "../pdf_tools.h"
#include "modal_driver.h"
#include "platform/internal/bridge.h"
#include "platform/internal/canvas_impl.h"
#include "platform/internal/context_menu.h"
#include "platform/save_file_dialog.h"
#include "platform/internal/window_redraw.h"
#include "platform/window.h"

namespace {

void drawTestPicture(CPWindow& win) {
    win.clear(CPColor(0x00FFFF));  // yellow
    win.penColor(CPColor(0x0000FF));
    win.move(3, 3);
    win.draw(60, 35);
    win.fillColor(CPColor(0xFF0000));
    win.ellipse(40, 5, 55, 20);
}

QAction* actionNamed(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}

/// Closes a message box and keeps its text.
void recordMessage(QWidget* modal, QStringList* messages) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        *messages << box->text();
        box->accept();
    }
}

}  // namespace

class TestWindowContextMenu : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void entries();
    void sizesOffered();
    void redrawnPictureIsFinerAndLeavesTheWindow();
    void copyPutsThePictureOnTheClipboard();
    void saveWritesThePictureAsPng();
    void saveAtTwiceTheSizeThroughTheDialog();
    void aNameWithoutExtensionIsAskedAboutWithIt();
    void filterExtension_data();
    void filterExtension();
    void saveFailureIsTold_data();
    void saveFailureIsTold();
    void saveIntoReadOnlyFolderIsTold();
    void printDrawsOnePage();
    void printFitsThePictureWithTitleAndCaption_data();
    void printFitsThePictureWithTitleAndCaption();
    void printFailureIsTold();
    void printIntoReadOnlyFolderIsTold();
    void aFullDiskLeavesTheOldFileAsItWas();

private:
    CPWindow* win = nullptr;
    QMenu* menu = nullptr;
    QImage picture() const { return CP::internal::pictureOf(win); }
    QWidget* area() const { return CP::internal::drawingArea(win); }
    QStringList saveThroughDialog(const QString& folder, const QString& name, int filter, bool replaces,
                                  bool told = true, bool* asked = nullptr);
    QStringList printThroughDialog(const QString& path, QMenu* through = nullptr,
                                   QPageLayout::Orientation* orientation = nullptr);
};

void TestWindowContextMenu::init() {
    win = new CPWindow("picture", CPSize{64, 40}, CPPosition{0, 0});
    win->redraw = [this] { drawTestPicture(*win); };
    drawTestPicture(*win);
    menu = CP::internal::makeContextMenu(area(), picture());
}

void TestWindowContextMenu::cleanup() {
    delete menu;
    menu = nullptr;
    delete win;
    win = nullptr;
}

/// Chooses "Save Picture As…", picks the name filter `filter` and the file `name` in `folder` in the
/// file dialog and accepts it (answering yes when asked whether to replace the file);
/// returns the text of the message box shown after, when one is `told`.
QStringList TestWindowContextMenu::saveThroughDialog(const QString& folder, const QString& name, int filter,
                                                     bool replaces, bool told, bool* asked) {
    QStringList messages;
    bool dialogSeen = false;
    modal_driver::whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr) return;
        dialogSeen = true;
        dialog->selectNameFilter(dialog->nameFilters().value(filter));
        // As typed into the file name field: a name, or a path from the folder shown.
        dialog->setDirectory(folder);
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(field != nullptr);
        field->setText(name);
        if (replaces) {
            modal_driver::whenModal([&](QWidget* question) {
                if (auto* box = qobject_cast<QMessageBox*>(question)) {
                    if (asked != nullptr) *asked = true;
                    box->button(QMessageBox::Yes)->click();
                }
                modal_driver::whenModal([&](QWidget* m) { recordMessage(m, &messages); });
            });
        } else if (told) {
            modal_driver::whenModal([&](QWidget* m) { recordMessage(m, &messages); });
        }
        static_cast<QDialog*>(dialog)->accept();  // as the Save button does
    });
    actionNamed(menu, QStringLiteral("Save Picture As\u2026"))->trigger();
    // The message box, when there is one, is closed by the time the action returns.
    if (!dialogSeen) messages << QStringLiteral("no file dialog");
    return messages;
}

/// Chooses "Print…", prints to the PDF file `path` and returns the texts of the message
/// boxes shown after.
QStringList TestWindowContextMenu::printThroughDialog(const QString& path, QMenu* through,
                                                      QPageLayout::Orientation* orientation) {
    QStringList messages;
    bool dialogSeen = false;
    modal_driver::whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        if (dialog == nullptr) return;
        dialogSeen = true;
        // With no printer of the system the dialog prints to a PDF file named here.
        QPrinter* printer = dialog->printer();
        QCOMPARE(printer->docName(), QStringLiteral("picture"));
        if (orientation != nullptr) *orientation = printer->pageLayout().orientation();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(name != nullptr);
        name->setText(path);
        modal_driver::whenModal([&](QWidget* m) { recordMessage(m, &messages); });
        dialog->accept();
    });
    actionNamed(through != nullptr ? through : menu, QStringLiteral("Print\u2026"))->trigger();
    if (!dialogSeen) messages << QStringLiteral("no print dialog");
    return messages;
}

void TestWindowContextMenu::entries() {
    QStringList texts;
    for (QAction* a : menu->actions()) texts << a->text();
    QCOMPARE(texts, QStringList({"Copy Picture", "Save Picture As\u2026", "Print\u2026", "Print Preview\u2026"}));
    QCOMPARE(menu->parentWidget(), area());
}

void TestWindowContextMenu::sizesOffered() {
    auto sizes = CP::internal::pictureSizes(area());
    QCOMPARE(sizes.size(), std::size_t(3));
    QCOMPARE(sizes[0].pixels, QSize(64, 40));
    QCOMPARE(sizes[1].pixels, QSize(128, 80));
    QCOMPARE(sizes[2].pixels, QSize(256, 160));
    QCOMPARE(sizes[2].scale, 4);

    // A window that cannot draw its picture again offers its picture as it is.
    win->redraw = nullptr;
    sizes = CP::internal::pictureSizes(area());
    QCOMPARE(sizes.size(), std::size_t(1));
    QCOMPARE(sizes[0].pixels, QSize(64, 40));
    QVERIFY(CP::internal::pictureAt(area(), picture(), 2).isNull());

    // No picture larger than 16384 pixels a side.
    CPWindow wide("wide", CPSize{5000, 10}, CPPosition{0, 0});
    wide.redraw = [&wide] { wide.clear(CPColor(0)); };
    sizes = CP::internal::pictureSizes(CP::internal::drawingArea(&wide));
    QCOMPARE(sizes.size(), std::size_t(2));
    QCOMPARE(sizes[1].pixels, QSize(10000, 20));
    QVERIFY(CP::internal::redrawnPicture(wide, 4).isNull());
    QCOMPARE(CP::internal::redrawnPicture(wide, 3.2768).size(), QSize(16384, 33));
}

void TestWindowContextMenu::redrawnPictureIsFinerAndLeavesTheWindow() {
    const QImage before = picture().copy();
    const QImage shown = picture().convertToFormat(QImage::Format_RGB32);
    const QImage sharp = CP::internal::redrawnPicture(*win, 2).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(sharp.size(), QSize(128, 80));
    // Away from every edge between colours, each pixel of the window's picture is a 2 x 2
    // block of the same colour in the fine one.
    int inside = 0;
    for (int y = 1; y + 1 < shown.height(); ++y)
        for (int x = 1; x + 1 < shown.width(); ++x) {
            bool plain = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) plain &= shown.pixel(x + dx, y + dy) == shown.pixel(x, y);
            if (!plain) continue;
            ++inside;
            for (int k = 0; k < 4; ++k)
                QCOMPARE(sharp.pixel(2 * x + k % 2, 2 * y + k / 2), shown.pixel(x, y));
        }
    QVERIFY(inside > 1000);
    // The line is twice as long and its pen twice as wide: about four times the pixels.
    const auto count = [](const QImage& image, QRgb colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
        return n;
    };
    const QRgb red = qRgb(255, 0, 0);
    const double ratio = double(count(sharp, red)) / count(shown, red);
    QVERIFY2(ratio > 3.0 && ratio < 5.0, qPrintable(QString::number(ratio)));
    QCOMPARE(picture(), before);  // the window's own picture is untouched
}

void TestWindowContextMenu::copyPutsThePictureOnTheClipboard() {
    QGuiApplication::clipboard()->clear();
    actionNamed(menu, QStringLiteral("Copy Picture"))->trigger();
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied.size(), QSize(64, 40));
    QCOMPARE(copied, picture().convertToFormat(QImage::Format_RGB32));
}

void TestWindowContextMenu::saveWritesThePictureAsPng() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("eye.png");
    QVERIFY(CP::internal::savePicture(picture(), path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    file.close();
    const QImage back(path);
    QCOMPARE(back.convertToFormat(QImage::Format_RGB32), picture().convertToFormat(QImage::Format_RGB32));
    QString reason;
    QVERIFY(!CP::internal::savePicture(picture(), QString(), &reason));
    QVERIFY(!reason.isEmpty());
}

void TestWindowContextMenu::saveAtTwiceTheSizeThroughTheDialog() {
    QTemporaryDir dir;
    const QString path = dir.filePath("eye");  // the dialog's ".png" is added
    const QStringList messages = saveThroughDialog(dir.path(), "eye", 1, false, false);
    QCOMPARE(messages, QStringList());
    const QImage saved(path + ".png");
    QCOMPARE(saved.size(), QSize(128, 80));
    QImage sharp = CP::internal::redrawnPicture(*win, 2).convertToFormat(QImage::Format_RGB32);
    sharp.setDevicePixelRatio(1.0);
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), sharp);
}

void TestWindowContextMenu::aNameWithoutExtensionIsAskedAboutWithIt() {
    // "eye" is saved as eye.png, so replacing an eye.png is asked about first.
    QTemporaryDir dir;
    const QString path = dir.filePath("eye.png");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    bool asked = false;
    const QStringList messages = saveThroughDialog(dir.path(), "eye", 0, true, false, &asked);
    QCOMPARE(messages, QStringList());
    QVERIFY(asked);
    QCOMPARE(QImage(path).size(), QSize(64, 40));
    QVERIFY(!QFile::exists(dir.filePath("eye")));
}

void TestWindowContextMenu::filterExtension_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("extension");
    QTest::newRow("one pattern") << "PNG images (*.png)" << "png";
    QTest::newRow("the first of several") << "Pictures (*.jpg *.jpeg)" << "jpg";
    QTest::newRow("a size in the name") << "PNG image 2\u00D7, 128 \u00D7 80 pixels (*.png)" << "png";
    QTest::newRow("any file") << "All files (*)" << "";
    QTest::newRow("no pattern") << "Scenes" << "";
    QTest::newRow("a pattern without a dot") << "Makefiles (Makefile)" << "";
}

void TestWindowContextMenu::filterExtension() {
    QFETCH(QString, filter);
    QFETCH(QString, extension);
    QCOMPARE(CP::filterExtension(filter), extension);
}

void TestWindowContextMenu::saveFailureIsTold_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("replaces");
    QTest::addColumn<QString>("reason");
    // A link to the full device: a picture does not replace a device (a full disk is
    // aFullDiskLeavesTheOldFileAsItWas).
    QTest::newRow("device") << "full.png" << true << "it is not a regular file";
    QTest::newRow("missing folder") << "no/such/folder/eye.png" << false << "No such file or directory";
}

void TestWindowContextMenu::saveFailureIsTold() {
    QFETCH(QString, file);
    QFETCH(bool, replaces);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    if (replaces) QVERIFY(QFile::link("/dev/full", path));
    const QStringList messages = saveThroughDialog(dir.path(), file, 0, replaces);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(path) && messages[0].contains(reason), qPrintable(messages[0]));
    QString told;
    QVERIFY(!CP::internal::savePicture(picture(), path, &told));
    QCOMPARE(told, reason);
    QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
}

void TestWindowContextMenu::saveIntoReadOnlyFolderIsTold() {
    if (geteuid() == 0) QSKIP("root writes into read-only folders; the unprivileged run checks this");
    QTemporaryDir dir;
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    const QString path = dir.filePath("eye.png");
    const QStringList messages = saveThroughDialog(dir.path(), "eye.png", 0, false);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(path) && messages[0].contains("Permission denied"), qPrintable(messages[0]));
    QVERIFY(!QFile::exists(path));
}

void TestWindowContextMenu::printDrawsOnePage() {
    QTemporaryDir dir;
    const QString path = dir.filePath("eye.pdf");
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QVERIFY(CP::internal::printPicture(area(), picture(), printer));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF"));
    QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
    QVERIFY(pdf.contains("/Subtype /Image"));
}

void TestWindowContextMenu::printFitsThePictureWithTitleAndCaption_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("wider than tall") << QSize(64, 40) << true;
    QTest::newRow("taller than wide") << QSize(40, 64) << false;
}

void TestWindowContextMenu::printFitsThePictureWithTitleAndCaption() {
    QFETCH(QSize, size);
    QFETCH(bool, landscape);
    CPWindow shaped("picture", CPSize{size.width(), size.height()}, CPPosition{0, 0});
    shaped.redraw = [&shaped] { drawTestPicture(shaped); };
    shaped.printCaption = [] { return std::string("x-coord: -40.0 mm; area: 0.0123 mm\u00B2"); };
    drawTestPicture(shaped);
    std::unique_ptr<QMenu> through(CP::internal::makeContextMenu(CP::internal::drawingArea(&shaped),
                                                                 CP::internal::pictureOf(&shaped)));
    QTemporaryDir dir;
    const QString path = dir.filePath("fit.pdf");
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QCOMPARE(printThroughDialog(path, through.get(), &orientation), QStringList());
    QCOMPARE(orientation, landscape ? QPageLayout::Landscape : QPageLayout::Portrait);

    // Page size: 841.89 x 595.276 pts (A4)
    const QRegularExpressionMatch page = QRegularExpression(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+) pts"))
                                             .match(pdftools::output("pdfinfo", {path}));
    QVERIFY(page.hasMatch());
    const double pageWidth = page.captured(1).toDouble(), pageHeight = page.captured(2).toDouble();
    QCOMPARE(pageWidth > pageHeight, landscape);
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    const QStringList images = pdftools::output("pdfimages", {"-list", path}).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(images.size(), 3);
    const QStringList f = images[2].split(' ', Qt::SkipEmptyParts);
    const double width = f[3].toDouble() * 72 / f[12].toDouble(), height = f[4].toDouble() * 72 / f[13].toDouble();
    // The picture fills the page's width or, with the title and the caption, most of its height.
    QVERIFY2(width <= pageWidth && height <= pageHeight, qPrintable(images[2]));
    QVERIFY2(width >= 0.85 * pageWidth || height >= 0.75 * pageHeight,
             qPrintable(QStringLiteral("%1 x %2 pt on %3 x %4").arg(width).arg(height).arg(pageWidth).arg(pageHeight)));
    const QString text = pdftools::output("pdftotext", {path, "-"}).simplified();
    QVERIFY2(text.startsWith(QStringLiteral("picture ")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("x-coord: -40.0 mm; area: 0.0123 mm\u00B2")), qPrintable(text));
}

void TestWindowContextMenu::printFailureIsTold() {
    QTemporaryDir dir;
    const QString full = dir.filePath("full.pdf");
    QVERIFY(QFile::link("/dev/full", full));
    const struct {
        QString path, reason;
    } cases[] = {{full, "it is not a regular file"},
                 {dir.filePath("no/such/folder/eye.pdf"), "No such file or directory"}};
    for (const auto& c : cases) {
        const QStringList messages = printThroughDialog(c.path);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(c.path) && messages[0].contains(c.reason), qPrintable(messages[0]));
    }
}

void TestWindowContextMenu::printIntoReadOnlyFolderIsTold() {
    if (geteuid() == 0) QSKIP("root writes into read-only folders; the unprivileged run checks this");
    QTemporaryDir dir;
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    const QString path = dir.filePath("eye.pdf");
    const QStringList messages = printThroughDialog(path);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(path) && messages[0].contains("Permission denied"), qPrintable(messages[0]));
}

/// Fills the file system of `folder` until no byte more fits.
void fillUp(const QString& folder) {
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write(block.left(1)) == 1) {
    }
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void TestWindowContextMenu::aFullDiskLeavesTheOldFileAsItWas() {
    const QString disk = qEnvironmentVariable("OCUL_SMALL_DISK");
    if (disk.isEmpty()) QSKIP("needs a small file system of its own (run_on_small_disk.sh)");
    // A picture far larger than the old file's share of the disk: written in place, the old
    // file would be cut off where the disk ran full. Then the sharp picture through the
    // dialog, smaller than a page of the disk.
    QImage noise(240, 240, QImage::Format_RGB32);
    quint32 seed = 1;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, seed = seed * 1664525u + 1013904223u);
    const QString png = disk + QStringLiteral("/eye.png"), pdf = disk + QStringLiteral("/eye.pdf");
    QVERIFY(CP::internal::savePicture(picture(), png));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QVERIFY(CP::internal::printPicture(area(), picture(), printer));
    const QByteArray oldPng = contentsOf(png), oldPdf = contentsOf(pdf);
    fillUp(disk);
    const QStringList before = QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    QString reason;
    QVERIFY(!CP::internal::savePicture(noise, png, &reason));
    QCOMPARE(reason, QStringLiteral("No space left on device"));
    QCOMPARE(contentsOf(png), oldPng);
    // The printout at the printer's resolution, through the dialog: the message names the file.
    printer.setResolution(600);
    QVERIFY(!CP::internal::printPicture(area(), picture(), printer, &reason));
    QCOMPARE(reason, QStringLiteral("No space left on device"));
    QCOMPARE(contentsOf(pdf), oldPdf);
    const QStringList messages = saveThroughDialog(disk, QStringLiteral("eye.png"), 2, true);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(png) && messages[0].contains("No space left on device"), qPrintable(messages[0]));
    QCOMPARE(contentsOf(png), oldPng);
    // No temporary file is left beside them.
    QCOMPARE(QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

QTEST_MAIN(TestWindowContextMenu)
#include "tst_window_context_menu.moc"

