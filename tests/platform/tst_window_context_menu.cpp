// The context menu every window has on the right button: its three entries, and that
// copying, saving and printing hand over the kept picture.
#include <QtTest>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/internal/bridge.h"
#include "platform/internal/canvas_impl.h"
#include "platform/internal/context_menu.h"
#include "platform/window.h"

class TestWindowContextMenu : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void entries();
    void copyPutsThePictureOnTheClipboard();
    void saveWritesThePictureAsPng();
    void printDrawsOnePage();

private:
    CPWindow* win = nullptr;
    QImage picture() const { return CP::internal::pictureOf(win); }
};

void TestWindowContextMenu::init() {
    win = new CPWindow("picture", CPSize{64, 40}, CPPosition{0, 0});
    win->clear(CPColor(0x00FFFF));  // yellow
    win->penColor(CPColor(0x0000FF));
    win->move(3, 3);
    win->draw(60, 35);
    win->fillColor(CPColor(0xFF0000));
    win->ellipse(40, 5, 55, 20);
}

void TestWindowContextMenu::cleanup() {
    delete win;
    win = nullptr;
}

void TestWindowContextMenu::entries() {
    QMenu* menu = CP::internal::makeContextMenu(CP::internal::drawingArea(win), picture());
    QStringList texts;
    for (QAction* a : menu->actions()) texts << a->text();
    QCOMPARE(texts, QStringList({"Copy Picture", "Save Picture As\u2026", "Print\u2026", "Print Preview\u2026"}));
    QCOMPARE(menu->parentWidget(), CP::internal::drawingArea(win));
    delete menu;
}

void TestWindowContextMenu::copyPutsThePictureOnTheClipboard() {
    QMenu* menu = CP::internal::makeContextMenu(CP::internal::drawingArea(win), picture());
    QGuiApplication::clipboard()->clear();
    menu->actions().at(0)->trigger();
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied.size(), QSize(64, 40));
    QCOMPARE(copied, picture().convertToFormat(QImage::Format_RGB32));
    delete menu;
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
    QVERIFY(!CP::internal::savePicture(picture(), QString()));
    QVERIFY(!CP::internal::savePicture(picture(), dir.filePath("no/such/folder/eye.png")));
}

void TestWindowContextMenu::printDrawsOnePage() {
    QTemporaryDir dir;
    const QString path = dir.filePath("eye.pdf");
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QVERIFY(CP::internal::printPicture(CP::internal::drawingArea(win), picture(), printer));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF"));
    QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
    QVERIFY(pdf.contains("/Subtype /Image"));
}

QTEST_MAIN(TestWindowContextMenu)
#include "tst_window_context_menu.moc"
