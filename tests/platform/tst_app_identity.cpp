// The application's identity on the desktop: names, version, organisation and desktop
// file name as the installed files spell them; the icon on every window and dialog, from
// the built-in renderings when no hicolor folder has it, without the SVG engine; Qt's own
// dialogs in the user's language while the program's message box keeps its "OK".
#include <QtTest>

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "modal_driver.h"
#include "platform/app.h"
#include "platform/internal/app_identity.h"
#include "platform/internal/bridge.h"
#include "platform/window.h"

class TestAppIdentity : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void namesAsTheDesktopEntrySpellsThem();
    // Before any message box: the style's standard icons of one load Qt's SVG plugins.
    void iconDrawnWithoutTheSvgEngine();
    void iconOnEveryWindowAndDialog();
    void iconFromTheInstalledTheme();
    void installedIconFromTheFirstFolderThatHasIt();
    void qtDialogsSpeakTheUsersLanguageTheProgramsOkStays();
};

void TestAppIdentity::initTestCase() {
    // Nothing of the machine's icon themes: the built-in icon is what a fresh build shows.
    QIcon::setThemeSearchPaths({});
    CP::internal::setApplicationIdentity();
}

void TestAppIdentity::namesAsTheDesktopEntrySpellsThem() {
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("ocul"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(OCUL_VERSION));
    QVERIFY(QCoreApplication::applicationVersion().count('.') == 2);  // x.y.z, as the package
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("OCUL"));
    QCOMPARE(QCoreApplication::organizationDomain(), QStringLiteral("ocul.github.io"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.ocul.Ocul"));
    // No display name: Qt would add it to the window titles.
    CPWindow window("Eye Simulation", CPSize{40, 30}, CPPosition{0, 0});
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("ocul"));
    QCOMPARE(CP::internal::topLevelWidget(&window)->windowHandle()->title(), QStringLiteral("Eye Simulation"));
}

void TestAppIdentity::iconOnEveryWindowAndDialog() {
    CPWindow before("before", CPSize{40, 30}, CPPosition{0, 0});
    QVERIFY(CP::internal::topLevelWidget(&before)->windowIcon().isNull());
    CP::internal::setApplicationIcon();
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    // The built-in icon at a taskbar's size: the olive background of the icon.
    const QImage drawn = icon.pixmap(QSize(48, 48)).toImage();
    QCOMPARE(drawn.size(), QSize(48, 48));
    QCOMPARE(QColor(drawn.pixel(8, 43)), QColor(128, 128, 0));

    // Windows open before and after, and message boxes, all show it.
    CPWindow after("after", CPSize{40, 30}, CPPosition{0, 0});
    for (const CPWindow* w : {&before, &after})
        QCOMPARE(CP::internal::topLevelWidget(w)->windowIcon().cacheKey(), icon.cacheKey());
    qint64 boxIcon = 0;
    modal_driver::whenModal([&boxIcon](QWidget* box) { boxIcon = box->windowIcon().cacheKey(); });
    CP::msgBox("Good Morning", CP::MB_OK, "Enter new values");
    QCOMPARE(boxIcon, icon.cacheKey());
    QApplication::setWindowIcon(QIcon());
}

void TestAppIdentity::iconFromTheInstalledTheme() {
    // An icon installed as the package installs it wins over the built-in one.
    QTemporaryDir root;
    QDir dir(root.path());
    QVERIFY(dir.mkpath("icons/hicolor/48x48/apps"));
    QFile index(dir.filePath("icons/hicolor/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n");
    index.close();
    QImage red(48, 48, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(dir.filePath("icons/hicolor/48x48/apps/io.github.ocul.Ocul.png")));
    QIcon::setThemeSearchPaths({dir.filePath("icons")});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    CP::internal::setApplicationIcon();
    QCOMPARE(QColor(QApplication::windowIcon().pixmap(QSize(48, 48)).toImage().pixel(8, 43)), QColor(Qt::red));
    QIcon::setThemeSearchPaths({});
    QApplication::setWindowIcon(QIcon());
}

void TestAppIdentity::installedIconFromTheFirstFolderThatHasIt() {
    // The user's icon folder comes first in the search paths: an icon installed there wins
    // over the system's; a folder without it is passed over.
    QTemporaryDir root;
    QDir dir(root.path());
    const struct {
        const char* folder;
        QColor colour;
    } installs[] = {{"empty", QColor()}, {"user", QColor(Qt::red)}, {"system", QColor(Qt::blue)}};
    QStringList paths;
    for (const auto& install : installs) {
        QVERIFY(dir.mkpath(QStringLiteral("%1/hicolor/48x48/apps").arg(install.folder)));
        paths.append(dir.filePath(install.folder));
        if (!install.colour.isValid()) continue;
        QImage picture(48, 48, QImage::Format_RGB32);
        picture.fill(install.colour);
        QVERIFY(picture.save(dir.filePath(QStringLiteral("%1/hicolor/48x48/apps/io.github.ocul.Ocul.png").arg(install.folder))));
    }
    QIcon::setThemeSearchPaths(paths);
    CP::internal::setApplicationIcon();
    QCOMPARE(QColor(QApplication::windowIcon().pixmap(QSize(48, 48)).toImage().pixel(8, 43)), QColor(Qt::red));
    QIcon::setThemeSearchPaths({});
    QApplication::setWindowIcon(QIcon());
}

void TestAppIdentity::iconDrawnWithoutTheSvgEngine() {
    // Every window's icon is made at start-up from pictures, so that neither Qt SVG nor its
    // icon engine is loaded for it (together close to 1 MiB of the program's memory).
    CP::internal::setApplicationIcon();
    for (const int size : {48, 128}) {
        const QImage drawn = QApplication::windowIcon().pixmap(QSize(size, size)).toImage();
        QCOMPARE(drawn.size(), QSize(size, size));
        QCOMPARE(QColor(drawn.pixel(size / 6, size * 43 / 48)), QColor(128, 128, 0));
    }
    QApplication::setWindowIcon(QIcon());
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY2(!mapped.contains("libqsvgicon"), "the SVG icon engine is loaded");
    QVERIFY2(!mapped.contains("libQt6Svg"), "Qt SVG is loaded");
}

void TestAppIdentity::qtDialogsSpeakTheUsersLanguageTheProgramsOkStays() {
    // Spanish, whose Qt translation has "Aceptar" for OK.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const QString loaded = CP::internal::loadQtTranslations();
    QVERIFY2(loaded.endsWith(QStringLiteral("qtbase_es.qm")), qPrintable(loaded));
    QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Imprimir"));
    QMessageBox qtBox(QMessageBox::NoIcon, "t", "t", QMessageBox::Ok);
    QCOMPARE(qtBox.button(QMessageBox::Ok)->text(), QStringLiteral("Aceptar"));

    QString okText;
    modal_driver::whenModal([&okText](QWidget* box) {
        if (auto* m = qobject_cast<QMessageBox*>(box)) okText = m->button(QMessageBox::Ok)->text();
    });
    CP::msgBox("Good Morning", CP::MB_OK, "Enter floating point values");
    QCOMPARE(okText, QStringLiteral("OK"));

    // English needs no translation.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QCOMPARE(CP::internal::loadQtTranslations(), QString());
}

QTEST_MAIN(TestAppIdentity)
#include "tst_app_identity.moc"
