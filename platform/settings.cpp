// Preferences in Qt's settings of the application.
#include "platform/settings.h"

#include <QRect>
#include <QSettings>
#include <QString>
#include <QVariant>

#include "platform/internal/app_identity.h"
#include "platform/internal/bridge.h"

namespace CP {

namespace {

/// The program's settings also where the application object was made without its identity
/// (the program's parts used on their own).
QSettings programSettings() {
    return QSettings(QString::fromLatin1(internal::kOrganizationName), QString::fromLatin1(internal::kApplicationName));
}

}  // namespace

bool settingFlag(const char* key, bool fallback) {
    internal::ensureApplication();
    const QVariant kept = programSettings().value(QString::fromLatin1(key));
    if (!kept.isValid()) return fallback;
    const QString text = kept.toString();
    if (text == QStringLiteral("true")) return true;
    if (text == QStringLiteral("false")) return false;
    return fallback;
}

void setSettingFlag(const char* key, bool value) {
    internal::ensureApplication();
    QSettings settings = programSettings();
    settings.setValue(QString::fromLatin1(key), value);
    settings.sync();
}

std::string settingText(const char* key, const char* fallback) {
    internal::ensureApplication();
    const QVariant kept = programSettings().value(QString::fromLatin1(key));
    return kept.isValid() ? kept.toString().toStdString() : std::string(fallback);
}

void setSettingText(const char* key, const std::string& value) {
    internal::ensureApplication();
    QSettings settings = programSettings();
    settings.setValue(QString::fromLatin1(key), QString::fromStdString(value));
    settings.sync();
}

bool settingRect(const char* key, SettingRect& rect) {
    internal::ensureApplication();
    const QVariant kept = programSettings().value(QString::fromLatin1(key));
    if (!kept.canConvert<QRect>()) return false;
    const QRect r = kept.toRect();
    if (!kept.isValid() || r.width() <= 0 || r.height() <= 0) return false;
    rect = SettingRect{r.x(), r.y(), r.width(), r.height()};
    return true;
}

void setSettingRect(const char* key, SettingRect rect) {
    internal::ensureApplication();
    QSettings settings = programSettings();
    settings.setValue(QString::fromLatin1(key), QRect(rect.x, rect.y, rect.width, rect.height));
    settings.sync();
}

}  // namespace CP
