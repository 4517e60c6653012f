// The application's identity on the desktop: its name, version and organisation, the
// desktop file name the window system matches its windows to, its icon, and Qt's own
// translations for Qt's dialogs.
#include "platform/internal/app_identity.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#ifndef OCUL_VERSION
#error "OCUL_VERSION must name the program's version"
#endif

namespace CP::internal {

void setApplicationIdentity() {
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
    QCoreApplication::setApplicationVersion(QStringLiteral(OCUL_VERSION));
    QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganizationName));
    QCoreApplication::setOrganizationDomain(QString::fromLatin1(kOrganizationDomain));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    // No display name: Qt would append it to every window title.
}

QString loadQtTranslations(const QLocale& locale, QTranslator** installed) {
    // English is what Qt's texts are written in.
    if (locale.language() == QLocale::C || locale.language() == QLocale::English) return {};
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return {};
    }
    if (installed != nullptr) *installed = translator;
    return translator->filePath();
}

namespace {

/// A PNG rendering read by Qt's own PNG reader alone: a reader left to find the format would
/// load every image format plugin (Qt SVG among them) to ask each one.
bool addRendering(QIcon& icon, const QString& file) {
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    if (picture.isNull()) return false;
    icon.addPixmap(QPixmap::fromImage(picture));
    return true;
}

/// The icon's renderings in the first icon folder whose hicolor theme has any of them (the
/// user's folders come first), without reading the themes' indexes: the package installs
/// the icon into hicolor only.
QIcon installedIcon() {
    const QString name = QString::fromLatin1(kDesktopFileName);
    for (const QString& root : QIcon::themeSearchPaths()) {
        if (root.startsWith(QLatin1Char(':'))) continue;  // the resources: the built-in icon
        QIcon icon;
        for (const int size : kIconSizes) {
            const QString file = QStringLiteral("%1/hicolor/%2x%2/apps/%3.png").arg(root).arg(size).arg(name);
            if (QFileInfo::exists(file)) addRendering(icon, file);
        }
        if (!icon.isNull()) return icon;
    }
    return {};
}

QIcon builtInIcon() {
    QIcon icon;
    for (const int size : kIconSizes)
        addRendering(icon, QStringLiteral(":/ocul/icons/%1-%2.png").arg(QString::fromLatin1(kDesktopFileName)).arg(size));
    return icon;
}

}  // namespace

void setApplicationIcon() {
    const QIcon installed = installedIcon();
    QApplication::setWindowIcon(installed.isNull() ? builtInIcon() : installed);
}

}  // namespace CP::internal
