// The application's identity on the desktop: its name, version and organisation, the
// desktop file name the window system matches its windows to, its icon, and Qt's own
// translations for Qt's dialogs.
#include "platform/internal/app_identity.h"

#include <QApplication>
#include <QIcon>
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

void setApplicationIcon() {
    const QIcon builtIn(QStringLiteral(":/ocul/icons/%1.svg").arg(QString::fromLatin1(kDesktopFileName)));
    QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(kDesktopFileName), builtIn));
}

}  // namespace CP::internal
